/*
 * Loads the log-in layout and ties its named controls to member pointers. CreateInstance gives the
 * loader Create as the factory for the page object and returns the page hidden. The pointers are
 * null from the constructor until OnLoadChildren looks the controls up, so nothing may use them
 * earlier.
 */
#include "LoginGUIDesign.h"

#include "ControlLookup.h"
#include "LoginGUIImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRichText.h"

using VeyGame::FindControl;

const ZoRTTI LoginGUIDesign::sRTTI("LoginGUIDesign", &VeyGame::VeyWindow::sRTTI);

LoginGUIDesign::LoginGUIDesign()
    : m_pan_Login(nullptr),
      m_AccountEditBox(nullptr),
      m_PasswordEditBox(nullptr),
      m_LoginButton(nullptr),
      m_pan_Loading(nullptr),
      m_pic_BlackBG(nullptr),
      m_pan_platforms(nullptr),
      m_btn_Lumeo(nullptr),
      m_btn_Chirpy(nullptr),
      m_pan_Guest(nullptr),
      m_btn_Guest(nullptr),
      m_pan_Press(nullptr),
      m_pan_OrvoLogo(nullptr),
      m_RichT_waiting(nullptr),
      m_panel_Animal(nullptr),
      m_panel_AnimalChris(nullptr),
      m_lab_LoginTips(nullptr) {}

LoginGUIDesign::~LoginGUIDesign() {}

ZoGUIWindow* LoginGUIDesign::CreateInstance() {
    ZoGUIWindow* window = LoadTopWindow(kLayout, &LoginGUIDesign::Create);
    // A page that loads visible is hidden by hand. The flag is cleared before OnHide runs, so the
    // handler finds the page already hidden; a null or hidden window is returned as it is.
    if (window != nullptr && window->mVisible) {
        window->mVisible = false;
        ZoGUIEventArgs hidden(window, 0, 0);
        window->OnHide(hidden);
    }
    return window;
}

// Creates the derived behaviour class instead of this binder, which is why its header is included
// here.
ZoGUIWindow* LoginGUIDesign::Create() { return new VeyGame::LoginGUIImpl(); }

void LoginGUIDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    // A control that is renamed or changes class in the layout leaves its member null and does not
    // stop the other lookups, so a layout change has to be matched here.
    m_pan_Login = FindControl<ZoGUIPanel>(this, "pan_Login");
    m_AccountEditBox = FindControl<ZoGUIEditBox>(this, "AccountEditBox");
    m_PasswordEditBox = FindControl<ZoGUIEditBox>(this, "PasswordEditBox");
    m_LoginButton = FindControl<ZoGUIButton>(this, "LoginButton");
    m_pan_Loading = FindControl<ZoGUIPanel>(this, "pan_Loading");
    m_pic_BlackBG = FindControl<ZoGUIPicture>(this, "pic_BlackBG");
    m_pan_platforms = FindControl<ZoGUIPanel>(this, "pan_platforms");
    m_btn_Lumeo = FindControl<ZoGUIButton>(this, "btn_Lumeo");
    m_btn_Chirpy = FindControl<ZoGUIButton>(this, "btn_Chirpy");
    m_pan_Guest = FindControl<ZoGUIPanel>(this, "pan_Guest");
    m_btn_Guest = FindControl<ZoGUIButton>(this, "btn_Guest");
    m_pan_Press = FindControl<ZoGUIPanel>(this, "pan_Press");
    m_pan_OrvoLogo = FindControl<ZoGUIPanel>(this, "pan_OrvoLogo");
    m_RichT_waiting = FindControl<ZoGUIRichText>(this, "RichT_waiting");
    m_panel_Animal = FindControl<ZoGUIPanel>(this, "panel_Animal");
    m_panel_AnimalChris = FindControl<ZoGUIPanel>(this, "panel_AnimalChris");
    m_lab_LoginTips = FindControl<ZoGUILabel>(this, "lab_LoginTips");
    // This has to follow the lookups, as it needs the pointer found above.
    VeyGame::HideControl(m_pan_Login);
}
