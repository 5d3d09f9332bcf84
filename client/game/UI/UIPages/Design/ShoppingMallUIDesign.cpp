/*
 * Creates the score shop page and binds its controls, including a product grid held in nested
 * structs. OnLoadChildren binds the single controls itself and leaves the detail panel, the grid
 * and the gift pack to three helpers. BindGrid searches inside the swiper, so it has to run after
 * m_swip_shop is set; the other two helpers look up their own panels first. Names such as
 * picc_product and pic_petall recur across these groups, which is why most lookups start from a
 * panel and not from the window.
 */
#include "ShoppingMallUIDesign.h"

#include <string>

#include "ControlLookup.h"
#include "ShoppingMallUIImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUISwiper.h"

const ZoRTTI ShoppingMallUIDesign::sRTTI("ShoppingMallUIDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* ShoppingMallUIDesign::CreateInstance() { return LoadTopWindow(kLayout, &ShoppingMallUIDesign::Create); }

ZoGUIWindow* ShoppingMallUIDesign::Create() { return new VeyGame::ShoppingMallUIImpl(); }

void ShoppingMallUIDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    // The score-package panel's confirm button, which the page's opening activates.
    m_pan_BuyScore = FindControl<ZoGUIPanel>(this, "pan_BuyScore");
    // The detail panel has a btn_Confirm as well, so this one is searched inside pan_BuyScore.
    m_btn_BuyScoreConfirm = FindControl<ZoGUIButton>(m_pan_BuyScore, "btn_Confirm");
    BindDetail();
    m_btn_back = FindControl<ZoGUIButton>(this, "btn_back");
    // Takes the window's first lab_Title; the gift pack has another, which BindPackage finds
    // inside its own panel.
    m_lab_Title = FindControl<ZoGUILabel>(this, "lab_Title");
    m_btn_left = FindControl<ZoGUIButton>(this, "btn_left");
    m_btn_right = FindControl<ZoGUIButton>(this, "btn_right");
    m_lab_shopscore = FindControl<ZoGUILabel>(this, "lab_shopscore");
    m_pic_AniScoreChange = FindControl<ZoGUIPicture>(this, "pic_AniScoreChange");
    m_btn_buyscore = FindControl<ZoGUIButton>(this, "btn_buyscore");
    m_swip_shop = FindControl<ZoGUISwiper>(this, "swip_shop");
    BindGrid();
    m_lab_onetimesnum = FindControl<ZoGUILabel>(this, "lab_onetimesnum");
    m_btn_onetimes = FindControl<ZoGUIButton>(this, "btn_onetimes");
    m_lab_tentimesnum = FindControl<ZoGUILabel>(this, "lab_tentimesnum");
    m_btn_tentimes = FindControl<ZoGUIButton>(this, "btn_tentimes");
    BindPackage();
}

void ShoppingMallUIDesign::BindDetail() {
    using VeyGame::FindControl;
    m_pan_Detail = FindControl<ZoGUIPanel>(this, "pan_Detail");
    m_pan_petinfo = FindControl<ZoGUIPanel>(this, "pan_petinfo");
    m_pan_toolsinfo = FindControl<ZoGUIPanel>(this, "pan_toolsinfo");
    // A lookup only reads its root, so a const pointer will do, and the controls found can still
    // be changed.
    const ZoGUIPanel* detail = m_pan_Detail;
    m_lab_toolstips = FindControl<ZoGUILabel>(detail, "lab_toolstips");
    // The grid slots use this name and the next two as well; the detail panel as root keeps the
    // two sets apart.
    m_lab_DetailName = FindControl<ZoGUILabel>(detail, "lab_productname");
    m_picc_DetailProduct = FindControl<ZoGUIPictureCondition>(detail, "picc_product");
    m_pic_DetailPet = FindControl<ZoGUIPicture>(detail, "pic_petall");
    m_btn_DetailConfirm = FindControl<ZoGUIButton>(detail, "btn_Confirm");
    m_pic_Shine = FindControl<ZoGUIPicture>(detail, "pic_Shine");
    m_picc_DetailStar = FindControl<ZoGUIPictureCondition>(detail, "picc_Star");
    m_lab_GrowTip = FindControl<ZoGUILabel>(detail, "lab_GrowTip");
    m_lab_Grow = FindControl<ZoGUILabel>(detail, "lab_Grow");
    m_lab_AttackTip = FindControl<ZoGUILabel>(detail, "lab_AttackTip");
    m_lab_Attack = FindControl<ZoGUILabel>(detail, "lab_Attack");
}

