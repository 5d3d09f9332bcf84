/*
 * Binds the level mode's top bar to its layout: CreateInstance loads it with Create as the
 * factory, and OnLoadChildren stores the named controls in members for the PuzzleCommonHeadImpl
 * object that Create makes.
 */
#include "PuzzleCommonHeadDesign.h"

#include "ControlLookup.h"
#include "PuzzleCommonHeadImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"

const ZoRTTI PuzzleCommonHeadDesign::sRTTI("PuzzleCommonHeadDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PuzzleCommonHeadDesign::CreateInstance() {
    return LoadTopWindow(kLayout, &PuzzleCommonHeadDesign::Create);
}

ZoGUIWindow* PuzzleCommonHeadDesign::Create() { return new VeyGame::PuzzleCommonHeadImpl(); }

// The lookups start at the window and none depends on another, so their order is free. A control
// renamed in the layout, or changed to another class, shows up here only as a null member.
void PuzzleCommonHeadDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_pic_AniCoin = FindControl<ZoGUIPicture>(this, "pic_AniCoin");
    m_pic_AniDiamond = FindControl<ZoGUIPicture>(this, "pic_AniDiamond");
    m_btn_adddiamond = FindControl<ZoGUIButton>(this, "btn_adddiamond");
    m_label_crystal = FindControl<ZoGUILabel>(this, "label_crystal");
    m_btn_addcoin = FindControl<ZoGUIButton>(this, "btn_addcoin");
    m_label_coin = FindControl<ZoGUILabel>(this, "label_coin");
    m_btn_addheart = FindControl<ZoGUIButton>(this, "btn_addheart");
    m_lab_Nowtime = FindControl<ZoGUILabel>(this, "lab_Nowtime");
    m_lab_Newtime = FindControl<ZoGUILabel>(this, "lab_Newtime");
    m_pic_snow = FindControl<ZoGUIPicture>(this, "pic_snow");
    m_picc_heart = FindControl<ZoGUIPictureCondition>(this, "picc_heart");
    m_lab_Fuheart1 = FindControl<ZoGUILabel>(this, "lab_Fuheart1");
}
