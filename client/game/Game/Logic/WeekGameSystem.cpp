#include "WeekGameSystem.h"

#include <algorithm>
#include <iterator>

#include "CommonEvent.h"
#include "Entity/EntityManager.h"
#include "GameNetHandler.h"

namespace VeyGame {

namespace {

constexpr std::int32_t kEventCommitted = 146;
constexpr std::int32_t kEventCommitFailed = 147;

void Post(std::int32_t id, std::int32_t* code) {
    CommonEvent event(Talum::kEventTypeEntity, id, code, false);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

}  // namespace

int WeekGameSystem::CommintBattleResult() {
    GameNetHandler::GetInstance()->ReqWeekGameReport(static_cast<int>(mWeekGameId));
    return 0;
}

void WeekGameSystem::OnCommitBattleResultSuccess(int weekGameId) {
    Note(Answer::kReported, weekGameId, 0);
    Post(kEventCommitted, nullptr);
}

void WeekGameSystem::OnCommitBattleResultFailure(int error, unsigned requestId) {
    Note(Answer::kReportFailed, error, requestId);
    std::int32_t code = error;
    Post(kEventCommitFailed, &code);
}

LocalPlayerInfo* WeekGameSystem::GetRankByIndex(int index) {
    return index >= 0 && index < GetRankCountToBeShown() ? &mRanks[size_t(index)] : nullptr;
}

LocalPlayerInfo* WeekGameSystem::GetRankByOpenID(const std::string& openId) {
    for (LocalPlayerInfo& info : mRanks) {
        if (info.openId == openId) {
            return &info;
        }
    }
    return nullptr;
}

void WeekGameSystem::SortRankInfo() {
    std::stable_sort(mRanks.begin(), mRanks.end(), [](const LocalPlayerInfo& a, const LocalPlayerInfo& b) {
        return a.GetWeekScore() > b.GetWeekScore();
    });
    for (size_t i = 0; i < mRanks.size(); ++i) {
        mRanks[i].rankNum = std::int32_t(i + 1);
    }
}

std::int32_t WeekGameSystem::GetSkillIndex() const {
    std::int32_t index = 0;
    for (std::int32_t id : mSkillIds) index = index * 1000 + id;
    return index;
}

}  // namespace VeyGame

namespace VeyGame {

void WeekGameSystem::RefreshWeekGameRank(const PkgCS::RankPage& page) {
    const int rows = page.rowCount < 0 ? 0 : (page.rowCount > 30 ? 30 : page.rowCount);
    for (int i = 0; i < rows; ++i) {
        LocalPlayerInfo row(page.rows[i]);
        LocalPlayerInfo* known = GetRankByOpenID(row.openId);
        if (known != nullptr) {
            *known = row;
        } else {
            mRanks.push_back(row);
        }
    }
    SortRankInfo();
}

void WeekGameSystem::SetWeeklyMatchData(const PkgCS::weeklymatchdata& data) {
    mMatchData = data;
    mFinishedStageId = data.finishedStageId;
    // Counts come from the server: never read past the arrays that hold the entries.
    const auto bounded = [](std::uint32_t count, std::size_t room) {
        return static_cast<std::size_t>(std::min<std::uint64_t>(count, room));
    };
    mSkillIds.clear();
    for (std::size_t i = 0; i < bounded(data.skillIdsCount, std::size(data.skillIds)); ++i)
        mSkillIds.push_back(static_cast<std::int32_t>(data.skillIds[i]));
    const std::size_t stages = bounded(data.stageRecordsCount, std::size(data.stageRecords));
    mStagePassValues.assign(data.stageRecords, data.stageRecords + stages);
    mCompletedLevels = static_cast<std::int32_t>(stages);
    const std::size_t boxes = std::min(bounded(data.collectStarsCount, std::size(data.collectStars)), kStarBoxes);
    mStarBoxes.assign(data.collectStars, data.collectStars + boxes);
}

void WeekGameSystem::SetLastWeekRewardStarBoxDetail(const PkgCS::CollectStarBoxConfig* boxes, std::size_t count) {
    const std::size_t copied = std::min(count, mLastWeekStarBoxes.size());
    for (std::size_t i = 0; i < copied; ++i) mLastWeekStarBoxes[i] = boxes[i];
}

}  // namespace VeyGame
