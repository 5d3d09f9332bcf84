/*
 * Loads several small tables and answers lookups on them. Most loaders go through
 * ReadTableRecords, and the container decides what happens to duplicates: lists keep every record
 * in file order, maps keyed by an id keep the last one. The new-player gift also has states and an
 * end time that are set from outside, and its time-dependent answers ask the clock hook of the
 * configuration centre on each call. Lookups that return pointers lead into these containers and
 * hold only until the next load or refresh.
 */
#include "SmallConfigTables.h"

#include <cstring>

#include "ConfigCenter.h"
#include "ConfigText.h"
#include "Random.h"
#include "TableLookup.h"
#include "XpkBinLoader.h"

namespace VeyGame {

namespace {

// Keeps every record, duplicates included, in file order.
template <class Record>
void LoadInOrder(const char* path, std::vector<Record>& out) {
    out.clear();
    ReadTableRecords<Record>(path, [&out](const Record& r) { out.push_back(r); });
}

// The key is the record's place in the file, counted from 0, and not a value from the record:
// three records get the keys 0, 1 and 2. No record can replace another.
template <class Record>
void LoadByPosition(const char* path, std::map<std::int32_t, Record>& out) {
    out.clear();
    std::int32_t position = 0;
    ReadTableRecords<Record>(path, [&](const Record& r) { out[position++] = r; });
}

// A linear search in which the first match wins. It serves both gifts and gift states, since it
// needs nothing but a giftId member.
template <class Record>
const Record* FirstWithId(const std::vector<Record>& list, std::int32_t giftId) {
    for (const Record& r : list) {
        if (r.giftId == giftId) {
            return &r;
        }
    }
    return nullptr;
}

// False when no clock hook is registered or the hook has no time to give; now may be used only
// after true.
bool PlayerServerTime(std::uint64_t& now) {
    return ConfigCenter::sPlayerServerTime != nullptr && ConfigCenter::sPlayerServerTime(now);
}

}  // namespace

void ShoppingMallConfig::LoadCfg(const char* path) { LoadInOrder(path, mOffers); }

void BackFlowConfig::LoadCfg(const char* path) { LoadInOrder(path, mRewards); }

// The loop runs to the end, so the last record of a slot wins, unlike in FirstWithId. A slot
// outside 1 to 3 gives null even if the table has records for it.
const BackFlowPlayerRewardCfg* BackFlowConfig::GetSlotReward(std::int32_t slot) const {
    const BackFlowPlayerRewardCfg* found = nullptr;
    for (const BackFlowPlayerRewardCfg& r : mRewards) {
        if (r.rewardSlot == slot && slot >= 1 && slot <= 3) {
            found = &r;
        }
    }
    return found;
}

void IgnoreFriendConfig::LoadCfg() {
    LoadByPosition("GenedBin/client/RankDataCp.bin", mRankDataCp);
    LoadByPosition("GenedBin/client/RankMaskCostCp.bin", mRankMaskCostCp);
    LoadByPosition("GenedBin/client/RankDataKo.bin", mRankDataKo);
    LoadByPosition("GenedBin/client/RankMaskCostKo.bin", mRankMaskCostKo);
}

void LBSMessageConfig::LoadCfg(const char* path) {
    mMessages.clear();
    ReadTableRecords<LBSMessageData>(path, [this](const LBSMessageData& r) { mMessages[r.messageId] = r; });
}

const LBSMessageData* LBSMessageConfig::GetMessage(std::int32_t id) const { return FindEntry(mMessages, id); }

void AchievementSpConfig::LoadConfig(const char* path) {
    mAchievements.clear();
    ReadTableRecords<AchievementSpecialData>(path, [this](const AchievementSpecialData& r) {
        AchievementSpecial stored;
        // The size comes from the stored array, so the record's array must be at least as large;
        // keep the two in step.
        std::memcpy(stored.values, r.values, sizeof stored.values);
        stored.text1 = FixedText(r.text1);
        stored.text2 = FixedText(r.text2);
        stored.text3 = FixedText(r.text3);
        mAchievements[r.achievementId] = stored;
    });
}

// Builds both directions of the link between achievement id and server key, plus a list of the
// keys. All three are cleared together so that they describe the same file.
void AchievementSpConfig::LoadClientServerConfig(const char* path) {
    mServerKeyById.clear();
    mIdByServerKey.clear();
    mServerKeys.clear();
    ReadTableRecords<AchievementSpCSData>(path, [this](const AchievementSpCSData& r) {
        // -1 marks an achievement without a server key. Skipping it makes GetAchServerkey answer
        // -1 just as for an unknown id, and keeps -1 from becoming a key of the reverse map.
        if (r.serverKey == -1) {
            return;
        }
        mServerKeyById[r.achievementId] = r.serverKey;
        mIdByServerKey[r.serverKey] = r.achievementId;
        // In file order; a key that occurs twice is listed twice, while the reverse map holds only
        // its last achievement.
        mServerKeys.push_back(r.serverKey);
    });
}

const AchievementSpecial* AchievementSpConfig::GetAchievementSpecial(std::uint32_t id) const {
    return FindEntry(mAchievements, id);
}

std::int32_t AchievementSpConfig::GetAchServerkey(std::uint32_t id) const {
    const std::int32_t* key = FindEntry(mServerKeyById, id);
    return key == nullptr ? -1 : *key;
}

std::int32_t AchievementSpConfig::GetClientType(std::int32_t serverKey) const {
    const std::uint32_t* id = FindEntry(mIdByServerKey, serverKey);
    return id == nullptr ? kUnknownClientType : static_cast<std::int32_t>(*id);
}

void NewPlayerConfig::LoadCfg(const char* path) { LoadInOrder(path, mGifts); }

const NewPlayerGiftInfo* NewPlayerConfig::GetNewPlayerGiftInfo(std::int32_t giftId) const {
    return FirstWithId(mGifts, giftId);
}

const NewPlayerGiftInfoState* NewPlayerConfig::GetNewPlayerGiftInfoState(std::int32_t giftId) const {
    return FirstWithId(mStates, giftId);
}

// Replaces the whole state list instead of merging, so an empty list removes all states. The gifts
// loaded from the table are not touched.
void NewPlayerConfig::RefreshNewPlayerGiftInfoState(bool valid, bool autoShow,
                                                    const std::vector<NewPlayerGiftInfoState>& states,
                                                    std::uint64_t endTime) {
    mStates = states;
    mValid = valid;
    mAutoShow = autoShow;
    mEndTime = endTime;
}

// Without a known server time the answer is false, so the gift counts as over. The end time itself
// still belongs to the valid period: with an end of 100, a now of 100 passes and 101 fails.
bool NewPlayerConfig::BeforeEnd(bool flag) const {
    std::uint64_t now = 0;
    return PlayerServerTime(now) && now <= mEndTime && flag;
}

bool NewPlayerConfig::GetIsNewPlayerGiftValid() const { return BeforeEnd(mValid); }

bool NewPlayerConfig::GetNewPlayerGiftNeedAutoShow() const { return BeforeEnd(mAutoShow); }

std::uint64_t NewPlayerConfig::GetNewPlayerLeftTime() const {
    std::uint64_t now = 0;
    if (!PlayerServerTime(now)) {
        return 0;
    }
    // Compared before subtracting because the values are unsigned: with an end of 100 and a now of
    // 130 the difference would wrap to a huge number instead of giving 0. At exactly the end time
    // this is 0 although BeforeEnd still passes.
    return mEndTime > now ? mEndTime - now : 0;
}

void LoginTipDataConfig::LoadCfg(const char* path) { LoadInOrder(path, mTips); }

std::string LoginTipDataConfig::GetRandomTips() const {
    // The modulo below needs at least one tip.
    if (mTips.empty()) {
        return std::string();
    }
    return FixedText(mTips[static_cast<std::size_t>(Rand()) % mTips.size()].text);
}

// Both paths are ignored, so a call changes nothing.
void WeekGameConfig::LoadCfg(const char*, const char*) {}

}  // namespace VeyGame
