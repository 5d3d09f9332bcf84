/*
 * Drives the PvP result page through its stages and checks the screens, cards, bars and reward
 * rows that follow. A test enters the lobby, puts a pending challenge, a finished record or a live
 * match into the signed-in player's systems, switches the stage with ControlModule and fills the
 * cards with one of the page's refresh calls. Those systems are the state shared with the page, so
 * they are set before the fill that reads them. Screens appear some updates after the switch, so
 * frames are run before most checks. Outside a live match a result waits under a cover, and its
 * bar opens only when the cover is touched.
 */
#include <algorithm>
#include <string>

#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "FakePackages.h"
#include "GameEvent.h"
#include "IconPicture.h"
#include "MainWindowComp.h"
#include "MatchSystem.h"
#include "PVPScoreAccountsImpl.h"
#include "PageTouch.h"
#include "PlayerData.h"
#include "PlayerUrlUtil.h"
#include "PvpConfigTables.h"
#include "PvpResultTestSupport.h"
#include "SignedInPlayer.h"
#include "UserImageMgr.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIRemotePicture.h"

namespace {

using namespace VeyGame;

// Written into the platform's auth data to make the player a guest, who gets stock names in place
// of real ones.
constexpr std::int32_t kPvpPageGuest = 5;

// The PvP result page in the lobby, which owns it there: the test switches its stages as the
// lobby's and the round result's components do.
class PvpResultPage : public PvpResultTest::PvpPage {
protected:
    // Switches to stage and runs frames until the result animation's cover shows.
    bool ResultAnimationShown(int stage) {
        // Meant for results without a live match: in a live one the bar follows the cards with no
        // cover, and the wait would run out after 120 frames.
        Page()->ControlModule(stage);
        return FramesUntil([this] { return Shown("pic_BlackCov"); }, 120);
    }
};

// Pins the delays exactly by checking the frame before a screen shows as well as the frame on
// which it does.
TEST_F(PvpResultPage, AStageShowsItsScreenAfterItsDelayAndAStageOutOfRangeShowsNothing) {
    ASSERT_TRUE(InLobby());
    ASSERT_NE(nullptr, Page());
    EXPECT_EQ(Page()->mMainWindowComp != nullptr, true) << "the lobby owns the page";

    // The switch itself shows nothing: the screen stays hidden until the page's next update.
    Page()->ControlModule(12);
    EXPECT_FALSE(Shown("pan_SelfWinResult"));
    Frames(1);
    EXPECT_TRUE(Shown("pan_SelfWinResult")) << "a match's outcome on the next update";

    Page()->ControlModule(4);
    EXPECT_FALSE(Shown("pan_SelfWinResult")) << "the switch resets the screens";
    // Two updates are still too few for a challenge's outcome; the third shows it. A match's
    // outcome needed one.
    Frames(2);
    EXPECT_FALSE(Shown("pan_SelfWinResult"));
    Frames(1);
    EXPECT_TRUE(Shown("pan_SelfWinResult")) << "a challenge's outcome on the third update";

    // The two values lie just past either end of the stages in use, 0 to 15.
    for (int stage : {16, -1}) {
        SCOPED_TRACE(stage);
        Page()->ControlModule(stage);
        // One frame more than the longest delay above, so that a screen that came late would be
        // noticed.
        Frames(4);
        EXPECT_TRUE(Page()->mVisible);
        for (const char* screen : {"pan_Begin", "pan_SelfResult", "pan_SelfWinResult", "pan_SelfLoseResult",
                                   "pan_MatchBegin", "pan_share_btn"}) {
            EXPECT_FALSE(Shown(screen)) << screen;
        }
        // The value for no mark. With it no result animation is chosen; a real outcome writes 1 or
        // 2 here.
        EXPECT_EQ("-1", Page()->mWin.pan->mUserText);
        EXPECT_EQ("-1", Page()->mLose.pan->mUserText);
    }
}

// The stage writes a mark on its panel, 1 for an ordinary margin and 2 for a big one, and the
// animation is picked by that mark. Challenge stages 4 to 7 and match stages 11 to 14 share the
// same four pictures.
TEST_F(PvpResultPage, TheResultAnimationFollowsTheMarkTheStageGave) {
    ASSERT_TRUE(InLobby());
    struct Case {
        int stage;
        const char* panel;
        const char* mark;
        const char* picture;
    } cases[] = {
        // An ordinary win keeps its ordinary animation; the big one is for a big margin only.
        {4, "pan_SelfWinResult", "1", "pic_AniWin"},    {5, "pan_SelfWinResult", "2", "pic_AnibigWin"},
        {12, "pan_SelfWinResult", "1", "pic_AniWin"},   {11, "pan_SelfWinResult", "2", "pic_AnibigWin"},
        {6, "pan_SelfLoseResult", "1", "pic_Anilose"},  {7, "pan_SelfLoseResult", "2", "pic_Anibiglose"},
        {13, "pan_SelfLoseResult", "1", "pic_Anilose"}, {14, "pan_SelfLoseResult", "2", "pic_Anibiglose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Without this the cue of an earlier row would still be in the list and satisfy the check
        // below.
        ClearEvents();
        ASSERT_TRUE(ResultAnimationShown(c.stage));
        ZoGUIControl* panel = Find(c.panel);
        ASSERT_NE(nullptr, panel);
        EXPECT_EQ(c.mark, panel->mUserText);
        for (const char* picture : {"pic_AniWin", "pic_AnibigWin", "pic_Anilose", "pic_Anibiglose"}) {
            // Compares in both directions: the expected picture must show and the other three must
            // not.
            EXPECT_EQ(std::string(picture) == c.picture, ShownIn(panel, picture)) << picture;
        }
        const auto ids = EventIds();
        // The sound cue depends on the side only, so an ordinary and a big win share one. The
        // panel's name is compared as a string, because two plain pointers would compare
        // addresses.
        const std::int32_t cue = c.panel == std::string("pan_SelfWinResult") ? 392 : 394;
        EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), cue));
        if (c.stage == 4) {
            ASSERT_TRUE(Snapshot("pvp_result_win_animation"));
        }
    }
}

