#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIScrollPanel;

namespace VeyGame {
class PvpNewMatchImpl;
}  // namespace VeyGame

// The layout binder of the real-time match lobby page (page type 44). The four world-match panels
// repeat their button and ticket panel names, so each panel's controls are looked up inside it; a
// reference is null when the layout lacks the control or has it of another class. The binder shows
// and hides nothing.
class PvpNewMatch : public VeyGame::PageDesign<PvpNewMatch, VeyGame::PvpNewMatchImpl> {
public:
    inline static const ZoRTTI sRTTI{"PvpNewMatch", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/PVPMatch2.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnLoadChildren(ZoGUIEventArgs& args) override;

    // One world match's panel: its enter button, stake, bonus, the score a win brings (diamond
    // matches only) and the ticket picture, count and panel that stand in for the stake.
    struct StakePanel {
        ZoGUIPanel* pan = nullptr;
        ZoGUIButton* btn_Enter = nullptr;
        ZoGUILabel* lab_Cost = nullptr;
        ZoGUILabel* lab_Bonus = nullptr;
        ZoGUILabel* lab_Score = nullptr;
        ZoGUIPicture* pic_Costticket = nullptr;
        ZoGUILabel* lab_ticketMid = nullptr;
        ZoGUIPanel* pan_ticket = nullptr;
    };

    ZoGUIPanel* m_pan_PVPMatch = nullptr;
    ZoGUIScrollPanel* m_ScPan_Choose = nullptr;
    // The gold matches of configuration ids 1 and 3, the diamond matches of the first diamond id
    // and of that id + 2.
    StakePanel mGoldMoney1;
    StakePanel mGoldMoney3;
    StakePanel mGoldDia1;
    StakePanel mGoldDia3;
    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIButton* m_btn_QA = nullptr;
    // The rich (landlord) match.
    ZoGUIPanel* m_pan_Rich = nullptr;
    ZoGUIButton* m_btn_RichEnter = nullptr;
    ZoGUILabel* m_lab_RichCostMNum = nullptr;
    ZoGUILabel* m_lab_RichBonus = nullptr;
    ZoGUIButton* m_btn_RichIntr = nullptr;
    ZoGUIPicture* m_pic_UpArrow = nullptr;
    ZoGUIPicture* m_pic_DownArrow = nullptr;
    ZoGUIButton* m_btn_MyList = nullptr;
    ZoGUIButton* m_btn_Sheldmore = nullptr;
    // The shield tip panel and its close button.
    ZoGUIPanel* m_pan_PVPSheldtips = nullptr;
    ZoGUIButton* m_btn_Closed = nullptr;

private:
    // Binds a world-match panel of that name; the label names end in suffix ("M1", "D3", ...);
    // a gold panel has no score label.
    static StakePanel BindStakePanel(const ZoGUIControl* parent, const char* panel, const char* suffix, bool diamond);
};
