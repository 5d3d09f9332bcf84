#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CallBackSystemCallBack.h"

namespace VeyGame {

// Recalling lapsed friends; made and deleted with the player, it knows the player's open id and
// how long a fetched friend's details stay fresh.
class CallBackSystem : public CallBackSystemCallBack {
public:
    // Seconds a fetched friend's details stay fresh.
    static constexpr std::uint64_t kFriendInfoLifetime = 600;

    void SetUin(const std::string& openId) { mOpenId = openId; }
    const std::string& GetUin() const { return mOpenId; }
    std::uint64_t GetFriendInfoLifetime() const { return mFriendInfoLifetime; }
    // The single recall reward the log-in configuration announces.
    void OnCallBackSingleRewardConf(int reward) override { mSingleReward = reward; }
    std::int32_t GetSingleRewardConf() const { return mSingleReward; }
    // Keeps the configured recall rewards (at most 64).
    void OnRewardConfRefresh(PkgCS::CSInviteLostPlayerConfigNtf* ntf) override;
    // The friends recalled this session, in order; and how many recalls failed.
    void OnCallBackFriendSuccess(std::string openId) override { mRecalled.push_back(std::move(openId)); }
    void OnCallBackFriendFailure() override { ++mRecallFailures; }
    const std::vector<PkgCS::CSInviteLostPlayerConfig>& GetRewardConf() const { return mRewardConf; }
    const std::vector<std::string>& GetRecalled() const { return mRecalled; }
    std::int32_t GetRecallFailures() const { return mRecallFailures; }
    // Looks the lapsed friends up for the recall window; so far it counts the searches.
    void SearchCallBackCandidates() { ++mSearches; }
    std::int32_t mSearches = 0;

private:
    std::string mOpenId;
    std::uint64_t mFriendInfoLifetime = kFriendInfoLifetime;
    std::int32_t mSingleReward = 0;
    std::vector<PkgCS::CSInviteLostPlayerConfig> mRewardConf;
    std::vector<std::string> mRecalled;
    std::int32_t mRecallFailures = 0;
};

inline void CallBackSystem::OnRewardConfRefresh(PkgCS::CSInviteLostPlayerConfigNtf* ntf) {
    if (ntf == nullptr) return;
    const std::int32_t count = ntf->configCount < 0 ? 0 : (ntf->configCount > 64 ? 64 : ntf->configCount);
    mRewardConf.assign(ntf->configs, ntf->configs + count);
}

}  // namespace VeyGame
