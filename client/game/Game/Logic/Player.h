#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BossMapSystem.h"
#include "LBSSystem.h"
#include "LocalPlayerInfo.h"
#include "StageRecords.h"
#include "WeekGameSystem.h"

namespace VeyGame {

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
};

// The settings of a level boss.
struct PuzzleBossCfg {
    std::int32_t bossId = 0;
    std::int32_t bossLife = 0;
};

// The player's fruit bullet: the base attack and the current stage's extra attack (a random item,
// bought steps; back to 0 when the level scene ends).
struct FruitBulletSystem {
    std::int32_t mBaseAttack = 0;
    std::int32_t mExtraAttack = 0;
};

// The player's level system. It holds the current stage, as the two numbers the level manager
// takes, the friends' rankings per stage, the small maps' star-reward boxes and what the stage
// being played takes from the player (purchases, allowed attacks, the pre-stage items).
struct PuzzleSystem {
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
    // Recomputes the hearts from the server time; so far only counted.
    void ResetHeartInfo() { ++mHeartResets; }

    PuzzleSystem& GetPuzzleSystem() { return mPuzzleSystem; }

    std::int32_t mHeartResets = 0;

    // The device clock in seconds since 1970 that the server time builds on; null restores the
    // system clock. Tests hold the clock still with it.
    static void SetDeviceClock(std::int64_t (*clock)());

    // True while the current battle is a PvP battle.
    bool IsPVP() const { return mPvp; }
    void SetPVP(bool pvp) { mPvp = pvp; }
    // The player's gold, compared unsigned with prices.
    std::uint32_t& GetGold() { return mGold; }
    void SetGold(std::uint32_t gold) { mGold = gold; }
    WeekGameSystem& GetWeekGameSystem() { return mWeekGame; }
    FruitBulletSystem& GetFruitBulletSystem() { return mFruitBullet; }

    // The player's own open id.
    const std::string& GetOpenId() const { return mOpenId; }
    void SetOpenId(const std::string& openId) { mOpenId = openId; }
    // Whole seconds online since log-in, advanced by frame time.
    std::uint64_t GetOnlineTime() const { return mOnlineTime; }
    void SetOnlineTime(std::uint64_t seconds) { mOnlineTime = seconds; }

    // A friend's rank entry, else a nearby player's; null when absent.
    LocalPlayerInfo* GetPlayerBaseInfoByUin(const std::string& openId);
    // As above, else from the level mode's friend cache; null when absent.
    LocalPlayerInfo* GetPuzzleFriendInfoByUin(const std::string& openId);
    // Whether the friend accepts hearts.
    bool GetHeartControl(const std::string& openId) const;
    // Whether bit of the new-player flags is set.
    bool GetNewPlayerFlag(int bit) const {
        return bit >= 0 && bit < 64 && ((mNewPlayerFlags >> bit) & 1u) != 0;
    }
    // The entry's PvP record; an empty static record when it has none.
    const PkgCS::pvpdata& GetOtherPvpData(const LocalPlayerInfo& info) const;
    // 1 when the record marks a landlord whose mark lasts beyond the server time now, else 0.
    int IsLandLord(const PkgCS::pvpdata& pvp) const;

    void AddFriend(const LocalPlayerInfo& info) { mFriends[info.openId] = info; }
    void AddPuzzleFriend(const LocalPlayerInfo& info) { mPuzzleFriends[info.openId] = info; }
    void SetHeartControl(const std::string& openId, bool accepts) { mHeartRefused[openId] = !accepts; }
    void SetNewPlayerFlag(int bit, bool on);

    // The first value of the player's boss record: how far the boss maps are done.
    std::int32_t GetBossProgress() const { return mBossProgress; }
    // The player's level (the third value of the level data).
    std::uint32_t GetLevel() const { return mLevel; }
    void SetLevel(std::uint32_t level) { mLevel = level; }
    // The two IM-service membership flags of the membership notification (command 809).
    bool GetKoVipFlag() const { return mKoVipFlag; }
    bool GetKoSuperVipFlag() const { return mKoSuperVipFlag; }
    void SetKoVipFlags(bool vip, bool superVip) {
        mKoVipFlag = vip;
        mKoSuperVipFlag = superVip;
    }
    void SetBossProgress(std::int32_t progress) { mBossProgress = progress; }

    // The player's own rank record (its name is shown as the player's name).
    LocalPlayerInfo& GetMyRankInfo() { return mMyRankInfo; }
    // The account id string of the player.
    const std::string& GetAccountId() const { return mAccountId; }
    void SetAccountId(const std::string& id) { mAccountId = id; }
    // Achievement value by index (3: best score; 4: not 0 once a score exists); 0 when unknown.
    std::int64_t GetAchValue(int index) const;
    void SetAchValue(int index, std::int64_t value) { mAchValues[index] = value; }

    // The player's systems; null until made.
    BossMapSystem* GetBossMapSystem() const { return mBossMap.get(); }
    void SetBossMapSystem(BossMapSystem* system);
    LBSSystem& GetLBSSystem() { return mLBS; }
    PetSystem* GetPetSystem() const { return mPets.get(); }
    void SetPetSystem(PetSystem* system);
    PetSkillSystem* GetPetSkillSystem() const { return mPetSkills.get(); }
    void SetPetSkillSystem(PetSkillSystem* system);

private:
    std::int64_t mServerOffset;
    PuzzleSystem mPuzzleSystem;
    bool mPvp = false;
    std::uint32_t mGold = 0;
    WeekGameSystem mWeekGame;
    FruitBulletSystem mFruitBullet;
    std::string mOpenId;
    std::uint64_t mOnlineTime = 0;
    std::map<std::string, LocalPlayerInfo> mFriends;
    std::map<std::string, LocalPlayerInfo> mPuzzleFriends;
    std::map<std::string, bool> mHeartRefused;
    std::uint64_t mNewPlayerFlags = 0;
    std::int32_t mBossProgress = 0;
    std::uint32_t mLevel = 0;
    bool mKoVipFlag = false;
    bool mKoSuperVipFlag = false;
    LocalPlayerInfo mMyRankInfo;
    std::string mAccountId;
    std::map<int, std::int64_t> mAchValues;
    std::unique_ptr<BossMapSystem> mBossMap;
    LBSSystem mLBS;
    std::unique_ptr<PetSystem> mPets;
    std::unique_ptr<PetSkillSystem> mPetSkills;
};

}  // namespace VeyGame
