/*
 * Plays a logo page as a small state machine that Update drives one step per call: started,
 * picture, showing, leaving. StartOrvoLogo sets it going, and either enough time or a tap starts
 * the hide animation. The hide event then hands control back to the login component.
 */
#include "LogoUIImpl.h"

#include "ControlAdaptor.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "LoginUIComp.h"
#include "SystemUtil.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {
// The logo's sound number.
int sLogoSound = 1;
// A tap skips the logo only after this long.
constexpr float kSkipAfter = 1.0f;
}  // namespace

const ZoRTTI LogoUIImpl::sRTTI("LogoUIImpl", &VeyWindow::sRTTI);

LogoUIImpl::LogoUIImpl() : mLoginComp(nullptr), mElapsed(2.0f), mMinTime(3.0f), mStep(0) {}

LogoUIImpl::~LogoUIImpl() {}

void LogoUIImpl::OnBound() {
    mAlwaysTop = true;
    RegisterCtrlHandler(ZoGUIEvent_Show, this, new ZoGUIEventHandlerMem<LogoUIImpl>(this, &LogoUIImpl::CbDoShowLogo));
    RegisterCtrlHandler(ZoGUIEvent_Hide, this, new ZoGUIEventHandlerMem<LogoUIImpl>(this, &LogoUIImpl::CbDoHideLogo));
    // Handlers are found by the click's sender, so the tap handler sits on the logo panel itself.
    RegisterCtrlHandler(ZoGUIEvent_MouseClick, mUi.pan_OrvoLogo,
                        new ZoGUIEventHandlerMem<LogoUIImpl>(this, &LogoUIImpl::CbDoFocusExit));
}

void LogoUIImpl::StartOrvoLogo() {
    Show(true);
    BringToFront();
    mElapsed = 0.0f;
    mStep = kStepStarted;
    // The mask layer stays off until CbDoHideLogo turns it on again.
    ControlAdaptor::SetMaskLayerUsed(false);
}

void LogoUIImpl::Update(float seconds) {
    VeyWindow::Update(seconds);
    switch (mStep) {
        case kStepStarted:
            mStep = kStepPicture;
            break;
        case kStepPicture:
            HideCorvaneLogo();
            break;
        case kStepShowing:
            mElapsed += seconds;
            // Both must hold: with a minimum of 3 seconds and a font ready only at 5, the logo
            // stays until 5.
            if (mElapsed > mMinTime && SystemUtil::IsSystemFontReady()) {
                // Leaving the showing step keeps the next Update from starting the animation again
                // and makes later taps do nothing.
                mStep = kStepLeaving;
                SetHideAnimPlay();
            }
            break;
        default:
            break;
    }
}

void LogoUIImpl::HideCorvaneLogo() {
    // This shows the picture and plays the sound, despite the name. The step test makes it act
    // once per start, so the call from CbDoHideLogo does nothing when the picture has been shown.
    if (mStep != kStepPicture) {
        return;
    }
    mUi.pic_Orvologo->Show(true);
    if (mLoginComp != nullptr && mLoginComp->GetEntity() != nullptr) {
        Talum::Event sound(Talum::kEventTypeEntity, GameEvent_PlaySoundEffect, &sLogoSound);
        mLoginComp->GetEntity()->OnEvent(&sound);
    }
    mStep = kStepShowing;
}

void LogoUIImpl::CbDoShowLogo(ZoGUIEventArgs& args) {
    (void)args;
    mUi.pan_OrvoLogo->Show(true);
}

void LogoUIImpl::CbDoFocusExit(ZoGUIEventArgs& args) {
    if (args.mSender == mUi.pan_OrvoLogo && mStep == kStepShowing && mElapsed > kSkipAfter &&
        SystemUtil::IsSystemFontReady()) {
        SetHideAnimPlay();
    }
}

void LogoUIImpl::CbDoHideLogo(ZoGUIEventArgs& args) {
    (void)args;
    ControlAdaptor::SetMaskLayerUsed(true);
    HideCorvaneLogo();
    if (mLoginComp != nullptr) {
        LoginUIComp* comp = mLoginComp;
        // Cleared before the call, so a further hide event finds null and does not run ExitLogo
        // twice.
        mLoginComp = nullptr;
        comp->ExitLogo();
    }
}

}  // namespace VeyGame
