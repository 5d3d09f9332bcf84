/*
 * Checks where a button's pressed look comes from and when it shows. The first group loads buttons
 * from XML, binary data and templates and compares their fields without drawing. The second draws
 * a button headless, sends touches through the touch processor and reads pixels back, so a frame
 * has to be drawn after each touch before its effect can be seen.
 */
#include <string>

#include <tinyxml.h>

#include "../../ZoUtil/tests/ZoMemStream.h"
#include "ZoGUIButton.h"
#include "ZoGUICaptionScene.h"
#include "ZoGUITestSupport.h"

namespace {

// The caller owns the returned button. The text must contain a root element, because the result of
// RootElement() is passed on unchecked.
ZoGUIButton* ButtonFromXml(const std::string& text) {
    TiXmlDocument doc;
    doc.Parse(text.c_str());
    ZoGUIButton* b = new ZoGUIButton();
    b->LoadXmlProperty(doc.RootElement());
    return b;
}

class ZoGUIButtonRules : public ZoGUITest {
protected:
    void SetUp() override {
        ZoGUITest::SetUp();
        ZoGUIControl::AddControlFactory("ZoGUIButton", &ZoGUIButton::NewControl);
    }
    void TearDown() override {
        // Templates sit in a list shared by all buttons, so it is emptied after each test to keep
        // a name such as Knob from reaching the next one.
        ZoGUIButton::sDelTemplateList();
        ZoGUITest::TearDown();
    }
};

TEST_F(ZoGUIButtonRules, PressedFramesFromTheLayoutForms) {
    // No pressed frames: the back frames, grey.
    ZoGUIButton* grey = ButtonFromXml(
        "<ZoGUIButton><BackFrameRoot><BackFrame><Frame Resfile=\"-1\" Frameid=\"4\"/></BackFrame>"
        "<BackFrame><Frame Resfile=\"-1\" Frameid=\"5\"/></BackFrame></BackFrameRoot></ZoGUIButton>");
    ASSERT_EQ(2u, grey->mDownFrames.size());
    EXPECT_EQ(5u, grey->mDownFrames[1].mFrame.mFrameID);
    EXPECT_EQ(ZoColor::Gray, grey->mDownFrames[0].mColor);

    // Its binary twin holds what was saved, without the grey rule.
    ZoGUIButton plain;
    // Only the back frames are copied, so the saved data has no pressed frames. Loading it leaves
    // the list empty, which shows that the grey copies are made by the XML path alone.
    plain.mBackFrames = grey->mBackFrames;
    ZoMemStream bytes;
    plain.SaveBinProperty(&bytes);
    ZoGUIButton fromBin;
    ASSERT_TRUE(fromBin.LoadBinProperty(&bytes));
    EXPECT_TRUE(fromBin.mDownFrames.empty());
    delete grey;

    EXPECT_EQ(ZoGUIFrameRef::Invalid, plain.GetDownFrame());
    // SetDownFrame replaces the whole list: three entries shrink to a single white one.
    plain.mDownFrames.resize(3);
    plain.SetDownFrame(ZoGUIFrameRef(7, 8));
    ASSERT_EQ(1u, plain.mDownFrames.size());
    EXPECT_EQ(ZoColor::White, plain.mDownFrames[0].mColor);
    EXPECT_EQ(ZoGUIFrameRef(7, 8), plain.GetDownFrame());
}

TEST_F(ZoGUIButtonRules, TemplateLinkedButtonKeepsItsTemplatesPressedLook) {
    ZoGUIButton source;
    source.mName = "Knob";
    source.mTextDownDist = ZoVector2(3, 4);
    source.SetDownFrame(ZoGUIFrameRef(1, 2));
    // The template has to be registered before the linked button loads, since the link is resolved
    // by name during loading.
    ASSERT_NE(nullptr, source.AddTemplate());
    ZoGUIButton* linked = ButtonFromXml(
        "<ZoGUIButton TemplateLink=\"True\" TemplateLinkCtrl=\"Knob\"><TextDownDist x=\"9\" y=\"9\"/></ZoGUIButton>");
    // The layout's own 9, 9 loses to the template's 3, 4.
    EXPECT_EQ(ZoVector2(3, 4), linked->mTextDownDist);
    EXPECT_EQ(ZoGUIFrameRef(1, 2), linked->GetDownFrame());
    TiXmlElement saved("ZoGUIButton");
    linked->SaveXmlProperty(&saved);
    // A linked button leaves the value out when saving, so the template stays its only source.
    EXPECT_EQ(nullptr, saved.FirstChildElement("TextDownDist"));
    delete linked;
}

// ---- Touches on pixels ----

class ZoGUIButtonDraw : public ZoGUICaptionScene {};

TEST_F(ZoGUIButtonDraw, PressedLookFollowsTheFingerAndAClickFollowsTheRelease) {
    ZoGUIRecWindow* window = new ZoGUIRecWindow();
    Place(window, 0, 0, 160, 120);
    ZoGUIDesktop::sInstance->AddChild(window, true);
    ZoGUIButton* button = new ZoGUIButton();
    Place(button, 40, 40, 40, 40);
    // Frame(id) only names a sprite of the sample set, while Frame() without arguments draws the
    // scene.
    button->mBackFrames.push_back(ZoGUIFrameRefWrap(Frame(0), ZoColor::White));  // red gem
    button->SetDownFrame(Frame(2));                                              // blue gem
    button->mTextDownDraw.mNormalColor = ZoColor::Green;
    window->AddChild(button, true);

    auto centre = [&] { return mGL.ReadPixel2D(60, 60); };
    Frame();
    EXPECT_GT(centre().r, 150);
    EXPECT_LT(centre().b, 100);

    // The arguments are the finger's id, its position and its previous position, which are equal
    // for a new touch.
    ZoGUITouchProc::sInstance->OnTouchDown(1, 60, 60, 60, 60);
    Frame();
    EXPECT_GT(centre().b, 150) << centre();
    EXPECT_LT(centre().r, 100);

    // Slid off: the normal back again, only the pressed font drawing stays.
    ZoGUITouchProc::sInstance->OnTouchMove(1, 120, 60, 60, 60);
    Frame();
    EXPECT_GT(centre().r, 150) << centre();
    // The button spans 40 to 80, so x = 120 is outside it. The back follows LooksPressed, but the
    // font drawing follows IsHeld and stays green until the release.
    EXPECT_TRUE(button->IsHeld());
    EXPECT_FALSE(button->LooksPressed());
    EXPECT_EQ(ZoColor::Green, button->GetRealFontDraw().mNormalColor);

    // Back on and released over it: MouseClick, then ButtonClick.
    ZoGUITouchProc::sInstance->OnTouchMove(1, 60, 60, 120, 60);
    ZoGUITouchProc::sInstance->OnTouchRise(1, 60, 60, 60, 60);
    Frame();
    EXPECT_GT(centre().r, 150);
    EXPECT_FALSE(button->IsHeld());
    EXPECT_EQ(ZoColor::White, button->GetRealFontDraw().mNormalColor);
    std::vector<uint32_t> clicks;
    // Other events from the button are skipped; the comparison then covers both the order of the
    // two clicks and that each came once.
    for (uint32_t id : window->IdsFrom(button)) {
        if (id == ZoGUIEvent_MouseClick || id == ZoGUIEvent_ButtonClick) clicks.push_back(id);
    }
    EXPECT_EQ((std::vector<uint32_t>{ZoGUIEvent_MouseClick, ZoGUIEvent_ButtonClick}), clicks);
}

TEST_F(ZoGUIButtonDraw, PressedTextMovesByTheTruncatedOffsetAndNoFrameMeansNoBack) {
    ZoGUIButton* button = new ZoGUIButton();
    button->mText = L"I";
    button->mTextFontUnit = ZoGUIUnit(0.0f, 16.0f);
    // Truncation goes towards zero, giving 2 and -1. Rounding 2.7 would give 3, and rounding -1.5
    // down would give -2, so the two values tell these methods apart.
    button->mTextDownDist = ZoVector2(2.7f, -1.5f);
    button->mBackFrames.push_back(ZoGUIFrameRefWrap(Frame(0), ZoColor::White));
    button->SetDownFrame(Frame(2));
    // With the back switched off the letter is all that is lit, so LitBox measures the text; a gem
    // would hide its movement.
    button->mDrawFrame = false;
    Show(button, 40, 40, 40, 40);
    Frame();
    const ZoLitBox normal = LitBox();
    ZoGUITouchProc::sInstance->OnTouchDown(1, 60, 60, 60, 60);
    Frame();
    const ZoLitBox pressed = LitBox();
    // LitBox returns zeros when nothing is lit, so the offsets below mean something only if the
    // letter was drawn.
    ASSERT_FALSE(normal.Empty());
    EXPECT_EQ(normal.left + 2, pressed.left);
    EXPECT_EQ(normal.top - 1, pressed.top);
    ZoGUITouchProc::sInstance->OnTouchRise(1, 60, 60, 60, 60);
}

}  // namespace
