/*
 * Checks how key sets move, show, hide and delete a control, and how fire animations hold back its
 * hiding. Time is fed in by hand through Update, at 33 ms per key frame, so each check lands on a
 * chosen frame. Keys go in first, then play is set, and the stop handler runs once the last key
 * has been passed. Some tests step the controller directly, one goes through the desktop's update,
 * and the fire animation test reports the animation's end itself.
 */
#include <cmath>

#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIActorRef.h"
#include "ZoGUITestSupport.h"

namespace {

using ZoGUIAnimTest = ZoGUITest;

// Each frame number pairs with the value at the same index. The second and fourth numbers of a
// value are the pixel offsets in x and y; 100 and 50 differ so that swapped axes would show.
ZoGUIActorKeyData MoveKeys(bool soft, bool loop) {
    ZoGUIActorKeyData keys;
    keys.mSoft = soft;
    keys.mLoop = loop;
    keys.mFrame = {0, 30};
    keys.mTrans = {ZoGUIUnitVec2(0, 0, 0, 0), ZoGUIUnitVec2(0, 100, 0, 50)};
    return keys;
}

// Counts the controller's stop calls.
struct StopCounter : ZoGUIPanel {
    void Stopped(ZoGUIEventArgs&) { ++stops; }
    void Looped(ZoGUIEventArgs&) { ++loops; }
    int stops = 0;
    int loops = 0;
};

TEST_F(ZoGUIAnimTest, KeysReachTheLastValueAndStopOnTheFirstFramePastIt) {
    for (bool loop : {false, true}) {
        StopCounter c;
        ZoGUIActorKeyCtrlMove* ctrl = c.mAnimKeyCtrl;
        ctrl->SetActorKeyVec(MoveKeys(false, loop));
        // The handler type takes ZoGUIControl member pointers, hence the cast; it holds because
        // the object passed along with it really is a StopCounter.
        ctrl->SetStopHandler(new ZoGUIEventHandlerMem<ZoGUIControl>(
            &c, static_cast<void (ZoGUIControl::*)(ZoGUIEventArgs&)>(&StopCounter::Stopped)));
        ctrl->SetLoopHandler(new ZoGUIEventHandlerMem<ZoGUIControl>(
            &c, static_cast<void (ZoGUIControl::*)(ZoGUIEventArgs&)>(&StopCounter::Looped)));
        ctrl->SetPlay(true);
        ctrl->Update(0.5f);
        ctrl->Update(0.49f);  // 990 ms: frame 30
        EXPECT_EQ(ZoGUIUnitVec2(0, 100, 0, 50), c.mRenderPT);
        EXPECT_TRUE(ctrl->WasPlay());
        // 1023 / 33 = 31 lies past key 30. A single run keeps the last value and stops, while a
        // loop goes back to the first value, plays on and calls the loop handler instead.
        ctrl->Update(0.033f);  // 1.023 s: frame 31
        EXPECT_EQ(loop ? 0 : 1, c.stops);
        EXPECT_EQ(loop ? 1 : 0, c.loops);
        EXPECT_EQ(loop, ctrl->WasPlay());
        EXPECT_EQ(loop ? ZoGUIUnitVec2(0, 0, 0, 0) : ZoGUIUnitVec2(0, 100, 0, 50), c.mRenderPT);
    }
}

TEST_F(ZoGUIAnimTest, SoftKeysEaseOutAndOnlyTheirChannelsMove) {
    ZoGUIPanel c;
    c.mScale = ZoVector2(2, 2);
    c.mAlignHorz = 1;
    ZoGUIActorKeyCtrlMove* ctrl = c.mAnimKeyCtrl;
    ctrl->SetActorKeyVec(MoveKeys(true, false));
    ctrl->SetPlay(true);
    // 495 / 33 = 15 of 30 frames. Soft keys follow a sine, and sin(45 degrees) = 0.7071, so y is
    // 35.36 where linear keys would give 25.
    ctrl->Update(0.495f);                       // frame 15, half-way
    EXPECT_NEAR(0.0f, c.mRenderPT.x.b, 1e-4f);  // aligned horizontally: x stays
    EXPECT_NEAR(50.0f * 0.70710678f, c.mRenderPT.y.b, 1e-3f);
    // The key set fills only mTrans, so the scale must come through untouched.
    EXPECT_EQ(ZoVector2(2, 2), c.mScale);

    // The same moment with alignment off and linear keys: x is now free to move and reaches 100 *
    // 15 / 30 = 50.
    ctrl->Clear();
    c.mAlignHorz = 0;
    ctrl->SetActorKeyVec(MoveKeys(false, false));
    ctrl->SetPlay(true);
    ctrl->Update(0.495f);
    EXPECT_NEAR(50.0f, c.mRenderPT.x.b, 1e-4f);
}

TEST_F(ZoGUIAnimTest, AStopHandlerMayStartTheNextKeySet) {
    // The show set's stop handler starts the hide set: the running handler is replaced during its
    // own call.
    struct Chain : ZoGUIPanel {
        void OnEventAnimStop(ZoGUIEventArgs& a) override {
            if (static_cast<ZoGUIAnimEventArgs&>(a).mEventID == ZoGUIEvent_Show)
                SetHideAnimPlay();
            else
                ++hidden;
        }
        int hidden = 0;
    } c;
    c.mVisible = false;
    c.mAnimData[ZoGUIControl::kAnimShow] = MoveKeys(false, false);
    c.mAnimData[ZoGUIControl::kAnimHide] = MoveKeys(true, false);
    c.SetShowAnimPlay();
    EXPECT_TRUE(c.mVisible);  // shown as the keys start
    // Each set stops on its frame 31, so the chain needs about 62 updates. The spare ones would
    // expose a second stop call.
    for (int i = 0; i < 70; ++i) c.mAnimKeyCtrl->Update(0.033f);
    EXPECT_EQ(1, c.hidden);
    EXPECT_FALSE(c.mVisible);
}

TEST_F(ZoGUIAnimTest, ShowAndHideWithFireAnimations) {
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* c = MakePanel("c", 0, 0, 50, 50);
    w->AddChild(c);
    ZoGUIActorRef* showAnim = new ZoGUIActorRef(0xFFFFFFFFu, 0, ZoGUIEvent_Show, false);
    ZoGUIActorRef* hideAnim = new ZoGUIActorRef(0xFFFFFFFFu, 0, ZoGUIEvent_Hide, true);
    c->AddFireAnim(showAnim);
    c->AddFireAnim(hideAnim);

    // Hide(true) with a hide animation: still visible and hittable until it ends, then one Hide.
    c->Hide(true);
    EXPECT_TRUE(c->mVisible);
    EXPECT_TRUE(hideAnim->WasPlay());
    EXPECT_EQ(c, Desktop()->GetControlAtPosition(ZoVector2(10, 10)));
    EXPECT_EQ(0u, w->Count(ZoGUIEvent_Hide));
    // The test plays the animation's end by hand. OnAnimStop is the step that makes the control
    // invisible and raises the Hide held back until now.
    hideAnim->mPlay = false;
    ZoGUIAnimEventArgs end(c, hideAnim, ZoGUIEvent_Hide);
    c->OnAnimStop(end);
    EXPECT_FALSE(c->mVisible);
    EXPECT_EQ(1u, w->Count(ZoGUIEvent_Hide));

    // Show(false) keeps a running show animation; Show(true) restarts it and sets the frame flag.
    showAnim->mPlay = true;
    // 500 marks a point in the middle of a run: Show(false) must leave it alone, Show(true) must
    // take it back to 0.
    showAnim->mCurTime = 500;
    c->Show(false);
    EXPECT_TRUE(showAnim->WasPlay());
    EXPECT_EQ(500u, showAnim->mCurTime);
    c->Hide(false);  // at once, even with a hide animation
    EXPECT_FALSE(c->mVisible);
    EXPECT_FALSE(hideAnim->WasPlay());
    EXPECT_FALSE(showAnim->WasPlay());
    c->Show(true);
    EXPECT_TRUE(showAnim->WasPlay());
    EXPECT_EQ(0u, showAnim->mCurTime);
    EXPECT_FALSE(c->mDrawFrame);
}

TEST_F(ZoGUIAnimTest, ShowKeysRaiseShowAtTheStartAndAnimStopAtTheEnd) {
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* c = MakePanel("c", 0, 0, 50, 50);
    c->mVisible = false;
    w->AddChild(c);
    c->mAnimData[ZoGUIControl::kAnimShow] = MoveKeys(false, false);
    c->SetShowAnimPlay();
    EXPECT_EQ(1u, w->Count(ZoGUIEvent_Show));
    // 32 updates go one frame beyond frame 31, where the keys stop.
    for (int i = 0; i < 32; ++i) Desktop()->Update(0.033f);
    ASSERT_EQ(1u, w->mStopEventIDs.size());
    EXPECT_EQ(uint32_t(ZoGUIEvent_Show), w->mStopEventIDs[0]);

    // A dead key set deletes the control only after the keys and the next update.
    c->mAnimData[ZoGUIControl::kAnimDead] = MoveKeys(false, false);
    c->SetDeadAnimPlay();
    Desktop()->Update(0.5f);
    EXPECT_EQ(1u, w->mChildren.size());
    // 1.1 s in total is past the last key. c is dangling from here on, so the check looks only at
    // the window's child list.
    Desktop()->Update(0.6f);
    EXPECT_TRUE(w->mChildren.empty());
}

}  // namespace
