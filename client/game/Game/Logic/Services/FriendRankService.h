#pragma once

// The friends'-rank service of the request hub.

#include <cstdint>

namespace PkgCS {
struct CSFriendDeleteNtf;
struct CSRankGetNtf;
struct CSStageGetSmallMapUnlockedFriendsNtf;
struct CSStageSmallMapRankNtf;
struct PlayerBaseInfo;
struct RankPage;
struct UserVipInfoNtf;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// The friends' ranks the server pushes: rank pages (kCmdRankGetNtf), the map-area ranks (kCmdStageSmallMapRankNtf,
// kCmdStageGetSmallMapUnlockedFriendsNtf), a removed friend (314), the announcement that the ranks come again (316) and
// the friends' VIP details (327); and the merging of rank pages into the player, the weekly contest and the challenge
// system that the all-friends rank reply shares (see FriendService). The reload flag is the hub's
// (GameNetHandler::GetRankReloadFlag). A notification changes nothing while nobody is signed in,
// except the reload announcement. Owned by the hub, main thread only.
class FriendRankService {
public:
    // The hub owns the service and outlives it.
    explicit FriendRankService(GameNetHandler& hub) : mHub(hub) {}

    // Registers the friends'-rank notifications with the session.
    void AddNotifications();

    // The readers of the notifications.
    void NotifyRank(const PkgCS::CSRankGetNtf& ntf);
    void NotifySmallMapRank(const PkgCS::CSStageSmallMapRankNtf& ntf);
    void NotifySmallMapFriends(const PkgCS::CSStageGetSmallMapUnlockedFriendsNtf& ntf);
    // At most 30 open ids.
    void NotifyDeleteFriend(const PkgCS::CSFriendDeleteNtf& ntf);
    void NotifyReloadFriend();
    void NotifyFriendVipInfoAdditional(const PkgCS::UserVipInfoNtf& ntf);

    // Empties the rank entries of the player, the challenge and level systems (and the weekly
    // contest when asked), then tells the pages. Needs the player.
    void ClearAllRankEntries(bool weekly);
    // Merges one page into the player, the weekly contest and the challenge system; false when the
    // page is led by a stand-in row (an open id under 4 characters), which ends the list. Needs the
    // player.
    bool MergeRankPage(const PkgCS::RankPage& page);
    // Merges rows as consecutive pages of 30, posting eventPerPage (when not 0) after each; false
    // when a page ended the list. Needs the player.
    bool MergeRankRows(const PkgCS::PlayerBaseInfo* rows, int count, std::int32_t eventPerPage);
    // The rows of a rank reply or of a map-area rank notification: a pending reload first empties
    // the rank entries (the weekly contest's too when weekly), the rank page is asked for while
    // the player holds no entry, then the rows merge as MergeRankRows merges them. False when a
    // page ended the list, or without a player.
    bool MergeRanksAfterReload(const PkgCS::PlayerBaseInfo* rows, int count, bool weekly, std::int32_t eventPerPage);

private:
    GameNetHandler& mHub;
};

}  // namespace VeyGame
