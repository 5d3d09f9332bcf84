// The fake game server behind the pet skill page: the upgrade price, the level and grid tables
// after the log-in, and the learn (662), the exchange of the carried skills (668) and the upgrade
// (675) answered from pets.json "skills" and "skillPage".
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "FakeServerTestSupport.h"
#include "ReplySets.h"
#include "SampleServerFixture.h"

namespace {

using TestSupport::CaseName;

using FakeServerTest::Packages;
using FakeServerTest::SampleServer;

// Serves the sample with pets and without match slots, which makes the log-in 28 pushes long with
// the skill page's four at the end. Tests adjust mSample first, then log in, then exchange
// requests; a change to the log-in's pushes has to be carried into the 28 and the 24 used here.
class SkillServer : public SampleServer {
protected:
    void SetUp() override {
        SampleServer::SetUp();
        mSample.levelWorld = SampleLevelWorld();
        mSample.leaders.clear();
        mSample.pets = mSamplePets;
        // The skill page's pushes end the log-in: the match time table is left out.
        mSample.matchWorldSlots.clear();
        mSample.matchRichSlots.clear();
    }
    // Logs in and keeps the skill page's four pushes (900, 671, 672, 665), the last ones.
    Packages SkillPushes() {
        Packages pushes = LogIn(28);
        Packages skills;
        // 28 pushes less the last four leaves 24 to skip. With fewer pushes the result is short or
        // empty, and with more it is too long, so the caller's check of the commands fails in both
        // cases.
        for (std::size_t i = 24; i < pushes.size(); ++i) skills.push_back(std::move(pushes[i]));
        return skills;
    }
};

TEST_F(SkillServer, TheUpgradePriceAndTheSkillTablesFollowThePets) {
    const Packages pushes = SkillPushes();
    // Comparing the whole command list also proves that four packages came, which the indexing
    // below relies on.
    ASSERT_EQ((std::vector<std::uint32_t>{900, 671, 672, 665}), Commands(pushes));
    const PkgCS::CSLoginCfgDataNtf& config = pushes[0]->body.CSLoginCfgDataNtf;
    ASSERT_EQ(1, config.configCount);
    EXPECT_EQ(9u, config.configs[0].configType);
    EXPECT_EQ(30u, config.configs[0].intValue) << "the diamonds an upgrade costs";
    const PkgCS::CSPetSkillLevelCfgNtf& levels = pushes[1]->body.CSPetSkillLevelCfgNtf;
    ASSERT_EQ(12u, levels.rowCount);
    EXPECT_EQ(1u, levels.rows[0].skillId);
    EXPECT_EQ(100u, levels.rows[0].values[0]) << "word 2: the experience the level needs";
    EXPECT_EQ(50u, levels.rows[0].values[1]) << "the words follow as the local table has them";
    // values[0] is word 2, so values[n] is word n + 2: this one is word 13 and values[16] below is
    // word 18.
    EXPECT_EQ(200u, levels.rows[4].values[11]);
    EXPECT_EQ(25u, levels.rows[8].values[16]);
    const PkgCS::CSPetSkillGridCfgNtf& grids = pushes[2]->body.CSPetSkillGridCfgNtf;
    ASSERT_EQ(3u, grids.gridCount);
    EXPECT_EQ(3u, grids.grids[2].gridId);
    EXPECT_EQ(20u, grids.grids[2].value);
    const PkgCS::CSPetSkillGridListNtf& carried = pushes[3]->body.CSPetSkillGridListNtf;
    ASSERT_EQ(3u, carried.gridCount) << "the grids the table emptied, again";
    EXPECT_EQ(1u, carried.grids[0].skillId);
}

TEST_F(SkillServer, WithoutPetsNoSkillTableIsPushed) {
    // The pets bring more than the skill page's four pushes: the log-in is 28 long with them and
    // 13 without.
    mSample.pets.clear();
    EXPECT_EQ(13u, LogIn(13).size());
}

// One learn: the skill's state before it, the free learns held, and the state expected after it.
// Level 0 stands for a skill not learnt yet.
struct SkillLearnCase {
    const char* what;
    std::uint32_t learnt;
    std::uint32_t level, exp;  // the skill before
    std::uint32_t freeLearns;
    std::uint32_t newLevel, newExp;
};
// GoogleTest finds this overload by the argument's type and prints the case's name in place of its
// raw bytes.
void PrintTo(const SkillLearnCase& c, std::ostream* out) { *out << c.what; }

// SkillServer already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class SkillLearn : public SkillServer, public ::testing::WithParamInterface<SkillLearnCase> {};

TEST_P(SkillLearn, ALearnPushesTheSkillThenAnswersWithItsId) {
    const SkillLearnCase c = GetParam();
    mSample.petSkills = {SamplePetSkill{c.learnt, 5, 1, c.level, c.exp}};
    // The only row says that level 1 needs 3 points, which is what the level crossing case runs
    // into.
    mSample.skillLevels = {{c.learnt, 1, 3, {}}};
    // With a single entry in the order, the server's pick is known in advance.
    mSample.skillLearnOrder = {c.learnt};
    mSample.petFreeSkillLearns = c.freeLearns;
    LogIn(28);
    // A free learn pushes the free learns left after the skill; a paid one the ledger before it.
    const Packages got = Exchange(Request(662), 3);
    const std::vector<std::uint32_t> expected =
        c.freeLearns > 0 ? std::vector<std::uint32_t>{666, 253, 663} : std::vector<std::uint32_t>{253, 666, 663};
    ASSERT_EQ(expected, Commands(got));
    // The skill push comes first after a free learn and second after a paid one, where the
    // ledger's push precedes it.
    const PkgCS::CSPetSkill& skill = got[c.freeLearns > 0 ? 0 : 1]->body.CSPetSkillChangeNtf.skill;
    EXPECT_EQ(c.learnt, skill.skillId);
    EXPECT_EQ(c.newLevel, skill.skillLevel);
    EXPECT_EQ(c.newExp, skill.skillValue);
    // A paid learn has no such push at index 1, and its 0 - 1 would wrap around in unsigned
    // arithmetic.
    if (c.freeLearns > 0) {
        EXPECT_EQ(c.freeLearns - 1, got[1]->body.CSAttributeNtf.attribute.attrs[0].value.petattr.value4);
    }
    EXPECT_EQ(0, got.back()->body.CSLearnPetSkillRes.result);
    EXPECT_EQ(c.learnt, got.back()->body.CSLearnPetSkillRes.skillId);
}

// A new skill goes from level 0 to level 1 with 0 points. Learnt again, it gains one point: 0 + 1
// = 1 stays below the 3 needed. In the last case 2 + 1 = 3 fills level 1, so the skill rises to
// level 2 with 0 points left.
INSTANTIATE_TEST_SUITE_P(Skills, SkillLearn,
                         ::testing::Values(SkillLearnCase{"new", 8, 0, 0, 0, 1, 0},
                                           SkillLearnCase{"learnt again", 2, 1, 0, 2, 1, 1},
                                           SkillLearnCase{"crossing a level", 1, 1, 2, 0, 2, 0}),
                         [](const ::testing::TestParamInfo<SkillLearnCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name, while these descriptions contain spaces.
                             return CaseName(info.param.what);
                         });

TEST_F(SkillServer, RefusedRequestsAnswerMinusOne) {
    mSample.skillLearn = "refuse";
    mSample.skillExchange = "refuse";
    mSample.skillUpgrade = "refuse";
    LogIn(28);
    const Packages learnt = Exchange(Request(662), 1);
    // The list holds the answer alone: a refusal pushes neither a ledger change (253) nor a skill
    // (666) before it.
    ASSERT_EQ(std::vector<std::uint32_t>{663}, Commands(learnt));
    EXPECT_EQ(-1, learnt[0]->body.CSLearnPetSkillRes.result);
    const Packages exchanged = Exchange(Request(668), 1);
    ASSERT_EQ(std::vector<std::uint32_t>{669}, Commands(exchanged));
    EXPECT_EQ(-1, exchanged[0]->body.CSPetSkillGridChangeRes.result);
    const Packages upgraded =
        Exchange(Request(675, [](PkgCS::CSPKGBody& body) { body.CSAssignPetSkillUpReq.value = 2; }), 1);
    ASSERT_EQ(std::vector<std::uint32_t>{676}, Commands(upgraded));
    // This result field is unsigned, unlike the two above, so -1 has to be cast to compare equal.
    EXPECT_EQ(static_cast<std::uint32_t>(-1), upgraded[0]->body.CSAssignPetSkillUpRes.result);
}

TEST_F(SkillServer, AnExchangeCarriesTheAskedSkillsAndEmptiesTheOtherGrids) {
    LogIn(28);
    const Packages got = Exchange(Request(668,
                                          [](PkgCS::CSPKGBody& body) {
                                              body.CSPetSkillGridChangeReq.gridCount = 2;
                                              // Each pair is a grid id and a skill id: grid 1 gets
                                              // skill 2, and grid 2 gets skill 8 on the next line.
                                              // Grid 3 is not named, so it must come back with
                                              // skill 0.
                                              body.CSPetSkillGridChangeReq.grids[0] = {1, 2};
                                              body.CSPetSkillGridChangeReq.grids[1] = {2, 8};
                                          }),
                                  2);
    ASSERT_EQ((std::vector<std::uint32_t>{665, 669}), Commands(got));
    const PkgCS::CSPetSkillGridListNtf& grids = got[0]->body.CSPetSkillGridListNtf;
    ASSERT_EQ(3u, grids.gridCount);
    EXPECT_EQ(2u, grids.grids[0].skillId);
    EXPECT_EQ(8u, grids.grids[1].skillId);
    EXPECT_EQ(0u, grids.grids[2].skillId);
    EXPECT_EQ(0, got[1]->body.CSPetSkillGridChangeRes.result);
}

TEST_F(SkillServer, UpgradesAddTheirGainsInTurnAndRiseThroughFullLevels) {
    // Skill 2 at level 1 with 2 points; level 1 needs 4, level 2 needs 5.
    mSample.petSkills = {SamplePetSkill{2, 5, 2, 1, 2}};
    mSample.skillLevels = {{2, 1, 4, {}}, {2, 2, 5, {}}};
    // Each upgrade takes the next gain in the list, so the requests below depend on their order.
    mSample.skillUpgradeGains = {1, 2, 3};
    LogIn(28);
    struct Step {
        std::uint32_t gain, level, exp;
    };
    // The server keeps the skill between the steps. 2 + 1 = 3 stays at level 1; 3 + 2 = 5 passes
    // the 4 needed, leaving 1 at level 2; 1 + 3 = 4 stays below the 5 needed there.
    for (const Step& step : {Step{1, 1, 3}, Step{2, 2, 1}, Step{3, 2, 4}}) {
        SCOPED_TRACE(step.gain);
        const Packages got =
            Exchange(Request(675, [](PkgCS::CSPKGBody& body) { body.CSAssignPetSkillUpReq.value = 2; }), 3);
        // The upgrade's price taken first.
        ASSERT_EQ((std::vector<std::uint32_t>{253, 666, 676}), Commands(got));
        EXPECT_EQ(step.level, got[1]->body.CSPetSkillChangeNtf.skill.skillLevel);
        EXPECT_EQ(step.exp, got[1]->body.CSPetSkillChangeNtf.skill.skillValue);
        const PkgCS::CSAssignPetSkillUpRes& reply = got[2]->body.CSAssignPetSkillUpRes;
        EXPECT_EQ(0u, reply.result);
        // The answer repeats the skill asked for in value1 and tells the gain in value2, not the
        // new total.
        EXPECT_EQ(2u, reply.value1);
        EXPECT_EQ(step.gain, reply.value2);
    }
}

}  // namespace
