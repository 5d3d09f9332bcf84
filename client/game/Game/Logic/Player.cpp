#include "Player.h"

#include <ctime>

#include "PetSkillSystem.h"
#include "PetSystem.h"

namespace VeyGame {

namespace {

std::int64_t SystemSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::int64_t (*sDeviceClock)() = SystemSeconds;

std::int64_t DeviceSeconds() { return sDeviceClock(); }

}  // namespace

Player::Player()
    : mServerOffset(0),
      mMail(new MailSystem()),
      mMall(new ShoppingMallSystem()),
      mNotices(new NoticeSystem()),
      mAchLeader(new AchievementLeader()),
      mRate(new RateSystem()),
      mCallBack(new CallBackSystem()),
      mActivity(new ActivitySystem()),
      mMarketing(new MarketingCenter()) {
    mDailyQuests[0].Init(0);
    mDailyQuests[1].Init(1);
}

Player::~Player() {
    // The systems go in the order they were made, before the player's own containers.
    mMail.reset();
    mMall.reset();
    mNotices.reset();
    mAchLeader.reset();
    mRate.reset();
    mPets.reset();
    mPetSkills.reset();
    mCallBack.reset();
    mBossMap.reset();
    mActivity.reset();
    mMarketing.reset();
}

std::int64_t Player::GetDeviceTime() { return DeviceSeconds(); }

void Player::SetUin(const std::string& openId) {
    mOpenId = openId;
    mPuzzleSystem.SetUin(openId);
    mWeekGame.SetUin(openId);
    mCallBack->SetUin(openId);
}

void Player::AddFriend(const LocalPlayerInfo& info) {
    LocalPlayerInfo& stored = mFriends[info.openId];
    stored = info;
    if (!mOpenId.empty() && info.openId == mOpenId) {
        mOwnEntry = &stored;
    }
}

void Player::ClearRankInfo() {
    mOwnEntry = nullptr;
    mFriends.clear();
}

void Player::SetDeviceClock(std::int64_t (*clock)()) { sDeviceClock = clock != nullptr ? clock : SystemSeconds; }

void Player::ComputerServerOffsetTime(std::uint64_t serverTime) {
    mServerOffset = static_cast<std::int64_t>(serverTime) - DeviceSeconds();
}

std::uint64_t Player::GetServerMoniTime() const {
    return static_cast<std::uint64_t>(DeviceSeconds() + mServerOffset);
}

LocalPlayerInfo* Player::GetPlayerBaseInfoByUin(const std::string& openId) {
    auto it = mFriends.find(openId);
    if (it != mFriends.end()) {
        return &it->second;
    }
    return mLBS.FindPlayer(openId);
}

LocalPlayerInfo* Player::GetPuzzleFriendInfoByUin(const std::string& openId) {
    if (LocalPlayerInfo* info = GetPlayerBaseInfoByUin(openId)) {
        return info;
    }
    auto it = mPuzzleFriends.find(openId);
    return it != mPuzzleFriends.end() ? &it->second : nullptr;
}

bool Player::GetHeartControl(const std::string& openId) const {
    auto it = mHeartRefused.find(openId);
    return it == mHeartRefused.end() || !it->second;
}

void Player::SetNewPlayerFlag(int bit, bool on) {
    if (bit < 0 || bit >= 64) {
        return;
    }
    const std::uint64_t mask = std::uint64_t(1) << bit;
    mNewPlayerFlags = on ? (mNewPlayerFlags | mask) : (mNewPlayerFlags & ~mask);
}

const PkgCS::pvpdata& Player::GetOtherPvpData(const LocalPlayerInfo& info) const {
    static const PkgCS::pvpdata kEmpty{};
    return info.hasPvp ? info.pvp : kEmpty;
}

int Player::IsLandLord(const PkgCS::pvpdata& pvp) const {
    return std::int32_t(pvp.landlordMark) > 0 && pvp.landlordEndTime > GetServerMoniTime() ? 1 : 0;
}

std::int64_t Player::GetAchValue(int index) const {
    auto it = mAchValues.find(index);
    return it != mAchValues.end() ? it->second : 0;
}

void Player::SetBossMapSystem(BossMapSystem* system) { mBossMap.reset(system); }
void Player::SetPetSystem(PetSystem* system) { mPets.reset(system); }
void Player::SetPetSkillSystem(PetSkillSystem* system) { mPetSkills.reset(system); }

void (*PuzzleSystem::sOnDestroyed)() = nullptr;

PuzzleSystem::~PuzzleSystem() {
    if (sOnDestroyed != nullptr) {
        sOnDestroyed();
    }
}

const PuzzleStageSimpleInfo* PuzzleSystem::GetStageSimpleInfo(const StageIDStruct& stage) const {
    auto it = mStageInfos.find({stage.activityId, stage.stageId});
    return it != mStageInfos.end() ? &it->second : nullptr;
}

const PuzzleBossCfg* PuzzleSystem::GetPuzzleBossCfgByBossID(std::int32_t bossId) const {
    auto it = mBossCfgs.find(bossId);
    return it != mBossCfgs.end() ? &it->second : nullptr;
}

std::int32_t PuzzleSystem::GetIDByPuzzlePassType(std::int32_t type, std::int32_t subType) const {
    auto it = mPassIds.find({type, subType});
    return it != mPassIds.end() ? it->second : 0;
}

const PuzzleSystem::record* PuzzleSystem::GetStageRank(const StageIDStruct& stage) const {
    auto it = mStageRanks.find({stage.activityId, stage.stageId});
    return it != mStageRanks.end() ? &it->second : nullptr;
}

void PuzzleSystem::SetStageRank(const StageIDStruct& stage, const std::vector<PkgCS::StageRank>& ranks) {
    record& entry = mStageRanks[{stage.activityId, stage.stageId}];
    entry.ranks = ranks;
    entry.count = std::uint16_t(ranks.size());
}

void PuzzleSystem::RefreshStageRankOffline(const StageIDStruct& stage,
                                           const std::vector<PkgCS::StageRank>& ranks) {
    auto it = mStageRanks.find({stage.activityId, stage.stageId});
    if (it != mStageRanks.end() && it->second.ranks.size() == ranks.size()) {
        it->second.ranks = ranks;
    }
}

namespace {
const SmallMapStarRewardInfo kNoStarInfo;
const PuzzleSystem::StarDetails kNoStarDetails;

template <class Map>
const typename Map::mapped_type& FindOr(const Map& map, std::uint32_t id,
                                        const typename Map::mapped_type& none) {
    auto it = map.find(id);
    return it != map.end() ? it->second : none;
}
}  // namespace

const SmallMapStarRewardInfo& PuzzleSystem::GetSmallMapStarRewardInfo(std::uint32_t smallMapId) const {
    return FindOr(mStarInfo, smallMapId, kNoStarInfo);
}

const SmallMapStarRewardInfo& PuzzleSystem::GetActSmallMapStarRewardInfo(std::uint32_t activityId) const {
    return FindOr(mActStarInfo, activityId, kNoStarInfo);
}

const PuzzleSystem::StarDetails& PuzzleSystem::GetSmallMapStarRewardDetailInfo(
    std::uint32_t smallMapId) const {
    return FindOr(mStarDetails, smallMapId, kNoStarDetails);
}

const PuzzleSystem::StarDetails& PuzzleSystem::GetActSmallMapStarRewardDetailInfo(
    std::uint32_t activityId) const {
    return FindOr(mActStarDetails, activityId, kNoStarDetails);
}

int PuzzleSystem::GetTotalStarNum(int smallMapId, int activityId) const {
    auto it = mStarTotals.find({smallMapId, activityId > 0 ? activityId : 0});
    return it != mStarTotals.end() ? it->second : 0;
}

void PuzzleSystem::SetStarReward(bool activity, std::uint32_t id, const SmallMapStarRewardInfo& info,
                                 const StarDetails& details) {
    (activity ? mActStarInfo : mStarInfo)[id] = info;
    (activity ? mActStarDetails : mStarDetails)[id] = details;
}

}  // namespace VeyGame
