#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "AchievementLeader.h"
#include "ActivitySystem.h"
#include "BossMapSystem.h"
#include "CallBackSystem.h"
#include "ChallengeSystem.h"
#include "DailyQuest.h"
#include "FruitBulletSystem.h"
#include "LBSSystem.h"
#include "DefinitionsRecords.h"
#include "LocalPlayerInfo.h"
#include "BattleRecords.h"
#include "LoginRecords.h"
#include "RankRecords.h"
#include "ScoreRecords.h"
#include "StageRecords.h"
#include "StagePlayRecords.h"
#include "ActivityRecords.h"
#include "ConfigTableRecords.h"
#include "AccountRecords.h"
#include "TicketRecords.h"
#include "VeyHeart.h"
#include "MailSystem.h"
#include "MarketingCenter.h"
#include "MatchSystem.h"
#include "NoticeSystem.h"
#include "PuzzleGoldComputer.h"
#include "PuzzleSystemCallBack.h"
#include "RateSystem.h"
#include "ShoppingMallSystem.h"
#include "WeekGameSystem.h"

class PersistentConfig;

namespace VeyGame {

class PetShieldSystem;
class PetSkillSystem;
class PetSystem;

// A stage of the level world: activity id (0 or less for the normal maps) and stage id.
struct StageIDStruct {
    std::int32_t activityId = 0;
    std::int32_t stageId = 0;
};

// The star-reward-box state of a small map: its id, the number of boxes and the index of the next
// box to open.
struct SmallMapStarRewardInfo {
    std::uint32_t mapId = 0;
    std::uint32_t boxCount = 0;
    std::uint32_t nextBox = 0;
};

// One star-reward box of a small map (48 bytes): the third value is the star count it needs.
struct SmallMapStarRewardDetail {
    std::uint32_t mapId = 0;
    std::uint32_t boxIndex = 0;
    std::uint32_t starNeed = 0;
    std::uint32_t reward[9] = {};
};
static_assert(sizeof(SmallMapStarRewardDetail) == 48, "one box detail is 48 bytes");

// What the level world knows of a stage before it starts: the second value is its boss id.
struct PuzzleStageSimpleInfo {
    std::int32_t stageId = 0;
    std::int32_t bossId = 0;
    // The score of the first star.
    std::int32_t oneStarScore = 0;
};

// The settings of a level boss.
struct PuzzleBossCfg {
    std::int32_t bossId = 0;
    std::int32_t bossLife = 0;
    // The number of the boss's picture.
    std::int32_t skin = 0;
};

// The player's level system. It holds the current stage, as the two numbers the level manager
// takes, the friends' rankings per stage, the small maps' star-reward boxes and what the stage
// being played takes from the player (purchases, allowed attacks, the pre-stage items).
struct PuzzleSystem : PuzzleSystemCallBack {
    // A stage's friends' ranking as the server sends it.
    struct record {
        std::uint16_t count = 0;
        std::vector<PkgCS::StageRank> ranks;
    };
    using StarDetails = std::vector<SmallMapStarRewardDetail>;

    PuzzleSystem() = default;
    PuzzleSystem(const PuzzleSystem&) = delete;
    PuzzleSystem& operator=(const PuzzleSystem&) = delete;
    // Tells the ranking caches that their fetch times belong to the ended session.
    ~PuzzleSystem();

    std::int32_t mCurrentStage[2] = {0, 0};
    // Set by the lobby before it switches to the level map.
    bool mEnterPuzzle = false;
    // The map the level map opens when the stage list arrives: kind and index.
    std::int32_t mRequestMap[2] = {0, 0};
    // The largest stage id of the normal world's stage records; false when none is held.
    bool GetMaxStageId(int& stage) const;
    // The signed-in player's open id.
    std::string mUin;
    void SetUin(const std::string& openId) { mUin = openId; }
    // The small map the world map shows.
    std::int32_t mCurSmallMapId = 0;

    StageIDStruct GetCurrentStage() const { return StageIDStruct{mCurrentStage[0], mCurrentStage[1]}; }
    // Null when the stage's ranking has not arrived.
    const record* GetStageRank(const StageIDStruct& stage) const;
    void SetStageRank(const StageIDStruct& stage, const std::vector<PkgCS::StageRank>& ranks);
    // Takes ranks for the stage when its size agrees with the stored ranking.
    void RefreshStageRankOffline(const StageIDStruct& stage, const std::vector<PkgCS::StageRank>& ranks);
    // Seconds of online time a stage's ranking stays fresh.
    std::uint64_t GetRankInterval() const { return mRankInterval; }

    const SmallMapStarRewardInfo& GetSmallMapStarRewardInfo(std::uint32_t smallMapId) const;
    const SmallMapStarRewardInfo& GetActSmallMapStarRewardInfo(std::uint32_t activityId) const;
    const StarDetails& GetSmallMapStarRewardDetailInfo(std::uint32_t smallMapId) const;
    const StarDetails& GetActSmallMapStarRewardDetailInfo(std::uint32_t activityId) const;
    // The star total of a small map's stages (the activity's map when activityId is positive).
    int GetTotalStarNum(int smallMapId, int activityId) const;

