/*
 * Binds the controls of the board-style page from its loaded layout, collecting one StyleUI entry
 * per style number.
 */
#include "StyleSelectionUIDesign.h"

#include <string>

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

using VeyGame::FindControl;

void StyleSelectionUIDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_pan_Setting = FindControl<ZoGUIPanel>(this, "pan_Setting");
    // Emptied first, so a second load leaves three entries, not six. A style whose controls are
    // null still gets its entry, which keeps style n at index n - 1.
    mStyles.clear();
    for (int n = 1; n <= kStyleCount; ++n) {
        const std::string number = std::to_string(n);
        StyleUI style;
        style.locked = FindControl<ZoGUILabel>(this, "lab_Locked" + number);
        style.selected = FindControl<ZoGUIPicture>(this, "pic_Selected" + number);
        style.button = FindControl<ZoGUIButton>(this, "btn_Style" + number);
        mStyles.push_back(style);
    }
}
