// The PvP page's chat phrase panel through the page harness: the winner, loser and common phrases
// shown from the phrase store (defaults until saved), saved on leaving a box, and the first common
// edit saving every row of a scrolled list under its own index.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChallengeRankImpl.h"
#include "LobbyTestSupport.h"
#include "PVPBinder.h"
#include "PVPChatManager.h"
#include "PageTouch.h"
#include "ZoGUIDesktop.h"
#include "ZoGUIEditBox.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

// The sample conversation texts of a won and a lost round (the player's own), and the first
// predefined chat line's text; the sample table holds eight lines.
const std::vector<std::int32_t> kPhraseWonMine = {540006, 540004};
const std::vector<std::int32_t> kPhraseLostMine = {540002, 540003};
constexpr std::int32_t kPhraseFirstLine = 540101;
constexpr int kPhraseLines = 8;

class PvpPhrasePanelTest : public LobbyScene {
protected:
    void SetUp() override {
        LobbyScene::SetUp();
        // The store outlives a test; each test reads its own data root's files.
        PVPChatManager::Release();
    }
    void TearDown() override {
        PVPChatManager::Release();
        LobbyScene::TearDown();
    }
    static ChallengeRankImpl& Rank() { return *Page<ChallengeRankImpl>(PanelType_ChallengeRank); }
    // What the page shows, read through the test's own binding of its layout.
    static PVPBinder Shown() {
        PVPBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, &Rank()));
        return shown;
    }
    // The lobby's PvP button (the match lobby), then the PvP page the way the match lobby's
    // challenge button opens it.
    void OpenPvpPage() { EnterPvpPage(); }
    void OpenPanel() {
        ASSERT_TRUE(Press(PanelType_ChallengeRank, "btn_SetChat"));
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(PageTest::Binds<PVPBinder>(Page<ChallengeRankImpl>(PanelType_ChallengeRank)));
        ASSERT_TRUE(Shown().pan_chat->mVisible);
    }
    // Focus on a box, the keyboard's whole text (when given), and focus away.
    void Edit(ZoGUIEditBox* box, const std::string* text) {
        ZoGUIDesktop::sInstance->SetFocusCtrl(box);
        if (text != nullptr) box->SetTextA(*text);
        ZoGUIDesktop::sInstance->SetFocusCtrl(nullptr);
        Frames(1);
    }
    static ZoGUIEditBox* RowBox(unsigned long index) {
        ZoGUIListBoxAdvItem* row = Shown().ListC_SetChat->GetItem(index);
        return row != nullptr ? FindControl<ZoGUIEditBox>(row, "eb_ChatText") : nullptr;
    }
    // The phrase list scrolled to its end.
    void ScrollToEnd() {
        ZoGUIListBoxCol* list = Shown().ListC_SetChat;
        const long view = static_cast<long>(list->mRenderSZ.ToReal(list->mAcceptSZLS).y);
        list->SetVScrollValue(list->GetItemPixel() - view);
        Frames(2);
    }
    static float PanelY() {
        const ZoGUIPanel* panel = Shown().pan_chat;
        return panel->mRenderPT.ToReal(panel->mAcceptPTLS).y;
    }
    bool OneOf(const std::string& text, const std::vector<std::int32_t>& ids) {
        for (std::int32_t id : ids) {
            if (Text(id) == text) return true;
        }
        return false;
    }
    // The common phrases as the file holds them: block i is phrase i, up to its first zero byte.
    static std::vector<std::string> CommonFile() {
        std::ifstream in(PVPChatManager::GetInstance()->GetSavePathName() + "CommonText.save", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> phrases;
        for (std::size_t at = 0; at + PVPChatManager::kBlockSize <= bytes.size(); at += PVPChatManager::kBlockSize) {
            phrases.emplace_back(bytes.c_str() + at);
        }
        return phrases;
    }
};

