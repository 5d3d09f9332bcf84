/*
 * Binds the match lobby's controls, using one shared routine for the four stake panels.
 * OnLoadChildren finds pan_PVPMatch first and passes it to BindStakePanel as the search root, and
 * each call returns a filled record. Label and ticket names are put together from a short suffix,
 * so the layout has to keep to that naming pattern.
 */
#include "PvpNewMatch.h"

#include <string>

#include "ControlLookup.h"
#include "PvpNewMatchImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIScrollable.h"

using VeyGame::FindControl;

PvpNewMatch::StakePanel PvpNewMatch::BindStakePanel(const ZoGUIControl* parent, const char* panel, const char* suffix,
                                                    bool diamond) {
    // "M1" names lab_CostMNum1, lab_NumMBonus1, pic_CostticketM1 and lab_ticketMidM1.
    const std::string kind(1, suffix[0]);
    // The number is everything after the first character, so suffix must not be empty. "D3" gives
    // kind "D" and number "3", hence lab_CostDNum3 and lab_NumDBonus3.
    const std::string number(suffix + 1);
    StakePanel bound;
    bound.pan = FindControl<ZoGUIPanel>(parent, panel);
    bound.btn_Enter = FindControl<ZoGUIButton>(bound.pan, "btn_Enter");
    bound.lab_Cost = FindControl<ZoGUILabel>(bound.pan, "lab_Cost" + kind + "Num" + number);
    bound.lab_Bonus = FindControl<ZoGUILabel>(bound.pan, "lab_Num" + kind + "Bonus" + number);
    // The D is fixed in this name because only diamond panels reach it; for a gold panel lab_Score
    // stays null, so users have to check it.
    if (diamond) bound.lab_Score = FindControl<ZoGUILabel>(bound.pan, "lab_SocreDNum" + number);
    // The suffix is wrapped in a std::string because two plain character pointers cannot be joined
    // with +.
    bound.pic_Costticket = FindControl<ZoGUIPicture>(bound.pan, "pic_Costticket" + std::string(suffix));
    bound.lab_ticketMid = FindControl<ZoGUILabel>(bound.pan, "lab_ticketMid" + std::string(suffix));
    bound.pan_ticket = FindControl<ZoGUIPanel>(bound.pan, "pan_ticket");
    return bound;
}

void PvpNewMatch::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_pan_PVPMatch = FindControl<ZoGUIPanel>(this, "pan_PVPMatch");
    m_ScPan_Choose = FindControl<ZoGUIScrollPanel>(m_pan_PVPMatch, "ScPan_Choose");
    mGoldMoney1 = BindStakePanel(m_pan_PVPMatch, "pan_GoldMoney1", "M1", false);
    mGoldMoney3 = BindStakePanel(m_pan_PVPMatch, "pan_GoldMoney3", "M3", false);
    mGoldDia1 = BindStakePanel(m_pan_PVPMatch, "pan_GoldDia1", "D1", true);
    mGoldDia3 = BindStakePanel(m_pan_PVPMatch, "pan_GoldDia3", "D3", true);
    m_btn_Back = FindControl<ZoGUIButton>(m_pan_PVPMatch, "btn_Back");
    // The control's name holds an ampersand, which a C++ identifier cannot, so the member name
    // differs from it.
    m_btn_QA = FindControl<ZoGUIButton>(this, "btn_Q&A");
    m_pan_Rich = FindControl<ZoGUIPanel>(this, "pan_Rich");
    m_btn_RichEnter = FindControl<ZoGUIButton>(m_pan_Rich, "btn_RichEnter");
    m_lab_RichCostMNum = FindControl<ZoGUILabel>(m_pan_Rich, "lab_RichCostMNum");
    m_lab_RichBonus = FindControl<ZoGUILabel>(m_pan_Rich, "lab_RichBonus");
    m_btn_RichIntr = FindControl<ZoGUIButton>(m_pan_Rich, "btn_RichIntr");
    m_pic_UpArrow = FindControl<ZoGUIPicture>(this, "pic_UpArrow");
    m_pic_DownArrow = FindControl<ZoGUIPicture>(this, "pic_DownArrow");
    m_btn_MyList = FindControl<ZoGUIButton>(m_pan_PVPMatch, "btn_MyList");
    m_btn_Sheldmore = FindControl<ZoGUIButton>(m_pan_PVPMatch, "btn_Sheldmore");
    m_pan_PVPSheldtips = FindControl<ZoGUIPanel>(this, "pan_PVPSheldtips");
    m_btn_Closed = FindControl<ZoGUIButton>(m_pan_PVPSheldtips, "btn_Closed");
}
