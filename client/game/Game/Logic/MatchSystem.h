#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "AccountRecords.h"
#include "ChallengeRecords.h"
#include "DefinitionsRecords.h"
#include "PetShieldSystem.h"
#include "PetSkillSystem.h"
#include "PvpMatchStatus.h"

namespace VeyGame {

// The player's own state in a live match and the phrase waiting to go to the rival.
struct LocalMyInfo {
    std::int32_t status = 0;
    std::int32_t score = 0;
    // Sent back with the score report.
    std::int32_t token = 0;
    std::int32_t value4 = 0;
    std::string chatText;
};

// The current rival of a live match: who he is, his live status and the pet, shield and skills
// he brings (read from the block after his texts).
struct LocalRivalInfo {
    LocalRivalInfo() { Reset(); }
    // Empties the texts and zeroes the values from the rival value through the pet species; the
    // other pet values, the shield and the skills stay.
    void Reset();

    std::string openId;
    std::string nickname;
    std::string pictureUrl;
    std::int32_t rivalValue = 0;
    std::int32_t rivalStatus = 0;
    std::int32_t rivalScore = 0;
    std::uint64_t rivalValue64 = 0;
    bool heartbeatOn = false;
    bool waitingForResult = false;
    std::string chatText;
    std::int32_t lastValue = 0;
    bool rivalFlag = false;
    std::int32_t rivalLastValue = 0;
    // -1 or 0: no pet.
    std::int32_t petSpecies = 0;
    std::int32_t petValue1 = 0;
    std::int32_t petValue2 = 0;
    std::int32_t petValue15 = 0;
    // The rival's shield; -1 in every field until the first rival is stored.
    PetShield shield;
    std::vector<PetSkill> skills;
};

// The player's live PvP: match types with stakes and fees, the opening tables, the chosen type
// and its stake, the wait for a rival, the rival, the own status, and the heartbeats and polls
// that keep client and server in step. Owned by the player, which updates it every frame; the
// request hub drives its states.
class MatchSystem {
public:
    // Id of the first reward configuration ever seen of kind 1 (diamond) and of kind 2 (landlord);
    // set once, kept across log-outs.
    static std::int32_t s_DiamondCheck;
    static std::int32_t s_LandLordCheck;

    // Seconds between heartbeats while the rival is known, and how many go out unanswered before
    // the match is given up.
    static constexpr float kHeartBeatPeriod = 2.0f;
    static constexpr int kMaxHeartBeats = 21;

    MatchSystem() = default;

    void RefreshConfig(int count, const PkgCS::PvpMatchRewardConfig* configs);
    const PkgCS::PvpMatchRewardConfig* GetConfigById(int id) const;
    void RefreshTimeConfig(int count, const PkgCS::PvpMatchTimeConfig* configs);
    void RefreshRichTimeConfig(int count, const PkgCS::PvpMatchTimeConfig* configs);
    const PkgCS::PvpMatchTimeConfig* GetTimeConfigById(int id) const;
    const PkgCS::PvpMatchTimeConfig* GetRichTimeConfigById(int id) const;
    // The number of rich-match slots held (one per slot id).
    int GetRichTimeCount() const { return static_cast<int>(mRichTimes.size()); }
    // A gold match: known, a player is signed in, and its kind is neither 1 nor 2.
    bool IsMoneyMatch(int id) const;

    // Takes the chosen type's stake from the shown gold (gold match) or diamonds (other kinds);
    // nothing without a chosen type, a player, a known type, or with a ticket for the type, and
    // nothing while a stake is shown taken already.
    void MakeABet();
    // Gives the shown stake back under the same conditions, once: only while one is shown taken
    // (the shown totals keep what the client took on top of the server's totals, so a stake given
    // back twice would show money the server does not hold).
    void CancelABet();
    // Whether a stake is shown taken that CancelABet would give back.
    bool StakeShown() const { return mStakeShown != Stake::kNone; }
    // Starts or stops the wait for a rival; the limit in seconds holds only while waiting.
    void StartMatch(bool start, int seconds);
    // The wait, heartbeat, result, chat, again and idle timers.
    void Update(float dt);
    // Game event 204 to the pages, heartbeats off, entity event 396 to the components.
    void NotifyMatchFailed();
    void SetCurrentRivalInfo(const PkgCS::PvpRivalInfo& rival);
    // Status, score, the 64-bit value, chat text, flag and last word; the open id stays.
    void UpdateRivalStatus(const PkgCS::RivalStatus& status);

    // Starts the program-wide timer accumulators and the heartbeat counter again at 0.
    static void ResetTimers();

    LocalRivalInfo& GetRival() { return mRival; }
    LocalMyInfo& GetMine() { return mMine; }
    bool IsWaiting() const { return mWaiting; }
    float GetWaitLimit() const { return mWaitLimit; }

    bool mChatPollOn = false;
    bool mAgainPollOn = false;
    // The live match in progress (its id goes with a round start).
    std::uint32_t mMatchId = 0;
    // Forgets the "again" status of a rematch (a round start was answered).
    void ClearAgainStatus() { mAgainPollOn = false; }
    bool mIdlePollOn = false;
    // The last phrase the server confirmed in the match chat.
    std::string mChatText;
    // 1: no match type chosen; 0: a type is chosen and its stake taken.
    std::int32_t mBetState = 1;
    std::int32_t mChosenType = 0;
    bool mRematch = false;
    std::int32_t mRematchStage = -1;
    std::int32_t mMinDiamonds = 0;
    std::int32_t mMinGold = 0;
    std::int32_t mMinLevel = 0;
    std::int32_t mClosingValues[2] = {0, 0};

private:
    enum class Stake { kNone, kGold, kDiamonds };
    // The currency of the stake the shown totals lack, until it is given back.
    Stake mStakeShown = Stake::kNone;
    // The chosen type's configuration when a stake may move, else null.
    const PkgCS::PvpMatchRewardConfig* StakeConfig() const;

    std::map<std::int32_t, PkgCS::PvpMatchRewardConfig> mRewards;
    std::map<std::int32_t, PkgCS::PvpMatchTimeConfig> mTimes;
    std::map<std::int32_t, PkgCS::PvpMatchTimeConfig> mRichTimes;
    LocalRivalInfo mRival;
    LocalMyInfo mMine;
    bool mWaiting = false;
    float mWaitLimit = 0.0f;
};

}  // namespace VeyGame
