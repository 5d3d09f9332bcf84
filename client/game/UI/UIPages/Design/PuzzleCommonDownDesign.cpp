/*
 * Binds the level mode's bottom bar to its layout and sets the state the bar starts in.
 * CreateInstance passes Create to LoadTopWindow as the factory, so the object whose members are
 * filled is a PuzzleCommonDownImpl. OnLoadChildren works in two passes: it first looks up the
 * controls, then changes touch handling and visibility through the pointers it has just stored.
 */
#include "PuzzleCommonDownDesign.h"

#include "ControlLookup.h"
#include "PuzzleCommonDownImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

const ZoRTTI PuzzleCommonDownDesign::sRTTI("PuzzleCommonDownDesign", &VeyGame::VeyWindow::sRTTI);

ZoGUIWindow* PuzzleCommonDownDesign::CreateInstance() {
    return LoadTopWindow(kLayout, &PuzzleCommonDownDesign::Create);
}

ZoGUIWindow* PuzzleCommonDownDesign::Create() { return new VeyGame::PuzzleCommonDownImpl(); }

void PuzzleCommonDownDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_pan_mailbox = FindControl<ZoGUIPanel>(this, "pan_mailbox");
    m_btn_mailbox = FindControl<ZoGUIButton>(this, "btn_mailbox");
    m_lab_mailboxTips = FindControl<ZoGUILabel>(this, "lab_mailboxTips");
    m_btn_giveheart = FindControl<ZoGUIButton>(this, "btn_giveheart");
    m_btn_setting = FindControl<ZoGUIButton>(this, "btn_setting");
    // Two steps: AdaptorPanel is looked up only as the place to search and is not kept in a
    // member.
    m_pic_BlackBG = FindControl<ZoGUIPicture>(FindControl<ZoGUIPanel>(this, "AdaptorPanel"), "pic_BlackBG");
    m_pic_Passuntouch = FindControl<ZoGUIPicture>(this, "pic_Passuntouch");
    m_pan_collectstar = FindControl<ZoGUIPanel>(this, "pan_collectstar");
    m_pan_stargiftanim = FindControl<ZoGUIPanel>(this, "pan_stargiftanim");
    m_btn_Activity = FindControl<ZoGUIButton>(this, "btn_Activity");
    m_pan_LeftDate = FindControl<ZoGUIPanel>(this, "pan_LeftDate");
    m_lab_ACleftDate = FindControl<ZoGUILabel>(this, "lab_ACleftDate");
    m_pan_Lefttime = FindControl<ZoGUIPanel>(this, "pan_Lefttime");
    m_lab_AClefttime = FindControl<ZoGUILabel>(this, "lab_AClefttime");
    m_pic_BG = FindControl<ZoGUIPicture>(this, "pic_BG");
    m_pan_shop = FindControl<ZoGUIPanel>(this, "pan_shop");
    m_btn_Shop = FindControl<ZoGUIButton>(this, "btn_Shop");
    m_btn_Activitytips = FindControl<ZoGUIButton>(this, "btn_Activitytips");
    m_pan_Activitytips = FindControl<ZoGUIPanel>(this, "pan_Activitytips");
    // The search starts at the tips panel, so m_pan_Activitytips must be assigned before this
    // line; the same order holds for m_pan_shopscore and its label below.
    m_btn_Closed = FindControl<ZoGUIButton>(m_pan_Activitytips, "btn_Closed");
    m_pan_shopscore = FindControl<ZoGUIPanel>(this, "pan_shopscore");
    m_lab_shopscore = FindControl<ZoGUILabel>(m_pan_shopscore, "lab_shopscore");
    m_pan_AllPass = FindControl<ZoGUIPanel>(this, "pan_AllPass");
    m_btn_CollectStar = FindControl<ZoGUIButton>(this, "btn_CollectStar");

    // The flag is written on the panel object itself, hence the null test; the buttons' own flags
    // are not touched here.
    if (m_pan_mailbox != nullptr) m_pan_mailbox->mAcceptHits = false;
    if (m_pan_shop != nullptr) m_pan_shop->mAcceptHits = false;
    // The casts give the list one element type, which the deduction of the braced list needs as
    // the pointers are of different classes. m_pan_Activitytips and m_pan_shop are not in the
    // list, so this loop leaves their visibility alone.
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(m_pan_LeftDate), static_cast<ZoGUIControl*>(m_pan_Lefttime),
          static_cast<ZoGUIControl*>(m_pic_BG), static_cast<ZoGUIControl*>(m_pan_shopscore),
          static_cast<ZoGUIControl*>(m_btn_Activity), static_cast<ZoGUIControl*>(m_pan_AllPass)}) {
        VeyGame::HideControl(control);
    }
}
