#pragma once

#include <vector>

#include "PageHooks.h"

namespace HubTest {

// Stands in for the UI's page hooks while it lives, noting what the hub asked of the shop; the
// hooks registered before come back when it goes. What the built pages do with these asks is the
// page tests' part.
class PageHooksProbe : public VeyGame::PageHooks {
public:
    PageHooksProbe() : mFormer(VeyGame::PageHooks::Get()) { VeyGame::PageHooks::Register(this); }
    ~PageHooksProbe() override { VeyGame::PageHooks::Register(mFormer); }
    PageHooksProbe(const PageHooksProbe&) = delete;
    PageHooksProbe& operator=(const PageHooksProbe&) = delete;

    void OpenShopForDiamonds() override { ++mDiamondShops; }
    void OpenShopForHearts() override { ++mHeartShops; }
    void ResetDiamondShop(int count) override { mDiamondResets.push_back(count); }
    void StartNewsStrip() override {}
    void StopNewsStrip() override {}
    void ClearMailLoading() override {}
    void ActivityHeadsChanged(VeyGame::MarketingCenter*) override {}
    void ActivityChanged(const VeyGame::ClientActivityHeadKey&, const VeyGame::ClientActivityContent&) override {}
    void ActivityRewardReceived(const VeyGame::ClientActivityHeadKey&, unsigned short) override {}
    void ShowActivityDefaultPage(VeyGame::MarketingCenter*) override {}
    void RecheckLobbyPrompts() override {}
    void ForgetRankFetchTimes() override {}

    int mDiamondShops = 0;
    int mHeartShops = 0;
    // The counts of each diamond list reset, in order.
    std::vector<int> mDiamondResets;

private:
    VeyGame::PageHooks* mFormer;
};

}  // namespace HubTest
