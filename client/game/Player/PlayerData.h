#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Core/Singleton.h"
#include "PropBuy.h"
#include "UserGameVO.h"

namespace VeyGame {

// The game's per-run player values: the timed battle's value record, the props bought for the
// coming battle with a backup of the last started battle's, the prop slots and board skin the
// lobby chose, and the player's stock of free props. Pages, the round's rules and the request hub
// keep pointers to the one instance and to its userGameVO for the whole run. Main thread only.
class PlayerData : public Talum::Singleton<PlayerData> {
public:
    PlayerData() = default;
    ~PlayerData() override = default;
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // Nothing to prepare; called with the other managers at start-up.
    void Initialize() {}
    // Brings every field back to its start value in place, so that pointers to this object and
    // to its userGameVO stay valid across a log-out.
    void Reset();

    // Appends the prop to userGameVO.boughtProps.
    void BuyProp(int propId, PropBuy::PropBuyMethod method);
    // Removes the first bought entry of the prop, if any.
    void UseProp(int propId);
    // Replaces backupProps by a copy of the bought props.
    void BackupProps();
    // Whether the bought props are exactly those of the last started battle (same count, every
    // entry found there with the same method); false when nothing is bought.
    bool IsBuyOldProps() const;

    // Whether a prop of the item panel's slot (0-based, display order) is among the bought ones.
    bool FindUnusedProp(int slot) const;
    // The prop shown in the item panel's slot (0-based, display order): 1 to 5 outside PvP, 6, 7,
    // then 1 to 5 in PvP; 6 (8 in PvP) past the price table; 0 while nobody is logged in.
    static int GetPropIdOfSlot(int slot);
    // 0 while the player owns free props of the id; else the table's price, the discounted column
    // when discounted is set (0 without the timed-mode tables).
    int GetCost(int propId, bool discounted) const;
    // The summed cost of the bought props paid with gold.
    int GetTotalCost(bool discounted) const;
    // Rebuilds the bought props from the backup: props that have a slot and are still in stock or
    // unlocked at playerLevel (a spent free prop comes back paid); then drops paid props, highest
    // id first, until the player's gold covers them.
    void RestoreProps(int playerLevel);
    // Drops every paid prop when the gold does not cover them all, then every prop without a
    // slot, out of stock (free) or locked at playerLevel (paid).
    void CheckProps(int playerLevel);

    // What the prop rules read of the signed-in player: its gold and whether it plays a PvP kind
    // of battle.
    struct SignedInPlayer {
        std::uint32_t gold = 0;
        bool pvp = false;
    };
    // Fills the record and answers true while a player is signed in. Registered by the player
    // model's layer, which sits above these values; unset, nobody counts as signed in.
    static bool (*sSignedInPlayer)(SignedInPlayer& out);

    UserGameVO userGameVO;
    std::vector<PropBuy> backupProps;
    std::int32_t unlockedPropSlots = 0;
    std::int32_t skinIndex = 0;
    std::map<std::int32_t, std::int32_t> propStock;  // prop id -> free props owned
};

}  // namespace VeyGame
