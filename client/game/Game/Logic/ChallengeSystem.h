#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ChallengeRecords.h"
#include "LocalPlayerInfo.h"
#include "RankRecords.h"
#include "ScoreRecords.h"

namespace VeyGame {

// Who challenged whom, kept per other player: 0 he challenged the player, 1 the player
// challenged him.
using ChallengeState = std::int32_t;

// What the next start of a round does: kind -1 nothing, 0 start a challenge against openId,
// 1 accept the challenge received from openId.
struct LocalRecord {
    std::int32_t value = 0;
    std::int32_t kind = -1;
    std::string openId;
};

// One asynchronous challenge as the server summarises it, with the other player's name and
// picture when a detail record came with it.
class LocalChallengeInfo {
public:
    // The shared empty record look-ups hand out; never changed.
    static LocalChallengeInfo NullInfo;

    LocalChallengeInfo() { Construct(); }
    explicit LocalChallengeInfo(const PkgCS::challengesimpleinfo& summary) {
        Construct();
        Parse(summary);
    }
    LocalChallengeInfo(const LocalChallengeInfo&) = default;
    LocalChallengeInfo& operator=(const LocalChallengeInfo&) = default;
    virtual ~LocalChallengeInfo() = default;

    void Construct();
    // Everything of the summary; name and picture URL stay as they are.
    virtual void Parse(const PkgCS::challengesimpleinfo& summary);

    std::string sender;
    std::string receiver;
    std::uint64_t timeValue = 0;
    std::uint64_t lastValue = 0;
    std::int32_t stake = 0;
    std::int32_t senderScore = 0;
    std::int32_t receiverScore = 0;
    std::int32_t status = 0;
    // The winner's open id; empty while the challenge is open.
    std::string winner;
    std::string name;
    std::string pictureUrl;
};

// True for an entry without PvP activity (a missing PvP record counts as all zero).
bool IsPVP(const LocalPlayerInfo& entry);

// The PvP order: active players first, then the higher PvP score (rank kind 2), then the player
// himself, then the smaller open id.
struct LocalPlayerInfoPVPComp {
    explicit LocalPlayerInfoPVPComp(std::string ownOpenId) : mOwnOpenId(std::move(ownOpenId)) {}
    bool operator()(const LocalPlayerInfo* a, const LocalPlayerInfo* b) const;

    std::string mOwnOpenId;
};

// The player's asynchronous PvP: the PvP rank list, the top PvP player, open and finished
// challenges, who challenged whom, the recommended rival and the action the next round carries
// out. Owned by the player; filled by the request hub.
class ChallengeSystem {
public:
    ChallengeSystem();

    void SetUin(const std::string& openId) { mOwnOpenId = openId; }
    const std::string& GetUin() const { return mOwnOpenId; }

    // ---- Rank list ----
    void ClearRankInfo();
    // Nothing for a negative page; a built-in computer player is never the first player.
    void RefreshPVPFirstRankInfo(int page, const PkgCS::FirstPlayerRank& first);
    // Merges a rank page (computer players left out), then sorts and numbers.
    void RefreshPVPRankInfo(const PkgCS::RankPage& page);
    // Sorts with the PvP order and numbers from the first player on (first page x 30 + 0, 1, ...).
    void SortRankInfo();
    // Remembers the rank number of the first entry without PvP activity, once.
    void FindFirstNOPVP();
    int GetIndexByOpenId(const std::string& openId) const;
    LocalPlayerInfo& GetPlayerBaseInfoByUin(const std::string& openId);
    LocalPlayerInfo* GetPlayerBaseInfoPtrByUin(const std::string& openId);
    std::size_t GetRankCount() const { return mRankList.size(); }
    // The i-th entry in PvP order, null past the end.
    LocalPlayerInfo* GetRankEntry(std::size_t i) const { return i < mRankList.size() ? mRankList[i] : nullptr; }
    // Whether the player accepts challenges (unknown players and players without a status
    // attribute do).
    bool GetPvpControl(const std::string& openId) const;
    // Overwrites the own rank entry's PvP record, when it has one.
    void RefreshMyPvpData(const PkgCS::pvpdata& pvp);
    void RefreshRecommInfo(const PkgCS::PlayerBaseInfo& base);
    const LocalPlayerInfo& GetRecommInfo() const { return mRecommended; }
    int GetFirstPage() const { return mFirstPage; }
    const std::string& GetFirstOpenId() const { return mFirstOpenId; }
    std::int32_t GetFirstValue() const { return mFirstValue; }
    std::int32_t GetFirstNoPvp() const { return mFirstNoPvp; }

