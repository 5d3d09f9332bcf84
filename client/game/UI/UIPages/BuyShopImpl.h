#pragma once

#include <cstdint>

#include "KestrelWindow.h"

namespace VeyGame {

// The shop page (page type 19). So far it only takes the order to refresh its lists; the lists
// come with the page's layout.
class BuyShopImpl : public KestrelWindow {
public:
    static const ZoRTTI sRTTI;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Refreshes every list of the page, prices included.
    void RefreshAllShop() { ++mRefreshCount; }

    std::int32_t mRefreshCount = 0;
};

}  // namespace VeyGame
