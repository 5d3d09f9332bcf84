/*
 * Binds the controls of the PvP stage panel, collecting the numbered stage rows and their cost
 * labels into two parallel lists.
 */
#include "PVPPlayerInfoDesign.h"

#include <string>

#include "ControlLookup.h"
#include "PVPPlayerInfoImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

void PVPPlayerInfoDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    using VeyGame::FindControl;
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    // Both lists are emptied first, so a repeated load does not append the rows twice.
    m_pan_Stages.clear();
    m_lab_Costs.clear();
    for (int n = 1; n <= kStageRows; ++n) {
        auto* stage = FindControl<ZoGUIPanel>(this, "pan_Stage" + std::to_string(n));
        // A missing row shifts the later ones: without "pan_Stage3", index 2 holds "pan_Stage4",
        // so index plus one is the stage number only when all rows exist.
        if (stage == nullptr) continue;
        m_pan_Stages.push_back(stage);
        // Pushed even when null, to keep both lists the same length.
        m_lab_Costs.push_back(FindControl<ZoGUILabel>(stage, "lab_Cost"));
    }
    m_pan_Role = FindControl<ZoGUIPanel>(this, "pan_Role");
    m_pic_User = FindControl<ZoGUIRemotePicture>(this, "pic_User");
    m_pic_Defaule = FindControl<ZoGUIPicture>(this, "pic_Defaule");
    m_lab_Numwin = FindControl<ZoGUILabel>(this, "lab_Numwin");
    m_picc_wincup = FindControl<ZoGUIPictureCondition>(this, "picc_wincup");
    m_lab_None = FindControl<ZoGUILabel>(this, "lab_None");
    m_pic_RichOtherIcon = FindControl<ZoGUIPicture>(this, "pic_RichOtherIcon");
    m_picc_bordercover = FindControl<ZoGUIPictureCondition>(this, "picc_bordercover");
}
