#pragma once

#include "PageHooks.h"

namespace VeyGame {

// The pages' side of what the logic asks of them: each call finds its page in the page registry
// and does nothing when the page is not built (the shop's diamonds view builds it). The page
// registry registers it.
class GamePageHooks : public PageHooks {
public:
    static GamePageHooks& Instance();

    void OpenShopForDiamonds() override;
    void OpenShopForHearts() override;
    void ResetDiamondShop(int count) override;
    void RefreshShop() override;
    void StartNewsStrip() override;
    void StopNewsStrip() override;
    void ClearMailLoading() override;
    void ActivityHeadsChanged(MarketingCenter* center) override;
    void ActivityChanged(const ClientActivityHeadKey& key, const ClientActivityContent& content) override;
    void ActivityRewardReceived(const ClientActivityHeadKey& key, unsigned short index) override;
    void ShowActivityDefaultPage(MarketingCenter* center) override;
    void RecheckLobbyPrompts() override;
    void ForgetRankFetchTimes() override;
};

}  // namespace VeyGame
