#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;

// The layout binder of the about page (page type 28).
class AboutUIDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Game/Vey_About.zoLayout";

    AboutUIDesign();
    ~AboutUIDesign() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then the named children (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUILabel* m_lab_playername;
    ZoGUILabel* m_lab_highscore;
    ZoGUIButton* m_btn_link;
};
