/*
 * Plays one of three praise animations on request and passes click, hide and button events
 * straight to VeyWindow. PlayComboAnim hides all four animation panels before it picks one, so a
 * new praise replaces the one before it.
 */
#include "InGameEffectImp.h"

#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

const ZoRTTI InGameEffectImp::sRTTI("InGameEffectImp", &VeyWindow::sRTTI);

InGameEffectImp::InGameEffectImp() : mReserved(0) {}

InGameEffectImp::~InGameEffectImp() {}

void InGameEffectImp::OnEventMouseClick(ZoGUIEventArgs& args) { VeyWindow::OnEventMouseClick(args); }

void InGameEffectImp::OnEventHide(ZoGUIEventArgs& args) { VeyWindow::OnEventHide(args); }

void InGameEffectImp::OnEventButtonClick(ZoGUIEventArgs& args) { VeyWindow::OnEventButtonClick(args); }

void InGameEffectImp::PlayComboAnim(std::string text, int kind) {
    // pan_Ani_Combo is hidden with the others, though no kind below shows it.
    for (ZoGUIPanel* panel : {mUi.pan_Ani_Combo, mUi.pan_Ani_Cool, mUi.pan_Ani_Perfect, mUi.pan_Ani_Good}) {
        panel->Hide(true);
    }
    Show(false);
    ZoGUILabel* label = nullptr;
    ZoGUIPanel* panel = nullptr;
    switch (kind) {
        case kCool:
            label = mUi.lab_Cool;
            panel = mUi.pan_Ani_Cool;
            break;
        case kPerfect:
            label = mUi.lab_Perfect;
            panel = mUi.pan_Ani_Perfect;
            break;
        case kGood:
            label = mUi.lab_Good;
            panel = mUi.pan_Ani_Good;
            break;
        default:
            // An unknown kind leaves with all four panels hidden, and label and panel are never
            // used while null.
            return;
    }
    // The praise is the animation itself; the caller's text is not shown.
    text.clear();
    label->SetTextA(text);
    // The panel was hidden above, so it is shown again before its animation is started.
    panel->Show(true);
    panel->SetShowAnimPlay();
}

}  // namespace VeyGame
