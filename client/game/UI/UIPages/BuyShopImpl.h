#pragma once

#include <cstdint>

#include "BuyShopDesign.h"
#include "PageCallLog.h"

namespace VeyGame {

class AccountsComp;
class MainWindowComp;
class PetHomeWindowComp;
class PuzzleAccountsComp;
class PuzzleWindowComp;

// The shop page (page type 19) with its heart, diamond and gold tabs. So far it keeps its return
// context and shown tab and takes the orders to open, close and refresh itself; the lists come
// with the page's layout.
class BuyShopImpl : public BuyShopDesign, public PageCallLog {
public:
    static const ZoRTTI sRTTI;
    // The shown tab: none, hearts, diamonds, gold.
    static constexpr std::int32_t kTabNone = -1;
    static constexpr std::int32_t kTabHeart = 0;
    static constexpr std::int32_t kTabDiamond = 1;
    static constexpr std::int32_t kTabGold = 2;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Refreshes every list of the page, prices included.
    void RefreshAllShop() { ++mRefreshCount; }

    // The diamond shop takes a new product list of count products (from the server's list).
    void ResetDiamodShop(int count) {
        ++mDiamondResets;
        mDiamondProductCount = count;
    }

    // Show the page on its heart, gold or diamond tab.
    void OnOpenBuyHeart();
    void OnOpenBuyCoin();
    void OnOpenBuyDiamond();
    // Rebuilds the gold and heart lists from the diamond offers.
    void ResetShopData() { Record("ResetShopData"); }
    void ControlRateBtn(bool show) { Record(show ? "ControlRateBtn(1)" : "ControlRateBtn(0)"); }
    // Refreshes the diamond tab's top-up bonus panels.
    void RefreshMpData() { Record("RefreshMpData"); }
    // Closes the page; bound only to the pet pages' controller, it hands Back to that controller.
    void CloseShop();

    std::int32_t mBuyHeartOpens = 0;
    std::int32_t mRefreshCount = 0;
    std::int32_t mDiamondResets = 0;
    std::int32_t mDiamondProductCount = 0;

    // The scene controllers that opened the page, none owned; at most one is set at a time.
    MainWindowComp* mMainWindowComp = nullptr;
    PuzzleWindowComp* mPuzzleWindowComp = nullptr;
    PetHomeWindowComp* mPetHomeWindowComp = nullptr;
    AccountsComp* mAccountsComp = nullptr;
    PuzzleAccountsComp* mPuzzleAccountsComp = nullptr;
    // The opener's context number; -1 none.
    std::int32_t mContext = -1;
    std::int32_t mShownTab = kTabNone;

private:
    void Open(std::int32_t tab, const char* call);
};

}  // namespace VeyGame
