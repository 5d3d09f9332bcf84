#pragma once

#include "PageDesign.h"

namespace VeyGame {
class ShoppingMallUIImpl;
}  // namespace VeyGame

// The layout binder of the score shop (page type 173).
class ShoppingMallUIDesign : public VeyGame::PageDesign<ShoppingMallUIDesign, VeyGame::ShoppingMallUIImpl> {
public:
    inline static const ZoRTTI sRTTI{"ShoppingMallUIDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/ScoreShop.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