    void SetStarReward(bool activity, std::uint32_t id, const SmallMapStarRewardInfo& info,
                       const StarDetails& details);
    void SetTotalStarNum(int smallMapId, int activityId, int stars) {
        mStarTotals[{smallMapId, activityId > 0 ? activityId : 0}] = stars;
    }

    // ---- Friends' rankings of map areas and stages, and the server's settings ----
    // Forgets every friends' ranking of the level world.
    void ClearRankInfo();
    // The friends' rankings of a map area and the friends who unlocked it, as the server sent them.
    void RefreshSmallMapRankInfo(const PkgCS::CSStageSmallMapRankNtf* ntf);
    void RefreshStageRankInfo(const PkgCS::CSStageGetSmallMapUnlockedFriendsNtf* ntf);
    void RefreshStageRankInfo(const PkgCS::CSStageGetAllFriendsRankRes* reply);
    std::int32_t mSmallMapRankUpdates = 0;
    std::int32_t mUnlockedFriendsUpdates = 0;
    std::int32_t mAllFriendsRankUpdates = 0;
    // The level-mode settings of the log-in configuration, by type 5, 6, 7 and 12.
    std::map<std::int32_t, std::int32_t> mLoginSettings;
    // The level boss fight's divisors of the one-star score: score per pet attack (type 5,
    // default 2) and per fruit bullet (type 6, default 60).
    std::int32_t GetBossPetDivisor() const { return LoginSetting(5, 2); }
    std::int32_t GetBossFruitDivisor() const { return LoginSetting(6, 60); }
    std::int32_t LoginSetting(std::int32_t type, std::int32_t fallback) const {
        auto it = mLoginSettings.find(type);
        return it != mLoginSettings.end() ? it->second : fallback;
    }
    // A running discount activity of the level mode for (type, key1, key2): its start and end
    // (seconds since 1970) and its discount; false when none is known.
    bool GetActivityDiscountData(int type, int key1, int key2, double& start, double& end, int& discount) const;
    void SetActivityDiscountData(int type, int key1, int key2, double start, double end, int discount) {
        mDiscounts[{type, key1, key2}] = {start, end, discount};
    }

    // A limited-time offer of one price row of a level tool's shop page: its end (server seconds)
    // and the quantity and price (diamonds) it sells instead of the shop record's.
    struct ActPropInfo {
        double endTime = 0.0;
        std::int32_t quantity = 0;
        std::int32_t price = 0;
    };
    // The operations activity kind of those offers.
    static constexpr std::uint32_t kActPropActivity = 114;
    // 1 with info filled when the first offer of that kind for (propId, row) among the announced
    // operations activities runs now (strictly between its start and end on the signed-in player's
    // server clock); 0 otherwise, or without a signed-in player. The activity's target is the prop,
    // its extra key the row (-1 any row), its fifth and sixth values the quantity and price.
    int CheckExistActProp(int propId, int row, ActPropInfo& info) const;

    // Called when any level system is destroyed (the ranking helper's fetch times are cleared).
    static void (*sOnDestroyed)();

    // The stage being played: steps or time bought so far, the time bought per purchase (per mille
    // of the initial time limit), the pet and bullet attacks allowed, its random pre-stage item type
    // (0: none) and the pre-stage props chosen (1 three steps, 2 gas, 3 wave).
    std::int32_t mBuyStepCount = 0;
    std::int32_t mTimePurchaseValue = 0;
    std::int32_t mPetAttackCnt = 0;
    std::int32_t mBulletAttackCnt = 0;
    std::int32_t mRandomItemType = 0;
    std::vector<std::int32_t> mStartProps;
    // The gold and experience of a finished stage, for the level result page.
    PuzzleGoldComputer mGoldComputer;

    // 1 for a stage of the new-player guide, else 0.
    int IsInNewGuideStage(const StageIDStruct& stage) const {
        return mGuideStages.count({stage.activityId, stage.stageId}) ? 1 : 0;
    }
    void SetNewGuideStage(const StageIDStruct& stage) { mGuideStages.insert({stage.activityId, stage.stageId}); }
    // Null when the stage is unknown.
    const PuzzleStageSimpleInfo* GetStageSimpleInfo(const StageIDStruct& stage) const;
    void SetStageSimpleInfo(const StageIDStruct& stage, const PuzzleStageSimpleInfo& info) {
        mStageInfos[{stage.activityId, stage.stageId}] = info;
    }
    // Null for an unknown boss.
    const PuzzleBossCfg* GetPuzzleBossCfgByBossID(std::int32_t bossId) const;
    void SetPuzzleBossCfg(const PuzzleBossCfg& cfg) { mBossCfgs[cfg.bossId] = cfg; }
    // The id of the pass entry of that type and sub-type, 0 when none.
    std::int32_t GetIDByPuzzlePassType(std::int32_t type, std::int32_t subType) const;
    void SetPuzzlePassTypeID(std::int32_t type, std::int32_t subType, std::int32_t id) {
        mPassIds[{type, subType}] = id;
    }

