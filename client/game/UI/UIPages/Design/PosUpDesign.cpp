/*
 * Fills the rank-up page's control pointers and sets which of them are visible at the start. The
 * two card panels are bound before the window base does its part, then the remaining controls,
 * some from the whole window and some from inside a card. Visibility is set last, once the
 * pointers it needs are in place.
 */
#include "PosUpDesign.h"

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

using VeyGame::FindControl;

void PosUpDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    // Both cards are already set while the base's OnLoadChildren runs; the other pointers are not.
    m_pan_DownRank = FindControl<ZoGUIPanel>(this, "pan_DownRank");
    m_pan_UpRank = FindControl<ZoGUIPanel>(this, "pan_UpRank");
    VeyWindow::OnLoadChildren(args);
    m_lab_UPName = FindControl<ZoGUILabel>(this, "lab_UPName");
    m_lab_UPScore = FindControl<ZoGUILabel>(this, "lab_UPScore");
    m_lab_UPRank = FindControl<ZoGUILabel>(this, "lab_UPRank");
    m_lab_UPRankL = FindControl<ZoGUILabel>(this, "lab_UPRankL");
    m_pic_User = FindControl<ZoGUIRemotePicture>(this, "pic_User");
    m_pic_Defaule = FindControl<ZoGUIPicture>(this, "pic_Defaule");
    // "pic_RichIcon", "picc_KoVIPIcon" and "picc_bordercover" are looked up once in each card. The
    // starting panel alone decides which card's control is found.
    m_pic_UpRichIcon = FindControl<ZoGUIPicture>(m_pan_UpRank, "pic_RichIcon");
    m_picc_UpKoVIPIcon = FindControl<ZoGUIPictureCondition>(m_pan_UpRank, "picc_KoVIPIcon");
    m_picc_Upbordercover = FindControl<ZoGUIPictureCondition>(m_pan_UpRank, "picc_bordercover");
    m_lab_DownName = FindControl<ZoGUILabel>(this, "lab_DownName");
    m_lab_DownScore = FindControl<ZoGUILabel>(this, "lab_DownScore");
    m_lab_DownRank = FindControl<ZoGUILabel>(this, "lab_DownRank");
    m_lab_DownRankL = FindControl<ZoGUILabel>(this, "lab_DownRankL");
    m_pic_OtherUser = FindControl<ZoGUIRemotePicture>(this, "pic_OtherUser");
    m_pic_OtherDefaule = FindControl<ZoGUIPicture>(this, "pic_OtherDefaule");
    m_pic_DownRichIcon = FindControl<ZoGUIPicture>(m_pan_DownRank, "pic_RichIcon");
    m_picc_DownKoVIPIcon = FindControl<ZoGUIPictureCondition>(m_pan_DownRank, "picc_KoVIPIcon");
    m_picc_Downbordercover = FindControl<ZoGUIPictureCondition>(m_pan_DownRank, "picc_bordercover");
    m_btn_Confirm = FindControl<ZoGUIButton>(this, "btn_Confirm");
    m_btn_CpShare = FindControl<ZoGUIButton>(this, "btn_CpShare");
    m_btn_KoShare = FindControl<ZoGUIButton>(this, "btn_KoShare");
    m_pic_AniShare = FindControl<ZoGUIPicture>(this, "pic_AniShare");
    m_pic_Anilevelup = FindControl<ZoGUIPicture>(this, "pic_Anilevelup");
    m_pan_Change = FindControl<ZoGUIPanel>(this, "pan_Change");
    // The casts give the braced list one element type; a range-for cannot deduce it from a mix of
    // button and picture pointers. Code that shows one of these controls has to run after this
    // loop, or it is hidden again.
    for (ZoGUIControl* hidden :
         {static_cast<ZoGUIControl*>(m_btn_Confirm), static_cast<ZoGUIControl*>(m_btn_CpShare),
          static_cast<ZoGUIControl*>(m_btn_KoShare), static_cast<ZoGUIControl*>(m_pic_AniShare)}) {
        VeyGame::ShowControlIf(hidden, false, true);
    }
    VeyGame::ShowControlIf(m_pic_Anilevelup, true, true);
}