// Each row sets the pending challenge and the red money, lets the animation reach its cover and
// touches it. What opens then depends on whether a challenge is pending, on the outcome and on the
// money.
TEST_F(PvpResultPage, TheCoverOpensTheChallengeOrTheMatchBarAndTheRedBag) {
    ASSERT_TRUE(InLobby());
    struct Case {
        const char* name;
        int stage;
        int challenge;  // the pending challenge's kind, -1 none
        int redMoney;
        const char* bar;
        const char* again;  // the shown again or revenge button, null for the match bar
        // The bag needs money above zero and a won challenge: 0 and -1 show none, and neither does
        // 5 after a lost match.
        bool bag;
    } cases[] = {
        {"a won challenge", 4, 1, 0, "pan_yibu", "btn_RestartSelfWin", false},
        {"a lost challenge", 7, 1, -1, "pan_yibu", "btn_RestartSelfLose", false},
        {"a won challenge with red money", 5, 0, 5, "pan_yibu", "btn_RestartSelfWin", true},
        {"a lost match", 13, -1, 5, "pan_tongbu", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.challenge >= 0) {
            PendingChallenge(c.challenge);
        } else {
            // The record stays in the player's system from row to row, so the match case has to
            // clear what the challenge before it left.
            VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction() = LocalRecord{};
        }
        VeyGame::SignedInPlayer()->mPvpRedMoney = c.redMoney;
        // No live match is set up here, so even match stage 13 waits under the cover.
        ASSERT_TRUE(ResultAnimationShown(c.stage));
        EXPECT_FALSE(Shown("pan_share_btn")) << "the bar waits for the cover";
        ASSERT_TRUE(Press("pic_BlackCov"));
        Frames(2);
        EXPECT_FALSE(Shown("pic_BlackCov"));
        EXPECT_TRUE(Shown(c.bar));
        // The two bars exclude each other, so the one not expected has to stay hidden.
        EXPECT_FALSE(Shown(c.bar == std::string("pan_yibu") ? "pan_tongbu" : "pan_yibu"));
        if (c.again != nullptr) {
            EXPECT_TRUE(Shown(c.again));
        }
        // Holds for this table's stages 4, 5, 7 and 13 only; a row for a won match, 11 or 12,
        // would need another test.
        EXPECT_TRUE(Shown(c.stage <= 5 ? "pic_Win" : "pic_Lose"));
        EXPECT_EQ(c.bag, Shown("pan_RedBag"));
        if (c.bag) {
            EXPECT_EQ("5", Label("lab_Number"));
            auto* money = dynamic_cast<ZoGUIPictureCondition*>(Find("picc_DiamondOrGold"));
            // The cast gives null when the control is missing or of another type, so it is checked
            // before the icon is read.
            ASSERT_NE(nullptr, money);
            EXPECT_TRUE(PageTest::ShowsListedIcon(money, VeyGame::kIconGold80)) << "the red money is gold";
            EXPECT_TRUE(Find("lab_RedBag_Anim")->mFireAnimList.empty()) << "the bag's pop is its own show animation";
            ASSERT_TRUE(Snapshot("pvp_result_red_bag"));
            ASSERT_TRUE(Press("btn_OK"));
            // Gives the bag the frames it needs to close.
            Frames(8);
            EXPECT_FALSE(Shown("pan_RedBag"));
            // Taking the bag uses the money up, so the next result does not show it again.
            EXPECT_EQ(0, VeyGame::SignedInPlayer()->mPvpRedMoney);
        }
    }
}

// The pending action answers the rival's challenge, while the player's own challenge to the same
// rival has no winner yet. A second one to him must not be sent.
TEST_F(PvpResultPage, AgainIsDisabledWhileThePlayersChallengeToThatRivalIsOpen) {
    ASSERT_TRUE(InLobby());
    PendingChallenge(1);
    // No winner is filled in, which leaves the challenge open.
    PkgCS::challengesimpleinfo mine{};
    FakePackages::CopyText(mine.senderOpenId, VeyGame::SignedInPlayer()->GetOpenId());
    FakePackages::CopyText(mine.receiverOpenId, Rival());
    mine.challengeId = 2000;
    VeyGame::SignedInPlayer()->GetChallengeSystem()->RefreshChallengeInfo(1, &mine, nullptr);
    ASSERT_TRUE(ResultAnimationShown(4));
    ASSERT_TRUE(Press("pic_BlackCov"));
    Frames(2);
    ASSERT_TRUE(Shown("btn_RestartSelfWin"));
    ASSERT_NE(nullptr, Find("btn_RestartSelfWin"));
    // The button stays in view but takes no touch, so the press below has to fail.
    EXPECT_FALSE(Find("btn_RestartSelfWin")->mEnable);
    EXPECT_FALSE(Press("btn_RestartSelfWin"));
}

