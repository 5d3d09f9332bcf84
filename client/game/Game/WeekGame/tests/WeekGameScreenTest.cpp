// The weekly contest's world entered as the result world enters it, on the fake game server's
// contest: its screen with the week's ranking, the star boxes and the tickets, its start, the
// get-ticket panel, the box button, the rank tips and the way back.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Game.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PuzzleMapConfig.h"
#include "PuzzleSystem.h"
#include "SafeFormat.h"
#include "ShareAppsStandIn.h"
#include "SignedInPlayer.h"
#include "WeekGameMainWindowImpl.h"
#include "WeekGameRewardWindowImpl.h"
#include "WeekGameSystem.h"
#include "WeekGameWeeklyRewardUIController.h"
#include "WeeklyRank2Frame.h"
#include "WorldLoader.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoStringUtil.h"

namespace {

// Puts the platform bridge's log-in kind back when it goes.
struct WeekLoginKept {
    // Reads the value when it is made, so it has to be declared before the platform is changed. As
    // a local it also writes the value back when a failed ASSERT leaves the test early.
    WeekLoginKept() : platform(VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform) {}
    ~WeekLoginKept() { VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = platform; }
    std::int32_t platform;
};

// Tests shape the contest through Sample() first and then call EnterContest(). Changes made later
// go to the client's own model through Contest(), and event 139 then makes the screen rebuild its
// rows.
class WeekGameScreen : public PageTest::PageHarness {
protected:
    // The sample's contest: one ticket, 23 stars against boxes at 5 to 30, three friends with a
    // weekly record (two scores, one best score only), so the two fillers join them.
    void SetUp() override {
        // Tests that loop over cases call TearDown() and SetUp() by hand between them, so the
        // contest id is written here again for every case.
        PageHarness::SetUp();
        Sample().weekContest.id = 7;
    }

    ::testing::AssertionResult EnterContest() {
        // The first step that fails is returned with its own message, so wrapping the call in
        // ASSERT_TRUE tells which one it was. Success means signed in, in the contest's world and
        // every control bound.
        if (auto signedIn = SignIn(); !signedIn) return signedIn;
        if (auto entered = EnterWorld(VeyGame::LOAD_WEEKGAME); !entered) return entered;
        return PageTest::Binds<VeyGame::WeeklyRankbeginBinder>(Screen());
    }

    // Looked up anew at each call instead of kept, and null when there is no such panel. Tests
    // dereference it directly only after EnterContest() has passed.
    static VeyGame::WeekGameMainWindowImpl* Screen() {
        return ZoDynamicCast<VeyGame::WeekGameMainWindowImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_WeekGameMainWindow, false));
    }
    // The screen's controls, read through the test's own binder (null members without a screen);
    // EnterContest asserts that they bind, so that a missing control stops a test by its name.
    static VeyGame::WeeklyRankbeginBinder ScreenUi() {
        // EXPECT is used because the ASSERT macros of googletest cannot stand in a function that
        // returns a value. After a failed bind the caller still gets the binder, so a member may
        // be null.
        VeyGame::WeeklyRankbeginBinder shown;
        if (Screen() != nullptr) {
            EXPECT_TRUE(PageTest::Binds(shown, Screen()));
        }
        return shown;
    }
    // A reference to the live model of the signed-in player, not a copy: what a test adds here is
    // what the screen reads.
    static VeyGame::WeekGameSystem& Contest() { return VeyGame::SignedInPlayer()->GetWeekGameSystem(); }

    // Whether the control of that name under root is visible; a failure naming it when it is missing.
    static bool VisibleIn(ZoGUIControl* root, const char* name) {
        // Only the control's own flag counts; a hidden parent makes no difference. A missing name
        // adds a failure and gives false, so even an EXPECT_FALSE on it cannot pass unnoticed.
        const ZoGUIControl* control = VeyGame::FindControl<ZoGUIControl>(root, name);
        if (control == nullptr) ADD_FAILURE() << "no control " << name;
        return control != nullptr && control->mVisible;
    }
    // A shown row's label text, by the row's place in the list.
    static std::string RowText(unsigned long row, const std::string& name) {
        // An empty result covers several cases alike: no list, no such row, no such label, or a
        // label that is hidden. Tests use this to show that a label is not in use, as with a
        // filler's lab_name.
        ZoGUIListBoxCol* list = ScreenUi().WeeklyRankList;
        ZoGUIControl* item = list != nullptr ? list->GetItem(row) : nullptr;
        auto* label = VeyGame::FindControl<ZoGUILabel>(item, name);
        if (label == nullptr || !label->mVisible) return std::string();
        // A conditional label shows the text of its chosen alternative.
        if (auto* alternatives = ZoDynamicCast<ZoGUILabelCondition>(label)) {
            // The chosen index is checked against the list first; one beyond its end gives an
            // empty text instead of a read past it.
            return alternatives->mIndex < alternatives->mRenderTextList.size()
                       ? ZoStringUtil::UnicodeToUTF8(alternatives->mRenderTextList[alternatives->mIndex].mText)
                       : std::string();
        }
        return ZoStringUtil::UnicodeToUTF8(label->mText);
    }

    // Searches all the recorded ids, so an event from before a press counts too. Tests that tie an
    // event to one press call ClearEvents() just before it.
    bool Heard(std::int32_t id) const {
        const std::vector<std::int32_t> ids = EventIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // Returns at once when the event was already heard, and gives up quietly after 60 frames. The
    // caller has to check the outcome itself.
    void Await(std::int32_t id) {
        for (int i = 0; i < 60 && !Heard(id); ++i) Frames(1);
    }
};

