#include "InGameEffectImp.h"

#include "ControlLookup.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

const ZoRTTI InGameEffectImp::sRTTI("InGameEffectImp", &VeyGameUIEffectDesign::sRTTI);

InGameEffectImp::InGameEffectImp() : mReserved(0) {}

InGameEffectImp::~InGameEffectImp() {}

void InGameEffectImp::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyGameUIEffectDesign::OnLoadChildren(args);
    HideControl(m_pan_effect_supermode);
    HideControl(m_pic_supermodeBG);
}

void InGameEffectImp::OnEventMouseClick(ZoGUIEventArgs& args) { VeyGameUIEffectDesign::OnEventMouseClick(args); }

void InGameEffectImp::OnEventHide(ZoGUIEventArgs& args) { VeyGameUIEffectDesign::OnEventHide(args); }

void InGameEffectImp::OnEventButtonClick(ZoGUIEventArgs& args) { VeyGameUIEffectDesign::OnEventButtonClick(args); }

void InGameEffectImp::PlayComboAnim(std::string text, int kind) {
    for (ZoGUIPanel* panel : {m_pan_Ani_Combo, m_pan_Ani_Cool, m_pan_Ani_Perfect, m_pan_Ani_Good}) {
        if (panel != nullptr) {
            panel->Hide(true);
        }
    }
    Show(false);
    ZoGUILabel* label = nullptr;
    ZoGUIPanel* panel = nullptr;
    switch (kind) {
        case kCool:
            label = m_lab_Cool;
            panel = m_pan_Ani_Cool;
            break;
        case kPerfect:
            label = m_lab_Perfect;
            panel = m_pan_Ani_Perfect;
            break;
        case kGood:
            label = m_lab_Good;
            panel = m_pan_Ani_Good;
            break;
        default:
            return;
    }
    // The praise is the animation itself; the caller's text is not shown.
    text.clear();
    if (label != nullptr) {
        label->SetTextA(text);
    }
    if (panel != nullptr) {
        panel->Show(true);
        panel->SetShowAnimPlay();
    }
}

}  // namespace VeyGame