TEST_F(PvpPhrasePanelTest, DefaultsShowUntilAPhraseIsSavedOnLeavingItsChangedBox) {
    OpenPvpPage();
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ChallengeRankImpl& page = Rank();
    ASSERT_TRUE(PageTest::Binds<PVPBinder>(Page<ChallengeRankImpl>(PanelType_ChallengeRank)));
    const PVPBinder shown = Shown();
    EXPECT_TRUE(OneOf(shown.edit_WinText->GetTextA(), kPhraseWonMine)) << shown.edit_WinText->GetTextA();
    EXPECT_TRUE(OneOf(shown.edit_LoseText->GetTextA(), kPhraseLostMine)) << shown.edit_LoseText->GetTextA();
    ASSERT_EQ(static_cast<unsigned long>(kPhraseLines), shown.ListC_SetChat->GetItemCount());
    ASSERT_NE(nullptr, RowBox(0));
    EXPECT_EQ(Text(kPhraseFirstLine), RowBox(0)->GetTextA());
    Frames(10);  // the panel's show animation
    ASSERT_TRUE(Snapshot("pvp_phrase_panel"));

    // Leaving a box unchanged saves nothing.
    Edit(shown.edit_WinText, nullptr);
    Edit(shown.edit_LoseText, nullptr);
    PVPChatManager* store = PVPChatManager::GetInstance();
    EXPECT_FALSE(store->IsWinnerTextSaved());
    EXPECT_FALSE(store->IsLoserTextSaved());

    // Texts are kept as typed; a pasted text longer than the box is cut to its length first.
    const std::string won = "%s <b>Too easy</b>";
    const std::string pasted(45, 'x');
    Edit(shown.edit_WinText, &won);
    Edit(shown.edit_LoseText, &pasted);
    const std::size_t most = shown.edit_LoseText->mMaxLength;
    ASSERT_LT(most, pasted.size());
    EXPECT_EQ(won, store->GetWinnerText());
    EXPECT_EQ(pasted.substr(0, most), store->GetLoserText());
    EXPECT_EQ(pasted.substr(0, most), shown.edit_LoseText->GetTextA());

    // Closed and opened again, and after the store reads its files anew: the saved phrases show.
    ASSERT_TRUE(Press(PanelType_ChallengeRank, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(shown.pan_chat->mVisible);
    EXPECT_TRUE(page.mVisible) << "back on the PvP page";
    PVPChatManager::Release();
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_EQ(won, shown.edit_WinText->GetTextA());
    EXPECT_EQ(pasted.substr(0, most), shown.edit_LoseText->GetTextA());

    // Hiding the page hides the panel.
    page.Hide(false);
    Frames(1);
    EXPECT_FALSE(shown.pan_chat->mVisible);
}

TEST_F(PvpPhrasePanelTest, TheFirstCommonEditInAScrolledListSavesEveryRowUnderItsOwnIndex) {
    OpenPvpPage();
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_TRUE(PageTest::Binds<PVPBinder>(Page<ChallengeRankImpl>(PanelType_ChallengeRank)));
    const PVPBinder shown = Shown();
    ZoGUIListBoxCol* list = shown.ListC_SetChat;
    // To the end of the list: the first rows and the head item leave the view.
    ScrollToEnd();
    ASSERT_EQ(nullptr, list->GetItem(0UL)) << "the list must scroll its first row out of view";
    ZoGUIEditBox* box = RowBox(6);
    ASSERT_NE(nullptr, box);

    // Focusing a row's box lifts the panel by the list's height; leaving it lowers it back.
    const float restY = PanelY();
    const float listHeight = list->mRenderSZ.ToReal(list->mAcceptSZLS).y;
    ZoGUIDesktop::sInstance->SetFocusCtrl(box);
    EXPECT_FLOAT_EQ(restY - listHeight, PanelY());
    EXPECT_FALSE(shown.btn_SetChat->mVisible) << "the lifted panel lies over the phrases button";
    EXPECT_FALSE(shown.btn_Q_A->mVisible) << "and over the help button";
    Frames(10);
    ASSERT_TRUE(Snapshot("pvp_phrase_panel_lifted"));
    const std::string typed = "%s <i>gg</i> %d";
    box->SetTextA(typed);
    ZoGUIDesktop::sInstance->SetFocusCtrl(nullptr);
    Frames(1);
    EXPECT_FLOAT_EQ(restY, PanelY());
    EXPECT_TRUE(shown.btn_SetChat->mVisible);
    EXPECT_TRUE(shown.btn_Q_A->mVisible);

    std::vector<std::string> expected;
    for (int i = 0; i < kPhraseLines; ++i) expected.push_back(i == 6 ? typed : Text(kPhraseFirstLine + i));
    EXPECT_EQ(expected, CommonFile());

    // Later edits save their own index only.
    const std::string later = "Rematch at eight?";
    Edit(RowBox(7), &later);
    expected[7] = later;
    EXPECT_EQ(expected, CommonFile());

    // Opened again, the rows show the saved phrases.
    PVPChatManager::Release();
    ASSERT_TRUE(Press(PanelType_ChallengeRank, "btn_Back"));
    ASSERT_TRUE(Settle());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    list->SetVScrollValue(0);
    Frames(2);
    ASSERT_NE(nullptr, RowBox(0));
    EXPECT_EQ(expected[0], RowBox(0)->GetTextA());
    ScrollToEnd();
    ASSERT_NE(nullptr, RowBox(6));
    EXPECT_EQ(typed, RowBox(6)->GetTextA());
}

}  // namespace
}  // namespace LobbyTest
