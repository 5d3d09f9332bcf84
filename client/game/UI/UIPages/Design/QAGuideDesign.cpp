/*
 * Creates the help page hidden and moves its background picture to the top edge when the controls
 * are loaded.
 */
#include "QAGuideDesign.h"

#include "ControlLookup.h"
#include "QAGuideImpl.h"
#include "ZoGUIPicture.h"

using VeyGame::FindControl;

const ZoRTTI QAGuideDesign::sRTTI("QAGuideDesign", &VeyGame::VeyWindow::sRTTI);

QAGuideDesign::QAGuideDesign() : pic_BG(nullptr) {}

QAGuideDesign::~QAGuideDesign() {}

ZoGUIWindow* QAGuideDesign::CreateInstance() {
    ZoGUIWindow* window = LoadTopWindow(kLayout, &QAGuideDesign::Create);
    // A window that comes up visible is switched off and told so through OnHide; one already
    // hidden gets no event.
    if (window != nullptr && window->mVisible) {
        window->mVisible = false;
        ZoGUIEventArgs hidden(window, 0, 0);
        window->OnHide(hidden);
    }
    return window;
}

ZoGUIWindow* QAGuideDesign::Create() { return new VeyGame::QAGuideImpl(); }

void QAGuideDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    pic_BG = FindControl<ZoGUIPicture>(this, "pic_BG");
    if (pic_BG == nullptr) return;
    // The position is turned into real coordinates, y is replaced by 0 and the result is converted
    // back, so (12, 30) becomes (12, 0).
    const ZoVector2 at = pic_BG->mRenderPT.ToReal(pic_BG->mAcceptPTLS);
    ZoGUIUnitVec2 top;
    top.ToUnit(pic_BG->mAcceptPTLS, ZoVector2(at.x, 0.0f));
    if (top == pic_BG->mRenderPT) return;
    pic_BG->mRenderPT = top;
    // The position field was written directly, so the change handler is called by hand.
    ZoGUIEventArgs moved(pic_BG, 0, 0);
    pic_BG->OnRenderPTChanged(moved);
}
