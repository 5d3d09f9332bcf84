/*
 * Checks the switch and the slider, two controls that keep a knob's position and a value in step.
 * A test sets the value and reads the knob, or drags the knob by touch and reads the value, while
 * the window counts the change events. Add builds either control with a knob of a chosen width,
 * because the knob's travel is the track less that width and the expected positions follow from
 * it. Slides move only with desktop updates, so Settle must run before a resting position is read.
 */
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUISwitch.h"
#include "ZoGUITestSupport.h"

namespace {

class KnobWindow : public ZoGUIRecWindow {
public:
    void OnEventSwitchChanged(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_SwitchChanged, a); }
    void OnEventSliderChanged(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_SliderChanged, a); }
};

class ZoGUISwitchTest : public ZoGUITest {
protected:
    void SetUp() override {
        ZoGUITest::SetUp();
        mWindow = new KnobWindow();
        Place(mWindow, 0, 0, 960, 640);
        Desktop()->AddChild(mWindow, true);
    }
    // A control at (100, 100) of w x h pixels with a knob of knobW x knobW pixels.
    template <class T>
    T* Add(float w, float h, float knobW) {
        // The constructor has already made mMidBtn, so the knob can be sized here. Layout runs
        // last because it needs both sizes and the parent.
        T* c = new T();
        Place(c, 100, 100, w, h);
        Place(c->mMidBtn, 0, 0, knobW, knobW);
        mWindow->AddChild(c, true);
        c->PerformLayout();
        return c;
    }
    // The position is relative to the control: 0 is its left edge, whatever its place on the
    // screen.
    static float KnobX(const ZoGUIKnobControl* c) { return c->KnobPosition().x; }
    // Updates the desktop until the knob stops sliding (at most frames updates).
    void Settle(int frames = 60) {
        // All the frames are run, 60 x 0.033 or about 2 seconds by default, which is ample for a
        // slide to end.
        for (int i = 0; i < frames; ++i) Desktop()->Update(0.033f);
    }

    KnobWindow* mWindow = nullptr;
};

TEST_F(ZoGUISwitchTest, SetTurnonRaisesOnChangeAndPlacesTheKnob) {
    ZoGUISwitch* s = Add<ZoGUISwitch>(100, 30, 30);
    EXPECT_FLOAT_EQ(0.0f, KnobX(s));
    s->SetTurnon(true, false);
    EXPECT_EQ(1u, mWindow->Count(ZoGUIEvent_SwitchChanged));
    // The on end is the width less the knob: 100 - 30 = 70.
    EXPECT_FLOAT_EQ(70.0f, KnobX(s));
    s->SetTurnon(true, false);
    EXPECT_EQ(1u, mWindow->Count(ZoGUIEvent_SwitchChanged));

    s->PlaceKnob(30, s->KnobPosition().y);  // away from its end: moved back, no event
    // The state is already on, so no event is due, yet the knob must still be brought back from
    // 30. The second argument makes it slide there instead of jumping.
    s->SetTurnon(true, true);
    EXPECT_TRUE(s->mMidBtn->mAnimKeyCtrl->WasPlay());
    Settle();
    EXPECT_FLOAT_EQ(70.0f, KnobX(s));
    EXPECT_EQ(1u, mWindow->Count(ZoGUIEvent_SwitchChanged));
}

TEST_F(ZoGUISwitchTest, DraggedPastTheMiddleTurnsOnWithoutAClick) {
    ZoGUISwitch* s = Add<ZoGUISwitch>(100, 30, 30);
    Touch()->OnTouchDown(1, 115, 115, 115, 115);
    Touch()->OnTouchMove(1, 124, 115, 115, 115);  // 9 pixels: a horizontal drag
    Touch()->OnTouchMove(1, 155, 115, 124, 115);
    // The 9 pixels that started the drag count too: 155 - 115 = 40. The knob's centre is then at
    // 55, past the middle at 50, so the release turns the switch on.
    EXPECT_FLOAT_EQ(40.0f, KnobX(s));
    Touch()->OnTouchRise(1, 155, 115, 155, 115);
    EXPECT_TRUE(s->mTurnon);
    EXPECT_EQ(0u, mWindow->Count(ZoGUIEvent_MouseClick));
    Settle();
    EXPECT_FLOAT_EQ(70.0f, KnobX(s));

    // A small move neither moves the knob nor decides on release; the release is a tap.
    mWindow->mSeen.clear();
    // The knob now covers x 170 to 200 on the screen, so this touch starts on it. A move of 5
    // pixels is too short for a drag.
    Touch()->OnTouchDown(2, 180, 115, 180, 115);
    Touch()->OnTouchMove(2, 175, 115, 180, 115);
    Touch()->OnTouchRise(2, 175, 115, 175, 115);
    EXPECT_FALSE(s->mTurnon);  // the tap turned it off
    EXPECT_EQ(1u, mWindow->Count(ZoGUIEvent_MouseClick));
}

