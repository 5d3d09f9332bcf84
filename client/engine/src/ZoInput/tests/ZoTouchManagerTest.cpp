/*
 * Drives the touch manager through whole frames and checks point indices, gesture states, repeated
 * records and the touch queries. The fixture creates the singleton through ZoInput and removes it
 * again, so every test starts without touches. Begin feeds a frame and stops before PostUpdate,
 * while its records are still in the current queue; Play completes its frames and collects their
 * states. Touch ids are chosen in ascending order, which makes the n-th touch in id order easy to
 * predict.
 */
#include <vector>

#include <gtest/gtest.h>

#include "ZoInput.h"
#include "ZoTouchManager.h"

namespace {

constexpr short kDown = TouchInfo::kDown;
constexpr short kMoved = TouchInfo::kMoved;
constexpr short kUp = TouchInfo::kUp;

// One call of OnEvent; a Frame lists the calls made before one Update, and an empty Frame means
// that nothing was reported.
struct Touch {
    short type;
    unsigned long id;
    short x;
    short y;
};
using Frame = std::vector<Touch>;

// Ids as the platform makes them: addresses, beyond 32 bits on this platform.
constexpr unsigned long kA = 0x7f00000010a0ul;
constexpr unsigned long kB = 0x7f00000020b0ul;
constexpr unsigned long kC = 0x7f00000030c0ul;
constexpr unsigned long kD = 0x7f00000040d0ul;

class ZoTouchManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZoInput::Init();
        // Only a cached copy of the pointer; a test that recreates the singleton has to read it
        // again.
        tm = ZoTouchManager::sInstance;
        ASSERT_NE(nullptr, tm);
    }
    void TearDown() override {
        EXPECT_EQ(0, ZoInput::ShutDown());
        EXPECT_EQ(nullptr, ZoTouchManager::sInstance);
    }

    // Feeds the frame's touches, runs the update, returns the gesture state; PostUpdate is left to
    // the caller so that the frame's records can be read.
    int16_t Begin(const Frame& frame) {
        for (const Touch& t : frame) tm->OnEvent(t.type, t.id, t.x, t.y);
        tm->Update(0.0f);
        return tm->mGestureState;
    }
    // After it returns, the current queue is empty and the last frame's records are in mPrevQueue,
    // but the gesture state and the points can still be read.
    std::vector<int16_t> Play(const std::vector<Frame>& frames) {
        std::vector<int16_t> states;
        for (const Frame& f : frames) {
            states.push_back(Begin(f));
            tm->PostUpdate(0.0f);
        }
        return states;
    }

    ZoTouchManager* tm = nullptr;
};

TEST_F(ZoTouchManagerTest, PointIndicesAreTheLowestFreeAndReusedAfterTheUpFrame) {
    tm->OnEvent(kDown, kA, 1, 1);
    tm->OnEvent(kDown, kB, 2, 2);
    ASSERT_EQ(2u, tm->mCurQueue.size());
    EXPECT_EQ(0, tm->mCurQueue[0].pointIndex);
    EXPECT_EQ(1, tm->mCurQueue[1].pointIndex);
    tm->Update(0.0f);
    tm->PostUpdate(0.0f);

    // Until the frame that sees the up ends, A keeps index 0, so a new touch in that frame gets 2.
    tm->OnEvent(kUp, kA, 1, 1);
    tm->OnEvent(kDown, kC, 3, 3);
    EXPECT_EQ(0, tm->mCurQueue[0].pointIndex);
    EXPECT_EQ(2, tm->mCurQueue[1].pointIndex);
    tm->Update(0.0f);
    tm->PostUpdate(0.0f);
    // The up was processed, so PostUpdate has removed the id and index 0 is free.
    EXPECT_EQ(0u, tm->mIdMap.count(kA));

    tm->OnEvent(kDown, kD, 4, 4);
    EXPECT_EQ(0, tm->mCurQueue.back().pointIndex);
    EXPECT_EQ(1, tm->mIdMap[kB]);

    // An up of a touch never seen down still takes an index, freed when its frame ends.
    tm->OnEvent(kUp, 0x1234ul, 5, 5);
    // D holds 0, B holds 1 and C holds 2, which leaves 3.
    EXPECT_EQ(3, tm->mCurQueue.back().pointIndex);
    // Four ids are active here, so no finger handler runs, yet PostUpdate still frees the lifted
    // one.
    tm->Update(0.0f);
    tm->PostUpdate(0.0f);
    EXPECT_EQ(0u, tm->mIdMap.count(0x1234ul));
    // B, C and D remain.
    EXPECT_EQ(3u, tm->mIdMap.size());
}