TEST_F(WeekGameScreen, ShowsTheWeeksRankingStarsAndTickets) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    VeyGame::WeekGameMainWindowImpl* screen = Screen();
    ASSERT_NE(nullptr, screen);
    EXPECT_TRUE(screen->mVisible);
    EXPECT_TRUE(Shown("WeeklyRankList"));

    // The fillers first, then the friends by weekly score; the best-score-only friend last.
    ASSERT_EQ(5u, ScreenUi().WeeklyRankList->GetItemCount());
    // Ranks 1 to 3 stand in lab_Medals, later ones in lab_Rank, as the fifth row shows below. Rows
    // count from 0, so row 0 holds rank 1.
    EXPECT_EQ("1", RowText(0, "lab_Medals"));
    EXPECT_TRUE(RowText(0, "lab_name").empty()) << "a filler shows its own name label";
    EXPECT_EQ("88,888", RowText(0, "lab_Score"));
    // Rows 0 and 1 are the two fillers, which makes row 2 the first real player.
    EXPECT_EQ("Fenna", RowText(2, "lab_name"));
    EXPECT_EQ("4,200", RowText(2, "lab_Score"));
    EXPECT_EQ("Ivo", RowText(3, "lab_name"));
    // The name carries a format sign and markup on purpose: used as a format string or read as
    // rich text, it would come out changed.
    EXPECT_EQ("%s <b>Bold</b>", RowText(4, "lab_name")) << "names are plain text";
    EXPECT_TRUE(RowText(4, "lab_Score").empty()) << "no score this week: the best one instead";
    EXPECT_EQ("Best: 2,500", RowText(4, "labc_last"));
    EXPECT_EQ("5", RowText(4, "lab_Rank"));

    // The second number is the threshold of the next box, not the last one: 23 stars are past 20,
    // so the box at 25 is next.
    EXPECT_EQ("23/25", Label("lab_keyposnum"));
    EXPECT_EQ("5", Label("lab_ArrowScore1"));
    EXPECT_EQ("30", Label("lab_ArrowScore6"));
    EXPECT_EQ("4", Label("lab_boxTips")) << "23 stars pass the boxes at 5, 10, 15 and 20";
    // The box has three pictures, one at a time: pic_AniBox while a box can be opened, pic_box
    // while none is reached, and pic_nobox once all are taken.
    EXPECT_TRUE(Shown("pic_AniBox")) << "a box can be opened";
    EXPECT_FALSE(Shown("pic_box"));
    // The box, a filler's face and a friend's placeholder are drawn at the size they are shown.
    EXPECT_TRUE(
        PageTest::ShowsIcon(VeyGame::FindControl<ZoGUIControl>(Screen(), "pic_AniBox"), VeyGame::kWeeklyBoxOpen));
    ZoGUIControl* filler = ScreenUi().WeeklyRankList->GetItem(0ul);
    EXPECT_TRUE(PageTest::ShowsIcon(VeyGame::FindControl<ZoGUIControl>(filler, "pic_NPC1"), VeyGame::kWeeklyNpc1));
    EXPECT_TRUE(PageTest::ShowsIcon(VeyGame::FindControl<ZoGUIControl>(filler, "pic_Defaule"), VeyGame::kWeeklyAvatar));
    // The first three places stand on the medals' plain faces, over them.
    for (unsigned long place = 0; place < 3; ++place) {
        ZoGUIControl* row = ScreenUi().WeeklyRankList->GetItem(place);
        auto* medal = VeyGame::FindControl<ZoGUIPictureCondition>(row, "PicCon_Medals");
        // The icon is worked out from the place, so the three plain medal icons must have
        // consecutive ids: place 2 needs kWeeklyMedal1Plain + 2.
        EXPECT_TRUE(PageTest::ShowsListedIcon(medal, VeyGame::kWeeklyMedal1Plain + static_cast<std::uint32_t>(place)));
        auto* number = VeyGame::FindControl<ZoGUIControl>(row, "lab_Medals");
        ASSERT_NE(nullptr, number);
        ASSERT_NE(nullptr, medal);
        EXPECT_TRUE(number->mVisible);
        // The order in a child list says what is drawn on top only among children of one parent,
        // so this has to hold before the positions are compared.
        EXPECT_EQ(number->mParent, medal->mParent);
        // Index 0 is the front, so the number needs the smaller index. Were it missing from the
        // list, std::find would give the end and the comparison would fail as well.
        const auto& siblings = medal->mParent->mChildren;
        // The front child is drawn on top.
        EXPECT_LT(std::distance(siblings.begin(), std::find(siblings.begin(), siblings.end(), number)),
                  std::distance(siblings.begin(), std::find(siblings.begin(), siblings.end(), medal)))
            << "the number is drawn over the medal";
    }
    // The one ticket of the sample. While a ticket is left the start button shows and pan_notimes
    // stays hidden.
    EXPECT_EQ("1", Label("lab_timesTips"));
    EXPECT_TRUE(Shown("btn_start"));
    EXPECT_FALSE(Shown("pan_notimes"));
    // The exact text depends on the time left in the week, so only its presence is checked here;
    // the wording has a test of its own.
    EXPECT_FALSE(Label("lab_lefttime_Weeklyrank").empty());
    ASSERT_TRUE(Snapshot("WeekGameScreen"));
}

TEST_F(WeekGameScreen, StartWithATicketLocksThePageAndPlaysTheNextStage) {
    // Two stages are finished, so the run must start at stage 3, which is checked at the end.
    Sample().weekContest.finishedStage = 2;
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_start"));
    Frames(1);
    // One frame after the press the request is out, but the reply is not awaited yet. The lock on
    // the button has to be checked in this gap.
    ASSERT_EQ(1u, Sent(PkgCS::kCmdWeekMatchStartReq).size());
    EXPECT_FALSE(ScreenUi().btn_start->mEnable) << "a start waiting for the server locks the page";
    // Press() has to fail on the disabled button, so a second touch cannot send a second request.
    EXPECT_FALSE(Press("btn_start"));
    Await(142);
    ASSERT_TRUE(Heard(142));
    // The world changes some frames after event 142. The limit of 200 frames turns a load that
    // never ends into a failed check below instead of a hang.
    for (int i = 0; i < 200 && VeyGame::Game::self->GetWorldLoader()->GetCurrentType() != VeyGame::LOAD_PUZZLEGAME;
         ++i) {
        Frames(1);
    }
    EXPECT_EQ(VeyGame::LOAD_PUZZLEGAME, VeyGame::Game::self->GetWorldLoader()->GetCurrentType());
    const VeyGame::StageIDStruct stage = VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID;
    EXPECT_EQ(100000, stage.activityId);
    // The stage after the finished one: 2 + 1.
    EXPECT_EQ(3, stage.stageId);
    // The page is still found in the panel center after the contest's world has gone, so a pointer
    // to that world's component must have been cleared, or it would dangle.
    EXPECT_EQ(nullptr, Screen()->mWeekGameUIComp) << "the page forgets the component that went";
}

TEST_F(WeekGameScreen, ARefusedStartSaysSoAndFreesTheButton) {
    Sample().weekContest.start = "refuse";
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_start"));
    // The refusal arrives as a message box some frames later. The ASSERT after the loop is needed
    // because front() on an empty list is undefined.
    for (int i = 0; i < 60 && Boxes().empty(); ++i) Frames(1);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(530431), Boxes().front().texts.at(0));
    // The press locked the button, and the refusal has to undo that, or the player could not try
    // again without leaving the page.
    EXPECT_TRUE(ScreenUi().btn_start->mEnable);
}