    // ---- What the request hub's level-mode requests and notifications hand over ----
    void OnStageFinishNtf(PkgCS::CSStageFinishedNtf* ntf) override;
    void OnStageSimpleInfoNtf(PkgCS::CSStageGetSimpleInfoNtf* ntf) override;
    void OnUnlockSmallMapSuccess() override { ++mUnlockSmallMapReplies; }
    void OnUnlockSmallMapFailure(int error, unsigned) override { mUnlockSmallMapError = error; }
    // The friends' ranking of one stage (a reply with result 0).
    void RefreshStageRank(const PkgCS::CSStageGetStageRankRes& reply);
    // Stage records of the normal world and of activity worlds, each replacing its stage's entry.
    void RefreshStageData(const PkgCS::CSStageChangedNtf& ntf);
    void RefreshStageActData(const PkgCS::CSActStageActStageChangedNtf& ntf);
    void RefreshStageActData(const PkgCS::CSActStageGetActStageListNtf& ntf);
    // Null when the stage has no record.
    const PkgCS::StageData* GetStageData(std::int32_t activityId, std::int32_t stageId) const;
    // The server's tables of the level world, kept as given.
    void RefreshStarRewardData(const PkgCS::CSStageSmallMapGiftBagNtf& ntf);
    void RefreshStarRewardDetailData(const PkgCS::CSStageSmallMapGiftBagDetailCfgNtf& ntf);
    void RefreshActStarRewardData(const PkgCS::CSStageSmallMapActGiftBagNtf& ntf);
    void RefreshActStarRewardDetailData(const PkgCS::CSStageSmallMapActGiftBagDetailCfgNtf& ntf);
    void RefreshStageActConfig(const PkgCS::CSActStageActDataNtf& ntf);
    void RefreshStageRewardConfig(const PkgCS::CSActStageRewardCfgNtf& ntf);
    void RefreshActivityDiscountData(const PkgCS::CSOperaActivityInfoNtf& ntf);
    // The level world's boss settings; nothing for null.
    void SetPuzzleBossCfg(const PkgCS::CSStageBossCfgNtf* ntf);
    // The small maps of the world configuration, with the values the server updated by map id.
    void RefreshSmallMapData(const PkgCS::CSStageBigMapCfgNtf& ntf);
    std::vector<PuzzleBigMapItem> GetPuzzleBigMapItems() const;
    void SetPuzzleBigMapItems(const std::vector<PuzzleBigMapItem>& items) { mBigMapItems = items; }
    // The accepted report of the stage just played.
    void SetStageReportRes(const PkgCS::CSStageReportRes& reply) { mStageReportRes = reply; ++mStageReports; }
    // A star-reward box opened (game event 664) or refused (game event 665 with the code).
    void OnOpenStarRewardSuccess();
    void OnOpenStarRewardFailed(int error);
    // Called after ClearRankInfo forgot the rankings (the hub unlocks its rank areas).
    static void (*sOnRankInfoCleared)();

    // Clock stamps of the pending step, ticket and random-item purchases (0: none pending).
    std::uint64_t mStepBuyStamp = 0;
    std::uint64_t mTicketBuyStamp = 0;
    std::uint64_t mRandomItemStamp = 0;
    // The server time noted at the last activity-list request.
    std::uint64_t mActivityListTime = 0;
    // The value a step purchase answered with when it sold no steps.
    std::uint32_t mStepPurchaseValue = 0;
    std::int32_t mUnlockSmallMapReplies = 0;
    std::int32_t mUnlockSmallMapError = 0;
    std::int32_t mStageReports = 0;
    PkgCS::CSStageReportRes mStageReportRes{};
    std::vector<PkgCS::SmallMapGiftBagInfo> mStarRewardBags;
    std::vector<PkgCS::SmallMapGiftBagDetailCfg> mStarRewardDetails;
    std::vector<PkgCS::SmallMapActGiftBagInfo> mActStarRewardBags;
    std::vector<PkgCS::SmallMapActGiftBagDetailCfg> mActStarRewardDetails;
    std::vector<PkgCS::StageActCfg> mStageActConfigs;
    std::vector<PkgCS::ActStageRewardCfg> mStageActRewards;
    std::vector<PkgCS::OperaActivityInfo> mDiscountActivities;
    std::vector<PkgCS::StageBossCfg> mBossConfigs;
    std::vector<PkgCS::StageSimpleInfo> mSimpleInfos;

private:
    std::map<std::pair<std::int32_t, std::int32_t>, record> mStageRanks;
    std::uint64_t mRankInterval = 600;
    std::map<std::uint32_t, SmallMapStarRewardInfo> mStarInfo;
    std::map<std::uint32_t, SmallMapStarRewardInfo> mActStarInfo;
    std::map<std::uint32_t, StarDetails> mStarDetails;
    std::map<std::uint32_t, StarDetails> mActStarDetails;
    std::map<std::pair<int, int>, int> mStarTotals;
    std::set<std::pair<std::int32_t, std::int32_t>> mGuideStages;
    std::map<std::pair<std::int32_t, std::int32_t>, PuzzleStageSimpleInfo> mStageInfos;
    std::map<std::int32_t, PuzzleBossCfg> mBossCfgs;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> mPassIds;
    struct Discount {
        double start;
        double end;
        int discount;
    };
    std::map<std::tuple<int, int, int>, Discount> mDiscounts;
    std::map<std::pair<std::int32_t, std::int32_t>, PkgCS::StageData> mStageData;
    std::vector<PuzzleBigMapItem> mBigMapItems;
};

// The battle tips: the tip last shown, a tip waiting to be shown (0: none) and its two texts.
struct PlayerTips {
    std::int32_t mLastShownId = 0;
    std::int32_t mWaitingId = 0;
    std::string mText;
    std::string mSecondText;
};

// The signed-in player's model: the server-time offset that every countdown reads, the PvP flag of
// the current battle, the gold, the weekly contest, the level system, the friends' and nearby
// players' entries, hearts and new-player flags, the boss maps and the pets.
class Player {
public:
    Player();
    virtual ~Player();

