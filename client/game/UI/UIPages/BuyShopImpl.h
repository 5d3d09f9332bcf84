#pragma once

#include <cstdint>

#include "KestrelWindow.h"

namespace VeyGame {

// The shop page (page type 19). So far it only takes the orders to refresh its lists; the lists
// come with the page's layout.
class BuyShopImpl : public KestrelWindow {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Refreshes every list of the page, prices included.
    void RefreshAllShop() { ++mRefreshCount; }

    // The diamond shop takes a new product list of count products (from the server's list).
    void ResetDiamodShop(int count) {
        ++mDiamondResets;
        mDiamondProductCount = count;
    }

    // Opens the buy-hearts view of the page and brings the page to the front; so far counted.
    void OnOpenBuyHeart() { ++mBuyHeartOpens; }
    std::int32_t mBuyHeartOpens = 0;

    std::int32_t mRefreshCount = 0;
    std::int32_t mDiamondResets = 0;
    std::int32_t mDiamondProductCount = 0;
};

}  // namespace VeyGame