TEST_F(WeekGameScreen, AFullContestKeepsTheButtonLocked) {
    Sample().weekContest.start = "full";
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_start"));
    for (int i = 0; i < 60 && Boxes().empty(); ++i) Frames(1);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(530430), Boxes().front().texts.at(0));
    // The difference from a refused start: another try in a full contest would bring nothing, so
    // the lock from the press stays.
    EXPECT_FALSE(ScreenUi().btn_start->mEnable);
}

TEST_F(WeekGameScreen, WithoutATicketStartOpensTheTicketPanel) {
    // No ticket is left, but sharing and playing can still earn one. That is why the start button
    // remains and leads to the panel; with both used up, pan_notimes takes its place.
    Sample().weekContest.tickets = 0;
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    // At zero the count is hidden, not shown as "0".
    EXPECT_FALSE(Shown("lab_timesTips"));
    ASSERT_TRUE(Press("btn_start"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("pan_times"));
    EXPECT_TRUE(Sent(PkgCS::kCmdWeekMatchStartReq).empty());
    // Games played over games needed for a ticket, here the sample's own 2 and 5.
    EXPECT_EQ("2/5", Label("ProgressBar_task"));
    EXPECT_TRUE(Shown("btn_method1")) << "the play way is open";
    // The chat app of the stored log-in is not installed here: buying takes sharing's place.
    EXPECT_FALSE(Shown("pan_share"));
    EXPECT_TRUE(Shown("pan_buy"));
    EXPECT_EQ("100", Label("lab_Num"));
    // The rank tips have a btn_Closed as well, so the panel is given along with the name.
    ASSERT_TRUE(Press(VeyGame::PanelType_WeekGameMainWindow, "btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_times"));
}

TEST_F(WeekGameScreen, ThePlayWayDoneShowsItsMarkAndTheGamesBeyondTheNeed) {
    Sample().weekContest.tickets = 0;
    // A ticket already earned by playing marks that way as done.
    Sample().weekContest.adventureTickets = 1;
    Sample().weekContest.gamesPlayed = 7;
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_start"));
    ASSERT_TRUE(Settle());
    // The count is not cut off at the need: 7 games of 5 read "7/5".
    EXPECT_EQ("7/5", Label("ProgressBar_task"));
    EXPECT_TRUE(Shown("pic_finished"));
    EXPECT_TRUE(Shown("pan_method1"));
    EXPECT_FALSE(Shown("pan_method"));
}

TEST_F(WeekGameScreen, TheTicketPanelOffersSharingOrBuyingByTheLogIn) {
    struct Case {
        const char* what;
        std::int32_t platform;
        bool appsInstalled;
        std::uint32_t shareTickets;
        // Decides between pan_share and pan_buy; one of them shows and the other must be hidden.
        // The two flags after it are for btn_method1 and btn_method2 inside pan_share.
        bool share;
        bool chatButton;
        bool imButton;
    };
    const Case cases[] = {
        // The share ticket taken: buying, whatever the app.
        {"share taken, IM log-in with its app", 2, true, 1, false, false, true},
        {"IM log-in with its app", 2, true, 0, true, false, true},
        // A guest's buttons stay as the layout has them, and no app is asked for.
        {"guest", 5, false, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before apps and thus destroyed after it. The log-in kind is put back at the end
        // of each pass, so one case cannot colour the next.
        WeekLoginKept kept;
        std::unique_ptr<ShareAppsStandIn> apps;
        // Stays null for the guest. It is dereferenced only where both share and imButton are set,
        // which is true of the second case alone, and that one has the apps.
        if (c.appsInstalled) apps = std::make_unique<ShareAppsStandIn>();
        Sample().weekContest.tickets = 0;
        Sample().weekContest.shareTickets = c.shareTickets;
        // EnterContest() is not used here: the platform has to be replaced after the sign-in and
        // before the world is entered, and that call does both in one go.
        ASSERT_TRUE(SignIn());
        VeyGame::CvPlatformUtil::GetIns()->mAuthData.platform = c.platform;
        ASSERT_TRUE(EnterWorld(VeyGame::LOAD_WEEKGAME));
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Press("btn_start"));
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(Shown("pan_times"));
        EXPECT_EQ(c.share, Shown("pan_share"));
        EXPECT_EQ(!c.share, Shown("pan_buy"));
        if (!c.share) {
            EXPECT_EQ("100", Label("lab_Num"));
        }
        // The play way's button is called btn_method1 too, so the share buttons are looked up
        // under pan_share and not in the whole screen.
        ZoGUIControl* share = Find("pan_share");
        ASSERT_NE(nullptr, share);
        // Checked in the buying case too, where pan_share itself is hidden: VisibleIn() reads the
        // button's own flag, which follows the log-in whichever panel shows.
        EXPECT_EQ(c.chatButton, VisibleIn(share, "btn_method1"));
        EXPECT_EQ(c.imButton, VisibleIn(share, "btn_method2"));
        if (c.share && c.imButton) {
            // The invitation goes to the IM app with the share picture; the screen hears it was sent.
            ZoGUIControl* im = VeyGame::FindControl<ZoGUIControl>(share, "btn_method2");
            ASSERT_TRUE(PageTest::Touchable(im, "the IM share button"));
            // Other button presses raise 298 too, so the earlier events are dropped; what is heard
            // below then belongs to this tap.
            ClearEvents();
            PageTest::Tap(im);
            ShareAppsStandIn::settle();
            Frames(2);
            EXPECT_EQ(1u, apps->im().sentCount());
            EXPECT_TRUE(Heard(298));
        }
        if (c.platform == 5) {
            EXPECT_TRUE(Snapshot("WeekGameTicketPanel"));
            // A guest sees the guest's picture on every real player's row, and no avatar.
            ZoGUIControl* row = ScreenUi().WeeklyRankList->GetItem(2);
            ASSERT_NE(nullptr, row);
            EXPECT_TRUE(VisibleIn(row, "pic_Guest"));
            EXPECT_FALSE(VisibleIn(row, "pic_Defaule"));
            EXPECT_FALSE(VisibleIn(row, "pic_User"));
        }
        // googletest runs SetUp() and TearDown() once for the whole test, so each case ends its
        // own harness here. The SetUp() that follows serves the next case, or the framework's own
        // TearDown() after the last one.
        TearDown();
        SetUp();
    }
}

TEST_F(WeekGameScreen, NoGamesNeededYetLeavesTheBarsEmpty) {
    Sample().weekContest.tickets = 0;
    // Both bars divide by numbers from the server. With zeros there, 2 games of 0 and 23 stars
    // over no span must give an empty bar and not a division by zero.
    Sample().weekContest.gamesPerTicket = 0;
    Sample().weekContest.thresholds = {0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    auto* stars = VeyGame::FindControl<ZoGUIProgressBar>(Screen(), "PB_box");
    ASSERT_NE(nullptr, stars);
    // An exact comparison is right here: the value has to be a plain 0, and a NaN from 0 / 0 would
    // compare unequal and fail.
    EXPECT_EQ(0.0f, stars->mProgress) << "thresholds not yet sent give no span";
    ASSERT_TRUE(Press("btn_start"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ("2/0", Label("ProgressBar_task"));
    // The text shows the raw numbers, "2/0", while the fill of the bar by the same name stays at
    // 0.
    auto* games = VeyGame::FindControl<ZoGUIProgressBar>(Screen(), "ProgressBar_task");
    ASSERT_NE(nullptr, games);
    EXPECT_EQ(0.0f, games->mProgress);
}

TEST_F(WeekGameScreen, EveryFreeWayUsedOffersToBuyAndStart) {
    Sample().weekContest.tickets = 0;
    // With no ticket, the share ticket taken and the play ticket taken, buying is the only way
    // left, so the price stands on the page itself and no panel has to be opened first.
    Sample().weekContest.shareTickets = 1;
    Sample().weekContest.adventureTickets = 1;
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("btn_start"));
    EXPECT_TRUE(Shown("pan_notimes"));
    EXPECT_EQ("100", Label("lab_WeeklyCost"));
}

TEST_F(WeekGameScreen, TheBoxButtonOpensTheFirstReachedBox) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_box"));
    Frames(2);
    const auto sent = Sent(PkgCS::kCmdWeekGetStarBoxReq);
    // The size is asserted before front() is used.
    ASSERT_EQ(1u, sent.size());
    // Box ids count from 1. The 23 stars reach boxes 1 to 4 and none is taken, so the lowest one
    // is asked for.
    EXPECT_EQ(1u, sent.front()->body.CSWeekGetStarBoxReq.boxId);

    // The opening plays first; a touch does not close it yet.
    Await(832);
    // One more frame after the event lets the screen show the opening before its controls are
    // checked.
    Frames(1);
    EXPECT_TRUE(Shown("pan_stargiftanim"));
    EXPECT_TRUE(Shown("lab_gift_anim_first"));
    EXPECT_FALSE(Shown("lab_gift_anim_second"));
    EXPECT_FALSE(Shown("pan_gifttype_up"));
    // The press itself succeeds, as the button takes touches during the opening; the panel just
    // has to stay until the gifts are shown.
    ASSERT_TRUE(Press("btn_giftanim"));
    EXPECT_TRUE(Shown("pan_stargiftanim"));

    // Its end reveals the server's gift record (5 of kind 1, 200 of kind 2), nearly transparent for
    // two frames.
    auto* up = VeyGame::FindControl<ZoGUIControl>(Screen(), "pan_gifttype_up");
    ASSERT_NE(nullptr, up);
    // Waits for the end of the opening by what becomes visible, up to 120 frames, and stops on the
    // very frame the gifts appear. The transparency checked below lasts only two frames, so no
    // further frame may run in between.
    for (int i = 0; i < 120 && !up->mVisible; ++i) Frames(1);
    ASSERT_TRUE(up->mVisible) << "the opening ended";
    EXPECT_FALSE(Shown("lab_gift_anim_first"));
    EXPECT_TRUE(Shown("lab_gift_anim_second"));
    EXPECT_FLOAT_EQ(0.1f, up->mAlpha);
    Frames(2);
    EXPECT_FLOAT_EQ(1.0f, up->mAlpha);
    const ZoGUIControl* down = VeyGame::FindControl<ZoGUIControl>(Screen(), "pan_gifttype_down");
    ASSERT_NE(nullptr, down);
    EXPECT_FLOAT_EQ(1.0f, down->mAlpha);
    // The first gift of the record goes up and the second goes down.
    EXPECT_EQ("x5", Label("lab_giftnumber_up"));
    EXPECT_EQ("x200", Label("lab_giftnumber_down"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Snapshot("WeekGameBoxResult"));
    // A touch closes it.
    ASSERT_TRUE(Press("btn_giftanim"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_stargiftanim"));
}

TEST_F(WeekGameScreen, OneOpenableBoxIsAskedForWithoutTheNoBoxText) {
    // 6 stars reach the first box only, not yet taken.
    Sample().weekContest.firstStars = 6;
    // The star total is made of both counts; with this one at 0, firstStars alone gives the 6.
    Sample().weekContest.secondStars = 0;
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    // Drops the events of entering the page, so that 858 below must come from the press on the
    // box.
    ClearEvents();
    ASSERT_TRUE(Press("btn_box"));
    Frames(2);
    const auto sent = Sent(PkgCS::kCmdWeekGetStarBoxReq);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(1u, sent.front()->body.CSWeekGetStarBoxReq.boxId);
    EXPECT_TRUE(Heard(858)) << "the box's sound";
    EXPECT_TRUE(Boxes().empty()) << "no \"no box yet\" text";
}

TEST_F(WeekGameScreen, TheBoxButtonOpensNothingBeforeABoxIsReachedOrOnceAllAreTaken) {
    struct Case {
        const char* what;
        std::uint32_t stars;
        std::uint32_t opened;
        bool message;
        // Stars over the next threshold: 4 stars give "4/5". Past the last box there is no next
        // one, so its 30 stays: "40/30".
        const char* number;
        // The full bar stands for 35 stars, more than the last threshold of 30: 4 stars fill 4/35,
        // about 0.11. 40 stars would be above 1 and are held at 1.
        float bar;
    };
    const Case cases[] = {
        // 4 stars reach no box: the player is told.
        {"none reached", 4, 0, true, "4/5", 4.0f / 35.0f},
        // 40 stars reach all six, all taken: only the button's sound; the bar is full.
        {"all taken", 40, 1, false, "40/30", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sample().weekContest.firstStars = c.stars;
        Sample().weekContest.secondStars = 0;
        // Every one of the six boxes gets the same mark, untaken (0) or taken (1).
        Sample().weekContest.opened = std::vector<std::uint32_t>(6, c.opened);
        ASSERT_TRUE(EnterContest());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(c.number, Label("lab_keyposnum"));
        const ZoGUIProgressBar* bar = VeyGame::FindControl<ZoGUIProgressBar>(Screen(), "PB_box");
        ASSERT_NE(nullptr, bar);
        EXPECT_FLOAT_EQ(c.bar, bar->mProgress);
        // With nothing to open, the mark alone decides between the two still pictures.
        EXPECT_EQ(c.opened != 0, Shown("pic_nobox"));
        EXPECT_EQ(c.opened == 0, Shown("pic_box"));
        EXPECT_FALSE(Shown("pic_AniBox"));
        EXPECT_FALSE(Shown("lab_boxTips"));
        ClearEvents();
        ASSERT_TRUE(Press("btn_box"));
        Frames(2);
        EXPECT_TRUE(Sent(PkgCS::kCmdWeekGetStarBoxReq).empty());
        // 298 is the button's own sound and comes in both cases; 858 belongs to a box that really
        // opens.
        EXPECT_TRUE(Heard(298));
        EXPECT_FALSE(Heard(858));
        // Asserted, not merely expected, because the text below is read from front().
        ASSERT_EQ(c.message ? 1u : 0u, Boxes().size());
        if (c.message) {
            EXPECT_EQ(Text(530426), Boxes().front().texts.at(0));
        }
        TearDown();
        SetUp();
    }
}

TEST_F(WeekGameScreen, RowsNumberTheirRanksAndThePageRowsFollowThePage) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ZoGUIListBoxCol* list = ScreenUi().WeeklyRankList;
    ASSERT_NE(nullptr, list);
    // The head row leads to the page before and the tail row to the page after; each shows only if
    // there is such a page.
    EXPECT_FALSE(list->mHeadItem->mVisible) << "the first page";
    EXPECT_FALSE(list->mTailItem->mVisible) << "five entries: no page after";

    // A full page of 30: the next-page row comes.
    VeyGame::WeekGameSystem& week = Contest();
    // Starts at the number of entries already there, so the list ends at exactly 30. The ids
    // differ from row to row, and the scores fall with i, which keeps the added rows in their
    // order.
    for (int i = week.GetRankCount(); i < 30; ++i) {
        VeyGame::LocalPlayerInfo friendRow;
        friendRow.openId = "week" + std::to_string(100 + i);
        friendRow.name = "Row " + std::to_string(i);
        friendRow.SetWeekScore(1000 - i);
        week.AddRank(friendRow);
    }
    // The page the list was built from numbers its entries: page 3 holds ranks 91 to 120.
    week.mRankPage = 3;
    // Pages count from 0, so page 3 begins at rank 3 * 30 + 1 = 91. The page is set before the
    // sorting, and 139 is posted only after both, as the screen then rebuilds its rows from the
    // result.
    week.SortRankInfo();
    Post(139);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(30u, list->GetItemCount());
    EXPECT_TRUE(list->mHeadItem->mVisible);
    EXPECT_TRUE(list->mTailItem->mVisible);
    // Takes the number from whichever of the two labels is showing, since RowText() gives an empty
    // text for a hidden one.
    EXPECT_EQ("91", RowText(0, "lab_Medals").empty() ? RowText(0, "lab_Rank") : RowText(0, "lab_Medals"));

    // The template's size is turned into real units first, because the scroll value is given in
    // those and not in rows.
    const long rowHeight =
        static_cast<long>(list->mItemTemplateCtrl->mRenderSZ.ToReal(list->mItemTemplateCtrl->mAcceptSZLS).y);
    // Seven rows down, rows 8 and 9 come into view. The two frames after it let the list fill them
    // before they are read.
    list->SetVScrollValue(7 * rowHeight);
    Frames(2);
    // Row 8 is rank 91 + 8 = 99 and row 9 is rank 100. Three digits go into a label of their own,
    // lab_RankL, and just one of the two labels may show.
    EXPECT_EQ("99", RowText(8, "lab_Rank"));
    EXPECT_TRUE(RowText(8, "lab_RankL").empty());
    EXPECT_EQ("100", RowText(9, "lab_RankL"));
    EXPECT_TRUE(RowText(9, "lab_Rank").empty());

    // The next-page row asks for page 4 of the weekly ranking. The tail row waits below the last
    // row, where a pull brings it: its button is clicked as the toolkit reports a tap.
    const std::size_t asked = Sent(PkgCS::kCmdRankGetReq).size();
    auto* down = VeyGame::FindControl<ZoGUIButton>(list->mTailItem, "btn_Down");
    ASSERT_NE(nullptr, down);
    ClearEvents();
    ZoGUIEventArgs click(down, 0, 0);
    Screen()->OnEventButtonClick(click);
    Frames(2);
    EXPECT_TRUE(Heard(298));
    const auto requests = Sent(PkgCS::kCmdRankGetReq);
    ASSERT_EQ(asked + 1, requests.size());
    EXPECT_EQ(7u, requests.back()->body.CSRankGetReq.infoMask);
    // The page after the one in mRankPage: 3 + 1.
    EXPECT_EQ(4, requests.back()->body.CSRankGetReq.pageIndex);
}

TEST_F(WeekGameScreen, RowsShowTheOwnRowWithoutAScoreAndEachRivalByItsId) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    VeyGame::WeekGameSystem& week = Contest();
    VeyGame::LocalPlayerInfo rival;
    rival.openId = "7";
    rival.isNpc = true;
    // 500 is below Ivo's weekly score and above the friend who has none this week, which puts the
    // rival at rank 5, in row 4.
    rival.SetWeekScore(500);
    week.AddRank(rival);
    // The player's own row shows even without any score this week.
    VeyGame::LocalPlayerInfo own;
    own.openId = VeyGame::SignedInPlayer()->GetOpenId();
    own.name = "Me";
    // The weekly entry is there but holds zeros. That places the own row last, after the friend
    // who at least has a best score.
    own.scores[VeyGame::LocalPlayerInfo::kRankWeekly] = PkgCS::scoredata{0, 0};
    week.AddRank(own);
    week.SortRankInfo();
    Post(139);
    ASSERT_TRUE(Settle());
    ZoGUIListBoxCol* list = ScreenUi().WeeklyRankList;
    // The five rows of the sample, the rival and the player.
    ASSERT_EQ(7u, list->GetItemCount());
    const long rowHeight =
        static_cast<long>(list->mItemTemplateCtrl->mRenderSZ.ToReal(list->mItemTemplateCtrl->mAcceptSZLS).y);
    // Three rows down, rows 4 to 6 come into view, the ones checked below.
    list->SetVScrollValue(3 * rowHeight);
    Frames(2);
    // Unlike VisibleIn(), a missing control simply counts as not shown.
    const auto shown = [&](unsigned long row, const char* name) {
        ZoGUIControl* control = VeyGame::FindControl<ZoGUIControl>(list->GetItem(row), name);
        return control != nullptr && control->mVisible;
    };
    // Rival "7" (500) after Ivo (3,100): the other rival's face and name.
    EXPECT_EQ(5, week.GetRankByOpenID("7")->rankNum);
    EXPECT_TRUE(shown(4, "pic_NPC2"));
    EXPECT_TRUE(shown(4, "lab_namenpc2"));
    EXPECT_FALSE(shown(4, "pic_NPC1"));
    EXPECT_FALSE(shown(4, "lab_name"));
    // The own row, last: no score at all, its own background and caption.
    EXPECT_TRUE(shown(6, "pic_NoResult"));
    EXPECT_TRUE(PageTest::ShowsIcon(VeyGame::FindControl<ZoGUIControl>(list->GetItem(6), "pic_NoResult"),
                                    VeyGame::kWeeklyNoScore))
        << "the no-score mark at its 40 pixels";
    EXPECT_FALSE(shown(6, "lab_Score"));
    EXPECT_EQ("Me", RowText(6, "lab_name"));
    auto* background = VeyGame::FindControl<ZoGUIPictureCondition>(list->GetItem(6), "PicCon_BG");
    ASSERT_NE(nullptr, background);
    // The own row uses the second of the background's alternatives, counted from 0.
    EXPECT_EQ(1u, background->mIndex);
    EXPECT_EQ("My score", RowText(6, "labc_Scoretips"));
}

TEST_F(WeekGameScreen, TheTimeLeftCountsDaysUntilTheWeeksEndAndNoughtHoursAfterIt) {
    struct Case {
        std::uint32_t resetIn;
        int text;
        const char* number;
    };
    // A minute short of two days is 172740 seconds and still reads as 2 days, so a part of a day
    // counts as a whole one. At 0 seconds the text changes to the one for hours, with 0.
    for (const Case& c : {Case{2 * 86400 - 60, 100007, "2"}, Case{0, 100008, "0"}}) {
        SCOPED_TRACE(c.resetIn);
        Sample().weekResetIn = c.resetIn;
        ASSERT_TRUE(EnterContest());
        Frames(2);
        ASSERT_TRUE(Settle());
        // The expected text is built from the same text table and formatter, so a new wording does
        // not break the test, while a wrong text id or number does.
        EXPECT_EQ(VeyGame::SafeFormat(Text(c.text), {VeyGame::FormatArg::Text(c.number)}),
                  Label("lab_lefttime_Weeklyrank"));
        TearDown();
        SetUp();
    }
}

TEST_F(WeekGameScreen, ThePlayWayAsksForTheStageListAndGoesToTheMapWithItsLastStage) {
    Sample().weekContest.tickets = 0;
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    // A level world without stages: the list's arrival has no stage to ask about.
    VeyGame::PuzzleMapConfig* map = VeyGame::ConfigCenter::self->GetPuzzleMapConfig();
    ASSERT_NE(nullptr, map);
    // Full copies, taken before the configuration is emptied below. It is shared by the whole
    // client, and the rest of the test needs its last stage.
    const std::vector<VeyGame::PuzzleBigMapItem> maps = map->GetBigMapItems();
    const std::map<std::int32_t, VeyGame::PuzzleStageItem> stages = map->GetStageItems();
    map->SetItems({}, {});
    Post(733);
    // The event has to be handled while the map is still empty, so the frames run before the
    // stages are put back.
    Frames(2);
    map->SetItems(maps, stages);
    EXPECT_TRUE(Sent(PkgCS::kCmdStageGetSimpleInfoReq).empty());
    EXPECT_EQ(VeyGame::LOAD_WEEKGAME, VeyGame::Game::self->GetWorldLoader()->GetCurrentType());

    ASSERT_TRUE(Press("btn_start"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(VeyGame::PanelType_WeekGameMainWindow, "btn_method1"));
    // Ends at any change of world; which world it became is checked below. The list's reply and
    // the request for the last stage both fall into these frames.
    for (int i = 0; i < 200 && VeyGame::Game::self->GetWorldLoader()->GetCurrentType() == VeyGame::LOAD_WEEKGAME; ++i) {
        Frames(1);
    }
    EXPECT_EQ(1u, Sent(PkgCS::kCmdStageGetStageListReq).size());
    ASSERT_EQ(1u, Sent(PkgCS::kCmdStageGetSimpleInfoReq).size()) << "the stage list's arrival asks for its last stage";
    EXPECT_EQ(VeyGame::LOAD_PUZZLEWINDOW, VeyGame::Game::self->GetWorldLoader()->GetCurrentType());
}

TEST_F(WeekGameScreen, TheRuleButtonOpensTheTipsAndTheirButtonClosesThem) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    // Checked first, so that the panel seen afterwards is known to come from the press.
    EXPECT_FALSE(Shown("pan_WeeklyRanktips"));
    ASSERT_TRUE(Press("btn_rule"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("pan_WeeklyRanktips"));
    ASSERT_TRUE(Press(VeyGame::PanelType_WeekGameRankTips, "btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_WeeklyRanktips"));
}

TEST_F(WeekGameScreen, BackLeavesForTheLobbyOrTheMapByTheLoadersMark) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    // No mark is set on the loader here, so the way back leads to the lobby; the next test sets
    // it.
    ASSERT_TRUE(Press("btn_Back"));
    for (int i = 0; i < 200 && VeyGame::Game::self->GetWorldLoader()->GetCurrentType() != VeyGame::LOAD_MAINWINDOW;
         ++i) {
        Frames(1);
    }
    EXPECT_EQ(VeyGame::LOAD_MAINWINDOW, VeyGame::Game::self->GetWorldLoader()->GetCurrentType());
}

TEST_F(WeekGameScreen, BackReturnsToTheMapWhenTheContestWasEnteredFromIt) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    // Set after the contest was entered, which is early enough because the mark decides only when
    // Back is pressed.
    VeyGame::Game::self->GetWorldLoader()->SetBackToLevelMap(1);
    ASSERT_TRUE(Press("btn_Back"));
    for (int i = 0; i < 200 && VeyGame::Game::self->GetWorldLoader()->GetCurrentType() != VeyGame::LOAD_PUZZLEWINDOW;
         ++i) {
        Frames(1);
    }
    EXPECT_EQ(VeyGame::LOAD_PUZZLEWINDOW, VeyGame::Game::self->GetWorldLoader()->GetCurrentType());
}

TEST_F(WeekGameScreen, AnInvitationShareStartsARunAndTheStageInformationLeadsToTheMap) {
    // The start is refused, so that the run does not leave the contest's world before the map does.
    Sample().weekContest.start = "refuse";
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    Post(837);
    Frames(1);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdWeekMatchStartReq).size()) << "a successful share starts a run";

    // Leads to the map by itself, without any button pressed.
    Post(658);
    for (int i = 0; i < 200 && VeyGame::Game::self->GetWorldLoader()->GetCurrentType() == VeyGame::LOAD_WEEKGAME; ++i) {
        Frames(1);
    }
    EXPECT_EQ(VeyGame::LOAD_PUZZLEWINDOW, VeyGame::Game::self->GetWorldLoader()->GetCurrentType());
    EXPECT_TRUE(VeyGame::SignedInPlayer()->GetPuzzleSystem().mEnterPuzzle);
}

// Last week's reward window: the rank row and one row per box of last week.
class LastWeekReward : public WeekGameScreen {
protected:
    // Null while the window does not exist. Tests for a closed window therefore accept both no
    // window and a hidden one.
    static VeyGame::WeekGameRewardWindowImpl* Window() {
        return ZoDynamicCast<VeyGame::WeekGameRewardWindowImpl>(
            VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_WeekGameReward, false));
    }
    // The window's reward list, read through the test's own binder; null without a window, and a
    // failure naming the control when the window lacks one.
    static ZoGUIListBoxCol* List() {
        VeyGame::LastWeeklyRewardBinder shown;
        if (Window() == nullptr) return nullptr;
        EXPECT_TRUE(PageTest::Binds(shown, Window()));
        return shown.listB_Weeklybonus;
    }
    static ZoGUIControl* Row(unsigned long row) { return List() != nullptr ? List()->GetItem(row) : nullptr; }
    // Goes through the named panel first, because the same label names occur in several panels of
    // a row. Visibility plays no part here, unlike in RowText(), and a missing label gives an
    // empty text.
    static std::string TextIn(ZoGUIControl* root, const std::string& panel, const std::string& name) {
        auto* label = VeyGame::FindControl<ZoGUILabel>(VeyGame::FindControl<ZoGUIControl>(root, panel), name);
        return label != nullptr ? ZoStringUtil::UnicodeToUTF8(label->mText) : std::string();
    }
};

