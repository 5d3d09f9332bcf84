// The PvP result page in a live match: what the stake brings each side on every match panel, the
// landlord icons, the get-more lines, the rival's status marks and phrase in the lobby and in the
// round result's scene, the return to a running match, and the draw's message.
#include <string>

#include "ChallengeSystem.h"
#include "ControlLookup.h"
#include "IconId.h"
#include "MainWindowComp.h"
#include "MatchSystem.h"
#include "PVPScoreAccountsImpl.h"
#include "PageTouch.h"
#include "PvpNewMatchImpl.h"
#include "ReplySets.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TimedResultTestSupport.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace {

using namespace VeyGame;
using TimedResultTest::ResultScene;

// Two match configurations of the tests' own: a gold match (stake 1000, fee 100) and a diamond one
// (stake 20, fee 2), both for 50 cups, 3000 points a win and 1000 a loss.
constexpr std::int32_t kMatchGold = 21;
constexpr std::int32_t kMatchDiamond = 22;
// The round's gold.
constexpr std::int32_t kMatchRoundGold = 50;

// The tests here share the signed-in player's one MatchSystem and the one result page. A test
// enters the lobby first, then sets the match with ChooseMatch, then switches and fills the page
// with ShowMatchStage, because the filled amounts come from the match chosen before.
class PvpMatchPage : public ResultScene {
protected:
    // The landlord check is a static, so it outlives the signed-in player of one test. It is put
    // back before the base fixture tears down, so that the next test starts from the old value.
    void TearDown() override {
        MatchSystem::s_LandLordCheck = mLandLordCheck;
        ResultScene::TearDown();
    }
    ::testing::AssertionResult InLobby() {
        // Saved on entry, before a test can change it, because TearDown writes the field back
        // whatever happened in between.
        mLandLordCheck = MatchSystem::s_LandLordCheck;
        LeadPetWithoutBonus();
        if (auto in = SignIn(); !in) return in;
        return EnterWorld(LOAD_MAINWINDOW);
    }
    // Looked up anew on each call: a change of scene can delete the page or put another in its
    // place, so a pointer kept across EnterWorld must not be dereferenced.
    static PVPScoreAccountsImpl* Page() { return PvpResultPage(); }
    static MatchSystem* Match() { return VeyGame::SignedInPlayer()->GetMatchSystem(); }
    // The tests' configurations, and the match chosen with a rival who is no friend.
    static void ChooseMatch(std::int32_t id) {
        // The rows are filled by position. The expected amounts read the columns as id, gold
        // stake, diamond stake, cups, gold fee and diamond fee, with the scores for a win and a
        // loss at the end. Swapping two columns would still compile and silently change each
        // expected figure.
        PkgCS::PvpMatchRewardConfig rows[2]{};
        rows[0] = {kMatchGold, 1000, 0, 50, 100, 0, 0, 3000, 1000};
        rows[1] = {kMatchDiamond, 0, 20, 50, 0, 2, 1, 3000, 1000};
        Match()->RefreshConfig(2, rows);
        // A bet state of 1 makes the refresh fill nothing, so each choice starts from 0. A test
        // that wants the idle match sets the state after this call.
        Match()->mBetState = 0;
        Match()->mChosenType = id;
        // Only the id and the name are replaced. A rivalFlag set by a test stays on the rival
        // through later choices of a match.
        LocalRivalInfo& rival = Match()->GetRival();
        rival.openId = "MATCH0001";
        rival.nickname = "Mira";
    }
    // Switches to stage with the round's gold and fills the match panel.
    static void ShowMatchStage(int stage) {
        // The stage and the gold go in before the refresh because the amounts depend on both: the
        // gold match reads 1900 at stage 8, but 1950 at stage 12, where the round's 50 is added.
        Page()->ControlModule(stage);
        AccountData round;
        round.gold = kMatchRoundGold;
        Page()->SetAccountData(round);
        Page()->RefreshMatchScoreInfo(0, "", 0);
    }
    static std::string LabelUnder(const char* screen, const char* row, const char* name) {
        auto* panel = VeyGame::FindControl<ZoGUIPanel>(VeyGame::FindControl<ZoGUIPanel>(Page(), screen), row);
        auto* label = VeyGame::FindControl<ZoGUILabel>(panel, name);
        return label != nullptr ? label->GetTextA() : std::string("<none>");
    }
    template <typename T>
    static T* ControlUnder(const char* screen, const char* row, const char* name) {
        return VeyGame::FindControl<T>(
            VeyGame::FindControl<ZoGUIPanel>(VeyGame::FindControl<ZoGUIPanel>(Page(), screen), row), name);
    }