    // Stores server time minus the device's time now (seconds since 1970).
    void ComputerServerOffsetTime(std::uint64_t serverTime);
    // The server's time now: the device's time plus the stored offset (seconds since 1970).
    std::uint64_t GetServerMoniTime() const;
    // Server time minus the device's time (seconds).
    std::int64_t GetServerOffsetTime() const { return mServerOffset; }
    // Recomputes the hearts from the server time.
    void ResetHeartInfo() {
        ++mHeartResets;
        mHeart.ResetHeartInfo(GetServerMoniTime());
    }

    PuzzleSystem& GetPuzzleSystem() { return mPuzzleSystem; }

    std::int32_t mHeartResets = 0;

    // The device clock in seconds since 1970 that the server time builds on; null restores the
    // system clock. Tests hold the clock still with it.
    static void SetDeviceClock(std::int64_t (*clock)());
    // The device clock now, seconds since 1970 (the one reading every player clock builds on).
    static std::int64_t GetDeviceTime();

    // True while the current battle is a PvP battle, a challenge round is pending or a match type
    // is chosen.
    bool IsPVP() const { return mPvp || IsChallenge() || IsMatch(); }
    void SetPVP(bool pvp) { mPvp = pvp; }
    // The player's gold, compared unsigned with prices.
    std::uint32_t& GetGold() { return mGold; }
    void SetGold(std::uint32_t gold) { mGold = gold; }
    WeekGameSystem& GetWeekGameSystem() { return mWeekGame; }
    // The fruit the pets fire; made with the player.
    FruitBulletSystem& GetFruitBulletSystem() { return *mFruitBullet; }

    // The player's own open id.
    const std::string& GetOpenId() const { return mOpenId; }
    void SetOpenId(const std::string& openId) { mOpenId = openId; }
    // Sets the open id of the player and of the systems that key their data by it.
    void SetUin(const std::string& openId);
    // ---- Friends' rank list, friend cache, medals and heart states ----
    // Empties the rank order and the rank map (the own entry becomes null); the first-rank data stays.
    void ClearRankInfo();
    // Page index, value and open id of the first player of a rank page of kind 0; nothing for a
    // negative page.
    void RefreshFirstRankInfo(int page, const PkgCS::FirstPlayerRank& first);
    // Merges a rank page (new friends are appended, known ones parsed again), then sorts and numbers.
    void RefreshRankInfo(const PkgCS::RankPage& page);
    // Sorts the rank order and numbers it from the first-rank player on (page x 30 + 0, 1, ...).
    void SortRankInfo();
    // The friend's position in the rank order, -1 when absent.
    int GetIndexByOpenId(const std::string& openId) const;
    // The player's own entry in the friends' rank list; null until a rank page holds the player.
    LocalPlayerInfo* GetOwnEntry() const { return mOwnEntry; }
    // The own entry, or LocalPlayerInfo::NullInfo (not to be changed) when there is none.
    LocalPlayerInfo& GetMyRankInfo();
    // The i-th entry of the rank order, or LocalPlayerInfo::NullInfo past the end.
    LocalPlayerInfo& GetPlayerBaseInfoByIndex(unsigned i);
    std::size_t GetRankCount() const { return mRankOrder.size(); }
    int GetFirstRankPage() const { return mFirstRankPage; }
    const std::string& GetFirstRankOpenId() const { return mFirstRankOpenId; }
    std::int32_t GetFirstRankValue() const { return mFirstRankValue; }
    // A friend's rank entry, else a nearby player's; null when absent.
    LocalPlayerInfo* GetPlayerBaseInfoByUin(const std::string& openId);
    // Removes each friend, then sorts again.
    void DeleteRankInfo(const std::vector<std::string>& openIds);
    // Removes one friend; a deletion naming the player clears the own entry.
    void DeleteRankInfoByUin(const std::string& openId);
    // VIP kinds of the friends named (1 for VIP bytes 1 and 2, 2 for byte 3, else 0).
    void RefreshRankVipInfo(const PkgCS::UserVipInfoNtf* ntf);
    // The own entry exists and its rank + 1 is within the list and below 50.
    bool LaterInRank() const;
    // Which friend a new score overtakes: true with a copy of him in passed and beyond set when the
    // player's own rank lies at or past the end of the list; false without an own entry or such a
    // friend.
    bool ComputePos(int score, LocalPlayerInfo& passed, bool& beyond) const;
    // Stores a friend's rank entry as a rank page would (test and tool helper).
    void AddFriend(const LocalPlayerInfo& info);

