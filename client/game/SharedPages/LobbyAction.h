#pragma once

#include <cstdint>

namespace VeyGame {

// The lobby's deferred actions: what the lobby opens once its swiper page's panel has ended its
// hide animation (MainWindow::AfterSwiperChildrenHideAnim, which then sets the action back to
// none). The buy actions open the buy shop on the tab of the same number. Any other value does
// nothing.
enum LobbyAction : std::int32_t {
    kLobbyActionNone = 0,
    kLobbyActionSettings = 1,
    kLobbyActionMailBox = 2,
    kLobbyActionBuyHeart = 3,
    kLobbyActionBuyCoin = 4,
    kLobbyActionBuyDiamond = 5,
    kLobbyActionProfile = 6,
    kLobbyActionPve = 7,
    kLobbyActionNearby = 8,
    kLobbyActionSpecialShow = 9,
    kLobbyActionMatch = 10,
    kLobbyActionPetHome = 11,
    kLobbyActionMonsterMap = 12,
    kLobbyActionPuzzle = 13,
    kLobbyActionScoreShop = 14,
    kLobbyActionActivityCenter = 15,
};

}  // namespace VeyGame
