/*
 * Binds the reward window's panel by name after the base's own loading step.
 */
#include "WeekGameRewardWindowDesign.h"

#include "ControlLookup.h"
#include "ZoGUIPanel.h"

void WeekGameRewardWindowDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_pan_LastWeeklyAward = VeyGame::FindControl<ZoGUIPanel>(this, "pan_LastWeeklyAward");
}