    // The rank entry's heart-give cool-down (server seconds) and a 6 s heart-state display.
    void UpdateGiveHeartCDtime(const std::string& openId, std::uint64_t coolDownEnd);
    void UpdateSendLoading(const std::string& openId, bool sending);
    // Status word index (0 to 9) of the rank entry's status attribute, when it has one.
    void UpdateBaseSwitch(const std::string& openId, unsigned value, int index);
    void UpdateSNSSwitch(const std::string& openId, unsigned value) { UpdateBaseSwitch(openId, value, 0); }
    void UpdatePvpSwitch(const std::string& openId, unsigned value) { UpdateBaseSwitch(openId, value, 4); }
    void UpdateSkinIndex(unsigned value) { UpdateBaseSwitch(mOpenId, value, 2); }
    void UpdateAchievementHideFlag(unsigned value) { UpdateBaseSwitch(mOpenId, value, 3); }
    // False only when bit (0 to 31) of the friend's status word 0 is set.
    bool GetBaseControl(const std::string& openId, int bit) const;
    // Whether hearts may be sent to the friend.
    bool GetHeartControl(const std::string& openId) const { return GetBaseControl(openId, 0); }
    // Sets or clears bit 0 of the friend's status word 0, making the status attribute when missing
    // (test and tool helper).
    void SetHeartControl(const std::string& openId, bool accepts);
    // Status word index (0 to 9) of the rank entry, or 0.
    std::uint32_t GetStatusMarkFlag(const std::string& openId, int index) const;
    // The share tick and the share status of each friend listed (older ones stay).
    void RefreshSendTickShare(int value, const PkgCS::ShareStatusList& list);
    // The friend's share status, or 0xFFFFFFFF when unknown.
    std::uint32_t GetShareStatus(const std::string& openId) const;
    // A new day: every share status is forgotten.
    void ClearShareStatus() { mShareStatus.clear(); }
    std::int32_t GetShareTick() const { return mShareTick; }

    // Stores or parses again the friends of a friend-info reply, stamped with server time now.
    void AddPuzzleFriendInfo(const PkgCS::CSGetFriendInfoRes* reply);
    // A friend's rank or nearby entry, else the cached one while younger than the friend-info
    // lifetime (an older one is dropped); null otherwise.
    LocalPlayerInfo* GetPuzzleFriendInfoByUin(const std::string& openId);
    // A heart was sent to a cached friend: his status word 0, cool-down and heart state.
    void UpdatePuzzleFriendInfo(const PkgCS::CSTicketSendRes* reply);
    // Stores an entry in the friend cache, stamped with server time now (test and tool helper).
    void AddPuzzleFriend(const LocalPlayerInfo& info);

    // Takes a valid medal notification: kind, up to 6 players, the arrived flag.
    void SetMedalInfo(const PkgCS::CSRankRewardNotify& ntf);
    // Reports the stored medal once: kind := stored kind, which becomes -1; true for kinds 0 to 2.
    bool GetMedalInfo(int& kind);
    // Asks the avatar manager for each medal player's picture, answered to sWeekRankPicCallBack.
    void RequestWeekRankPic();
    // The medal player's history score of rank kind 0 (made 0 when missing); 0 outside the list.
    std::uint32_t GetRankScore(int index);
    bool GetWeekRankPlayerInfo(int index, LocalPlayerInfo& out) const;
    int GetWeekRankIndexById(const std::string& openId) const;
    const std::vector<LocalPlayerInfo>& GetMedalPlayers() const { return mMedalPlayers; }
    // The week-rank page's picture receiver; null until that page installs it.
    static void (*sWeekRankPicCallBack)(const char* key, int result);

    // Whole seconds online since log-in, advanced by frame time.
    std::uint64_t GetOnlineTime() const { return mOnlineTime; }
    void SetOnlineTime(std::uint64_t seconds) { mOnlineTime = seconds; }

    // The new-player flags: the own entry's status word 1, else the player's own copy.
    std::uint32_t GetNewPlayer() const;
    // Whether bit (0 to 31) of the new-player flags is set.
    bool GetNewPlayerFlag(int bit) const { return bit >= 0 && bit < 32 && ((GetNewPlayer() >> bit) & 1u) != 0; }
    // Writes the new-player flags into the own entry's status words (made when missing).
    void UpdateNewPlayerSepecial(std::uint32_t value);
    // The own entry's status word 2, else 0.
    int GetSkinIndex() const;
    // The entry's PvP record; an empty static record when it has none.
    const PkgCS::pvpdata& GetOtherPvpData(const LocalPlayerInfo& info) const;
    // 1 when the record marks a landlord whose mark lasts beyond the server time now, else 0.
    int IsLandLord(const PkgCS::pvpdata& pvp) const;

    void SetNewPlayerFlag(int bit, bool on);

    // The first value of the player's boss record: how far the boss maps are done.
    std::int32_t GetBossProgress() const { return mBossProgress; }
    // The player's level (the third value of the level data).
    std::uint32_t GetLevel() const { return mLevel.level; }
    // The two IM-service membership flags of the membership notification (command 809).
    bool GetKoVipFlag() const { return mKoVipFlag; }
    bool GetKoSuperVipFlag() const { return mKoSuperVipFlag; }
    void SetKoVipFlags(bool vip, bool superVip) {
        mKoVipFlag = vip;
        mKoSuperVipFlag = superVip;
    }
    void SetBossProgress(std::int32_t progress) { mBossProgress = progress; }

