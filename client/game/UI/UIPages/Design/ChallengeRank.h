#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUIEditBox;
class ZoGUIListBoxCol;
class ZoGUIPanel;
class ZoGUIPicture;

namespace VeyGame {
class ChallengeRankImpl;
}  // namespace VeyGame

// The layout binder of the PvP challenge and rank page (page type 42). The page's panels repeat
// some names ("btn_Back"), so each panel's controls are looked up inside it; a reference is null
// when the layout lacks the control or has it of another class.
class ChallengeRank : public VeyGame::PageDesign<ChallengeRank, VeyGame::ChallengeRankImpl> {
public:
    inline static const ZoRTTI sRTTI{"ChallengeRank", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/PVP.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_SetChat = nullptr;
    // The chat phrase panel.
    ZoGUIPanel* m_pan_chat = nullptr;
    ZoGUIButton* m_btn_ChatBack = nullptr;
    ZoGUIEditBox* m_edit_WinText = nullptr;
    ZoGUIEditBox* m_edit_LoseText = nullptr;
    ZoGUIListBoxCol* m_ListC_SetChat = nullptr;

    // The rank panel and its PvP rank list with the list's scroll arrows.
    ZoGUIPanel* m_pan_PVPRankList = nullptr;
    ZoGUIListBoxCol* m_RankList = nullptr;
    ZoGUIPicture* m_pic_RankUpArrow = nullptr;
    ZoGUIPicture* m_pic_RankDownArrow = nullptr;
};
