/*
 * Checks how skills are created by name through registered factories, how a controller combines
 * their results, and how a skill's configuration records end up as check parameters. Small fake
 * skills and factories return values that are easy to add up. The factory registry is shared
 * between tests, so the fixture empties it after each one. The last test stands apart and checks
 * that the service factory keeps handing out the same objects.
 */
#include <cstdint>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "BaseSkill.h"
#include "BattleRecords.h"
#include "BoardController.h"
#include "ConfigCenter.h"
#include "GameResolver.h"
#include "PetRecords.h"
#include "PetSkillSystem.h"
#include "Player.h"
#include "ScoreComputer.h"
#include "SignedInPlayer.h"
#include "SimpleGenerator.h"
#include "VeyBoardFixture.h"
#include "VeyGameAngle.h"
#include "VeyRound.h"

namespace VeyGame {
namespace {

// A skill that shares a fixed score, power and attack.
class FixedSkill : public BaseSkill {
public:
    explicit FixedSkill(int value) : share(value) {}
    int ComputerScore(const PatchDetails&, bool, unsigned slideScore) override {
        return share + static_cast<int>(slideScore);
    }
    int ComputerAttack() override { return share; }
    // Divides by share, so a skill with a share of 0 must not be asked for its power.
    int ComputerPower(unsigned power) override { return static_cast<int>(power) / share; }
    void Trigger() override { ++triggered; }
    int share;
    int triggered = 0;
};

class FixedFactory : public BaseFactory {
public:
    explicit FixedFactory(int value) : share(value) {}
    BaseSkill* Create() override { return new FixedSkill(share); }
    void AddCheckParams(std::vector<int>& params, const PetSkillCondition*, const PetSkillEffect*) override {
        // Fills in seven values, more than the five that a check info carries in the test below.
        params.assign(7, share);
    }
    int share;
};

class SkillFrameworkTest : public VeyBoardTest {
protected:
    void TearDown() override {
        // The first factory registered under a name stays, so without this a later test could not
        // register its own "Fixed".
        BaseFactory::Release();
        VeyBoardTest::TearDown();
    }
};

TEST_F(SkillFrameworkTest, TheFirstFactoryOfANameStaysAndTheControllerSumsItsSkills) {
    auto* first = new FixedFactory(2);
    auto* second = new FixedFactory(5);
    EXPECT_TRUE(BaseFactory::AddFactory("Fixed", first));
    EXPECT_FALSE(BaseFactory::AddFactory("Fixed", second));
    // A refused factory is not taken over, so the caller still has to delete it. The accepted one
    // is left to the registry.
    delete second;
    SkillController controllerOfSkills;
    EXPECT_EQ(nullptr, controllerOfSkills.AddSkill("Unknown"));
    BaseSkill* a = controllerOfSkills.AddSkill("Fixed");
    BaseSkill* b = controllerOfSkills.AddSkill("Fixed");
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(2u, controllerOfSkills.skills.size());
    PatchDetails patch;
    // Both skills come from the first factory with share 2: each scores 2 + 10 = 12, so the sum is
    // 24. The attack is 2 + 2 = 4 and the power 10 / 2 + 10 / 2 = 10. The refused factory's share
    // of 5 would give other numbers.
    EXPECT_EQ(2 * (2 + 10), controllerOfSkills.ComputerScore(patch, false, 10));
    EXPECT_EQ(4, controllerOfSkills.ComputerAttack());
    EXPECT_EQ(10, controllerOfSkills.ComputerPower(10));
    controllerOfSkills.Trigger();
    EXPECT_EQ(1, static_cast<FixedSkill*>(a)->triggered);
    PetSkillCondition condition{};
    a->AddCondition(&condition);
    // A null condition is ignored, so the list keeps a single entry.
    a->AddCondition(nullptr);
    EXPECT_EQ(1u, a->conditions.size());
}

TEST_F(SkillFrameworkTest, CheckParametersNeedAPlayerWhoOwnsTheSkill) {
    BaseFactory::AddFactory("Fixed", new FixedFactory(3));
    PkgCS::CheckPetSkillInfo info{};
    info.skillId = 4;
    info.skillLevel = 1;
    // The first call has no player at all, the second a player without skill 4. The factory would
    // supply values, so a count of 0 shows that it was not used in either case.
    SkillController::AddCheckParams(info);
    EXPECT_EQ(0u, info.paramsCount);
    LogInPlayer();
    SkillController::AddCheckParams(info);
    EXPECT_EQ(0u, info.paramsCount);
}

// Hands back the first condition words and the first effect words, six in all.
class RecordFactory : public BaseFactory {
public:
    BaseSkill* Create() override { return new FixedSkill(1); }
    void AddCheckParams(std::vector<int>& params, const PetSkillCondition* condition,
                        const PetSkillEffect* effect) override {
        // Leaves params as they are when a record is missing; reading values through a null
        // pointer would crash.
        if (condition == nullptr || effect == nullptr) return;
        params = {condition->values[0], condition->values[1], effect->values[0],
                  effect->values[1],    effect->values[2],    effect->values[3]};
    }
};

TEST_F(SkillFrameworkTest, CheckParametersCarryTheSkillsRecordsUpToFive) {
    ConfigCenter::self->LoadConfig(0x10000);
    BaseFactory::AddFactory("Fixed", new RecordFactory());
    LogInPlayer();
    // The server names skill 4, whose class the fixture's table gives as "Fixed".
    PkgCS::CSPetSkillCfgNtf configured{};
    configured.totalCount = configured.skillCount = 1;
    configured.skills[0].skillId = 4;
    configured.skills[0].value1 = 3;
    // Gives the player skill 4, which the test before lacks; the records and the player must be in
    // place before the check.
    SignedInPlayer()->GetPetSkillSystem()->OnPetSkillCfgNtf(&configured);
    PkgCS::CheckPetSkillInfo info{};
    info.skillId = 4;
    info.skillLevel = 1;
    SkillController::AddCheckParams(info);
    // The factory supplies six words and five are carried: 11 and 12 from the condition, 21, 22
    // and 23 from the effect. The fourth effect word is cut off.
    ASSERT_EQ(5u, info.paramsCount);
    EXPECT_EQ((std::vector<std::uint32_t>{11, 12, 21, 22, 23}),
              std::vector<std::uint32_t>(std::begin(info.params), std::begin(info.params) + 5));
    // No records at level 2: the factory adds nothing.
    PkgCS::CheckPetSkillInfo other{};
    other.skillId = 4;
    other.skillLevel = 2;
    SkillController::AddCheckParams(other);
    EXPECT_EQ(0u, other.paramsCount);
}

TEST(VeyGameAngleTest, TheFactoryHandsOutTheSameServicesUntilDestroyed) {
    VeyGameAngle angle;
    GameGenerator* generator = angle.GetGenerator();
    EXPECT_EQ(generator, angle.GetGenerator());
    EXPECT_NE(nullptr, dynamic_cast<SimpleGenerator*>(generator));
    EXPECT_NE(nullptr, dynamic_cast<SimpleResolver*>(angle.GetResolver()));
    EXPECT_NE(nullptr, dynamic_cast<SimpleComputer*>(angle.GetScoreComputer()));
    EXPECT_EQ(angle.GetBoardController(), angle.GetBoardController());
    // Called by hand on a local object, and PeekGenerator then shows that the generator is gone;
    // the earlier pointers must not be used after this.
    angle.Destroy();
    EXPECT_EQ(nullptr, angle.PeekGenerator());
}

}  // namespace
}  // namespace VeyGame
