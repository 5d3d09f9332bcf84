/*
 * Checks the life of background tasks and of the textures that load through them. The manager runs
 * up to three tasks on workers and queues the rest; its update, called from the test's thread,
 * finishes executed tasks and starts waiting ones. An owner keeps its task until it hands it back,
 * and the manager then deletes it at once or after its execution has ended. Probe tasks held at
 * gates let a test stop work in a chosen state and count the callbacks, while the texture tests
 * use real image decodes.
 */
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoAsyncTask.h"
#include "ZoAsyncTextureLoadTask.h"
#include "ZoConfig.h"
#include "ZoGLTest.h"
#include "ZoImageLoader.h"
#include "ZoSourceTexture.h"
#include "ZoStreamingManager.h"
#include "ZoTextureTestFiles.h"

using namespace zo_texture_test;

namespace {

// What happened to each task, kept outside the tasks so that it can be read after they are deleted.
struct Record {
    // Atomic because OnTaskExec counts on a worker while the test's thread reads.
    std::atomic<int> inits{0};
    std::atomic<int> execs{0};
    std::atomic<int> dones{0};
    std::atomic<int> quits{0};
    std::atomic<int> deletes{0};
    // Set on entering OnTaskExec and never reset, so it says that execution has begun, not that it
    // is still going on.
    std::atomic<bool> executing{false};
};

// Keeps a worker inside OnTaskExec until the test opens it.
class Gate {
public:
    void Open() {
        // The flag changes under the mutex, so a worker that has just found the gate closed can't
        // miss the wake-up before it sleeps. A gate never closes again, so opening it twice does
        // no harm.
        std::lock_guard<std::mutex> lock(mMutex);
        mOpen = true;
        mCondition.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> lock(mMutex);
        // The condition lets a late caller pass an open gate without sleeping and sends a spurious
        // wake-up back to waiting.
        mCondition.wait(lock, [this] { return mOpen; });
    }

private:
    std::mutex mMutex;
    std::condition_variable mCondition;
    bool mOpen = false;
};

class ProbeTask : public ZoAsyncTask {
public:
    // Both pointers are borrowed. The record and the gate must outlive the task, as even the
    // destructor writes to the record.
    ProbeTask(Record* record, Gate* gate) : mRecord(record), mGate(gate) {}
    ~ProbeTask() override { ++mRecord->deletes; }
    void OnTaskInit() override { ++mRecord->inits; }
    void OnTaskExec() override {
        // Set before the wait, because tests poll it to know that a worker is inside. The exec
        // count rises just after it, so a test that has seen this flag may still read 0 there.
        mRecord->executing = true;
        ++mRecord->execs;
        mGate->Wait();
    }
    void OnTaskDone() override { ++mRecord->dones; }
    void OnTaskQuit() override { ++mRecord->quits; }

private:
    Record* mRecord;
    Gate* mGate;
};

class ZoStreamingManagerTest : public ::testing::Test {
protected:
    // Enough for three running tasks and two waiting ones.
    static constexpr int kTasks = 5;

    void SetUp() override {
        ZoStreamingManager::Init();
        mManager = ZoStreamingManager::sInstance;
        ASSERT_NE(nullptr, mManager);
        for (int i = 0; i < kTasks; ++i) {
            // The tasks are created but not handed over. TearDown does not delete them, so each
            // test has to hand back or delete all five.
            mTasks[i] = new ProbeTask(&mRecords[i], &mGates[i]);
        }
    }
    void TearDown() override {
        // ShutDown joins the workers, so a worker still held at a gate would hang it. The gates
        // are opened first, even after a failed assertion.
        for (Gate& gate : mGates) {
            gate.Open();
        }
        ZoStreamingManager::ShutDown();
        EXPECT_EQ(nullptr, ZoStreamingManager::sInstance);
    }

    Record mRecords[kTasks];
    Gate mGates[kTasks];
    ProbeTask* mTasks[kTasks] = {};
    ZoStreamingManager* mManager = nullptr;
};

}  // namespace

TEST_F(ZoStreamingManagerTest, ThreeRunAtOnceAndTheRestWaitTheirTurn) {
    for (ProbeTask* task : mTasks) {
        mManager->CreateStreamingTask(task);
    }
    EXPECT_EQ(3u, mManager->GetRunningCount());
    EXPECT_EQ(2u, mManager->GetWaitingCount());
    ASSERT_TRUE(Eventually([&] { return mRecords[0].executing && mRecords[1].executing && mRecords[2].executing; }));
    // OnTaskInit runs when a task is started, not when it is queued.
    EXPECT_EQ(0, mRecords[3].inits);

    mGates[1].Open();
    ASSERT_TRUE(Eventually([&] { return mTasks[1]->IsDone(); }));
    // IsDone turns true as soon as the worker has finished, but OnTaskDone and the start of the
    // next waiting task come with this update.
    mManager->UpdateStreamingTask();
    EXPECT_EQ(1, mRecords[1].dones);
    EXPECT_EQ(0, mRecords[1].deletes) << "the owner keeps a finished task";
    EXPECT_EQ(1, mRecords[3].inits) << "the fourth starts once one is finished";
    EXPECT_EQ(0, mRecords[4].inits);
    EXPECT_EQ(3u, mManager->GetRunningCount());
    EXPECT_EQ(1u, mManager->GetWaitingCount());

    for (Gate& gate : mGates) {
        gate.Open();
    }
    // The update belongs inside the poll: the fifth task starts only after an update has finished
    // one of the others.
    ASSERT_TRUE(Eventually([&] {
        mManager->UpdateStreamingTask();
        return mManager->GetRunningCount() == 0 && mManager->GetWaitingCount() == 0;
    }));
    for (int i = 0; i < kTasks; ++i) {
        EXPECT_EQ(1, mRecords[i].execs) << i;
        EXPECT_EQ(1, mRecords[i].dones) << i;
        EXPECT_EQ(0, mRecords[i].quits) << i;
        // Handing a finished task back deletes it.
        mManager->RemoveStreamingTask(mTasks[i]);
        EXPECT_EQ(1, mRecords[i].deletes) << i;
    }
    // Handing back null is allowed and does nothing.
    mManager->RemoveStreamingTask(nullptr);
}

