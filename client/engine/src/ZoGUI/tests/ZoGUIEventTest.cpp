#include <vector>

#include "ZoGUIActorRef.h"
#include "ZoGUITestSupport.h"

namespace {

using ZoGUIEventTest = ZoGUITest;

TEST_F(ZoGUIEventTest, ClicksBubbleWithTheirSenderAndStartOnlyTheSendersAnimation) {
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* panel = MakePanel("panel", 100, 100, 200, 200);
    ZoGUIPanel* button = MakePanel("button", 10, 10, 50, 50);
    panel->AddChild(button);
    w->AddChild(panel);
    ZoGUIActorRef* sparkle = new ZoGUIActorRef(0xFFFFFFFFu, 0, ZoGUIEvent_MouseClick, true);
    panel->AddFireAnim(sparkle);
    panel->AddFireAnim(sparkle);  // already there: unchanged
    EXPECT_EQ(1u, panel->mFireAnimList.size());

    Tap(5, 120, 120);  // the button, inside the panel
    EXPECT_EQ((std::vector<uint32_t>{ZoGUIEvent_GainCatch, ZoGUIEvent_GainFocus, ZoGUIEvent_MouseDown,
                                     ZoGUIEvent_MouseRise, ZoGUIEvent_MouseClick, ZoGUIEvent_LostCatch}),
              w->IdsFrom(button));
    EXPECT_FALSE(sparkle->WasPlay());

    Tap(5, 250, 250);  // the panel itself
    EXPECT_TRUE(sparkle->WasPlay());
    EXPECT_EQ(1u, w->Count(ZoGUIEvent_AnimPlay));
    // Playing already: no restart, no second AnimPlay.
    ZoGUIAnimEventArgs again(panel, sparkle, ZoGUIEvent_MouseClick);
    panel->OnAnimPlay(again);
    EXPECT_EQ(1u, w->Count(ZoGUIEvent_AnimPlay));
}

TEST_F(ZoGUIEventTest, DragsPassEightPixelsBeforeTheyCountAndARiseOffTheControlIsNoClick) {
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* box = MakePanel("box", 100, 100, 100, 100);
    w->AddChild(box);
    struct Case {
        int32_t dx;
        int32_t dy;
        size_t drags;
    } cases[] = {{8, 0, 0}, {0, -8, 0}, {9, 0, 1}, {0, 9, 1}};
    for (const Case& c : cases) {
        w->mSeen.clear();
        Touch()->OnTouchDown(1, 150, 150, 150, 150);
        Touch()->OnTouchMove(1, 150 + c.dx, 150 + c.dy, 150, 150);
        EXPECT_EQ(c.drags, w->Count(ZoGUIEvent_MouseDrag)) << c.dx << "," << c.dy;
        // Once past the threshold, every move drags.
        Touch()->OnTouchMove(1, 151, 151, 150 + c.dx, 150 + c.dy);
        EXPECT_EQ(c.drags * 2, w->Count(ZoGUIEvent_MouseDrag));
        Touch()->OnTouchRise(1, 151, 151, 151, 151);
        EXPECT_EQ(1u, w->Count(ZoGUIEvent_MouseClick));
    }

    w->mSeen.clear();
    Touch()->OnTouchDown(1, 150, 150, 150, 150);
    Touch()->OnTouchMove(1, 400, 400, 150, 150);
    Touch()->OnTouchRise(1, 400, 400, 400, 400);
    EXPECT_EQ(1u, w->Count(ZoGUIEvent_MouseRise));
    EXPECT_EQ(0u, w->Count(ZoGUIEvent_MouseClick));

    // While another control has taken the gesture, a rise is no click either.
    w->mSeen.clear();
    Touch()->OnTouchDown(1, 150, 150, 150, 150);
    Desktop()->SetEventCtrl(w);
    Touch()->OnTouchRise(1, 150, 150, 150, 150);
    EXPECT_EQ(0u, w->Count(ZoGUIEvent_MouseClick));
}

TEST_F(ZoGUIEventTest, FocusAndCatchNoticesNameTheOtherControl) {
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* a = MakePanel("a", 0, 0, 10, 10);
    ZoGUIPanel* b = MakePanel("b", 20, 0, 10, 10);
    w->AddChild(a);
    w->AddChild(b);
    Desktop()->SetCatchCtrl(a);
    EXPECT_EQ(a, Desktop()->GetFocusCtrl());
    w->mSeen.clear();

    // Focus to a control that is not the catch releases the catch first.
    Desktop()->SetFocusCtrl(b);
    ASSERT_EQ(3u, w->mSeen.size());
    EXPECT_EQ(ZoGUIEvent_LostCatch, w->mSeen[0].id);
    EXPECT_EQ(a, w->mSeen[0].sender);
    EXPECT_EQ(nullptr, w->mSeen[0].other);
    EXPECT_EQ(ZoGUIEvent_LostFocus, w->mSeen[1].id);
    EXPECT_EQ(a, w->mSeen[1].sender);
    EXPECT_EQ(b, w->mSeen[1].other);
    EXPECT_EQ(ZoGUIEvent_GainFocus, w->mSeen[2].id);
    EXPECT_EQ(b, w->mSeen[2].sender);
    EXPECT_EQ(a, w->mSeen[2].other);
    EXPECT_EQ(nullptr, Desktop()->GetCatchCtrl());
}

TEST_F(ZoGUIEventTest, TheModalStackTakesShownModalWindowsAndHitTestsInTheTopOne) {
    ZoGUIRecWindow* below = AddRecWindow();
    ZoGUIPanel* under = MakePanel("under", 0, 0, 960, 640);
    below->AddChild(under);
    // A modal window away from the origin: hit tests use the absolute point.
    ZoGUIRecWindow* modal = new ZoGUIRecWindow();
    Place(modal, 300, 200, 200, 100);
    modal->mModal = true;
    ZoGUIPanel* inside = MakePanel("inside", 10, 10, 50, 50);
    modal->AddChild(inside);
    Desktop()->AddChild(modal, true);
    EXPECT_EQ(modal, Desktop()->GetModalTop());
    EXPECT_EQ(modal, Desktop()->mChildren.front());
    EXPECT_EQ(modal, Desktop()->GetFocusCtrl());

    Tap(3, 320, 220);
    EXPECT_EQ(1u, modal->Count(ZoGUIEvent_MouseClick));
    EXPECT_EQ(inside, modal->mSeen.back().sender);
    Tap(3, 50, 50);  // outside the modal window: nothing beneath gets it
    EXPECT_EQ(0u, below->Count(ZoGUIEvent_MouseDown));

    // Adding it again moves it to the top; hiding takes it off.
    ZoGUIWindow* second = new ZoGUIWindow();
    second->mModal = true;
    Desktop()->AddChild(second, true);
    EXPECT_EQ(second, Desktop()->GetModalTop());
    Desktop()->AddModalWnd(modal);
    EXPECT_EQ(modal, Desktop()->GetModalTop());
    EXPECT_EQ(2u, Desktop()->mModalList.size());
    modal->Hide(false);
    EXPECT_EQ(second, Desktop()->GetModalTop());
    second->Hide(false);
    EXPECT_EQ(nullptr, Desktop()->GetModalTop());
    Tap(3, 50, 50);
    EXPECT_EQ(1u, below->Count(ZoGUIEvent_MouseClick));
}

TEST_F(ZoGUIEventTest, RemovingASubtreeClearsTheRolesItHolds) {
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* panel = MakePanel("panel", 0, 0, 100, 100);
    ZoGUIPanel* inner = MakePanel("inner", 0, 0, 10, 10);
    panel->AddChild(inner);
    w->AddChild(panel);
    Desktop()->SetCatchCtrl(inner);
    Desktop()->SetEventCtrl(inner);
    w->DelChild(panel, false);
    EXPECT_EQ(nullptr, Desktop()->GetCatchCtrl());
    EXPECT_EQ(nullptr, Desktop()->GetFocusCtrl());
    EXPECT_EQ(nullptr, Desktop()->GetEventCtrl());
    delete panel;
}

TEST_F(ZoGUIEventTest, AClickHookMayDeleteThePanelHoldingTheClickedControl) {
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* panel = MakePanel("panel", 0, 0, 200, 200);
    ZoGUIPanel* button = MakePanel("button", 10, 10, 50, 50);
    panel->AddChild(button);
    w->AddChild(panel);
    w->mOnClick = [w, panel](ZoGUIEventArgs&) { w->DelChild(panel, true); };
    Tap(9, 20, 20);
    EXPECT_TRUE(w->mChildren.empty());
    EXPECT_EQ(nullptr, Desktop()->GetCatchCtrl());
    EXPECT_EQ(1u, Desktop()->mMsgList.size());
    Desktop()->Update(0.0f);  // the deferred delete runs here
    EXPECT_TRUE(Desktop()->mMsgList.empty());
    Touch()->OnTouchMove(9, 30, 30, 20, 20);  // that touch has ended; nothing is sent
}

TEST_F(ZoGUIEventTest, TheQueueRunsMessagesPostedDuringItsPassAndDropsDeadTargets) {
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* a = MakePanel("a", 0, 0, 10, 10);
    ZoGUIPanel* b = MakePanel("b", 0, 0, 10, 10);
    w->AddChild(a);
    w->AddChild(b);
    struct Poster : ZoGUIPanel {
        void OnGainFocus(ZoGUIEventArgs& args) override {
            ZoGUIPanel::OnGainFocus(args);
            if (next) next->ReqFocus();
            next = nullptr;
        }
        ZoGUIControl* next = nullptr;
    };
    Poster* poster = new Poster();
    poster->next = b;
    w->AddChild(poster);
    poster->ReqFocus();
    Desktop()->PostGUIMsg(ZoGUIMsg(a, 5, 0, 0));  // an unused type: dropped
    Desktop()->ProcGUIMsg();
    EXPECT_EQ(b, Desktop()->GetFocusCtrl());

    // Two deletes of one control (a dead animation's and a page's own): it dies once.
    Desktop()->PostGUIMsg(ZoGUIMsg(a, ZoGUIMsg::kDelete, 0, 0));
    a->SetDeadAnimPlay();
    EXPECT_EQ(2u, Desktop()->mMsgList.size());
    EXPECT_EQ(3u, w->mChildren.size());  // never inside the call
    Desktop()->Update(0.0f);
    EXPECT_EQ(2u, w->mChildren.size());

    // A control deleted before the queue runs takes its messages with it.
    Desktop()->PostGUIMsg(ZoGUIMsg(b, ZoGUIMsg::kHide, 0, 0));
    w->DelChild(b, true);
    Desktop()->ProcGUIMsg();
}

TEST_F(ZoGUIEventTest, TouchesFollowOneFingerAtATime) {
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* box = MakePanel("box", 0, 0, 100, 100);
    w->AddChild(box);
    // A touch id wider than 32 bits is kept whole.
    const uintptr_t wide = sizeof(uintptr_t) > 4 ? uintptr_t(0x1234567800000001ull) : 1;
    const uintptr_t low = uintptr_t(uint32_t(wide));
    Touch()->OnTouchDown(wide, 10, 10, 10, 10);
    Touch()->OnTouchMove(wide, 30, 10, 10, 10);
    Touch()->OnTouchRise(low == wide ? 7 : low, 30, 10, 30, 10);  // not the tracked finger
    EXPECT_EQ(0u, w->Count(ZoGUIEvent_MouseRise));

    // A second finger ends the first at its last point and is itself dropped.
    Touch()->OnTouchDown(2, 50, 50, 50, 50);
    EXPECT_EQ(1u, w->Count(ZoGUIEvent_MouseRise));
    EXPECT_EQ(0u, Touch()->mTouchID);
    Touch()->OnTouchMove(2, 60, 60, 50, 50);
    Touch()->OnTouchRise(2, 60, 60, 60, 60);
    EXPECT_EQ(1u, w->Count(ZoGUIEvent_MouseRise));
    EXPECT_EQ(1u, w->Count(ZoGUIEvent_MouseDown));

    // A down that hits nothing still tracks the touch and sends nothing.
    box->mAcceptHits = false;
    w->mAcceptHits = false;
    Touch()->OnTouchDown(4, 10, 10, 10, 10);
    EXPECT_EQ(4u, Touch()->mTouchID);
    Touch()->OnTouchMove(4, 40, 40, 10, 10);
    Touch()->OnTouchRise(4, 40, 40, 40, 40);
    EXPECT_EQ(1u, w->Count(ZoGUIEvent_MouseDown));
    EXPECT_EQ(0u, Touch()->mTouchID);
}

TEST_F(ZoGUIEventTest, TheWindowResolvesItsNamedControlsAndForgetsRemovedOnes) {
    ZoGUIRecWindow* w = AddRecWindow();
    ZoGUIPanel* holder = MakePanel("holder", 0, 0, 10, 10);
    ZoGUIPanel* okay = MakePanel("okay", 0, 0, 5, 5);
    holder->AddChild(okay);
    w->AddChild(holder);
    w->SetOkayCtrl(okay);
    EXPECT_EQ(okay, w->mOkayCtrl);
    EXPECT_EQ("okay", w->mOkayCtrlName);
    ZoGUIPanel stranger;
    w->SetDenyCtrl(&stranger);  // not beneath the window
    EXPECT_EQ(nullptr, w->mDenyCtrl);
    w->DelChild(holder, true);  // the subtree holds the okay control
    EXPECT_EQ(nullptr, w->mOkayCtrl);
    EXPECT_EQ("", w->mOkayCtrlName);

    // A name that finds a panel where a button is wanted resolves to nothing.
    w->mHideCtrlName = "plain";
    w->AddChild(MakePanel("plain", 0, 0, 1, 1));
    ZoGUIEventArgs args(w, 0, 0);
    w->OnLoadChildren(args);
    EXPECT_EQ(nullptr, w->mHideCtrl);
}

}  // namespace
