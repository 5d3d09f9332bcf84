#pragma once

#include "PageDesign.h"
#include "PetInfoDesignTemplate.h"

class ZoGUIButton;
class ZoGUIListBoxCol;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIRemotePicture;

namespace VeyGame {
class AchievementImplLBS;
}  // namespace VeyGame

// The layout binder of the profile page of a nearby player (page type 13): the page's own controls
// and the pet block under its info list. Each member is null when the layout lacks the control or
// it is of another class.
class AchievementDesignLBS : public VeyGame::PageDesign<AchievementDesignLBS, VeyGame::AchievementImplLBS> {
public:
    inline static const ZoRTTI sRTTI{"AchievementDesignLBS", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Menu/LBSPlayerInfo.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The window base's binding, then the controls in layout order: the info list is shown with its
    // one row inserted, the detail panel and its backdrop hidden and the master-list button shown.
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    // The pet block and the two panels its folding moves, under the info list (its row must exist).
    void BindPetBlock();

    ZoGUIListBoxCol* m_listbox_infolist = nullptr;
    ZoGUIButton* m_btn_close = nullptr;
    ZoGUIPanel* m_pan_medalmore = nullptr;
    ZoGUIPicture* m_pic_medalmoreBG = nullptr;
    ZoGUIPanel* m_pan_other = nullptr;
    // The close button of "pan_other", the only detail panel of this layout.
    ZoGUIButton* m_btn_CancelQu = nullptr;
    ZoGUIPanel* m_pan_background = nullptr;
    ZoGUIButton* m_btn_MasterList = nullptr;
    ZoGUIPanel* m_pan_bigFace = nullptr;
    ZoGUIRemotePicture* m_Remote_bigFace = nullptr;
    ZoGUIPicture* m_pic_Default = nullptr;
    ZoGUIPicture* m_pic_AniLoading = nullptr;
    VeyGame::PetInfoDesignTemplate mPetTemplate;
    ZoGUIPanel* m_pan_middle = nullptr;
    ZoGUIPanel* m_pan_bottom = nullptr;
};
