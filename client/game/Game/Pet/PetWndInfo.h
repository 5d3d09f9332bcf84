#pragma once

#include <cstdint>

namespace VeyGame {

// The windows of the pet pages' controller. 6 is the lobby's or the timed-round result's own
// shop shown over the pet pages; 19 to 21 are the shop page's heart, gold and diamond tabs.
using WndType = std::int32_t;
constexpr WndType kWndNone = 0;
constexpr WndType kWndPetHome = 1;
constexpr WndType kWndPetDetail = 2;
constexpr WndType kWndSummon = 3;
constexpr WndType kWndUpgrade = 4;
constexpr WndType kWndHandBook = 5;
constexpr WndType kWndBuyShop = 6;
constexpr WndType kWndOverview = 7;
constexpr WndType kWndMonsterMap = 8;
constexpr WndType kWndSkill = 9;
constexpr WndType kWndShield = 10;
constexpr WndType kWndShopHeart = 19;
constexpr WndType kWndShopGold = 20;
constexpr WndType kWndShopDiamond = 21;

// The home grid's modes: 0 browse (a tap opens the detail pop-up), 1 choose a pet for attack
// slot 0 (a tap equips), 2 browse with the detail pop-up in its mode 1.
using PetHomeWndStatue = std::int32_t;
// The detail pop-up's button modes; 5 is the tutorial's.
using PetDetailWndStatue = std::int32_t;
// The summon page's states; 2 is the novice (tutorial) summon.
using PetSummonImplStatue = std::int32_t;
// The synthesis page's states; 1 the tutorial synthesis, 3 the one opened after a full pack.
using PetSynthesisStatue = std::int32_t;
// The overview's states; 2 and 3 are tutorial steps.
using PetOverViewStatue = std::int32_t;

// A window of the controller's back stack: its type and state (-1: the window keeps none).
struct PetWndInfo {
    WndType type = kWndNone;
    std::int32_t state = -1;

    bool operator==(const PetWndInfo& other) const { return type == other.type && state == other.state; }
    bool operator!=(const PetWndInfo& other) const { return !(*this == other); }
};

}  // namespace VeyGame