// Leaving has to tell the server and also clear the local state: the page, the match and the
// pending action.
TEST_F(PvpResultPage, LeavingAMatchFromTheLobbySendsTheLeaveBeatAndSetsTheMatchIdle) {
    ASSERT_TRUE(InLobby());
    // The match has to be live before the stage is switched, because that decides between the
    // cover and the bar.
    LiveMatch();
    Page()->ControlModule(12);
    ASSERT_TRUE(FramesUntil([this] { return Shown("pan_tongbu"); }, 120))
        << "in a live match the bar follows the cards";
    EXPECT_FALSE(Shown("pic_BlackCov"));
    EXPECT_FALSE(Shown("btn_Restart")) << "the rematch waits for the rival's status";
    ASSERT_TRUE(Snapshot("pvp_result_match_won"));
    // Earlier heartbeats may already have gone out, so the test waits for one more than this count
    // and reads the last.
    const std::size_t beats = Sent(PkgCS::kCmdPvpMatchStatusGetHeartBeatReq).size();
    ASSERT_TRUE(Press("btn_Confirm"));
    ASSERT_TRUE(FramesUntil([&] { return Sent(PkgCS::kCmdPvpMatchStatusGetHeartBeatReq).size() > beats; }, 10));
    EXPECT_EQ(
        PkgCS::PVPMATCH_LEAVE,
        Sent(PkgCS::kCmdPvpMatchStatusGetHeartBeatReq).back()->body.CSPvpMatchStatusGetHeartBeatReq.status.status);
    EXPECT_FALSE(Page()->mVisible);
    EXPECT_FALSE(VeyGame::SignedInPlayer()->IsMatch());
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetMatchSystem()->mChosenType);
    EXPECT_EQ(-1, VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction().kind);
}

// The begin screen of a challenge the player sends: the names a guest sees, the captions, the
// stake, and the round that starts when the banner ends.
TEST_F(PvpResultPage, AChallengeBeginShowsBothCardsAndItsBannerStartsTheRound) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(AskPvpRanks()) << "the rival is a friend";
    // Kind 0 is the player's own challenge to the rival, kind 1 an answer to the rival's.
    PendingChallenge(0);
    CvPlatformUtil::GetIns()->mAuthData.platform = kPvpPageGuest;
    Page()->ControlModule(0);
    // With 0 and no id given, the page takes the rival from the pending action.
    Page()->RefreshPVPScoreInfo(0, "", 0);
    Frames(3);
    ZoGUIControl* begin = Find("pan_Begin");
    ASSERT_TRUE(Shown("pan_Begin"));
    // Neither side is rich: the plain banner, its flash popping in once behind the words.
    ASSERT_TRUE(ShownIn(begin, "lab_AniBegin"));
    const ZoGUIControl* banner = VeyGame::FindControl<ZoGUILabel>(begin, "lab_AniBegin");
    ASSERT_TRUE(PageTest::PlaysActor(banner, "versus_flash"));
    // The end of the banner starts the round, so here the flash must not loop as it does in a
    // match's search.
    EXPECT_FALSE(banner->mFireAnimList.front()->GetActor()->mLoop);
    EXPECT_EQ(Text(530313), LabelIn(begin, "lab_SelfName")) << "a guest's own name";
    EXPECT_EQ(Text(530314), LabelIn(begin, "lab_OtherName")) << "a guest sees no rival's name";
    EXPECT_EQ("", LabelIn(begin, "lab_OtherScore")) << "no rival's score before the round";
    // The player's score reads after its caption; the rival's, not yet played, has neither.
    EXPECT_EQ("0", LabelIn(begin, "lab_SelfScore"));
    EXPECT_TRUE(ShownIn(begin, "lab_SelfScoreTip"));
    EXPECT_FALSE(ShownIn(begin, "lab_OtherScoreTip"));
    // Both rectangles are taken in screen coordinates, so they can be compared whatever panels the
    // labels sit in.
    const ZoRect scoreTip = VeyGame::FindControl<ZoGUILabel>(begin, "lab_SelfScoreTip")->GetOwnRealRTAbs();
    const ZoRect score = VeyGame::FindControl<ZoGUILabel>(begin, "lab_SelfScore")->GetOwnRealRTAbs();
    EXPECT_LE(scoreTip.right, score.left);
    // Two spans overlap when each begins before the other ends, so this accepts labels of
    // different heights on one line.
    EXPECT_TRUE(scoreTip.top < score.bottom && scoreTip.bottom > score.top) << "on the score's line";
    // The stake's rows, filled, show the cup, but no score: a challenge's stake is money and cups, and
    // a Score 0 there would read as a score; the cards' own rows, which the begin screen leaves empty,
    // show neither, and a challenge knows no pet attack.
    auto* contend = VeyGame::FindControl<ZoGUIPanel>(begin, "pan_contend");
    EXPECT_TRUE(ShownIn(contend, "pic_WinCup"));
    EXPECT_FALSE(ShownIn(contend, "lab_ScoreTip"));
    EXPECT_FALSE(ShownIn(contend, "lab_getscore"));
    for (const char* card : {"pan_SelfRank", "pan_OtherRank"}) {
        SCOPED_TRACE(card);
        auto* rows = VeyGame::FindControl<ZoGUIPanel>(begin, card);
        EXPECT_FALSE(ShownIn(rows, "pic_WinCup"));
        EXPECT_FALSE(ShownIn(rows, "lab_ScoreTip"));
        EXPECT_EQ("", LabelIn(rows, "lab_winnum"));
    }
    EXPECT_FALSE(ShownIn(begin, "lab_SelfpetAtTip"));
    // An unknown attack must leave the label empty and not print the number that marks it as
    // unknown.
    EXPECT_EQ("", LabelIn(begin, "lab_SelfpetAtScore")) << "no -1 for an attack not known";
    Frames(5);
    auto* stakeCup = VeyGame::FindControl<ZoGUIControl>(contend, "pic_WinCup");
    // The panel is still growing, so the icon is tried on each frame until it has its final size.
    EXPECT_TRUE(FramesUntil([&] { return bool(PageTest::ShowsIcon(stakeCup, VeyGame::kIconWinsCup)); }, 60))
        << PageTest::ShowsIcon(stakeCup, VeyGame::kIconWinsCup).message() << ", once the panel has popped up";
    ASSERT_TRUE(Snapshot("pvp_result_begin"));
    // The rules exist only once a round is running, so they prove that the lobby started it.
    ASSERT_TRUE(FramesUntil([this] { return RoundRules() != nullptr; }, 200))
        << "the banner's end starts the round the lobby prepared";
}

}  // namespace

