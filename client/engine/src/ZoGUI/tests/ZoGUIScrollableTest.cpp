/*
 * Checks scrollables by setting values, sending touches and stepping animations, then reading back
 * the value, the child offsets and the events. Each fixture scrollable has a view of 300 x 400,
 * and its range is the client size less the view. It sits under a window that records the events
 * reaching it, so a test can tell a drag from a click. Time moves on through Step, which updates
 * the desktop and with it flings, spring-back and fading bars.
 */
#include <cstdint>
#include <limits>

#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIScrollable.h"
#include "ZoGUITestSupport.h"
#include "ZoMathWrap.h"

namespace {

// Both handlers record the event for Count; the vertical one also keeps each value, in the order
// raised.
class ScrollWindow : public ZoGUIRecWindow {
public:
    void OnEventVScrollChanged(ZoGUIEventArgs& a) override {
        Seen(ZoGUIEvent_VScrollChanged, a);
        mValues.push_back(static_cast<ZoGUIScrollEventArgs&>(a).mValue);
    }
    void OnEventHScrollChanged(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_HScrollChanged, a); }
    std::vector<int32_t> mValues;
};

class ZoGUIScrollableTest : public ZoGUITest {
protected:
    void SetUp() override {
        ZoGUITest::SetUp();
        mWindow = new ScrollWindow();
        Place(mWindow, 0, 0, 960, 640);
        Desktop()->AddChild(mWindow, true);
    }
    // A scrollable at (100, 100) of 300 x 400 pixels with a client of cw x ch and one child
    // covering it.
    ZoGUIScrollable* Add(float cw, float ch, ZoGUIControl* parent = nullptr) {
        ZoGUIScrollable* s = new ZoGUIScrollable();
        Place(s, parent ? 0 : 100, parent ? 0 : 100, 300, 400);
        // The client size must be set before the range is computed from it: a client of 400 x 1000
        // gives maxima of 100 and 600.
        s->mClientSZ = ZoGUIUnitVec2(0, cw, 0, ch);
        s->UpdateScrollRange();
        // Added first, so that mChildren.front() is the content whose offset the tests read.
        s->AddChild(MakePanel("content", 0, 0, cw, ch), true);
        (parent ? parent : mWindow)->AddChild(s, true);
        return s;
    }
    // Each frame is 33 ms, so 20 frames are about 0.66 s.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) Desktop()->Update(0.033f);
    }

    ScrollWindow* mWindow = nullptr;
};

TEST_F(ZoGUIScrollableTest, ValuesClampOnlyWithHardEdgesAndRaiseOnChange) {
    ZoGUIScrollable* s = Add(400, 1000);
    EXPECT_EQ(100, s->mHMaxScrollValue);
    EXPECT_EQ(600, s->mVMaxScrollValue);

    struct Row {
        bool soft;
        long value;
        int32_t stored;
    } rows[] = {{false, -20, 0}, {false, 250, 100}, {false, 40, 40}, {true, -20, -20}, {true, 250, 250}};
    for (const Row& r : rows) {
        s->mHScrollSoft = r.soft;
        s->SetHScrollValue(r.value);
        EXPECT_EQ(r.stored, s->mHScrollValue) << r.soft << " " << r.value;
        // The content moves by the stored value, even outside the range: with a soft edge 250
        // stays 250 against a maximum of 100.
        EXPECT_FLOAT_EQ(float(r.stored), s->mChildren.front()->mScrollOffset.x);
    }

    s->SetVScrollValue(30);
    s->SetVScrollValue(30);  // unchanged: no second event
    EXPECT_EQ(std::vector<int32_t>{30}, mWindow->mValues);

    s->mVScrollSoft = false;
    s->mVMinScrollValue = 700;  // minimum above the maximum: the maximum wins
    s->SetVScrollValue(0);
    EXPECT_EQ(600, s->mVScrollValue);
}

TEST_F(ZoGUIScrollableTest, MinimumPullsTheValueUpOnlyWhenBelow) {
    ZoGUIScrollable* s = Add(300, 1000);
    s->SetVScrollValue(20);
    s->SetVMinScrollValue(50);
    EXPECT_EQ(50, s->mVScrollValue);
    s->SetVScrollValue(80);
    // Cleared so that an event raised by the next call alone would show.
    mWindow->mValues.clear();
    s->SetVMinScrollValue(60);
    EXPECT_EQ(80, s->mVScrollValue);
    EXPECT_EQ(60, s->mVMinScrollValue);
    EXPECT_TRUE(mWindow->mValues.empty());
}

TEST_F(ZoGUIScrollableTest, SoftValueSpringsBackOnceReleased) {
    ZoGUIScrollable* s = Add(300, 1000);
    // Soft edges accept -40; with no finger down, the next update starts the way back to 0.
    s->SetVScrollValue(-40);
    Step(1);
    EXPECT_TRUE(s->mVScrollCtrl->WasScrolling());
    Step(20);
    EXPECT_EQ(0, s->mVScrollValue);
    EXPECT_FALSE(s->mVScrollCtrl->WasScrolling());
}

