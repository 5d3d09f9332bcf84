/*
 * Tests the frame clock of GameCenter, the one-shot timers of TickManager and the date conversion
 * of TimeWraper. The clock and timer tests pass in frame times by hand, so no real time is
 * involved. Recorder serves as the target of the timer slots and notes the ids it receives. The
 * date test changes the process's time zone and puts it back at its end.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameCenter.h"
#include "TickManager.h"
#include "TimeWraper.h"

namespace VeyGame {
namespace {

// Twenty frames of 33 ms take 0.66 s, so the rate is about 30.3 and stays 0 until then. All thirty
// add up to 990 ms.
TEST(GameCenterTest, ThirtyFramesOf33MsMeasureTheRateOnTheTwentiethFrame) {
    GameCenter center;
    for (int frame = 1; frame <= 30; ++frame) {
        center.ProcessWorldTime(33);
        if (frame < 20) {
            EXPECT_EQ(center.mFrameRate, 0.0f) << frame;
        } else if (frame == 20) {
            EXPECT_NEAR(center.mFrameRate, 20.0f / 0.66f, 0.05f);
        }
    }
    EXPECT_EQ(center.mTotalGameMs, 990);
}

// Half of 33 ms is 16.5 ms: the integer total keeps 16, while the returned seconds keep 0.0165. A
// frame of 0 ms still counts in the window, hence two frames.
TEST(GameCenterTest, SpeedFactorTruncatesTheTotalButNotTheSeconds) {
    GameCenter center;
    center.mSpeedFactor = 0.5f;
    EXPECT_FLOAT_EQ(center.ProcessWorldTime(33), 0.0165f);
    EXPECT_EQ(center.mTotalGameMs, 16);
    EXPECT_FLOAT_EQ(center.ProcessWorldTime(0), 0.0f);
    EXPECT_EQ(center.mTotalGameMs, 16);
    EXPECT_EQ(center.mWindowFrames, 2);
}

// Frame 0 updates and asks for the halt, and the post-processing turns the request into kHalted.
// Frames 1 and 2 therefore skip the update, which leaves the count at 1.
TEST(GameCenterTest, HaltTakesEffectAfterTheFrameThatAskedForIt) {
    GameCenter center;
    int updates = 0;
    for (int frame = 0; frame < 3; ++frame) {
        // The frame loop: skip the update while halted, then post-process.
        if (center.mState != GameCenter::kHalted) {
            ++updates;
            if (frame == 0) {
                center.mState = GameCenter::kHaltRequested;
            }
        }
        center.PostProcessAfterUpdate();
    }
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(center.mState, GameCenter::kHalted);
    center.mState = GameCenter::kRunning;
    center.PostProcessAfterUpdate();
    EXPECT_EQ(center.mState, GameCenter::kRunning);
}

// Records fired ids and can register one follow-up timer from inside the callback. Clearing
// chainSeconds afterwards keeps the follow-up from chaining another.
struct Recorder {
    std::vector<unsigned int> fired;
    TickManager* manager = nullptr;
    float chainSeconds = -1.0f;
    void OnTimer(unsigned int id) {
        fired.push_back(id);
        if (chainSeconds >= 0.0f) {
            manager->RegisterTimer(chainSeconds, new ZoMemberSlot1<Recorder, unsigned int>(this, &Recorder::OnTimer));
            chainSeconds = -1.0f;
        }
    }
    // Makes a new slot for each call, because the manager deletes the slot of each timer.
    ZoSlotBase1<unsigned int>* Slot() { return new ZoMemberSlot1<Recorder, unsigned int>(this, &Recorder::OnTimer); }
};

TEST(TickManagerTest, FiresOnceWhenTheElapsedTimeExceedsTheDuration) {
    TickManager manager;
    Recorder recorder;
    const unsigned int id = manager.RegisterTimer(1.0f, recorder.Slot());
    EXPECT_EQ(id, 1u);
    // 0.5 is exact in binary, so two steps give exactly 1.0 and reach the strict comparison.
    manager.Update(0.5f);
    manager.Update(0.5f);
    EXPECT_TRUE(recorder.fired.empty());  // 1.0 is not greater than 1.0
    manager.Update(0.5f);
    ASSERT_EQ(recorder.fired, std::vector<unsigned int>{1u});
    EXPECT_EQ(manager.mTimers.size(), 1u);
    manager.Update(0.5f);
    EXPECT_EQ(recorder.fired.size(), 1u);
    EXPECT_TRUE(manager.mTimers.empty());
}

TEST(TickManagerTest, CancelledTimerNeverFiresAndUnknownIdsAreIgnored) {
    TickManager manager;
    Recorder recorder;
    const unsigned int id = manager.RegisterTimer(0.1f, recorder.Slot());
    manager.UnRegisterTimer(id);
    manager.UnRegisterTimer(99);
    manager.Update(1.0f);
    manager.Update(1.0f);
    EXPECT_TRUE(recorder.fired.empty());
    EXPECT_TRUE(manager.mTimers.empty());
    manager.UnRegisterTimer(id);
}

TEST(TickManagerTest, CallbackMayRegisterAnotherTimerThatCountsFromTheNextUpdate) {
    TickManager manager;
    Recorder recorder;
    recorder.manager = &manager;
    recorder.chainSeconds = 0.4f;
    manager.RegisterTimer(0.2f, recorder.Slot());
    // Timer 1 fires at 0.3 and registers timer 2, which the id snapshot of this update does not
    // hold. Timer 2 then reaches 0.3 and 0.6 in the next two updates and passes 0.4 in the last.
    manager.Update(0.3f);
    ASSERT_EQ(recorder.fired, std::vector<unsigned int>{1u});
    manager.Update(0.3f);
    EXPECT_EQ(recorder.fired.size(), 1u);
    manager.Update(0.3f);
    EXPECT_EQ(recorder.fired, (std::vector<unsigned int>{1u, 2u}));
}

TEST(TickManagerTest, DestructionDeletesPendingSlots) {
    // Under the leak checker a pending slot left behind fails this test.
    auto* manager = new TickManager();
    Recorder recorder;
    manager->RegisterTimer(5.0f, recorder.Slot());
    // Fires in the update below but is still held when the manager goes, so both a spent and a
    // waiting slot are covered.
    manager->RegisterTimer(0.0f, recorder.Slot());
    manager->Update(0.1f);
    delete manager;
    EXPECT_EQ(recorder.fired.size(), 1u);
}

TEST(TimeWraperTest, ReadsLocalStandardTime) {
    const char* old = std::getenv("TZ");
    // Copied into a string, since setenv may invalidate the pointer that getenv returned.
    const std::string saved = old != nullptr ? old : "";
    setenv("TZ", "UTC0", 1);
    tzset();
    EXPECT_EQ(TimeWraper::GetTime(2015, 1, 1, 0, 0, 0), 1420070400);
    setenv("TZ", "CET-1", 1);
    tzset();
    // CET-1 lies one hour east of UTC, so local midnight comes 3600 seconds earlier.
    EXPECT_EQ(TimeWraper::GetTime(2015, 1, 1, 0, 0, 0), 1420070400 - 3600);
    EXPECT_EQ(TimeWraper::GetTime(2100, 1, 1, 0, 0, 0), -1);
    if (old != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace VeyGame
