#pragma once

#include "VeyWindow.h"

class ZoGUIPicture;

// The layout binder of the lobby's background page (page type 23): the background picture and
// the cat picture "pic_cats", which starts hidden.
class MainWindowBGUI : public VeyGame::VeyWindow {
public:
    inline static const ZoRTTI sRTTI{"MainWindowBGUI", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/MainWindowBG.zoLayout";

    MainWindowBGUI() = default;
    ~MainWindowBGUI() override = default;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the background page.
    static ZoGUIWindow* Create();

    // The fitting, then "pic_cats" (null when missing or not a picture), made invisible.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPicture* m_pic_cats = nullptr;
};