TEST_F(LastWeekReward, OpensOnlyWhileARewardWaits) {
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Window() == nullptr || !Window()->mVisible);
}

TEST_F(LastWeekReward, ListsTheRankAndTheBoxesAndIsTakenOnce) {
    Sample().weekContest.rankReward = 1;
    Sample().weekContest.rankRewardRank = 4;
    Sample().weekContest.lastWeekBoxes = 2;
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_NE(nullptr, Window());
    EXPECT_TRUE(Window()->mVisible);
    // One row for the rank and one for each of the two boxes, with the rank first.
    ASSERT_EQ(3u, List()->GetItemCount());
    ZoGUIControl* rank = VeyGame::FindControl<ZoGUIControl>(Row(0), "pan_Rank");
    ASSERT_NE(nullptr, rank);
    EXPECT_TRUE(rank->mVisible);
    EXPECT_EQ("4", VeyGame::FindControl<ZoGUILabel>(rank, "lab_numrank") != nullptr
                       ? ZoStringUtil::UnicodeToUTF8(PageTest::ControlOrFail<ZoGUILabel>(rank, "lab_numrank")->mText)
                       : "");
    EXPECT_EQ("None", TextIn(rank, "pan_giftalone", "lab_giftnumber1")) << "a rank reward without gifts";
    // Each box gives 5 of kind 1 and 200 of kind 2: two gifts side by side.
    ZoGUIControl* box = VeyGame::FindControl<ZoGUIControl>(Row(1), "pan_Box");
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->mVisible);
    // The labels are numbered across the panels: 1 is in pan_giftalone, for one gift or none,
    // while 2 and 3 are in pan_gifttwo.
    EXPECT_EQ("x5", TextIn(box, "pan_gifttwo", "lab_giftnumber2"));
    EXPECT_EQ("x200", TextIn(box, "pan_gifttwo", "lab_giftnumber3"));
    // The gifts and the box are drawn at the size they are shown, not stretched.
    ZoGUIControl* two = VeyGame::FindControl<ZoGUIControl>(box, "pan_gifttwo");
    EXPECT_TRUE(PageTest::ShowsListedIcon(PageTest::ControlOrFail<ZoGUIPictureCondition>(two, "picc_gifttype2"), 0));
    EXPECT_TRUE(PageTest::ShowsListedIcon(PageTest::ControlOrFail<ZoGUIPictureCondition>(two, "picc_gifttype3"), 1));
    EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(box, "pic_tips"), 34));
    ASSERT_TRUE(Snapshot("WeekGameLastWeekReward"));

    ASSERT_TRUE(Press(VeyGame::PanelType_WeekGameReward, "btn_Gotit"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Window()->mVisible);
    // Taking the reward clears the client's own record, and this zero is what keeps the window
    // shut on the next visit.
    EXPECT_EQ(0u, Contest().GetWeeklyRankRewardInfo()->value1);
    Frames(2);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdGetWeeklyMatchWeekRewardReq).size());

    // Back into the contest's world: the taken reward does not open the window again.
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_MAINWINDOW));
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_WEEKGAME));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Window() == nullptr || !Window()->mVisible);
    // Counts all requests since the start of the test, so it must still be the one from above.
    EXPECT_EQ(1u, Sent(PkgCS::kCmdGetWeeklyMatchWeekRewardReq).size());
}