    // The account id string of the player.
    const std::string& GetAccountId() const { return mAccountId; }
    void SetAccountId(const std::string& id) { mAccountId = id; }
    // Achievement value by index (3: best score; 4: not 0 once a score exists); 0 when unknown.
    std::int64_t GetAchValue(int index) const;
    void SetAchValue(int index, std::int64_t value);

    // The player's systems; null until made.
    BossMapSystem* GetBossMapSystem() const { return mBossMap.get(); }
    void SetBossMapSystem(BossMapSystem* system);
    LBSSystem& GetLBSSystem() { return mLBS; }
    // ---- Pet systems: made with the player and deleted with it ----
    PetSystem* GetPetSystem() const { return mPets.get(); }
    PetSkillSystem* GetPetSkillSystem() const { return mPetSkills.get(); }
    PetShieldSystem* GetPetShieldSystem() const { return mPetShield.get(); }
    // Systems made by the constructor and deleted with the player (never null while it lives).
    MailSystem* GetMailSystem() const { return mMail.get(); }
    ShoppingMallSystem* GetShoppingMallSystem() const { return mMall.get(); }
    NoticeSystem* GetNoticeSystem() const { return mNotices.get(); }
    AchievementLeader* GetAchievementLeader() const { return mAchLeader.get(); }
    RateSystem* GetRateSystem() const { return mRate.get(); }
    CallBackSystem* GetCallBackSystem() const { return mCallBack.get(); }
    ActivitySystem* GetActivitySystem() const { return mActivity.get(); }
    MarketingCenter* GetMarketingCenter() const { return mMarketing.get(); }
    // Daily quest line 0 or 1; null for any other line.
    DailyQuest* GetDailyQuest(int line) { return line == 0 || line == 1 ? &mDailyQuests[line] : nullptr; }

    // ---- Values from the server's records (each mirrored into the own entry's attribute when
    // the own entry exists) ----
    void SetLevelData(const PkgCS::leveldata& level);
    const PkgCS::leveldata& GetLevelData() const { return mLevel; }
    void InitLocalGold(const PkgCS::moneydata& gold);
    void InitLocalDiamond(const PkgCS::diamonddata& diamonds);
    void InitLocalStoreScore(const PkgCS::storescoredata& score);
    // A currency record from the server: the first sets shown and server value; a later one keeps
    // the local change made since the previous one (shown := new + (shown - old server)).
    void RefreshGoldByServer(const PkgCS::moneydata& gold);
    void RefreshDiamondByServer(const PkgCS::diamonddata& diamonds);
    void RefreshStoreScoreByServer(const PkgCS::storescoredata& score);
    std::uint32_t GetServerGold() const { return mServerGold; }
    std::int32_t GetDiamond() const { return mDiamond; }
    void SetDiamond(std::int32_t diamonds) { mDiamond = diamonds; }
    std::int32_t GetServerDiamond() const { return mServerDiamond; }
    std::int32_t GetStoreScore() const { return mStoreScore; }
    void SetStoreScore(std::int32_t score) { mStoreScore = score; }
    std::int32_t GetServerStoreScore() const { return mServerStoreScore; }

    void SetItemData(const PkgCS::itemdata& items);
    // The stock of item id (1-based), 0 outside the list.
    int GetItemStockNum(int id) const;
    void SetNameIconData(const PkgCS::nameicondata& data);
    const PkgCS::nameicondata& GetNameIconData() const { return mNameIcon; }
    std::int64_t GetNameIconTime() const { return mNameIconTime; }
    void SetStageRandomItemData(const PkgCS::stagerandomitem& item);
    int GetStageRandomItemType(int) const { return static_cast<int>(mStageRandomItem.items[0].value1); }
    void SetRandomItemData(const PkgCS::randomitem& item);
    // The index-th offered type, 0 outside the offer.
    int GetRandomItemType(int index) const;
    int GetRandomItemCost() const { return static_cast<int>(mRandomItem.items[0].extra); }
    void SetGoldHeartNum(const PkgCS::goldenheartdata& golden);
    int GetGoldHeartNum() const { return static_cast<int>(mGoldenHearts.values[0]); }
    void SetSkinLockData(const PkgCS::skinlockdata& data);
    void RefreshPVPData(const PkgCS::pvpdata& pvp);
    const PkgCS::pvpdata& GetPvpData() const { return mPvpRecord; }
    void SetBossData(const PkgCS::pvedata& boss);
    const PkgCS::pvedata& GetBossData() const { return mBossRecord; }
    void SetMaxStageData(const PkgCS::maxstageinfo& info);
    const PkgCS::maxstageinfo& GetMaxStageData() const { return mMaxStage; }
    void SetStageItemData(const PkgCS::stageitemdata& items);
    // The stage item at index (0-based), 0 outside the list.
    int GetStageItemData(int index) const;
    // The stage item of id (1-based), 0 outside the list.
    int GetPuzzleItemCountById(int id) const;
    // Items granted locally before the server confirms them.
    void AddPsedoProps(int index, int delta);
    void SetPvpTicketData(const PkgCS::pvpticketdata& tickets);
    // Ticket word index 0 to 20, else 0.
    int GetPvpItcketData(int index) const;
    void SetWeekRewardInfo(const PkgCS::weekreward& reward);
    const PkgCS::weekreward& GetWeekReward() const { return mWeekReward; }
    bool mWeekRewardConsumed = true;
    // Copies the pet attribute record into the pet system and the pet-skill system (nothing
    // without a pet system).
    void SetPetAttrData(const PkgCS::petattr& attr);
    void SetBossDrop(const PkgCS::CSBattleReportRes* report);
    const std::vector<PkgCS::BossDrop>& GetBossDrops() const { return mBossDrops; }
    void SetBonusStageConfig(const PkgCS::CSBonusStageStartRes& config) { mBonusStage = config; }
    const PkgCS::CSBonusStageStartRes& GetBonusStageConfig() const { return mBonusStage; }
    // PvE mark i (0 to 6) is bits 2i and 2i+1.
    void UpdatePveData(std::uint64_t bits);
    int GetPveMark(int i) const { return i >= 0 && i < 7 ? mPveMarks[i] : 0; }
    void SetActivityWebSite(const char* site) { mActivityWebSite = site != nullptr ? site : ""; }
    const std::string& GetActivityWebSite() const { return mActivityWebSite; }
    // Drops the pending start-battle request's handlers at the hub.
    void ClearStartBattleReqIDCallBack();
    std::uint32_t mStartBattleReqId = 0;
    std::int32_t mStartBattleWords[2] = {0, 0};