    // ---- Challenges ----
    // Summaries (and, when given, one detail record per summary) from a list notification or a
    // start reply: decided ones move to the finished list, open ones are added or updated.
    void RefreshChallengeInfo(int count, const PkgCS::challengesimpleinfo* summaries,
                              const PkgCS::PlayerDetail* details);
    // The open challenge of the summary's pair: finished when it names a winner (states kept),
    // else rewritten from the summary alone.
    void UpdateChallengeInfo(const PkgCS::challengesimpleinfo& summary);
    bool IsExistChallenge(const LocalChallengeInfo& info) const;
    bool IsExistFinishChallenge(const LocalChallengeInfo& info) const;
    void DeleteChallengeInfo(const std::string& sender, const std::string& receiver);
    void AddChallengeState(const std::string& openId, ChallengeState state);
    void DeleteChallengeState(const std::string& openId, ChallengeState state);
    // 1 when any state is 1, else 0 when any is 0, else -1.
    int GetChallengeState(const std::string& openId) const;
    // Open challenges the player received.
    int GetRecvCount() const;
    LocalChallengeInfo& GetChallInfoByUin(const std::string& sender, const std::string& receiver);
    LocalChallengeInfo* GetChallInfoByTwoOpenID(const std::string& sender, const std::string& receiver);
    int GetChallStatus(const std::string& sender, const std::string& receiver) const;
    LocalChallengeInfo& GetChallResultInfoByUin(const std::string& sender, const std::string& receiver);
    // 0 when the sender won, 1 when the receiver won, -1 otherwise.
    int GetFinishChallengeResult(const std::string& sender, const std::string& receiver) const;
    void UpdateRecCall(const std::string& sender);
    void UpdateSendCall(const std::string& receiver);
    const std::vector<LocalChallengeInfo>& GetOpenChallenges() const { return mOpen; }
    const std::vector<LocalChallengeInfo>& GetFinishedChallenges() const { return mFinished; }

    // ---- The pending action ----
    LocalRecord& GetPendingAction() { return mPending; }
    const LocalRecord& GetPendingAction() const { return mPending; }
    std::string mPendingRival;
    // A round with a pending action was left: the action is dropped.
    void DropPendingAction();
    bool mPendingDropped = false;
    std::uint8_t mSendListKind = 1;
    std::uint8_t mRecvListKind = 1;
    std::int32_t mOwnPvpRank = 0;
    // Entries in the whole PvP rank list as the last rank reply counted them (30 to a page).
    std::int32_t mPvpRankTotal = 0;

private:
    std::vector<LocalChallengeInfo>::iterator FindOpen(const std::string& sender, const std::string& receiver);

    std::string mOwnOpenId;
    std::map<std::string, LocalPlayerInfo> mEntries;
    std::vector<LocalPlayerInfo*> mRankList;
    std::map<std::string, std::vector<ChallengeState>> mStates;
    std::int32_t mFirstPage = -1;
    std::string mFirstOpenId;
    std::int32_t mFirstValue = 0;
    LocalRecord mPending;
    LocalPlayerInfo mRecommended;
    std::vector<LocalChallengeInfo> mOpen;
    std::vector<LocalChallengeInfo> mFinished;
    std::int32_t mFirstNoPvp = -1;
};

}  // namespace VeyGame
