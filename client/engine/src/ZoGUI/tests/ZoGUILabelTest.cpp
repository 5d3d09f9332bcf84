/*
 * Checks a label in two ways: by its fields and by the pixels it draws. The ZoGUILabelRules tests
 * cover text and language keys, font size and tint, template links and saving, without drawing a
 * frame. The ZoGUILabelDraw tests put a label on the desktop, render with Frame() and measure the
 * bounds of the lit pixels with LitBox(). Those tests clear the desktop between labels, since
 * anything left there would be measured too.
 */
#include <string>

#include <tinyxml.h>

#include "../../ZoUtil/tests/ZoMemStream.h"
#include "ZoGUICaptionScene.h"
#include "ZoGUILabel.h"
#include "ZoGUILanguage.h"
#include "ZoGUITemplateStore.h"
#include "ZoGUITestSupport.h"

namespace {

// Counts redraw requests.
class CountingLabel : public ZoGUILabel {
public:
    // Counts the request and then passes it on, so the label still behaves as usual.
    void Redraw() override {
        ++mRedraws;
        ZoGUILabel::Redraw();
    }
    int mRedraws = 0;
};

class ZoGUILabelRules : public ZoGUITest {
protected:
    void SetUp() override {
        ZoGUITest::SetUp();
        ZoGUILanguage::sInstance = new ZoGUILanguage();
        ZoGUILanguage::sInstance->mTextByKey["Title"] = {L"Sample"};
    }
    // Templates are kept in a static list, so one added by a test would otherwise still be there
    // for the next.
    void TearDown() override {
        ZoGUILanguage::ShutDown();
        ZoGUILabel::sDelTemplateList();
        ZoGUITest::TearDown();
    }
};

TEST_F(ZoGUILabelRules, SetTextAKeyAndRetext) {
    CountingLabel label;
    label.mTextKey = "Title";
    label.Retext();
    EXPECT_EQ(L"Sample", label.mText);
    EXPECT_EQ(1, label.mRedraws);

    label.SetTextA("Sample");  // the same text: the key stays, nothing is redrawn
    EXPECT_EQ("Title", label.mTextKey);
    EXPECT_EQ(1, label.mRedraws);

    // Different text set by code cuts the link to the language table, so a later Retext cannot
    // overwrite it.
    label.SetTextA("Set by code");
    EXPECT_TRUE(label.mTextKey.empty());
    EXPECT_EQ(2, label.mRedraws);
    label.Retext();  // no key: nothing happens
    EXPECT_EQ(L"Set by code", label.mText);
    EXPECT_EQ(2, label.mRedraws);

    label.mTextKey = "Unknown";
    label.Retext();
    // An unknown key empties the text instead of leaving the old one on show.
    EXPECT_TRUE(label.mText.empty());
}

TEST_F(ZoGUILabelRules, EmojiSurvivesSetTextAAndGetTextA) {
    ZoGUILabel label;
    const std::string text = "Win \xF0\x9F\x8E\x89!";
    label.SetTextA(text);
    // Four characters for "Win " plus the emoji and "!" make six. The four UTF-8 bytes become a
    // single element at index 4, which needs a wchar_t wider than 16 bits.
    ASSERT_EQ(6u, label.mText.size());
    EXPECT_EQ(wchar_t(0x1F389), label.mText[4]);
    EXPECT_EQ(text, label.GetTextA());
}

TEST_F(ZoGUILabelRules, FontInfoAndDrawFollowTheStrokeBitAndTheTint) {
    ZoGUILabel label;
    label.mTextFontInfo.mFace = 1;
    label.mTextFontInfo.mSize = 99;  // replaced by the unit
    // The size comes from the desktop height of 640: 24 / 640 * 640 = 24, whatever mSize holds.
    label.mTextFontUnit = ZoGUIUnit(24.0f / 640.0f, 0.0f);
    label.mTextBackDraw.mStrokeWidth = 3;
    // A stroke width alone gives no outline; bit 2 of mDrawFlag has to be set as well, as it is
    // further down.
    EXPECT_EQ(0, label.GetRealFontInfo().mOutline);
    EXPECT_EQ(24, label.GetRealFontInfo().mSize);
    EXPECT_EQ(1u, label.GetRealFontInfo().mFace);
    label.mTextBackDraw.mDrawFlag = 2;
    EXPECT_EQ(3, label.GetRealFontInfo().mOutline);

    label.mAlpha = 0.5f;
    label.RecalcRecur();
    label.mTextBackDraw.mNormalColor = ZoColor(0.2f, 0.4f, 0.6f, 1.0f);
    // The control's alpha is multiplied into the text, shadow and stroke colours: 1.0 * 0.5 = 0.5.
    // Green stays at 0.4, so the tint's alpha does not darken the colour itself.
    const ZoFontDraw draw = label.GetRealFontDraw();
    EXPECT_FLOAT_EQ(0.5f, draw.mNormalColor.a);
    EXPECT_FLOAT_EQ(0.5f, draw.mShadowColor.a);
    EXPECT_FLOAT_EQ(0.5f, draw.mStrokeColor.a);
    EXPECT_FLOAT_EQ(0.4f, draw.mNormalColor.g);
    EXPECT_FLOAT_EQ(0.0f, draw.mShadowColor.r);
}

TEST_F(ZoGUILabelRules, FontUnitStaysFiniteWithoutADesktopHeight) {
    ZoGUILabel label;
    label.mTextFontInfo.mSize = 30;
    label.Convert();
    // Convert turns the pixel size into a fraction of the desktop height and leaves the pixel part
    // at 0.
    EXPECT_EQ(ZoGUIUnit(30.0f / 640.0f, 0.0f), label.mTextFontUnit);
    // With a height of 0 that division would give infinity or NaN, so the size goes into the pixel
    // part instead: 12 for a new label and 30 after Convert.
    ZoConfig::mGUIDesktop = ZoVector2(0, 0);
    ZoGUILabel fresh;
    EXPECT_EQ(ZoGUIUnit(0.0f, 12.0f), fresh.mTextFontUnit);
    label.Convert();
    EXPECT_EQ(ZoGUIUnit(0.0f, 30.0f), label.mTextFontUnit);
}

TEST_F(ZoGUILabelRules, TemplateLinkedLabelKeepsOnlyItsTextAndKey) {
    ZoGUIControl::AddControlFactory("ZoGUILabel", &ZoGUILabel::NewControl);
    ZoGUILabel source;
    // The template is found by this name, which the layout repeats in TemplateLinkCtrl.
    source.mName = "Caption";
    source.mTextAlign = 4;
    source.mTextSL = false;
    source.mTextBackDraw.mDrawFlag = 1;
    ASSERT_NE(nullptr, source.AddTemplate());

    TiXmlDocument doc;
    // The layout asks for alignment 8 and the template has 4, so the result shows which one was
    // used.
    doc.Parse(
        "<ZoGUILabel TemplateLink=\"True\" TemplateLinkCtrl=\"Caption\">"
        "<Text>Hi|there</Text><TextKey>K</TextKey><TextAlign>8</TextAlign></ZoGUILabel>");
    ASSERT_NE(nullptr, doc.RootElement());
    ZoGUILabel linked;
    linked.LoadXmlProperty(doc.RootElement());
    // The bar in the layout's text is read as a space.
    EXPECT_EQ(L"Hi there", linked.mText);
    EXPECT_EQ("K", linked.mTextKey);
    EXPECT_EQ(4, linked.mTextAlign);  // from the template, not the layout
    EXPECT_FALSE(linked.mTextSL);
    EXPECT_EQ(1u, linked.mTextBackDraw.mDrawFlag);

    TiXmlElement saved("ZoGUILabel");
    linked.SaveXmlProperty(&saved);
    // Saving follows the same split: the text is written, while alignment and font are left to the
    // template.
    EXPECT_NE(nullptr, saved.FirstChildElement("Text"));
    EXPECT_EQ(nullptr, saved.FirstChildElement("TextAlign"));
    EXPECT_EQ(nullptr, saved.FirstChildElement("TextFontUnit"));
}

TEST_F(ZoGUILabelRules, PropertiesRoundTripInBothForms) {
    ZoGUILabel a;
    // The space is deliberate test data, as XML text gives spaces and bars special treatment on
    // loading.
    a.mText = L"two words";
    a.mTextKey = "Key";
    a.mTextSL = false;
    a.mTextAlign = 7;
    a.mTextBackDraw.mDrawFlag = 3;
    a.mTextBackDraw.mStrokeColor = ZoColor::Red;
    a.mTextFontInfo.mFace = 2;
    a.mTextFontUnit = ZoGUIUnit(0.05f, 2.0f);
    // Compares against the source label by reference, so it must stay unchanged through all three
    // copies. Plain EXPECTs let one run report several differing fields.
    auto same = [&](const ZoGUILabel& b) {
        EXPECT_EQ(a.mText, b.mText);
        EXPECT_EQ(a.mTextKey, b.mTextKey);
        EXPECT_EQ(a.mTextSL, b.mTextSL);
        EXPECT_EQ(a.mTextAlign, b.mTextAlign);
        EXPECT_EQ(a.mTextBackDraw, b.mTextBackDraw);
        EXPECT_EQ(a.mTextFontInfo, b.mTextFontInfo);
        EXPECT_EQ(a.mTextFontUnit, b.mTextFontUnit);
    };
    TiXmlElement xml("ZoGUILabel");
    a.SaveXmlProperty(&xml);
    ZoGUILabel fromXml;
    fromXml.LoadXmlProperty(&xml);
    same(fromXml);

    ZoMemStream bin;
    a.SaveBinProperty(&bin);
    ZoGUILabel fromBin;
    // The stream is read straight after writing, without a rewind in between.
    ASSERT_TRUE(fromBin.LoadBinProperty(&bin));
    same(fromBin);

    ZoGUILabel clone;
    clone.CloningProperty(&a);
    same(clone);
}

// ---- On pixels, with DejaVu Sans ----

class ZoGUILabelDraw : public ZoGUICaptionScene {
protected:
    // A label at (40, 40) of 80 x 40 pixels without clipping, font 16 pixels.
    ZoGUILabel* MakeLabel(const wchar_t* text, uint8_t align, bool singleLine = true) {
        // The label covers x 40 to 120 and y 40 to 80, so its centre is (80, 60); the pixel checks
        // below use these numbers. The font unit has no fraction, which keeps the text at 16
        // pixels whatever the desktop height. Clipping is off so that text running past the edges
        // can be measured.
        ZoGUILabel* label = new ZoGUILabel();
        label->mText = text;
        label->mTextAlign = align;
        label->mTextSL = singleLine;
        label->mTextFontUnit = ZoGUIUnit(0.0f, 16.0f);
        label->mAcceptClip = false;
        Show(label, 40, 40, 80, 40);
        return label;
    }
};

TEST_F(ZoGUILabelDraw, AlignmentTablePlacesTheText) {
    struct Case {
        uint8_t align;
        int horz;  // 0 left, 1 centre, 2 right
        int vert;  // 0 top, 1 middle, 2 bottom
    };
    // Values 0 to 8 are vert * 3 + horz; right and middle, for example, is 1 * 3 + 2 = 5. Values
    // past 8, here 9 and 200, fall back to the top left.
    const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 0, 1}, {4, 1, 1},  {5, 2, 1},
                          {6, 0, 2}, {7, 1, 2}, {8, 2, 2}, {9, 0, 0}, {200, 0, 0}};
    for (const Case& c : cases) {
        ZoGUILabel* label = MakeLabel(L"Ab", c.align);
        Frame();
        const ZoLitBox box = LitBox();
        // An empty box has no meaningful edges, so the test stops before using them.
        ASSERT_FALSE(box.Empty()) << int(c.align);
        const int centreX = (box.left + box.right) / 2;
        const int centreY = (box.top + box.bottom) / 2;
        if (c.horz == 0) {
            // The three pixels of slack allow for the blank space a glyph has beside its ink; the
            // right-hand check at 117 does the same.
            EXPECT_LE(box.left, 43) << int(c.align);
        }
        if (c.horz == 1) {
            EXPECT_NEAR(80, centreX, 3) << int(c.align);
        }
        if (c.horz == 2) {
            EXPECT_GE(box.right, 117) << int(c.align);
        }
        if (c.vert == 0) {
            // Middle text would centre near 60, so the bounds of 55 and 65 tell top and bottom
            // apart from it without exact glyph heights.
            EXPECT_LT(centreY, 55) << int(c.align);
        }
        if (c.vert == 1) {
            EXPECT_NEAR(60, centreY, 4) << int(c.align);
        }
        if (c.vert == 2) {
            EXPECT_GT(centreY, 65) << int(c.align);
        }
        // Removes this label so that the next frame holds just the next one; the pointer is not
        // used for access after this.
        ZoGUIDesktop::sInstance->DelChildren();
        (void)label;
    }
}