TEST_F(ZoStreamingManagerTest, TasksTakenBackInEachStateEndOnce) {
    // Three of the four tasks run and the one at index 3 waits. The fifth is never given to the
    // manager.
    for (int i = 0; i < 4; ++i) {
        mManager->CreateStreamingTask(mTasks[i]);
    }
    ASSERT_TRUE(Eventually([&] { return mRecords[0].executing && mRecords[1].executing && mRecords[2].executing; }));

    // Waiting: abandoned and deleted at once, never executed.
    mManager->RemoveStreamingTask(mTasks[3]);
    EXPECT_EQ(1, mRecords[3].quits);
    EXPECT_EQ(1, mRecords[3].deletes);
    EXPECT_EQ(0u, mManager->GetWaitingCount());

    // Executing: only marked; the first update after its execution abandons and deletes it.
    mManager->RemoveStreamingTask(mTasks[0]);
    EXPECT_TRUE(mTasks[0]->mCancelled);
    EXPECT_TRUE(mTasks[0]->mDeleteWhenFinished);
    // The worker is still inside the gate, so this update must leave the task alone. Deleting it
    // now would pull it from under the worker.
    mManager->UpdateStreamingTask();
    EXPECT_EQ(0, mRecords[0].deletes);
    mGates[0].Open();
    ASSERT_TRUE(Eventually([&] { return mTasks[0]->IsDone(); }));
    mManager->UpdateStreamingTask();
    // A cancelled task ends through OnTaskQuit and not OnTaskDone, although its execution ran to
    // the end.
    EXPECT_EQ(1, mRecords[0].quits);
    EXPECT_EQ(0, mRecords[0].dones);
    EXPECT_EQ(1, mRecords[0].deletes);

    // Executed but not yet updated: finished and deleted at once.
    mGates[1].Open();
    ASSERT_TRUE(Eventually([&] { return mTasks[1]->IsDone(); }));
    mManager->RemoveStreamingTask(mTasks[1]);
    EXPECT_EQ(1, mRecords[1].dones);
    EXPECT_EQ(1, mRecords[1].deletes);
    // Tasks 0 and 1 have given up their places and task 3 never had one, which leaves only task 2.
    EXPECT_EQ(1u, mManager->GetRunningCount());

    mGates[2].Open();
    ASSERT_TRUE(Eventually([&] { return mTasks[2]->IsDone(); }));
    mManager->RemoveStreamingTask(mTasks[2]);
    // The manager never received this one, so the test frees it.
    delete mTasks[4];
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(1, mRecords[i].deletes) << i;
    }
    EXPECT_EQ(0, mRecords[3].execs);
}

TEST_F(ZoStreamingManagerTest, ShutDownJoinsWorkersAndLeavesOwnedTasksToTheirOwners) {
    mManager->CreateStreamingTask(mTasks[0]);
    mManager->CreateStreamingTask(mTasks[1]);
    ASSERT_TRUE(Eventually([&] { return mRecords[0].executing && mRecords[1].executing; }));
    mManager->RemoveStreamingTask(mTasks[1]);  // its owner is gone
    // Both gates open before ShutDown, which waits for the workers to leave them.
    mGates[0].Open();
    mGates[1].Open();
    // After this only the static calls may be used, since mManager points to the manager just shut
    // down.
    ZoStreamingManager::ShutDown();
    EXPECT_EQ(1, mRecords[0].execs);
    EXPECT_EQ(0, mRecords[0].deletes) << "still held by its owner";
    EXPECT_EQ(1, mRecords[1].deletes) << "nobody else would free it";
    // Without a manager an owner's hand-back simply deletes.
    ZoStreamingManager::ReleaseTask(mTasks[0]);
    EXPECT_EQ(1, mRecords[0].deletes);
    for (int i = 2; i < kTasks; ++i) {
        delete mTasks[i];
    }
    // Idle workers of a fresh manager are joined at once.
    ZoStreamingManager::Init();
    // Each call is made twice to show that repeating Init or ShutDown is harmless.
    ZoStreamingManager::Init();
    ZoStreamingManager::ShutDown();
    ZoStreamingManager::ShutDown();
}

