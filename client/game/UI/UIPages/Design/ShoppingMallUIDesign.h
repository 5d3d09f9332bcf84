#pragma once

#include <cstdint>

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;

namespace VeyGame {
class ShoppingMallUIImpl;
}  // namespace VeyGame

// The layout binder of the score shop (page type 173).
class ShoppingMallUIDesign : public VeyGame::PageDesign<ShoppingMallUIDesign, VeyGame::ShoppingMallUIImpl> {
public:
    inline static const ZoRTTI sRTTI{"ShoppingMallUIDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/ScoreShop.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // One entry of the ten-draw panel ("pan_product1" to "pan_product10" inside "pan_10pet"): its
    // panel, the controls found inside it, and the goods id it shows (-1 until a draw fills it).
    struct ProductChouDesign {
        ZoGUIPanel* pan_product = nullptr;
        ZoGUILabel* lab_productname = nullptr;
        ZoGUIPictureCondition* picc_product = nullptr;
        ZoGUIPicture* pic_petall = nullptr;
        ZoGUIPicture* pic_DownBGland = nullptr;
        ZoGUIPictureCondition* picc_Star = nullptr;
        ZoGUILabel* lab_anim_PorductBirth = nullptr;
        ZoGUILabel* lab_anim_PetBirth = nullptr;
        std::int32_t goodsId = -1;
    };

    // ---- The score-package panel ----
    ZoGUIPanel* m_pan_BuyScore = nullptr;
    // "btn_Confirm" inside "pan_BuyScore".
    ZoGUIButton* m_btn_BuyScoreConfirm = nullptr;
};
