/*
 * Binds the named controls of the PvP page to member pointers once the layout's children have
 * loaded. The chat panel and the rank panel are found from the page first, and their own controls
 * are then looked up inside them, so a panel pointer must be set before any lookup that starts
 * from it.
 */
#include "ChallengeRank.h"

#include "ChallengeRankImpl.h"
#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

void ChallengeRank::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_SetChat = FindControl<ZoGUIButton>(this, "btn_SetChat");
    m_pan_chat = FindControl<ZoGUIPanel>(this, "pan_chat");
    // Searched from the chat panel because "btn_Back" is a name other panels of the page use too.
    m_btn_ChatBack = FindControl<ZoGUIButton>(m_pan_chat, "btn_Back");
    m_edit_WinText = FindControl<ZoGUIEditBox>(m_pan_chat, "edit_WinText");
    m_edit_LoseText = FindControl<ZoGUIEditBox>(m_pan_chat, "edit_LoseText");
    m_ListC_SetChat = FindControl<ZoGUIListBoxCol>(m_pan_chat, "ListC_SetChat");

    m_pan_PVPRankList = FindControl<ZoGUIPanel>(this, "pan_PVPRankList");
    m_RankList = FindControl<ZoGUIListBoxCol>(m_pan_PVPRankList, "ChallengeList");
    m_pic_RankUpArrow = FindControl<ZoGUIPicture>(m_pan_PVPRankList, "pic_UpArrow");
    m_pic_RankDownArrow = FindControl<ZoGUIPicture>(m_pan_PVPRankList, "pic_DownArrow");
}