namespace {

// Pictures arrive by callback, possibly after the page has moved on to another rival. The callback
// must compare its player with the one on the card before it shows anything.
TEST_F(PvpResultPage, ALateHeadPictureOfAnEarlierRivalStaysOffTheCardOfTheRivalShownNow) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(AskPvpRanks());
    // Copied before the live match replaces the rival on the card.
    const std::string earlier = Rival();
    // The earlier rival's picture is in memory.
    UserImageMgr::self->SetContent(
        nullptr, earlier,
        PlayerUrlUtil::GetPlayerUrl(VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(earlier)->headUrl, false, false));
    // Only a probe: filling it succeeds once the picture is in memory, so the callback below
    // cannot fail merely for want of a picture.
    ZoGUIRemotePicture scratch;
    ASSERT_TRUE(FramesUntil([&] { return UserImageMgr::self->SetPictureContent(&scratch, earlier); }, 300));

    // A live rival who is no friend, without a picture, is shown now.
    LiveMatch();
    LocalRivalInfo& live = VeyGame::SignedInPlayer()->GetMatchSystem()->GetRival();
    live.openId = "RIVAL-LIVE";
    live.nickname = "Zed";
    // Without an address of his own, no picture of the live rival can make the control visible.
    live.pictureUrl.clear();
    live.rivalScore = 1234567;
    Page()->ControlModule(13);
    Frames(1);
    ZoGUIControl* lose = Find("pan_SelfLoseResult");
    auto* other = VeyGame::FindControl<ZoGUIPanel>(lose, "pan_OtherRank");
    // Fills the card directly, with the name and the score taken from the live match, since this
    // rival has no rank row.
    Page()->RefreshOtherInfo(&Page()->mLoseCards, live.openId, 0, 0);
    EXPECT_EQ("Zed", LabelIn(other, "lab_OtherName"));
    EXPECT_EQ("0", LabelIn(other, "lab_Numwin")) << "a rival who is no friend has no wins shown";
    EXPECT_EQ("1,234,567", LabelIn(other, "lab_OtherScore"));
    auto* picture = VeyGame::FindControl<ZoGUIRemotePicture>(other, "pic_User");
    ASSERT_NE(nullptr, picture);
    // Hidden by hand, so that a visible picture afterwards can only come from the callback.
    picture->Hide(false);
    // Plays the late arrival: the picture of the rival shown before comes in while another is on
    // the card.
    PVPScoreAccountsImpl::ImageCallBack(earlier.c_str(), 0);
    EXPECT_FALSE(picture->mVisible) << "the earlier rival's picture does not land";

    // The same picture lands when that rival is the one shown.
    Page()->ControlModule(6);
    Frames(3);
    Page()->RefreshOtherInfo(&Page()->mLoseCards, earlier, 0, 0);
    picture->Hide(false);
    PVPScoreAccountsImpl::ImageCallBack(earlier.c_str(), 0);
    EXPECT_TRUE(picture->mVisible);
}

}  // namespace

