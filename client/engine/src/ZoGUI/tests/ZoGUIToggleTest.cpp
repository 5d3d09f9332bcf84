/*
 * Checks the state rules of toggles, radio boxes and check boxes: who changes on a click, who is
 * released with it, and which events come out. Controls are placed in slots along the top of the
 * window, a click taps the centre of a slot, and Take returns the state events since the last
 * call. The state in the fields and the events are checked together, since a control can change
 * without raising one. The last tests cover loading through a template link and the drawing of a
 * check box.
 */
#include <vector>

#include <tinyxml.h>

#include "ZoGUICaptionScene.h"
#include "ZoGUITestSupport.h"
#include "ZoGUIToggle.h"

namespace {

class StateWindow : public ZoGUIRecWindow {
public:
    void OnEventToggleClick(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_ToggleClick, a); }
    void OnEventRadioBoxChanged(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_RadioBoxChanged, a); }
    void OnEventCheckBoxChanged(ZoGUIEventArgs& a) override { Seen(ZoGUIEvent_CheckBoxChanged, a); }
    // The state events seen since the last call, as (id, sender).
    std::vector<std::pair<uint32_t, ZoGUIControl*>> Take() {
        std::vector<std::pair<uint32_t, ZoGUIControl*>> out;
        for (const ZoGUISeen& s : mSeen) {
            // ButtonClick is kept as well, so a control that raised it in addition to its own
            // event would fail the comparison.
            if (s.id == ZoGUIEvent_ToggleClick || s.id == ZoGUIEvent_RadioBoxChanged ||
                s.id == ZoGUIEvent_CheckBoxChanged || s.id == ZoGUIEvent_ButtonClick) {
                out.push_back({s.id, s.sender});
            }
        }
        mSeen.clear();
        return out;
    }
};

class ZoGUIToggleTest : public ZoGUITest {
protected:
    void SetUp() override {
        ZoGUITest::SetUp();
        mWindow = new StateWindow();
        Place(mWindow, 0, 0, 960, 640);
        Desktop()->AddChild(mWindow, true);
    }
    template <class T>
    T* Add(int slot) {
        T* c = new T();
        // Slots are 100 pixels apart and 50 wide. Slot 2 covers x 200 to 250, and Click taps it at
        // 225.
        Place(c, float(slot * 100), 0, 50, 50);
        mWindow->AddChild(c, true);
        return c;
    }
    static void Click(int slot) { Tap(1, slot * 100 + 25, 25); }

    StateWindow* mWindow = nullptr;
};

using Events = std::vector<std::pair<uint32_t, ZoGUIControl*>>;

TEST_F(ZoGUIToggleTest, GroupedTogglesPushOneAndUngroupedOnesFlip) {
    ZoGUIToggle* a = Add<ZoGUIToggle>(0);
    ZoGUIToggle* b = Add<ZoGUIToggle>(1);
    ZoGUIToggle* free = Add<ZoGUIToggle>(2);
    // The third toggle gets no group, which makes it flip on its own.
    a->mGroup = b->mGroup = 3;

    struct Step {
        int slot;
        bool a, b, free;
        Events events;
    };
    // The rows build on each other, so their order matters. The third one clicks b while it is
    // pushed: a grouped toggle stays pushed and raises nothing, where the ungrouped one in the
    // last row is let go.
    const Step steps[] = {
        {0, true, false, false, {{ZoGUIEvent_ToggleClick, a}}},
        {1, false, true, false, {{ZoGUIEvent_ToggleClick, b}}},  // a released without an event
        {1, false, true, false, {}},
        {2, false, true, true, {{ZoGUIEvent_ToggleClick, free}}},
        {2, false, true, false, {{ZoGUIEvent_ToggleClick, free}}},
    };
    for (const Step& s : steps) {
        Click(s.slot);
        EXPECT_EQ(s.a, a->mPushed) << s.slot;
        EXPECT_EQ(s.b, b->mPushed) << s.slot;
        EXPECT_EQ(s.free, free->mPushed) << s.slot;
        EXPECT_EQ(s.events, mWindow->Take()) << s.slot;
    }

    // Writing the field skips the group rule of SetPushed, which is how two toggles of one group
    // can both be pushed.
    a->mPushed = true;  // two pushed, as a layout may leave them
    // Although b is already pushed, the call must still release a, and neither toggle raises an
    // event.
    b->SetPushed(true, true);
    EXPECT_FALSE(a->mPushed);
    EXPECT_TRUE(mWindow->Take().empty());
    free->SetPushed(true, false);
    b->SetPushed(true, false);
    EXPECT_TRUE(free->mPushed);  // never released by others
}

