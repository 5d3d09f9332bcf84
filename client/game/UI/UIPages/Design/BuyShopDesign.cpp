/*
 * Binds the shop's frame, its three pages and the diamond page's bonus panels to typed pointers.
 * CreateInstance loads the layout with Create as the factory, which builds a BuyShopImpl, and
 * OnLoadChildren then performs the lookups. The bonus panels reuse the same control names, so each
 * search goes from the diamond page to a panel and then to the control. The pointers are null from
 * their declarations until that pass.
 */
#include "BuyShopDesign.h"

#include <string>

#include "BuyShopImpl.h"
#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"

const ZoRTTI BuyShopDesign::sRTTI("BuyShopDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* BuyShopDesign::CreateInstance() { return LoadTopWindow(kLayout, &BuyShopDesign::Create); }

ZoGUIWindow* BuyShopDesign::Create() { return new VeyGame::BuyShopImpl(); }

void BuyShopDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_cancel = FindControl<ZoGUIButton>(this, "btn_cancel");
    m_ListBoxCol_Heart = FindControl<ZoGUIListBoxCol>(this, "ListBoxCol_Heart");
    m_ListBoxCol_Gold = FindControl<ZoGUIListBoxCol>(this, "ListBoxCol_Gold");
    m_ListBoxCol_Diamond = FindControl<ZoGUIListBoxCol>(this, "ListBoxCol_Diamond");
    m_pan_buyItem = FindControl<ZoGUIPanel>(this, "pan_buyItem");
    m_TabPage_Heart = FindControl<ZoGUIPanel>(this, "TabPage_Heart");
    m_TabPage_Diamond = FindControl<ZoGUIPanel>(this, "TabPage_Diamond");
    m_TabPage_Gold = FindControl<ZoGUIPanel>(this, "TabPage_Gold");
    m_pan_tips = FindControl<ZoGUIPanel>(this, "pan_tips");
    m_btn_Rate = FindControl<ZoGUIButton>(this, "btn_Rate");

    // Everything from here on depends on m_TabPage_Diamond, so that page must be bound before this
    // block. The digit that ends a panel's name is repeated in most of its members, as in
    // m_btn_Charge4 for the "btn_Charge" of panel 4.
    m_pan_AndroidCharge4 = FindControl<ZoGUIPanel>(m_TabPage_Diamond, "pan_AndroidCharge4");
    m_btn_Charge4 = FindControl<ZoGUIButton>(m_pan_AndroidCharge4, "btn_Charge");
    m_pan_AndroidCharge5 = FindControl<ZoGUIPanel>(m_TabPage_Diamond, "pan_AndroidCharge5");
    m_lab_GiveNum5 = FindControl<ZoGUILabel>(m_pan_AndroidCharge5, "lab_GiveNum");
    m_btn_Charge5 = FindControl<ZoGUIButton>(m_pan_AndroidCharge5, "btn_Charge");
    m_pan_AndroidCharge1 = FindControl<ZoGUIPanel>(m_TabPage_Diamond, "pan_AndroidCharge1");
    m_lab_BuyNum = FindControl<ZoGUILabel>(m_pan_AndroidCharge1, "lab_BuyNum");
    m_lab_GiveNum = FindControl<ZoGUILabel>(m_pan_AndroidCharge1, "lab_GiveNum");
    m_lab_LeftTime1 = FindControl<ZoGUILabel>(m_pan_AndroidCharge1, "lab_LeftTime");
    m_btn_Charge1 = FindControl<ZoGUIButton>(m_pan_AndroidCharge1, "btn_Charge");
    m_pan_AndroidCharge2 = FindControl<ZoGUIPanel>(m_TabPage_Diamond, "pan_AndroidCharge2");
    m_pan_AndroidCharge3 = FindControl<ZoGUIPanel>(m_TabPage_Diamond, "pan_AndroidCharge3");
    // One loop fills the tier labels of panels 2 and 3, both of which must already be found. The
    // digit in the array's name is the panel, and the index is the tier counted from zero:
    // m_lab_BuyNum3[0] is "lab_BuyNum1" in panel 3.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // Panel 2 has two tiers and its arrays two elements, so the third pass, with i = 2, must
        // not write to them. That pass binds only "lab_BuyNum3" and "lab_GiveNum3" of panel 3.
        if (i < 2) {
            m_lab_BuyNum2[i] = FindControl<ZoGUILabel>(m_pan_AndroidCharge2, "lab_BuyNum" + n);
            m_lab_GiveNum2[i] = FindControl<ZoGUILabel>(m_pan_AndroidCharge2, "lab_GiveNum" + n);
        }
        m_lab_BuyNum3[i] = FindControl<ZoGUILabel>(m_pan_AndroidCharge3, "lab_BuyNum" + n);
        m_lab_GiveNum3[i] = FindControl<ZoGUILabel>(m_pan_AndroidCharge3, "lab_GiveNum" + n);
    }
    m_lab_LeftTime2 = FindControl<ZoGUILabel>(m_pan_AndroidCharge2, "lab_LeftTime");
    m_btn_Charge2 = FindControl<ZoGUIButton>(m_pan_AndroidCharge2, "btn_Charge");
    m_lab_LeftTime3 = FindControl<ZoGUILabel>(m_pan_AndroidCharge3, "lab_LeftTime");
    m_btn_Charge3 = FindControl<ZoGUIButton>(m_pan_AndroidCharge3, "btn_Charge");
}
