/*
 * Checks how DailyQuest takes over a current or completed task from the server's record. Init
 * picks the line, and the line together with the task type decides whether progress counts and
 * which target word applies. A second call on the same object shows what a new task overwrites and
 * what it leaves standing.
 */
#include <cstdio>

#include <gtest/gtest.h>

#include "DailyQuest.h"

namespace {

using VeyGame::DailyQuest;

PkgCS::QuestDataInfo Task(std::int32_t id, std::uint32_t type, std::uint32_t target0, std::uint32_t target1,
                          const char* text) {
    PkgCS::QuestDataInfo task;
    task.construct();
    // An id of -1 goes through the unsigned field as 0xFFFFFFFF and comes out of DailyQuest as -1
    // again.
    task.task.taskId = static_cast<std::uint32_t>(id);
    task.task.value1 = type;
    task.task.value2 = 77;
    task.task.values[0] = target0;
    task.task.values[1] = target1;
    // Cuts a text that is too long and still ends it with a zero.
    std::snprintf(task.task.taskText, sizeof(task.task.taskText), "%s", text);
    task.reward.rewardType = 2;
    task.reward.rewardCount = 500;
    return task;
}

TEST(DailyQuestTest, InitGivesTheStartValues) {
    DailyQuest quest;
    quest.Init(1);
    EXPECT_EQ(1, quest.mLine);
    EXPECT_EQ(-1, quest.mCurTaskId);
    EXPECT_EQ(-1, quest.mCompletedTaskId);
    EXPECT_EQ(-1, quest.mCurRewardKind);
    EXPECT_EQ(0, quest.mTarget);
    // Gives the second Init something to clear; without it the checks below would pass on
    // untouched start values.
    quest.SetCurrentTask(2, Task(8, 0, 4, 9, "x"));
    quest.Init(0);
    EXPECT_EQ(0, quest.mLine);
    EXPECT_EQ(-1, quest.mCurTaskId);
    EXPECT_TRUE(quest.mCurTaskText.empty());
}

TEST(DailyQuestTest, ProgressCountsOnlyForTheLinesTaskTypes) {
    struct Row {
        int line;
        std::uint32_t type;
        int progress, target;
    };
    // Targets: first word 4, second word 5; the notification's progress is 3.
    const Row rows[] = {{1, 1, 3, 5}, {1, 2, 3, 5}, {1, 0, 3, 4}, {0, 7, 3, 4},
                        {0, 1, 0, 1}, {0, 0, 0, 1}, {1, 7, 0, 1}, {1, 3, 0, 1}};
    for (const Row& row : rows) {
        DailyQuest quest;
        quest.Init(row.line);
        quest.SetCurrentTask(3, Task(11, row.type, 4, 5, "win"));
        EXPECT_EQ(row.progress, quest.mProgress) << "line " << row.line << " type " << row.type;
        EXPECT_EQ(row.target, quest.mTarget) << "line " << row.line << " type " << row.type;
        // Id, reward and text are taken over even where the progress does not count.
        EXPECT_EQ(11, quest.mCurTaskId);
        EXPECT_EQ(2, quest.mCurRewardKind);
        EXPECT_EQ(500, quest.mCurRewardAmount);
        EXPECT_EQ(77, quest.mCurTaskWord);
        EXPECT_EQ("win", quest.mCurTaskText);
    }
}

TEST(DailyQuestTest, ANegativeIdKeepsThePreviousTask) {
    DailyQuest quest;
    quest.Init(1);
    quest.SetCurrentTask(3, Task(11, 2, 4, 5, "first"));
    PkgCS::QuestDataInfo none = Task(-1, 0, 9, 9, "other");
    // A reward differing from the first task's 2, so a wrongly copied one would show.
    none.reward.rewardType = 6;
    quest.SetCurrentTask(1, none);
    // The id is the one thing replaced. Reward, text, progress and target still describe task 11,
    // so a reader must check the id first.
    EXPECT_EQ(-1, quest.mCurTaskId);
    EXPECT_EQ(2, quest.mCurRewardKind);
    EXPECT_EQ("first", quest.mCurTaskText);
    EXPECT_EQ(3, quest.mProgress);
    EXPECT_EQ(5, quest.mTarget);

    // The completed task has fields of its own and is set even while the current id is -1.
    quest.SetCompletedTask(Task(12, 0, 0, 0, "done"));
    EXPECT_EQ(12, quest.mCompletedTaskId);
    EXPECT_EQ(2, quest.mCompletedRewardKind);
    EXPECT_EQ(500, quest.mCompletedRewardAmount);
    EXPECT_EQ("done", quest.mCompletedTaskText);

    DailyQuest copy;
    copy = quest;
    EXPECT_EQ("done", copy.mCompletedTaskText);
    EXPECT_EQ(-1, copy.mCurTaskId);
}

}  // namespace