TEST_F(ZoGUIToggleTest, RadioBoxesUncheckTheirGroupBeforeRaising) {
    ZoGUIRadioBox* r0 = Add<ZoGUIRadioBox>(0);
    ZoGUIRadioBox* r1 = Add<ZoGUIRadioBox>(1);
    ZoGUIRadioBox* r2 = Add<ZoGUIRadioBox>(2);  // no group given: group 0 with the others
    ZoGUIRadioBox* other = Add<ZoGUIRadioBox>(3);
    other->mGroup = 5;
    // Checked by field and in another group, this box must stay checked through all the clicks
    // below.
    other->mChecked = true;

    Click(0);
    EXPECT_TRUE(r0->mChecked);
    EXPECT_EQ((Events{{ZoGUIEvent_RadioBoxChanged, r0}}), mWindow->Take());
    Click(2);
    // The click on r2 unchecks r0 in the same group, and only the newly checked box raises the
    // event.
    EXPECT_FALSE(r0->mChecked);
    EXPECT_TRUE(r2->mChecked);
    EXPECT_TRUE(other->mChecked);
    EXPECT_EQ((Events{{ZoGUIEvent_RadioBoxChanged, r2}}), mWindow->Take());
    Click(2);  // already checked: only MouseClick
    EXPECT_TRUE(mWindow->Take().empty());
    r2->SetChecked(true, true);  // by code: raised again
    EXPECT_EQ((Events{{ZoGUIEvent_RadioBoxChanged, r2}}), mWindow->Take());
    // Unchecking by code raises nothing, even with the second argument true.
    r2->SetChecked(false, true);
    EXPECT_FALSE(r2->mChecked);
    EXPECT_TRUE(mWindow->Take().empty());
    EXPECT_FALSE(r1->mChecked);

    // A box without a parent has no siblings to uncheck, and setting it must still work.
    ZoGUIRadioBox loose;
    loose.SetChecked(true, true);
    EXPECT_TRUE(loose.mChecked);
}

TEST_F(ZoGUIToggleTest, CheckBoxFlipsOnEveryClick) {
    ZoGUICheckBox* box = Add<ZoGUICheckBox>(0);
    Click(0);
    EXPECT_TRUE(box->mChecked);
    Click(0);
    EXPECT_FALSE(box->mChecked);
    EXPECT_EQ((Events{{ZoGUIEvent_CheckBoxChanged, box}, {ZoGUIEvent_CheckBoxChanged, box}}), mWindow->Take());
    // The box is already unchecked, so nothing is raised. A radio box that is checked again by
    // code does raise its event.
    box->SetChecked(false, true);
    EXPECT_TRUE(mWindow->Take().empty());
}

TEST_F(ZoGUIToggleTest, LinkedRadioBoxReadsItsOwnGroup) {
    ZoGUIControl::AddControlFactory("ZoGUIRadioBox", &ZoGUIRadioBox::NewControl);
    ZoGUIRadioBox source;
    source.mName = "Radio";
    // The template is checked and the XML below says False, so the result shows which of the two
    // wins.
    source.mChecked = true;
    source.mCheckFrame = ZoGUIFrameRef(1, 1);
    ASSERT_NE(nullptr, source.AddTemplate());
    TiXmlDocument doc;
    doc.Parse(
        "<ZoGUIRadioBox TemplateLink=\"True\" TemplateLinkCtrl=\"Radio\"><Checked>False</Checked>"
        "<Group>4</Group></ZoGUIRadioBox>");
    ZoGUIRadioBox linked;
    linked.LoadXmlProperty(doc.RootElement());
    // With the link on, the checked state and the frame come from the template, while the group is
    // still read from the control's own XML.
    EXPECT_TRUE(linked.mChecked);
    EXPECT_EQ(ZoGUIFrameRef(1, 1), linked.mCheckFrame);
    EXPECT_EQ(4, linked.mGroup);
    ZoGUIRadioBox::sDelTemplateList();
}

// GoogleTest needs one fixture class per suite name, so this empty subclass gives the drawing test
// a suite of its own on the caption scene.
class ZoGUICheckBoxDraw : public ZoGUICaptionScene {};

TEST_F(ZoGUICheckBoxDraw, TextStandsInTheStripRightOfTheBox) {
    ZoGUICheckBox* box = new ZoGUICheckBox();
    box->mTextFontUnit = ZoGUIUnit(0.0f, 14.0f);
    box->mAcceptClip = false;
    // The box covers x 10 to 40 and y 40 to 70, so text to its right has to start at x 40 or a
    // little after.
    Show(box, 10, 40, 30, 30);
    Frame();
    // With neither text nor a check frame there is nothing to draw, so whatever lights up later
    // comes from what the test adds.
    EXPECT_TRUE(LitBox().Empty());
    box->mText = L"On";
    // The text was written straight into the field, so a redraw is asked for before the next
    // frame.
    box->Redraw();
    Frame();
    const ZoLitBox text = LitBox();
    ASSERT_FALSE(text.Empty());
    EXPECT_GE(text.left, 40);
    EXPECT_LT(text.left, 44);

    box->mCheckFrame = Frame(2);
    box->SetChecked(true, false);
    Frame();
    // The pixel (25, 55) is the centre of the box, where the check frame must show once the box is
    // checked.
    EXPECT_GT(mGL.ReadPixel2D(25, 55).b, 150);
}

}  // namespace
