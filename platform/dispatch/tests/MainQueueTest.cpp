/*
 * Checks the main queue's order of work, its timers and its thread rule. The timer tests move a
 * manual clock with advance and then call Pump, so none of them waits for real time. The fixture
 * resets the one shared queue around each test, and most callbacks note in mRan that they ran.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "MainQueue.h"

namespace {

class MainQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        mQueue->reset();
        mQueue->setManualClock(true);
    }
    // Callbacks still queued would hold this fixture's address, so they have to go before it does.
    void TearDown() override { mQueue->reset(); }

    MainQueue* mQueue = MainQueue::Get();
    std::vector<std::string> mRan;
};

TEST_F(MainQueueTest, PostedWorkRunsInOrderAtThePumpAndWorkPostedMeanwhileWaits) {
    mQueue->post([this]() {
        mRan.push_back("a");
        mQueue->post([this]() { mRan.push_back("c"); });
    });
    mQueue->post([this]() { mRan.push_back("b"); });
    EXPECT_TRUE(mRan.empty());
    // "a" posts "c" while this pump is under way; the count of 2 shows that "c" was left for the
    // next one.
    EXPECT_EQ(2u, mQueue->Pump());
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), mRan);
    EXPECT_EQ(1u, mQueue->Pump());
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), mRan);
}

TEST_F(MainQueueTest, TimersFireOnlyOnceTheClockReachesThem) {
    mQueue->addTimer(1000, 0, [this]() { mRan.push_back("once"); });
    const MainQueue::TimerId repeating = mQueue->addTimer(500, 500, [this]() { mRan.push_back("tick"); });
    mQueue->advance(499);
    mQueue->Pump();
    EXPECT_TRUE(mRan.empty());
    mQueue->advance(1);
    mQueue->Pump();
    EXPECT_EQ((std::vector<std::string>{"tick"}), mRan);
    // The clock now stands at 1000, where both timers are due: the one-shot, added first, runs
    // before the second tick.
    mQueue->advance(500);
    mQueue->Pump();
    EXPECT_EQ((std::vector<std::string>{"tick", "once", "tick"}), mRan);
    // The clock jumps from 1000 to 11000 while the next tick was due at 1500; only one tick is
    // added, which makes 4 entries.
    mQueue->advance(10000);
    mQueue->Pump();  // a late repeating timer fires once, not for every missed period
    mQueue->Pump();
    EXPECT_EQ(4u, mRan.size());
    mQueue->cancelTimer(repeating);
    mQueue->advance(10000);
    mQueue->Pump();
    EXPECT_EQ(4u, mRan.size());
    EXPECT_FALSE(mQueue->hasTimer(repeating));
}

TEST_F(MainQueueTest, ATimerCancelledByAnEarlierOneDoesNotFire) {
    // Captured by reference below, because the id is known only after the first timer has been
    // added.
    MainQueue::TimerId second = 0;
    mQueue->addTimer(10, 0, [&]() { mQueue->cancelTimer(second); });
    second = mQueue->addTimer(10, 0, [this]() { mRan.push_back("second"); });
    mQueue->advance(10);
    mQueue->Pump();
    EXPECT_TRUE(mRan.empty());
}

TEST_F(MainQueueTest, WorkPostedFromAWorkerRunsOnThePumpingThread) {
    mQueue->Pump();
    std::thread::id ranOn;
    bool workerIsMain = true;
    std::thread worker([&]() {
        workerIsMain = mQueue->isMainThread();
        mQueue->post([&]() { ranOn = std::this_thread::get_id(); });
    });
    worker.join();
    EXPECT_FALSE(workerIsMain);
    mQueue->Pump();
    EXPECT_EQ(std::this_thread::get_id(), ranOn);
}

}  // namespace