// Each row model takes its controls inside its own panel: the names repeat in both panels.
TEST_F(LastWeekReward, TheRowModelsBindInsideTheirOwnPanels) {
    Sample().weekContest.rankReward = 1;
    Sample().weekContest.lastWeekBoxes = 1;
    ASSERT_TRUE(EnterContest());
    ASSERT_TRUE(Settle());
    ASSERT_NE(nullptr, Window());
    EXPECT_EQ(VeyGame::FindControl<ZoGUIButton>(Window(), "btn_Gotit"), Window()->mWeekRewardMainUIModel.m_btn_Gotit);
    // The comparison above would also hold for two null pointers, so the button is checked on its
    // own.
    ASSERT_NE(nullptr, Window()->mWeekRewardMainUIModel.m_btn_Gotit);
    VeyGame::TotalWeekRewardRankUIModel rank;
    VeyGame::TotalWeekRewardBoxUIModel box;
    // Both models are filled from one row, as each row holds both panels and shows the one it
    // needs.
    VeyGame::WeekGameRewardWindowImpl::GetWeekRewardRankUIModel(Row(1), rank);
    VeyGame::WeekGameRewardWindowImpl::GetWeekRewardBoxUIModel(Row(1), box);
    ASSERT_NE(nullptr, rank.m_pan_Rank);
    ASSERT_NE(nullptr, box.m_pan_Box);
    const std::vector<std::pair<ZoGUIControl*, ZoGUIControl*>> inRank = {
        {rank.m_lab_tips, rank.m_pan_Rank},
        {rank.m_pic_tips, rank.m_pan_Rank},
        {rank.m_lab_numrank, rank.m_pan_Rank},
        {rank.m_lab_tips1, rank.m_pan_Rank},
        {rank.m_lab_tips2, rank.m_pan_Rank},
        {rank.mGifts.m_picc_gifttype1, rank.mGifts.m_pan_giftalone},
        {rank.mGifts.m_lab_giftnumber3, rank.mGifts.m_pan_gifttwo},
        {box.m_lab_keynum, box.m_pan_Box},
        {box.m_pic_tips, box.m_pan_Box},
        {box.m_lab_numrank, box.m_pan_Box},
        {box.m_lab_boxfinish, box.m_pan_Box},
        {box.mGifts.m_lab_giftnumber1, box.mGifts.m_pan_giftalone},
        {box.mGifts.m_picc_gifttype2, box.mGifts.m_pan_gifttwo}};
    for (const auto& [control, panel] : inRank) {
        ASSERT_NE(nullptr, control);
        ASSERT_NE(nullptr, panel);
        // Searched from its own panel, the name must lead to the very same control. A model that
        // searched the whole row would find the other panel's control for a name both have, such
        // as lab_numrank.
        EXPECT_EQ(control, VeyGame::FindControl<ZoGUIControl>(panel, control->mName)) << control->mName;
    }
    EXPECT_NE(rank.m_lab_numrank, box.m_lab_numrank);
    EXPECT_NE(rank.mGifts.m_pan_giftalone, box.mGifts.m_pan_giftalone);
    // The box row's gifts were written through its model.
    EXPECT_EQ("x5", ZoStringUtil::UnicodeToUTF8(box.mGifts.m_lab_giftnumber2->mText));
}

