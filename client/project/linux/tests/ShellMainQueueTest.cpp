/*
 * Checks that a task posted to the main queue waits until the view controller's next loop runs it.
 */
#include "MainQueue.h"
#include "ShellTestSupport.h"

TEST_F(LaunchedShell, EachFramePumpsTheMainQueue) {
    MainQueue::Get()->reset();
    int ran = 0;
    MainQueue::Get()->post([&]() { ++ran; });
    EXPECT_EQ(0, ran);
    mDelegate->viewController()->ImpLoop();
    EXPECT_EQ(1, ran);
    EXPECT_TRUE(MainQueue::Get()->isMainThread());
    MainQueue::Get()->reset();
}
