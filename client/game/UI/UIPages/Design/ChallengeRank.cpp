#include "ChallengeRank.h"

#include "ChallengeRankImpl.h"
#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

void ChallengeRank::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_pan_PVPRankList = FindControl<ZoGUIPanel>(this, "pan_PVPRankList");
    m_RankList = FindControl<ZoGUIListBoxCol>(m_pan_PVPRankList, "ChallengeList");
    m_btn_RankBack = FindControl<ZoGUIButton>(m_pan_PVPRankList, "btn_Back");
    m_btn_MyList = FindControl<ZoGUIButton>(m_pan_PVPRankList, "btn_MyList");
    m_lab_myListTips = FindControl<ZoGUILabel>(m_pan_PVPRankList, "lab_myListTips");
    m_pic_RankLoading = FindControl<ZoGUIPicture>(m_pan_PVPRankList, "pic_Loading");
    m_pic_RankUpArrow = FindControl<ZoGUIPicture>(m_pan_PVPRankList, "pic_UpArrow");
    m_pic_RankDownArrow = FindControl<ZoGUIPicture>(m_pan_PVPRankList, "pic_DownArrow");
    m_btn_Match = FindControl<ZoGUIButton>(m_pan_PVPRankList, "btn_Match");

    m_pan_PVPMyListList = FindControl<ZoGUIPanel>(this, "pan_PVPMyListList");
    m_ChallList = FindControl<ZoGUIListBoxCol>(m_pan_PVPMyListList, "ChallengeList");
    m_btn_ChallBack = FindControl<ZoGUIButton>(m_pan_PVPMyListList, "btn_Back");
    m_pic_ChallLoading = FindControl<ZoGUIPicture>(m_pan_PVPMyListList, "pic_Loading");
    m_pic_ChallUpArrow = FindControl<ZoGUIPicture>(m_pan_PVPMyListList, "pic_UpArrow");
    m_pic_ChallDownArrow = FindControl<ZoGUIPicture>(m_pan_PVPMyListList, "pic_DownArrow");
    m_pic_AninoPVP = FindControl<ZoGUIPicture>(m_pan_PVPMyListList, "pic_AninoPVP");
    m_lab_noPVP = FindControl<ZoGUILabel>(m_pan_PVPMyListList, "lab_noPVP");

    m_btn_QA = FindControl<ZoGUIButton>(m_pan_PVPRankList, "btn_Q&A");
    m_picc_MatchBG = FindControl<ZoGUIPictureCondition>(m_pan_PVPRankList, "picc_MatchBG");
    m_btn_SetChat = FindControl<ZoGUIButton>(this, "btn_SetChat");
    m_pan_chat = FindControl<ZoGUIPanel>(this, "pan_chat");
    m_btn_ChatBack = FindControl<ZoGUIButton>(m_pan_chat, "btn_Back");
    m_edit_WinText = FindControl<ZoGUIEditBox>(m_pan_chat, "edit_WinText");
    m_edit_LoseText = FindControl<ZoGUIEditBox>(m_pan_chat, "edit_LoseText");
    m_ListC_SetChat = FindControl<ZoGUIListBoxCol>(m_pan_chat, "ListC_SetChat");
}
