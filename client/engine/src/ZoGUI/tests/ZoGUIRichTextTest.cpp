/*
 * Follows rich text from tagged string to lit pixels: the helper turns tags into elements,
 * SplitElem breaks elements into lines of pieces, and a drawn frame shows where the text landed.
 * The layout tests call SplitElem themselves and read mLineList, while the alignment tests draw
 * and measure the lit box. Controls are shown on the shared desktop, so a test that needs a second
 * one clears the desktop first and takes a new pointer.
 */
#include <string>
#include <vector>

#include "ZoFontImpl.h"
#include "ZoGUICaptionScene.h"
#include "ZoGUILanguage.h"
#include "ZoGUIRichText.h"
#include "ZoRichTextHelper.h"

namespace {

class ZoGUIRichTextTest : public ZoGUICaptionScene {
protected:
    // A rich text of 100 x 60 pixels, lines of 20 pixels, font 12 pixels.
    ZoGUIRichText* Make(int32_t width = 100) {
        ZoGUIRichText* r = new ZoGUIRichText();
        r->mUnitHeight = ZoGUIUnit(0.0f, 20.0f);
        r->mTextFontUnit = ZoGUIUnit(0.0f, 12.0f);
        r->mAcceptClip = false;
        Show(r, 10, 10, float(width), 60);
        return r;
    }
    static ZoGUIRichText::RichElem Text(const wchar_t* text) {
        ZoGUIRichText::RichElem e;
        e.mText = text;
        return e;
    }
    // Frame(id) looks up a picture frame, while Frame() without an argument draws.
    ZoGUIRichText::RichElem Icon(int32_t id) const {
        ZoGUIRichText::RichElem e;
        e.mIcon = Frame(id);
        return e;
    }
    // Ignores where a line is divided into pieces, so tests can compare its text alone.
    static std::wstring Joined(const std::vector<ZoGUIRichText::LineElem>& line) {
        std::wstring s;
        for (const auto& piece : line) s += piece.mText;
        return s;
    }
};

TEST_F(ZoGUIRichTextTest, TagsMakeColouredRuns) {
    const ZoColor own(0.25f, 0.5f, 0.75f, 1.0f);
    // runs and colours are parallel: entry i of both describes element i + 1 of the control.
    struct Case {
        const char* text;
        std::vector<std::wstring> runs;
        std::vector<ZoColor> colours;
    };
    // An unknown tag stays in the text, a tag with nothing after it adds no run, and D goes back
    // to the control's own colour.
    const Case cases[] = {
        {"Hello <R>red <W>and white", {L"Hello ", L"red ", L"and white"}, {own, ZoColor::Red, ZoColor::White}},
        {"a<X>b", {L"a<X>b"}, {own}},
        {"end<G>", {L"end"}, {own}},
        {"<y>lo<Y>up", {L"lo", L"up"}, {ZoRichTextHelper::sYellow, ZoRichTextHelper::sYellow}},
        {"<D>own<h>dark", {L"own", L"dark"}, {own, ZoColor::Black}},
        {"b>c", {L"b>c"}, {own}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        ZoGUIRichText* r = Make();
        // The first element carries text, key and icon so that their clearing shows; its colour
        // must survive, as untagged runs take it. The second element must vanish.
        ZoGUIRichText::RichElem first = Text(L"old");
        first.mTextKey = "K";
        first.mIcon = Frame(1);
        first.mTextDraw.mNormalColor = own;
        r->AddRichElem(first);
        r->AddRichElem(Text(L"second"));
        ZoRichTextHelper::SetRichEditControl(c.text, r);
        // One emptied element stays in front of the runs, so the empty string leaves a size of 1.
        // Stops on a mismatch because the loop below indexes by run.
        ASSERT_EQ(c.runs.size() + 1, r->mRichElemList.size()) << c.text;
        EXPECT_TRUE(r->mRichElemList[0].mText.empty());
        EXPECT_TRUE(r->mRichElemList[0].mTextKey.empty());
        EXPECT_EQ(ZoGUIFrameRef::Invalid, r->mRichElemList[0].mIcon);
        for (size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(c.runs[i], r->mRichElemList[i + 1].mText) << c.text;
            EXPECT_EQ(c.colours[i], r->mRichElemList[i + 1].mTextDraw.mNormalColor) << c.text;
        }
        ZoGUIDesktop::sInstance->DelChildren();
    }
}

TEST_F(ZoGUIRichTextTest, HelperFitsTheHeightToTheWrappedText) {
    ZoGUIRichText* r = Make(60);
    ZoRichTextHelper::SetRichEditControl("one two three four five six", r);
    ZoFontInfo info = r->mTextFontInfo;
    info.mSize = 12;
    const int32_t h = ZoFontImpl::sInstance->MearsureSizeH(L"one two three four five six", info, ZoFontDraw::Default,
                                                           ZoRect(0, 0, 60, 60), false);
    // More than two 12 pixel rows, which proves that the text wrapped and the comparison below is
    // not about a single line.
    EXPECT_GT(h, 30);
    EXPECT_FLOAT_EQ(float(h), r->mRenderSZ.ToReal(false).y);
    EXPECT_FLOAT_EQ(60.0f, r->mRenderSZ.ToReal(false).x);
}

TEST_F(ZoGUIRichTextTest, IconsStartNewLinesWhenTheyDoNotFit) {
    ZoGUIRichText* r = Make(40);
    const int32_t iconW = Frame(0).GetFrameBounding().Width();
    // The icon must be too wide for the 20 pixel control below, yet fit an empty line of 40.
    ASSERT_GT(iconW, 20);
    ASSERT_LE(iconW, 40);
    r->AddRichElem(Text(L"ab"));
    r->AddRichElem(Icon(0));  // wider than the rest of the line
    r->SplitElem();
    ASSERT_EQ(2u, r->mLineList.size());
    EXPECT_EQ(ZoRect(0, 20, iconW, 40), r->mLineList[1][0].mRect);  // stretched to the line height

    ZoGUIDesktop::sInstance->DelChildren();
    r = Make(20);  // narrower than the icon
    r->AddRichElem(Icon(0));
    r->SplitElem();
    ASSERT_EQ(2u, r->mLineList.size());
    EXPECT_TRUE(r->mLineList[0].empty());
}

TEST_F(ZoGUIRichTextTest, TextFillsTheLineThenBreaks) {
    ZoGUIRichText* r = Make(100);
    r->AddRichElem(Text(L"ab\ncd"));
    r->AddRichElem(Text(L"ef\n"));
    r->AddRichElem(Text(L"gh"));
    r->SplitElem();
    ASSERT_EQ(2u, r->mLineList.size());
    // The line feed stays in the piece that it ends.
    EXPECT_EQ(L"ab\n", Joined(r->mLineList[0]));
    EXPECT_EQ(L"cdef\ngh", Joined(r->mLineList[1]));  // a trailing line feed starts no line

    ZoGUIDesktop::sInstance->DelChildren();
    r = Make(60);
    r->AddRichElem(Text(L"xx"));
    r->AddRichElem(Text(L"Supercalifragilistic"));  // one word wider than the rest: cut between characters
    r->SplitElem();
    ASSERT_GE(r->mLineList.size(), 2u);
    ASSERT_EQ(2u, r->mLineList[0].size());
    EXPECT_FALSE(r->mLineList[0][1].mText.empty());
    std::wstring all;
    for (const auto& line : r->mLineList) all += Joined(line);
    // Cutting the word neither loses nor repeats a character.
    EXPECT_EQ(L"xxSupercalifragilistic", all);
}

TEST_F(ZoGUIRichTextTest, LayoutEndsWhenNotOneCharacterFitsALine) {
    // At 2 pixels no character fits, so a layout that waited for room would never end.
    ZoGUIRichText* r = Make(2);
    r->AddRichElem(Text(L"WWW"));
    r->AddRichElem(Icon(0));
    r->SplitElem();
    EXPECT_LE(r->mLineList.size(), 3u);
    Frame();  // draws and ends
}

TEST_F(ZoGUIRichTextTest, OneLineIsAlignedAndSeveralStartAtTheLeft) {
    ZoGUIRichText* r = Make(100);
    r->AddRichElem(Text(L"Hi"));
    r->mTextAlign = 5;
    Frame();
    const ZoLitBox right = LitBox();
    // The control spans x 10 to 110, so the text reaches its right edge.
    EXPECT_GE(right.right, 107);
    EXPECT_NEAR(40, (right.top + right.bottom) / 2, 4);  // middle of 60 pixels from y 10
    r->mTextAlign = 3;
    r->Redraw();
    Frame();
    EXPECT_LE(LitBox().left, 13);

    r->AddRichElem(Text(L"\nsecond line"));
    r->mTextAlign = 2;
    r->Redraw();
    Frame();
    // With two lines the text begins at the left edge, x 10, although the alignment is now 2.
    EXPECT_LE(LitBox().left, 13);
}

TEST_F(ZoGUIRichTextTest, ElementSettersRetextAndIgnoreOnePastTheEnd) {
    ZoGUILanguage::sInstance = new ZoGUILanguage();
    ZoGUILanguage::sInstance->mTextByKey["Gift"] = {L"Present"};
    ZoGUIRichText* r = Make();
    r->AddRichElem(Text(L"a"));
    ZoGUIRichText::RichElem keyed = Text(L"literal");
    keyed.mTextKey = "Gift";
    r->SetRichElem(0, keyed);
    // The text found by key replaces the literal one.
    EXPECT_EQ(L"Present", r->mRichElemList[0].mText);
    r->SetRichElem(1, Text(L"past"));
    EXPECT_EQ(1u, r->mRichElemList.size());
    // The instance is static and would otherwise outlast this test.
    ZoGUILanguage::ShutDown();
}

TEST_F(ZoGUIRichTextTest, RichLabelJoinsItsEntries) {
    ZoGUIRichLabel* label = new ZoGUIRichLabel();
    // Set so that its clearing can be seen after the frame.
    label->mTextKey = "K";
    ZoGUILabelCondition::RenderText a;
    a.mText = L"A";
    ZoGUILabelCondition::RenderText b;
    b.mText = L"B";
    label->mRenderTextList = {a, b};
    Show(label, 0, 0, 50, 20);
    Frame();
    EXPECT_EQ("AB", label->GetTextA());
    EXPECT_TRUE(label->mTextKey.empty());
    EXPECT_TRUE(LitBox().Empty());
}

}  // namespace
