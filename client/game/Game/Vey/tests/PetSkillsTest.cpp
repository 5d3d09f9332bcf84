/*
 * Builds pet skills from condition and effect records, drives them through pre-trigger, trigger
 * and frame updates, and checks the events they post and the state they share. A sink component on
 * a listener entity records the skill events and restarts two timers as the round driver would.
 * Make turns records into a skill, and Run advances the timers and then the skills in small steps.
 * One test reads the sample's config files instead and ties the skills sold there to the
 * registered classes. The managers are global, so the fixture creates them for each test and
 * removes them afterwards.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleRecords.h"
#include "CommonEvent.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "PetConfigTables.h"
#include "PetSkills.h"
#include "TimerManager.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"
#include "VeyRoundServices.h"

namespace VeyGame {
namespace {

// A skill event as the round driver would see it.
struct SkillEvent {
    std::int32_t id;
    std::vector<float> values;  // an int or float payload, or a common event's ints
};

// Listens on an entity of its own and writes down each skill event in the order of arrival. It
// also takes an active part: without its timer restarts the repeating skills would post only their
// first event.
class SkillEventSink : public Talum::AIComponent {
public:
    static inline const Talum::RTTI sRTTI{"VeySkillEventSink", &Talum::AIComponent::sRTTI};
    explicit SkillEventSink(std::vector<SkillEvent>* sink) : events(sink) {}
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    // A clone writes into the same list as its source.
    Talum::Component* Clone() const override { return new SkillEventSink(events); }
    void OnEvent(Talum::Event* event) override {
        // Keeps out the other traffic: only events of type 10 with an id from 200 up are recorded.
        if (event->mType != 10 || event->mID < 200) return;
        SkillEvent seen{event->mID, {}};
        // The payload type depends on the event, so the order of the tests matters: a common event
        // carries several ints, super time is a float, and the rest is read as a single int. An
        // event without data is recorded with no values.
        if (const CommonEvent* common = CommonEvent::From(event)) {
            for (std::size_t i = 0; i < common->Count(); ++i)
                seen.values.push_back(static_cast<float>(common->Get<int>(i)));
        } else if (event->mID == kEvtSuperTimeAdd) {
            seen.values.push_back(*static_cast<const float*>(event->mData));
        } else if (event->mData != nullptr) {
            seen.values.push_back(static_cast<float>(*static_cast<const int*>(event->mData)));
        }
        events->push_back(seen);
        // The round driver restarts the skill's timer after a slipper or a smile ray.
        if (event->mID == kEvtSlippersAttack || event->mID == kEvtPetSmileRay) {
            const int timer = event->mID == kEvtSlippersAttack ? 15 : 14;
            TimerManager::self->ResetTimer(timer);
            TimerManager::self->StartTimer(timer);
        }
    }
    // Not owned. It points into the fixture, which outlives the entity holding the sink.
    std::vector<SkillEvent>* events;
};

// Condition words 2 to 11 and effect words 2 to 12 of a row, by word number.
PetSkillCondition Condition(std::initializer_list<std::pair<int, int>> words) {
    // The braces set all words to 0, so a word that a test leaves out reads as 0. Word 2 is stored
    // at index 0 and word 11 at index 9.
    PetSkillCondition row{};
    for (auto [word, value] : words) row.values[word - 2] = value;
    return row;
}
PetSkillEffect Effect(std::initializer_list<std::pair<int, int>> words) {
    // One word longer than a condition: word 12 is stored at index 10.
    PetSkillEffect row{};
    for (auto [word, value] : words) row.values[word - 2] = value;
    return row;
}

// Adds timers, the shared skill data, the skill factories and an event listener to the board
// fixture.
class PetSkillsTest : public VeyBoardTest {
protected:
    void SetUp() override {
        // The base comes first, because the listener below is added to the entity manager.
        VeyBoardTest::SetUp();
        TimerManager::Create();
        TimerManager::self->RegisterTimer();
        SkillGlabolData::Create();
        RegisterPetSkillFactories();
        Talum::Entity* listener = new Talum::Entity(9001, "SkillListener", nullptr);
        listener->AddComponent(new SkillEventSink(&events));
        Talum::EntityManager::self->AddEntity(listener);
        Talum::EntityManager::self->Update(0.0f);
    }
    void TearDown() override {
        // Skills go before the factories, shared data and timers they work with, and the base
        // fixture goes last. Each self pointer is set to null after its delete, so nothing is left
        // pointing at a freed object.
        skills.reset();
        BaseFactory::Release();
        delete SkillGlabolData::self;
        SkillGlabolData::self = nullptr;
        delete TimerManager::self;
        TimerManager::self = nullptr;
        VeyBoardTest::TearDown();
    }
    BaseSkill* Make(const std::string& name, std::vector<PetSkillCondition> conditions,
                    std::vector<PetSkillEffect> effects) {
        BaseSkill* skill = skills->AddSkill(name);
        // AddSkill gives null for a name it cannot make, and the callers that need the skill
        // assert on it.
        if (skill == nullptr) return nullptr;
        for (const auto& c : conditions) skill->AddCondition(&c);
        for (const auto& e : effects) skill->AddEffect(&e);
        return skill;
    }
    // Runs the skills' frame update and the timers for the given game seconds at 1/30 s.
    void Run(float seconds) {
        // Stops at the first t that is not below the wanted time, so up to about one step more may
        // pass. That is why checks near a deadline leave a margin, such as 1.9 s and then 0.2 s
        // for a 2.0 s timer.
        for (float t = 0.0f; t < seconds; t += 1.0f / 30.0f) {
            // Timers move before the skills, so a timer that runs out in a step can be seen by the
            // skills in the same step.
            TimerManager::self->Update(1.0f / 30.0f);
            skills->Update(1.0f / 30.0f);
        }
    }
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (const SkillEvent& e : events) ids.push_back(e.id);
        return ids;
    }

    // Held by pointer so that TearDown can destroy the skills at a chosen moment.
    std::unique_ptr<SkillController> skills = std::make_unique<SkillController>();
    std::vector<SkillEvent> events;
};

TEST_F(PetSkillsTest, EveryClassIsRegisteredOnceUnderItsName) {
    const char* names[] = {"Sword",     "Snake",      "Super",    "Chess", "Again",  "Chicken",
                           "FruitBoom", "GoldFinger", "SmileRay", "Hack",  "SpeedUp"};
    for (const char* name : names) EXPECT_NE(nullptr, BaseFactory::Find(name)) << name;
    EXPECT_EQ(11u, BaseFactory::s_Factorys.size());
    BaseFactory* sword = BaseFactory::Find("Sword");
    RegisterPetSkillFactories();
    // Comparing the pointer shows that a second registration keeps the factory already there
    // instead of replacing it.
    EXPECT_EQ(sword, BaseFactory::Find("Sword"));
    // After the registry is released the classes register new factories.
    BaseFactory::Release();
    RegisterPetSkillFactories();
    EXPECT_EQ(11u, BaseFactory::s_Factorys.size());
}

// What each skill the sample sells does in a round: the class its table names, and the record
// words that class reads (0 where the class reads none), at level 1.
struct SampleSkill {
    int id;
    const char* className;
    int conditionWord;  // a condition word the class reads, 0 for none
    int effectWord;     // an effect word the class reads, 0 for none
};

const SampleSkill kSampleSkills[] = {
    {1, "Hack", 2, 0},         // Second Wind: rescue time in tenths
    {2, "GoldFinger", 0, 10},  // Gold Rush: gold per boss or rival pet beaten
    {8, "Super", 0, 9},        // Slow Time: super time in tenths
};

TEST_F(PetSkillsTest, EverySkillTheSampleSellsIsAClassTheRoundMakesAndActsAtEveryLevel) {
    const std::string folder = VEYGAME_RESOURCES_DIR "/GenedBin/client/";
    PetSkillConfig sample;
    sample.LoadCfg((folder + "SkillCfg_C.bin").c_str(), (folder + "PetSkillGridCfg_C.bin").c_str(),
                   (folder + "PetSkillCondition_C.bin").c_str(), (folder + "PetSkillEffect_C.bin").c_str(),
                   (folder + "PetSkillLevelCfg_C.bin").c_str(), (folder + "SnakeEffectData_C.bin").c_str());
    std::vector<int> sold;
    for (const auto& row : sample.Skills()) sold.push_back(row.first);
    std::vector<int> known;
    for (const SampleSkill& skill : kSampleSkills) known.push_back(skill.id);
    // The lists are compared in order, so the rows of kSampleSkills must stand in the order in
    // which the config yields its skills. A new skill in the sample fails here until it gets a
    // row.
    ASSERT_EQ(known, sold) << "a skill the sample sells without a row here, or a row the sample lacks";

    for (const SampleSkill& skill : kSampleSkills) {
        SCOPED_TRACE(skill.id);
        EXPECT_EQ(skill.className, sample.GetSkillClass(skill.id));
        ASSERT_NE(nullptr, BaseFactory::Find(sample.GetSkillClass(skill.id))) << "no round would make it";
        const int top = sample.GetSkillMaxLevel(skill.id);
        ASSERT_GE(top, 1);
        // Levels count from 1 up to and including the top one.
        for (int level = 1; level <= top; ++level) {
            SCOPED_TRACE(level);
            // Every class acts only with a condition, and these only with an effect too.
            const PetSkillCondition* condition = sample.GetSkillCondition(skill.id, level);
            const PetSkillEffect* effect = sample.GetSkillEffect(skill.id, level);
            ASSERT_NE(nullptr, condition);
            ASSERT_NE(nullptr, effect);
            // A word number of 0 means that the class reads nothing there, so nothing is checked.
            if (skill.conditionWord != 0) {
                EXPECT_GT(ConditionWord(*condition, skill.conditionWord), 0);
            }
            if (skill.effectWord != 0) {
                EXPECT_GT(EffectWord(*effect, skill.effectWord), 0);
            }
            EXPECT_FALSE(sample.GetSkillDetail(skill.id, level).empty());
            EXPECT_EQ(std::string::npos, sample.GetSkillDetail(skill.id, level).find('%')) << "a value left unfilled";
        }
    }
    // Gold Rush shows the gold it pays.
    EXPECT_NE(std::string::npos,
              sample.GetSkillDetail(2, 1).find(std::to_string(EffectWord(*sample.GetSkillEffect(2, 1), 10))));
}

TEST_F(PetSkillsTest, SwordArmsItsTimerPerConditionAndPlacesASlipperEachInterval) {
    auto* sword = static_cast<SlippersAttackSkill*>(
        Make("Sword", {Condition({{6, 10}}), Condition({{6, 20}, {5, 1}})}, {Effect({{8, 33}})}));
    ASSERT_NE(nullptr, sword);
    // The second condition sets word 5, and one such condition is enough. For this skill the
    // pre-trigger still posts nothing.
    EXPECT_TRUE(sword->CanPreTrigger());
    skills->PreTrigger();
    EXPECT_TRUE(events.empty());
    skills->Trigger();
    EXPECT_EQ(33, sword->slipperAttack);
    // The second interval (2.0 s) wins.
    EXPECT_FLOAT_EQ(2.0f, TimerManager::self->GetRemainTime(15));
    Run(1.9f);
    EXPECT_TRUE(events.empty());
    Run(0.2f);
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(kEvtSlippersAttack, events[0].id);
    Run(2.0f);
    // The second slipper comes because the sink restarted the timer after the first.
    EXPECT_EQ(2u, events.size());
    EXPECT_EQ(33, skills->ComputerAttack());
    EXPECT_EQ(1, Values().myPets.valueI);
    std::vector<int> params;
    SlippersAttackSkill::Factory::GetInstance()->AddCheckParams(params, &sword->conditions[0], &sword->effects[0]);
    EXPECT_EQ((std::vector<int>{10, 33, 1}), params);
    params.clear();
    SlippersAttackSkill::Factory::GetInstance()->AddCheckParams(params, nullptr, &sword->effects[0]);
    // Without a condition not even the attack from the effect is added.
    EXPECT_TRUE(params.empty());
}

TEST_F(PetSkillsTest, ASkillWithoutConditionsNeverActs) {
    const char* names[] = {"Sword", "Super", "Chess", "Chicken", "FruitBoom", "GoldFinger", "SmileRay", "SpeedUp"};
    // The effect fills the words that Super, Chess, Chicken, FruitBoom, GoldFinger and SpeedUp
    // read (9, 5, 11, 7, 10 and 6), so for these the missing condition is what keeps them still.
    // Again is left out because it acts without one.
    for (const char* name : names) Make(name, {}, {Effect({{5, 3}, {6, 50}, {7, 9}, {9, 15}, {10, 4}, {11, 20}})});
    skills->PreTrigger();
    skills->Trigger();
    Run(3.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(SkillGlabolData::self->goldIncreaseOn);
    EXPECT_EQ(0, skills->ComputerPower(1000));
}

TEST_F(PetSkillsTest, TriggerAndPreTriggerPostOncePerRecord) {
    Make("Super", {Condition({})}, {Effect({{9, 15}}), Effect({{9, 25}})});
    Make("Chess", {Condition({{5, 1}})}, {Effect({{5, 3}})});
    Make("Chess", {Condition({})}, {Effect({{5, 4}})});  // no pre-trigger flag
    Make("FruitBoom", {Condition({{5, 1}})}, {Effect({{7, 9}})});
    Make("GoldFinger", {Condition({})}, {Effect({{10, 4}}), Effect({{10, 6}})});
    skills->PreTrigger();
    // Four of the five skills stay silent: only the Chess with word 5 set posts here. FruitBoom
    // has the same flag but waits for Trigger.
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(kEvtChessBoardGenerate, events[0].id);
    EXPECT_EQ(3.0f, events[0].values[0]);
    events.clear();
    skills->Trigger();
    // Skills act in the order they were added: Super posts 15 and 25, one per effect, then come
    // the two Chess skills with 3 and 4, then FruitBoom with 9. GoldFinger posts nothing and
    // changes shared data instead.
    ASSERT_EQ(5u, events.size());
    EXPECT_EQ(kEvtSuperTimeAdd, events[0].id);
    EXPECT_EQ(15.0f, events[0].values[0]);
    EXPECT_EQ(25.0f, events[1].values[0]);
    EXPECT_EQ(kEvtChessSkillTriggered, events[2].id);
    EXPECT_EQ(kEvtChessSkillTriggered, events[3].id);
    EXPECT_EQ(4.0f, events[3].values[0]);
    EXPECT_EQ(kEvtFruitBoomPower, events[4].id);
    EXPECT_EQ(9.0f, events[4].values[0]);
    EXPECT_TRUE(SkillGlabolData::self->goldIncreaseOn);
    // The second effect overwrites the first: 6, not 4 + 6.
    EXPECT_EQ(6, SkillGlabolData::self->mGoldIncrease);
}

TEST_F(PetSkillsTest, SnakeSetsTheSharedSnakeFromTheLastRecords) {
    BaseSkill* snake = Make("Snake", {Condition({{10, 5}, {11, 1}}), Condition({{10, 3}, {11, 2}})},
                            {Effect({{12, 4}}), Effect({{12, 6}})});
    skills->Trigger();
    SkillGlabolData& shared = *SkillGlabolData::self;
    // Later records overwrite earlier ones, so the second effect gives length 6 and the second
    // condition gives interval 3 and limit 2.
    EXPECT_EQ(6, shared.snakeLength);
    EXPECT_EQ(3, shared.snakeInterval);
    EXPECT_EQ(2, shared.snakeLimit);
    // With an interval of 3 the first two counts answer false and the third answers true.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(shared.AdditionSnakeCauseCount());
    EXPECT_TRUE(shared.AdditionSnakeCauseCount());
    EXPECT_TRUE(shared.SnakeCause());
    std::vector<int> params;
    SnakeSkill::Factory::GetInstance()->AddCheckParams(params, &snake->conditions[1], &snake->effects[1]);
    EXPECT_EQ((std::vector<int>{6, 3, 1}), params);
}

TEST_F(PetSkillsTest, SmileRayPostsItsRaysOnePerIntervalThenLeavesItsTimerReset) {
    // Word 6 is the interval in tenths (10 is 1.0 s) and word 7 the number of rays.
    auto* ray = static_cast<SmileRaySkill*>(Make("SmileRay", {Condition({{6, 10}, {7, 3}})}, {Effect({})}));
    skills->Trigger();
    EXPECT_EQ(3, ray->raysLeft);
    for (int interval = 1; interval <= 3; ++interval) {
        Run(1.0f);
        EXPECT_EQ(static_cast<size_t>(interval), events.size());
    }
    // The sink restarts the timer after the third ray too. When it runs out again no ray is left,
    // so nothing is posted and the timer ends paused and not over.
    Run(3.0f);
    EXPECT_EQ(3u, events.size());
    for (const SkillEvent& e : events) EXPECT_EQ(kEvtPetSmileRay, e.id);
    EXPECT_TRUE(TimerManager::self->IsTimerPause(14));
    EXPECT_FALSE(TimerManager::self->IsTimerOver(14));
}

TEST_F(PetSkillsTest, HackFiresOnceAtHalfASecondWithItsTwoValues) {
    Make("Hack", {Condition({{2, 40}})}, {Effect({{2, 25}})});
    Make("Hack", {}, {Effect({{2, 25}})});  // no condition: never fires
    // The remaining time is set by hand and stays put while Run passes: 0.51 is still too much,
    // 0.5 fires, and 0.0 must not fire a second time.
    Values().remainTime = 0.51f;
    Run(0.1f);
    EXPECT_TRUE(events.empty());
    Values().remainTime = 0.5f;
    Run(0.1f);
    Values().remainTime = 0.0f;
    Run(0.1f);
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(kEvtHackSkillTriggered, events[0].id);
    // The effect's word 2 comes first (25), then the condition's word 2 (40).
    EXPECT_EQ((std::vector<float>{25.0f, 40.0f}), events[0].values);
}

TEST_F(PetSkillsTest, AgainListsTheFirstPetOnceAfterThePetBlockDied) {
    Make("Again", {}, {Effect({})});
    BattlePetVO& own = Values().myPets;
    own.petIds = {12, 13};
    // Not enough alone: the skill also waits for valueF to become 4, so the first run leaves the
    // list at two pets.
    own.valueJ = 1;
    Run(0.1f);
    EXPECT_EQ(2u, own.petIds.size());
    own.valueF = 4;  // the pet block died
    Run(0.1f);
    // The first pet is added again at the end, and valueJ is set back to 0 as used.
    EXPECT_EQ((std::vector<std::int32_t>{12, 13, 12}), own.petIds);
    EXPECT_EQ(0, own.valueJ);
    // Both conditions hold once more, yet the list stays at three, because the skill acts a single
    // time.
    own.valueJ = 1;
    Run(0.1f);
    EXPECT_EQ(3u, own.petIds.size());
}

TEST_F(PetSkillsTest, ChickenAndSpeedUpShareOnlyAfterTheirPreTrigger) {
    auto* chicken = Make("Chicken", {Condition({})}, {Effect({{11, 50}})});
    auto* speed = Make("SpeedUp", {Condition({})}, {Effect({{6, 30}})});
    PatchDetails crazy;
    crazy.types.resize(2);
    crazy.types[0].goldKind = 1;
    crazy.types[1].goldKind = 1;
    // Before the pre-trigger both skills give 0, although their records are complete.
    EXPECT_EQ(0, chicken->ComputerScore(crazy, false, 101));
    EXPECT_EQ(0, speed->ComputerPower(99));
    skills->PreTrigger();
    EXPECT_EQ((std::vector<std::int32_t>{kEvtChickenTime, kEvtFastPower}), Ids());
    EXPECT_EQ(30.0f, events[1].values[0]);
    // trunc(trunc(50.5) + 50.5) per crazy type.
    EXPECT_EQ(100, chicken->ComputerScore(crazy, false, 101));
    // 30 percent of 99 is 29.7, cut to 29.
    EXPECT_EQ(29, speed->ComputerPower(99));
    PatchDetails plain;
    plain.types.resize(1);
    EXPECT_EQ(0, chicken->ComputerScore(plain, false, 101));
    // Drops and effect patches come with a slide score of 0.
    EXPECT_EQ(0, chicken->ComputerScore(crazy, false, 0));
}

}  // namespace
}  // namespace VeyGame
