/*
 * Fills the tool offer page's control pointers by name, searching the whole window, and sets no
 * text, picture or visibility itself.
 */
#include "PuzzleToolTipsDesign.h"

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

void PuzzleToolTipsDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    // The override replaces the base handler, so without this call the window base's own binding
    // would not run.
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_CancelQu = FindControl<ZoGUIButton>(this, "btn_CancelQu");
    m_btn_ConfirmQu = FindControl<ZoGUIButton>(this, "btn_ConfirmQu");
    m_picc_Toolicon = FindControl<ZoGUIPictureCondition>(this, "picc_Toolicon");
    m_lab_Toolname = FindControl<ZoGUILabel>(this, "lab_Toolname");
    m_picc_cost1 = FindControl<ZoGUIPictureCondition>(this, "picc_cost1");
    m_lab_Diamondnumber = FindControl<ZoGUILabel>(this, "lab_Diamondnumber");
    m_pan_Buymoretool = FindControl<ZoGUIPanel>(this, "pan_Buymoretool");
}