TEST_F(ZoGUIScrollableTest, DragBeyondTheStartIsHalvedAndClaimsTheTouch) {
    ZoGUIScrollable* s = Add(300, 1000);
    Touch()->OnTouchDown(1, 150, 150, 150, 150);
    Touch()->OnTouchMove(1, 150, 159, 150, 150);  // 9 pixels: now a vertical drag
    EXPECT_EQ(-4, s->mVScrollValue);              // 4.5 truncated
    // Ten more pixels past the start count as 5: -4 - 5 = -9.
    Touch()->OnTouchMove(1, 150, 169, 150, 159);
    EXPECT_EQ(-9, s->mVScrollValue);
    EXPECT_EQ(s, Desktop()->GetEventCtrl());
    // The finger goes back 29 pixels, all counted: -9 + 29 = 20.
    Touch()->OnTouchMove(1, 150, 140, 150, 169);  // back up, inside the range: full speed
    EXPECT_EQ(20, s->mVScrollValue);
    Touch()->OnTouchRise(1, 150, 140, 150, 140);
    // The scrollable took the touch over when the drag began, so the release is no click.
    EXPECT_EQ(0u, mWindow->Count(ZoGUIEvent_MouseClick));
    EXPECT_EQ(0, s->mHScrollValue);  // no horizontal drag flag
}

TEST_F(ZoGUIScrollableTest, FlingRunsTheSpeedHalvedAndIsCutPastTheMaximum) {
    struct Row {
        float idle;
        float clientH;
        uint32_t lastKey;
        int32_t target;
    } rows[] = {
        {0.05f, 5000, 60, 500},  // 200 px in 0.25 s: 800 px/s, halved
        {0.2f, 5000, 0, 0},      // the finger rested: no fling
        {0.05f, 650, 0, 250},    // crosses the maximum 250: cut below
    };
    for (const Row& r : rows) {
        ZoGUIScrollable* s = Add(300, r.clientH);
        s->SetVScrollValue(100);
        // The drag is written straight into the fields, as if a finger had moved up 200 pixels in
        // 0.25 s, and the release handler is then called directly.
        s->mIdleTime = r.idle;
        s->mDragTime = 0.25f;
        s->mDragSum = ZoVector2(0, -200);
        ZoGUIEventArgs args(s, 0, 0);
        s->OnEventMouseRise(args);
        // The drag sums are reset even when no fling follows, so the next drag starts from zero.
        EXPECT_EQ(0.0f, s->mDragTime);
        EXPECT_EQ(0.0f, s->mDragSum.y);
        // Both fields are needed to pick the rested row, as the cut row also has a lastKey of 0.
        if (r.lastKey == 0 && r.target == 0) {
            EXPECT_FALSE(s->mVScrollCtrl->WasPlay());
        } else if (r.clientH > 1000) {
            ASSERT_EQ(2u, s->mVScrollCtrl->mKeyFrames.size());
            EXPECT_EQ(r.lastKey, s->mVScrollCtrl->mKeyFrames[1]);
            // Half of 800 px/s for one second is 400 pixels, from 100 to 500.
            EXPECT_EQ(r.target, s->mVScrollCtrl->mValues[1]);
        } else {
            // asin(150 / 400) of 60 steps is 14 steps, plus five; the target lies just past 250.
            EXPECT_EQ(19u, s->mVScrollCtrl->mKeyFrames[1]);
            // The 150 is the way from 100 to the maximum, 650 - 400 = 250, and 400 is the whole
            // run. asin(0.375) is 0.384, or 14.7 of 60 steps over a quarter turn, cut to 14.
            EXPECT_GT(s->mVScrollCtrl->mValues[1], r.target);
            EXPECT_LT(s->mVScrollCtrl->mValues[1], 400);
            // Long enough for the 19 steps of the fling and the spring back after them.
            Step(80);
            EXPECT_EQ(r.target, s->mVScrollValue);  // bounced back
        }
        mWindow->DelChild(s, true);
    }
}

