#include <string>

#include "ShellTestSupport.h"
#include "ZoTouchManager.h"

namespace {

// One finger scripted over frames 1 to 4 (in points; the retina phone doubles them): down, a move,
// a frame in which it is held without an event, then up.
class ShellTouchManagerTest : public LaunchedShell {
protected:
    void Configure(ShellSettings* settings) override {
        std::string error;
        for (const char* touch : {"1:began:7:10:20", "2:moved:7:15:20", "4:ended:7:15:20"}) {
            ASSERT_TRUE(settings->AddTouch(touch, &error)) << error;
        }
    }
};

}  // namespace

TEST_F(ShellTouchManagerTest, ScriptedTouchesDriveTheTouchManagerFrameByFrame) {
    ZoTouchManager* touches = ZoTouchManager::sInstance;
    ASSERT_NE(nullptr, touches);
    struct Frame {
        int16_t state;
        int16_t recordType;  // -1: no record this frame
        float x, y;
    };
    const Frame frames[] = {
        {ZoTouchManager::kOneDown, TouchInfo::kDown, 20, 40},  {ZoTouchManager::kOneMove, TouchInfo::kMoved, 30, 40},
        {ZoTouchManager::kOneMove, TouchInfo::kMoved, 30, 40},  // held: the manager repeats it as a move
        {ZoTouchManager::kNone, TouchInfo::kUp, 30, 40},       {ZoTouchManager::kNone, -1, 0, 0},
    };
    for (uint32_t frame = 1; frame <= std::size(frames); ++frame) {
        SCOPED_TRACE(frame);
        const Frame& want = frames[frame - 1];
        mDelegate->InjectTouches(frame);
        mDelegate->viewController()->ImpLoop();
        EXPECT_EQ(want.state, touches->mGestureState);
        // The post-update ran: this frame's records are the previous ones now.
        EXPECT_TRUE(touches->mCurQueue.empty());
        if (want.recordType < 0) {
            EXPECT_TRUE(touches->mPrevQueue.empty());
            continue;
        }
        ASSERT_EQ(1u, touches->mPrevQueue.size());
        const TouchInfo& record = touches->mPrevQueue[0];
        EXPECT_EQ(want.recordType, record.type);
        EXPECT_EQ(0, record.pointIndex);
        EXPECT_EQ(want.x, record.position.x);
        EXPECT_EQ(want.y, record.position.y);
    }
    EXPECT_TRUE(touches->mIdMap.empty());
    // The game saw each scripted touch once; the held frame made no call.
    EXPECT_EQ(3u, Sample().mTouches.size());

    mDelegate->applicationWillTerminate();
    EXPECT_EQ(nullptr, ZoTouchManager::sInstance);
}