    // ---- Readers of any entry (0 when absent) ----
    static std::int64_t GetScoreByType(const LocalPlayerInfo& entry, int kind);
    static std::int64_t GetHistoryScoreByType(const LocalPlayerInfo& entry, int kind);
    static std::uint64_t GetScoreTimeByType(const LocalPlayerInfo& entry, int kind);
    static int GetBaseInfoLevel(const LocalPlayerInfo& entry);
    static int GetBaseInfoLevelExp(const LocalPlayerInfo& entry);

    // ---- Hearts ----
    VeyHeart& GetHeart() { return mHeart; }
    void RefreshHeartInfoByNotify(const PkgCS::heartdata& data);
    void RefreshHeartInfoBySetCD(int seconds);

    // ---- Clocks ----
    // The server clock: the last heartbeat reply's time, advanced by whole frame seconds.
    std::uint64_t GetServerClock() const { return mServerClock; }
    void SetServerClock(std::uint64_t seconds) { mServerClock = seconds; }
    // Hearts, then the server clock from a program-wide accumulator.
    void Update(float seconds);
    // Starts the program-wide frame accumulator again at 0.
    static void ResetFrameAccumulator();

    // ---- Achievements (slots for ids 0 to 30) ----
    void SetAchData(const PkgCS::achievementdata& data);
    // Slot id for 0 to 30, slot 30 for 31; an empty slot (first word -1) for any other id.
    PkgCS::achievementdata GetAchData(int id) const;
    // True with the highest level newly unlocked by data against the stored slot.
    bool CheckAchievementUnlockStatus(const PkgCS::achievementdata& data, int& level) const;
    // Set when a special achievement reached its threshold; the lobby reads and clears it.
    bool mSpecialAchievement = false;

    // ---- Per-player settings file ----
    // Opens "PLAYER_INFO_" + the open id (made safe for a file name); nothing for an empty id.
    void OpenPlayerPersistentInfo();
    std::string GetPlayerPersistentInfoByKey(const std::string& key);
    bool SavePlayerPersistentInfo(const std::string& key, const std::string& value);
    static const char* const kPersistentPrefix;
    static const char* const kFailedStagePrefix;
    static const char* const kPropGuideTipsKey;

    // ---- Fields that the hub and the pages fill and read ----
    PlayerTips& GetPlayerTips() { return mTips; }
    PkgCS::invitemark mInviteMark{};
    // The daily sign-in: the six values of the last notification, its bonus, and the 744-byte
    // reward configuration.
    std::int32_t mSignInBonus = 0;
    PkgCS::CSDailySignInConfNtf mSignInConf{};
    // The bonus stage the next round start asks for; 0 none.
    std::uint64_t mPendingBonusStageId = 0;
    // Shares done today and the daily limit; a share is offered after a heart below the limit.
    std::int32_t mSharesToday = 0;
    std::int32_t mShareLimit = 0;
    // The social-space share state (fourth value of attribute 11).
    std::uint32_t mLumeoShareState = 0;
    // The invitation state: its first three values (the third the invitations left) and the
    // invitations left.
    std::uint32_t mInviteState[3] = {0, 0, 0};
    std::int32_t mInviteRemaining = 0;
    // Timed rounds started, counted up to 30 for the rating prompt.
    std::int32_t mRatedRounds = 0;
    // How many friends the friends' rank list holds on the server.
    std::uint32_t mFriendRankTotal = 0;
    bool mActivityCenterRedPoint = false;
    bool mLoginSwitch8 = false;
    bool mLoginSwitch15 = false;
    std::string mLoginText16;
    std::int32_t mPvpRedMoney = -1;
    std::int32_t mImVip = 0;
    std::int32_t mChatCard = 0;
    std::int32_t mDailySignIn[7] = {};
    bool mImVipFlag = false;
    bool mImVipSecond = false;
    bool mImSuperVip = false;
    std::int32_t mImVipLevel = 0;
    bool mChatVipReceived = false;
    std::int32_t mChatVipFlag = -1;
    std::int32_t mChatVipWords[2] = {0, 0};
    std::uint32_t mReturningWord = 0;
    bool mReturningFlag = false;
    std::vector<std::int32_t> mPreLevelItems;
    bool mMedalArrived = false;
    std::int32_t mMedalKind = -1;

private:
    template <class T>
    void MirrorAttr(std::int32_t type, T PkgCS::attrdataunion::*member, const T& value);

