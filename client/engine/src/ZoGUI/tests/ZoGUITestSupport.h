/*
 * Gives a test a fresh desktop and touch processor, with the global settings they read saved
 * before and restored after. Touches go in through the touch processor, and the events they cause
 * reach the recording window, which stores them in order for the test to count or filter. A
 * derived fixture must call the base SetUp before it touches the desktop, and the base TearDown
 * after its own clean-up. Animations move only when the test itself updates the desktop.
 */
#pragma once

// Shared by the toolkit's tests: a desktop on a 960 x 640 screen with the touch processor, controls
// placed in pixels, and a window that records the events reaching its hooks.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoConfig.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIPanel.h"
#include "ZoGUITouchProc.h"
#include "ZoGUIWindow.h"

// Position and size in pixels (offsets only), scaling with neither axis.
inline void Place(ZoGUIControl* c, float x, float y, float w, float h) {
    // Each pair is a scale and an offset, x first. The scales are 0, so the parent's size has no
    // effect on the result.
    c->mRenderPT = ZoGUIUnitVec2(0, x, 0, y);
    c->mRenderSZ = ZoGUIUnitVec2(0, w, 0, h);
    c->mClientSZ = c->mRenderSZ;
    // The units were written straight into the fields, so the derived values must be recalculated
    // for the control and what it holds.
    c->RecalcRecur();
}

inline ZoGUIPanel* MakePanel(const std::string& name, float x, float y, float w, float h) {
    // The panel belongs to the caller until it is added to a parent.
    ZoGUIPanel* p = new ZoGUIPanel();
    p->mName = name;
    Place(p, x, y, w, h);
    return p;
}

// One event as a hook saw it.
struct ZoGUISeen {
    uint32_t id;
    ZoGUIControl* sender;
    ZoGUIControl* other;
};

class ZoGUIRecWindow : public ZoGUIWindow {
public:
    void Seen(uint32_t id, ZoGUIEventArgs& args) {
        // Only focus events carry a second control. For other arguments the cast gives null, and
        // so does the recorded other.
        ZoGUIFocusEventArgs* focus = dynamic_cast<ZoGUIFocusEventArgs*>(&args);
        mSeen.push_back({id, args.mSender, focus ? focus->mOther : nullptr});
    }
    // The ids seen with this sender, in order.
    std::vector<uint32_t> IdsFrom(const ZoGUIControl* sender) const {
        std::vector<uint32_t> ids;
        for (const ZoGUISeen& s : mSeen) {
            if (s.sender == sender) ids.push_back(s.id);
        }
        return ids;
    }
    size_t Count(uint32_t id) const {
        size_t n = 0;
        // The comparison adds 1 or 0 to the count.
        for (const ZoGUISeen& s : mSeen) n += s.id == id;
        return n;
    }
    void OnEventMouseDown(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_MouseDown, a); }
    void OnEventMouseRise(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_MouseRise, a); }
    void OnEventMouseDrag(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_MouseDrag, a); }
    void OnEventMouseClick(ZoGUIEventArgs& a) override {
        Seen(ZoGUIEvent_MouseClick, a);
        // The click is recorded before the callback runs, so a callback that deletes controls or
        // causes more events can't disturb the order.
        if (mOnClick) mOnClick(a);
    }
    void OnEventGainFocus(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_GainFocus, a); }
    void OnEventLostFocus(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_LostFocus, a); }
    void OnEventGainCatch(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_GainCatch, a); }
    void OnEventLostCatch(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_LostCatch, a); }
    void OnEventShow(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_Show, a); }
    void OnEventHide(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_Hide, a); }
    void OnEventAnimPlay(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_AnimPlay, a); }
    void OnEventAnimStop(ZoGUIEventArgs& a) override {
        Seen(ZoGUIEvent_AnimStop, a);
        // The cast is unchecked: an AnimStop event has to arrive with ZoGUIAnimEventArgs. The id
        // kept here tells which event's animation ended.
        mStopEventIDs.push_back(static_cast<ZoGUIAnimEventArgs&>(a).mEventID);
    }
    void OnEventChildAdd(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_ChildAdd, a); }
    void OnEventChildDel(ZoGUIEventArgs& a) override {
        Seen(ZoGUIEvent_ChildDel, a);
        // This hook and OnEventButtonClick pass the event on to ZoGUIWindow, while the other hooks
        // only record it. A derived window that overrides one of these two must pass it on as
        // well.
        ZoGUIWindow::OnEventChildDel(a);
    }
    void OnEventButtonClick(ZoGUIEventArgs& a) override {
        Seen(ZoGUIEvent_ButtonClick, a);
        ZoGUIWindow::OnEventButtonClick(a);
    }

    std::vector<ZoGUISeen> mSeen;
    std::vector<uint32_t> mStopEventIDs;
    std::function<void(ZoGUIEventArgs&)> mOnClick;
};

