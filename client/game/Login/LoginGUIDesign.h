#pragma once

#include "VeyWindow.h"

class ZoGUIButton;
class ZoGUIEditBox;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIRichText;

// The layout binder of the log-in page (page type 22).
class LoginGUIDesign : public VeyGame::VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = "UI/Layout/LogIn/VeyUI_LogIn.zoLayout";

    LoginGUIDesign();
    ~LoginGUIDesign() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance();
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // The fitting, then the named children (null when missing or of another class); the
    // developer panel is hidden at once.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_Login;
    ZoGUIEditBox* m_AccountEditBox;
    ZoGUIEditBox* m_PasswordEditBox;
    ZoGUIButton* m_LoginButton;
    ZoGUIPanel* m_pan_Loading;
    ZoGUIPicture* m_pic_BlackBG;
    ZoGUIPanel* m_pan_platforms;
    ZoGUIButton* m_btn_Lumeo;
    ZoGUIButton* m_btn_Chirpy;
    ZoGUIPanel* m_pan_Guest;
    ZoGUIButton* m_btn_Guest;
    ZoGUIPanel* m_pan_Press;
    ZoGUIPanel* m_pan_OrvoLogo;
    ZoGUIRichText* m_RichT_waiting;
    ZoGUIPanel* m_panel_Animal;
    ZoGUIPanel* m_panel_AnimalChris;
    ZoGUILabel* m_lab_LoginTips;
};
