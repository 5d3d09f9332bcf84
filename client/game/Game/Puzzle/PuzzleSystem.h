#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ActivityRecords.h"
#include "ConfigTableRecords.h"
#include "LocalPlayerInfo.h"
#include "PuzzleSystemCallBack.h"
#include "StageConfigRecords.h"
#include "StagePlayRecords.h"
#include "StageRecords.h"
#include "VeyGameConfig.h"

namespace VeyGame {

class PuzzleGoldComputer;

// A stage of the level world: activity id (0 for the normal world) and stage id.
struct StageIDStruct {
    std::int32_t activityId = 0;
    std::int32_t stageId = 0;
};

// Orders stages by activity id, then stage id, both signed and ascending.
struct stageIDComp {
    bool operator()(const StageIDStruct& a, const StageIDStruct& b) const {
        return a.activityId != b.activityId ? a.activityId < b.activityId : a.stageId < b.stageId;
    }
};

// A small map of the level world: activity id (0 for the normal world) and small-map id (1-based
// in the normal world).
struct MapIDStruct {
    std::int32_t activityId = 0;
    std::int32_t mapId = 0;
};

// A player's progress in one world, as GetCurPuzzleInfo fills it.
struct CurPuzzleInfo {
    std::int32_t worldId = -1;        // activity id, 0 for the normal world
    std::int32_t curMapId = -1;       // 1-based small map the player stands on
    std::int32_t maxStageId = -1;     // highest stage reached
    std::int32_t lastStageId = -1;    // last stage of the current small map
    std::int32_t unlockStarNum = -1;  // stars needed to unlock the small map after it
    std::int32_t stageNum = -1;       // stages of the current small map
    std::int32_t bestScore = -1;      // best score on the top stage
    std::int32_t stars = 0;           // stars of the top stage, 0 to 3
    std::int32_t extraValue = 0;      // last field of the top-stage record
    std::string maxStageName;
    std::string curMapName;
};

// One pass condition of a stage: type and its two numbers.
struct CSSuccessCondition {
    std::uint16_t type = 0;
    std::uint32_t value1 = 0;
    std::uint32_t value2 = 0;
};

// A stage's summary as the server describes it before the stage starts.
struct CSStageSimpleInfo {
    std::uint16_t stageId = 0;
    std::uint8_t guideFlag = 0;  // non-zero: a new-player guide stage
    std::uint8_t boardType = 0;  // 2: a time-limit board
    std::uint32_t bossId = 0;    // key into the boss settings
    std::uint32_t oneStarScore = 0;
    std::uint32_t twoStarScore = 0;
    std::uint32_t threeStarScore = 0;
    std::vector<CSSuccessCondition> conditions;
};

// One score-reward row of an activity.
struct CSStageRewardConfigData {
    std::int32_t key = 0;
    std::int32_t rewards[3] = {0, 0, 0};
};

// An activity's configuration: its window (server seconds, low 32 bits of the notified times),
// three limits the activity pages compare with the stage-list counters, and how many client
// versions the server listed.
struct ActConfig {
    std::int32_t actId = 0;
    std::uint32_t startTime = 0;
    std::uint32_t endTime = 0;
    std::uint32_t limit1 = 0;
    std::uint32_t limit2 = 0;
    std::uint32_t limit3 = 0;
    std::uint32_t versionCount = 0;
};

// The client's picture of the player's way through the level world: stages and stars, small maps,
// activities and discounts, star-reward boxes, friends' progress and ranks, boss settings and
// report results, all rebuilt from the server after each log-in. Owned by the player model; main
// thread only.
class PuzzleSystem : public PuzzleSystemCallBack {
public:
    using ActStageInfo = VeyGameConfig::ActStageInfo;
    using ActivityDiscountInfo = VeyGameConfig::ActivityDiscountInfo;
    using StarDetails = std::vector<PkgCS::SmallMapGiftBagDetailCfg>;
    using ActStarDetails = std::vector<PkgCS::SmallMapActGiftBagDetailCfg>;
    // A small map's first and last stage and its stage count.
    struct SmallMapInfo {
        std::int32_t firstStage = -1;
        std::int32_t lastStage = -1;
        std::int32_t stageNum = -1;
    };

