/*
 * Binds the weekly ranking page's buttons, panels and list by name, after the base's loading step.
 */
#include "WeekRankDesign.h"

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"

using VeyGame::FindControl;

void WeekRankDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_btn_Confirm = FindControl<ZoGUIButton>(this, "btn_Confirm");
    m_btn_Gotit = FindControl<ZoGUIButton>(this, "btn_Gotit");
    m_pan_WeeklyRank = FindControl<ZoGUIPanel>(this, "pan_WeeklyRank");
    // Searched inside the ranking panel, so that panel has to be bound first.
    m_ListBCol_Weekly = FindControl<ZoGUIListBoxCol>(m_pan_WeeklyRank, "ListBCol_Weekly");
    m_pan_RandomItemAward = FindControl<ZoGUIPanel>(this, "pan_RandomItemAward");
}
