/*
 * Manages the props bought for a battle and decides which of them the player can still have.
 * Purchases go into userGameVO.boughtProps, BackupProps copies that list, and RestoreProps later
 * rebuilds it from the copy. Prices and unlock levels come from the timed-mode tables, gold from
 * the registered sSignedInPlayer callback, and free props from propStock. A bought list that
 * matches the backup is priced from the discounted column.
 */
#include "PlayerData.h"

#include <algorithm>
#include <new>

#include "TimedTables.h"
#include "VeyGameConfig.h"

namespace VeyGame {

namespace {

// Without tables this gives -1 for any id, so RestoreProps and CheckProps leave the bought list
// empty.
int PropIndexOf(int propId) {
    const VeyGameConfig* tables = TimedTables();
    return tables != nullptr ? tables->GetPropIndex(propId) : -1;
}

int UnlockLevelOf(int propId) {
    const VeyGameConfig* tables = TimedTables();
    return tables != nullptr ? tables->GetPropUnlockValue(propId, 0) : 0;
}

// The player's gold, or 0 while nobody is logged in.
std::uint32_t CurrentGold() {
    PlayerData::SignedInPlayer player;
    return PlayerData::sSignedInPlayer != nullptr && PlayerData::sSignedInPlayer(player) ? player.gold : 0;
}

}  // namespace

bool (*PlayerData::sSignedInPlayer)(SignedInPlayer& out) = nullptr;

void PlayerData::Reset() {
    // Rebuilt where it stands rather than replaced: the round's rules, the pages and the hub hold
    // its address across a log-out.
    userGameVO.~UserGameVO();
    // UserGameVO cannot be copy-assigned, so a new one is constructed at the same address. This
    // also restores what UserGameVO::reset() leaves alone, such as boughtProps and randomPropID.
    new (&userGameVO) UserGameVO();
    backupProps.clear();
    unlockedPropSlots = 0;
    skinIndex = 0;
    propStock.clear();
}

void PlayerData::BuyProp(int propId, PropBuy::PropBuyMethod method) {
    userGameVO.boughtProps.push_back(PropBuy{propId, method});
}

void PlayerData::UseProp(int propId) {
    std::vector<PropBuy>& bought = userGameVO.boughtProps;
    // Only one entry goes per call, so a prop bought twice stays in the list once.
    auto it = std::find_if(bought.begin(), bought.end(), [propId](const PropBuy& p) { return p.propId == propId; });
    if (it != bought.end()) {
        bought.erase(it);
    }
}

void PlayerData::BackupProps() { backupProps = userGameVO.boughtProps; }

bool PlayerData::IsBuyOldProps() const {
    const std::vector<PropBuy>& bought = userGameVO.boughtProps;
    // The size test rejects a partial list, whose entries could all be found in the backup. Order
    // does not matter, which lets RestoreProps sort the backup freely.
    if (bought.empty() || bought.size() != backupProps.size()) {
        return false;
    }
    for (const PropBuy& entry : bought) {
        if (std::find(backupProps.begin(), backupProps.end(), entry) == backupProps.end()) {
            return false;
        }
    }
    return true;
}

int PlayerData::GetPropIdOfSlot(int slot) {
    SignedInPlayer player;
    if (sSignedInPlayer == nullptr || !sSignedInPlayer(player)) {
        return 0;
    }
    const VeyGameConfig* tables = TimedTables();
    const std::size_t rows = tables != nullptr ? tables->shopItems.size() : 0;
    const bool pvp = player.pvp;
    // The cast to unsigned sends negative slots down this path too: -1 becomes 4294967295. Without
    // tables rows is 0, so no slot passes.
    if (static_cast<std::size_t>(static_cast<unsigned>(slot)) >= rows) {
        return pvp ? 8 : 6;
    }
    if (pvp) {
        // PvP shows its own two props first.
        return slot == 0 ? 6 : slot == 1 ? 7 : slot - 1;
    }
    return slot + 1;
}

bool PlayerData::FindUnusedProp(int slot) const {
    const int propId = GetPropIdOfSlot(slot);
    const std::vector<PropBuy>& bought = userGameVO.boughtProps;
    return std::any_of(bought.begin(), bought.end(), [propId](const PropBuy& p) { return p.propId == propId; });
}

int PlayerData::GetCost(int propId, bool discounted) const {
    auto stock = propStock.find(propId);
    // Stock is looked up before the price, so an entry marked as paid with gold also adds nothing
    // to GetTotalCost while its id is in stock.
    if (stock != propStock.end() && stock->second > 0) {
        return 0;
    }
    const VeyGameConfig* tables = TimedTables();
    return tables != nullptr ? tables->GetPropPrice(propId, discounted ? 1 : 0) : 0;
}

int PlayerData::GetTotalCost(bool discounted) const {
    int total = 0;
    for (const PropBuy& entry : userGameVO.boughtProps) {
        if (entry.method == PropBuy::kPaidWithGold) {
            total += GetCost(entry.propId, discounted);
        }
    }
    return total;
}

void PlayerData::RestoreProps(int playerLevel) {
    std::vector<PropBuy>& bought = userGameVO.boughtProps;
    bought.clear();
    // Sorting the backup itself gives bought the same order, which the dropping loop below relies
    // on.
    std::sort(backupProps.begin(), backupProps.end(), PropBuyComp());

    // Taken by reference because the loop may change the method in the backup. Entries with any
    // other method match neither branch and are not restored.
    for (PropBuy& entry : backupProps) {
        if (PropIndexOf(entry.propId) == -1) {
            continue;
        }
        if (entry.method == PropBuy::kFromStock) {
            auto stock = propStock.find(entry.propId);
            if (stock != propStock.end() && stock->second >= 1) {
                bought.push_back(entry);
            } else if (UnlockLevelOf(entry.propId) <= playerLevel) {
                // The free ones ran out: it comes back paid, and stays so in the backup.
                entry.method = PropBuy::kPaidWithGold;
                bought.push_back(entry);
            }
        } else if (entry.method == PropBuy::kPaidWithGold) {
            if (UnlockLevelOf(entry.propId) <= playerLevel) {
                bought.push_back(entry);
            }
        }
    }

    // The list runs highest id first, so paid props are dropped highest id first.
    for (;;) {
        // Recomputed on each pass because dropping a prop can change the price column. If three of
        // three backed-up props are restored, the discounted column applies; once one is dropped,
        // the sizes differ and the other two are charged at the regular price.
        const int cost = GetTotalCost(IsBuyOldProps());
        if (static_cast<std::uint32_t>(cost) <= CurrentGold()) {
            break;
        }
        auto paid = std::find_if(bought.begin(), bought.end(),
                                 [](const PropBuy& p) { return p.method == PropBuy::kPaidWithGold; });
        // With no paid entry left the cost is 0 and the loop has already ended above; this test
        // keeps erase from being given end().
        if (paid == bought.end()) {
            break;
        }
        bought.erase(paid);
    }
}

void PlayerData::CheckProps(int playerLevel) {
    std::vector<PropBuy>& bought = userGameVO.boughtProps;
    const int cost = GetTotalCost(IsBuyOldProps());
    // Unlike RestoreProps, this drops all paid props together: with 100 gold and two props costing
    // 60 each, neither stays. While nobody is signed in the gold counts as 0, so any positive cost
    // clears them.
    if (static_cast<std::uint32_t>(cost) > CurrentGold()) {
        bought.erase(std::remove_if(bought.begin(), bought.end(),
                                    [](const PropBuy& p) { return p.method == PropBuy::kPaidWithGold; }),
                     bought.end());
    }

    auto drop = [this, playerLevel](const PropBuy& entry) {
        if (PropIndexOf(entry.propId) == -1) {
            return true;
        }
        if (entry.method == PropBuy::kFromStock) {
            auto stock = propStock.find(entry.propId);
            return stock == propStock.end() || stock->second == 0;
        }
        return UnlockLevelOf(entry.propId) > playerLevel;
    };
    bought.erase(std::remove_if(bought.begin(), bought.end(), drop), bought.end());
}

}  // namespace VeyGame
