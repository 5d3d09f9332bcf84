/*
 * Binds the weekly contest screen's controls to typed pointers while the layout's children are
 * loaded. The window base handles the load first, then each control is looked up by name from the
 * page itself. The strings must match the layout's names exactly, since a mismatch leaves a null
 * pointer.
 */
#include "WeekGameMainWindowDesign.h"

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"

using VeyGame::FindControl;

void WeekGameMainWindowDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_pan_Ani = FindControl<ZoGUIPanel>(this, "pan_Ani");
    m_pan_times = FindControl<ZoGUIPanel>(this, "pan_times");
    m_pan_WeeklyBox = FindControl<ZoGUIPanel>(this, "pan_WeeklyBox");
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_btn_start = FindControl<ZoGUIButton>(this, "btn_start");
    m_pan_notimes = FindControl<ZoGUIPanel>(this, "pan_notimes");
    m_btn_startnotimes = FindControl<ZoGUIButton>(this, "btn_startnotimes");
    m_lab_WeeklyCost = FindControl<ZoGUILabel>(this, "lab_WeeklyCost");
    m_pan_Ranklefttime = FindControl<ZoGUIPanel>(this, "pan_Ranklefttime");
    m_lab_lefttime_Weeklyrank = FindControl<ZoGUILabel>(this, "lab_lefttime_Weeklyrank");
    m_WeeklyRankList = FindControl<ZoGUIListBoxCol>(this, "WeeklyRankList");
}