TEST_F(ZoGUISwitchTest, TapsWhileSlidingOrOutsideThePaddingChangeNothing) {
    ZoGUISwitch* s = Add<ZoGUISwitch>(100, 30, 30);
    s->mClientPD = ZoRect(10, 0, 0, 0);
    Tap(1, 150, 115);
    EXPECT_TRUE(s->mTurnon);
    EXPECT_TRUE(s->mMidBtn->mAnimKeyCtrl->WasPlay());
    // No update has run since the first tap, so the slide is still playing and the tap must not
    // flip the state back.
    Tap(1, 150, 115);  // still sliding
    EXPECT_TRUE(s->mTurnon);
    Settle();
    // The padding covers x 100 to 110 on the screen. The slide has ended by now, so only the
    // padding can be what rejects this tap.
    Tap(1, 105, 115);  // on the left padding
    EXPECT_TRUE(s->mTurnon);
}

TEST_F(ZoGUISwitchTest, SliderValueAndKnobFollowEachOther) {
    ZoGUISlider* s = Add<ZoGUISlider>(220, 40, 20);
    // The paddings leave a track of 200 pixels, and the 20-pixel knob can travel 180 of them, from
    // 10 to 190.
    s->mClientPD = ZoRect(10, 0, 10, 0);
    s->PerformLayout();
    EXPECT_FLOAT_EQ(10.0f, KnobX(s));
    s->SetSliderValue(5);
    EXPECT_FLOAT_EQ(100.0f, KnobX(s));  // PD.left + 90
    EXPECT_EQ(1u, mWindow->Count(ZoGUIEvent_SliderChanged));

    // Dragged to PD.left + 100: 100 / 180 x 10 truncates to 5, and the knob stays until the release.
    Touch()->OnTouchDown(1, 210, 120, 210, 120);
    Touch()->OnTouchMove(1, 220, 120, 210, 120);
    EXPECT_FLOAT_EQ(110.0f, KnobX(s));
    EXPECT_EQ(5u, s->mSliderValue);
    Touch()->OnTouchRise(1, 220, 120, 220, 120);
    // The release moves the knob from the dragged 110 to the exact place of value 5, which is 10 +
    // 5 / 10 x 180 = 100.
    EXPECT_FLOAT_EQ(100.0f, KnobX(s));
    EXPECT_EQ(0u, mWindow->Count(ZoGUIEvent_MouseClick));

    s->SetSliderValue(25);
    // A value above the range is held at the range, here 10, and the knob goes to the end of its
    // track.
    EXPECT_EQ(10u, s->mSliderValue);
    EXPECT_FLOAT_EQ(190.0f, KnobX(s));
    s->mSliderRange = 0;
    s->mSliderValue = 0;
    // With a range of 0 there is no value to divide by, and the knob must rest at the left
    // padding.
    s->UpdateMidByPos();
    EXPECT_FLOAT_EQ(10.0f, KnobX(s));
}

TEST_F(ZoGUISwitchTest, AKnobAsWideAsItsTrackGivesValueZero) {
    // The track is 200 pixels, so these knobs leave a travel of 0 and of -60. Neither can serve as
    // a divisor for the value, which must become 0.
    for (float knobW : {200.0f, 260.0f}) {
        ZoGUISlider* s = Add<ZoGUISlider>(220, 40, knobW);
        s->mClientPD = ZoRect(10, 0, 10, 0);
        // Starting from 4 shows that UpdatePosByMid really writes the 0.
        s->mSliderValue = 4;
        s->PlaceKnob(30, 0);
        s->UpdatePosByMid();
        EXPECT_EQ(0u, s->mSliderValue) << knobW;
        mWindow->DelChildren();
    }
}

TEST_F(ZoGUISwitchTest, KnobTemplateAndCloning) {
    ZoGUIControl::AddControlFactory("ZoGUIButton", &ZoGUIButton::NewControl);
    ZoGUIControl::AddControlFactory("ZoGUISlider", &ZoGUISlider::NewControl);
    ZoGUIButton knob;
    knob.mName = "Knob";
    knob.mText = L"k";
    ASSERT_NE(nullptr, knob.AddTemplate());
    ZoGUISlider* s = Add<ZoGUISlider>(220, 40, 20);
    // An unknown template name must leave the knob as it was, so the flag is kept for comparison.
    const bool clipBefore = s->mMidBtn->mParentClip;
    s->mMidBtnTemplate = "Unknown";
    ZoGUIEventArgs args(s, 0, 0);
    s->OnLoadProperty(args);
    EXPECT_EQ(clipBefore, s->mMidBtn->mParentClip);
    s->mMidBtnTemplate = "Knob";
    s->OnLoadProperty(args);
    EXPECT_EQ(L"k", s->mMidBtn->mText);
    EXPECT_TRUE(s->mMidBtn->mParentClip);

    s->mSliderRange = 7;
    s->mSliderValue = 3;
    ZoGUIControl* clone = s->Clone(nullptr);
    ZoGUISlider* copy = ZoDynamicCast<ZoGUISlider>(clone);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(7u, copy->mSliderRange);
    EXPECT_EQ(0u, copy->mSliderValue);
    // The clone has one child, its knob. A second one would mean that copying the children added
    // to the knob the constructor had made.
    EXPECT_EQ(1u, copy->mChildren.size());
    delete clone;
    // The base TearDown empties only the panel's template list, so the button's is emptied here to
    // keep Knob out of later tests.
    ZoGUIButton::sDelTemplateList();
}

}  // namespace
