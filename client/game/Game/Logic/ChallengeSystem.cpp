/*
 * Keeps the signed-in player's asynchronous PvP state from server records. Rank pages are merged
 * into mEntries, which owns the entries, while mRankList holds pointers to them in PvP order; each
 * merge ends in a sort, a renumbering and a search for the first idle entry. Challenges are
 * identified by their sender and receiver pair: RefreshChallengeInfo files them in mOpen, moves
 * them to mFinished once a winner is named, and keeps mStates in step. The own open id has to be
 * set before records arrive, because the sort order and the direction of a challenge depend on it.
 */
#include "ChallengeSystem.h"

#include <algorithm>

#include "RecordText.h"

namespace VeyGame {

LocalChallengeInfo LocalChallengeInfo::NullInfo;

// Both constructors rely on this for a known start. The empty winner matters most: it is what
// makes a record count as open.
void LocalChallengeInfo::Construct() {
    sender.clear();
    receiver.clear();
    timeValue = 0;
    lastValue = 0;
    stake = 0;
    senderScore = 0;
    receiverScore = 0;
    status = 0;
    winner.clear();
    name.clear();
    pictureUrl.clear();
}

void LocalChallengeInfo::Parse(const PkgCS::challengesimpleinfo& summary) {
    sender = RecordText(summary.senderOpenId);
    receiver = RecordText(summary.receiverOpenId);
    // Despite its name, timeValue receives the challenge id; the time of the summary goes to
    // lastValue.
    timeValue = summary.challengeId;
    lastValue = summary.challengeTime;
    stake = static_cast<std::int32_t>(summary.value2);
    senderScore = static_cast<std::int32_t>(summary.senderScore);
    receiverScore = static_cast<std::int32_t>(summary.receiverScore);
    status = static_cast<std::int32_t>(summary.status);
    winner = RecordText(summary.winnerOpenId);
}

// The name reads the other way round: true means idle. One of the three tests is enough to make an
// entry active, and value9 has to exceed 1, so a record with value9 == 1 and the other two at 0 is
// still idle.
bool IsPVP(const LocalPlayerInfo& entry) {
    if (!entry.hasPvp) return true;
    const PkgCS::pvpdata& pvp = entry.pvp;
    const bool active = static_cast<std::int32_t>(pvp.value4) > 0 || pvp.value6 != 0 || pvp.value9 > 1;
    return !active;
}

bool LocalPlayerInfoPVPComp::operator()(const LocalPlayerInfo* a, const LocalPlayerInfo* b) const {
    const bool activeA = !IsPVP(*a);
    const bool activeB = !IsPVP(*b);
    // Activity outranks the score: an active player with 100 points sorts before an idle one with
    // 900.
    if (activeA != activeB) return activeA;
    auto scoreA = a->scores.find(2);
    auto scoreB = b->scores.find(2);
    if (scoreA != a->scores.end() && scoreB != b->scores.end() && scoreA->second.score != scoreB->second.score) {
        return scoreA->second.score > scoreB->second.score;
    }
    // Comparing the own entry with itself must give false, since std::sort requires that no
    // element comes before itself; hence the second test instead of a plain true.
    if (a->openId == mOwnOpenId) return b->openId != mOwnOpenId;
    if (b->openId == mOwnOpenId) return false;
    return a->openId < b->openId;
}

ChallengeSystem::ChallengeSystem() = default;

void ChallengeSystem::ClearRankInfo() {
    // The list points into the map, so the two have to be emptied together. mFirstNoPvp is not
    // reset here.
    mRankList.clear();
    mEntries.clear();
}

void ChallengeSystem::RefreshPVPFirstRankInfo(int page, const PkgCS::FirstPlayerRank& first) {
    if (page < 0) return;
    // The page is taken over even when the first player turns out to be a computer player; in that
    // case the earlier first open id and value stay.
    mFirstPage = page;
    const std::string openId = RecordText(first.openId);
    if (!LocalPlayerInfo::IsNpc(openId)) {
        mFirstValue = static_cast<std::int32_t>(first.value);
        mFirstOpenId = openId;
    }
}

void ChallengeSystem::RefreshPVPRankInfo(const PkgCS::RankPage& page) {
    // At most 30 rows are read whatever the count says: a rowCount of 45 still ends after row 29.
    // The same 30 is the page size used for numbering.
    for (std::int32_t i = 0; i < page.rowCount && i < 30; ++i) {
        const std::string openId = RecordText(page.rows[i].base.openId);
        auto found = mEntries.find(openId);
        if (found == mEntries.end()) {
            LocalPlayerInfo entry(page.rows[i]);
            if (entry.IsNpc()) continue;
            auto inserted = mEntries.emplace(openId, entry).first;
            // Pointers into a std::map stay valid while other entries are inserted, which is what
            // lets the list refer to entries instead of copying them.
            mRankList.push_back(&inserted->second);
        } else {
            // A known player is parsed in place, so his pointer in mRankList stays good and he is
            // not listed twice.
            found->second.Parse(page.rows[i]);
        }
    }
    // Sorting must come first, because FindFirstNOPVP walks the sorted list and reads the rank
    // numbers assigned there.
    SortRankInfo();
    FindFirstNOPVP();
}

void ChallengeSystem::SortRankInfo() {
    std::sort(mRankList.begin(), mRankList.end(), LocalPlayerInfoPVPComp(mOwnOpenId));
    // When the first player is not in the list, this stays 0 and the numbering starts at the top
    // of the list.
    std::size_t first = 0;
    for (std::size_t i = 0; i < mRankList.size(); ++i) {
        if (mRankList[i]->openId == mFirstOpenId) {
            first = i;
            break;
        }
    }
    // With first page 2 and the first player at index 3, index 3 gets 60 and index 5 gets 62.
    // Entries sorted before the first player keep the rank number they had.
    for (std::size_t i = first; i < mRankList.size(); ++i) {
        mRankList[i]->rankNum = mFirstPage * 30 + static_cast<std::int32_t>(i - first);
    }
}

void ChallengeSystem::FindFirstNOPVP() {
    // A remembered number is not replaced by later pages, and nothing is remembered until a first
    // player is known.
    if (mFirstNoPvp != -1 || mFirstOpenId.empty()) return;
    for (const LocalPlayerInfo* entry : mRankList) {
        if (IsPVP(*entry)) {
            mFirstNoPvp = entry->rankNum;
            return;
        }
    }
}

// The result is the position in the sorted list, not the rank number; it can change with the next
// sort.
int ChallengeSystem::GetIndexByOpenId(const std::string& openId) const {
    for (std::size_t i = 0; i < mRankList.size(); ++i) {
        if (mRankList[i]->openId == openId) return static_cast<int>(i);
    }
    return -1;
}

LocalPlayerInfo* ChallengeSystem::GetPlayerBaseInfoPtrByUin(const std::string& openId) {
    auto found = mEntries.find(openId);
    return found != mEntries.end() ? &found->second : nullptr;
}

// An unknown id yields the shared NullInfo entry by mutable reference, so callers should only read
// from it. Use the pointer variant to tell a missing player apart.
LocalPlayerInfo& ChallengeSystem::GetPlayerBaseInfoByUin(const std::string& openId) {
    LocalPlayerInfo* entry = GetPlayerBaseInfoPtrByUin(openId);
    return entry != nullptr ? *entry : LocalPlayerInfo::NullInfo;
}

bool ChallengeSystem::GetPvpControl(const std::string& openId) const {
    auto found = mEntries.find(openId);
    if (found == mEntries.end()) return true;
    const PkgCS::attrdataunion* status = found->second.FindAttr(10);
    // Only a non-zero fifth status word means that challenges are declined.
    return status == nullptr || status->statusmark.statusWords[4] == 0;
}

void ChallengeSystem::RefreshMyPvpData(const PkgCS::pvpdata& pvp) {
    auto found = mEntries.find(mOwnOpenId);
    if (found == mEntries.end()) return;
    LocalPlayerInfo& own = found->second;
    auto attr = own.attrs.find(16);
    if (attr == own.attrs.end()) return;
    // The record is kept twice, in attribute 16 and in the entry's own pvp field that IsPVP reads;
    // both are written so they agree. The list is not sorted again here.
    attr->second.pvpdata = pvp;
    own.pvp = pvp;
}

void ChallengeSystem::RefreshRecommInfo(const PkgCS::PlayerBaseInfo& base) { mRecommended = LocalPlayerInfo(base); }

std::vector<LocalChallengeInfo>::iterator ChallengeSystem::FindOpen(const std::string& sender,
                                                                    const std::string& receiver) {
    return std::find_if(mOpen.begin(), mOpen.end(),
                        [&](const LocalChallengeInfo& c) { return c.sender == sender && c.receiver == receiver; });
}

void ChallengeSystem::RefreshChallengeInfo(int count, const PkgCS::challengesimpleinfo* summaries,
                                           const PkgCS::PlayerDetail* details) {
    if (count <= 0 || summaries == nullptr) return;
    for (int i = 0; i < count; ++i) {
        // The constructor reads the summary only, so name and picture come from the detail record
        // of the same index.
        LocalChallengeInfo record(summaries[i]);
        if (details != nullptr) {
            record.name = RecordText(details[i].nickName);
            record.pictureUrl = RecordText(details[i].avatarUrl);
        }
        const bool mine = record.sender == mOwnOpenId;
        if (!record.winner.empty()) {
            // The finished list is checked by pair, not by challenge id: a repeated result is not
            // added again, and a further result for the same pair is kept out until UpdateRecCall
            // or UpdateSendCall removes the old one.
            if (!IsExistFinishChallenge(record)) mFinished.push_back(record);
            auto open = FindOpen(record.sender, record.receiver);
            if (open != mOpen.end()) {
                mOpen.erase(open);
                // The state is filed under the other player: a challenge received from him was
                // stored as 0 under the sender, one sent to him as 1 under the receiver. Removal
                // has to mirror the branch that added it.
                if (!mine) {
                    DeleteChallengeState(record.sender, 0);
                } else {
                    DeleteChallengeState(record.receiver, 1);
                }
            }
        } else if (IsExistChallenge(record)) {
            UpdateChallengeInfo(summaries[i]);
        } else {
            mOpen.push_back(record);
            if (!mine) {
                AddChallengeState(record.sender, 0);
            } else {
                AddChallengeState(record.receiver, 1);
            }
        }
    }
}

void ChallengeSystem::UpdateChallengeInfo(const PkgCS::challengesimpleinfo& summary) {
    LocalChallengeInfo record(summary);
    auto open = FindOpen(record.sender, record.receiver);
    if (open == mOpen.end()) return;
    if (!record.winner.empty()) {
        mFinished.push_back(record);
        mOpen.erase(open);
    } else {
        *open = record;
    }
}

bool ChallengeSystem::IsExistChallenge(const LocalChallengeInfo& info) const {
    return std::any_of(mOpen.begin(), mOpen.end(), [&](const LocalChallengeInfo& c) {
        return c.sender == info.sender && c.receiver == info.receiver;
    });
}

bool ChallengeSystem::IsExistFinishChallenge(const LocalChallengeInfo& info) const {
    return std::any_of(mFinished.begin(), mFinished.end(), [&](const LocalChallengeInfo& c) {
        return c.sender == info.sender && c.receiver == info.receiver;
    });
}

// Removes the open record only; the matching entry in mStates is left to the caller.
void ChallengeSystem::DeleteChallengeInfo(const std::string& sender, const std::string& receiver) {
    auto open = FindOpen(sender, receiver);
    if (open != mOpen.end()) mOpen.erase(open);
}

void ChallengeSystem::AddChallengeState(const std::string& openId, ChallengeState state) {
    mStates[openId].push_back(state);
}

void ChallengeSystem::DeleteChallengeState(const std::string& openId, ChallengeState state) {
    auto found = mStates.find(openId);
    if (found == mStates.end()) return;
    std::vector<ChallengeState>& states = found->second;
    // Only one occurrence goes, because the list holds one state per added challenge: removing 0
    // from 0, 1, 0 leaves 1, 0.
    auto at = std::find(states.begin(), states.end(), state);
    if (at == states.end()) return;
    states.erase(at);
    // Dropping the empty list keeps mStates limited to players who still have a state.
    if (states.empty()) mStates.erase(found);
}

int ChallengeSystem::GetChallengeState(const std::string& openId) const {
    auto found = mStates.find(openId);
    if (found == mStates.end()) return -1;
    const std::vector<ChallengeState>& states = found->second;
    if (std::find(states.begin(), states.end(), 1) != states.end()) return 1;
    if (std::find(states.begin(), states.end(), 0) != states.end()) return 0;
    return -1;
}

int ChallengeSystem::GetRecvCount() const {
    return static_cast<int>(std::count_if(mOpen.begin(), mOpen.end(),
                                          [&](const LocalChallengeInfo& c) { return c.receiver == mOwnOpenId; }));
}

// The pointer refers to an element of the mOpen vector and is good only until open challenges are
// next added or removed.
LocalChallengeInfo* ChallengeSystem::GetChallInfoByTwoOpenID(const std::string& sender, const std::string& receiver) {
    auto open = FindOpen(sender, receiver);
    return open != mOpen.end() ? &*open : nullptr;
}

LocalChallengeInfo& ChallengeSystem::GetChallInfoByUin(const std::string& sender, const std::string& receiver) {
    LocalChallengeInfo* open = GetChallInfoByTwoOpenID(sender, receiver);
    return open != nullptr ? *open : LocalChallengeInfo::NullInfo;
}

int ChallengeSystem::GetChallStatus(const std::string& sender, const std::string& receiver) const {
    for (const LocalChallengeInfo& c : mOpen) {
        if (c.sender == sender && c.receiver == receiver) return c.status;
    }
    return -1;
}

LocalChallengeInfo& ChallengeSystem::GetChallResultInfoByUin(const std::string& sender, const std::string& receiver) {
    for (LocalChallengeInfo& c : mFinished) {
        if (c.sender == sender && c.receiver == receiver) return c;
    }
    return LocalChallengeInfo::NullInfo;
}

int ChallengeSystem::GetFinishChallengeResult(const std::string& sender, const std::string& receiver) const {
    for (const LocalChallengeInfo& c : mFinished) {
        if (c.sender == sender && c.receiver == receiver) {
            if (c.winner == sender) return 0;
            if (c.winner == receiver) return 1;
            // The first record of the pair settles the answer; a winner matching neither side
            // gives -1, the same as no record.
            return -1;
        }
    }
    return -1;
}

// Takes away one finished challenge that the player received from this sender, which lets a new
// result for the pair be filed.
void ChallengeSystem::UpdateRecCall(const std::string& sender) {
    auto at = std::find_if(mFinished.begin(), mFinished.end(),
                           [&](const LocalChallengeInfo& c) { return c.sender == sender && c.receiver == mOwnOpenId; });
    if (at != mFinished.end()) mFinished.erase(at);
}

void ChallengeSystem::UpdateSendCall(const std::string& receiver) {
    auto at = std::find_if(mFinished.begin(), mFinished.end(), [&](const LocalChallengeInfo& c) {
        return c.sender == mOwnOpenId && c.receiver == receiver;
    });
    if (at != mFinished.end()) mFinished.erase(at);
}

void ChallengeSystem::DropPendingAction() {
    // The rival has to be compared before mPending is reset, since the reset empties the open id.
    // A rival other than the pending one is kept.
    if (!mPendingRival.empty() && mPendingRival == mPending.openId) mPendingRival.clear();
    mPending = LocalRecord{};
    mPendingDropped = true;
}

}  // namespace VeyGame
