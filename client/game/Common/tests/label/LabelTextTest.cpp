/*
 * Tests text measuring, shortening, placement after a label and the reset to the first animation
 * key on real GUI controls, then string helpers for replacing, digit grouping and trimming. The
 * fixture builds a parent panel with a label and an icon under it. Expected widths come from the
 * font engine itself, not from fixed pixel numbers, so the checks compare two measurements of the
 * same text. The string helper test at the end uses no fixture.
 */
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "LabelText.h"
#include "StringHelpers.h"
#include "TextureManager.h"
#include "Zo2DSLib.h"
#include "ZoConfig.h"
#include "ZoFTDraw.h"
#include "ZoFontImpl.h"
#include "ZoGLTest.h"
#include "ZoGUIActorKeyData.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIRichText.h"
#include "ZoRender.h"
#include "ubxFile.h"

namespace VeyGame {
namespace {

// Each pair in ZoGUIUnitVec2 gets 0 as its first number and the wanted value as its second. The
// fields are written directly, so RecalcRecur has to follow before absolute positions are read.
void Place(ZoGUIControl* c, float x, float y, float w, float h) {
    c->mRenderPT = ZoGUIUnitVec2(0, x, 0, y);
    c->mRenderSZ = ZoGUIUnitVec2(0, w, 0, h);
    c->mClientSZ = c->mRenderSZ;
    c->RecalcRecur();
}

// Real labels measured by the font engine over DejaVu Sans in a headless GL context.
class LabelTextTest : public ZoGLTest {
protected:
    void SetUp() override {
        ZoGLTest::SetUp();
        // This size is global state, so it is kept here and put back in TearDown.
        mDesktopSize = ZoConfig::mGUIDesktop;
        ZoConfig::mGUIDesktop = ZoVector2(640.0f, 960.0f);
        ubxFileInit();
        ZoRender::Init();
        Zo2DSLib::Init();
        TextureManager::Init();
        // The font lists are filled before ZoFTDraw::Init, so that the engine starts with this one
        // font.
        ZoConfig::mSysFontVec = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
        ZoConfig::mArtFontVec.clear();
        ZoFTDraw::Init();
        mParent = new ZoGUIPanel();
        // The parent's offset of (20, 10) returns in the absolute positions checked later: the
        // icon at y 5 stands at 10 + 5 = 15.
        Place(mParent, 20, 10, 400, 200);
        mLabel = new ZoGUILabel();
        mLabel->mTextFontUnit = ZoGUIUnit(0.0f, 20.0f);
        Place(mLabel, 30, 0, 300, 40);
        mParent->AddChild(mLabel, true);
        mIcon = new ZoGUIPanel();
        Place(mIcon, 0, 5, 10, 10);
        mParent->AddChild(mIcon, true);
    }
    void TearDown() override {
        // Only the parent is deleted, while the engine layers still run; controls that tests
        // create are handed to it through AddChild. The layers then shut down in the reverse order
        // of SetUp.
        delete mParent;
        ZoFTDraw::ShutDown();
        ZoConfig::mSysFontVec.clear();
        TextureManager::ShutDown();
        Zo2DSLib::ShutDown();
        ZoRender::ShutDown();
        ZoConfig::mGUIDesktop = mDesktopSize;
        ZoGLTest::TearDown();
    }
    // The reference width: the engine is asked directly with the label's resolved font, past the
    // helpers under test.
    unsigned int Width(const std::wstring& text) const {
        return static_cast<unsigned int>(
            ZoFontImpl::sInstance->MearsureSizeW(text, mLabel->GetRealFontInfo(), mLabel->GetRealFontDraw()));
    }

