#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CallBackSystemCallBack.h"

namespace VeyGame {

struct LocalPlayerInfo;

// One reward step of recalling lapsed friends: reached when the recall tally equals step.
struct CallBackRewardInfo {
    std::int32_t step = 0;
    std::string text;
    std::int32_t rewardKind = 0;
    std::int32_t rewardId = 0;
    std::int32_t value4 = 0;
    std::int32_t value5 = 0;
};

// Orders reward steps by their step, ascending.
struct CallBackRewardComp {
    bool operator()(const CallBackRewardInfo& a, const CallBackRewardInfo& b) const { return a.step < b.step; }
};

// Recalling lapsed friends; made and deleted with the player. It keeps today's candidates, the
// reward steps the server configures and the tally before the last recall, sends the recalls
// through the request hub and tells the recall window (events 442, 443 and 444 to the GUI
// manager). Main thread only.
class CallBackSystem : public CallBackSystemCallBack {
public:
    // Seconds a fetched friend's details stay fresh.
    static constexpr std::uint64_t kFriendInfoLifetime = 600;
    // The player's achievement value that counts the friends recalled.
    static constexpr int kRecallTally = 29;

    void SetUin(const std::string& openId) { mOpenId = openId; }
    const std::string& GetUin() const { return mOpenId; }
    std::uint64_t GetFriendInfoLifetime() const { return mFriendInfoLifetime; }

    // Appends every lapsed friend of the friends' rank list, in ascending order of open id; true.
    bool SearchCallBackCandidates();
    void ResetCandidates() { mCandidates.clear(); }
    // The candidate's current rank entry; null when he is no candidate or no longer in the list
    // (the list is rebuilt by rank notifications, so entries are looked up, not kept).
    LocalPlayerInfo* GetTodayCandidate(const std::string& openId) const;
    const std::vector<std::string>& GetCandidates() const { return mCandidates; }
    // Remembers the tally and asks the server to recall the friend (kCmdInviteLostPlayerReq).
    void CallBackFriend(const std::string& openId, const std::string& name);
    // The recall tally: the player's achievement value 29 (0 without a player).
    int GetCalledBackTotalCnt() const;
    const std::vector<CallBackRewardInfo>& GetRewardSteps() const { return mRewards; }
    std::int32_t GetSingleRewardConf() const { return mSingleReward; }
    std::int32_t GetTallyBeforeCall() const { return mTallyBeforeCall; }

    // ---- What the request hub tells ----
    // Rebuilds the reward steps from the server's list (the record lives for the call), sorted.
    void OnRewardConfRefresh(PkgCS::CSInviteLostPlayerConfigNtf* ntf) override;
    void OnCallBackSingleRewardConf(int reward) override { mSingleReward = reward; }
    // Marks the friend recalled, posts 444 when the grown tally reaches a step, then 442.
    void OnCallBackFriendSuccess(std::string openId) override;
    // Resets the tally before the call and posts 443.
    void OnCallBackFriendFailure() override;

private:
    std::string mOpenId;
    std::uint64_t mFriendInfoLifetime = kFriendInfoLifetime;
    std::vector<CallBackRewardInfo> mRewards;
    std::int32_t mSingleReward = 0;
    // Open ids of today's candidates.
    std::vector<std::string> mCandidates;
    std::int32_t mTallyBeforeCall = 0;
};

}  // namespace VeyGame
