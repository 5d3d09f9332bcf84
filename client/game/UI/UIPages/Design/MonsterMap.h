#pragma once

#include "VeyWindow.h"

class ZoGUIButton;

// The layout binder of the pet monster map (page type 46).
class MonsterMap : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Menu/PVE_Pet.zoLayout";

    MonsterMap();

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then the named children (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_Back;
};