TEST(WeekGiftDecoding, FillsTheFirstGiftThenLetsTheLastEntryTakeTheSecond) {
    using VeyGame::WeekGameRewardWindowImpl;
    using VeyGame::WeekGift;
    // All zero at first, so only the words set below can produce a gift.
    PkgCS::weeklymatchweekreward rank{};
    rank.value6 = 30;  // word 5
    rank.value4 = 7;   // word 3
    rank.list1Count = 1;
    rank.list1[0] = 2;
    WeekGift first;
    WeekGift second;
    WeekGameRewardWindowImpl::GetWeekRankRewardInfomation(rank, first, second);
    EXPECT_EQ(1, first.kind);
    EXPECT_EQ(30, first.count);
    // The 7 comes from the item: list1[0] = 2 becomes gift kind 7 with a count of 1. It is not
    // value4, which is an amount and would have shown up as the count.
    EXPECT_EQ(7, second.kind) << "the item replaced the second currency";
    EXPECT_EQ(1, second.count);

    PkgCS::CollectStarBoxConfig onlyExtra{};
    onlyExtra.value4 = 9;  // word 13 counts only after a first gift
    WeekGift none;
    WeekGift none2;
    WeekGameRewardWindowImpl::GetGiftInfomation(onlyExtra, none, none2);
    // Kind 0 stands for no gift.
    EXPECT_EQ(0, none.kind);
    EXPECT_EQ(0, none2.kind);

    PkgCS::CollectStarBoxConfig item{};
    item.itemType1 = 6;
    item.itemAmount1 = 3;
    WeekGift got;
    WeekGift got2;
    WeekGameRewardWindowImpl::GetGiftInfomation(item, got, got2);
    // Item type 6 comes out as gift kind 11, as item 2 came out as 7 above, five more in both.
    // This kind has picture 17, while kind 0 has none and gives -1.
    EXPECT_EQ(11, got.kind);
    EXPECT_EQ(3, got.count);
    EXPECT_EQ(17, VeyGame::WeekGiftFrame(got.kind));
    EXPECT_EQ(-1, VeyGame::WeekGiftFrame(0));
}

