#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ConfigTableRecords.h"

// The small tables of single features. Each load empties its container and reads every record.
namespace VeyGame {

// Score-purchase offers of the shop, in file order.
class ShoppingMallConfig {
public:
    void LoadCfg(const char* path);
    const std::vector<StoreBuyScore_C>& GetOffers() const { return mOffers; }

private:
    std::vector<StoreBuyScore_C> mOffers;
};

// Returning-player rewards, in file order.
class BackFlowConfig {
public:
    void LoadCfg(const char* path);
    const std::vector<BackFlowPlayerRewardCfg>& GetRewards() const { return mRewards; }
    // The reward of slot 1, 2 or 3: the last record naming it; null when none does.
    const BackFlowPlayerRewardCfg* GetSlotReward(std::int32_t slot) const;

private:
    std::vector<BackFlowPlayerRewardCfg> mRewards;
};

// Rank data and rank mask costs of the two sign-in services, by position in their files.
class IgnoreFriendConfig {
public:
    // Loads "RankDataCp.bin", "RankMaskCostCp.bin", "RankDataKo.bin" and "RankMaskCostKo.bin".
    void LoadCfg();

    const std::map<std::int32_t, RankData>& GetRankDataCp() const { return mRankDataCp; }
    const std::map<std::int32_t, RankMaskCost>& GetRankMaskCostCp() const { return mRankMaskCostCp; }
    const std::map<std::int32_t, RankData>& GetRankDataKo() const { return mRankDataKo; }
    const std::map<std::int32_t, RankMaskCost>& GetRankMaskCostKo() const { return mRankMaskCostKo; }

private:
    std::map<std::int32_t, RankData> mRankDataCp;
    std::map<std::int32_t, RankMaskCost> mRankMaskCostCp;
    std::map<std::int32_t, RankData> mRankDataKo;
    std::map<std::int32_t, RankMaskCost> mRankMaskCostKo;
};

// Nearby-players messages by message id.
class LBSMessageConfig {
public:
    void LoadCfg(const char* path);
    // Null for an unknown id.
    const LBSMessageData* GetMessage(std::int32_t id) const;

private:
    std::map<std::int32_t, LBSMessageData> mMessages;
};

// A special achievement as stored: the file record without its id.
struct AchievementSpecial {
    std::int32_t values[5];
    std::string text1;
    std::string text2;
    std::string text3;
};

// Special achievements and their server keys.
class AchievementSpConfig {
public:
    static constexpr std::int32_t kUnknownClientType = 9999;

    // A later record replaces an earlier one with the same id.
    void LoadConfig(const char* path);
    // Key records with server key -1 are skipped.
    void LoadClientServerConfig(const char* path);

    // Null for an unknown id.
    const AchievementSpecial* GetAchievementSpecial(std::uint32_t id) const;
    // -1 for an unknown id.
    std::int32_t GetAchServerkey(std::uint32_t id) const;
    // The achievement id of a server key, 9999 when the key is unknown.
    std::int32_t GetClientType(std::int32_t serverKey) const;
    const std::vector<std::int32_t>& GetServerKeys() const { return mServerKeys; }
    // The number of special records.
    std::size_t GetAchievementSpecialCount() const { return mAchievements.size(); }

private:
    std::map<std::uint32_t, AchievementSpecial> mAchievements;
    std::map<std::uint32_t, std::int32_t> mServerKeyById;
    std::map<std::int32_t, std::uint32_t> mIdByServerKey;
    std::vector<std::int32_t> mServerKeys;
};

// The server's state of one new-player gift.
struct NewPlayerGiftInfoState {
    std::int32_t giftId;
    std::int32_t state;
};

// The new-player gift table and the server's state of the gift.
class NewPlayerConfig {
public:
    void LoadCfg(const char* path);
    // The first record or state with the id; null when there is none.
    const NewPlayerGiftInfo* GetNewPlayerGiftInfo(std::int32_t giftId) const;
    const NewPlayerGiftInfoState* GetNewPlayerGiftInfoState(std::int32_t giftId) const;
    // The state record itself, for a page that marks a claimed day.
    NewPlayerGiftInfoState* GetNewPlayerGiftInfoState(std::int32_t giftId) {
        return const_cast<NewPlayerGiftInfoState*>(
            static_cast<const NewPlayerConfig*>(this)->GetNewPlayerGiftInfoState(giftId));
    }
    // Replaces the states and stores the flags and the end time (server clock, seconds).
    void RefreshNewPlayerGiftInfoState(bool valid, bool autoShow, const std::vector<NewPlayerGiftInfoState>& states,
                                       std::uint64_t endTime);
    // False while nobody is signed in; otherwise whether the server clock has not passed the end
    // time and the valid flag is set.
    bool GetIsNewPlayerGiftValid() const;
    void SetNewPlayerGiftNeedAutoShow(bool autoShow) { mAutoShow = autoShow; }
    // As GetIsNewPlayerGiftValid with the auto-show flag.
    bool GetNewPlayerGiftNeedAutoShow() const;
    // Seconds until the end time; 0 once it has come or while nobody is signed in.
    std::uint64_t GetNewPlayerLeftTime() const;

private:
    bool BeforeEnd(bool flag) const;

    std::vector<NewPlayerGiftInfo> mGifts;
    std::vector<NewPlayerGiftInfoState> mStates;
    std::uint64_t mEndTime = 0;
    bool mValid = false;
    bool mAutoShow = false;
};

// Tips shown while logging in and loading, in file order.
class LoginTipDataConfig {
public:
    void LoadCfg(const char* path);
    // A tip drawn with the game's random generator; empty when there are none.
    std::string GetRandomTips() const;

private:
    std::vector<LoginTipData> mTips;
};

// The weekly game's table; it holds nothing.
class WeekGameConfig {
public:
    void LoadCfg(const char* basePath, const char* giftPath);
};

}  // namespace VeyGame
