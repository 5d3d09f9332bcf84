// The help page opened from the lobby's settings and PvP pages on the sample text table: its
// question and answer blocks, scrolling to a question and going back by the lobby's stack.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "ConfigCenter.h"
#include "GameEvent.h"
#include "LobbyTestSupport.h"
#include "PageTouch.h"
#include "QAGuideImpl.h"
#include "TranslationConfig.h"
#include "VeyUI_QABinder.h"
#include "ZoConfig.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIScrollable.h"
#include "ZoXmlFile.h"

namespace {

using namespace VeyGame;

// Resolves the control's render point with its accepted value and keeps y only. Tops are compared
// only with other tops read this way, so both sides go through the same conversion.
float HelpTop(const ZoGUIControl* c) { return c->mRenderPT.ToReal(c->mAcceptPTLS).y; }
float HelpHeight(const ZoGUIControl* c) { return c->mRenderSZ.ToReal(c->mAcceptSZLS).y; }
// The help page's scrolling area, read through the page's own binder.
ZoGUIScrollPanel* HelpArea(QAGuideImpl* help) {
    // The binder is filled afresh on every call, so the pointer follows the page's present state.
    // A failed binding is only an EXPECT here and the function still returns, so the tests assert
    // the binding themselves before they read through the result.
    VeyUI_QABinder shown;
    EXPECT_TRUE(PageTest::Binds(shown, help));
    return shown.ScrPan_BG;
}

// The names must come from QAGuideImpl's constants, because they hold a character that a
// hand-typed name would lack. A missing label or one of another type has to be caught by the
// caller's null check.
ZoGUILabel* HelpLabel(ZoGUIControl* block, const std::string& name) {
    return ZoDynamicCast<ZoGUILabel>(block->RecChildByName(name));
}

class HelpPageTest : public LobbyTest::LobbyScene {
protected:
    // Each status is pushed before its page is entered, which leaves main, settings and help on
    // the lobby's stack in that order. The back button's test depends on exactly this stack. The
    // returned page can be null, so every caller asserts it.
    QAGuideImpl* OpenFromSettings() {
        SignIn();
        EnterLobby();
        // The lobby's settings button, then the settings page's help button.
        mLobby->PushUIStatus(kUIStatusSetting);
        mLobby->EnterSetting();
        Frames(20);
        mLobby->PushUIStatus(kUIStatusQAPVP);
        mLobby->EnterQA();
        Frames(20);
        return Page<QAGuideImpl>(PanelType_QAGuide);
    }
};

TEST_F(HelpPageTest, EveryPairOfHelpTextsIsABlockAsTallAsItsAnswer) {
    QAGuideImpl* help = OpenFromSettings();
    ASSERT_NE(nullptr, help);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(help->mVisible);
    VeyUI_QABinder shown;
    ASSERT_TRUE(shown.Bind(help));
    EXPECT_EQ(0.0f, HelpTop(shown.pic_BG)) << "the background is moved to the top";

    // The table is a flat list in which questions and answers alternate, so 18 texts make 9
    // blocks. Block k takes texts 2k and 2k + 1: the fourth block (k = 3) shows texts 6 and 7.
    const std::vector<std::string>& texts = ConfigCenter::self->GetTranslationConfig()->GetHelpTexts();
    ASSERT_EQ(18u, texts.size());
    const auto& blocks = help->Blocks();
    ASSERT_EQ(9u, blocks.size());
    ASSERT_TRUE(PageTest::Binds<VeyUI_QABinder>(help));
    ASSERT_NE(nullptr, HelpArea(help));
    EXPECT_EQ(blocks[0]->mParent, HelpArea(help));

    // The start values lie outside any real height, so the first answer replaces both.
    float shortest = 1e9f;
    float longest = 0.0f;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        SCOPED_TRACE(k);
        ZoGUILabel* question = HelpLabel(blocks[k], QAGuideImpl::kQuestionLabel);
        ZoGUILabel* answer = HelpLabel(blocks[k], QAGuideImpl::kAnswerLabel);
        ASSERT_NE(nullptr, question);
        ASSERT_NE(nullptr, answer);
        EXPECT_EQ(texts[2 * k], question->GetTextA());
        EXPECT_EQ(texts[2 * k + 1], answer->GetTextA());
        // The height is measured from the label's text and then compared with the height the label
        // was given. The measure is a whole number and the layout a float, hence the tolerance of
        // one.
        const int needed = QAGuideImpl::GetRealHeight(answer);
        EXPECT_GT(needed, 0);
        EXPECT_NEAR(needed, HelpHeight(answer), 1.0f);
        // A block ends where its answer ends, with nothing added below: an answer starting at 40
        // that needs 60 makes a block of 100.
        EXPECT_NEAR(HelpTop(answer) + needed, HelpHeight(blocks[k]), 1.0f);
        if (k > 0) {
            EXPECT_NEAR(HelpTop(blocks[k - 1]) + HelpHeight(blocks[k - 1]), HelpTop(blocks[k]), 1.0f)
                << "each block starts where the one before ends";
        }
        shortest = std::min(shortest, HelpHeight(answer));
        longest = std::max(longest, HelpHeight(answer));
    }
    // One-line answers (the second) against the long ones (the fourth runs over several lines).
    ZoGUILabel* oneLine = HelpLabel(blocks[1], QAGuideImpl::kAnswerLabel);
    ZoGUILabel* manyLines = HelpLabel(blocks[3], QAGuideImpl::kAnswerLabel);
    EXPECT_EQ(shortest, HelpHeight(oneLine));
    EXPECT_GE(HelpHeight(manyLines), 2.0f * HelpHeight(oneLine)) << "a long answer makes its block taller";
    EXPECT_LT(shortest, longest);
    EXPECT_TRUE(Snapshot("help"));
}

