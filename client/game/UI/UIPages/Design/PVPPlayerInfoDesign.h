#pragma once

#include <vector>

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIRemotePicture;

namespace VeyGame {
class PVPPlayerInfoImpl;
}  // namespace VeyGame

// The layout binder of the PvP stage panel (page type 45): the six stage rows with their cost
// labels, in stage order, and the player block. A reference is null when the layout lacks the
// control or has it of another class; a missing stage row is left out of both lists.
class PVPPlayerInfoDesign : public VeyGame::PageDesign<PVPPlayerInfoDesign, VeyGame::PVPPlayerInfoImpl> {
public:
    inline static const ZoRTTI sRTTI{"PVPPlayerInfoDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Menu/PVPStageInfo.zoLayout";
    static constexpr int kStageRows = 6;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_Back = nullptr;
    // The stage rows "pan_Stage1" to "pan_Stage6" and each row's "lab_Cost", of equal length.
    std::vector<ZoGUIPanel*> m_pan_Stages;
    std::vector<ZoGUILabel*> m_lab_Costs;
    ZoGUIPanel* m_pan_Role = nullptr;
    ZoGUIRemotePicture* m_pic_User = nullptr;
    ZoGUIPicture* m_pic_Defaule = nullptr;
    ZoGUILabel* m_lab_Numwin = nullptr;
    ZoGUIPictureCondition* m_picc_wincup = nullptr;
    ZoGUILabel* m_lab_None = nullptr;
    ZoGUIPicture* m_pic_RichOtherIcon = nullptr;
    ZoGUIPictureCondition* m_picc_bordercover = nullptr;
};
