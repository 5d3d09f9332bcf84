#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "StageRecords.h"

namespace VeyGame {

// A stage of the level world: the activity id (0 or less for the normal world) and the stage id.
struct StageIDStruct {
    std::int32_t activityId;
    std::int32_t stageId;
};

// The player's level system. So far it holds the current stage (the two numbers the level manager
// takes), the small map the world map shows, the friends' stage rankings, the star-reward boxes of
// the small maps and their star totals, as the server's answers leave them. Main thread only.
class PuzzleSystem {
public:
    // A stage's friends' ranking as it arrived: count entries in rank order.
    struct StageRankRecord {
        std::uint16_t count = 0;
        PkgCS::StageRank ranks[16] = {};
    };
    // Seconds after which a stage's ranking counts as stale.
    static constexpr std::int32_t kRankTimeOut = 600;

    StageIDStruct GetCurStage() const { return {mCurrentStage[0], mCurrentStage[1]}; }

    // The ranking of the stage; null when none arrived.
    const StageRankRecord* GetStageRank(StageIDStruct stage) const;
    // Stores a ranking (at most 16 entries are kept).
    void SetStageRank(StageIDStruct stage, const std::vector<PkgCS::StageRank>& ranks);
    // Takes ranks as the stage's ranking when it holds as many entries as the stored one.
    void RefreshStageRankOffline(StageIDStruct stage, const std::vector<PkgCS::StageRank>& ranks);
    std::int32_t GetRankTimeOut() const { return mRankTimeOut; }

    // The star-reward-box state of a small map or of an activity's map; null when none.
    const PkgCS::SmallMapGiftBagInfo* GetSmallMapStarRewardInfo(unsigned smallMapId) const;
    const PkgCS::SmallMapGiftBagInfo* GetActSmallMapStarRewardInfo(unsigned activityId) const;
    // The box details of a small map or of an activity's map, one per box; null when none.
    const std::vector<PkgCS::SmallMapGiftBagDetailCfg>* GetSmallMapStarRewardDetailInfo(unsigned smallMapId) const;
    const std::vector<PkgCS::SmallMapGiftBagDetailCfg>* GetActSmallMapStarRewardDetailInfo(unsigned activityId) const;
    // The star total of a small map, or of the activity's map when activityId is positive.
    int GetTotalStarNum(int smallMapId, int activityId) const;

    std::int32_t mCurrentStage[2] = {0, 0};
    std::int32_t mCurSmallMapId = 0;
    std::int32_t mRankTimeOut = kRankTimeOut;
    std::map<std::pair<std::int32_t, std::int32_t>, StageRankRecord> mStageRanks;
    std::map<unsigned, PkgCS::SmallMapGiftBagInfo> mStarRewardInfos;
    std::map<unsigned, PkgCS::SmallMapGiftBagInfo> mActStarRewardInfos;
    std::map<unsigned, std::vector<PkgCS::SmallMapGiftBagDetailCfg>> mStarRewardDetails;
    std::map<unsigned, std::vector<PkgCS::SmallMapGiftBagDetailCfg>> mActStarRewardDetails;
    // Star totals by small map id, and by activity id.
    std::map<int, int> mTotalStars;
    std::map<int, int> mActTotalStars;
};

}  // namespace VeyGame