TEST_F(HelpPageTest, BackGoesToTheSettingsWithTheCloseSound) {
    QAGuideImpl* help = OpenFromSettings();
    ASSERT_NE(nullptr, help);
    ASSERT_TRUE(Settle());
    EXPECT_EQ((std::vector<UIStatus>{kUIStatusMain, kUIStatusSetting, kUIStatusQAPVP}), Stack(*mLobby));
    // Events heard while the pages opened are dropped, so the single close sound counted below can
    // only come from the press on the back button.
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_QAGuide, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(help->mVisible);
    EXPECT_TRUE(PageShown(PanelType_Setting));
    EXPECT_EQ(1u, HeardOf({GameEvent_UiCloseSound}).size());
    Frames(1);
    EXPECT_TRUE(Snapshot("help-back-to-settings"));
    EXPECT_EQ((std::vector<UIStatus>{kUIStatusMain, kUIStatusSetting}), Stack(*mLobby)) << "the top entry is popped";
}

TEST_F(HelpPageTest, FromPvpTheTenthQuestionIsNotThereAndBackReturnsToTheLobby) {
    SignIn();
    EnterLobby();
    // Unlike OpenFromSettings, no settings status is pushed on the way, so going back has to land
    // on the main window with only the main status on the stack.
    mLobby->EnterQAPVP();
    Frames(20);
    auto* help = Page<QAGuideImpl>(PanelType_QAGuide);
    ASSERT_NE(nullptr, help);
    ASSERT_EQ(9u, help->Blocks().size());
    EXPECT_TRUE(help->mVisible);
    ASSERT_TRUE(PageTest::Binds<VeyUI_QABinder>(help));
    EXPECT_EQ(0, HelpArea(help)->mVScrollValue) << "SetShowIndex(10) with nine blocks does nothing";
    EXPECT_TRUE(Snapshot("help-from-pvp"));

    ASSERT_TRUE(Press(PanelType_QAGuide, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(help->mVisible);
    EXPECT_TRUE(PageShown(PanelType_MainWindow));
    EXPECT_EQ(std::vector<UIStatus>{kUIStatusMain}, Stack(*mLobby));
}

TEST_F(HelpPageTest, ShowIndexScrollsToTheBlocksItHasOnly) {
    QAGuideImpl* help = OpenFromSettings();
    ASSERT_NE(nullptr, help);
    const auto& blocks = help->Blocks();
    ASSERT_EQ(9u, blocks.size());
    // The rows run in order on one page and each starts from the scroll the last one left. The
    // indices outside 1 to 9 come straight after 3, so the view must stay at the third block: a
    // reset to the top would show. The last row proves that a valid index still works afterwards.
    // The expected block is always written out, since it is used as a position counted from 1.
    const struct {
        int index;
        int expected;  // the block whose y the scroll value takes, 0 for no change from the last
    } kCases[] = {{1, 1}, {3, 3}, {0, 3}, {-2, 3}, {10, 3}, {2, 2}};
    ASSERT_TRUE(PageTest::Binds<VeyUI_QABinder>(help));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.index);
        help->SetShowIndex(c.index);
        // Question numbers count from 1 and blocks from 0, so index 3 is blocks[2]. The top is cut
        // to a whole number because the scroll value is one.
        EXPECT_EQ(static_cast<int>(HelpTop(blocks[static_cast<std::size_t>(c.expected - 1)])),
                  HelpArea(help)->mVScrollValue);
    }
    Frames(1);
    EXPECT_TRUE(Snapshot("help-second-question"));
}

