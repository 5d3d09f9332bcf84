/*
 * Checks that tasks keep their order on a single worker, that sync works from inside a task, and
 * that destruction finishes the queued work.
 */
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "SerialTaskQueue.h"

TEST(SerialTaskQueue, RunsTasksInOrderOnOneWorker) {
    SerialTaskQueue queue("test");
    // These vectors need no lock: the one worker fills them, and the test reads them only after
    // drain has returned.
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 50; ++i) {
        queue.async([&, i]() {
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    }
    queue.drain();
    ASSERT_EQ(50u, order.size());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(i, order[size_t(i)]);
    for (const std::thread::id& id : threads) EXPECT_EQ(threads.front(), id);
    EXPECT_NE(std::this_thread::get_id(), threads.front());
}

TEST(SerialTaskQueue, SyncWaitsForItsTaskAndNestedSyncDoesNotDeadlock) {
    SerialTaskQueue queue("test");
    int value = 0;
    queue.sync([&]() {
        value = 1;
        // Already on the worker, so this runs directly; if it were queued, it would wait behind
        // the outer task, which is waiting for it.
        queue.sync([&]() { value = 2; });
    });
    EXPECT_EQ(2, value);
}

TEST(SerialTaskQueue, DestructionRunsWhatIsQueued) {
    std::atomic<int> ran{0};
    {
        SerialTaskQueue queue("test");
        for (int i = 0; i < 10; ++i) queue.async([&]() { ++ran; });
    }
    EXPECT_EQ(10, ran.load());
}
