#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUIPanel;
class ZoGUIProgressBar;

// The layout binder of the application-update prompt (page type 9). Each button is looked up in
// the panel named before it.
class AndroidAppDownDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Game/Vey_PopUpBoxAndroid.zoLayout";

    AndroidAppDownDesign();
    ~AndroidAppDownDesign() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then the named children (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    // The forced-update variant.
    ZoGUIPanel* m_pan_button2;
    ZoGUIButton* m_pan_button2_btn_nowUpdate;
    ZoGUIButton* m_pan_button2_btn_saveUpdate;
    // The optional variant.
    ZoGUIPanel* m_pan_button1;
    ZoGUIButton* m_pan_button1_btn_nowUpdate;
    ZoGUIButton* m_pan_button1_btn_saveUpdate;
    ZoGUIButton* m_pan_button1_btn_noUpdate;
    // The download progress.
    ZoGUIPanel* m_pan_button3;
    ZoGUIProgressBar* m_pan_button3_ProgressBar_task;
};