class ZoGUITest : public ::testing::Test {
protected:
    void SetUp() override {
        // These settings are global to the whole test program, so their old values are kept and
        // put back in TearDown for tests that don't use this fixture.
        mDesktop = ZoConfig::mGUIDesktop;
        mOri = ZoConfig::mOriDesktop;
        mAdapter = ZoConfig::mGUIAdapter;
        mBinary = ZoConfig::mBinaryLoad;
        mLang = ZoConfig::mGlobalLang;
        // Both sizes are the same, so one layout unit is one screen pixel and tests can use the
        // same numbers for placing and touching. They are set before the desktop's Init.
        ZoConfig::mGUIDesktop = ZoVector2(960, 640);
        ZoConfig::mOriDesktop = ZoVector2(960, 640);
        ZoConfig::mGUIAdapter = 0;
        ZoConfig::mBinaryLoad = false;
        ZoGUIControl::AddControlFactory("ZoGUIPanel", &ZoGUIPanel::NewControl);
        ZoGUIControl::AddControlFactory("ZoGUIPage", &ZoGUIPage::NewControl);
        ZoGUIDesktop::Init();
        ZoGUITouchProc::Init();
    }
    void TearDown() override {
        // Shut down in the reverse order of SetUp: the touch processor goes while the desktop
        // still exists, and the settings are restored only when both are gone.
        ZoGUITouchProc::ShutDown();
        ZoGUIDesktop::ShutDown();
        ZoGUIPanel::sDelTemplateList();
        ZoConfig::mGUIDesktop = mDesktop;
        ZoConfig::mOriDesktop = mOri;
        ZoConfig::mGUIAdapter = mAdapter;
        ZoConfig::mBinaryLoad = mBinary;
        ZoConfig::mGlobalLang = mLang;
    }
    static ZoGUIDesktop* Desktop() { return ZoGUIDesktop::sInstance; }
    static ZoGUITouchProc* Touch() { return ZoGUITouchProc::sInstance; }
    // A recording window covering the screen, added to the desktop.
    ZoGUIRecWindow* AddRecWindow(float x = 0, float y = 0, float w = 960, float h = 640) {
        // The desktop takes the window over, so a test uses the pointer but does not delete it.
        ZoGUIRecWindow* w0 = new ZoGUIRecWindow();
        w0->mName = "Rec";
        Place(w0, x, y, w, h);
        Desktop()->AddChild(w0, true);
        return w0;
    }
    // A tap: down and rise at one point.
    static void Tap(uintptr_t id, int32_t x, int32_t y) {
        // No update runs between the down and the rise, so a tap takes no desktop time and lets no
        // animation advance.
        Touch()->OnTouchDown(id, x, y, x, y);
        Touch()->OnTouchRise(id, x, y, x, y);
    }

    ZoVector2 mDesktop;
    ZoVector2 mOri;
    uint32_t mAdapter = 0;
    bool mBinary = false;
    uint16_t mLang = 0;
};