    ZoVector2 mDesktopSize;
    ZoGUIPanel* mParent = nullptr;
    ZoGUILabel* mLabel = nullptr;
    ZoGUIPanel* mIcon = nullptr;
};

TEST_F(LabelTextTest, MeasuresAsTheLabelDrawsIncludingItsRenderScale) {
    const unsigned int plain = GetStringWidth(mLabel, "Hello");
    ASSERT_GT(plain, 20u);
    EXPECT_EQ(plain, Width(L"Hello"));
    // The scale is set on the parent, so the width grows only if the label's inherited scale is
    // counted. The check wants more than 1.5 times the plain width, not exactly double: a plain 50
    // needs more than 75.
    mParent->mScale = ZoVector2(2.0f, 2.0f);
    mParent->RecalcRecur();
    EXPECT_GT(GetStringWidth(mLabel, "Hello"), plain + plain / 2);
}

TEST_F(LabelTextTest, ShortensWithDotsUnlessStrictlyNarrower) {
    const std::string text = "Shortened text";
    const unsigned int full = Width(L"Shortened text");
    EXPECT_EQ(AddDotStringSet(mLabel, text, full + 1, 3), L"Shortened text");
    const std::wstring atLimit = AddDotStringSet(mLabel, text, full, 3);
    // 17 is the text's 14 characters plus 3 dots, so a smaller size proves that characters were
    // dropped to make room.
    ASSERT_LT(atLimit.size(), 17u);
    EXPECT_EQ(atLimit.substr(atLimit.size() - 3), L"...");
    EXPECT_LE(Width(atLimit), full);
    // Zero dots: the longest prefix that fits; a prefix exactly at the limit fits.
    const unsigned int shortWidth = Width(L"Short");
    EXPECT_EQ(AddDotStringSet(mLabel, text, shortWidth, 0), L"Short");
    // Not even the dots fit: the dots alone.
    EXPECT_EQ(AddDotStringSet(mLabel, text, 1, 2), L"..");
}

TEST_F(LabelTextTest, RichTextUsesTheElementsDrawing) {
    auto* rich = new ZoGUIRichText();
    rich->mTextFontUnit = ZoGUIUnit(0.0f, 20.0f);
    Place(rich, 0, 0, 300, 40);
    mParent->AddChild(rich, true);
    ZoGUIRichText::RichElem elem;
    elem.mText = L"abc";
    // Flag and stroke are set on the element, not on the control, so the text can come out wider
    // than in the label only if element 0's drawing is used.
    elem.mTextDraw.mDrawFlag = 2;
    elem.mTextDraw.mStrokeWidth = 4;
    rich->AddRichElem(elem);
    EXPECT_GT(GetStringWidth(rich, 0, "Wide"), GetStringWidth(mLabel, "Wide"));
    EXPECT_EQ(AddDotStringSet(rich, 0, "Wide", 1000, 3), L"Wide");
}

TEST_F(LabelTextTest, PlacesTheControlAfterTheTextByAlignment) {
    const unsigned int w = Width(L"Coins");
    struct Case {
        uint8_t align;
        int expected;
    };
    // The label starts at x 30 and is 300 wide. For a text 100 wide, 0 gives its end at 130, 4
    // centres it and gives 30 + 400 / 2 = 230, and 8 gives the right edge, 330. For 9 the result
    // is the label's left edge.
    const Case cases[] = {
        {0, 30 + static_cast<int>(w)},
        {4, 30 + (300 + static_cast<int>(w)) / 2},
        {8, 30 + 300},
        {9, 30},
    };
    for (const Case& c : cases) {
        mLabel->mTextAlign = c.align;
        EXPECT_EQ(SetToLabelEnd(mLabel, L"Coins", mIcon), c.expected) << int(c.align);
        // The returned x is relative to the parent, so the absolute one is 20 more; y does not
        // depend on the alignment.
        EXPECT_FLOAT_EQ(mIcon->GetRenderRealPTAbs().x, 20.0f + static_cast<float>(c.expected));
        EXPECT_FLOAT_EQ(mIcon->GetRenderRealPTAbs().y, 15.0f);
    }
}

// Counts position events, which tells a real move from a repeated write of the same place.
class CountingPanel : public ZoGUIPanel {
public:
    void OnRenderPTChanged(ZoGUIEventArgs& args) override {
        ++mMoves;
        ZoGUIPanel::OnRenderPTChanged(args);
    }
    int mMoves = 0;
};

TEST_F(LabelTextTest, SecondPlacementWithTheSameTextDoesNotMove) {
    auto* icon = new CountingPanel();
    Place(icon, 0, 5, 10, 10);
    mParent->AddChild(icon, true);
    SetToLabelEnd(mLabel, L"Coins", icon);
    SetToLabelEnd(mLabel, L"Coins", icon);
    EXPECT_EQ(icon->mMoves, 1);
}

TEST_F(LabelTextTest, ShowBeginStateCopiesTheFirstKeys) {
    auto* icon = new CountingPanel();
    Place(icon, 7, 5, 10, 10);
    mParent->AddChild(icon, true);
    ZoGUIActorKeyData& keys = icon->mAnimData[ZoGUIControl::kAnimShow];
    keys.mFrame = {0, 10};
    // The two keys differ in each track, so taking the wrong one shows up.
    keys.mTrans = {ZoGUIUnitVec2(0, 40, 0, 60), ZoGUIUnitVec2(0, 0, 0, 0)};
    keys.mAlpha = {0.25f, 1.0f};
    keys.mScale = {ZoVector2(0.5f, 0.5f), ZoVector2(1.0f, 1.0f)};
    icon->mAlignHorz = 1;  // keeps its own horizontal place
    ResetControlShowBeginState(icon);
    // x stays at 7 instead of the key's 40 because of mAlignHorz, while y goes from 5 to the key's
    // 60.
    EXPECT_EQ(icon->mRenderPT, ZoGUIUnitVec2(0, 7, 0, 60));
    EXPECT_FLOAT_EQ(icon->mAlpha, 0.25f);
    EXPECT_EQ(icon->mScale, ZoVector2(0.5f, 0.5f));
    EXPECT_EQ(icon->mMoves, 1);
    ResetControlShowBeginState(icon);
    EXPECT_EQ(icon->mMoves, 1);
    ResetControlShowBeginState(nullptr);
}

TEST(StringHelpersTest, ReplaceGroupAndTrim) {
    std::string text = "aaa";
    // The replacement contains the search text, so inserted text must not be searched again; each
    // of the three original letters counts once.
    EXPECT_EQ(replace_string(text, "a", "aa"), 3);
    EXPECT_EQ(text, "aaaaaa");
    EXPECT_EQ(replace_string(text, "", "x"), 0);
    EXPECT_EQ(text, "aaaaaa");

    struct Split {
        std::int64_t value;
        int group;
        const char* expected;
    };
    // The sign takes no part in the grouping: -123456 has six digits and gives "-123,456", with no
    // comma after the minus. INT64_MIN has no positive counterpart in 64 signed bits, so its
    // digits cannot come from simply negating it. A group of 0 turns the commas off.
    const Split splits[] = {
        {0, 3, "0"},
        {999, 3, "999"},
        {1000, 3, "1,000"},
        {1234567, 3, "1,234,567"},
        {100, 2, "1,00"},
        {-123456, 3, "-123,456"},
        {-1000, 3, "-1,000"},
        {-2147483647 - 1, 3, "-2,147,483,648"},
        // Unsigned 32-bit amounts keep their value.
        {4294967295, 3, "4,294,967,295"},
        {2147483648, 3, "2,147,483,648"},
        {INT64_MIN, 3, "-9,223,372,036,854,775,808"},
        {INT64_MIN, 0, "-9223372036854775808"},
    };
    for (const Split& s : splits) {
        EXPECT_EQ(addSplit(s.value, s.group), s.expected) << s.value;
    }

    const char* const trims[][2] = {{"  two words \t\r\n", "two words"}, {" \t\r\n", ""}, {"x", "x"}};
    for (const auto& t : trims) {
        std::string s = t[0];
        TrimString(s);
        EXPECT_EQ(s, t[1]);
    }
}

}  // namespace
}  // namespace VeyGame
