/*
 * Loads the praise layer's layout and fills the page's typed control pointers. CreateInstance
 * passes the layout path and the factory to LoadTopWindow, and OnLoadChildren later looks each
 * control up by name. Until that load has run the pointers hold the constructor's nulls.
 */
#include "VeyGameUIEffectDesign.h"

#include "ControlLookup.h"
#include "InGameEffectImp.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

using VeyGame::FindControl;

namespace {

// The praise panels wait hidden, left through their hide animation.
void HideAnimated(ZoGUIControl* control) {
    if (control != nullptr) control->Hide(true);
}

}  // namespace

const ZoRTTI VeyGameUIEffectDesign::sRTTI("VeyGameUIEffectDesign", &VeyGame::VeyWindow::sRTTI);

VeyGameUIEffectDesign::VeyGameUIEffectDesign()
    : m_pan_Ani_Combo(nullptr),
      m_lab_Combo(nullptr),
      m_pan_effect_supermode(nullptr),
      m_pic_supermodeBG(nullptr),
      m_pan_Ani_Cool(nullptr),
      m_lab_Cool(nullptr),
      m_pan_Ani_Perfect(nullptr),
      m_lab_Perfect(nullptr),
      m_pan_Ani_Good(nullptr),
      m_lab_Good(nullptr) {}

VeyGameUIEffectDesign::~VeyGameUIEffectDesign() {}

ZoGUIWindow* VeyGameUIEffectDesign::CreateInstance() { return LoadTopWindow(kLayout, &VeyGameUIEffectDesign::Create); }

// Builds the derived behaviour class, not this binder, so the window loaded from the layout
// already carries the page's logic.
ZoGUIWindow* VeyGameUIEffectDesign::Create() { return new VeyGame::InGameEffectImp(); }

void VeyGameUIEffectDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    m_pan_Ani_Combo = FindControl<ZoGUIPanel>(this, "pan_Ani_Combo");
    HideAnimated(m_pan_Ani_Combo);
    // Searched under its own panel, not the whole page, as are the other three praise labels.
    m_lab_Combo = FindControl<ZoGUILabel>(m_pan_Ani_Combo, "lab_Combo");
    // The super-mode panel and picture keep the visibility the layout gives them; the four praise
    // panels are the ones hidden here.
    m_pan_effect_supermode = FindControl<ZoGUIPanel>(this, "pan_effect_supermode");
    m_pic_supermodeBG = FindControl<ZoGUIPicture>(this, "pic_supermodeBG");
    m_pan_Ani_Cool = FindControl<ZoGUIPanel>(this, "pan_Ani_Cool");
    HideAnimated(m_pan_Ani_Cool);
    m_lab_Cool = FindControl<ZoGUILabel>(m_pan_Ani_Cool, "lab_Cool");
    m_pan_Ani_Perfect = FindControl<ZoGUIPanel>(this, "pan_Ani_Perfect");
    HideAnimated(m_pan_Ani_Perfect);
    m_lab_Perfect = FindControl<ZoGUILabel>(m_pan_Ani_Perfect, "lab_Perfect");
    m_pan_Ani_Good = FindControl<ZoGUIPanel>(this, "pan_Ani_Good");
    HideAnimated(m_pan_Ani_Good);
    m_lab_Good = FindControl<ZoGUILabel>(m_pan_Ani_Good, "lab_Good");
}
