#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUIPanel;

// The layout binder of the IM service's membership page (page type 38).
class KoVipUIDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/Game/VIPKo.zoLayout";

    KoVipUIDesign();
    ~KoVipUIDesign() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then the named children (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_PopUpVIP;
    ZoGUIButton* m_btn_OpenVIP;
    ZoGUIButton* m_btn_ContinuVIP;
    ZoGUIButton* m_btn_UpdateSVIP;
    ZoGUIButton* m_btn_OpenSVIP;
    ZoGUIButton* m_btn_ContinuSVIP;
    ZoGUIButton* m_btn_Closed;
};
