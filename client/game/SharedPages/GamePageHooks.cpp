/*
 * Passes requests from the game logic to the pages that serve them. Most calls look their page up
 * through Built, which reads the registry without creating anything, so a request for a page that
 * is not built is dropped and not kept for later. OpenShopForDiamonds goes through GetPanel
 * instead, and ForgetRankFetchTimes needs no page.
 */
#include "GamePageHooks.h"

#include "BoardCastImpl.h"
#include "BuyShopImpl.h"
#include "LobbyPromptsPage.h"
#include "MailBoxWnd.h"
#include "MarketingCenterImpl.h"
#include "PanelCenter.h"
#include "PuzzleRankHelper.h"

namespace VeyGame {

namespace {

// The built page of that type and class, or null; never builds one.
template <class Page>
Page* Built(PanelType type) {
    if (PanelCenter::self == nullptr) return nullptr;
    const auto& panels = PanelCenter::self->GetPanels();
    // find leaves the map as it is, where operator[] would add a null entry for a missing type.
    // The dynamic_cast then turns a page of another class registered under this type into null.
    const auto found = panels.find(type);
    if (found == panels.end() || found->second == nullptr) return nullptr;
    return dynamic_cast<Page*>(found->second);
}

}  // namespace

GamePageHooks& GamePageHooks::Instance() {
    // Created on the first call and kept until the program exits, so a registered pointer to it
    // stays valid.
    static GamePageHooks hooks;
    return hooks;
}

void GamePageHooks::OpenShopForDiamonds() {
    if (PanelCenter::self == nullptr) return;
    // The true argument lets the registry build the shop, so this works before the shop was ever
    // opened.
    if (auto* shop = dynamic_cast<BuyShopImpl*>(PanelCenter::self->GetPanel(PanelType_BuyShop, true))) {
        shop->BringToFront();
        shop->OnOpenBuyDiamond();
    }
}

// Unlike the diamonds view, this neither builds the shop nor brings it to the front.
void GamePageHooks::OpenShopForHearts() {
    if (BuyShopImpl* shop = Built<BuyShopImpl>(PanelType_BuyShop)) shop->OnOpenBuyHeart();
}

// The count is not stored here: a shop built after this call does not learn it from this class.
void GamePageHooks::ResetDiamondShop(int count) {
    if (BuyShopImpl* shop = Built<BuyShopImpl>(PanelType_BuyShop)) shop->ResetDiamodShop(count);
}

void GamePageHooks::RefreshShop() {
    if (BuyShopImpl* shop = Built<BuyShopImpl>(PanelType_BuyShop)) shop->RefreshAllShop();
}

void GamePageHooks::StartNewsStrip() {
    if (BoardCastImpl* strip = Built<BoardCastImpl>(PanelType_BoardCast)) strip->Start();
}

void GamePageHooks::StopNewsStrip() {
    if (BoardCastImpl* strip = Built<BoardCastImpl>(PanelType_BoardCast)) strip->Stop();
}

void GamePageHooks::ClearMailLoading() {
    if (MailBoxWnd* mail = Built<MailBoxWnd>(PanelType_MailBox)) mail->ClearLoading();
}

void GamePageHooks::ActivityHeadsChanged(MarketingCenter* center) {
    if (MarketingCenterImpl* page = Built<MarketingCenterImpl>(MarketingCenterImpl::kPanelType)) {
        page->ResetControllerHead(center);
    }
}

void GamePageHooks::ActivityChanged(const ClientActivityHeadKey& key, const ClientActivityContent& content) {
    if (MarketingCenterImpl* page = Built<MarketingCenterImpl>(MarketingCenterImpl::kPanelType)) {
        page->RefreshSubPanel(key, content);
    }
}

void GamePageHooks::ActivityRewardReceived(const ClientActivityHeadKey& key, unsigned short index) {
    if (MarketingCenterImpl* page = Built<MarketingCenterImpl>(MarketingCenterImpl::kPanelType)) {
        page->ReceiveReward(key, index);
    }
}

void GamePageHooks::ShowActivityDefaultPage(MarketingCenter* center) {
    if (MarketingCenterImpl* page = Built<MarketingCenterImpl>(MarketingCenterImpl::kPanelType)) {
        page->DisplayDefaultPage(center);
    }
}

void GamePageHooks::RecheckLobbyPrompts() {
    if (LobbyPromptsPage* lobby = Built<LobbyPromptsPage>(PanelType_MainWindow)) lobby->CheckPreRankOnShow();
}

void GamePageHooks::ForgetRankFetchTimes() { PuzzleRankHelper::ClearFetchRankTime(); }

}  // namespace VeyGame
