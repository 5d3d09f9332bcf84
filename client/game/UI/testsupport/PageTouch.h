#pragma once

// Finding controls by name and touching them the way a finger does, for the page tests. Header
// only: the UI framework's test support uses it without linking the page harness.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "ZoGUIControl.h"
#include "ZoGUIDesktop.h"
#include "ZoGUITouchProc.h"
#include "ZoGUIWindow.h"

namespace PageTest {

// The centre of a control's touch area, in desktop pixels.
inline ZoVector2 CentreOf(const ZoGUIControl* control) {
    const ZoVector2 at = control->GetRenderRealPTAbs();
    const ZoVector2 size = control->mRenderSZ.ToReal(control->mAcceptSZLS);
    return ZoVector2(at.x + size.x / 2, at.y + size.y / 2);
}

// A finger down and up at the control's centre, without asking whether it gets the touch.
inline void Tap(const ZoGUIControl* control) {
    const ZoVector2 at = CentreOf(control);
    const int32_t x = int32_t(at.x);
    const int32_t y = int32_t(at.y);
    ZoGUITouchProc::sInstance->OnTouchDown(1, x, y, x, y);
    ZoGUITouchProc::sInstance->OnTouchRise(1, x, y, x, y);
}

// Whether the control and every parent up to the desktop are visible (or active).
inline bool ShownUp(const ZoGUIControl* control) {
    for (const ZoGUIControl* c = control; c != nullptr; c = c->mParent) {
        if (!c->mVisible) return false;
    }
    return true;
}
inline bool ActiveUp(const ZoGUIControl* control) {
    for (const ZoGUIControl* c = control; c != nullptr; c = c->mParent) {
        if (!c->mEnable) return false;
    }
    return true;
}

// Depth first in child order (the front-most child first, as the toolkit's lookup and hit test
// go): the first control named name that is shown, or, when none is, the first of that name.
inline ZoGUIControl* FrontMost(ZoGUIControl* root, const std::string& name) {
    ZoGUIControl* first = nullptr;
    ZoGUIControl* shown = nullptr;
    auto walk = [&](auto& self, ZoGUIControl* c) -> void {
        if (shown != nullptr) return;
        if (c->mName == name) {
            if (first == nullptr) first = c;
            if (ShownUp(c)) {
                shown = c;
                return;
            }
        }
        for (ZoGUIControl* child : c->mChildren) self(self, child);
    };
    if (root != nullptr) walk(walk, root);
    return shown != nullptr ? shown : first;
}

// Whether a finger at the control's centre reaches it: it must be shown and active, and the hit
// test (inside the top modal window when one is open) must find it and not a control in front.
inline ::testing::AssertionResult Touchable(const ZoGUIControl* control, const std::string& name) {
    if (control == nullptr) return ::testing::AssertionFailure() << "no control \"" << name << "\"";
    if (!ShownUp(control)) return ::testing::AssertionFailure() << "\"" << name << "\" is hidden";
    if (!ActiveUp(control)) return ::testing::AssertionFailure() << "\"" << name << "\" is inactive";
    ZoGUIDesktop* desktop = ZoGUIDesktop::sInstance;
    ZoGUIControl* root = desktop != nullptr ? static_cast<ZoGUIControl*>(desktop->GetModalTop()) : nullptr;
    if (root == nullptr) root = desktop;
    if (root == nullptr) return ::testing::AssertionFailure() << "no desktop";
    ZoGUIControl* hit = root->GetControlAtPosition(CentreOf(control));
    if (hit != control) {
        return ::testing::AssertionFailure() << "\"" << (hit != nullptr ? hit->mName : std::string("nothing"))
                                             << "\" takes the touch meant for \"" << name << "\"";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace PageTest