TEST_F(ZoTouchManagerTest, GestureStatesFrameByFrame) {
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        std::vector<int16_t> states;
    };
    // The numbers are the gesture states from the header, one per frame. In the first row the down
    // gives 0, resting and moving both give 3, and the up gives 7, which the empty frame after it
    // keeps.
    const Case cases[] = {
        {"one finger taps, rests, moves and lifts",
         {{{kDown, kA, 10, 10}}, {}, {{kMoved, kA, 12, 10}}, {}, {{kUp, kA, 12, 10}}, {}},
         {0, 3, 3, 3, 7, 7}},
        {"two fingers pinch and rest, then the first lifts",
         {{{kDown, kA, 0, 0}}, {{kDown, kB, 30, 40}}, {}, {{kMoved, kB, 60, 80}}, {}, {{kUp, kA, 0, 0}}, {}},
         {0, 1, 4, 4, 4, 0, 3}},
        {"two fingers down in one frame", {{{kDown, kA, 0, 0}, {kDown, kB, 5, 5}}, {}, {{kUp, kB, 5, 5}}}, {1, 4, 0}},
        {"three fingers, the middle one lifts",
         {{{kDown, kA, 0, 0}}, {{kDown, kB, 1, 1}}, {{kDown, kC, 2, 2}}, {}, {{kUp, kB, 1, 1}}, {}},
         {0, 1, 2, 5, 1, 4}},
        {"a fourth finger leaves the state alone",
         {{{kDown, kA, 0, 0}, {kDown, kB, 1, 1}, {kDown, kC, 2, 2}}, {}, {{kDown, kD, 3, 3}}, {}, {{kUp, kD, 3, 3}}},
         {2, 5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager for each case, so no ids, points or state carry over from the previous
        // one.
        ZoTouchManager::ShutDown();
        ZoTouchManager::Init();
        // The old pointer refers to the deleted manager.
        tm = ZoTouchManager::sInstance;
        EXPECT_EQ(ZoTouchManager::kNone, tm->mGestureState);
        EXPECT_EQ(c.states, Play(c.frames));
    }
}

TEST_F(ZoTouchManagerTest, WhenTheFirstOfTwoLiftsTheSecondBecomesTheFirstPoint) {
    // The empty third frame is needed: the slots are filled by moves only, and here those are the
    // repeated records of the two resting fingers.
    Play({{{kDown, kA, 0, 0}}, {{kDown, kB, 9, 9}}, {}});
    EXPECT_EQ(0, tm->mFirstPoint);
    EXPECT_EQ(1, tm->mSecondPoint);
    // The queue holds A's up followed by B's repeated move; the up shifts index 1 into the first
    // slot, and the move then finds it already there.
    Play({{{kUp, kA, 0, 0}}});
    EXPECT_EQ(ZoTouchManager::kOneDown, tm->mGestureState);
    EXPECT_EQ(1, tm->mFirstPoint);
    EXPECT_EQ(-1, tm->mSecondPoint);
    EXPECT_EQ(2u, tm->mActiveCount);  // counted before the up frame ended
    EXPECT_EQ(1u, tm->mIdMap.size());
}

TEST_F(ZoTouchManagerTest, HeldFingersRepeatTheirLastRecordAsMoves) {
    Play({{{kDown, kA, 10, 20}, {kDown, kB, 13, 24}}, {{kMoved, kB, 40, 60}}});
    // More than one silent frame, to show that a repeated record is itself repeated in the next
    // frame.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(ZoTouchManager::kTwoMove, Begin({}));
        ASSERT_EQ(2u, tm->mCurQueue.size());
        EXPECT_EQ(2, tm->GetTouchCountInCurQueue());
        TouchInfo a = tm->GetTouchInfo(0);
        TouchInfo b = tm->GetTouchInfo(1);
        EXPECT_EQ(kMoved, a.type);
        EXPECT_EQ(0, a.pointIndex);
        EXPECT_EQ(10.0f, a.position.x);
        EXPECT_EQ(20.0f, a.position.y);
        EXPECT_EQ(kMoved, b.type);
        EXPECT_EQ(40.0f, b.position.x);
        // The records are at (10, 20) and (40, 60), so the difference is (30, 40) and its length
        // 50.
        EXPECT_FLOAT_EQ(50.0f, tm->GetFingersDistance(0, 1));
        tm->PostUpdate(0.0f);
    }
    // A finger that reported this frame is not repeated; only the silent one is.
    Begin({{kMoved, kA, 11, 20}});
    ASSERT_EQ(2u, tm->mCurQueue.size());
    // A's own record was queued first; B's repeated one is appended by Update.
    EXPECT_EQ(0, tm->mCurQueue[0].pointIndex);
    EXPECT_EQ(1, tm->mCurQueue[1].pointIndex);
    EXPECT_EQ(40.0f, tm->mCurQueue[1].position.x);
    tm->PostUpdate(0.0f);
}

TEST_F(ZoTouchManagerTest, TouchQueriesWithOneOrNoActiveTouch) {
    TouchInfo none = tm->GetTouchInfo(0);
    EXPECT_EQ(-1, none.type);
    EXPECT_EQ(-1, none.pointIndex);
    EXPECT_EQ(0.0f, none.position.x);
    EXPECT_EQ(0.0f, none.position.y);
    EXPECT_EQ(0.0f, tm->GetFingersDistance(0, 1));

    Begin({{kDown, kA, 7, 8}});
    // Number 1 is past the end with one active touch, so it resolves to the last one, A.
    TouchInfo only = tm->GetTouchInfo(1);
    EXPECT_EQ(0, only.pointIndex);
    EXPECT_EQ(7.0f, only.position.x);
    // A negative number gives the empty result instead of the last touch.
    EXPECT_EQ(-1, tm->GetTouchInfo(-1).pointIndex);
    // Both numbers resolve to A, so the distance is 0 although there is no second finger.
    EXPECT_EQ(0.0f, tm->GetFingersDistance(0, 1));
    tm->PostUpdate(0.0f);

    // The lifting frame still reads the up record; afterwards nothing is active.
    Begin({{kUp, kA, 9, 8}});
    EXPECT_EQ(kUp, tm->GetTouchInfo(0).type);
    tm->PostUpdate(0.0f);
    // Without active ids, Update empties both queues, including the up record that PostUpdate had
    // kept.
    Begin({});
    EXPECT_EQ(-1, tm->GetTouchInfo(0).type);
    EXPECT_TRUE(tm->mPrevQueue.empty());
    tm->PostUpdate(0.0f);
}

}  // namespace