TEST_F(HelpPageTest, AnEmptyListLeavesNoBlocksAndALastQuestionWithoutAnswerIsLeftOut) {
    QAGuideImpl* help = OpenFromSettings();
    ASSERT_NE(nullptr, help);
    help->BuildBlocks({});
    EXPECT_TRUE(help->Blocks().empty());
    ASSERT_TRUE(PageTest::Binds<VeyUI_QABinder>(help));
    EXPECT_TRUE(HelpArea(help)->mChildren.empty());
    // Index 1 is valid on a filled page, but here there is no first block to read a position from,
    // so the scroll has to stay at 0.
    help->SetShowIndex(1);
    EXPECT_EQ(0, HelpArea(help)->mVScrollValue);
    Frames(1);
    EXPECT_TRUE(Snapshot("help-empty"));

    // Five texts hold two whole pairs, and Q3 has no partner. The child count also shows that a
    // rebuild fills the area anew.
    help->BuildBlocks({"Q1", "A1", "Q2", "A2", "Q3"});
    ASSERT_EQ(2u, help->Blocks().size());
    EXPECT_EQ(2u, HelpArea(help)->mChildren.size());
    EXPECT_EQ("Q2", HelpLabel(help->Blocks()[1], QAGuideImpl::kQuestionLabel)->GetTextA());
    EXPECT_EQ("A2", HelpLabel(help->Blocks()[1], QAGuideImpl::kAnswerLabel)->GetTextA());
}

// The labels' names hold the unit separator, which XML can only carry as a character reference: the
// template file read back through TinyXML keeps it, and so does the templates' binary twin.
TEST_F(HelpPageTest, TheBlockLabelsKeepTheirSeparatorInTheXmlTemplateAndItsBinaryTwin) {
    TiXmlDocument document;
    ASSERT_TRUE(ZoXmlLoadFile(document, ZoConfig::mGUITemplatePath + "Template/ZoGUIPanel/pan_Text.zoTemplate"));
    TiXmlElement* element = document.FirstChildElement("ZoGUIPanel");
    ASSERT_NE(nullptr, element);
    ZoGUIPanel fromXml;
    fromXml.LoadXmlProperty(element);
    fromXml.LoadXmlChildren(element);
    EXPECT_NE(nullptr, HelpLabel(&fromXml, QAGuideImpl::kQuestionLabel));
    EXPECT_NE(nullptr, HelpLabel(&fromXml, QAGuideImpl::kAnswerLabel));
    // A parser that dropped the separator would leave a label with this plain name, and the lookup
    // would find it.
    EXPECT_EQ(nullptr, fromXml.RecChildByName("lab_Question")) << "the separator is not dropped";

    std::ifstream twin(ZoConfig::mGUITemplatePath + "Template/GUITemplate.bin", std::ios::binary);
    ASSERT_TRUE(twin.good());
    // Building the string from iterators keeps zero bytes, so the search below covers the whole
    // file and does not end at the first zero.
    const std::string bytes((std::istreambuf_iterator<char>(twin)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, bytes.find(QAGuideImpl::kQuestionLabel + '\0'));
    EXPECT_NE(std::string::npos, bytes.find(QAGuideImpl::kAnswerLabel + '\0'));
}

}  // namespace
