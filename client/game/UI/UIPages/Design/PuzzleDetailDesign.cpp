/*
 * Binds the level-start card's controls, gathering the stars and pass labels in lists that are
 * read by index. The lists are rebuilt on each run of OnLoadChildren, and missing controls are
 * stored as null so that later entries keep their places.
 */
#include "PuzzleDetailDesign.h"

#include <string>

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

void PuzzleDetailDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    // The lists are filled with push_back, so without clearing them a second run would append
    // behind the old pointers.
    m_StarList.clear();
    m_PassLabelList.clear();
    m_PassTipsList.clear();
    m_btn_start = FindControl<ZoGUIButton>(this, "btn_start");
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_lab_titlenum = FindControl<ZoGUILabel>(this, "lab_titlenum");
    for (const char* name : {"picc_levelstar1", "picc_levelstar2", "picc_levelstar3"}) {
        m_StarList.push_back(FindControl<ZoGUIPictureCondition>(this, name));
    }
    // Each group's labels are found inside their own panel; a missing panel leaves its group empty.
    const char* const panels[3] = {"pan_pass", "pan_pass2", "pan_pass3"};
    for (int group = 0; group < 3; ++group) {
        auto* panel = FindControl<ZoGUIPanel>(this, panels[group]);
        if (panel != nullptr) panel->Show(true);
        m_PassTipsList.push_back(FindControl<ZoGUILabel>(panel, "lab_passtips"));
        // Groups hold 3, 4 and 5 pairs, that is 6, 8 and 10 entries, so they start at 0, 6 and 14
        // as kGroupFirst says, 24 in total. Pair 2 of group 1 lands at 6 + 2 = 8 (lab_pass2tips)
        // and 9 (lab_pass2).
        for (int pair = 1; pair <= group + 3; ++pair) {
            const std::string n = std::to_string(pair);
            m_PassLabelList.push_back(FindControl<ZoGUILabel>(panel, "lab_pass" + n + "tips"));
            m_PassLabelList.push_back(FindControl<ZoGUILabel>(panel, "lab_pass" + n));
        }
    }
    m_lab_tips = FindControl<ZoGUILabel>(this, "lab_tips");
    m_pic_BOSSAnim = FindControl<ZoGUIPicture>(this, "pic_BOSSAnim");
    m_listB_levelfriend = FindControl<ZoGUIListBoxRow>(this, "listB_levelfriend");
    m_pan_Ani = FindControl<ZoGUIPanel>(this, "pan_Ani");
}
