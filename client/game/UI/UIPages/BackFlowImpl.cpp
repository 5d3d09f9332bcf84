#include "BackFlowImpl.h"

#include "ConfigCenter.h"
#include "SmallConfigTables.h"

namespace VeyGame {

void BackFlowImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    BackFlowDesign::OnLoadChildren(args);
    LoadGifts();
}

void BackFlowImpl::LoadGifts() {
    const BackFlowConfig* table = ConfigCenter::self != nullptr ? ConfigCenter::self->GetBackFlowConfig() : nullptr;
    if (table == nullptr) return;
    for (const BackFlowPlayerRewardCfg& record : table->GetRewards()) {
        if (record.rewardSlot < 1 || record.rewardSlot > 3) continue;
        const int gift = record.rewardSlot - 1;
        mGiftDays[gift] = record.rewardValues[0];
        for (int r = 0; r < 3; ++r) {
            mGiftRewards[gift][r] = {record.rewardValues[1 + 3 * r], record.rewardValues[2 + 3 * r],
                                     record.rewardValues[3 + 3 * r]};
        }
    }
}

}  // namespace VeyGame
