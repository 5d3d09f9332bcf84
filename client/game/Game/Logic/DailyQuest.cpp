/*
 * Turns server task records into the current and the completed task of one quest line. Init has to
 * run first, because the line decides which task types are counted.
 */
#include "DailyQuest.h"

#include <cstring>

namespace VeyGame {

namespace {

// A task record's fields as the quest line reads them: the id leads the task, its type follows;
// the two target words open its value list.
std::int32_t TaskId(const PkgCS::QuestDataInfo& t) { return static_cast<std::int32_t>(t.task.taskId); }
std::int32_t TaskType(const PkgCS::QuestDataInfo& t) { return static_cast<std::int32_t>(t.task.value1); }
std::string TaskText(const PkgCS::QuestDataInfo& t) {
    // The length is bounded by the field, so a text that fills it without a terminator is still
    // read correctly.
    return std::string(t.task.taskText, strnlen(t.task.taskText, sizeof(t.task.taskText)));
}

}  // namespace

void DailyQuest::Init(int line) {
    *this = DailyQuest();
    // The line must be set after the reset, which would wipe it.
    mLine = line;
}

void DailyQuest::SetCurrentTask(int progress, const PkgCS::QuestDataInfo& task) {
    mCurTaskId = TaskId(task);
    // A negative id changes nothing but mCurTaskId.
    if (mCurTaskId < 0) {
        return;
    }
    mCurRewardKind = static_cast<std::int32_t>(task.reward.rewardType);
    mCurRewardAmount = static_cast<std::int32_t>(task.reward.rewardCount);
    mCurTaskWord = static_cast<std::int32_t>(task.task.value2);
    mCurTaskText = TaskText(task);
    // Task types not handled below show as 0 of 1.
    mProgress = 0;
    mTarget = 1;
    const std::int32_t type = TaskType(task);
    if (mLine == 1 && (type == 1 || type == 2)) {
        mProgress = progress;
        mTarget = static_cast<std::int32_t>(task.task.values[1]);
    } else if ((mLine == 1 && type == 0) || (mLine == 0 && type == 7)) {
        mProgress = progress;
        mTarget = static_cast<std::int32_t>(task.task.values[0]);
    }
}

void DailyQuest::SetCompletedTask(const PkgCS::QuestDataInfo& task) {
    mCompletedTaskId = TaskId(task);
    mCompletedRewardKind = static_cast<std::int32_t>(task.reward.rewardType);
    mCompletedRewardAmount = static_cast<std::int32_t>(task.reward.rewardCount);
    mCompletedTaskText = TaskText(task);
}

}  // namespace VeyGame
