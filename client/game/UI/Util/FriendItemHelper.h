#pragma once

#include <string>

#include "LevelbeginBinder.h"

namespace VeyGame {

// Fills one row of the level mode's or the weekly contest's friends' rank list, a row cloned from
// the template tpl_LevelFriend and bound by its binder. Keeps no state: it reads the player model
// and writes the row's controls. Main thread only.
class FriendItemHelper {
public:
    // Avatar-ready callback handed to the avatar manager: (key, size).
    using AvatarReady = void (*)(const char*, int);

    // Name or rival picture, avatar request, landlord mark and border of the player with openId,
    // looked up in the level mode's friends (weekly false) or the weekly contest's ranking. A
    // player without an entry leaves the row unchanged.
    void SetFriendItemBaseInfoByUni(const std::string& openId, const tpl_LevelFriendBinder& row,
                                    AvatarReady avatarReady, bool weekly) const;
    // The score with digits grouped by three.
    void SetScore(const tpl_LevelFriendBinder& row, int score) const;
    // Rank number in the own or other style, the top-three badge for ranks 1 to 3 (other ranks
    // leave it as it was) and the give-heart button.
    void SetRank(const tpl_LevelFriendBinder& row, int rank, bool own, bool hideGiveHeart) const;
    // Shows the cached avatar of openId, or the placeholder when none is cached.
    void SetRankImageContent(const std::string& openId, const tpl_LevelFriendBinder& row) const;
};

}  // namespace VeyGame