namespace {

// The panel adds up two lines, the reward's money and the round's gold. A loss leaves the first at
// 0, while the round's 321 stays.
TEST_F(PvpResultPage, TheGetMorePanelFoldsOutWithTheRoundsGoldAndNothingMoreForALoss) {
    ASSERT_TRUE(InLobby());
    PendingChallenge(1);
    AccountData round;
    round.gold = 321;
    ASSERT_TRUE(ResultAnimationShown(6));
    // Given after the result is up; the fold-out panel reads the gold when it opens.
    Page()->SetAccountData(round);
    Page()->mRewardId = 99999;  // unknown: no reward money either way
    ZoGUIControl* lose = Find("pan_SelfLoseResult");
    ASSERT_TRUE(Press("pic_BlackCov"));
    Frames(2);
    // The same control opens and closes the panel, and each way takes a few frames.
    ASSERT_TRUE(Press("pic_contendmore"));
    Frames(8);
    EXPECT_TRUE(ShownIn(lose, "pan_more"));
    EXPECT_EQ("321", LabelIn(lose, "lab_winnum2"));
    EXPECT_EQ("0", LabelIn(lose, "lab_winnum1")) << "a lost challenge adds nothing";
    ASSERT_TRUE(Press("pic_contendmore"));
    Frames(8);
    EXPECT_FALSE(ShownIn(lose, "pan_more")) << "a second touch folds it in";

    // A reward row's score falls back when the round's is 0.
    auto* self = VeyGame::FindControl<ZoGUIPanel>(lose, "pan_SelfRank");
    // The first argument says whether the row has money. It is false here, so the row shows the 7
    // diamonds and not the 10, with a minus from the 1 after the row. The last argument, 1234, is
    // the score to fall back on.
    Page()->RefreshBonusResult(false, Page()->mLoseCards.self.bonus, 1, 10, 1, 3, 0, 7, 0, 1234);
    EXPECT_EQ("1234", LabelIn(self, "lab_getscore"));
    EXPECT_EQ("-", LabelIn(self, "lab_add"));
    EXPECT_EQ("7", LabelIn(self, "lab_addnum")) << "without money the row shows the diamonds";
    EXPECT_TRUE(PageTest::ShowsListedIcon(Page()->mLoseCards.self.bonus.picc_bonus, VeyGame::kIconPriceDiamond));
    // The same amounts with money: the row now shows the 10 under the gold icon and leaves the 7
    // diamonds out.
    Page()->RefreshBonusResult(true, Page()->mLoseCards.self.bonus, 0, 10, 1, 3, 0, 7, 0, 1234);
    EXPECT_EQ("10", LabelIn(self, "lab_addnum"));
    EXPECT_TRUE(PageTest::ShowsListedIcon(Page()->mLoseCards.self.bonus.picc_bonus, VeyGame::kIconQuestGold));

    Page()->Hide(false);
    // Otherwise the 321 of this round could turn up in the next result.
    EXPECT_EQ(0, Page()->mAccountData.gold) << "the settlement goes with the result";
}

// The trip hides the result without ending it, so coming back has to restore the screen, the
// picture and the bar as they were after the cover was touched.
TEST_F(PvpResultPage, ThePetHomeTripHidesTheLoseScreenAndTheWayBackDoesNotReplayIt) {
    ASSERT_TRUE(InLobby());
    PendingChallenge(1);
    ASSERT_TRUE(ResultAnimationShown(6));
    ASSERT_TRUE(Press("pic_BlackCov"));
    Frames(2);
    ASSERT_TRUE(Press("btn_Mypet"));
    EXPECT_TRUE(Page()->mInPetHome);
    // The pet home is a live entity of its own and opens over the lobby while the page stays in
    // memory.
    EXPECT_NE(nullptr, Talum::EntityManager::self->GetLiveEntity("PetHomeWindow"));
    EXPECT_FALSE(Page()->mLose.pan->mVisible);
    ASSERT_TRUE(PvpBinds(Page()));
    EXPECT_FALSE(PvpUi(Page()).pan_share_btn->mVisible);

    // Drops the loss cue of the first showing, so that one found below could only come from a
    // replay.
    ClearEvents();
    Page()->BackFromPetHome();
    // Runs well past the delay of a stage, so that a replayed animation would have started by now.
    Frames(30);
    EXPECT_TRUE(Page()->mLose.pan->mVisible);
    EXPECT_TRUE(Page()->mLose.pic_Result->mVisible);
    EXPECT_TRUE(PvpUi(Page()).pan_yibu->mVisible);
    EXPECT_FALSE(Page()->mLose.pic_BlackCov->mVisible) << "no second result animation";
    const auto ids = EventIds();
    EXPECT_EQ(ids.end(), std::find(ids.begin(), ids.end(), GameEvent_PvpResultLose));

    // The flag marks a trip under way. A fresh stage clears it, or the new result would be treated
    // as a return and skip its animation.
    Page()->ControlModule(6);
    EXPECT_FALSE(Page()->mInPetHome) << "a new result is no trip back";
}

// In the lobby the end of the banner starts a round. The same page held by the round result must
// not do so, as that would tear down the scene it is part of.
TEST_F(PvpResultPage, TheBannerStartsNoRoundWhenTheRoundResultOwnsThePage) {
    // The page built in the lobby, as a challenge's start builds it, and held into the result scene.
    ASSERT_TRUE(InLobby());
    ASSERT_NE(nullptr, Page());
    // Gives the result scene a round's score before it loads.
    PlayerData::self->userGameVO.score = 30000;
    ASSERT_TRUE(EnterWorld(LOAD_ACCOUNTS));
    ASSERT_NE(nullptr, Accounts());
    // The page's owner has changed from the lobby to the round result, and this is what the
    // banner's end depends on.
    ASSERT_EQ(Accounts(), Page()->mAccountsComp);
    PendingChallenge(0);
    Page()->ControlModule(0);
    // Lets the banner run on; then there must be no rules of a new round, and the result scene
    // must still be there.
    Frames(90);
    EXPECT_EQ(nullptr, RoundRules());
    EXPECT_NE(nullptr, Accounts()) << "the result scene stays";
}

}  // namespace

