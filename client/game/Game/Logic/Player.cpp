/*
 * Keeps the signed-in player's state and turns server records into values that game code can read.
 * A record is usually stored in a member and, through MirrorAttr, copied into the player's own
 * friends' list entry when that entry exists, so readers of any entry see the same data.
 * Currencies also keep a server value beside the shown one, which lets local changes survive an
 * update. Server time is the replaceable device clock plus a stored offset, so
 * ComputerServerOffsetTime has to run before times are compared with the server's. Update drives
 * the hearts, a separate frame-counted server clock and the match system.
 */
#include "Player.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <iterator>

#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "GameNetHandlerSession.h"
#include "PersistentConfig.h"
#include "PetShieldSystem.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "PuzzleMapConfig.h"
#include "SafeFileName.h"
#include "SmallConfigTables.h"

namespace VeyGame {

namespace {

std::int64_t SystemSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

// Called without a null check, which holds because SetDeviceClock swaps null for SystemSeconds.
std::int64_t (*sDeviceClock)() = SystemSeconds;

std::int64_t DeviceSeconds() { return sDeviceClock(); }

// The frame time not yet added to the server clock; one for the whole program.
float sClockAccumulator = 0.0f;

// Must equal the length of mAchSlots in the class: the constructor fills the whole array, while
// the index checks here rely on this number.
constexpr int kAchSlots = 31;

// Zero is a valid achievement id, so an unused slot is marked by an id of all ones instead.
PkgCS::achievementdata EmptyAchSlot() {
    PkgCS::achievementdata slot{};
    slot.achievementId = 0xFFFFFFFFu;
    return slot;
}

}  // namespace

const char* const Player::kPersistentPrefix = "PLAYER_INFO_";
const char* const Player::kFailedStagePrefix = "PLAYER_INFO_FAILED_NUM_STAGE_";
const char* const Player::kPropGuideTipsKey = "PLAYER_INFO_PROP_GUID_TIPS_NUM";

Player::Player()
    : mServerOffset(0),
      mMail(new MailSystem()),
      mMall(new ShoppingMallSystem()),
      mNotices(new NoticeSystem()),
      mAchLeader(new AchievementLeader()),
      mRate(new RateSystem()),
      mPets(new PetSystem()),
      mPetSkills(new PetSkillSystem()),
      mFruitBullet(new FruitBulletSystem()),
      mPetShield(new PetShieldSystem()),
      mCallBack(new CallBackSystem()),
      mActivity(new ActivitySystem()),
      mMarketing(new MarketingCenter()) {
    // Zeroed slots would all claim to hold achievement 0, so each gets the empty mark before any
    // reader runs.
    for (PkgCS::achievementdata& slot : mAchSlots) {
        slot = EmptyAchSlot();
    }
    // Inviting is allowed until the server says otherwise (its first word is the allowed flag).
    mInviteMark.value1 = 1;
    mDailyQuests[0].Init(0);
    mDailyQuests[1].Init(1);
    // Asynchronous challenges and live matches.
    mChallenge.reset(new ChallengeSystem());
    mMatch.reset(new MatchSystem());
    // The friends at the monster map's bosses, filled by the server's boss-map notices.
    mBossMap.reset(new BossMapSystem());
}

// Without these resets the members would be destroyed after this body, in the reverse of their
// declaration order.
Player::~Player() {
    // The systems go in the order they were made, before the player's own containers.
    mMail.reset();
    mMall.reset();
    mNotices.reset();
    mAchLeader.reset();
    mRate.reset();
    mChallenge.reset();
    mMatch.reset();
    mPets.reset();
    mPetSkills.reset();
    mFruitBullet.reset();
    mPetShield.reset();
    mCallBack.reset();
    mBossMap.reset();
    mActivity.reset();
    mSettings.reset();
    mMarketing.reset();
}

std::int64_t Player::GetDeviceTime() { return DeviceSeconds(); }

// The callback and challenge systems are used without a check, so this relies on the constructor
// having made them.
void Player::SetUin(const std::string& openId) {
    mOpenId = openId;
    mPuzzleSystem.SetUin(openId);
    mWeekGame.SetUin(openId);
    mCallBack->SetUin(openId);
    mChallenge->SetUin(openId);
}

// The stored offset is left as it is, so swapping clocks shifts GetServerMoniTime by the
// difference between the two until ComputerServerOffsetTime runs again.
void Player::SetDeviceClock(std::int64_t (*clock)()) { sDeviceClock = clock != nullptr ? clock : SystemSeconds; }

void Player::ComputerServerOffsetTime(std::uint64_t serverTime) {
    // The signed result allows a device clock that runs ahead. With server time 1000 and device
    // time 1010 the offset is -10, and at device time 1015 GetServerMoniTime gives 1005.
    mServerOffset = static_cast<std::int64_t>(serverTime) - DeviceSeconds();
}

std::uint64_t Player::GetServerMoniTime() const { return static_cast<std::uint64_t>(DeviceSeconds() + mServerOffset); }

void Player::SetNewPlayerFlag(int bit, bool on) {
    if (bit < 0 || bit >= 32) {
        return;
    }
    // The shifted 1 is unsigned so that bit 31 is usable too. Clearing bit 2 of flags 5 (bits 0
    // and 2) leaves 1.
    const std::uint32_t mask = std::uint32_t(1) << bit;
    UpdateNewPlayerSepecial(on ? (GetNewPlayer() | mask) : (GetNewPlayer() & ~mask));
}

namespace {
// Status word n of an entry's status attribute, when present.
bool StatusWord(const LocalPlayerInfo* entry, std::uint32_t n, std::uint32_t& word) {
    const PkgCS::attrdataunion* status = entry != nullptr ? entry->FindAttr(10) : nullptr;
    // Two limits apply: the count sent with the record says which words are filled, and 10 bounds
    // the index whatever that count claims.
    if (status == nullptr || n >= status->statusmark.statusWordsCount || n >= 10) {
        return false;
    }
    word = status->statusmark.statusWords[n];
    return true;
}
}  // namespace

std::uint32_t Player::GetNewPlayer() const {
    std::uint32_t word = 0;
    // The own entry's word wins over the local copy, even when it is 0; the copy serves only while
    // the entry or its word is absent.
    return StatusWord(mOwnEntry, 1, word) ? word : mNewPlayerFlags;
}

void Player::UpdateNewPlayerSepecial(std::uint32_t value) {
    // The local copy is written first and in every case, so the flags are kept while no own entry
    // exists.
    mNewPlayerFlags = value;
    if (mOwnEntry == nullptr) {
        return;
    }
    auto it = mOwnEntry->attrs.find(10);
    if (it == mOwnEntry->attrs.end()) {
        it = mOwnEntry->attrs.emplace(10, PkgCS::attrdataunion{}).first;
    }
    PkgCS::statusmark& status = it->second.statusmark;
    // StatusWord refuses an index at or past the count, so without raising it to 2 the word
    // written below could not be read back. A larger count stays, keeping the later words
    // readable.
    if (status.statusWordsCount < 2) {
        status.statusWordsCount = 2;
    }
    status.statusWords[1] = value;
}

int Player::GetSkinIndex() const {
    std::uint32_t word = 0;
    return StatusWord(mOwnEntry, 2, word) ? static_cast<int>(word) : 0;
}

const PkgCS::pvpdata& Player::GetOtherPvpData(const LocalPlayerInfo& info) const {
    // Static, because the method returns a reference that must outlive the call. The other result
    // refers into info and lasts only as long as that entry.
    static const PkgCS::pvpdata kEmpty{};
    return info.hasPvp ? info.pvp : kEmpty;
}

int Player::IsLandLord(const PkgCS::pvpdata& pvp) const {
    // The mark is read as signed, so 0xFFFFFFFF counts as -1 and marks no landlord. An end time
    // equal to the server time has already run out.
    return std::int32_t(pvp.landlordMark) > 0 && pvp.landlordEndTime > GetServerMoniTime() ? 1 : 0;
}

std::int64_t Player::GetAchValue(int index) const {
    return index >= 0 && index < kAchSlots && mAchSlots[index].achievementId != 0xFFFFFFFFu ? mAchSlots[index].value1
                                                                                            : 0;
}

void Player::SetAchValue(int index, std::int64_t value) {
    if (index < 0 || index >= kAchSlots) {
        return;
    }
    // Writing the id is what marks the slot as used; with the empty mark left in place GetAchValue
    // would go on returning 0. The value is cut to its low 32 bits.
    mAchSlots[index].achievementId = static_cast<std::uint32_t>(index);
    mAchSlots[index].value1 = static_cast<std::uint32_t>(value);
}

// Type and member must belong together, because readers find the attribute by number and then pick
// the member themselves: GetBaseInfoLevel looks up 2 and reads leveldata. A missing attribute is
// added zeroed. Without an own entry nothing is copied, and the value lives only in the player's
// member.
template <class T>
void Player::MirrorAttr(std::int32_t type, T PkgCS::attrdataunion::*member, const T& value) {
    if (mOwnEntry == nullptr) {
        return;
    }
    auto it = mOwnEntry->attrs.find(type);
    if (it == mOwnEntry->attrs.end()) {
        it = mOwnEntry->attrs.emplace(type, PkgCS::attrdataunion{}).first;
    }
    it->second.*member = value;
}

void Player::SetLevelData(const PkgCS::leveldata& level) {
    mLevel = level;
    MirrorAttr(2, &PkgCS::attrdataunion::leveldata, level);
}

void Player::InitLocalGold(const PkgCS::moneydata& gold) {
    // Shown and server value start equal, meaning no local change is outstanding. Calling this
    // directly leaves mGoldSet alone, so a first RefreshGoldByServer after it still starts afresh.
    mGold = mServerGold = gold.values[0];
    MirrorAttr(1, &PkgCS::attrdataunion::moneydata, gold);
}

void Player::InitLocalDiamond(const PkgCS::diamonddata& diamonds) {
    mDiamond = mServerDiamond = diamonds.values[0];
    MirrorAttr(8, &PkgCS::attrdataunion::diamonddata, diamonds);
}

void Player::InitLocalStoreScore(const PkgCS::storescoredata& score) {
    mStoreScore = mServerStoreScore = static_cast<std::int32_t>(score.values[0]);
    MirrorAttr(27, &PkgCS::attrdataunion::storescoredata, score);
}

// Unsigned arithmetic wraps, so a lowered shown value carries as a negative change.
void Player::RefreshGoldByServer(const PkgCS::moneydata& gold) {
    if (!mGoldSet) {
        mGoldSet = true;
        InitLocalGold(gold);
        return;
    }
    // Must come before mServerGold is overwritten, since the difference is the local change to
    // keep. With 100 from the server, 80 shown after spending 20, and a new record of 150, the
    // shown gold becomes 130.
    mGold = gold.values[0] + (mGold - mServerGold);
    mServerGold = gold.values[0];
    MirrorAttr(1, &PkgCS::attrdataunion::moneydata, gold);
}

void Player::RefreshDiamondByServer(const PkgCS::diamonddata& diamonds) {
    if (!mDiamondSet) {
        mDiamondSet = true;
        InitLocalDiamond(diamonds);
        return;
    }
    // The same rule as for gold: the old server value is needed here, so it is replaced only
    // afterwards.
    mDiamond = diamonds.values[0] + (mDiamond - mServerDiamond);
    mServerDiamond = diamonds.values[0];
    MirrorAttr(8, &PkgCS::attrdataunion::diamonddata, diamonds);
}

void Player::RefreshStoreScoreByServer(const PkgCS::storescoredata& score) {
    if (!mStoreScoreSet) {
        mStoreScoreSet = true;
        InitLocalStoreScore(score);
        return;
    }
    // The scores are stored signed but worked out unsigned, because signed overflow is undefined
    // while unsigned wraps. With shown 5, old server value 8 and new value 10 the result is 7.
    const std::uint32_t shown = score.values[0] + (std::uint32_t(mStoreScore) - std::uint32_t(mServerStoreScore));
    mStoreScore = static_cast<std::int32_t>(shown);
    mServerStoreScore = static_cast<std::int32_t>(score.values[0]);
    MirrorAttr(27, &PkgCS::attrdataunion::storescoredata, score);
}

void Player::SetItemData(const PkgCS::itemdata& items) {
    mItems = items;
    MirrorAttr(3, &PkgCS::attrdataunion::itemdata, items);
}

int Player::GetItemStockNum(int id) const {
    // The count comes with the record, so it is held to 10 before it bounds the index. Id 1 reads
    // element 0.
    const int count = static_cast<int>(mItems.itemCountsCount <= 10 ? mItems.itemCountsCount : 10);
    return id >= 1 && id <= count ? static_cast<int>(mItems.itemCounts[id - 1]) : 0;
}

void Player::SetNameIconData(const PkgCS::nameicondata& data) {
    mNameIcon = data;
    // Stamped with the device clock, not server time, so compare it with GetDeviceTime.
    mNameIconTime = DeviceSeconds();
}

void Player::SetStageRandomItemData(const PkgCS::stagerandomitem& item) {
    mStageRandomItem = item;
    MirrorAttr(30, &PkgCS::attrdataunion::stagerandomitem, item);
}

void Player::SetRandomItemData(const PkgCS::randomitem& item) {
    mRandomItem = item;
    MirrorAttr(17, &PkgCS::attrdataunion::randomitem, item);
}

int Player::GetRandomItemType(int index) const {
    const PkgCS::inneritem& offer = mRandomItem.items[0];
    // Only the first offer is read, and at most 5 of its values whatever count it carries.
    const int count = static_cast<int>(offer.valuesCount <= 5 ? offer.valuesCount : 5);
    return index >= 0 && index < count ? static_cast<int>(offer.values[index]) : 0;
}

void Player::SetGoldHeartNum(const PkgCS::goldenheartdata& golden) {
    mGoldenHearts = golden;
    MirrorAttr(7, &PkgCS::attrdataunion::goldenheartdata, golden);
}

void Player::SetSkinLockData(const PkgCS::skinlockdata& data) {
    mSkinLock = data;
    MirrorAttr(9, &PkgCS::attrdataunion::skinlockdata, data);
}

bool Player::IsSkinUnlocked(int index) const {
    // The test for a negative index comes first: cast to unsigned, -1 would turn into a huge
    // number. The flag must then lie within both the sent count and the array.
    return index >= 0 && static_cast<std::uint32_t>(index) < mSkinLock.flagsCount &&
           index < static_cast<int>(std::size(mSkinLock.flags)) && mSkinLock.flags[index] != 0;
}

void Player::RefreshPVPData(const PkgCS::pvpdata& pvp) {
    mPvpRecord = pvp;
    if (mOwnEntry != nullptr) {
        // GetOtherPvpData reads these two fields and not the attribute, so both places are filled
        // for the own entry.
        mOwnEntry->pvp = pvp;
        mOwnEntry->hasPvp = true;
    }
    MirrorAttr(16, &PkgCS::attrdataunion::pvpdata, pvp);
    mChallenge->RefreshMyPvpData(mPvpRecord);
}

void Player::SetBossData(const PkgCS::pvedata& boss) {
    mBossRecord = boss;
    // Taken from the record each time, so a value set through SetBossProgress lasts until the next
    // boss record.
    mBossProgress = static_cast<std::int32_t>(boss.monsterMapPosition);
    MirrorAttr(20, &PkgCS::attrdataunion::pvedata, boss);
}

void Player::SetMaxStageData(const PkgCS::maxstageinfo& info) {
    mMaxStage = info;
    MirrorAttr(23, &PkgCS::attrdataunion::maxstageinfo, info);
}

void Player::SetStageItemData(const PkgCS::stageitemdata& items) {
    const std::uint32_t count = items.itemCountsCount <= 20 ? items.itemCountsCount : 20;
    // Replaces the whole list, so amounts added by AddPsedoProps are dropped in favour of the
    // server's counts.
    mStageItems.assign(items.itemCounts, items.itemCounts + count);
    MirrorAttr(24, &PkgCS::attrdataunion::stageitemdata, items);
}

int Player::GetStageItemData(int index) const {
    return index >= 0 && index < static_cast<int>(mStageItems.size()) ? mStageItems[index] : 0;
}

int Player::GetPuzzleItemCountById(int id) const { return id > 0 ? GetStageItemData(id - 1) : 0; }

void Player::AddPsedoProps(int index, int delta) {
    if (index >= 0 && index < static_cast<int>(mStageItems.size())) {
        // Changes only the player's list, not the mirrored attribute. An index beyond the list is
        // ignored rather than growing it, so nothing is granted before a server record has
        // arrived.
        mStageItems[index] += delta;
    }
}

void Player::SetPvpTicketData(const PkgCS::pvpticketdata& tickets) { mPvpTickets = tickets; }

int Player::GetPvpItcketData(int index) const {
    return index >= 0 && index <= 20 ? static_cast<int>(mPvpTickets.values[index]) : 0;
}

void Player::SetWeekRewardInfo(const PkgCS::weekreward& reward) {
    mWeekReward = reward;
    // A new reward counts as unconsumed even when it equals the previous one.
    mWeekRewardConsumed = false;
}

void Player::SetPetAttrData(const PkgCS::petattr& attr) {
    if (!mPets) return;
    mPets->SetPetAttr(attr);
    if (mPetSkills) mPetSkills->SetPetAttr(attr);
}

void Player::SetBossDrop(const PkgCS::CSBattleReportRes* report) {
    // Cleared before the null check, so a null report also removes the drops of the battle before.
    mBossDrops.clear();
    if (report == nullptr) {
        return;
    }
    const std::uint32_t count = report->bossDropsCount <= 32 ? report->bossDropsCount : 32;
    mBossDrops.assign(report->bossDrops, report->bossDrops + count);
}

void Player::UpdatePveData(std::uint64_t bits) {
    for (int i = 0; i < 7; ++i) {
        // Each mark is two bits wide and so ranges from 0 to 3. For bits = 9 (binary 1001) mark 0
        // is 1 and mark 1 is 2; bits from 14 up are ignored.
        mPveMarks[i] = static_cast<std::int32_t>((bits >> (2 * i)) & 3u);
    }
}

void Player::ClearStartBattleReqIDCallBack() {
    // Id 0 stands for no pending request, so the network handler is not asked for anything then.
    if (mStartBattleReqId != 0) {
        GameNetHandler::GetInstance()->UnRegisterCallBack(mStartBattleReqId);
    }
}

std::int64_t Player::GetScoreByType(const LocalPlayerInfo& entry, int kind) {
    auto it = entry.scores.find(kind);
    return it != entry.scores.end() ? it->second.score : 0;
}

std::int64_t Player::GetHistoryScoreByType(const LocalPlayerInfo& entry, int kind) {
    auto it = entry.historyScores.find(kind);
    return it != entry.historyScores.end() ? it->second.score : 0;
}

std::uint64_t Player::GetScoreTimeByType(const LocalPlayerInfo& entry, int kind) {
    auto it = entry.scores.find(kind);
    return it != entry.scores.end() ? it->second.scoreTime : 0;
}

int Player::GetBaseInfoLevel(const LocalPlayerInfo& entry) {
    // Attribute 2 is the one SetLevelData mirrors, so the own entry answers here like a friend's.
    const PkgCS::attrdataunion* level = entry.FindAttr(2);
    return level != nullptr ? static_cast<int>(level->leveldata.level) : 0;
}

int Player::GetBaseInfoLevelExp(const LocalPlayerInfo& entry) {
    const PkgCS::attrdataunion* level = entry.FindAttr(2);
    return level != nullptr ? static_cast<int>(level->leveldata.levelExp) : 0;
}

void Player::RefreshHeartInfoByNotify(const PkgCS::heartdata& data) {
    // The record goes in before the recalculation, which would otherwise work from the previous
    // one.
    mHeart.SetHeartInfo(data);
    mHeart.ResetHeartInfo(GetServerMoniTime());
    MirrorAttr(0, &PkgCS::attrdataunion::heartdata, data);
}

void Player::RefreshHeartInfoBySetCD(int seconds) {
    mHeart.SetInterval(seconds);
    mHeart.SetActive(true);
    mHeart.ResetHeartInfo(GetServerMoniTime());
}

void Player::Update(float seconds) {
    mHeart.OnUpdate(seconds);
    // The clock moves on the frame that brings the accumulator past a second; the fraction is
    // dropped, not carried.
    sClockAccumulator += seconds;
    if (sClockAccumulator > 1.0f) {
        // Two frames of 0.6 s reach 1.2: the clock gains 1 and the 0.2 is lost. One frame of 2.5 s
        // adds 2. An accumulator of exactly 1.0 waits for the next frame.
        mServerClock += static_cast<std::uint64_t>(sClockAccumulator);
        sClockAccumulator = 0.0f;
    }
    mMatch->Update(seconds);
}

void Player::ResetFrameAccumulator() { sClockAccumulator = 0.0f; }

void Player::SetNewPlayerRewardInfo(bool valid, bool autoShow, int count, const PkgCS::newgiftitem* items,
                                    std::uint64_t time) {
    NewPlayerConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetNewPlayerConfig() : nullptr;
    if (config == nullptr) return;
    std::vector<NewPlayerGiftInfoState> states;
    // A null list or a count of 0 still passes both flags and the time on, with an empty list of
    // states.
    for (int i = 0; items != nullptr && i < count; ++i) {
        states.push_back({static_cast<std::int32_t>(items[i].itemId), static_cast<std::int32_t>(items[i].itemCount)});
    }
    config->RefreshNewPlayerGiftInfoState(valid, autoShow, states, time);
}

bool Player::IsChallenge() const { return mChallenge->GetPendingAction().kind != -1; }

bool Player::IsMatch() const { return mMatch->mBetState != 1; }

void Player::SetAchData(const PkgCS::achievementdata& data) {
    // An id outside the slots is not stored, but the special-achievement and own-entry steps below
    // still run for it.
    if (data.achievementId < static_cast<std::uint32_t>(kAchSlots)) {
        mAchSlots[data.achievementId] = data;
    }
    // A special achievement (its server key is listed) whose value reaches the threshold of its
    // record (the record's fifth number) raises the flag the lobby shows the special page for.
    const AchievementSpConfig* specials =
        ConfigCenter::self != nullptr ? ConfigCenter::self->GetAchievementSpConfig() : nullptr;
    if (specials != nullptr) {
        const std::vector<std::int32_t>& keys = specials->GetServerKeys();
        const std::int32_t key = static_cast<std::int32_t>(data.achievementId);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            const std::int32_t type = specials->GetClientType(key);
            const AchievementSpecial* special = specials->GetAchievementSpecial(static_cast<std::uint32_t>(type));
            // Reaching the threshold exactly is enough. The flag is only raised here, so a later
            // lower value does not take it back.
            if (special != nullptr && static_cast<std::int32_t>(data.value1) >= special->values[4]) {
                mSpecialAchievement = true;
            }
        }
    }
    if (mOwnEntry != nullptr) {
        // Only an achievement the entry already holds is replaced; none is added.
        auto it = mOwnEntry->achievements.find(static_cast<std::int32_t>(data.achievementId));
        if (it != mOwnEntry->achievements.end()) {
            it->second = data;
        }
    }
}

