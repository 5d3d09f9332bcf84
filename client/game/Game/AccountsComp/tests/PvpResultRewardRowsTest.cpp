// The PvP result page's reward rows through the page harness: the get-more panel of a challenge
// result by stage and reward entry, its second touch, and the round's gold on the waiting screen.
#include <string>

#include "PvpResultTestSupport.h"
#include "ZoGUIPanel.h"

namespace {

using namespace VeyGame;
using PvpResultTest::PvpPage;

// The sample's reward detail 1 (pushed after the log-in): 1000 gold.
constexpr int kRowsSampleReward = 1;
// The id must have no reward detail in the sample data, since the cases using it expect "0".
constexpr int kRowsUnknownReward = 99999;

class PvpRewardRows : public PvpPage {};

TEST_F(PvpRewardRows, TheGetMorePanelAddsTheRewardOfAWinNothingForALossAndZeroForAnUnknownReward) {
    ASSERT_TRUE(InLobby());
    // Needs the sign-in done by InLobby(), because the pending action is written through
    // SignedInPlayer().
    PendingChallenge(1);
    AccountData round;
    round.gold = 321;
    struct Case {
        int stage;
        int rewardId;
        const char* amount;
    } cases[] = {
        {4, kRowsSampleReward, "1000"}, {5, kRowsUnknownReward, "0"},  {6, kRowsSampleReward, "0"},
        {7, kRowsUnknownReward, "0"},   {1, kRowsSampleReward, "321"},
    };
    // Stage 6 carries the known reward and still expects "0", which shows that the loss decides
    // and not a failed lookup. Stage 1 carries the same reward but expects "321", the round's own
    // gold, instead of "1000".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Page()->ControlModule(c.stage);
        Page()->SetAccountData(round);
        Page()->mRewardId = c.rewardId;
        // Stages 6 and 7 are read from the lose panel; the others, stage 1 included, from the win
        // panel.
        const bool lost = c.stage == 6 || c.stage == 7;
        ZoGUIPanel* more = lost ? Page()->mLose.pan_more : Page()->mWin.pan_more;
        const VeyGame::PVPScoreAccountsImpl::MoreRows& rows = lost ? Page()->mLoseCards.more : Page()->mWinCards.more;
        Page()->RefreshChallengeBonueGetMore(rows, 0);
        // LabelIn returns an empty string when the label is not found, so a renamed control fails
        // here instead of crashing.
        EXPECT_EQ("321", LabelIn(more, "lab_winnum2")) << "the round's gold";
        EXPECT_EQ(c.amount, LabelIn(more, "lab_winnum1"));
        EXPECT_EQ("+", LabelIn(more, "lab_addwin1"));
        // The same rows with 1 in place of 0 must turn the sign labels from "+" to "-".
        Page()->RefreshChallengeBonueGetMore(rows, 1);
        EXPECT_EQ("-", LabelIn(more, "lab_addwin1"));
        EXPECT_EQ("-", LabelIn(more, "lab_addwin2"));
    }
}

TEST_F(PvpRewardRows, ASecondTouchFoldsTheGetMorePanelInAndRefreshesItsNumbers) {
    ASSERT_TRUE(InLobby());
    PendingChallenge(1);
    Page()->ControlModule(4);
    ASSERT_TRUE(FramesUntil([this] { return Shown("pic_BlackCov"); }, 120));
    AccountData round;
    round.gold = 100;
    Page()->SetAccountData(round);
    Page()->mRewardId = kRowsSampleReward;
    ASSERT_TRUE(Press("pic_BlackCov"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_OK")) << "the red bag of the sample's red money";
    EXPECT_FALSE(Page()->mWin.pan_Prowincup->mVisible) << "the cup count-up has no starter";
    ASSERT_TRUE(Press("pic_contendmore"));
    Frames(8);
    ZoGUIControl* win = Page()->mWin.pan;
    // ShownIn also checks the parents up to the page, so a visible panel inside a hidden one does
    // not pass.
    EXPECT_TRUE(ShownIn(win, "pan_more"));
    EXPECT_EQ("100", LabelIn(win, "lab_winnum2"));
    EXPECT_EQ("1000", LabelIn(win, "lab_winnum1"));
    ASSERT_TRUE(Snapshot("pvp_result_get_more"));

    // The gold must differ from the 100 already shown, or the last check could not tell a refresh
    // from a label left over from opening.
    round.gold = 250;
    Page()->SetAccountData(round);
    ASSERT_TRUE(Press("pic_contendmore"));
    Frames(8);
    EXPECT_FALSE(ShownIn(win, "pan_more"));
    EXPECT_EQ("250", LabelIn(win, "lab_winnum2")) << "refreshed on folding in too";
}

TEST_F(PvpRewardRows, TheWaitingScreenShowsTheRoundsGold) {
    ASSERT_TRUE(InLobby());
    PendingChallenge(0);
    Page()->ControlModule(1);
    AccountData round;
    round.gold = 640;
    Page()->SetAccountData(round);
    Page()->RefreshPVPScoreInfo(0, "", 0);
    Frames(4);
    EXPECT_TRUE(ShownIn(Page()->mWait.pan, "pan_GotMoney"));
    EXPECT_EQ("640", LabelIn(Page()->mWait.pan_GotMoney, "lab_addnum"));

    // Opened again without a round (from the lobby), no earlier gold shows.
    Page()->Hide(false);
    // SetAccountData is deliberately not called again: a "640" below would mean the first round's
    // gold outlived Hide.
    Page()->ControlModule(1);
    Page()->RefreshPVPScoreInfo(0, "", 0);
    EXPECT_EQ("0", LabelIn(Page()->mWait.pan_GotMoney, "lab_addnum"));
}

}  // namespace