namespace {

// Covers a win and a loss at both margins. The player sent each challenge, so his score is the
// sender's.
TEST_F(PvpResultPage, AChallengesOutcomeAtStagesFourToSevenFillsTheScreenOfItsStage) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(AskPvpRanks());
    const std::string me = VeyGame::SignedInPlayer()->GetOpenId();
    struct Case {
        int stage;
        bool won;
        std::size_t rival;  // a friend of his own per case: the records are looked up by the pair
        std::uint32_t mine, theirs;
        const char *shownMine, *shownTheirs;
    } cases[] = {{4, true, 0, 1234567, 7654, "1,234,567", "7,654"},
                 {5, true, 1, 2345678, 8765, "2,345,678", "8,765"},
                 {6, false, 2, 6543, 3456789, "6,543", "3,456,789"},
                 {7, false, 3, 5432, 4567890, "5,432", "4,567,890"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Checked before indexing, so that a shorter sample stops the test here and is not read
        // past its end.
        ASSERT_LT(c.rival, Sample().friends.size());
        const std::string rival = Sample().friends[c.rival].openId;
        ASSERT_NE(nullptr, VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(rival));
        // The player's challenge, finished: won by the larger score.
        PkgCS::challengesimpleinfo done{};
        FakePackages::CopyText(done.senderOpenId, me);
        FakePackages::CopyText(done.receiverOpenId, rival);
        // The winner's id, not the stage, says who won, so it has to agree with the stage the row
        // shows.
        FakePackages::CopyText(done.winnerOpenId, c.won ? me : rival);
        // Gives each row an id of its own, 3104 to 3107, so that no record replaces another.
        done.challengeId = 3100 + c.stage;
        done.senderScore = c.mine;
        done.receiverScore = c.theirs;
        VeyGame::SignedInPlayer()->GetChallengeSystem()->RefreshChallengeInfo(1, &done, nullptr);

        ASSERT_TRUE(ResultAnimationShown(c.stage));
        // With 1 and an id the page looks up the finished challenge with that rival and needs no
        // pending action.
        Page()->RefreshPVPScoreInfo(1, rival, 0);
        Frames(2);
        ZoGUIControl* screen = c.won ? Page()->mWin.pan : Page()->mLose.pan;
        ZoGUIControl* otherScreen = c.won ? Page()->mLose.pan : Page()->mWin.pan;
        ASSERT_NE(nullptr, screen);
        ASSERT_NE(nullptr, otherScreen);
        EXPECT_TRUE(screen->mVisible);
        EXPECT_FALSE(otherScreen->mVisible);
        auto* self = VeyGame::FindControl<ZoGUIPanel>(screen, "pan_SelfRank");
        auto* other = VeyGame::FindControl<ZoGUIPanel>(screen, "pan_OtherRank");
        ASSERT_NE(nullptr, self);
        ASSERT_NE(nullptr, other);
        EXPECT_EQ(c.shownMine, LabelIn(self, "lab_SelfScore"));
        EXPECT_EQ(c.shownTheirs, LabelIn(other, "lab_OtherScore"));
        // The two cards mirror each other: what one side gains in cups the other gives.
        EXPECT_EQ(c.won ? "+" : "-", LabelIn(self, "lab_addwin")) << "the loser gives the cups";
        EXPECT_EQ(c.won ? "-" : "+", LabelIn(other, "lab_addwin"));
        ASSERT_TRUE(Press("pic_BlackCov"));
        Frames(2);
        EXPECT_TRUE(Shown(c.won ? "pic_Win" : "pic_Lose"));
        EXPECT_FALSE(Shown(c.won ? "pic_Lose" : "pic_Win"));
    }
}

// Follows one reward from the configuration through a finished record to the cards, then takes the
// same reward from an open challenge on the begin screen.
TEST_F(PvpResultPage, AChallengeTheRivalLostShowsBothScoresGroupedAndTheRewardOfItsRecord) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(AskPvpRanks());
    // Reward detail 77: 500 gold, no diamonds, 12 cups.
    PkgCS::CSPvpChallengeConfigNtf config{};
    config.detailCount = 1;
    config.details[0].detailId = 77;
    // The first value is the gold and the fourth the cups; those left at zero mean no such reward.
    config.details[0].value1 = 500;
    config.details[0].value4 = 12;
    // The configuration goes in before the stage is filled, since a reward id without its detail
    // has no amounts to show.
    ConfigCenter::self->GetChallengeConfig()->RefreshNetCfg(config);
    // The player's challenge, finished: the rival scored less.
    PkgCS::challengesimpleinfo done{};
    FakePackages::CopyText(done.senderOpenId, VeyGame::SignedInPlayer()->GetOpenId());
    FakePackages::CopyText(done.receiverOpenId, Rival());
    FakePackages::CopyText(done.winnerOpenId, VeyGame::SignedInPlayer()->GetOpenId());
    done.challengeId = 3000;
    // Links the record to the reward detail above; the page takes its reward id from here.
    done.value2 = 77;
    done.senderScore = 1234567;
    done.receiverScore = 7654;
    VeyGame::SignedInPlayer()->GetChallengeSystem()->RefreshChallengeInfo(1, &done, nullptr);

