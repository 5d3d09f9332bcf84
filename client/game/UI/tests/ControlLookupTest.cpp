// The game's control lookup, which the page tests' presses and the run script's presses share.
#include <string>

#include "ControlLookup.h"
#include "GameUITestSupport.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace {

// Fixture with three siblings in one 640 x 960 window. The cover spans x 0 to 320, so the centre
// of mLeft (140, 140) lies under it and that of mRight (440, 140) does not. The tests rest on this
// geometry and on the order of the Add calls.
class ControlLookupTest : public PhoneScene {
protected:
    void SetUp() override {
        PhoneScene::SetUp();
        mWindow = new ZoGUIWindow();
        Place(mWindow, 0, 0, 640, 960);
        ZoGUIDesktop::sInstance->AddChild(mWindow, true);
        // In child order, front-most first: a cover over the left half, then two buttons of one
        // name, the first under the cover.
        mCover = Add(new ZoGUIPanel(), "pan_Cover", 0, 0, 320, 960);
        mLeft = Add(new ZoGUIButton(), "btn_Go", 100, 100, 80, 80);
        mRight = Add(new ZoGUIButton(), "btn_Go", 400, 100, 80, 80);
    }
    void TearDown() override {
        // The window leaves the desktop first, since the base TearDown shuts the GUI library down.
        ZoGUIDesktop::sInstance->DelChild(mWindow, true);
        PhoneScene::TearDown();
    }
    ZoGUIControl* Add(ZoGUIControl* control, const char* name, float x, float y, float w, float h) {
        control->mName = name;
        Place(control, x, y, w, h);
        mWindow->AddChild(control, true);
        return control;
    }
    // The zero factors leave plain pixel offsets. RecalcRecur comes last because it works from the
    // position and sizes just set.
    static void Place(ZoGUIControl* c, float x, float y, float w, float h) {
        c->mRenderPT = ZoGUIUnitVec2(0, x, 0, y);
        c->mRenderSZ = ZoGUIUnitVec2(0, w, 0, h);
        c->mClientSZ = c->mRenderSZ;
        c->RecalcRecur();
    }

    ZoGUIWindow* mWindow = nullptr;
    ZoGUIControl* mCover = nullptr;
    ZoGUIControl* mLeft = nullptr;
    ZoGUIControl* mRight = nullptr;
};

TEST_F(ControlLookupTest, ThePressTakesTheFirstControlOfTheNameAFingerReaches) {
    Frame();
    // Lookup by name alone goes by child order and ignores the cover, so it gives mLeft, while
    // FindPressTarget below passes over mLeft and settles on mRight.
    ASSERT_EQ(mLeft, VeyGame::FrontMostControl(ZoGUIDesktop::sInstance, "btn_Go"));
    EXPECT_EQ("\"pan_Cover\" takes the touch meant for \"btn_Go\"", VeyGame::PressProblem(mLeft, "btn_Go"));
    const VeyGame::PressTarget right = VeyGame::FindPressTarget("btn_Go");
    EXPECT_EQ(mRight, right.control);
    EXPECT_TRUE(right.Pressable()) << right.problem;
}

TEST_F(ControlLookupTest, AnOrdinalTakesTheNthControlOfTheNameAFingerReaches) {
    // Added last and centred at (440, 440), clear of the cover, this is the second reachable
    // button of the name and the third in child order.
    auto* third = Add(new ZoGUIButton(), "btn_Go", 400, 400, 80, 80);
    Frame();
    const struct {
        const char* name;
        const ZoGUIControl* control;
        const char* problem;
    } rows[] = {
        {"btn_Go:1", mRight, ""},
        {"btn_Go:2", third, ""},
        {"btn_Go:3", mLeft, "a finger reaches 2 of \"btn_Go\", not 3"},
        // Not an ordinal: the whole name, which no control has.
        {"btn_Go:0", nullptr, "no control \"btn_Go:0\""},
        {"btn_Go:", nullptr, "no control \"btn_Go:\""},
    };
    // The ordinal counts reachable controls from 1, so the covered mLeft is skipped: 1 is mRight,
    // 2 is third. Asking for 3 exceeds the two reachable and falls back to the front-most of the
    // name, with a problem text.
    for (const auto& row : rows) {
        const VeyGame::PressTarget target = VeyGame::FindPressTarget(row.name);
        EXPECT_EQ(row.control, target.control) << row.name;
        EXPECT_EQ(std::string(row.problem), target.problem) << row.name;
    }
}

TEST_F(ControlLookupTest, WithoutOneAFingerReachesTheFrontMostIsNamedWithWhy) {
    Frame();
    const struct {
        const char* name;
        bool rightShown;
        bool rightActive;
        const ZoGUIControl* control;
        const char* problem;
    } rows[] = {
        {"btn_None", true, true, nullptr, "no control \"btn_None\""},
        {"btn_Go", false, true, mLeft, "\"pan_Cover\" takes the touch meant for \"btn_Go\""},
        {"btn_Go", true, false, mLeft, "\"pan_Cover\" takes the touch meant for \"btn_Go\""},
    };
    for (const auto& row : rows) {
        // Both flags are written for every row, so the hidden state of the second row does not
        // carry over into the third.
        mRight->mVisible = row.rightShown;
        mRight->mEnable = row.rightActive;
        const VeyGame::PressTarget target = VeyGame::FindPressTarget(row.name);
        EXPECT_EQ(std::string(row.problem), target.problem) << row.name;
        // A target may hold a control and still not be pressable, so a caller must ask Pressable()
        // and not just test the pointer.
        EXPECT_FALSE(target.Pressable());
        EXPECT_EQ(row.control, target.control) << row.name;
    }
    // Hidden and inactive controls are named as such, up their parents.
    mRight->mVisible = true;
    mRight->mEnable = true;
    // The button's own flags are true again, so the answer can only come from its parent window.
    mWindow->mEnable = false;
    EXPECT_EQ("\"btn_Go\" is inactive", VeyGame::PressProblem(mRight, "btn_Go"));
    // Enabled again before it is hidden, so that one cause at a time is reported.
    mWindow->mEnable = true;
    mWindow->mVisible = false;
    EXPECT_EQ("\"btn_Go\" is hidden", VeyGame::PressProblem(mRight, "btn_Go"));
    // A null control counts as not shown.
    EXPECT_FALSE(VeyGame::IsShownUp(nullptr));
}

}  // namespace
