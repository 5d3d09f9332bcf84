/*
 * Checks short-lived texts that float over the pages: where they appear, what they show and when
 * they go. Request builds the data, VeyTextHUD::CreateInstance makes the text from a named label
 * template and puts it on the desktop, and the fixed 1/30 s frames run its life down. Once that
 * life is over a posted message makes the desktop destroy it, so a test may not read through its
 * pointer after expiry and asks OnDesktop instead.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "GameUITestSupport.h"
#include "VeyTextHUD.h"
#include "ZoGUILabel.h"

namespace {

using VeyGame::VeyTextHUD;
using VeyGame::VeyTextHUDData;

class FloatingTextTest : public PhoneScene {
protected:
    void SetUp() override {
        PhoneScene::SetUp();
        // The label templates live under the resources' own "Template/" folder.
        ZoConfig::mGUITemplatePath = "./";
        // Must follow the path set just above, from which the templates are read. The base
        // TearDown puts the former path back.
        ZoGUILabel::sAllTemplateLoad();
        ASSERT_NE(nullptr, ZoGUILabel::sGetTemplate(VeyGame::SCORE_COMPUTE_TEXT));
    }
    // The green differs from the red default of VeyTextHUDData, so a test can tell a requested
    // colour from a default one.
    static VeyTextHUDData Request(const std::string& text, float x, float y, float life) {
        VeyTextHUDData data;
        data.text = text;
        data.position = ZoVector2(x, y);
        data.lifeTime = life;
        data.color = ZoColor(0.2f, 1.0f, 0.2f, 1.0f);
        return data;
    }
    // Whether the desktop still holds the text (compared by address only).
    static bool OnDesktop(const void* text) {
        // The text may already be destroyed when this is asked, so the pointer is compared and not
        // read through.
        const auto& windows = ZoGUIDesktop::sInstance->mChildren;
        return std::find(windows.begin(), windows.end(), text) != windows.end();
    }
    static float Width(const ZoGUIControl* c) { return c->mRenderSZ.ToReal(c->mAcceptSZLS).x; }
};

TEST_F(FloatingTextTest, StaysForItsLifeTimeAndThenTheDesktopDestroysIt) {
    VeyTextHUD* text = VeyTextHUD::CreateInstance(VeyGame::SCORE_COMPUTE_TEXT, Request("120", 320, 480, 2.0f));
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(text, ZoGUIDesktop::sInstance->mChildren.front()) << "in front of every page";
    EXPECT_EQ("120", text->GetLabel()->GetTextA());
    EXPECT_EQ(ZoColor(0.2f, 1.0f, 0.2f, 1.0f), text->GetLabel()->mColor);
    Frames(57);  // 1.9 s
    EXPECT_TRUE(OnDesktop(text));
    // 61 frames in all, 2.03 s: the life ends at about frame 60, and the removal follows when the
    // queue is next run.
    Frames(4);  // past 2 s: the desktop's message queue runs after the update that posted it
    EXPECT_FALSE(OnDesktop(text));
    Frames(3);  // the message was posted once: nothing left to destroy twice
}

TEST_F(FloatingTextTest, AnEmptyTextKeepsTheTemplatesTextAndColourButStillMovesAndExpires) {
    ZoGUIControl* pattern = ZoGUILabel::sGetTemplate(VeyGame::ATTACK_HITS_TEXT);
    ASSERT_NE(nullptr, pattern);
    // With no words the requested green is dropped as well; only the position and the life time of
    // the request are used.
    VeyTextHUD* text = VeyTextHUD::CreateInstance(VeyGame::ATTACK_HITS_TEXT, Request("", 400, 300, 0.5f));
    ASSERT_NE(nullptr, text);
    ZoGUILabel* label = text->GetLabel();
    EXPECT_EQ(static_cast<ZoGUILabel*>(pattern)->GetTextA(), label->GetTextA());
    EXPECT_EQ(pattern->mColor, label->mColor);
    // The point is the middle of the label horizontally, so the left edge lies half a width before
    // 400.
    EXPECT_FLOAT_EQ(400.0f - Width(label) * 0.5f, label->mRenderPT.ToReal(label->mAcceptPTLS).x);
    EXPECT_TRUE(label->mVisible);
    // 20 frames are 0.67 s, past the 0.5 s asked for.
    Frames(20);
    EXPECT_FALSE(OnDesktop(text));
}

TEST_F(FloatingTextTest, CentredOnItsPointWithTheFirstShowKeyThere) {
    VeyTextHUD* text = VeyTextHUD::CreateInstance(VeyGame::SCORE_COMPUTE_TEXT, Request("99", 300, 500, 2.0f));
    ZoGUILabel* label = text->GetLabel();
    const float width = Width(label);
    ASSERT_EQ(200.0f, width) << "the template's design width on a 640-wide screen";
    EXPECT_FLOAT_EQ(200.0f, label->mRenderPT.ToReal(label->mAcceptPTLS).x) << "300 - 200 / 2";
    // Only x is centred; the requested y is the label's top edge.
    EXPECT_FLOAT_EQ(500.0f, label->mRenderPT.ToReal(label->mAcceptPTLS).y);
    // The template's keys sit at (0.5, 0.75) of the design width, rising by 60 pixels; the
    // first one lands on the point whatever its designed place, the others keep their distance.
    const ZoGUIActorKeyData& keys = label->mAnimData[ZoGUIControl::kAnimShow];
    ASSERT_EQ(3u, keys.mTrans.size());
    // Keys hold a factor k and a pixel offset b, and y is scaled by the screen width too: the last
    // key's 440 is a factor of 0.6875 times 640, which is 500 less the full rise of 60.
    const float screen = float(Adaptor()->GetScreenWidth());
    EXPECT_NEAR(300.0f - width * 0.5f, keys.mTrans[0].x.k * screen + keys.mTrans[0].x.b, 0.01f);
    EXPECT_NEAR(500.0f, keys.mTrans[0].y.k * screen + keys.mTrans[0].y.b, 0.01f);
    EXPECT_NEAR(472.0f, keys.mTrans[1].y.k * screen, 0.5f);
    EXPECT_NEAR(440.0f, keys.mTrans[2].y.k * screen, 0.5f);
    // Equal x factors mean the text rises straight up.
    EXPECT_NEAR(keys.mTrans[0].x.k, keys.mTrans[2].x.k, 1e-6f);
}

TEST_F(FloatingTextTest, TouchesReachTheControlsBelow) {
    ZoGUIWindow* page = ZoGUIDesktop::sInstance->AddWindowFromFile("UI/Layout/Sample/SamplePage.zoLayout");
    ASSERT_NE(nullptr, page);
    const ZoVector2 point(320, 480);
    // Looked up before the text exists, to have the page's own answer to compare with afterwards.
    ZoGUIControl* below = ZoGUIDesktop::sInstance->GetControlAtPosition(point);
    VeyTextHUD* text = VeyTextHUD::CreateInstance(VeyGame::SCORE_COMPUTE_TEXT, Request("5", 320, 480, 2.0f));
    ASSERT_NE(nullptr, text);
    Frame();
    EXPECT_EQ(below, ZoGUIDesktop::sInstance->GetControlAtPosition(point));
    // The text and the label inside it must both refuse hits, or the one that accepts them could
    // take the touch from the page.
    EXPECT_FALSE(text->mAcceptHits);
    EXPECT_FALSE(text->GetLabel()->mAcceptHits);
}

TEST_F(FloatingTextTest, AnUnknownTemplateStillShowsAndExpires) {
    // An unknown template name does not give null: the text still has a label that carries the
    // words.
    VeyTextHUD* text = VeyTextHUD::CreateInstance("NoSuchLabel", Request("7", 100, 100, 0.2f));
    ASSERT_NE(nullptr, text);
    EXPECT_EQ("7", text->GetLabel()->GetTextA());
    Frames(10);
    EXPECT_FALSE(OnDesktop(text));
}

}  // namespace

namespace {

// A text asked for with nothing but its words shows red for a fifth of a second.
TEST_F(FloatingTextTest, ATextLeftAtItsDefaultsShowsRedAndGoesAfterAFifthOfASecond) {
    VeyTextHUDData data;
    EXPECT_TRUE(data.text.empty());
    EXPECT_EQ(ZoVector2(0.0f, 0.0f), data.position);
    data.text = "12";
    VeyTextHUD* text = VeyTextHUD::CreateInstance(VeyGame::ATTACK_HITS_TEXT, data);
    ASSERT_NE(nullptr, text);
    // The default red is applied because the text is not empty; an empty one would keep the
    // template's colour.
    EXPECT_EQ(ZoColor(1.0f, 0.0f, 0.0f, 1.0f), text->GetLabel()->mColor);
    Frames(5);  // 0.17 s
    EXPECT_TRUE(OnDesktop(text));
    // Nine frames in all, 0.3 s, which leaves room for the removal after the 0.2 s life.
    Frames(4);
    EXPECT_FALSE(OnDesktop(text));
}

}  // namespace