    std::int64_t mServerOffset;
    PuzzleSystem mPuzzleSystem;
    bool mPvp = false;
    std::uint32_t mGold = 0;
    WeekGameSystem mWeekGame;
    std::string mOpenId;
    std::uint64_t mOnlineTime = 0;
    // Friends' rank list: the map owns the entries, the order points into it.
    std::map<std::string, LocalPlayerInfo> mFriends;
    std::vector<LocalPlayerInfo*> mRankOrder;
    LocalPlayerInfo* mOwnEntry = nullptr;
    std::int32_t mFirstRankPage = -1;
    std::string mFirstRankOpenId;
    std::int32_t mFirstRankValue = 0;
    std::map<std::string, LocalPlayerInfo> mPuzzleFriends;
    std::vector<LocalPlayerInfo> mMedalPlayers;
    std::int32_t mShareTick = 0;
    std::map<std::string, std::uint32_t> mShareStatus;
    std::uint32_t mNewPlayerFlags = 0;
    std::int32_t mBossProgress = 0;
    bool mKoVipFlag = false;
    bool mKoSuperVipFlag = false;
    std::string mAccountId;
    std::unique_ptr<BossMapSystem> mBossMap;
    LBSSystem mLBS;
    PkgCS::leveldata mLevel{};
    PkgCS::itemdata mItems{};
    PkgCS::randomitem mRandomItem{};
    PkgCS::stagerandomitem mStageRandomItem{};
    PkgCS::nameicondata mNameIcon{};
    std::int64_t mNameIconTime = 0;
    std::uint64_t mServerClock = 0;
    VeyHeart mHeart{this};
    PkgCS::goldenheartdata mGoldenHearts{};
    PkgCS::maxstageinfo mMaxStage{};
    PkgCS::achievementdata mAchSlots[31];
    bool mGoldSet = false;
    bool mDiamondSet = false;
    bool mStoreScoreSet = false;
    PkgCS::skinlockdata mSkinLock{};
    std::int32_t mPveMarks[7] = {};
    PkgCS::pvpdata mPvpRecord{};
    std::uint32_t mServerGold = 0;
    std::int32_t mDiamond = 0;
    std::int32_t mServerDiamond = 0;
    std::int32_t mStoreScore = 0;
    std::int32_t mServerStoreScore = 0;
    PlayerTips mTips;
    PkgCS::pvedata mBossRecord{};
    PkgCS::weekreward mWeekReward{};
    std::vector<PkgCS::BossDrop> mBossDrops;
    std::vector<std::int32_t> mStageItems;
    std::unique_ptr<PersistentConfig> mSettings;
    std::string mActivityWebSite;
    PkgCS::CSBonusStageStartRes mBonusStage{};
    PkgCS::pvpticketdata mPvpTickets{};
    std::unique_ptr<MailSystem> mMail;
    std::unique_ptr<ShoppingMallSystem> mMall;
    std::unique_ptr<NoticeSystem> mNotices;
    std::unique_ptr<AchievementLeader> mAchLeader;
    std::unique_ptr<RateSystem> mRate;
    // ---- Pet systems, in the order they are made ----
    std::unique_ptr<PetSystem> mPets;
    std::unique_ptr<PetSkillSystem> mPetSkills;
    std::unique_ptr<FruitBulletSystem> mFruitBullet;
    std::unique_ptr<PetShieldSystem> mPetShield;
    std::unique_ptr<CallBackSystem> mCallBack;
    std::unique_ptr<ActivitySystem> mActivity;
    std::unique_ptr<MarketingCenter> mMarketing;
    DailyQuest mDailyQuests[2];

public:
    // ---- Asynchronous challenges and live matches (never null while the player lives) ----
    ChallengeSystem* GetChallengeSystem() const { return mChallenge.get(); }
    MatchSystem* GetMatchSystem() const { return mMatch.get(); }
    // A challenge round is pending (the challenge system's pending action has a kind).
    bool IsChallenge() const;
    // A match type is chosen (the match system's bet state is not 1).
    bool IsMatch() const;
    // The new-player gift's state from the base information: each item is a gift id and its
    // state; both flags, the states and the end time (server seconds) go to the new-player table.
    void SetNewPlayerRewardInfo(bool valid, bool autoShow, int count, const PkgCS::newgiftitem* items,
                                std::uint64_t time);

private:
    std::unique_ptr<ChallengeSystem> mChallenge;
    std::unique_ptr<MatchSystem> mMatch;
};

}  // namespace VeyGame
