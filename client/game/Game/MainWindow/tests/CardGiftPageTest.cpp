// The chat card's gift page among the lobby's start-up prompts, on the fake server's card amount
// (726 after the log-in), driven through the page harness.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "CpCardGiftImpl.h"
#include "GameEvent.h"
#include "IconId.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "SafeFormat.h"
#include "TextId.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"

namespace {

using namespace VeyGame;
using PageTest::PageHarness;

class CardGiftPageTest : public PageHarness {};

TEST_F(CardGiftPageTest, AmountsAreWrittenWithAPlusAndSeparators) {
    const struct {
        int amount;
        const char* text;
    } kCases[] = {{999, "+999"}, {1000, "+1,000"}, {1005, "+1,005"}, {1234567, "+1,234,567"}, {1000000, "+1,000,000"}};
    for (const auto& c : kCases) EXPECT_EQ(c.text, CpCardGiftImpl::AmountText(c.amount)) << c.amount;
}

TEST_F(CardGiftPageTest, TheCardPromptOpensShowsTheAmountAndHandsOnWhenClosed) {
    Sample().cardMoney = 1234567;
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(EnterWorld(6));
    Frames(1);
    auto* card = ZoDynamicCast<CpCardGiftImpl>(PanelCenter::self->GetPanel(PanelType_CpCardGift, false));
    ASSERT_NE(nullptr, card);
    VeyGame::VeyUI_ChirpyAwardBinder shown;
    ASSERT_TRUE(shown.Bind(card));
    EXPECT_TRUE(card->mVisible) << "the card is the first waiting prompt";
    EXPECT_EQ("+1,234,567", shown.lab_num->GetTextA());
    std::string sentence = Text(kTextSentence);
    sentence.replace(sentence.find("$score$"), 7, "1234567");
    EXPECT_EQ(sentence, shown.lab_Tips->GetTextA()) << "the sentence has no separators";

    // Before the award panel has started, and while it plays, a close is ignored.
    card->SetGiftMoney(1234567);
    ZoGUIEventArgs close(shown.btn_close, 0, 0);
    card->OnEventButtonClick(close);
    EXPECT_TRUE(card->mVisible);
    Frames(2);
    EXPECT_EQ(2, card->mFrameCount);
    card->OnEventButtonClick(close);
    EXPECT_TRUE(card->mVisible) << "the award panel is still animating";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(shown.pan_Award->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(shown.pic_Coin, kIconReceiptGold)) << "the gold at its 100 pixels";
    Frames(1);
    EXPECT_TRUE(Snapshot("card-gift"));

    ClearEvents();
    ASSERT_TRUE(Press("btn_close"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(card->mVisible);
    const auto ids = EventIds();
    EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), GameEvent_UiConfirmSound));
    ASSERT_NE(nullptr, PanelCenter::self->GetPanel(PanelType_MainWindow, false));
    EXPECT_TRUE(PanelCenter::self->GetPanel(PanelType_MainWindow, false)->mVisible) << "no prompt was left: the lobby";
}

}  // namespace
