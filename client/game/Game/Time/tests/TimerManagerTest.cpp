/*
 * Tests the count-down timers in three layers: a single BaseTimer, the manager's list and
 * grouping, and the calls the timers make on the round's page. CountingTimer counts expiries for
 * the first layer. For the last, the RoundPageTest fixture installs a PanelCenter whose type 2
 * entry is a recording page, and the tests compare the calls recorded there. Timers are driven
 * through Update or UpdateTimer with fixed steps, so the expected times can be worked out by hand.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "KestrelWindow.h"
#include "PanelCenter.h"
#include "RoundPage.h"
#include "TimerManager.h"
#include "ZoGUIControl.h"

namespace VeyGame {
namespace {

// Counts its expiry calls, so that a test can tell one expiry from a repeated one, which mOver
// alone would not show.
class CountingTimer : public BaseTimer {
public:
    void TimeOver() override { ++mExpiries; }
    int mExpiries = 0;
};

TEST(BaseTimerTest, RunsOutOnceAfterItsFullTime) {
    CountingTimer timer;
    timer.mFullTime = timer.mRemainTime = 2.0f;
    timer.mStopped = false;
    // Four steps of 0.5 use up 2.0 seconds. The flag is checked before each step, so the timer
    // must still be running after 1.5 seconds and be over after the fourth step.
    for (int tick = 1; tick <= 4; ++tick) {
        EXPECT_FALSE(timer.mOver) << tick;
        timer.UpdateTimer(0.5f);
    }
    EXPECT_TRUE(timer.mOver);
    EXPECT_EQ(timer.mRemainTime, 0.0f);
    EXPECT_EQ(timer.mExpiries, 1);
    // A finished timer ignores further ticks: the expiry count stays at 1 and the time does not go
    // below 0.
    timer.UpdateTimer(0.5f);
    EXPECT_EQ(timer.mExpiries, 1);
    EXPECT_EQ(timer.mRemainTime, 0.0f);
}

TEST(BaseTimerTest, ARemainderBelowAMillisecondCountsAsRunOut) {
    CountingTimer timer;
    timer.mFullTime = timer.mRemainTime = 1.0f;
    timer.mStopped = false;
    // Leaves 0.0005 s, which is under the 0.001 s limit, so the timer expires in this tick instead
    // of the next.
    timer.UpdateTimer(0.9995f);
    EXPECT_TRUE(timer.mOver);
    EXPECT_EQ(timer.mExpiries, 1);
}

TEST(BaseTimerTest, PercentageAndForcedExpiry) {
    CountingTimer timer;
    // A timer that was never given a time reports a full bar. With 1 of 4 seconds left the
    // fraction is 0.25.
    EXPECT_EQ(timer.RemainPercentage(), 1.0f);
    timer.mFullTime = 4.0f;
    timer.mRemainTime = 1.0f;
    EXPECT_EQ(timer.RemainPercentage(), 0.25f);
    // Stopped timers are forced over as well.
    timer.ForceTimeOver();
    EXPECT_TRUE(timer.mOver);
    EXPECT_EQ(timer.mRemainTime, 0.0f);
    EXPECT_EQ(timer.mExpiries, 1);
}

// The casts check that the class at each index fits the type's number, which the manager relies on
// when it looks timers up by position.
TEST(TimerManagerTest, MakesEighteenStoppedTimersOfTheirClasses) {
    TimerManager manager;
    for (int type = 0; type < kTimerCount; ++type) {
        ASSERT_NE(manager.GetTimer(type), nullptr) << type;
        EXPECT_TRUE(manager.IsTimerPause(type)) << type;
        EXPECT_FALSE(manager.IsTimerOver(type)) << type;
    }
    EXPECT_NE(dynamic_cast<ComboTimer*>(manager.GetTimer(0)), nullptr);
    EXPECT_NE(dynamic_cast<GameTimer*>(manager.GetTimer(1)), nullptr);
    EXPECT_NE(dynamic_cast<PromptTimer*>(manager.GetTimer(2)), nullptr);
    EXPECT_NE(dynamic_cast<SuperTimer*>(manager.GetTimer(6)), nullptr);
    EXPECT_NE(dynamic_cast<GoodEraseTimer*>(manager.GetTimer(9)), nullptr);
    EXPECT_NE(dynamic_cast<PerfectEraseTimer*>(manager.GetTimer(10)), nullptr);
    // kTimerCount is the first index past the list. After UnRegisterTimer even type 0 has no
    // timer.
    EXPECT_EQ(manager.GetTimer(kTimerCount), nullptr);
    manager.UnRegisterTimer();
    EXPECT_EQ(manager.GetTimer(0), nullptr);
}

TEST(TimerManagerTest, TheComboTimerCarriesTimersTenAndNine) {
    TimerManager manager;
    // Each timer is set up by itself because InitTimerMax does not carry the followers. Timer 3 is
    // there to show that the combo calls leave other types alone.
    for (int type : {0, 9, 10, 3}) manager.InitTimerMax(type, 5.0f);
    manager.StartTimer(0);
    EXPECT_FALSE(manager.IsTimerPause(0));
    EXPECT_FALSE(manager.IsTimerPause(9));
    EXPECT_FALSE(manager.IsTimerPause(10));
    EXPECT_TRUE(manager.IsTimerPause(3));

    // Timer 9 stopped on its own before the pause stays stopped after the resume.
    manager.PauseTimer(9);
    // Timer 9 is already stopped, so this pause saves true for it and false for timers 0 and 10.
    // The resume copies those flags back, which restarts just 0 and 10.
    manager.PauseTimer(0);
    for (int type : {0, 9, 10}) EXPECT_TRUE(manager.IsTimerPause(type)) << type;
    manager.Update(1.0f);
    EXPECT_EQ(manager.GetRemainTime(0), 5.0f);
    manager.ResumeTimer(0);
    EXPECT_FALSE(manager.IsTimerPause(0));
    EXPECT_TRUE(manager.IsTimerPause(9));
    EXPECT_FALSE(manager.IsTimerPause(10));

    // Timers 0 and 10 go from 5 to 3 seconds, while timer 9 keeps its 5.
    manager.Update(2.0f);
    EXPECT_EQ(manager.GetRemainTime(0), 3.0f);
    EXPECT_EQ(manager.GetRemainTime(9), 5.0f);
    EXPECT_EQ(manager.GetRemainTime(10), 3.0f);

    manager.ResetTimer(0);
    for (int type : {0, 9, 10}) {
        EXPECT_EQ(manager.GetRemainTime(type), 5.0f) << type;
        EXPECT_TRUE(manager.IsTimerPause(type)) << type;
    }
    // Other types carry nobody.
    manager.StartTimer(9);
    EXPECT_TRUE(manager.IsTimerPause(0));
}

TEST(TimerManagerTest, PausingAllTwiceLeavesEveryTimerStopped) {
    TimerManager manager;
    manager.InitTimerMax(1, 10.0f);
    manager.StartTimer(1);
    manager.PauseAllTimer();
    // The second pause saves the stopped state that the first one made, so the running state of
    // timer 1 is lost and the resume cannot bring it back.
    manager.PauseAllTimer();
    manager.ResumeAllTimer();
    for (int type = 0; type < kTimerCount; ++type) EXPECT_TRUE(manager.IsTimerPause(type)) << type;

    // One pause and one resume restore the running timer.
    manager.StartTimer(1);
    manager.PauseAllTimer();
    manager.ResumeAllTimer();
    EXPECT_FALSE(manager.IsTimerPause(1));
    // Timer 2 was never started, and the resume gives back that stopped state instead of starting
    // it.
    EXPECT_TRUE(manager.IsTimerPause(2));
}

TEST(TimerManagerTest, ExpiryAndReplay) {
    TimerManager manager;
    manager.InitTimerMax(1, 1.0f);
    manager.StartTimer(1);
    manager.Update(0.6f);
    EXPECT_FALSE(manager.IsTimerOver(1));
    // Only 0.4 s were left for this 0.6 s step; the remaining time ends at 0, not at -0.2.
    manager.Update(0.6f);
    EXPECT_TRUE(manager.IsTimerOver(1));
    EXPECT_EQ(manager.GetRemainTime(1), 0.0f);
    // It runs again only after a reset and a start.
    manager.ResetTimer(1);
    // The reset left the timer stopped, so this step takes nothing from the restored 1.0 s.
    manager.Update(0.6f);
    EXPECT_EQ(manager.GetRemainTime(1), 1.0f);
    manager.StartTimer(1);
    manager.Update(0.25f);
    EXPECT_EQ(manager.GetRemainTime(1), 0.75f);

    manager.InitTimerMax(2, 3.0f);
    // The timer was set up but not started: a forced expiry does not need a running timer.
    manager.SetTimerOver(2);
    EXPECT_TRUE(manager.IsTimerOver(2));
    EXPECT_EQ(manager.GetRemainTime(2), 0.0f);
}

TEST(TimerManagerTest, TheSuperTimerNeverCountsDown) {
    TimerManager manager;
    manager.InitTimerMax(kTimerSuper, 8.0f);
    manager.StartTimer(kTimerSuper);
    // A hundred seconds against a full time of 8 would have run out any timer that counts down.
    for (int i = 0; i < 100; ++i) manager.Update(1.0f);
    EXPECT_EQ(manager.GetRemainTime(kTimerSuper), 8.0f);
    EXPECT_FALSE(manager.IsTimerOver(kTimerSuper));
}

TEST(TimerManagerTest, TypesOutsideTheListAreIgnored) {
    TimerManager manager;
    // Covers a negative type, the first index past the end and one far outside.
    for (int type : {-1, 18, 1000}) {
        manager.InitTimerMax(type, 2.0f);
        manager.StartTimer(type);
        manager.PauseTimer(type);
        manager.ResumeTimer(type);
        manager.ResetTimer(type);
        manager.SetTimerOver(type);
        EXPECT_FALSE(manager.IsTimerOver(type));
        EXPECT_FALSE(manager.IsTimerPause(type));
        EXPECT_EQ(manager.GetRemainTime(type), 0.0f);
    }
    // Shows that the ignored calls did not land on a neighbouring timer: the real ones still have
    // their initial state.
    for (int type = 0; type < kTimerCount; ++type) {
        EXPECT_TRUE(manager.IsTimerPause(type));
        EXPECT_EQ(manager.GetRemainTime(type), 0.0f);
    }
}

// A round's page without a layout that keeps the timers' refreshes in order.
class TimerBarsPage : public ZoGUIControl, public RoundPage {
public:
    enum class Refresh { ComboTime, SuperTime, PromptTime, SuperModeLight };
    struct RefreshCall {
        Refresh what;
        float remaining;
        float fraction;
    };
    void RefreshComboTime(float remaining, float fraction) override {
        mRefreshCalls.push_back({Refresh::ComboTime, remaining, fraction});
    }
    void RefreshSuperTime(float remaining, float fraction) override {
        mRefreshCalls.push_back({Refresh::SuperTime, remaining, fraction});
    }
    void RefreshPromptTime(float remaining, float fraction) override {
        mRefreshCalls.push_back({Refresh::PromptTime, remaining, fraction});
    }
    // This call carries no time, so zeros fill the two fields.
    void InitSuperModeLight() override { mRefreshCalls.push_back({Refresh::SuperModeLight, 0.0f, 0.0f}); }
    void ShowChangeFaceTips(bool, int) override {}
    void ShowAddTimeTips(int, int) override {}
    void HideKeepLifeTips() override {}
    void ShowShopGuide() override {}
    void ShowDiamondWarning() override {}
    void PlayLifeKeepedAni() override {}
    void ShowChangeColorToolsUIEffect() override {}
    std::vector<RefreshCall> mRefreshCalls;
};

// The registry holding pages the test places; the round's page sits at type 2.
class RoundPageTest : public ::testing::Test {
protected:
    using Refresh = TimerBarsPage::Refresh;

    // Derives from PanelCenter to write a page straight into its table. The pointer is stored as
    // it is, so the page must outlive its use through the registry.
    class PlacedPanels : public PanelCenter {
    public:
        void Place(PanelType type, ZoGUIControl* page) { mPanels[type] = page; }
    };

    void SetUp() override {
        mPanels = new PlacedPanels();
        PanelCenter::self = mPanels;
        mPanels->Place(PanelType_VeyGameUI, &mPage);
    }
    void TearDown() override {
        // Deletes through self and not through mPanels, because a test may already have deleted
        // the registry and set self to null; deleting null does nothing.
        delete PanelCenter::self;
        PanelCenter::self = nullptr;
    }
    // Drops the times and keeps the order of the calls, for tests where the sequence is what
    // matters.
    std::vector<Refresh> Kinds() const {
        std::vector<Refresh> kinds;
        for (const TimerBarsPage::RefreshCall& call : mPage.mRefreshCalls) kinds.push_back(call.what);
        return kinds;
    }

    TimerBarsPage mPage;
    PlacedPanels* mPanels = nullptr;
};

TEST_F(RoundPageTest, EachBarTimerRefreshesItsBarAfterEveryTick) {
    const std::pair<int, Refresh> bars[] = {{kTimerCombo, Refresh::ComboTime},
                                            {kTimerGoodErase, Refresh::SuperTime},
                                            {kTimerPerfectErase, Refresh::PromptTime}};
    for (const auto& bar : bars) {
        mPage.mRefreshCalls.clear();
        TimerManager manager;
        manager.InitTimerMax(bar.first, 2.0f);
        BaseTimer* timer = manager.GetTimer(bar.first);
        timer->mStopped = false;
        // 2.0 less 0.5 leaves 1.5, a fraction of 0.75. The second tick comes while the timer is
        // stopped, so it must report the same pair again.
        timer->UpdateTimer(0.5f);
        // A stopped timer keeps its bar refreshed at the time it holds.
        timer->mStopped = true;
        timer->UpdateTimer(0.5f);
        ASSERT_EQ(2u, mPage.mRefreshCalls.size()) << bar.first;
        for (const TimerBarsPage::RefreshCall& call : mPage.mRefreshCalls) {
            EXPECT_EQ(bar.second, call.what) << bar.first;
            EXPECT_EQ(1.5f, call.remaining) << bar.first;
            EXPECT_EQ(0.75f, call.fraction) << bar.first;
        }
    }

    // A frame refreshes the bars in type order; no other timer reaches the page.
    mPage.mRefreshCalls.clear();
    TimerManager manager;
    // All timers of a new manager are stopped, yet the three bars are refreshed, in the order of
    // types 0, 9 and 10.
    manager.Update(0.1f);
    EXPECT_EQ((std::vector<Refresh>{Refresh::ComboTime, Refresh::SuperTime, Refresh::PromptTime}), Kinds());
}

TEST_F(RoundPageTest, TheComboTimerLightsSuperModeWhenItRunsOut) {
    TimerManager manager;
    BaseTimer* combo = manager.GetTimer(kTimerCombo);
    manager.InitTimerMax(kTimerCombo, 1.0f);
    combo->mStopped = false;
    // Uses up the whole second in one tick: the expiry action runs inside UpdateTimer, before the
    // refresh that follows each tick.
    combo->UpdateTimer(1.0f);
    // The light first, then the empty bar.
    EXPECT_EQ((std::vector<Refresh>{Refresh::SuperModeLight, Refresh::ComboTime}), Kinds());
    EXPECT_EQ(0.0f, mPage.mRefreshCalls.back().remaining);
    EXPECT_EQ(0.0f, mPage.mRefreshCalls.back().fraction);

    // Run out from outside, as when the game resumes; the other bar timers light nothing.
    mPage.mRefreshCalls.clear();
    // A forced expiry runs the expiry action without a tick, so the light is recorded but no bar
    // refresh.
    manager.SetTimerOver(kTimerCombo);
    manager.SetTimerOver(kTimerGoodErase);
    manager.SetTimerOver(kTimerPerfectErase);
    EXPECT_EQ((std::vector<Refresh>{Refresh::SuperModeLight}), Kinds());
}

// The three steps of 0.25, 0.25 and 0.5 s add up to the full second, so the timer expires in the
// stage without a registry and its expiry action has to cope with that too.
TEST_F(RoundPageTest, WithoutTheRoundPageTheTimersOnlyCountDown) {
    TimerManager manager;
    manager.InitTimerMax(kTimerCombo, 1.0f);
    manager.StartTimer(kTimerCombo);
    // The page at another type, then a window of another class at type 2, then no registry.
    mPanels->DelPanel(PanelType_VeyGameUI);
    mPanels->Place(VeyGame::PanelType_InGameEffect, &mPage);
    manager.Update(0.25f);
    // A window that is not a round page: the timers must check the class of what they find at type
    // 2 before they call it.
    KestrelWindow other;
    mPanels->Place(PanelType_VeyGameUI, &other);
    manager.Update(0.25f);
    delete PanelCenter::self;
    PanelCenter::self = nullptr;
    manager.Update(0.5f);
    EXPECT_TRUE(manager.IsTimerOver(kTimerCombo));
    EXPECT_TRUE(mPage.mRefreshCalls.empty());
}

}  // namespace
}  // namespace VeyGame
