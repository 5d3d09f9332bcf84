/*
 * Keeps stage rankings, star-reward boxes and star totals in ordered maps and hands out pointers
 * into them, or null for an absent key. Such a pointer sees later writes to its entry and holds
 * until that entry is erased. Of the methods here, the two ranking setters alone write.
 */
#include "PuzzleSystem.h"

#include <algorithm>

namespace VeyGame {

namespace {

template <class Map>
const typename Map::mapped_type* Find(const Map& map, const typename Map::key_type& key) {
    auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

}  // namespace

const PuzzleSystem::StageRankRecord* PuzzleSystem::GetStageRank(StageIDStruct stage) const {
    return Find(mStageRanks, {stage.activityId, stage.stageId});
}

void PuzzleSystem::SetStageRank(StageIDStruct stage, const std::vector<PkgCS::StageRank>& ranks) {
    // Indexing makes the record when the stage has none. The reset then clears the old entries, so
    // 3 ranks stored after 10 leave no leftovers in the array.
    StageRankRecord& record = mStageRanks[{stage.activityId, stage.stageId}];
    record = StageRankRecord();
    const size_t count = std::min(ranks.size(), sizeof record.ranks / sizeof record.ranks[0]);
    std::copy(ranks.begin(), ranks.begin() + std::ptrdiff_t(count), record.ranks);
    record.count = std::uint16_t(count);
}

void PuzzleSystem::RefreshStageRankOffline(StageIDStruct stage, const std::vector<PkgCS::StageRank>& ranks) {
    auto found = mStageRanks.find({stage.activityId, stage.stageId});
    // SetStageRank stores at most 16 entries, so demanding an equal count also bounds the copy
    // below. After 20 ranks were set 16 are stored, and a refresh with 20 is ignored.
    if (found == mStageRanks.end() || found->second.count != ranks.size()) {
        return;
    }
    std::copy(ranks.begin(), ranks.end(), found->second.ranks);
}

const PkgCS::SmallMapGiftBagInfo* PuzzleSystem::GetSmallMapStarRewardInfo(unsigned smallMapId) const {
    return Find(mStarRewardInfos, smallMapId);
}

const PkgCS::SmallMapGiftBagInfo* PuzzleSystem::GetActSmallMapStarRewardInfo(unsigned activityId) const {
    return Find(mActStarRewardInfos, activityId);
}

const std::vector<PkgCS::SmallMapGiftBagDetailCfg>* PuzzleSystem::GetSmallMapStarRewardDetailInfo(
    unsigned smallMapId) const {
    return Find(mStarRewardDetails, smallMapId);
}

const std::vector<PkgCS::SmallMapGiftBagDetailCfg>* PuzzleSystem::GetActSmallMapStarRewardDetailInfo(
    unsigned activityId) const {
    return Find(mActStarRewardDetails, activityId);
}

int PuzzleSystem::GetTotalStarNum(int smallMapId, int activityId) const {
    const int* total = activityId > 0 ? Find(mActTotalStars, activityId) : Find(mTotalStars, smallMapId);
    return total != nullptr ? *total : 0;
}

}  // namespace VeyGame
