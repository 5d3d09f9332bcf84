#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPanel;

// The layout binder of the buy shop (page type 19): the frame, its three pages with their lists
// and the diamond page's five top-up bonus panels.
class BuyShopDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Menu/buy.zoLayout";
    // The bonus panels, in the order they are hidden: plain, bonus count, one, two, three tiers.
    static constexpr int kChargePanels = 5;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The base's, then the named controls (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_cancel = nullptr;
    ZoGUIListBoxCol* m_ListBoxCol_Heart = nullptr;
    ZoGUIListBoxCol* m_ListBoxCol_Gold = nullptr;
    ZoGUIListBoxCol* m_ListBoxCol_Diamond = nullptr;
    // The frame: its show and hide animations open and close the shop.
    ZoGUIPanel* m_pan_buyItem = nullptr;
    ZoGUIPanel* m_TabPage_Heart = nullptr;
    ZoGUIPanel* m_TabPage_Diamond = nullptr;
    ZoGUIPanel* m_TabPage_Gold = nullptr;
    ZoGUIPanel* m_pan_tips = nullptr;
    ZoGUIButton* m_btn_Rate = nullptr;

    // Inside TabPage_Diamond.
    ZoGUIPanel* m_pan_AndroidCharge4 = nullptr;
    ZoGUIButton* m_btn_Charge4 = nullptr;
    ZoGUIPanel* m_pan_AndroidCharge5 = nullptr;
    ZoGUILabel* m_lab_GiveNum5 = nullptr;
    ZoGUIButton* m_btn_Charge5 = nullptr;
    ZoGUIPanel* m_pan_AndroidCharge1 = nullptr;
    ZoGUILabel* m_lab_BuyNum = nullptr;
    ZoGUILabel* m_lab_GiveNum = nullptr;
    ZoGUILabel* m_lab_LeftTime1 = nullptr;
    ZoGUIButton* m_btn_Charge1 = nullptr;
    ZoGUIPanel* m_pan_AndroidCharge2 = nullptr;
    ZoGUILabel* m_lab_BuyNum2[2] = {};
    ZoGUILabel* m_lab_GiveNum2[2] = {};
    ZoGUILabel* m_lab_LeftTime2 = nullptr;
    ZoGUIButton* m_btn_Charge2 = nullptr;
    ZoGUIPanel* m_pan_AndroidCharge3 = nullptr;
    ZoGUILabel* m_lab_BuyNum3[3] = {};
    ZoGUILabel* m_lab_GiveNum3[3] = {};
    ZoGUILabel* m_lab_LeftTime3 = nullptr;
    ZoGUIButton* m_btn_Charge3 = nullptr;
};
