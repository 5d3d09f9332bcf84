#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUIEditBox;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;

namespace VeyGame {
class ChallengeRankImpl;
}  // namespace VeyGame

// The layout binder of the PvP challenge and rank page (page type 42). The page's panels repeat
// some names ("btn_Back", "ChallengeList"), so each panel's controls are looked up inside it; a
// reference is null when the layout lacks the control or has it of another class.
class ChallengeRank : public VeyGame::PageDesign<ChallengeRank, VeyGame::ChallengeRankImpl> {
public:
    inline static const ZoRTTI sRTTI{"ChallengeRank", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/PVP.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnLoadChildren(ZoGUIEventArgs& args) override;

    // ---- The rank panel: the PvP rank list, the way back, the world match and the help ----
    ZoGUIPanel* m_pan_PVPRankList = nullptr;
    ZoGUIListBoxCol* m_RankList = nullptr;
    ZoGUIButton* m_btn_RankBack = nullptr;
    ZoGUIButton* m_btn_MyList = nullptr;
    // The number of received challenges, on "btn_MyList".
    ZoGUILabel* m_lab_myListTips = nullptr;
    ZoGUIPicture* m_pic_RankLoading = nullptr;
    ZoGUIPicture* m_pic_RankUpArrow = nullptr;
    ZoGUIPicture* m_pic_RankDownArrow = nullptr;
    ZoGUIButton* m_btn_Match = nullptr;
    ZoGUIButton* m_btn_QA = nullptr;
    // The match button's background: index 1 in the holiday season.
    ZoGUIPictureCondition* m_picc_MatchBG = nullptr;

    // ---- The challenge panel: the challenges the player sent and received ----
    ZoGUIPanel* m_pan_PVPMyListList = nullptr;
    ZoGUIListBoxCol* m_ChallList = nullptr;
    ZoGUIButton* m_btn_ChallBack = nullptr;
    ZoGUIPicture* m_pic_ChallLoading = nullptr;
    ZoGUIPicture* m_pic_ChallUpArrow = nullptr;
    ZoGUIPicture* m_pic_ChallDownArrow = nullptr;
    // The picture and text of an empty challenge list.
    ZoGUIPicture* m_pic_AninoPVP = nullptr;
    ZoGUILabel* m_lab_noPVP = nullptr;

    ZoGUIButton* m_btn_SetChat = nullptr;
    // The chat phrase panel.
    ZoGUIPanel* m_pan_chat = nullptr;
    ZoGUIButton* m_btn_ChatBack = nullptr;
    ZoGUIEditBox* m_edit_WinText = nullptr;
    ZoGUIEditBox* m_edit_LoseText = nullptr;
    ZoGUIListBoxCol* m_ListC_SetChat = nullptr;
};
