/*
 * Creates the membership page and binds its pop-up panel and buttons. CreateInstance loads the
 * layout with Create as the factory and makes sure the page does not start out visible. The
 * control pointers are null from construction until OnLoadChildren fills them.
 */
#include "KoVipUIDesign.h"

#include "ControlLookup.h"
#include "KoVipUIImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

using VeyGame::FindControl;

const ZoRTTI KoVipUIDesign::sRTTI("KoVipUIDesign", &VeyGame::VeyWindow::sRTTI);

KoVipUIDesign::KoVipUIDesign()
    : m_pan_PopUpVIP(nullptr),
      m_btn_OpenVIP(nullptr),
      m_btn_ContinuVIP(nullptr),
      m_btn_UpdateSVIP(nullptr),
      m_btn_OpenSVIP(nullptr),
      m_btn_ContinuSVIP(nullptr),
      m_btn_Closed(nullptr) {}

KoVipUIDesign::~KoVipUIDesign() {}

ZoGUIWindow* KoVipUIDesign::CreateInstance() {
    ZoGUIWindow* window = LoadTopWindow(kLayout, &KoVipUIDesign::Create);
    // A page that loads visible is hidden here, with the flag cleared before OnHide so that the
    // handler already sees the window as hidden. A null window or one already hidden is returned
    // untouched, without an OnHide call.
    if (window != nullptr && window->mVisible) {
        window->mVisible = false;
        ZoGUIEventArgs hidden(window, 0, 0);
        window->OnHide(hidden);
    }
    return window;
}

ZoGUIWindow* KoVipUIDesign::Create() { return new VeyGame::KoVipUIImpl(); }

void KoVipUIDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_pan_PopUpVIP = FindControl<ZoGUIPanel>(this, "pan_PopUpVIP");
    m_btn_OpenVIP = FindControl<ZoGUIButton>(this, "btn_OpenVIP");
    m_btn_ContinuVIP = FindControl<ZoGUIButton>(this, "btn_ContinuVIP");
    m_btn_UpdateSVIP = FindControl<ZoGUIButton>(this, "btn_UpdateSVIP");
    m_btn_OpenSVIP = FindControl<ZoGUIButton>(this, "btn_OpenSVIP");
    m_btn_ContinuSVIP = FindControl<ZoGUIButton>(this, "btn_ContinuSVIP");
    m_btn_Closed = FindControl<ZoGUIButton>(this, "btn_Closed");
}
