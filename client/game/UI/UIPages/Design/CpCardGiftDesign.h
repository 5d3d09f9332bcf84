#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;

// The layout binder of the chat service's card gift page (page type 43).
class CpCardGiftDesign : public VeyGame::VeyWindow {
public:
    inline static const ZoRTTI sRTTI{"CpCardGiftDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_ChirpyAward.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance() { return LoadTopWindow(kLayout, &CpCardGiftDesign::Create); }
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The base's, then the named controls (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_close = nullptr;
    // The amount with its plus sign and separators.
    ZoGUILabel* m_lab_num = nullptr;
    ZoGUILabel* m_lab_Tips = nullptr;
    // Animates in before the page can be closed.
    ZoGUIPanel* m_pan_Award = nullptr;
};