    PuzzleSystem();
    PuzzleSystem(const PuzzleSystem&) = delete;
    PuzzleSystem& operator=(const PuzzleSystem&) = delete;
    // Also makes the ranking helper forget its fetch times: they belong to the ended session.
    ~PuzzleSystem() override;

    // ---- Refreshers (the request hub's decoded records) ----
    void RefreshStageData(const PkgCS::CSStageChangedNtf& ntf);
    void OnStageFinishNtf(PkgCS::CSStageFinishedNtf* ntf) override;
    void OnStageSimpleInfoNtf(PkgCS::CSStageGetSimpleInfoNtf* ntf) override;
    void RefreshSmallMapData(const PkgCS::CSStageBigMapCfgNtf& ntf);
    void RefreshStageActConfig(const PkgCS::CSActStageActDataNtf& ntf);
    void RefreshStageRewardConfig(const PkgCS::CSActStageRewardCfgNtf& ntf);
    void RefreshStageActData(const PkgCS::CSActStageGetActStageListNtf& ntf);
    void RefreshStageActData(const PkgCS::CSActStageActStageChangedNtf& ntf);
    void RefreshActivityDiscountData(const PkgCS::CSOperaActivityInfoNtf& ntf);
    void RefreshStarRewardDetailData(const PkgCS::CSStageSmallMapGiftBagDetailCfgNtf& ntf);
    void RefreshActStarRewardDetailData(const PkgCS::CSStageSmallMapActGiftBagDetailCfgNtf& ntf);
    void RefreshStarRewardData(const PkgCS::CSStageSmallMapGiftBagNtf& ntf);
    void RefreshActStarRewardData(const PkgCS::CSStageSmallMapActGiftBagNtf& ntf);
    void RefreshStageRank(const PkgCS::CSStageGetStageRankRes& reply);
    void RefreshStageRankOffline(StageIDStruct stage, const std::vector<PkgCS::StageRank>& ranks);
    void RefreshSmallMapRankInfo(const PkgCS::CSStageSmallMapRankNtf* ntf);
    void RefreshStageRankInfo(const PkgCS::CSStageGetSmallMapUnlockedFriendsNtf* ntf);
    void RefreshStageRankInfo(const PkgCS::CSStageGetAllFriendsRankRes* reply);
    void SetPuzzleBossCfg(const PkgCS::CSStageBossCfgNtf& ntf);
    // Stored under the stage id of mCurStageID.
    void SetStageReportRes(const PkgCS::CSStageReportRes& reply);
    // Empties both friends' lists and the hub's record of the small maps already asked for.
    void ClearRankInfo();
    void ClearActivityStageSimpleInfo() { mActStageSimpleInfos.clear(); }
    // Sorts the stage-progress friends and numbers them from mRankPage * 30.
    void SortRankInfo();

