/*
 * Loads the about page's layout and binds its named controls. CreateInstance passes Create to the
 * loader, so the window built is an AboutUIImpl, and OnLoadChildren fills the members that its
 * code uses.
 */
#include "AboutUIDesign.h"

#include "AboutUIImpl.h"
#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"

using VeyGame::FindControl;

const ZoRTTI AboutUIDesign::sRTTI("AboutUIDesign", &VeyGame::VeyWindow::sRTTI);

AboutUIDesign::AboutUIDesign() : m_lab_playername(nullptr), m_lab_highscore(nullptr), m_btn_link(nullptr) {}

AboutUIDesign::~AboutUIDesign() {}

ZoGUIWindow* AboutUIDesign::CreateInstance() {
    ZoGUIWindow* window = LoadTopWindow(kLayout, &AboutUIDesign::Create);
    // Clearing mVisible directly runs no handler, so OnHide is called by hand; a window already
    // hidden gets no second notice.
    if (window != nullptr && window->mVisible) {
        window->mVisible = false;
        ZoGUIEventArgs hidden(window, 0, 0);
        window->OnHide(hidden);
    }
    return window;
}

ZoGUIWindow* AboutUIDesign::Create() { return new VeyGame::AboutUIImpl(); }

void AboutUIDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_lab_playername = FindControl<ZoGUILabel>(this, "lab_playername");
    m_lab_highscore = FindControl<ZoGUILabel>(this, "lab_highscore");
    m_btn_link = FindControl<ZoGUIButton>(this, "btn_link");
}
