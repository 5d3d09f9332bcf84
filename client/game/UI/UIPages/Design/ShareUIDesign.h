#pragma once

#include "VeyWindow.h"

// The layout binder of the share dialog (page type 37).
class ShareUIDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Game/Vey_Share.zoLayout";

    ShareUIDesign();
    ~ShareUIDesign() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();
};