// A third entry is left out here, whereas in the rank record above a later one replaces the second
// gift.
TEST(WeekBoxGiftDecoding, TakesTheFirstTwoEntriesThatApplyInTheTablesOrder) {
    struct Case {
        const char* what;
        PkgCS::CollectStarBoxConfig record;
        int kind1, count1, kind2, count2, two;
    };
    // Names the arguments by their word in the record, so the cases read in the record's order.
    // The kinds do not follow it: word 4 is the amount of kind 1, and words 2 and 3 belong to
    // kinds 2 and 3.
    const auto record = [](std::uint32_t word2, std::uint32_t word3, std::uint32_t word4, std::uint32_t word7,
                           std::uint32_t word8, std::uint32_t word13) {
        PkgCS::CollectStarBoxConfig c{};
        c.amountKind2 = word2;
        c.amountKind3 = word3;
        c.amountKind1 = word4;
        c.itemType1 = word7;
        c.itemAmount1 = word8;
        c.value4 = word13;
        return c;
    };
    // In the first case word 4 gives 5 of kind 1 and word 2 gives 200 of kind 2; the 30 of word 3
    // finds no place left. Word 13 gives kind 22, and only beside another gift.
    const Case cases[] = {
        {"words 2, 3 and 4: word 4 first, word 2 second", record(200, 30, 5, 0, 0, 0), 1, 5, 2, 200, 1},
        {"the search stops at the second", record(200, 0, 5, 6, 3, 9), 1, 5, 2, 200, 1},
        {"word 13 alone gives nothing", record(0, 0, 0, 0, 0, 9), 0, 0, 0, 0, 0},
        {"word 13 beside a first gift", record(0, 0, 5, 0, 0, 9), 1, 5, 22, 9, 1},
        {"item kind 6 of word 7", record(0, 0, 0, 6, 3, 0), 11, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from -1 shows that the call writes all four values itself, also the zeros where
        // there is no gift.
        int kind1 = -1;
        int count1 = -1;
        int kind2 = -1;
        int count2 = -1;
        // The result is 1 when there are two gifts and 0 for one or none.
        EXPECT_EQ(c.two, VeyGame::WeekGameWeeklyRewardUIController::ConfigWeeklyRewardStarBoxDetail(
                             c.record, kind1, count1, kind2, count2));
        EXPECT_EQ(c.kind1, kind1);
        EXPECT_EQ(c.count1, count1);
        EXPECT_EQ(c.kind2, kind2);
        EXPECT_EQ(c.count2, count2);
    }
    EXPECT_EQ(17, VeyGame::WeekGiftFrame(11));
}

}  // namespace
