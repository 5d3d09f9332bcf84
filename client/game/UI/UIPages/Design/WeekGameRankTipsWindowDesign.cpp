/*
 * Binds the rank tips' frame and close button by name, after the window base has handled the load.
 */
#include "WeekGameRankTipsWindowDesign.h"

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

void WeekGameRankTipsWindowDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_pan_WeeklyRanktips = VeyGame::FindControl<ZoGUIPanel>(this, "pan_WeeklyRanktips");
    m_btn_Closed = VeyGame::FindControl<ZoGUIButton>(this, "btn_Closed");
}
