#pragma once

#include "VeyWindow.h"

class ZoGUIPanel;
class ZoGUIPicture;

// The layout binder of the pet detail pop-up (page type 52): the pop-up body and the two cloud
// decorations with their show animations.
class PetDetailInfoDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Main/PetInfo.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The window base's binding, then each control by name (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_PetInfo = nullptr;
    ZoGUIPicture* m_pic_AniCloud1 = nullptr;
    ZoGUIPicture* m_pic_AniCloud2 = nullptr;
};
