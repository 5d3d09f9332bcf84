// Show and hide with fire animations and key sets.

#include <algorithm>
#include <utility>

#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIControl.h"
#include "ZoGUIDesktop.h"

// Only mPlay is cleared; OnAnimStop is not called from here. With keepRunning false, keep has no
// effect and every running animation stops.
void ZoGUIControl::StopFireAnims(uint32_t keep, bool keepRunning) {
    for (ZoGUIActorRef* anim : mFireAnimList) {
        if (!anim->WasPlay() || (keepRunning && anim->mFireEvent == keep)) {
            continue;
        }
        anim->mPlay = false;
        // The first stopped animation that finds the frame switched off turns it back on and
        // redraws; later ones find it on and skip this.
        if (!mDrawFrame) {
            mDrawFrame = true;
            Redraw();
        }
    }
}

void ZoGUIControl::Show(bool play) {
    if (mVisible) {
        return;
    }
    // With play, show animations still running are stopped too, so that the next step starts them
    // afresh. Without play they run on.
    StopFireAnims(ZoGUIEvent_Show, !play);
    if (play) {
        PlayBoundAnims(ZoGUIEvent_Show);
    }
    mVisible = true;
    ZoGUIEventArgs args(this, 0, 0);
    OnShow(args);
}

void ZoGUIControl::Hide(bool play) {
    // A control already hidden raises no second hide event.
    if (!mVisible) {
        return;
    }
    StopFireAnims(ZoGUIEvent_Hide, !play);
    if (play) {
        const bool any = std::any_of(mFireAnimList.begin(), mFireAnimList.end(),
                                     [](const ZoGUIActorRef* a) { return a->mFireEvent == ZoGUIEvent_Hide; });
        if (any) {
            // Stays visible until the animation ends (OnAnimStop hides it).
            PlayBoundAnims(ZoGUIEvent_Hide);
            return;
        }
    }
    mVisible = false;
    ZoGUIEventArgs args(this, 0, 0);
    OnHide(args);
}

void ZoGUIControl::SetShowAnimPlay() {
    const ZoGUIActorKeyData& keys = std::as_const(mAnimData)[kAnimShow];
    if (keys.mFrame.empty()) {
        Show(true);
        return;
    }
    // One controller serves every key set of the control, so the old keys and handlers are dropped
    // before the new ones go in.
    mAnimKeyCtrl->Clear();
    mAnimKeyCtrl->SetActorKeyVec(keys);
    // The control is made visible by OnPlayShowAnim, not here, so Show(true) and its fire
    // animations wait for the controller's play call.
    mAnimKeyCtrl->SetPlayHandler(new ZoGUIEventHandlerMem<ZoGUIControl>(this, &ZoGUIControl::OnPlayShowAnim));
    mAnimKeyCtrl->SetStopHandler(new ZoGUIEventHandlerMem<ZoGUIControl>(this, &ZoGUIControl::OnStopShowAnim));
    mAnimKeyCtrl->SetPlay(true);
}

void ZoGUIControl::SetHideAnimPlay() {
    const ZoGUIActorKeyData& keys = std::as_const(mAnimData)[kAnimHide];
    if (keys.mFrame.empty()) {
        Hide(true);
        return;
    }
    mAnimKeyCtrl->Clear();
    mAnimKeyCtrl->SetActorKeyVec(keys);
    mAnimKeyCtrl->SetStopHandler(new ZoGUIEventHandlerMem<ZoGUIControl>(this, &ZoGUIControl::OnStopHideAnim));
    mAnimKeyCtrl->SetPlay(true);
}

void ZoGUIControl::SetDeadAnimPlay() {
    const ZoGUIActorKeyData& keys = std::as_const(mAnimData)[kAnimDead];
    if (keys.mFrame.empty()) {
        // With no keys to play, the deletion is posted at once instead of when the animation
        // stops.
        if (ZoGUIDesktop::sInstance) {
            ZoGUIDesktop::sInstance->PostGUIMsg(ZoGUIMsg(this, ZoGUIMsg::kDelete, 0, 0));
        }
        return;
    }
    mAnimKeyCtrl->Clear();
    mAnimKeyCtrl->SetActorKeyVec(keys);
    mAnimKeyCtrl->SetStopHandler(new ZoGUIEventHandlerMem<ZoGUIControl>(this, &ZoGUIControl::OnStopDeadAnim));
    mAnimKeyCtrl->SetPlay(true);
}

namespace {

// Sets no handlers, so these animations neither show, hide nor delete the control. An empty set
// returns before Clear and leaves a running animation alone.
void PlayPlain(ZoGUIActorKeyCtrlMove* ctrl, const ZoGUIActorKeyData& keys) {
    if (keys.mFrame.empty()) {
        return;
    }
    ctrl->Clear();
    ctrl->SetActorKeyVec(keys);
    ctrl->SetPlay(true);
}

}  // namespace

void ZoGUIControl::SetDownAnimPlay() { PlayPlain(mAnimKeyCtrl, std::as_const(mAnimData)[kAnimDown]); }
void ZoGUIControl::SetRiseAnimPlay() { PlayPlain(mAnimKeyCtrl, std::as_const(mAnimData)[kAnimRise]); }
void ZoGUIControl::SetUserAnimPlay() { PlayPlain(mAnimKeyCtrl, std::as_const(mAnimData)[kAnimUser]); }

void ZoGUIControl::OnPlayShowAnim(ZoGUIEventArgs&) { Show(true); }

void ZoGUIControl::OnStopShowAnim(ZoGUIEventArgs& args) {
    // The key controller always calls with animation arguments.
    ZoGUIAnimEventArgs& anim = static_cast<ZoGUIAnimEventArgs&>(args);
    // The event id tells the receivers of AnimStop which animation ended.
    anim.mEventID = ZoGUIEvent_Show;
    HandleEvent(ZoGUIEvent_AnimStop, anim);
}

void ZoGUIControl::OnStopHideAnim(ZoGUIEventArgs& args) {
    // Hide comes before the stop event. If a fire animation is bound to hiding, this starts it,
    // and the control is still visible when AnimStop goes out.
    Hide(true);
    ZoGUIAnimEventArgs& anim = static_cast<ZoGUIAnimEventArgs&>(args);
    anim.mEventID = ZoGUIEvent_Hide;
    HandleEvent(ZoGUIEvent_AnimStop, anim);
}

void ZoGUIControl::OnStopDeadAnim(ZoGUIEventArgs&) {
    // The caller is the key controller, which this control owns, so deletion is posted; deleting
    // here would destroy the controller inside its own call.
    if (ZoGUIDesktop::sInstance) {
        ZoGUIDesktop::sInstance->PostGUIMsg(ZoGUIMsg(this, ZoGUIMsg::kDelete, 0, 0));
    }
}
