#pragma once

#include <cstdint>
#include <vector>

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPage;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUISwiper;

// The layout binder of the score shop (page type 173): the product grid on three swiper pages, the
// shop score, the lottery buttons, the item detail, the gift-pack contents and the panels that open
// over the page. Names that recur in several panels are looked up inside their own panel.
class ShoppingMallUIDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Main/ScoreShop.zoLayout";
    static constexpr int kPageCount = 3;
    static constexpr int kSlotsPerPage = 6;
    static constexpr int kPackSlots = 4;

    // One slot of the product grid; the goods id it shows, -1 until the grid is filled.
    struct ProductDesign {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPictureCondition* costType = nullptr;
        ZoGUIPictureCondition* tag = nullptr;
        ZoGUILabel* count = nullptr;
        ZoGUIButton* detail = nullptr;
        ZoGUIPictureCondition* product = nullptr;
        ZoGUIPicture* pet = nullptr;
        ZoGUILabel* price = nullptr;
        ZoGUIButton* buy = nullptr;
        ZoGUILabel* name = nullptr;
        int goodsId = -1;
    };

    // A swiper page and its six slots, in order.
    struct PageDesign {
        ZoGUIPage* page = nullptr;
        std::vector<ProductDesign> slots;
    };

    // One item slot of the gift-pack panel.
    struct PackSlotDesign {
        ZoGUIPanel* panel = nullptr;
        ZoGUIButton* button = nullptr;
        ZoGUIPicture* pet = nullptr;
        ZoGUIPictureCondition* product = nullptr;
        ZoGUILabel* count = nullptr;
    };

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

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The window base's binding, then each control by name (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    // ---- The score-package panel (its confirm button) ----
    ZoGUIPanel* m_pan_BuyScore = nullptr;
    // "btn_Confirm" inside "pan_BuyScore".
    ZoGUIButton* m_btn_BuyScoreConfirm = nullptr;

    // ---- The item detail ----
    ZoGUIPanel* m_pan_Detail = nullptr;
    ZoGUIPanel* m_pan_petinfo = nullptr;
    ZoGUIPanel* m_pan_toolsinfo = nullptr;
    ZoGUILabel* m_lab_toolstips = nullptr;
    ZoGUILabel* m_lab_DetailName = nullptr;
    ZoGUIPictureCondition* m_picc_DetailProduct = nullptr;
    ZoGUIPicture* m_pic_DetailPet = nullptr;
    ZoGUIButton* m_btn_DetailConfirm = nullptr;
    ZoGUIPicture* m_pic_Shine = nullptr;
    ZoGUIPictureCondition* m_picc_DetailStar = nullptr;
    ZoGUILabel* m_lab_GrowTip = nullptr;
    ZoGUILabel* m_lab_Grow = nullptr;
    ZoGUILabel* m_lab_AttackTip = nullptr;
    ZoGUILabel* m_lab_Attack = nullptr;

    // ---- The page's own controls and the grid ----
    ZoGUIButton* m_btn_back = nullptr;
    ZoGUILabel* m_lab_Title = nullptr;
    ZoGUIButton* m_btn_left = nullptr;
    ZoGUIButton* m_btn_right = nullptr;
    ZoGUILabel* m_lab_shopscore = nullptr;
    ZoGUIPicture* m_pic_AniScoreChange = nullptr;
    ZoGUIButton* m_btn_buyscore = nullptr;
    ZoGUISwiper* m_swip_shop = nullptr;
    // The three swiper pages, in order.
    std::vector<PageDesign> mPages;
    ZoGUILabel* m_lab_onetimesnum = nullptr;
    ZoGUIButton* m_btn_onetimes = nullptr;
    ZoGUILabel* m_lab_tentimesnum = nullptr;
    ZoGUIButton* m_btn_tentimes = nullptr;

    // ---- The gift-pack panel ----
    ZoGUIPanel* m_pan_package = nullptr;
    ZoGUIButton* m_btn_Closed = nullptr;
    // "lab_Title" inside "pan_package".
    ZoGUILabel* m_lab_PackageTitle = nullptr;
    PackSlotDesign mPackSlots[kPackSlots];

private:
    void BindDetail();
    void BindGrid();
    void BindPackage();
};