    // ---- Queries ----
    bool GetStageData(const StageIDStruct& stage, PkgCS::StageData& out) const;
    // Null when the stage has no summary; the pointer lives until the next summary notification.
    const CSStageSimpleInfo* GetStageSimpleInfo(StageIDStruct stage) const;
    const CSStageSimpleInfo* GetActivityStageSimpleInfo(unsigned activity, unsigned stage) const;
    int GetActivityStageSimpleInfoCount(int activity) const;
    std::map<int, PuzzleStageItem> GetStageItemsBySmallMapId(int map) const;
    SmallMapInfo GetSmallMapInfo(MapIDStruct map) const;
    int GetMapIdByStageId(int stage) const;
    // The configured small maps with the server's overrides, and the configured stages.
    std::vector<PuzzleBigMapItem> GetPuzzleBigMapItems() const;
    std::map<int, PuzzleStageItem> GetPuzzleStageItems() const;
    // The largest configured stage id; false when no stage is configured.
    bool GetMaxStageId(int& out) const;
    bool IsMaxStage(int stage) const;
    int GetTotalStarNum(int map, int activity) const;
    int GetUnMaxStarStage(std::vector<PkgCS::StageData>& out, int map, int activity, int max) const;
    bool GetCurPuzzleInfo(std::string openId, int activity, CurPuzzleInfo& out) const;
    bool GetSelfCurPuzzleInfo(int activity, CurPuzzleInfo& out) const;
    bool NeedPuzzleNewbieGuid() const;
    std::uint8_t GetBoardType(StageIDStruct stage) const;
    bool IsInTimeLimitStage(StageIDStruct stage) const { return GetBoardType(stage) == 2; }
    bool IsInNewGuideStage(StageIDStruct stage) const;
    // Null when no ranking of the stage is stored.
    const PkgCS::CSStageGetStageRankRes* GetStageRank(StageIDStruct stage) const;
    int GetIndexByOpenId(const std::string& openId) const;
    // Pointers into the stage-progress list, valid until its next upkeep; computer rivals are not
    // among them.
    std::vector<LocalPlayerInfo*> GetFriendInfoVec(int map, int keep) const;
    LocalPlayerInfo* GetSmallMapPlayerInfoByStageID(int stage) const;
    // The friends' ranking of the current page (all-friends ranks and small-map friends), in rank
    // order; the pointers live until the list's next upkeep.
    const std::vector<LocalPlayerInfo*>& GetRankEntries() const { return mStageFriends.order; }
    bool GetActStageInfoByActId(int activity, ActStageInfo& out) const;
    const ActConfig* GetActivityConfig(int activity) const;
    int GetActivityStageNum(int activity) const;
    int GetActivityTimeLimitLeft(int activity) const;
    bool CheckHasStageAct(int activity) const;
    void GetAllActivity(std::vector<int>& out) const;
    bool NeedRefreshActLeftTime() const;
    bool GetActivityDiscountData(int kind, int key1, int key2, ActivityDiscountInfo& out) const;
    bool CheckExistActProp(int stage, int item, ActivityDiscountInfo& out) const;
    int GetStageExpUpValue() const;
    // 0 for an index outside 0 to 2 or an unknown row.
    int GetActivityStageScoreReward(int activity, int key, int index) const;
    const PkgCS::SmallMapGiftBagInfo* GetSmallMapStarRewardInfo(unsigned map) const;
    const PkgCS::SmallMapActGiftBagInfo* GetActSmallMapStarRewardInfo(unsigned activity) const;
    const StarDetails* GetSmallMapStarRewardDetailInfo(unsigned map) const;
    const ActStarDetails* GetActSmallMapStarRewardDetailInfo(unsigned activity) const;
    const PkgCS::StageBossCfg* GetPuzzleBossCfgByBossID(int bossId) const;
    static int GetIDByPuzzlePassType(int type, int first);
    bool IsStageFirstPass(int stage) const;
    bool IsCurStageFirstPass() const { return IsStageFirstPass(mCurStageID.stageId); }
    int GetCurStageFailReason() const;

    // ---- Actions ----
    void OpenStarReward(int map, int activity);
    void OnOpenStarRewardSuccess(int result);
    void OnOpenStarRewardFailed(int error);
    void UnlockSmallmap();
    void OnUnlockSmallMapSuccess() override;
    void OnUnlockSmallMapFailure(int error, unsigned requestId) override;

    // The player model sets it with the player's own id.
    void SetUin(const std::string& openId) { mUin = openId; }
    const std::string& GetUin() const { return mUin; }

