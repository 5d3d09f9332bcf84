#pragma once

// Finding controls by name and touching them the way a finger does, for the page tests. Header
// only: the UI framework's test support uses it without linking the page harness.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "Zo2DSActor.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIControl.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIEditBox.h"
#include "ZoGUIFrameRef.h"
#include "ZoGUIPicture.h"
#include "ZoGUITouchProc.h"
#include "ZoGUIWindow.h"

namespace PageTest {

// The lookup is the game's own (ControlLookup.h), which the run script's presses use too.

// Whether the binder finds every control below root; a failure names the first control missing
// (or of another class), so that a test asserting it stops by that name before it reads a null.
template <class Binder>
::testing::AssertionResult Binds(Binder& binder, ZoGUIControl* root) {
    std::string problem;
    if (binder.Bind(root, &problem)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problem;
}

// The same for a binder of that class made for the asking: what a test asserts before it reads a page
// through a helper that hands its binder back by value (and so cannot stop the test itself).
template <class Binder>
::testing::AssertionResult Binds(ZoGUIControl* root) {
    Binder binder;
    return Binds(binder, root);
}

// What a page (or a row) shows, read through a binder of its own: one the build wrote for its
// layout or template. A failed binding fails the test naming the control.
template <class Binder>
Binder ShownOn(ZoGUIControl* page) {
    Binder shown;
    EXPECT_TRUE(Binds(shown, page));
    return shown;
}

// The control of that name and class below root. When there is none the test fails naming it, and
// a stand-in of the class comes back (one a class, never on a page, kept for the test program), so
// that the checks after the lookup fail or read defaults instead of crashing on a null control.
template <class T>
T* ControlOrFail(const ZoGUIControl* root, const std::string& name) {
    T* found = root != nullptr ? VeyGame::FindControl<T>(root, name) : nullptr;
    if (found != nullptr) return found;
    ADD_FAILURE() << "no control \"" << name << "\" of the class looked for"
                  << (root != nullptr ? " in \"" + root->mName + "\"" : std::string(" (no control to look in)"));
    static T* const standIn = new T();
    return standIn;
}

// Whether shown, a picture of the control, is frame (an icon of the icon table, by its IconId) at the size
// the control has on the page: drawn at the size it is shown.
inline ::testing::AssertionResult ShowsFrameAtItsSize(const ZoGUIControl* control, const ZoGUIFrameRef& shown,
                                                      std::uint32_t frame) {
    if (shown.mFrameID != frame)
        return ::testing::AssertionFailure()
               << control->mName << " shows frame " << shown.mFrameID << ", not " << frame;
    const auto width = control->GetOwnRealRTAbs().Width();
    const auto height = control->GetOwnRealRTAbs().Height();
    const ZoRect drawn = shown.GetFrameBounding();
    if (drawn.Width() != width || drawn.Height() != height)
        return ::testing::AssertionFailure() << control->mName << " is " << width << " x " << height << ", its icon "
                                             << drawn.Width() << " x " << drawn.Height();
    return ::testing::AssertionSuccess();
}

// Whether the control shows frame as its one background picture, at its size (ShowIcon's way).
inline ::testing::AssertionResult ShowsIcon(const ZoGUIControl* control, std::uint32_t frame) {
    if (control == nullptr) return ::testing::AssertionFailure() << "no control";
    if (control->mBackFrames.size() != 1)
        return ::testing::AssertionFailure()
               << control->mName << " shows " << control->mBackFrames.size() << " pictures";
    return ShowsFrameAtItsSize(control, control->mBackFrames[0].mFrame, frame);
}

// Whether the picture condition draws frame as the picture its index chooses from its own list, at its
// size (a description listing icons of the icon table by name).
inline ::testing::AssertionResult ShowsListedIcon(const ZoGUIPictureCondition* control, std::uint32_t frame) {
    if (control == nullptr) return ::testing::AssertionFailure() << "no control";
    if (control->mIndex >= control->mRenderDataList.size())
        return ::testing::AssertionFailure() << control->mName << " shows no picture of its "
                                             << control->mRenderDataList.size() << " at index " << control->mIndex;
    return ShowsFrameAtItsSize(control, control->mRenderDataList[control->mIndex].mFrame, frame);
}

// Whether the first sprite actor the control carries, the one its page restarts, is the actor of that name
// and plays.
inline ::testing::AssertionResult PlaysActor(const ZoGUIControl* control, const std::string& actor) {
    if (control == nullptr) return ::testing::AssertionFailure() << "no control";
    const ZoGUIActorRef* first = control->mFireAnimList.empty() ? nullptr : control->mFireAnimList.front();
    const Zo2DSActor* played = first != nullptr ? first->GetActor() : nullptr;
    if (played == nullptr) return ::testing::AssertionFailure() << control->mName << " carries no actor";
    if (played->mName != actor)
        return ::testing::AssertionFailure() << control->mName << " plays " << played->mName << ", not " << actor;
    if (!first->WasPlay()) return ::testing::AssertionFailure() << control->mName << "'s " << actor << " is stopped";
    return ::testing::AssertionSuccess();
}

// The contrast ratio (1 to 21) between the text an edit box draws now (its text colour tinted by
// the box's colour) and the box's colour, which it fills behind the text.
inline double TypedTextContrast(const ZoGUIEditBox& box) {
    auto luminance = [](const ZoColor& c) {
        auto channel = [](float v) {
            return v <= 0.03928f ? v / 12.92 : std::pow((static_cast<double>(v) + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double text = luminance(box.GetRealFontDraw().mNormalColor);
    const double back = luminance(box.mColor);
    return (std::max(text, back) + 0.05) / (std::min(text, back) + 0.05);
}

// The centre of a control's touch area, in desktop pixels.
inline ZoVector2 CentreOf(const ZoGUIControl* control) { return VeyGame::ControlCentre(control); }

// A finger down and up at the control's centre, without asking whether it gets the touch.
inline void Tap(const ZoGUIControl* control) {
    const ZoVector2 at = CentreOf(control);
    const int32_t x = int32_t(at.x);
    const int32_t y = int32_t(at.y);
    ZoGUITouchProc::sInstance->OnTouchDown(1, x, y, x, y);
    ZoGUITouchProc::sInstance->OnTouchRise(1, x, y, x, y);
}

// Whether the control and every parent up to the desktop are visible (or active); a null control
// has no parent that hides it.
inline bool ShownUp(const ZoGUIControl* control) { return control == nullptr || VeyGame::IsShownUp(control); }
inline bool ActiveUp(const ZoGUIControl* control) { return control == nullptr || VeyGame::IsActiveUp(control); }

// The first shown control of that name in child order (front-most first), or, when none is, the
// first of that name.
inline ZoGUIControl* FrontMost(ZoGUIControl* root, const std::string& name) {
    return VeyGame::FrontMostControl(root, name);
}

// Whether a finger at the control's centre reaches it: it must be shown and active, and the hit
// test (inside the top modal window when one is open) must find it and not a control in front.
inline ::testing::AssertionResult Touchable(const ZoGUIControl* control, const std::string& name) {
    const std::string problem = VeyGame::PressProblem(control, name);
    if (!problem.empty()) return ::testing::AssertionFailure() << problem;
    return ::testing::AssertionSuccess();
}

}  // namespace PageTest
