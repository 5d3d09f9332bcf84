#pragma once

#include <cstdint>
#include <string>

#include "BuyShopDesign.h"

class ZoGUIListBoxAdvItem;
class ZoGUIListBoxBase;

namespace VeyGame {

class LevelWorldPageHost;
class LobbyPageHost;
class PetHomePageHost;
class RoundResultPageHost;

// The buy shop (page type 19): hearts and gold for diamonds, diamonds from the store, behind one
// animated frame. Opened on one of its pages by the scene controller that owns it, which gets the
// page back when the frame's hide animation ends. Main thread only.
class BuyShopImpl : public BuyShopDesign {
public:
    static const ZoRTTI sRTTI;
    // The open page: none (closed), hearts, diamonds, gold.
    static constexpr std::int32_t kPageNone = -1;
    static constexpr std::int32_t kPageHeart = 0;
    static constexpr std::int32_t kPageDiamond = 1;
    static constexpr std::int32_t kPageGold = 2;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Ignored while the frame animates; the close button, then the row and panel buttons.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    // Fills the shown row of the heart, gold or diamond list.
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // Show the page on its heart, gold or diamond page, telling the owner.
    void OnOpenBuyHeart();
    void OnOpenBuyCoin();
    void OnOpenBuyDiamond();
    // Switches to page 0 to 2 (others show none); the frame's show animation plays only when the
    // shop was closed.
    void SetPageVisible(std::int32_t page);
    // The heart and gold lists rebuilt from the configuration's offers.
    void ResetShopData();
    // Refills the shown heart and gold rows and rebuilds the diamond list.
    void RefreshAllShop();
    // Hides btn_Rate (every caller passes false).
    void ControlRateBtn(bool show);
    // The diamond list rebuilt with count rows (the server's product list arrived).
    void ResetDiamodShop(int count);
    // The bonus panels again, when the diamond page is visible.
    void RefreshMpData();
    void RefreshMp4Diamond();
    void ShowPayPresentView();
    void HideAllMpPages();
    // An end text "Y-M-D h-m-s" as seconds since the epoch in the device's local standard time.
    static std::int64_t GetAnsTime(const std::string& text);
    // The picture index of a product number.
    static std::int32_t DiamondPicture(std::uint32_t productNumber);

    void RefreshBuyDiamod(ZoGUIListBoxAdvItem* row, int index);
    // Takes a buy click of the diamond list: true when the sender's row was found.
    bool BuyDiamondButton(ZoGUIListBoxBase* list, ZoGUIEventArgs& args);

    // The page's own show and hide, and the frame's animation end.
    void CbOnShopEnter(ZoGUIEventArgs& args);
    void CbOnShopExit(ZoGUIEventArgs& args);
    void CbOnShopHideOver(ZoGUIEventArgs& args);

    // Clears every owner and the open page, for a scene controller that takes the shop over and
    // sets itself next.
    void ForgetOwners();

    // The scene controller that owns the page, none owned; the taker sets itself and clears the
    // others, and they are tried in this order when the shop closes.
    LobbyPageHost* mMainWindowComp = nullptr;
    LevelWorldPageHost* mPuzzleWindowComp = nullptr;
    PetHomePageHost* mPetHomeWindowComp = nullptr;
    RoundResultPageHost* mAccountsComp = nullptr;
    std::int32_t mOpenPage = kPageNone;

protected:
    // Gives the lists their rows and registers the show, hide and frame handlers.
    void OnBound() override;

private:
    // Shows the gold or diamond page and tells the lobby owner to step aside.
    void OpenPaidPage(std::int32_t page);
    // Offer kind 1 (hearts) or 2 (gold).
    void RefreshOfferRow(ZoGUIListBoxAdvItem* row, int index, int kind);
    void RefreshOfferList(ZoGUIListBoxBase* list, int kind);
    void RebuildDiamondList();
    // A heart (kind 1) or gold (kind 2) buy click: true when taken.
    bool BuyOffer(ZoGUIListBoxBase* list, int kind, ZoGUIEventArgs& args);
    bool FrameAnimating() const;
};

}  // namespace VeyGame
