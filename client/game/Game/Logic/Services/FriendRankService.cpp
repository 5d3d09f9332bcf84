// The friends' rank notifications and the merging of rank pages.
#include "FriendRankService.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ChallengeSystem.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "Player.h"
#include "PuzzleSystem.h"
#include "TypedReply.h"
#include "WeekGameSystem.h"

namespace VeyGame {

namespace {

// Turns the friend and rank messages the server pushes into changes to the player's rank lists,
// followed in several cases by GUI events. Rows reach the lists through MergeRankPage, which gives
// one page to the player, the weekly game system and the challenge system; longer lists are first
// cut into pages by MergeRankRows. The hub's reload flag links the handlers: NotifyReloadFriend
// raises it, and a later rank message lowers it and empties the old entries before merging its own
// rows.
constexpr std::size_t kRankPageRows = 30;
constexpr int kMaxDeletedFriends = 30;
// The copy of an open id stops after this many bytes even when no terminator is found.
constexpr std::size_t kOpenIdBytes = 64;
// The rank request that the notifications send when the player holds no friends' entries yet.
constexpr std::uint32_t kFriendsRankInfo = 7;
constexpr std::int32_t kFirstRankPage = -1;
// The first-ranked player of these kinds goes to the player (friends) or the challenge system.
constexpr std::uint32_t kFriendsRank = 0;
constexpr std::uint32_t kPvpRank = 2;

// A record's count within its array's bound; a negative count is none.
int RankCount(std::int64_t count, int bound) {
    // The clamp runs in 64 bits before the cast, so a huge count cannot wrap into a small one.
    // With a bound of 30, a count of 45 gives 30 and -1 gives 0.
    return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(count, bound)));
}

// A row that stands in for nobody: its open id is shorter than 4 characters.
bool LedByStandIn(const PkgCS::PlayerBaseInfo* rows, int count) {
    return count > 0 && strnlen(rows[0].base.openId, sizeof rows[0].base.openId) < 4;
}

}  // namespace

// The handlers capture this, so the service has to live as long as the hub may still call them.
void FriendRankService::AddNotifications() {
    mHub.AddTypedNotification<PkgCS::CSRankGetNtf>([this](const PkgCS::CSRankGetNtf& ntf) { NotifyRank(ntf); });
    mHub.AddTypedNotification<PkgCS::CSStageSmallMapRankNtf>(
        [this](const PkgCS::CSStageSmallMapRankNtf& ntf) { NotifySmallMapRank(ntf); });
    mHub.AddTypedNotification<PkgCS::CSStageGetSmallMapUnlockedFriendsNtf>(
        [this](const PkgCS::CSStageGetSmallMapUnlockedFriendsNtf& ntf) { NotifySmallMapFriends(ntf); });
    mHub.AddTypedNotification<PkgCS::CSFriendDeleteNtf>(
        PkgCS::kCmdFriendDeleteNtf, [this](const PkgCS::CSFriendDeleteNtf& ntf) { NotifyDeleteFriend(ntf); });
    mHub.AddBareNotification(PkgCS::kCmdFriendReloadNtf, [this] { NotifyReloadFriend(); });
    mHub.AddTypedNotification<PkgCS::UserVipInfoNtf>(
        [this](const PkgCS::UserVipInfoNtf& ntf) { NotifyFriendVipInfoAdditional(ntf); });
}

// The player is dereferenced without a test, so callers check for one first. Without weekly, the
// weekly game system keeps its entries.
void FriendRankService::ClearAllRankEntries(bool weekly) {
    Player& player = *mHub.GetPlayer();
    player.ClearRankInfo();
    if (player.GetChallengeSystem() != nullptr) player.GetChallengeSystem()->ClearRankInfo();
    player.GetPuzzleSystem().ClearRankInfo();
    if (weekly) player.GetWeekGameSystem().ClearRankInfo();
    // Posted after the clearing, so a listener that reads the lists on these events finds them
    // already emptied.
    mHub.PostGuiEvent(GameEvent_RanksCleared);
    mHub.PostGuiEvent(GameEvent_RanksReloaded);
}

// The page goes to the stores before its first row is judged, so false means "stop after this
// page", not "this page was skipped".
bool FriendRankService::MergeRankPage(const PkgCS::RankPage& page) {
    Player& player = *mHub.GetPlayer();
    player.RefreshRankInfo(page);
    player.GetWeekGameSystem().RefreshWeekGameRank(page);
    if (player.GetChallengeSystem() != nullptr) player.GetChallengeSystem()->RefreshPVPRankInfo(page);
    return !LedByStandIn(page.rows, page.rowCount);
}

