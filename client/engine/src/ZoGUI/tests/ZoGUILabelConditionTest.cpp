/*
 * Checks a label that shows one entry of a list, chosen by mIndex. Language keys replace an
 * entry's literal text, and the chosen entry also supplies the outline and colours. The tests
 * count redraws through a subclass and then carry the list through XML, binary and cloning.
 */
#include <string>

#include <tinyxml.h>

#include "../../ZoUtil/tests/ZoMemStream.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUILanguage.h"
#include "ZoGUITestSupport.h"

namespace {

class CountingCondition : public ZoGUILabelCondition {
public:
    void Redraw() override {
        ++mRedraws;
        ZoGUILabelCondition::Redraw();
    }
    int mRedraws = 0;
};

class ZoGUILabelConditionTest : public ZoGUITest {
protected:
    // The language table is set up after the base fixture and taken down before it.
    void SetUp() override {
        ZoGUITest::SetUp();
        ZoGUILanguage::sInstance = new ZoGUILanguage();
        ZoGUILanguage::sInstance->mTextByKey["Rank"] = {L"Gold"};
    }
    void TearDown() override {
        ZoGUILanguage::ShutDown();
        ZoGUITest::TearDown();
    }
    static ZoGUILabelCondition::RenderText Entry(const wchar_t* text, const char* key = "") {
        ZoGUILabelCondition::RenderText e;
        e.mText = text;
        e.mTextKey = key;
        return e;
    }
};

TEST_F(ZoGUILabelConditionTest, IndexAndRedrawRules) {
    CountingCondition c;
    // The starting index matches no entry, so setting it again is no change and asks for no
    // redraw.
    EXPECT_EQ(0xFFFFFFFFu, c.mIndex);
    c.SetIndex(0xFFFFFFFFu);
    EXPECT_EQ(0, c.mRedraws);
    c.SetIndex(7);  // out of range, still a change
    EXPECT_EQ(1, c.mRedraws);
    c.SetIndex(7);
    EXPECT_EQ(1, c.mRedraws);
    c.Retext();  // no keys at all: still redraws
    EXPECT_EQ(2, c.mRedraws);
}

TEST_F(ZoGUILabelConditionTest, SetRenderTextRetextsEveryEntryAndIgnoresOnePastTheEnd) {
    CountingCondition c;
    c.mRenderTextList = {Entry(L"a"), Entry(L"b")};
    c.SetRenderText(1, Entry(L"literal", "Rank"));
    // The key wins over the literal text that came with the entry.
    EXPECT_EQ(L"Gold", c.mRenderTextList[1].mText);
    EXPECT_EQ(1, c.mRedraws);
    // Index 2 equals the list's size: the entry is neither appended nor drawn.
    c.SetRenderText(2, Entry(L"past"));
    ASSERT_EQ(2u, c.mRenderTextList.size());
    EXPECT_EQ(1, c.mRedraws);
    c.SetTextA("own text");  // kept, not shown, not re-texted
    c.mTextKey = "Rank";
    c.Retext();
    // The label's own key is ignored; had it been used, the text would now be "Gold".
    EXPECT_EQ(L"own text", c.mText);
}

TEST_F(ZoGUILabelConditionTest, TheChosenEntrySetsOutlineAndColours) {
    ZoGUILabelCondition c;
    c.mTextBackDraw.mDrawFlag = 2;
    // The label's own stroke width is a decoy: the outline must be 0 without a chosen entry and 3
    // with one, never 9.
    c.mTextBackDraw.mStrokeWidth = 9;
    ZoGUILabelCondition::RenderText e = Entry(L"x");
    e.mTextDraw.mDrawFlag = 2;
    e.mTextDraw.mStrokeWidth = 3;
    e.mTextDraw.mNormalColor = ZoColor::Red;
    c.mRenderTextList = {e};
    EXPECT_EQ(0, c.GetRealFontInfo().mOutline);  // out of range: the defaults
    EXPECT_EQ(ZoColor::White, c.GetRealFontDraw().mNormalColor);
    c.SetIndex(0);
    EXPECT_EQ(3, c.GetRealFontInfo().mOutline);
    EXPECT_EQ(ZoColor::Red, c.GetRealFontDraw().mNormalColor);
}

TEST_F(ZoGUILabelConditionTest, LoadingAppendsAndBothFormsRoundTrip) {
    TiXmlDocument doc;
    // The second entry is called Any, yet it loads like RenderText: the element's name does not
    // matter inside the list.
    doc.Parse(
        "<ZoGUILabelCondition><Index>1</Index><RenderTextList>"
        "<RenderText><Text>one</Text></RenderText><Any><TextKey>Rank</TextKey></Any>"
        "</RenderTextList></ZoGUILabelCondition>");
    ZoGUILabelCondition c;
    c.LoadXmlProperty(doc.RootElement());
    // A second load adds its two entries to the first two, while the index is simply set again.
    c.LoadXmlProperty(doc.RootElement());
    ASSERT_EQ(4u, c.mRenderTextList.size());
    EXPECT_EQ(1u, c.mIndex);
    EXPECT_EQ("Rank", c.mRenderTextList[3].mTextKey);

    ZoMemStream bytes;
    c.SaveBinProperty(&bytes);
    ZoGUILabelCondition fromBin;
    ASSERT_TRUE(fromBin.LoadBinProperty(&bytes));
    ASSERT_EQ(4u, fromBin.mRenderTextList.size());
    // Position 2 holds the first entry of the second load, so order is checked as well as count.
    EXPECT_EQ(L"one", fromBin.mRenderTextList[2].mText);

    TiXmlElement xml("ZoGUILabelCondition");
    c.SaveXmlProperty(&xml);
    ZoGUILabelCondition fromXml;
    fromXml.LoadXmlProperty(&xml);
    EXPECT_EQ(4u, fromXml.mRenderTextList.size());

    ZoGUILabelCondition clone;
    // Cloning replaces the list; appending would leave five entries.
    clone.mRenderTextList = {Entry(L"dropped")};
    clone.CloningProperty(&c);
    EXPECT_EQ(4u, clone.mRenderTextList.size());
    EXPECT_EQ(1u, clone.mIndex);
}

}  // namespace