namespace {

class ZoStreamingTextureTest : public ImageFolderGLTest {
protected:
    void SetUp() override {
        ImageFolderGLTest::SetUp();
        ZoStreamingManager::Init();
        mFolder = mTemp.Path();
        ASSERT_TRUE(WritePZD(mFolder + "/pic", 100, 60, PositionPixel));
    }
    void TearDown() override {
        // The workers are joined before the base fixture cleans up, so no decode is still running
        // then.
        ZoStreamingManager::ShutDown();
        ImageFolderGLTest::TearDown();
    }

    std::string mFolder;
};

}  // namespace

TEST_F(ZoStreamingTextureTest, AsyncTextureGetsItsGLObjectFromTheUpdate) {
    ZoSourceTexture* texture = ZoSourceTexture::Create(mFolder + "/pic", false, true, true);
    EXPECT_EQ(0u, texture->GetGLName()) << "nothing before the worker and the update";
    ASSERT_NE(nullptr, texture->GetLoadTask());
    ASSERT_TRUE(Eventually([&] {
        ZoStreamingManager::sInstance->UpdateStreamingTask();
        return texture->GetGLName() != 0;
    }));
    // The texture is 128 wide because 100 is rounded up to the next power of two. The image width
    // keeps the 100 of the file.
    EXPECT_EQ(128u, texture->GetWidth());
    EXPECT_EQ(100u, texture->GetImageWidth());
    EXPECT_EQ(nullptr, texture->GetPixels());
    // The last pixel of the 100 by 60 image, so a decode or upload that stopped short would show
    // here.
    EXPECT_EQ(PositionPixel(99, 59), ReadTexel(texture->GetGLName(), 99, 59));
    EXPECT_NE(nullptr, texture->GetLoadTask()) << "kept until the texture goes";
    texture->DeleteThis();
}

TEST_F(ZoStreamingTextureTest, ReloadAfterExecutionFinishesTheTaskAtOnce) {
    ZoSourceTexture* texture = ZoSourceTexture::Create(mFolder + "/pic", false, false, true);
    // The poll deliberately calls no update, so the task is executed but not yet finished when the
    // reload meets it.
    ASSERT_TRUE(Eventually([&] { return texture->GetLoadTask()->IsDone(); }));
    EXPECT_FALSE(texture->RecreateGLTexture()) << "the finished load already made the GL object";
    EXPECT_EQ(nullptr, texture->GetLoadTask());
    EXPECT_NE(0u, texture->GetGLName());
    // Finishing the task through the reload also frees its running place, with no update needed.
    EXPECT_EQ(0u, ZoStreamingManager::sInstance->GetRunningCount());
    texture->DeleteThis();
}

TEST_F(ZoStreamingTextureTest, TexturesDestroyedDuringTheirDecodeAreNotTouchedAfterwards) {
    ASSERT_TRUE(WritePZD(mFolder + "/big", 512, 512, PositionPixel));
    std::vector<ZoSourceTexture*> kept;
    // Of 24 textures every third is kept, 8 in all, and 16 are destroyed at once. With three
    // places for running tasks, many of those are still in the queue.
    for (int i = 0; i < 24; ++i) {
        ZoSourceTexture* texture = ZoSourceTexture::Create(mFolder + "/big", false, true, true);
        if (i % 3 == 0) {
            kept.push_back(texture);
        } else {
            texture->DeleteThis();  // its task may be waiting, executing or executed
        }
    }
    ASSERT_TRUE(Eventually([&] {
        ZoStreamingManager::sInstance->UpdateStreamingTask();
        return ZoStreamingManager::sInstance->GetRunningCount() == 0 &&
               ZoStreamingManager::sInstance->GetWaitingCount() == 0;
    }));
    // The kept textures must have loaded correctly although their neighbours in the queue were
    // taken away.
    for (ZoSourceTexture* texture : kept) {
        EXPECT_EQ(PositionPixel(300, 400), ReadTexel(texture->GetGLName(), 300, 400));
        texture->DeleteThis();
    }
}

TEST_F(ZoStreamingTextureTest, WithoutAManagerAsyncTexturesLoadAtOnce) {
    ZoStreamingManager::ShutDown();
    ZoSourceTexture* texture = ZoSourceTexture::Create(mFolder + "/pic", false, true, true);
    // With no manager to run a task, the load is complete when Create returns, so the GL name is
    // there without any polling.
    EXPECT_NE(0u, texture->GetGLName());
    EXPECT_EQ(nullptr, texture->GetLoadTask());
    texture->DeleteThis();
}

TEST_F(ZoStreamingTextureTest, TextureOutlivingTheManagerFreesItsTask) {
    // Nothing waits for the load, so ShutDown may meet the task at any point of its execution. The
    // texture still owns it and has to free it without a manager.
    ZoSourceTexture* texture = ZoSourceTexture::Create(mFolder + "/pic", false, true, true);
    ZoStreamingManager::ShutDown();
    texture->DeleteThis();  // a leak or double free shows under the sanitizers
}
