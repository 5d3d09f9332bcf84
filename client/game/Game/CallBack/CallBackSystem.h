#pragma once

#include <cstdint>
#include <string>

namespace VeyGame {

// Recalling lapsed friends; made and deleted with the player, it knows the player's open id and
// how long a fetched friend's details stay fresh.
class CallBackSystem {
public:
    // Seconds a fetched friend's details stay fresh.
    static constexpr std::uint64_t kFriendInfoLifetime = 600;

    void SetUin(const std::string& openId) { mOpenId = openId; }
    const std::string& GetUin() const { return mOpenId; }
    std::uint64_t GetFriendInfoLifetime() const { return mFriendInfoLifetime; }
    // The single recall reward the log-in configuration announces.
    void OnCallBackSingleRewardConf(int reward) { mSingleReward = reward; }
    std::int32_t GetSingleRewardConf() const { return mSingleReward; }

private:
    std::string mOpenId;
    std::uint64_t mFriendInfoLifetime = kFriendInfoLifetime;
    std::int32_t mSingleReward = 0;
};

}  // namespace VeyGame