TEST_F(ZoGUIScrollableTest, TouchDuringAFlingStopsItWithoutAClick) {
    ZoGUIScrollable* s = Add(300, 5000);
    // The last argument is the maximum, 5000 - 400. Five of the 60 steps leave the fling running
    // when the touch comes.
    s->SetVScrollValueAnim(1000, 60, 0, 4600);
    Step(5);
    const int32_t stopped = s->mVScrollValue;
    EXPECT_GT(stopped, 0);
    Touch()->OnTouchDown(1, 150, 150, 150, 150);
    EXPECT_FALSE(s->mVScrollCtrl->WasPlay());
    EXPECT_FLOAT_EQ(1.0f, s->mVScrollAlpha);
    Touch()->OnTouchRise(1, 150, 150, 150, 150);
    EXPECT_EQ(0u, mWindow->Count(ZoGUIEvent_MouseClick));
    EXPECT_EQ(stopped, s->mVScrollValue);

    // Now at rest, the bars fade; a touch during the fade clicks.
    Step(2);
    // The fade plays on the same controller as a fling, so WasPlay alone cannot tell them apart;
    // WasScrolling can, and a touch loses its click just for scrolling.
    EXPECT_TRUE(s->mVScrollCtrl->WasPlay());
    EXPECT_FALSE(s->mVScrollCtrl->WasScrolling());
    Touch()->OnTouchDown(1, 150, 150, 150, 150);
    Touch()->OnTouchRise(1, 150, 150, 150, 150);
    EXPECT_EQ(1u, mWindow->Count(ZoGUIEvent_MouseClick));
    Step(20);
    EXPECT_FLOAT_EQ(0.0f, s->mVScrollAlpha);
}

TEST_F(ZoGUIScrollableTest, InnerScrollableWinsTheDragAndTheOuterIgnoresItsEvents) {
    ZoGUIScrollable* outer = Add(300, 2000);
    ZoGUIScrollable* inner = Add(300, 2000, outer->mChildren.front());
    // The point lies in both scrollables, as the inner one fills the same 300 x 400 at the outer's
    // origin.
    Touch()->OnTouchDown(1, 150, 300, 150, 300);
    Touch()->OnTouchMove(1, 150, 280, 150, 300);
    Touch()->OnTouchMove(1, 150, 260, 150, 280);
    // Two moves of 20 pixels, both counted in full by the inner one.
    EXPECT_EQ(40, inner->mVScrollValue);
    EXPECT_EQ(0, outer->mVScrollValue);
    EXPECT_FLOAT_EQ(40.0f, inner->mChildren.front()->mScrollOffset.y);
    EXPECT_FLOAT_EQ(0.0f, outer->mChildren.front()->mScrollOffset.y);
    Touch()->OnTouchRise(1, 150, 260, 150, 260);
}

TEST_F(ZoGUIScrollableTest, ScrollPanelClientFollowsItsChildren) {
    ZoGUIScrollPanel* p = static_cast<ZoGUIScrollPanel*>(ZoGUIScrollPanel::NewControl());
    EXPECT_FALSE(p->mHScrollEnable);
    Place(p, 0, 0, 320, 480);
    p->mClientPD = ZoRect(10, 10, 10, 10);
    p->AddChild(MakePanel("a", 0, 0, 300, 200), true);
    p->AddChild(MakePanel("b", 100, 500, 100, 400), true);
    mWindow->AddChild(p, true);
    // Brings the client size and range up to date with the children before they are read.
    p->UpdateInvalid();
    const ZoVector2 client = p->mClientSZ.ToReal(p->mAcceptSZLS);
    EXPECT_FLOAT_EQ(320.0f, client.x);
    // Child b ends at 500 + 400 = 900, and 10 of padding on both sides makes 920; less the view of
    // 480, the range is 440. Across, 300 + 20 just fills 320, which leaves 0.
    EXPECT_FLOAT_EQ(920.0f, client.y);
    EXPECT_EQ(440, p->mVMaxScrollValue);
    EXPECT_EQ(0, p->mHMaxScrollValue);

    ZoGUIControl::AddControlFactory("ZoGUIScrollPanel", &ZoGUIScrollPanel::NewControl);
    ZoGUIControl* copy = p->Clone(nullptr);
    ASSERT_NE(nullptr, copy);
    EXPECT_FALSE(static_cast<ZoGUIScrollable*>(copy)->mHScrollEnable);
    delete copy;
}

TEST_F(ZoGUIScrollableTest, OutOfRangeSizesGiveSaturatedScrollRanges) {
    const int32_t max = ZoMathWrap::kMaxPixel;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float client, render;
        int32_t range;
    };
    // Client and view are each limited to kMaxPixel before the subtraction, and the difference is
    // not limited again, hence -max - 300. A client that is not a number counts as 0.
    const Case cases[] = {
        {"huge client", 1e30f, 300, max - 300},
        {"huge negative client", -1e30f, 300, -max - 300},
        {"client not a number", nan, 300, -300},
        // Once 0 - INT_MIN.
        {"huge view", 0, 1e30f, -max},
        {"huge negative view", 0, -1e30f, max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoGUIScrollable s;
        Place(&s, 0, 0, c.render, 400);
        s.mClientSZ = ZoGUIUnitVec2(0, c.client, 0, 400);
        s.UpdateScrollRange();
        EXPECT_EQ(c.range, s.mHMaxScrollValue);
        // The height is 400 for both client and view, so a bad width must not leak into the
        // vertical range.
        EXPECT_EQ(0, s.mVMaxScrollValue);
    }
}

}  // namespace
