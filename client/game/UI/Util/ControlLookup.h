#pragma once

#include <cstddef>
#include <iterator>
#include <string>

#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIControl.h"
#include "ZoGUILabel.h"
#include "ZoVector2.h"

namespace VeyGame {

// ---- Finding a control a finger can press (the page tests' presses and the run script's) ----

// Whether the control and every parent up to the desktop are visible; false for null.
bool IsShownUp(const ZoGUIControl* control);
// Whether the control and every parent up to the desktop are active; false for null.
bool IsActiveUp(const ZoGUIControl* control);
// The centre of a control's touch area, in desktop pixels.
ZoVector2 ControlCentre(const ZoGUIControl* control);
// Depth first in child order (the front-most child first, as the toolkit's lookup and hit test
// go): the first control under root (root included) named name that is shown with its centre on
// the screen, else the first shown one, or, when none is, the first of that name; null when none
// or root is null.
ZoGUIControl* FrontMostControl(ZoGUIControl* root, const std::string& name);
// Why a finger at the control's centre would not press it, empty when it would: the control
// must exist, be shown and active, and the hit test (inside the top modal window when one is
// open) must find it and not a control in front. name is the name the control was looked up by.
std::string PressProblem(const ZoGUIControl* control, const std::string& name);

// Whether the control or a parent plays a key-frame animation that ends (a page or box coming in
// or going out, which many pages take no presses during); false for null.
bool MovingUp(const ZoGUIControl* control);

// The front-most control of that name under root (the desktop when root is null) that a finger
// can press; when there is none, the front-most control of that name (null for none) and why a
// finger could not press it. A name "NAME:N" (N up to 999) takes the N-th control of NAME a finger
// can press, in the same order.
struct PressTarget {
    ZoGUIControl* control = nullptr;
    std::string problem;
    bool Pressable() const { return control != nullptr && problem.empty(); }
};
PressTarget FindPressTarget(const std::string& name, ZoGUIControl* root = nullptr);

// The descendant of root with that name when it is of class T (or derives from it); else null.
// A null root finds nothing.
template <class T>
T* FindControl(const ZoGUIControl* root, const std::string& name) {
    return root ? ZoDynamicCast<T>(root->RecChildByName(name)) : nullptr;
}

// The direct child of parent with that name when it is of class T (the first of that name among
// the children, no deeper); else null. A null parent finds nothing.
template <class T>
T* FindChildControl(const ZoGUIControl* parent, const std::string& name) {
    if (parent == nullptr) return nullptr;
    for (ZoGUIControl* child : parent->mChildren) {
        if (child != nullptr && child->mName == name) return ZoDynamicCast<T>(child);
    }
    return nullptr;
}

// Sets a label's text as it stands (player and server texts included: nothing is read as markup);
// null is ignored.
inline void SetLabelText(ZoGUILabel* label, const std::string& text) {
    if (label != nullptr) {
        label->SetTextA(text);
    }
}

// The same for a control found by name: only a label takes the text; anything else is ignored.
inline void SetLabelText(ZoGUIControl* control, const std::string& text) {
    SetLabelText(ZoDynamicCast<ZoGUILabel>(control), text);
}

// Hides a control at once, without animation; null is ignored.
inline void HideControl(ZoGUIControl* control) {
    if (control != nullptr) {
        control->Hide(false);
    }
}

// Shows the control when show is true, else hides it, with its show or hide animation when play
// is true; null is ignored.
inline void ShowControlIf(ZoGUIControl* control, bool show, bool play = false) {
    if (control == nullptr) {
        return;
    }
    if (show) {
        control->Show(play);
    } else {
        control->Hide(play);
    }
}

// Makes a control visible or invisible at once: the flag changes and the show or hide handler
// runs, with no animation and nothing else; nothing when the flag already has that value or the
// control is null.
inline void SetVisibleAtOnce(ZoGUIControl* control, bool visible) {
    if (control == nullptr || control->mVisible == visible) {
        return;
    }
    control->mVisible = visible;
    ZoGUIEventArgs args(control, 0, 0);
    if (visible) {
        control->OnShow(args);
    } else {
        control->OnHide(args);
    }
}

// Makes a control visible at once and plays its key-frame show animation (a replay when it was
// visible already); null is ignored.
inline void PlayShowKeys(ZoGUIControl* control) {
    if (control == nullptr) {
        return;
    }
    SetVisibleAtOnce(control, true);
    control->SetShowAnimPlay();
}

// Hides a control at once and shows it again with its show animation played from the start; null
// is ignored.
inline void ReplayControl(ZoGUIControl* control) {
    if (control == nullptr) {
        return;
    }
    control->Hide(false);
    control->Show(true);
    control->SetShowAnimPlay();
}

// Plays a visible control's key-frame hide animation, at whose end it hides; null, a hidden
// control or one whose key frames run already is ignored (so that callers each frame do not
// restart it).
inline void PlayHideKeys(ZoGUIControl* control) {
    if (control != nullptr && control->mVisible &&
        (control->mAnimKeyCtrl == nullptr || !control->mAnimKeyCtrl->mPlay)) {
        control->SetHideAnimPlay();
    }
}

// Sets a control's enabled flag and, only when it changes, runs its activate or deactivate
// handler; null is ignored.
inline void SetControlActive(ZoGUIControl* control, bool active) {
    if (control == nullptr || control->mEnable == active) {
        return;
    }
    control->mEnable = active;
    ZoGUIEventArgs args(control, 0, 0);
    if (active) {
        control->OnActivate(args);
    } else {
        control->OnDeactive(args);
    }
}

// Fire animation n of a control (0 the first); null when the control or the animation is missing.
inline ZoGUIActorRef* FireAnim(const ZoGUIControl* control, std::size_t n) {
    if (control == nullptr || n >= control->mFireAnimList.size()) {
        return nullptr;
    }
    return *std::next(control->mFireAnimList.begin(), static_cast<std::ptrdiff_t>(n));
}

// Rewinds fire animation n and plays it, running or not; nothing when it is missing.
inline void RestartFireAnim(const ZoGUIControl* control, std::size_t n) {
    if (ZoGUIActorRef* anim = FireAnim(control, n)) {
        anim->Reset();
        anim->mPlay = true;
    }
}

// Stops fire animation n where it stands; nothing when it is missing.
inline void StopFireAnim(const ZoGUIControl* control, std::size_t n) {
    if (ZoGUIActorRef* anim = FireAnim(control, n)) {
        anim->mPlay = false;
    }
}

// Animation index of those the control's showing starts (0 the first, in the layout's order); null
// when it has none so many.
inline ZoGUIActorRef* ShowBoundAnim(const ZoGUIControl* control, std::size_t index) {
    if (control == nullptr) {
        return nullptr;
    }
    for (ZoGUIActorRef* anim : control->mFireAnimList) {
        if (anim->mFireEvent == ZoGUIEvent_Show && index-- == 0) {
            return anim;
        }
    }
    return nullptr;
}

// Rewinds one of the control's animations and, with play, starts it as its showing would; without
// play it stays stopped. Null is ignored.
inline void RestartBoundAnim(ZoGUIControl* control, ZoGUIActorRef* anim, bool play) {
    if (control == nullptr || anim == nullptr) {
        return;
    }
    anim->mPlay = false;
    anim->Reset();
    if (play) {
        ZoGUIAnimEventArgs args(control, anim, ZoGUIEvent_Show);
        control->OnAnimPlay(args);
    }
}

// Whether control is panel or lies inside it; false when either is null.
inline bool IsWithin(const ZoGUIControl* control, const ZoGUIControl* panel) {
    for (; control != nullptr && panel != nullptr; control = control->mParent) {
        if (control == panel) {
            return true;
        }
    }
    return false;
}

}  // namespace VeyGame
