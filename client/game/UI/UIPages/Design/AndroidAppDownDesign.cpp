/*
 * Binds the update prompt's three alternative panels and the controls inside them. CreateInstance
 * loads the layout with Create as the factory, which builds an AndroidAppDownImpl, and
 * OnLoadChildren then fills the pointers. Button names repeat between the panels, so each panel is
 * found before its own contents.
 */
#include "AndroidAppDownDesign.h"

#include "AndroidAppDownImpl.h"
#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"
#include "ZoGUIProgressBar.h"

using VeyGame::FindControl;

const ZoRTTI AndroidAppDownDesign::sRTTI("AndroidAppDownDesign", &VeyGame::VeyWindow::sRTTI);

// The header has no initialisers for these pointers, so this list is what keeps them null until
// OnLoadChildren runs. A new pointer member needs an entry here too.
AndroidAppDownDesign::AndroidAppDownDesign()
    : m_pan_button2(nullptr),
      m_pan_button2_btn_nowUpdate(nullptr),
      m_pan_button2_btn_saveUpdate(nullptr),
      m_pan_button1(nullptr),
      m_pan_button1_btn_nowUpdate(nullptr),
      m_pan_button1_btn_saveUpdate(nullptr),
      m_pan_button1_btn_noUpdate(nullptr),
      m_pan_button3(nullptr),
      m_pan_button3_ProgressBar_task(nullptr) {}

// Deletes none of the controls, because the members only point at what the lookups found.
AndroidAppDownDesign::~AndroidAppDownDesign() {}

ZoGUIWindow* AndroidAppDownDesign::CreateInstance() { return LoadTopWindow(kLayout, &AndroidAppDownDesign::Create); }

ZoGUIWindow* AndroidAppDownDesign::Create() { return new VeyGame::AndroidAppDownImpl(); }

void AndroidAppDownDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_pan_button2 = FindControl<ZoGUIPanel>(this, "pan_button2");
    m_pan_button2_btn_nowUpdate = FindControl<ZoGUIButton>(m_pan_button2, "btn_nowUpdate");
    m_pan_button2_btn_saveUpdate = FindControl<ZoGUIButton>(m_pan_button2, "btn_saveUpdate");
    m_pan_button1 = FindControl<ZoGUIPanel>(this, "pan_button1");
    // "btn_nowUpdate" and "btn_saveUpdate" exist in this panel and in "pan_button2", so the parent
    // passed here decides which variant's button is bound.
    m_pan_button1_btn_nowUpdate = FindControl<ZoGUIButton>(m_pan_button1, "btn_nowUpdate");
    m_pan_button1_btn_saveUpdate = FindControl<ZoGUIButton>(m_pan_button1, "btn_saveUpdate");
    m_pan_button1_btn_noUpdate = FindControl<ZoGUIButton>(m_pan_button1, "btn_noUpdate");
    m_pan_button3 = FindControl<ZoGUIPanel>(this, "pan_button3");
    m_pan_button3_ProgressBar_task = FindControl<ZoGUIProgressBar>(m_pan_button3, "ProgressBar_task");
}
