#pragma once

#include <cstdint>
#include <string>

#include "StagePlayRecords.h"

namespace VeyGame {

// One of the player's two daily quest lines: the current task with its progress and reward, and the
// last completed task with its reward. The player holds lines 0 and 1; the hub fills them.
class DailyQuest {
public:
    DailyQuest() = default;

    // Start values of quest line `line` (0 or 1): no current and no completed task.
    void Init(int line);
    // Takes the current task; a negative id only clears the id and keeps the rest of the previous
    // task. Progress counts for line 1 with task types 0, 1 and 2 and line 0 with type 7; otherwise
    // the task shows 0 of 1.
    void SetCurrentTask(int progress, const PkgCS::QuestDataInfo& task);
    void SetCompletedTask(const PkgCS::QuestDataInfo& task);
    int GetLine() const { return mLine; }

    std::int32_t mLine = 0;
    std::int32_t mCurTaskId = -1;
    std::int32_t mCompletedTaskId = -1;
    std::int32_t mCurTaskWord = 0;
    std::int32_t mCurRewardKind = -1;
    std::int32_t mCurRewardAmount = 0;
    std::int32_t mCompletedRewardKind = 0;
    std::int32_t mCompletedRewardAmount = 0;
    std::string mCompletedTaskText;
    std::int32_t mProgress = 0;
    std::int32_t mTarget = 0;
    std::string mCurTaskText;
};

}  // namespace VeyGame