PkgCS::achievementdata Player::GetAchData(int id) const {
    if (id >= 0 && id < kAchSlots) {
        return mAchSlots[id];
    }
    // Id 31 shares the last slot, so its result carries whatever id that slot holds, not 31.
    if (id == kAchSlots) {
        return mAchSlots[kAchSlots - 1];
    }
    return EmptyAchSlot();
}

// Compare before handing the same data to SetAchData: once stored, the slot equals the data and no
// level looks new. The output level is written only when the result is true.
bool Player::CheckAchievementUnlockStatus(const PkgCS::achievementdata& data, int& level) const {
    const PkgCS::achievementdata stored = GetAchData(static_cast<int>(data.achievementId));
    if (stored.achievementId == 0xFFFFFFFFu || data.achievementId > static_cast<std::uint32_t>(kAchSlots)) {
        return false;
    }
    const int levels = static_cast<int>(data.valuesCount <= 5 ? data.valuesCount : 5);
    // Runs from the top so that the highest new level wins when several arrive together. Stored
    // 1,0,0 against new 1,1,1 gives level 2, counted from 0.
    for (int i = levels - 1; i >= 0; --i) {
        if (stored.values[i] == 0 && data.values[i] == 1) {
            level = i;
            return true;
        }
    }
    return false;
}