// A count of 65 is merged as pages of 30, 30 and 5 rows. A count of 0 merges nothing, posts
// nothing and returns true.
bool FriendRankService::MergeRankRows(const PkgCS::PlayerBaseInfo* rows, int count, std::int32_t eventPerPage) {
    auto page = std::make_unique<PkgCS::RankPage>();
    for (int start = 0; start < count; start += static_cast<int>(kRankPageRows)) {
        page->construct();
        page->rowCount = std::min(count - start, static_cast<int>(kRankPageRows));
        for (int i = 0; i < page->rowCount; ++i) page->rows[i] = rows[start + i];
        const bool more = MergeRankPage(*page);
        // Posted before the stop test, so the page that ends the list is announced too.
        if (eventPerPage != 0) mHub.PostGuiEvent(eventPerPage);
        if (!more) return false;
    }
    return true;
}

void FriendRankService::NotifyRank(const PkgCS::CSRankGetNtf& ntf) {
    Player* player = mHub.GetPlayer();
    // Kept because the flag may be lowered below; the end of the method compares the two states.
    const bool reloadOnEntry = mHub.GetRankReloadFlag();
    const bool hasRows = ntf.page.rowCount > 0;
    if (player != nullptr) {
        // An empty page leaves the flag up and the old entries in place, so the lists are not
        // emptied before there are rows to replace them.
        if (mHub.GetRankReloadFlag() && hasRows) {
            mHub.SetRankReloadFlag(false);
            ClearAllRankEntries(false);
        }
        if (ntf.rankKind == kPvpRank) {
            if (player->GetChallengeSystem() != nullptr)
                player->GetChallengeSystem()->RefreshPVPFirstRankInfo(ntf.firstPlayerValue, ntf.firstPlayer);
            // Asked before this page is merged, while the count still shows whether the player
            // held entries beforehand.
            if (player->GetRankCount() == 0) mHub.ReqRank(kFriendsRankInfo, kFirstRankPage);
        } else if (ntf.rankKind == kFriendsRank) {
            player->RefreshFirstRankInfo(ntf.firstPlayerValue, ntf.firstPlayer);
        }
        if (!MergeRankPage(ntf.page)) return;
    } else if (LedByStandIn(ntf.page.rows, ntf.page.rowCount)) {
        return;
    }
    // True when this very call used up the pending reload. Flag up with 5 rows posts both events;
    // flag up with 0 rows leaves it up and posts neither.
    if (reloadOnEntry && !mHub.GetRankReloadFlag() && player != nullptr) {
        mHub.PostGuiEvent(GameEvent_FriendRanksReady);
        mHub.PostGuiEvent(GameEvent_RanksMerged);
    }
}

void FriendRankService::NotifySmallMapRank(const PkgCS::CSStageSmallMapRankNtf& ntf) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return;
    // The record holds at most one page of rows.
    if (!MergeRanksAfterReload(ntf.rows, RankCount(ntf.rowCount, static_cast<int>(kRankPageRows)), false, 0)) return;
    player->GetPuzzleSystem().RefreshSmallMapRankInfo(&ntf);
}

void FriendRankService::NotifySmallMapFriends(const PkgCS::CSStageGetSmallMapUnlockedFriendsNtf& ntf) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return;
    // Same path as the map rank: no weekly clearing and no event per page.
    if (!MergeRanksAfterReload(ntf.rows, RankCount(ntf.rowCount, static_cast<int>(kRankPageRows)), false, 0)) return;
    player->GetPuzzleSystem().RefreshStageRankInfo(&ntf);
}

bool FriendRankService::MergeRanksAfterReload(const PkgCS::PlayerBaseInfo* rows, int count, bool weekly,
                                              std::int32_t eventPerPage) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return false;
    // Unlike NotifyRank, this does not look at the row count: a pending reload empties the entries
    // even when count is 0. The flag goes down first, so code reached by the clearing events sees
    // no reload pending.
    if (mHub.GetRankReloadFlag()) {
        mHub.SetRankReloadFlag(false);
        ClearAllRankEntries(weekly);
    }
    if (player->GetRankCount() == 0) mHub.ReqRank(kFriendsRankInfo, kFirstRankPage);
    return MergeRankRows(rows, count, eventPerPage);
}

void FriendRankService::NotifyDeleteFriend(const PkgCS::CSFriendDeleteNtf& ntf) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return;
    std::vector<std::string> openIds;
    const int count = RankCount(ntf.openIdCount, kMaxDeletedFriends);
    // Each id is copied into its own string with a bounded length.
    for (int i = 0; i < count; ++i) openIds.emplace_back(ntf.openIds[i], strnlen(ntf.openIds[i], kOpenIdBytes));
    player->DeleteRankInfo(openIds);
}

// The old entries stay visible until the next rank message. It needs no player, so a reload
// announced before sign-in is remembered.
void FriendRankService::NotifyReloadFriend() { mHub.SetRankReloadFlag(true); }

void FriendRankService::NotifyFriendVipInfoAdditional(const PkgCS::UserVipInfoNtf& ntf) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return;
    player->RefreshRankVipInfo(&ntf);
    mHub.PostGuiEvent(GameEvent_FriendVip);
}

}  // namespace VeyGame