    // TearDown writes this back even when InLobby was not called, so a test with its own way into
    // the lobby must fill it itself.
    std::int32_t mLandLordCheck = 0;
};

// Walks one page through ten pairs of match and stage. The pot is both stakes less the fee: 2 *
// 1000 - 100 = 1900 gold, or 2 * 20 - 2 = 38 diamonds.
TEST_F(PvpMatchPage, EachMatchPanelShowsWhatTheStakeBringsEachSide) {
    ASSERT_TRUE(InLobby());
    struct Case {
        const char* name;
        std::int32_t match;
        int stage;
        const char* screen;
        const char* row;
        // "+" or "-" and the amount of the main gain, cups, diamonds; the score shown.
        const char* add;
        // In the gold match this is the pot, plus the round's 50 once a rival is found or the
        // match is won: 1900 + 50 = 1950. The diamond match shows its pot of 38 while searching,
        // but on the result cards only the round's 50, since the pot then stands in the diamond
        // line.
        const char* addnum;
        const char* addwin;
        const char* winnum;
        const char* adddia;
        // Stays 0 in the gold match, and after a lost diamond match too: a loss shows no amount
        // for the lost stake.
        const char* adddianum;
        // Follows the screen and not the card's side: both cards of the win screen read 3000 and
        // both of the lose screen 1000.
        const char* score;
    } cases[] = {
        {"gold: searching", kMatchGold, 8, "pan_MatchBegin", "pan_contend", "+", "1900", "+", "50", "+", "0", "3000"},
        {"gold: rival found", kMatchGold, 9, "pan_MatchBegin", "pan_contend", "+", "1950", "+", "50", "+", "0", "3000"},
        {"gold: waiting", kMatchGold, 10, "pan_SelfResult", "pan_contend", "+", "1900", "+", "50", "+", "0", "3000"},
        {"gold: won, own", kMatchGold, 12, "pan_SelfWinResult", "pan_SelfRank", "+", "1950", "+", "50", "+", "0",
         "3000"},
        {"gold: won, rival", kMatchGold, 11, "pan_SelfWinResult", "pan_OtherRank", "-", "1950", "-", "50", "+", "0",
         "3000"},
        {"diamond: searching", kMatchDiamond, 8, "pan_MatchBegin", "pan_contend", "+", "38", "+", "50", "+", "38",
         "3000"},
        {"diamond: won, own", kMatchDiamond, 12, "pan_SelfWinResult", "pan_SelfRank", "+", "50", "+", "50", "+", "38",
         "3000"},
        {"diamond: won, rival", kMatchDiamond, 12, "pan_SelfWinResult", "pan_OtherRank", "+", "50", "-", "50", "-",
         "38", "3000"},
        {"gold: lost, own", kMatchGold, 13, "pan_SelfLoseResult", "pan_SelfRank", "+", "50", "-", "50", "+", "0",
         "1000"},
        {"diamond: lost, rival", kMatchDiamond, 14, "pan_SelfLoseResult", "pan_OtherRank", "+", "50", "+", "50", "+",
         "0", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Chosen again for each row, since the row before may have left the other match behind.
        ChooseMatch(c.match);
        ShowMatchStage(c.stage);
        EXPECT_EQ(c.add, LabelUnder(c.screen, c.row, "lab_add"));
        EXPECT_EQ(c.addnum, LabelUnder(c.screen, c.row, "lab_addnum"));
        EXPECT_EQ(c.addwin, LabelUnder(c.screen, c.row, "lab_addwin"));
        EXPECT_EQ(c.winnum, LabelUnder(c.screen, c.row, "lab_winnum"));
        EXPECT_EQ(c.adddia, LabelUnder(c.screen, c.row, "lab_adddia"));
        EXPECT_EQ(c.adddianum, LabelUnder(c.screen, c.row, "lab_adddianum"));
        EXPECT_EQ(c.score, LabelUnder(c.screen, c.row, "lab_getscore"));
        // The cups after their cup, the score after its caption.
        auto* cup = ControlUnder<ZoGUIPicture>(c.screen, c.row, "pic_WinCup");
        EXPECT_TRUE(cup->mVisible);
        // (The stake's panel pops up, the cards slide in at their size.)
        if (std::string(c.row) != "pan_contend") {
            // The icon is compared only on the sliding cards, because a panel still popping up
            // draws its picture at another size.
            EXPECT_TRUE(PageTest::ShowsIcon(cup, VeyGame::kIconWinsCup));
        }
        auto* scoreTip = ControlUnder<ZoGUILabel>(c.screen, c.row, "lab_ScoreTip");
        EXPECT_TRUE(scoreTip->mVisible);
        EXPECT_EQ("Score", scoreTip->GetTextA());
    }
    // The live rival's card: his name from the match, no wins for one who is no friend.
    EXPECT_EQ("Mira", LabelUnder("pan_SelfLoseResult", "pan_OtherRank", "lab_OtherName"));
    // These checks read the lose screen as the table's last row, stage 14, left it.
    EXPECT_EQ("0", LabelUnder("pan_SelfLoseResult", "pan_OtherRank", "lab_Numwin"));
    // A match knows both pets' attack: each after its caption.
    EXPECT_TRUE(ControlUnder<ZoGUILabel>("pan_SelfLoseResult", "pan_SelfRank", "lab_SelfpetAtTip")->mVisible);
    EXPECT_TRUE(ControlUnder<ZoGUILabel>("pan_SelfLoseResult", "pan_OtherRank", "lab_OtherpetAtTip")->mVisible);
    // Only that some attack is shown is checked; its value is left open.
    EXPECT_NE("", LabelUnder("pan_SelfLoseResult", "pan_OtherRank", "lab_OtherpetAtScore"));

    // An idle match fills nothing.
    ChooseMatch(kMatchGold);
    // Fills the panel with the gold match's 1900 first, so that a later fill can be told apart:
    // the diamond match would write 38.
    ShowMatchStage(8);
    ChooseMatch(kMatchDiamond);
    // Set after ChooseMatch, which puts the state back to 0. The refresh is then called directly,
    // because ShowMatchStage would switch the stage and reset the panel whose old text is being
    // checked.
    Match()->mBetState = 1;
    Page()->RefreshMatchScoreInfo(0, "", 0);
    EXPECT_EQ("1900", LabelUnder("pan_MatchBegin", "pan_contend", "lab_addnum"));
    Frames(8);
    // The search's banner beats on behind its words while the search lasts.
    auto* search = VeyGame::FindControl<ZoGUIPanel>(Page(), "pan_MatchBegin");
    // Either of two labels can carry the banner, so the visible one is taken and the test does not
    // depend on which it is.
    const ZoGUIControl* banner = nullptr;
    for (const char* name : {"lab_AniBegin", "lab_TuVSDsBegin"}) {
        auto* shown = VeyGame::FindControl<ZoGUILabel>(search, name);
        if (shown != nullptr && shown->mVisible) banner = shown;
    }
    ASSERT_NE(nullptr, banner);
    // Asserted before the next line takes the front of the animation list, which must not be empty
    // there.
    ASSERT_TRUE(PageTest::PlaysActor(banner, "versus_flash"));
    // The search has no fixed length, so its flash must loop; the flash of a challenge's begin
    // screen plays only once.
    EXPECT_TRUE(banner->mFireAnimList.front()->GetActor()->mLoop);
    ASSERT_TRUE(Snapshot("pvp_match_searching"));

    ChooseMatch(kMatchGold);
    // Stage 11 is the win by a big margin, stage 12 the ordinary one.
    ShowMatchStage(11);
    ASSERT_TRUE(FramesUntil([this] { return Shown("pan_tongbu"); }, 120));
    Frames(10);
    ASSERT_TRUE(Snapshot("pvp_match_won_big"));
}

// Goes from a plain match to a rich one and back to plain for the table of get-more lines.
TEST_F(PvpMatchPage, ARichMatchShowsBothLandlordIconsAndTheGetMoreLinesAddThePotOnlyToAWonGoldMatch) {
    ASSERT_TRUE(InLobby());
    ChooseMatch(kMatchGold);
    ShowMatchStage(12);
    EXPECT_FALSE(Page()->mWin.pic_RichSelfIcon->mVisible) << "neither player is a landlord";
    EXPECT_FALSE(Page()->mWin.pic_RichOtherIcon->mVisible);
    EXPECT_FALSE(Page()->mWin.btn_report->mVisible);
    for (ZoGUIPicture* face : {Page()->mWinCards.self.pic_Defaule, Page()->mWinCards.other.pic_Defaule})
        EXPECT_TRUE(PageTest::ShowsIcon(face, VeyGame::kIconDefaultHead100))
            << "a card's default head at its 100 pixels";

    // With the check set to the chosen match's id, the match counts as rich and both sides get the
    // crown.
    MatchSystem::s_LandLordCheck = kMatchDiamond;
    ChooseMatch(kMatchDiamond);
    // Set after the match is chosen and before the stage is filled, because the fill decides
    // whether the report button shows.
    Match()->GetRival().rivalFlag = true;
    ShowMatchStage(12);
    EXPECT_TRUE(Page()->mWin.pic_RichSelfIcon->mVisible) << "a rich match";
    EXPECT_TRUE(Page()->mWin.pic_RichOtherIcon->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(Page()->mWin.pic_RichSelfIcon, VeyGame::kIconPvpCrownResult));
    EXPECT_TRUE(PageTest::ShowsIcon(Page()->mWin.pic_RichOtherIcon, VeyGame::kIconPvpCrownResult));
    EXPECT_TRUE(Page()->mWin.btn_report->mVisible) << "the rival may be reported";
    // Put back here and not only in TearDown, so that the table below runs without a rich match.
    MatchSystem::s_LandLordCheck = mLandLordCheck;

    // The first line holds the pot in gold, 1900, for both kinds of win. It is 0 for a loss, for
    // the waiting stage and for a won diamond match, whose pot is not gold.
    struct Case {
        std::int32_t match;
        int stage;
        const char* gold;
    } cases[] = {{kMatchGold, 12, "1900"},
                 {kMatchGold, 11, "1900"},
                 {kMatchGold, 13, "0"},
                 {kMatchGold, 10, "0"},
                 {kMatchDiamond, 12, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ChooseMatch(c.match);
        ShowMatchStage(c.stage);
        // Only stage 13 has its lines on the lose screen; the waiting stage 10 is checked on the
        // win screen's panel like the wins.
        const bool lost = c.stage == 13;
        ZoGUIPanel* more = lost ? Page()->mLose.pan_more : Page()->mWin.pan_more;
        // The last argument picks the sign of the round's line: 0 leaves the plus, 1 turns it to a
        // minus, as the check after the loop shows.
        Page()->RefreshMatchBonueGetMore(lost ? Page()->mLoseCards.more : Page()->mWinCards.more, 0);
        EXPECT_EQ(c.gold, PageTest::ControlOrFail<ZoGUILabel>(more, "lab_winnum1")->GetTextA());
        EXPECT_EQ("+", PageTest::ControlOrFail<ZoGUILabel>(more, "lab_addwin1")->GetTextA());
        EXPECT_EQ(std::to_string(kMatchRoundGold),
                  PageTest::ControlOrFail<ZoGUILabel>(more, "lab_winnum2")->GetTextA());
    }
    Page()->RefreshMatchBonueGetMore(Page()->mLoseCards.more, 1);
    EXPECT_EQ("-", PageTest::ControlOrFail<ZoGUILabel>(Page()->mLose.pan_more, "lab_addwin2")->GetTextA());
}

TEST_F(PvpMatchPage, TheReturnToARunningMatchIsIgnoredWhileAStageShows) {
    ASSERT_TRUE(InLobby());
    ChooseMatch(kMatchGold);
    // The stage to return to differs from the one shown next, so the current stage tells whether
    // the message was taken.
    Match()->mRematchStage = 13;
    Page()->ControlModule(12);
    Post(215);
    EXPECT_EQ(12, Page()->GetCurStage());
    // An ignored return must not start the polling for chat either.
    EXPECT_FALSE(Match()->mChatPollOn);

    // With the controls reset no stage is showing, so the very same message is now acted on.
    Page()->ResetAllControl();
    Post(215);
    EXPECT_EQ(13, Page()->GetCurStage()) << "the stored stage again";
    EXPECT_TRUE(Page()->mRivalInfoShown);
    EXPECT_TRUE(Match()->mChatPollOn);
    ASSERT_TRUE(FramesUntil([this] { return Shown("pan_tongbu"); }, 120)) << "the match bar follows the cards";
    // Nothing here calls the refresh, so the score of 1000 shows that the return fills the cards
    // by itself.
    EXPECT_EQ("1000", LabelUnder("pan_SelfLoseResult", "pan_SelfRank", "lab_getscore"));
}

TEST_F(PvpMatchPage, TheRivalsReadyLeaveAndChatShowInTheLobby) {
    ASSERT_TRUE(InLobby());
    ChooseMatch(kMatchGold);
    ShowMatchStage(12);
    ASSERT_TRUE(FramesUntil([this] { return Shown("pan_tongbu"); }, 120));
    EXPECT_FALSE(Page()->mWin.picc_Otherstatus->mVisible) << "no mark before the rival's status";

    // The marks are checked only after both messages, when each side must stand at ready.
    Post(211);
    Post(213);
    Frames(8);
    EXPECT_TRUE(Page()->mWin.picc_Otherstatus->mVisible);
    EXPECT_EQ(0u, Page()->mWin.picc_Otherstatus->mIndex) << "ready";
    EXPECT_TRUE(Page()->mWin.picc_Selfstatus->mVisible);
    // The lose screen is hidden at stage 12, yet its mark is set too: the status goes to both
    // result screens.
    EXPECT_EQ(0u, Page()->mLose.picc_Selfstatus->mIndex);

    // The rival's phrase is shown as he typed it.
    Match()->mChatText = "%s <b>rematch?</b>";
    // The phrase holds a percent sign and tags on purpose. Used as a format string or read as
    // markup, it would come out changed or worse.
    Post(214);
    EXPECT_EQ("%s <b>rematch?</b>", Page()->mWin.lab_OtherWintips->GetTextA());
    EXPECT_EQ("%s <b>rematch?</b>", Page()->mLose.lab_OtherWintips->GetTextA());
    Match()->mChatText.clear();
    Post(214);
    EXPECT_EQ("%s <b>rematch?</b>", Page()->mWin.lab_OtherWintips->GetTextA()) << "an empty chat changes nothing";

    // Turned on by hand, so that finding it off below proves the rival's leaving stopped it.
    Match()->mIdlePollOn = true;
    Post(210);
    Frames(8);
    EXPECT_TRUE(Shown("lab_Nobodytips"));
    EXPECT_EQ(1u, Page()->mWin.picc_Otherstatus->mIndex) << "left";
    ASSERT_TRUE(PvpBinds(Page()));
    // Without a rival there is no rematch, so the button is disabled.
    EXPECT_FALSE(PvpUi(Page()).btn_Restart->mEnable);
    EXPECT_FALSE(Match()->mIdlePollOn);
    ASSERT_TRUE(Snapshot("pvp_match_rival_left_lobby"));

    Post(218);
    EXPECT_FALSE(PvpUi(Page()).pan_tongbu_btn_Confirm->mEnable) << "the match goes on: no leaving";
}

}  // namespace

namespace {

// The message box belongs to no scene and can be answered after the page that opened it is gone,
// so its answer must not reach the deleted page or end the match.
TEST_F(PvpMatchPage, TheDrawBoxAnsweredAfterItsPageWasDeletedDoesNothing) {
    // This test does not go through InLobby, because the heartbeat's reply has to be removed
    // between the sign-in and the lobby. It therefore saves the landlord check itself.
    mLandLordCheck = MatchSystem::s_LandLordCheck;
    LeadPetWithoutBonus();
    ASSERT_TRUE(SignIn());
    // The heartbeats stay unanswered: the test sets the outcome itself.
    Server().ClearReply(432);
    ASSERT_TRUE(EnterWorld(LOAD_MAINWINDOW));
    // The match has to be chosen before the result scene loads, since the page there goes to the
    // waiting stage on its own.
    ChooseMatch(kMatchGold);
    ASSERT_TRUE(EnterWorld(LOAD_ACCOUNTS));
    ASSERT_NE(nullptr, Page());
    ASSERT_NE(nullptr, Page()->mAccountsComp) << "the round result owns the page";
    // Kept only to compare addresses after the scene change; by then the page it points to may be
    // deleted.
    const PVPScoreAccountsImpl* shown = Page();
    ASSERT_TRUE(FramesUntil([] { return Page()->GetCurStage() == 10; }, 30)) << "the match's waiting stage";
    // Stage 15 is the draw, which shows a message box.
    Page()->ControlModule(15);
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 10));
    EXPECT_EQ(std::vector<std::string>{Text(kTextMatchDraw)}, Boxes().back().texts) << "the draw's box";

    // A switch of scene under the box (a kick-off) deletes the page that showed it.
    ASSERT_TRUE(EnterWorld(LOAD_MAINWINDOW));
    // A new page may be built at the freed address, so an equal pointer alone does not mean that
    // the old page survived. A page without the round result as its owner counts as new.
    EXPECT_TRUE(Page() == nullptr || Page() != shown || Page()->mAccountsComp == nullptr);
    ASSERT_FALSE(Boxes().empty()) << "the box outlives the scene";
    ASSERT_TRUE(AnswerBox(0));
    Frames(2);
    EXPECT_TRUE(VeyGame::SignedInPlayer()->IsMatch()) << "the draw's answer ended nothing";
    // Leaving a match sets the chosen type to 0, so the kept id shows that no leave took place.
    EXPECT_EQ(kMatchGold, Match()->mChosenType);
}

}  // namespace
