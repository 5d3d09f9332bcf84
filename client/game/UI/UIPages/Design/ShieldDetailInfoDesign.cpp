/*
 * Creates the shield page and binds its controls by name. LoadTopWindow receives the layout path
 * together with Create, which builds the behaviour object, and OnLoadChildren fills the pointers.
 * Until then the members hold the null of their initializers.
 */
#include "ShieldDetailInfoDesign.h"

#include "ControlLookup.h"
#include "ShieldDetailInfoImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

// Names VeyWindow as the parent type, matching the direct base class; the two have to change
// together.
const ZoRTTI ShieldDetailInfoDesign::sRTTI("ShieldDetailInfoDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* ShieldDetailInfoDesign::CreateInstance() {
    return LoadTopWindow(kLayout, &ShieldDetailInfoDesign::Create);
}

ZoGUIWindow* ShieldDetailInfoDesign::Create() { return new VeyGame::ShieldDetailInfoImpl(); }

void ShieldDetailInfoDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    // Base binding first, then this page's lookups.
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_pan_background = FindControl<ZoGUIPanel>(this, "pan_background");
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    // The name occurs a second time inside pan_NextLvtips. This search covers the whole window and
    // takes the first match, so the current shield's picture has to come earlier in the layout
    // than the next level's. The spelling "Sheld" is part of the layout's names and has to stay
    // the same on both sides.
    m_picc_Sheld = FindControl<ZoGUIPictureCondition>(this, "picc_Sheld");
    m_lab_SheldLv = FindControl<ZoGUILabel>(this, "lab_SheldLv");
    m_lab_AtNextnum = FindControl<ZoGUILabel>(this, "lab_AtNextnum");
    m_lab_NowLvUPSh = FindControl<ZoGUILabel>(this, "lab_NowLvUPSh");
    m_pan_NextLvtips = FindControl<ZoGUIPanel>(this, "pan_NextLvtips");
    // Needs m_pan_NextLvtips from the line above as its root; searched from the window, it would
    // return the same picture as m_picc_Sheld.
    m_picc_NextSheld = FindControl<ZoGUIPictureCondition>(m_pan_NextLvtips, "picc_Sheld");
    m_lab_NextSheldUP = FindControl<ZoGUILabel>(this, "lab_NextSheldUP");
    m_labc_Change = FindControl<ZoGUILabelCondition>(this, "labc_Change");
    m_labc_ChangeCon = FindControl<ZoGUILabelCondition>(this, "labc_ChangeCon");
    m_pan_FullSheldtips = FindControl<ZoGUIPanel>(this, "pan_FullSheldtips");
    m_lab_AniLvUPSheld = FindControl<ZoGUILabel>(this, "lab_AniLvUPSheld");
    m_ProgressBar_Color = FindControl<ZoGUIProgressBar>(this, "ProgressBar_Color");
    m_PB_NextProgressBarCo = FindControl<ZoGUIProgressBar>(this, "PB_NextProgressBarCo");
    m_pic_show = FindControl<ZoGUIPicture>(this, "pic_show");
    m_lab_ColorMAXTips = FindControl<ZoGUILabel>(this, "lab_ColorMAXTips");
    m_lab_NowLvUPCo = FindControl<ZoGUILabel>(this, "lab_NowLvUPCo");
    m_pic_AniColorAdd = FindControl<ZoGUIPicture>(this, "pic_AniColorAdd");
    // The lock bars repeat the pattern of the colour bars: a bar, its next-level bar, a maximum
    // tip, a level-up label and an animation picture.
    m_ProgressBar_Lock = FindControl<ZoGUIProgressBar>(this, "ProgressBar_Lock");
    m_PB_NextProgressBarLo = FindControl<ZoGUIProgressBar>(this, "PB_NextProgressBarLo");
    m_pic_show2 = FindControl<ZoGUIPicture>(this, "pic_show");
    m_lab_LockMAXTips = FindControl<ZoGUILabel>(this, "lab_LockMAXTips");
    m_lab_NowLvUPLo = FindControl<ZoGUILabel>(this, "lab_NowLvUPLo");
    m_pic_AniLockAdd = FindControl<ZoGUIPicture>(this, "pic_AniLockAdd");
    m_lab_MoneyTips = FindControl<ZoGUILabel>(this, "lab_MoneyTips");
    m_lab_SheldMoney = FindControl<ZoGUILabel>(this, "lab_SheldMoney");
    m_btn_SheldLevelUP = FindControl<ZoGUIButton>(this, "btn_SheldLevelUP");
    m_ZoGUILabel = FindControl<ZoGUILabel>(this, "ZoGUILabel");
}