void ShoppingMallUIDesign::BindGrid() {
    using VeyGame::FindControl;
    // PageDesign is the struct nested in this class. Assigning fresh entries drops earlier
    // pointers and puts each goods id back to -1 if the binding runs again; pointers or references
    // into the old entries should not be kept across it.
    mPages.assign(kPageCount, PageDesign{});
    for (int p = 0; p < kPageCount; ++p) {
        // The reference stays valid through the loop body because mPages already has its full size
        // and nothing is added to it here.
        PageDesign& page = mPages[static_cast<std::size_t>(p)];
        // Layout names count from 1 and indexes from 0: p = 0 finds "ZoGUIPage1" and p = 2 finds
        // "ZoGUIPage3".
        page.page = FindControl<ZoGUIPage>(m_swip_shop, "ZoGUIPage" + std::to_string(p + 1));
        page.slots.assign(kSlotsPerPage, ProductDesign{});
        // The slot names start again on each page, so the page is needed to tell them apart: p = 1
        // with s = 5 is "pan_product6" on "ZoGUIPage2". Three pages of six slots make 18 in all.
        for (int s = 0; s < kSlotsPerPage; ++s) {
            ProductDesign& slot = page.slots[static_cast<std::size_t>(s)];
            // Slots are the page's own children: a lookup goes no deeper.
            slot.panel = VeyGame::FindChildControl<ZoGUIPanel>(page.page, "pan_product" + std::to_string(s + 1));
            const ZoGUIPanel* panel = slot.panel;
            slot.tag = FindControl<ZoGUIPictureCondition>(panel, "picc_tips");
            slot.count = FindControl<ZoGUILabel>(panel, "lab_ItemNum");
            slot.detail = FindControl<ZoGUIButton>(panel, "btn_productdetail");
            slot.product = FindControl<ZoGUIPictureCondition>(panel, "picc_product");
            slot.pet = FindControl<ZoGUIPicture>(panel, "pic_petall");
            slot.price = FindControl<ZoGUILabel>(panel, "lab_scorenum");
            slot.buy = FindControl<ZoGUIButton>(panel, "btn_buy");
            slot.name = FindControl<ZoGUILabel>(panel, "lab_productname");
            slot.costType = FindControl<ZoGUIPictureCondition>(panel, "picc_costtype");
        }
    }
}

void ShoppingMallUIDesign::BindPackage() {
    using VeyGame::FindControl;
    m_pan_package = FindControl<ZoGUIPanel>(this, "pan_package");
    m_btn_Closed = FindControl<ZoGUIButton>(m_pan_package, "btn_Closed");
    m_lab_PackageTitle = FindControl<ZoGUILabel>(m_pan_package, "lab_Title");
    // Fills the fixed array in place. All five members of a slot are assigned, so no reset is
    // needed before a second run; i = 3 gives the last one, "pan_scorepackage4".
    for (int i = 0; i < kPackSlots; ++i) {
        PackSlotDesign& slot = mPackSlots[i];
        slot.panel = FindControl<ZoGUIPanel>(m_pan_package, "pan_scorepackage" + std::to_string(i + 1));
        // The four slots share these child names, so each search starts from the slot's own panel.
        slot.button = FindControl<ZoGUIButton>(slot.panel, "btn_package");
        slot.pet = FindControl<ZoGUIPicture>(slot.panel, "pic_petall");
        slot.product = FindControl<ZoGUIPictureCondition>(slot.panel, "picc_product");
        slot.count = FindControl<ZoGUILabel>(slot.panel, "lab_numpackage");
    }
}
