#pragma once

#include "VeyWindow.h"

class ZoGUIPicture;

// The layout binder of the help page (page type 24).
class QAGuideDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_QA.zoLayout";

    QAGuideDesign();
    ~QAGuideDesign() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then the background, moved to the top of the window (its x kept).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPicture* pic_BG;
};