    Page()->ControlModule(4);
    // Fills the cards while the stage is still waiting for its third update, so that they are
    // complete when the screen shows.
    Page()->RefreshPVPScoreInfo(1, Rival(), 0);
    Frames(3);
    EXPECT_EQ(77, Page()->mRewardId);
    auto* self = VeyGame::FindControl<ZoGUIPanel>(Page()->mWin.pan, "pan_SelfRank");
    auto* other = VeyGame::FindControl<ZoGUIPanel>(Page()->mWin.pan, "pan_OtherRank");
    EXPECT_EQ("1,234,567", LabelIn(self, "lab_SelfScore"));
    EXPECT_EQ("7,654", LabelIn(other, "lab_OtherScore"));
    EXPECT_EQ(VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(Rival())->name, LabelIn(other, "lab_OtherName"));
    EXPECT_EQ("500", LabelIn(self, "lab_addnum"));
    EXPECT_EQ("+", LabelIn(self, "lab_addwin"));
    EXPECT_EQ("12", LabelIn(self, "lab_winnum"));
    EXPECT_EQ("-", LabelIn(other, "lab_addwin")) << "the loser gives the cups";
    // Both cards carry the cups, but a challenge's reward row has no score, unlike a match's.
    for (ZoGUIPanel* card : {self, other}) {
        SCOPED_TRACE(card->mName);
        EXPECT_TRUE(ShownIn(card, "pic_WinCup")) << "the cups after their cup";
        EXPECT_TRUE(PageTest::ShowsIcon(VeyGame::FindControl<ZoGUIControl>(card, "pic_WinCup"), VeyGame::kIconWinsCup));
        EXPECT_FALSE(ShownIn(card, "lab_ScoreTip")) << "a challenge's reward carries no score";
        EXPECT_FALSE(ShownIn(card, "lab_getscore"));
    }
    EXPECT_TRUE(ShownIn(self, "lab_SelfScoreTip")) << "the round's scores after their captions";
    EXPECT_TRUE(ShownIn(other, "lab_OtherScoreTip"));
    // The page keeps the plain number; the commas exist only in the label.
    EXPECT_EQ(1234567, Page()->mMyScore);
    ASSERT_TRUE(FramesUntil([this] { return Shown("pic_BlackCov"); }, 120));
    ASSERT_TRUE(Press("pic_BlackCov"));
    Frames(10);
    ASSERT_TRUE(Snapshot("pvp_result_challenge_won"));
    EXPECT_TRUE(Shown("btn_RestartSelfWin"));

    // Answering the rival's open challenge: the begin screen takes that challenge's reward.
    PkgCS::challengesimpleinfo open{};
    FakePackages::CopyText(open.senderOpenId, Rival());
    FakePackages::CopyText(open.receiverOpenId, VeyGame::SignedInPlayer()->GetOpenId());
    // The record has no winner, so it is open, and the rival is the sender: a challenge waiting
    // for the player's answer.
    open.challengeId = 3001;
    open.value2 = 77;
    VeyGame::SignedInPlayer()->GetChallengeSystem()->RefreshChallengeInfo(1, &open, nullptr);
    PendingChallenge(1);
    // Stage 3 is the begin screen of an answer, stage 0 that of the player's own challenge.
    Page()->ControlModule(3);
    Page()->RefreshPVPScoreInfo(0, "", 0);
    EXPECT_EQ(77, Page()->mRewardId);
    // The stake shows the 500 gold of detail 77, found through the pending answer's record.
    EXPECT_EQ("500", LabelIn(VeyGame::FindControl<ZoGUIPanel>(Page()->mBegin.pan, "pan_contend"), "lab_addnum"));
    EXPECT_EQ("", LabelIn(VeyGame::FindControl<ZoGUIPanel>(Page()->mBegin.pan, "pan_OtherRank"), "lab_OtherScore"))
        << "no rival's score before the round";
}