TEST_F(ZoGUILabelDraw, OverflowingTextRunsOverTheAlignedSides) {
    const wchar_t* wide = L"WWWWWWWWWWWW";
    struct Case {
        uint8_t align;
        bool pastLeft;
        bool pastRight;
    };
    // The text is wider than the 80 pixel label. The aligned edge stays in place and the excess
    // runs out on the other side, or on both sides when centred.
    const Case cases[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    for (const Case& c : cases) {
        MakeLabel(wide, c.align);
        Frame();
        const ZoLitBox box = LitBox();
        EXPECT_EQ(c.pastLeft, box.left < 40) << int(c.align);
        EXPECT_EQ(c.pastRight, box.right > 120) << int(c.align);
        if (c.align == 1) {
            // Centred text must stick out equally far on the left of 40 and the right of 120.
            EXPECT_NEAR(40 - box.left, box.right - 120, 3);
        }
        ZoGUIDesktop::sInstance->DelChildren();
    }
}

TEST_F(ZoGUILabelDraw, WrappedLinesStartAtTheLeftWhateverTheAlignment) {
    MakeLabel(L"Ab", 2, false);  // fits one line: aligned like a single line
    Frame();
    // Wrapping is allowed, but the text needs one line, so right alignment still applies.
    EXPECT_GE(LitBox().right, 117);
    ZoGUIDesktop::sInstance->DelChildren();

    MakeLabel(L"wrap wrap wrap", 2, false);
    Frame();
    const ZoLitBox box = LitBox();
    // Once the text wraps, the same alignment value no longer moves it to the right edge.
    EXPECT_LE(box.left, 43);
    // A single line at 16 pixels would not light more than 20 rows.
    EXPECT_GT(box.bottom - box.top, 20);  // two lines
}

TEST_F(ZoGUILabelDraw, EmptyTextAndStrokeOutline) {
    ZoGUILabel* label = MakeLabel(L"", 0);
    Frame();
    EXPECT_TRUE(LitBox().Empty());

    label->mText = L"I";
    // Black text lights no pixels, so whatever LitBox finds later must come from the white stroke.
    label->mTextBackDraw.mNormalColor = ZoColor::Black;
    label->mTextBackDraw.mStrokeColor = ZoColor::White;
    label->mTextBackDraw.mStrokeWidth = 2;
    // The fields are written directly, without a setter such as SetTextA that asks for the redraw
    // itself, so the test asks for it.
    label->Redraw();
    Frame();
    EXPECT_TRUE(LitBox().Empty());  // black text, stroke bit clear
    label->mTextBackDraw.mDrawFlag = 2;
    label->Redraw();
    Frame();
    EXPECT_FALSE(LitBox().Empty());  // the white outline shows
}

}  // namespace
