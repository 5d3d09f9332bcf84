#pragma once

#include "VeyWindow.h"

class ZoGUIPanel;

// The layout binder of the pet synthesis page (page type 48). So far it binds the level-up
// button panel that the host panel shows while the host can still rise.
class PetSynthesisDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Main/Pet_Com.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The window base's binding, then each control by name (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_LevelUPBtn = nullptr;
};
