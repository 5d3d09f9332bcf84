/*
 * Checks the share strip on the score page: which buttons a log-in platform gets, how a pending
 * share blocks another, and what is left when sharing is switched off. The fixture plays a result
 * as far as the settled score page, and ShareStrip then sets the platform and brings up the strip
 * that the tests tap through. Both the platform and the sharing switch are shared with other
 * tests, so they are put back after use.
 */
#include "CvPlatformUtil.h"
#include "KestrelWindow.h"
#include "SignedInPlayer.h"
#include "TimedResultTestSupport.h"
#include "ZoGUIButton.h"

namespace {

using namespace VeyGame;
using TimedResultTest::ResultScene;

// The score page's share strip after a new best, with the log-in platform put back when it ends.
class ResultShare : public ResultScene {
protected:
    void SetUp() override {
        ResultScene::SetUp();
        // A failed ASSERT in the base set-up returns only from that function, so the failure has
        // to be asked for here before going on.
        if (HasFatalFailure()) return;
        keptPlatform = CvPlatformUtil::GetIns()->mAuthData.platform;
        ASSERT_TRUE(EnterResult(300000));
        ASSERT_TRUE(LeaveTheMap());
        ASSERT_TRUE(Settle());
        page = ScorePage();
        Accounts()->mResultState = 99;
    }
    void TearDown() override {
        CvPlatformUtil::GetIns()->mAuthData.platform = keptPlatform;
        ResultScene::TearDown();
    }
    // The strip with the platform's share button, as the end of a new best's count-up shows it.
    void ShareStrip(std::int32_t platform) {
        CvPlatformUtil::GetIns()->mAuthData.platform = platform;
        // True would turn sharing off. This flag and the platform must both be in place before
        // SetButtonState, which chooses the buttons from them.
        VeyGame::SignedInPlayer()->mLoginSwitch8 = false;
        page->SetButtonState(ScoreAccountsImpl::BtnRestartShare);
    }

    ScoreAccountsImpl* page = nullptr;
    std::int32_t keptPlatform = 0;
};

TEST_F(ResultShare, TheChatLogInGetsTheChatPairAndTheFeedTakesOneShareAtATime) {
    ShareStrip(1);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("btn_Restart2"));
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_CpShare"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("btn_CpFriendShare"));
    EXPECT_TRUE(Shown("btn_CpZoneShare"));
    EXPECT_FALSE(Shown("btn_KoFriendShare"));
    EXPECT_EQ(VeyGame::SignedInPlayer()->GetMyRankInfo().name, ScoreUi(page).lab_PlayerName->GetTextA());
    Snapshot("timed_result_share");

    // The tap marks the share as pending, and the mark stays until the platform's answer arrives
    // through Notify. Success then also disables the feed button.
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_CpZoneShare"));
    EXPECT_TRUE(page->mSharePending);
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_CpZoneShare"));
    EXPECT_TRUE(page->mSharePending) << "a second tap while pending changes nothing";
    PanelCenter::self->Notify(KestrelCtrlMsg_ShareSucceeded, nullptr);
    EXPECT_FALSE(page->mSharePending);
    EXPECT_FALSE(ScoreUi(page).btn_CpZoneShare->mEnable) << "the feed took this result";

    // Back closes the choice of targets and returns to the strip it was opened from, not to the
    // end of the result.
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_shareto"));
    EXPECT_TRUE(Shown("pan_share"));
}

TEST_F(ResultShare, OtherLogInsGetTheImPairAndAGuestGetsAMessage) {
    ShareStrip(2);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_KoShare"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("btn_KoFriendShare"));
    EXPECT_TRUE(Shown("btn_LumeoShare"));
    EXPECT_FALSE(Shown("btn_CpZoneShare"));
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_Back"));
    ASSERT_TRUE(Settle());

    // A guest is still offered the button, but pressing it opens a message box and the choice of
    // targets stays closed.
    ShareStrip(5);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_KoShare"));
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 10));
    EXPECT_EQ(Text(530310), Boxes().front().texts.front());
    EXPECT_FALSE(Shown("pan_shareto"));
}

TEST_F(ResultShare, ARecordSharesAsKindThreeAndAnEqualBestAsKindTwo) {
    AccountsComp* comp = Accounts();
    // A best one point below the final score makes this result a record. An equal best does not,
    // so the comparison has to be strict.
    comp->mAllTimeBest = comp->mFinalScore - 1;
    EXPECT_EQ(3, page->ShareKind());
    comp->mAllTimeBest = comp->mFinalScore;
    EXPECT_EQ(2, page->ShareKind());
}

TEST_F(ResultShare, WithSharingOffTheShareStatesKeepTheirOwnEndButton) {
    VeyGame::SignedInPlayer()->mLoginSwitch8 = true;
    page->SetButtonState(ScoreAccountsImpl::BtnConfirmShare);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("btn_Confirm"));
    EXPECT_FALSE(Shown("pan_share"));
    // With sharing on, this state shows btn_Restart2 inside the share strip; with it off,
    // btn_Restart1 takes over so that the player can still start again.
    page->SetButtonState(ScoreAccountsImpl::BtnRestartShare);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("btn_Restart1")) << "play again stays";
    EXPECT_FALSE(Shown("btn_CpShare"));
    EXPECT_FALSE(Shown("btn_KoShare"));
    page->SetButtonState(ScoreAccountsImpl::BtnNone);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_noshare"));
    EXPECT_FALSE(Shown("pan_share"));
    // The switch belongs to the signed-in player, and this fixture's own TearDown puts back only
    // the platform.
    VeyGame::SignedInPlayer()->mLoginSwitch8 = false;
}

}  // namespace