    // The stage being entered or played, and the small map shown.
    StageIDStruct mCurStageID{-1, 0};
    MapIDStruct mCurMapID{-1, -1};
    // Page number and friends' total of the last all-friends rank reply.
    int mRankPage = -1;
    int mRankTotal = 0;
    // Stamp of the unlock request in flight, 0 when none.
    int mUnlockStamp = 0;
    // What the player chose for the stage being entered: the random item and the items.
    int mStageRandomItem = 0;
    std::vector<int> mChooseItems;
    // Log-in configuration kinds 5, 6, 7 and 12.
    int mPetAttackDivisor = 2;
    int mFruitAttackDivisor = 60;
    int mRankCacheSeconds = 600;
    int mConditionFailSetting = 0;
    // Server seconds of the last activity-time refresh.
    std::uint64_t mActTimeRefreshMark = 0;
    // Gold and experience of a finished stage, made and deleted with the model.
    std::unique_ptr<PuzzleGoldComputer> mGoldComputer;

    // Values of the stage being played that the hub and the level flow park here: purchases of
    // extra moves or time, the time bought per purchase (per mille of the limit, as the last
    // purchase's answer gave it), and the pet and bullet attacks allowed.
    std::int32_t mBuyTimes = 0;
    std::int32_t mTimePurchaseValue = 0;
    std::int32_t mPetAttackCnt = 0;
    std::int32_t mBulletAttackCnt = 0;
    // Clock stamps of the pending step, ticket and random-item purchases (0: none pending).
    std::uint64_t mStepBuyStamp = 0;
    std::uint64_t mTicketBuyStamp = 0;
    std::uint64_t mRandomItemStamp = 0;
    // The server time noted at the last activity-list request.
    std::uint64_t mActivityListTime = 0;
    // Set by the lobby's and the weekly contest's entries into level mode.
    bool mEnterPuzzle = false;
    // The map the level map opens when the stage list arrives: kind and index.
    std::int32_t mRequestMap[2] = {0, 0};

    // Called after ClearRankInfo forgot the rankings (the hub unlocks its rank areas).
    static void (*sOnRankInfoCleared)();

private:
    // One friends' list: copies by open id and the order of pointers to them.
    struct FriendList {
        std::map<std::string, LocalPlayerInfo> byOpenId;
        std::vector<LocalPlayerInfo*> order;
    };
    // keepRivals: computer rivals stay in the list (the all-friends ranking shows them); other
    // lists leave them out.
    void UpkeepFriendList(FriendList& list, const std::vector<std::string>& openIds, bool keepRivals = false);
    const PkgCS::StageData* FindStage(const StageIDStruct& stage) const;

    std::string mUin;
    std::map<int, PkgCS::StageData> mStageData;
    std::map<int, CSStageSimpleInfo> mStageSimpleInfos;
    std::map<int, std::map<int, CSStageSimpleInfo>> mActStageSimpleInfos;
    std::map<int, std::pair<ActConfig, PkgCS::StageActClientVersionCfg>> mActConfigs;
    std::map<int, ActStageInfo> mActStageInfos;
    std::map<int, std::vector<CSStageRewardConfigData>> mActRewards;
    std::vector<ActivityDiscountInfo> mDiscounts;
    std::map<unsigned, StarDetails> mStarDetails;
    std::map<unsigned, PkgCS::SmallMapGiftBagInfo> mStarInfos;
    std::map<unsigned, ActStarDetails> mActStarDetails;
    std::map<unsigned, PkgCS::SmallMapActGiftBagInfo> mActStarInfos;
    std::map<StageIDStruct, PkgCS::CSStageGetStageRankRes, stageIDComp> mStageRanks;
    FriendList mSmallMapFriends;
    FriendList mStageFriends;
    std::vector<PkgCS::StageBossCfg> mBossCfgs;
    std::map<int, PkgCS::CSStageReportRes> mReportResults;
    // The server's small-map overrides by id: stage count and unlock star count.
    std::map<int, std::pair<std::int32_t, std::int32_t>> mSmallMapOverrides;
};

}  // namespace VeyGame
