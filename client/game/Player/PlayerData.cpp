#include "PlayerData.h"

#include <algorithm>
#include <new>

namespace VeyGame {

void PlayerData::Reset() {
    // Rebuilt where it stands rather than replaced: the round's rules, the pages and the hub hold
    // its address across a log-out.
    userGameVO.~UserGameVO();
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
    auto it =
        std::find_if(bought.begin(), bought.end(), [propId](const PropBuy& p) { return p.propId == propId; });
    if (it != bought.end()) {
        bought.erase(it);
    }
}

void PlayerData::BackupProps() { backupProps = userGameVO.boughtProps; }

bool PlayerData::IsBuyOldProps() const {
    const std::vector<PropBuy>& bought = userGameVO.boughtProps;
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

}  // namespace VeyGame
