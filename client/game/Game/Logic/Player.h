#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "AccountRecords.h"
#include "AchievementLeader.h"
#include "ActivityRecords.h"
#include "ActivitySystem.h"
#include "BattleRecords.h"
#include "BossMapSystem.h"
#include "CallBackSystem.h"
#include "ChallengeSystem.h"
#include "ConfigTableRecords.h"
#include "DailyQuest.h"
#include "DefinitionsRecords.h"
#include "FruitBulletSystem.h"
#include "LBSSystem.h"
#include "LocalPlayerInfo.h"
#include "LoginRecords.h"
#include "MailSystem.h"
#include "MarketingCenter.h"
#include "MatchSystem.h"
#include "NoticeSystem.h"
#include "PuzzleSystem.h"
#include "RankRecords.h"
#include "RateSystem.h"
#include "ScoreRecords.h"
#include "ShoppingMallSystem.h"
#include "StagePlayRecords.h"
#include "StageRecords.h"
#include "TicketRecords.h"
#include "VeyHeart.h"
#include "WeekGameSystem.h"

class PersistentConfig;

namespace VeyGame {

class PetShieldSystem;
class PetSkillSystem;
class PetSystem;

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
    // Empties the weekly top list (the ranking page closed).
    void ClearWeekRankPlayers() { mMedalPlayers.clear(); }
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
    // The two IM-service membership flags of the membership notification (kCmdKoVipNtf).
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
    // Diamonds are the server's unsigned 32-bit count: compare them with a cost through CoversCost.
    std::uint32_t GetDiamond() const { return mDiamond; }
    void SetDiamond(std::uint32_t diamonds) { mDiamond = diamonds; }
    std::uint32_t GetServerDiamond() const { return mServerDiamond; }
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
    // The golden hearts, held to 2^31 - 1 (the server's count is unsigned).
    int GetGoldHeartNum() const {
        return static_cast<int>(std::min<std::uint32_t>(mGoldenHearts.values[0], INT32_MAX));
    }
    void SetSkinLockData(const PkgCS::skinlockdata& data);
    // Whether board style index (0 to 9) is unlocked: its flag in the skin lock record is not 0.
    bool IsSkinUnlocked(int index) const;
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
    // The timed result empties the last report's drops when the player leaves it.
    void ClearBossDrops() { mBossDrops.clear(); }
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
    // The prop ids the player chose for the last stage start, in slot order: the item choice page
    // restores them on its next visit, and the tool offer after a lost stage replaces them.
    std::vector<std::int32_t> mPropSelectHistory;
    // Set when the player took the listed items on an offer that showed their price (the tool
    // offer): the next item choice page takes them chosen. Otherwise it chooses nothing for him.
    bool mPropSelectConfirmed = false;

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
    // The daily sign-in notification's values in order: the first and second member flags, the day waiting to be
    // shown (0 none; the lobby clears it), the title number, the days of the period, the third member flag.
    std::int32_t mDailySignIn[7] = {};
    static constexpr int kSignInMember1 = 0;
    static constexpr int kSignInMember2 = 1;
    static constexpr int kSignInDay = 2;
    static constexpr int kSignInTitle = 3;
    static constexpr int kSignInPeriodDays = 4;
    static constexpr int kSignInMember3 = 5;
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
    std::uint32_t mDiamond = 0;
    std::uint32_t mServerDiamond = 0;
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
