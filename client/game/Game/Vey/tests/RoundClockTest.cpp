/*
 * Checks the round clock and the super-mode combo counter directly, without a running round. The
 * tests set the shared values behind Values(), call VeyGameTime or SuperModeController, then read
 * back those values and the ids of the events that were posted. The fixture gives every test its
 * own TimerManager, since the combo window lives in one of its timers. Ids() drains the posted
 * events, so a second call sees just what was posted since the first.
 */
#include <gtest/gtest.h>

#include "Entity/EntityManager.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "SuperModeController.h"
#include "TimerManager.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"
#include "VeyGameTime.h"

namespace VeyGame {
namespace {

class RoundClockTest : public VeyBoardTest {
protected:
    void SetUp() override {
        VeyBoardTest::SetUp();
        // TearDown deletes the global manager and sets it to null; that null is what makes the
        // next test build a new one, with no timer state carried over.
        if (TimerManager::self == nullptr) TimerManager::Create();
        TimerManager::self->RegisterTimer();
    }
    void TearDown() override {
        delete TimerManager::self;
        TimerManager::self = nullptr;
        VeyBoardTest::TearDown();
    }
    std::vector<std::int32_t> Ids() {
        std::vector<std::int32_t> ids;
        for (const PostedEvent& e : TakeAIEvents()) ids.push_back(e.id);
        return ids;
    }
    Talum::Entity* Round() { return Talum::EntityManager::self->GetEntity(9000); }
};

TEST_F(RoundClockTest, ClockRunsOutBelowAMillisecondAndOnlyBoughtTimeRestartsIt) {
    VeyGameTime clock;
    EXPECT_TRUE(clock.stopped);
    clock.InitGameTime(60.0f);
    EXPECT_FALSE(clock.stopped);
    // The first update leaves 0.0015 s, still above a millisecond, so the clock goes on; the
    // second leaves 0.0005 s, which counts as empty and is set to exactly 0.
    Values().remainTime = 0.0025f;
    clock.UpdateGameTime(0.001f);
    EXPECT_FALSE(clock.stopped);
    EXPECT_TRUE(Ids().empty());
    clock.UpdateGameTime(0.001f);  // 0.0005 s left
    EXPECT_TRUE(clock.stopped);
    EXPECT_TRUE(clock.timeUp);
    EXPECT_EQ(0.0f, Values().remainTime);
    // The AI manager hears the clock empty first, then the entity manager the time up.
    EXPECT_EQ((std::vector<std::int32_t>{kEvtTimedRoundClockEmpty, kEvtTimedRoundTimeUp}), Ids());
    clock.UpdateGameTime(1.0f);
    EXPECT_TRUE(Ids().empty());

    clock.AddRemainTime(3.0f);
    EXPECT_TRUE(clock.stopped) << "time won in play never restarts the clock";
    // Back to zero, so that the 2.5 s expected below can come from AddTime alone.
    Values().remainTime = 0.0f;
    clock.AddTime(0.0f);
    EXPECT_TRUE(clock.stopped);
    clock.AddTime(2.5f);
    EXPECT_FALSE(clock.stopped);
    EXPECT_FLOAT_EQ(2.5f, Values().remainTime);
}

TEST_F(RoundClockTest, AddedTimeIsCappedButCountedWhole) {
    VeyGameTime clock;
    clock.InitGameTime(60.0f);
    // 58 + 5 would be 63 and is cut to 60, yet the counter takes the full 5 s, kept in hundredths:
    // 500.
    Values().remainTime = 58.0f;
    clock.AddRemainTime(5.0f);
    EXPECT_FLOAT_EQ(60.0f, Values().remainTime);
    EXPECT_EQ(1, SecurityFlowUtil::Instance()->GetUserAddTimeCount());
    EXPECT_EQ(500, SecurityFlowUtil::Instance()->GetUserAddTimeTotal());
    clock.AddTime(10.5f);
    EXPECT_FLOAT_EQ(60.0f, Values().remainTime);
    EXPECT_EQ(1, SecurityFlowUtil::Instance()->GetUserAddTimeCount()) << "bought time is not counted";
}

// One erased patch each row; threshold 5 unless a row says otherwise.
struct ComboRow {
    const char* what;
    // 0 is a patch that counts towards the combo, 1 a cascade, 2 a missile.
    int patchKind;
    bool comboTimerOver;
    int superComboAfter;
    bool superModeAfter;
    bool startEvent;
};

TEST_F(RoundClockTest, SuperComboWalksItsTable) {
    const ComboRow rows[] = {
        {"first patch, window closed", 0, true, 1, false, false},
        {"2nd", 0, false, 2, false, false},
        {"3rd", 0, false, 3, false, false},
        {"a cascade does not count", 1, false, 3, false, false},
        {"a missile does not count", 2, false, 3, false, false},
        {"4th", 0, false, 4, false, false},
        {"5th starts super mode", 0, false, 5, true, true},
        {"6th wraps to 1", 0, false, 1, true, false},
        {"7th", 0, false, 2, true, false},
        {"8th", 0, false, 3, true, false},
        {"9th", 0, false, 4, true, false},
        {"10th restarts super mode", 0, false, 5, true, true},
        {"window ran out: back to 1", 0, true, 1, true, false},
    };
    SuperModeController controller(Round());
    controller.comboThreshold = 5;
    TimerManager& timers = *TimerManager::self;
    TakeAIEvents();
    for (const ComboRow& row : rows) {
        // The window is opened afresh for each row, so comboTimerOver alone decides whether a
        // counted patch continues the combo or begins again at 1.
        timers.InitTimerMax(kTimerCombo, 5.0f);
        timers.StartTimer(kTimerCombo);
        if (row.comboTimerOver) timers.SetTimerOver(kTimerCombo);
        // A value other than 0 makes a restart visible: the 5th and the 10th patch must both bring
        // it back to 0, the 10th while the mode is already on.
        controller.elapsed = 1.0f;
        controller.AddCombo(row.patchKind);
        EXPECT_EQ(row.superComboAfter, Values().currSuperCombo) << row.what;
        EXPECT_EQ(row.superModeAfter, Values().superMode) << row.what;
        EXPECT_EQ(row.superModeAfter ? 1 : 0, Values().wasSuperMode) << row.what;
        // Taking the ids in every row keeps an earlier start event from being read as this row's;
        // the start must also be the last event posted.
        const std::vector<std::int32_t> ids = Ids();
        const bool started = !ids.empty() && ids.back() == kEvtSuperModeStart;
        EXPECT_EQ(row.startEvent, started) << row.what;
        if (row.startEvent) {
            EXPECT_EQ(0.0f, controller.elapsed) << row.what;
        }
    }
    EXPECT_EQ(2, SecurityFlowUtil::Instance()->GetSuperModeCount());
}

TEST_F(RoundClockTest, SuperModeEndsAfterItsLengthWithSkillAndPropSeconds) {
    SuperModeController controller(Round());
    controller.comboThreshold = 1;
    controller.duration = 2.0f;
    // The whole length is 2.0 + 0.5 + 1.0 = 3.5 s: 34 updates reach 3.4 s with the mode still on,
    // and the 0.11 s after them passes the end.
    controller.extraSeconds = 0.5f;
    controller.propSeconds = 1.0f;
    TimerManager::self->InitTimerMax(kTimerCombo, 5.0f);
    TimerManager::self->StartTimer(kTimerCombo);
    controller.AddCombo(0);
    controller.AddCombo(0);
    ASSERT_TRUE(Values().superMode);
    TakeAIEvents();
    for (int i = 0; i < 34; ++i) controller.Update(0.1f);  // 3.4 s
    EXPECT_TRUE(Values().superMode);
    controller.Update(0.11f);
    EXPECT_FALSE(Values().superMode);
    EXPECT_EQ(std::vector<std::int32_t>{kEvtSuperModeEnd}, Ids());
    controller.Update(5.0f);
    EXPECT_TRUE(Ids().empty()) << "no end while off";
    controller.Clear();
    EXPECT_EQ(0.5f, controller.extraSeconds) << "the skill's seconds outlive Clear";
}

TEST_F(RoundClockTest, SuperModeNeverStartsWithoutAThreshold) {
    SuperModeController controller(Round());
    controller.comboThreshold = 0;
    TimerManager::self->InitTimerMax(kTimerCombo, 5.0f);
    TimerManager::self->StartTimer(kTimerCombo);
    // With a threshold of 0 the count has nothing to reach and nothing to wrap at, so it simply
    // runs up to 12.
    for (int i = 0; i < 12; ++i) controller.AddCombo(0);
    EXPECT_FALSE(Values().superMode);
    EXPECT_EQ(12, Values().currSuperCombo);
}

}  // namespace
}  // namespace VeyGame