void Player::OpenPlayerPersistentInfo() {
    if (mOpenId.empty()) {
        return;
    }
    // Any configuration already open is replaced, which is how a changed open id gets its own
    // file.
    mSettings.reset(new PersistentConfig());
    // The open id comes from outside: it becomes a plain file name inside the settings folder.
    if (mSettings->OpenConfig(kPersistentPrefix + SafeFileName(mOpenId)) != 1) {
        // A failed open leaves no object behind, so the next read or save tries again instead of
        // using an unopened one.
        mSettings.reset();
    }
}

std::string Player::GetPlayerPersistentInfoByKey(const std::string& key) {
    if (key.empty()) {
        return std::string();
    }
    if (!mSettings) {
        OpenPlayerPersistentInfo();
    }
    // An empty string is also the answer when the file cannot be opened, so callers cannot tell
    // that case by the result.
    return mSettings ? mSettings->GetValueByKey(key) : std::string();
}

bool Player::SavePlayerPersistentInfo(const std::string& key, const std::string& value) {
    // Empty values are refused, so a stored key cannot be blanked through this method.
    if (key.empty() || value.empty()) {
        return false;
    }
    if (!mSettings) {
        OpenPlayerPersistentInfo();
    }
    return mSettings && mSettings->SaveKeyValue(key, value, true) != 0;
}

// Takes ownership and deletes the system held before, so pointers from GetBossMapSystem go stale.
// The argument must come from new and have no other owner; null leaves the player without a boss
// map system.
void Player::SetBossMapSystem(BossMapSystem* system) { mBossMap.reset(system); }

}  // namespace VeyGame
