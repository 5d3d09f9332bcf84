#pragma once

#include "VeyWindow.h"

class ZoGUILabel;
class ZoGUIPicture;

// The layout binder of the network-loading indicator (page type 8): a dimmed full-screen
// background, a spinner, a loading label and a line of game tips.
class NetworkLoadGUIDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Game/Vey_Loading.zoLayout";

    NetworkLoadGUIDesign();
    ~NetworkLoadGUIDesign() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, always on top; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then the named children (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUILabel* m_lab_Loadingtip;
    ZoGUILabel* m_lab_Debug;
    ZoGUILabel* m_lab_LoginTips;
    ZoGUIPicture* m_pic_LoadingBG;
};