// A challenge the rival sent and the player answered: the player's score is the receiver's, the
// rival's the sender's; the rival's money row gives when the player won and takes when he lost,
// while the player's own money row always takes (the round's gold).
TEST_F(PvpResultPage, AChallengeTheRivalSentShowsTheReceiversScoreAsThePlayersAndSignsTheRivalsMoneyByTheOutcome) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(AskPvpRanks());
    const std::string me = VeyGame::SignedInPlayer()->GetOpenId();
    // The scores are listed as the record holds them. In the first row the rival sent 8765 and the
    // player answered with 2345678, so the player's card must show 2,345,678.
    const struct {
        int stage;
        bool won;
        std::size_t rival;  // a friend of his own per case: the records are looked up by the pair
        std::uint32_t senderScore, receiverScore;
        const char *shownMine, *shownTheirs;
    } cases[] = {{4, true, 0, 8765, 2345678, "2,345,678", "8,765"}, {6, false, 1, 3456789, 6543, "6,543", "3,456,789"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        ASSERT_LT(c.rival, Sample().friends.size());
        const std::string rival = Sample().friends[c.rival].openId;
        ASSERT_NE(nullptr, VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(rival));
        PkgCS::challengesimpleinfo done{};
        FakePackages::CopyText(done.senderOpenId, rival);
        FakePackages::CopyText(done.receiverOpenId, me);
        FakePackages::CopyText(done.winnerOpenId, c.won ? me : rival);
        // The ids 3204 and 3206 keep the two records apart.
        done.challengeId = 3200 + c.stage;
        done.senderScore = c.senderScore;
        done.receiverScore = c.receiverScore;
        VeyGame::SignedInPlayer()->GetChallengeSystem()->RefreshChallengeInfo(1, &done, nullptr);
        VeyGame::LocalRecord& pending = VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction();
        // The record alone is not enough here: the fill below names no rival and finds him through
        // this pending answer.
        pending.kind = 1;
        pending.openId = rival;

        Page()->ControlModule(c.stage);
        Page()->RefreshPVPScoreInfo(0, "", 0);
        Frames(2);
        ZoGUIControl* screen = c.won ? Page()->mWin.pan : Page()->mLose.pan;
        ASSERT_NE(nullptr, screen);
        auto* self = VeyGame::FindControl<ZoGUIPanel>(screen, "pan_SelfRank");
        auto* other = VeyGame::FindControl<ZoGUIPanel>(screen, "pan_OtherRank");
        ASSERT_NE(nullptr, self);
        ASSERT_NE(nullptr, other);
        EXPECT_EQ(c.shownMine, LabelIn(self, "lab_SelfScore"));
        EXPECT_EQ(c.shownTheirs, LabelIn(other, "lab_OtherScore"));
        // Taking the sender's score by mistake would give 8765 in the first row and not 2345678.
        EXPECT_EQ(static_cast<int>(c.receiverScore), Page()->mMyScore);
        EXPECT_EQ("+", LabelIn(self, "lab_add")) << "the player's money row";
        EXPECT_EQ(c.won ? "-" : "+", LabelIn(other, "lab_add")) << "the rival's money row";
        // The cups are signed by the outcome on both cards, unlike the player's money row, which
        // has a plus in either case.
        EXPECT_EQ(c.won ? "+" : "-", LabelIn(self, "lab_addwin"));
        EXPECT_EQ(c.won ? "-" : "+", LabelIn(other, "lab_addwin"));
    }
}

// A rival who is no longer among the player's friends is still known from the PvP rank: the card
// takes his name and score from that entry.
TEST_F(PvpResultPage, ARivalNoLongerAFriendShowsOnTheCardFromThePvpRanksEntry) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(AskPvpRanks());
    const std::string me = VeyGame::SignedInPlayer()->GetOpenId();
    const std::string rival = Rival();
    // This lookup goes to the challenge system's rank and not to the player's friends, so it still
    // answers once the friend's row is gone.
    const VeyGame::LocalPlayerInfo* ranked =
        VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPlayerBaseInfoPtrByUin(rival);
    ASSERT_NE(nullptr, ranked);
    // Copied now, so that the later comparison does not rest on a pointer taken before the
    // deletion.
    const std::string name = ranked->name;
    // An empty name would match an empty label, and the check at the end would prove nothing.
    ASSERT_FALSE(name.empty());
    VeyGame::SignedInPlayer()->DeleteRankInfoByUin(rival);
    // Makes sure that the friend's row is really gone, so the name on the card can no longer come
    // from there.
    ASSERT_EQ(nullptr, VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(rival));
    PkgCS::challengesimpleinfo done{};
    FakePackages::CopyText(done.senderOpenId, me);
    FakePackages::CopyText(done.receiverOpenId, rival);
    FakePackages::CopyText(done.winnerOpenId, me);
    done.challengeId = 3300;
    done.senderScore = 1234567;
    done.receiverScore = 7654;
    VeyGame::SignedInPlayer()->GetChallengeSystem()->RefreshChallengeInfo(1, &done, nullptr);

    Page()->ControlModule(4);
    // The rival is named outright, so the finished record is found by his id although he is no
    // friend any more.
    Page()->RefreshPVPScoreInfo(1, rival, 0);
    Frames(2);
    auto* other = VeyGame::FindControl<ZoGUIPanel>(Page()->mWin.pan, "pan_OtherRank");
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(name, LabelIn(other, "lab_OtherName"));
    // The score comes from the finished record, where the rival was the receiver.
    EXPECT_EQ("7,654", LabelIn(other, "lab_OtherScore"));
}

}  // namespace
