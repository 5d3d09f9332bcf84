/*
 * Binds the page that shows two rank panels, one for the player moving down and one for the player
 * moving up, plus the confirm and share buttons. Each rank panel is found first and then serves as
 * the starting point for its own controls.
 */
#include "PuzzlePosUpDesign.h"

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

using VeyGame::FindControl;

void PuzzlePosUpDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_btn_Confirm = FindControl<ZoGUIButton>(this, "btn_Confirm");
    m_pic_AniShare = FindControl<ZoGUIPicture>(this, "pic_AniShare");
    m_btn_CpShare = FindControl<ZoGUIButton>(this, "btn_CpShare");
    m_btn_KoShare = FindControl<ZoGUIButton>(this, "btn_KoShare");
    m_pan_Change = FindControl<ZoGUIPanel>(this, "pan_Change");
    // Has to be assigned before the lookups below, which search inside it.
    m_pan_DownRank = FindControl<ZoGUIPanel>(this, "pan_DownRank");
    m_pic_DownRichIcon = FindControl<ZoGUIPicture>(m_pan_DownRank, "pic_RichIcon");
    m_lab_DownScore = FindControl<ZoGUILabel>(m_pan_DownRank, "lab_DownScore");
    m_lab_DownName = FindControl<ZoGUILabel>(m_pan_DownRank, "lab_DownName");
    // pic_User, pic_Defaule, pic_RichIcon and picc_bordercover are used under the same names in
    // both rank panels. Searching from the window could not tell the two apart, so the panel
    // passed in decides which side a member belongs to.
    m_pic_DownUser = FindControl<ZoGUIRemotePicture>(m_pan_DownRank, "pic_User");
    m_pic_DownDefaule = FindControl<ZoGUIPicture>(m_pan_DownRank, "pic_Defaule");
    m_picc_Downbordercover = FindControl<ZoGUIPictureCondition>(m_pan_DownRank, "picc_bordercover");
    m_lab_DownRank = FindControl<ZoGUILabel>(m_pan_DownRank, "lab_DownRank");
    m_lab_DownRankL = FindControl<ZoGUILabel>(m_pan_DownRank, "lab_DownRankL");
    m_pan_UpRank = FindControl<ZoGUIPanel>(this, "pan_UpRank");
    m_pic_UpRichIcon = FindControl<ZoGUIPicture>(m_pan_UpRank, "pic_RichIcon");
    // The labels of this side are spelled with a capital UP, unlike the panel's own name
    // pan_UpRank; the strings must match the layout.
    m_lab_UPScore = FindControl<ZoGUILabel>(m_pan_UpRank, "lab_UPScore");
    m_lab_UPName = FindControl<ZoGUILabel>(m_pan_UpRank, "lab_UPName");
    m_pic_UpUser = FindControl<ZoGUIRemotePicture>(m_pan_UpRank, "pic_User");
    m_pic_UpDefaule = FindControl<ZoGUIPicture>(m_pan_UpRank, "pic_Defaule");
    m_picc_Upbordercover = FindControl<ZoGUIPictureCondition>(m_pan_UpRank, "picc_bordercover");
    m_lab_UPRank = FindControl<ZoGUILabel>(m_pan_UpRank, "lab_UPRank");
    m_lab_UPRankL = FindControl<ZoGUILabel>(m_pan_UpRank, "lab_UPRankL");
    m_pic_Anilevelup = FindControl<ZoGUIPicture>(this, "pic_Anilevelup");
}
