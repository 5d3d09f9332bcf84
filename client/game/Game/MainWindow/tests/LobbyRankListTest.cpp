// The lobby's friends' rank list in the whole game: the sample player's page from the fake
// server (75 friends, a rival and the player, 30 to a page), its rows, hearts, paging, the own
// row's position and the weekly reset text.

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "FakePackages.h"
#include "IconPicture.h"
#include "LobbyTestSupport.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "TutorialUIImpl.h"
#include "UIText.h"
#include "VeyTutorial.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace LobbyTest {
namespace RankList {
namespace {

using namespace VeyGame;

// Drives the whole lobby against a fake server and checks the rank list from two sides, what the
// rows show and which packages went out. A fixture test signs in and enters the lobby, through
// Open or with its own tutorial flags, then fetches a row, clicks its controls through the lobby's
// handler and runs frames so that requests and replies can pass. The lobby, the list and the
// signed-in player are shared by the helpers. Tests that edit the player's entries by hand call
// RefreshRankList afterwards, because the rows are drawn from those entries. The text test at the
// start needs no lobby.
constexpr unsigned kCmdHeartBeat = 1;
constexpr unsigned kCmdSendHeart = 171;
constexpr unsigned kCmdRank = 300;
constexpr unsigned kCmdSetAttr = 705;
constexpr std::int32_t kPlatformChat = 1;
constexpr std::int32_t kPlatformGuest = 5;

// Rows of the player's page (the second): FRIEND0031 first, the player fifth.
constexpr unsigned kRowReady = 3;       // FRIEND0034
// Row numbers count from 0 within the page. Row 0 shows rank 31, so row 4 shows rank 35.
constexpr unsigned kRowOwn = 4;         // the player
constexpr unsigned kRowRefused = 8;     // FRIEND0038: the server refuses his hearts
constexpr unsigned kRowCooling = 9;     // FRIEND0039: 3725 s of cool-down
constexpr unsigned kRowLongName = 7;    // FRIEND0037
constexpr unsigned kRowMarkup = 9 + 1;  // FRIEND0040: "%s <b>Bold</b>"

class LobbyRankListTest : public LobbyScene {
protected:
    // The guest tests switch the platform on the shared CvPlatformUtil instance. It is put back
    // here, which also covers a test that stopped early at a failed ASSERT.
    void TearDown() override {
        CvPlatformUtil::GetIns()->mAuthData.platform = kPlatformChat;
        LobbyScene::TearDown();
    }
    // The lobby with the heart and invite tutorials behind the player.
    void Open() {
        // The flags have to be in the sample before SignIn, since the player gets them by signing
        // in. Flag 13 is the heart guide: without it the first tap on a heart opens the guide and
        // sends nothing.
        Sample().newPlayerFlags = {12, 13, 14, 21, 22};
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    // Looks the list up again on each call and dereferences it at once, so the lobby must have
    // been entered and its controls bound.
    ZoGUIListBoxCol& List() const { return *LobbyShown(Lobby()).ChallengeList; }
    // Row i brought on screen.
    ZoGUIListBoxAdvItem* Row(unsigned i) {
        // Rows lie 98 units apart, so row 30 is reached at 2940. The frame lets the list follow
        // the new scroll value, but it also moves the whole game on by one frame. Where neither
        // scrolling nor a frame is wanted, the tests read the row with List().GetItem.
        List().SetVScrollValue(static_cast<long>(i) * 98);
        Frames(1);
        return List().GetItem(static_cast<unsigned long>(i));
    }
    // A row holds a normal half and an invite half. The normal half is searched first, so a name
    // found in both gives the normal control; the whole row is only the second choice.
    static ZoGUIControl* In(ZoGUIControl* row, const char* name) {
        ZoGUIControl* half = FindControl<ZoGUIControl>(row, "NormalItem");
        ZoGUIControl* found = FindControl<ZoGUIControl>(half, name);
        return found != nullptr ? found : FindControl<ZoGUIControl>(row, name);
    }
    // The marker for a missing label keeps it apart from a label whose text is empty.
    static std::string TextOf(ZoGUIControl* row, const char* name) {
        auto* label = ZoDynamicCast<ZoGUILabel>(In(row, name));
        return label != nullptr ? label->GetTextA() : std::string("<none>");
    }
    // Reads the control's own flag and does not look at its parents. A missing control counts as
    // hidden, so a false result does not prove that the control exists.
    static bool Visible(ZoGUIControl* row, const char* name) {
        ZoGUIControl* c = In(row, name);
        return c != nullptr && c->mVisible;
    }
    // The picture index tells the heart's state: 0 ready to send, 1 cooling down, 2 the own row
    // with receiving on, 3 the own row with receiving off, 5 no heart for this player. 99 stands
    // for a missing picture and matches none of them.
    static unsigned long Heart(ZoGUIControl* row) {
        auto* heart = ZoDynamicCast<ZoGUIPictureCondition>(In(row, "PicCon_giveheart"));
        return heart != nullptr ? heart->mIndex : 99;
    }
    // A click as the toolkit hands it to the lobby.
    void Click(ZoGUIControl* control) {
        // A failed ASSERT ends only this helper, not the test that called it, but it does keep a
        // null control from reaching the handler.
        ASSERT_NE(nullptr, control);
        ZoGUIEventArgs args(control, 0, 0);
        // The handler is called directly, without hit testing, so the control need not be on
        // screen, visible or enabled. What a click is allowed to do is therefore decided by the
        // lobby's own state.
        Lobby().OnEventButtonClick(args);
    }
};

TEST(RankTexts, WeeklyResetAndCountdowns) {
    struct Row {
        std::uint64_t left;
        bool past;
        std::int32_t text;
        const char* value;
    };
    // Seven days or more give no text. From one day up, the text counts whole days plus one: 86400
    // s is 1 + 1 = 2. Below a day it counts hours the same way: 86399 s is 23 + 1 = 24, and 1 s is
    // 0 + 1 = 1. A time already past reads like 0 s left.
    const Row rows[] = {
        {8 * 86400, false, 0, ""}, {7 * 86400, false, 0, ""}, {86400, false, 100007, "2"}, {86399, false, 100008, "24"},
        {1, false, 100008, "1"},   {0, false, 100008, "1"},   {500, true, 100008, "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.left);
        const std::uint64_t server = 1700000000;
        // The times are unsigned, so a past score time needs its own flag and cannot be written as
        // a negative rest. The past row makes sure that a score time behind the server's does not
        // wrap into a huge remaining time.
        const std::uint64_t score = row.past ? server - row.left : server + row.left;
        const std::string text = MainWindow::RankResetText(score, server);
        if (row.text == 0) {
            EXPECT_EQ("", text);
        } else {
            // Without tables the translation is empty; the placeholder is what varies.
            const std::string templ = UIText(row.text);
            if (!templ.empty()) {
                EXPECT_NE(std::string::npos, text.find(row.value)) << text;
            }
        }
    }
    // 3725 s is 1 * 3600 + 2 * 60 + 5. Hours are not padded, while minutes and seconds have two
    // digits.
    EXPECT_EQ("1:02:05", MainWindow::CountdownText(3725));
    EXPECT_EQ("0:00:59", MainWindow::CountdownText(59));
    EXPECT_EQ("0:00:00", MainWindow::CountdownText(0));
}

TEST_F(LobbyRankListTest, ThePlayersPageComesFromTheServerWithItsInviteRow) {
    Open();
    ASSERT_TRUE(LobbyBinds(Lobby()));
    ASSERT_NE(nullptr, LobbyShown(Lobby()).ChallengeList);
    EXPECT_EQ(31ul, List().GetItemCount()) << "30 entries and the invite row";
    EXPECT_EQ("31", List().mUserText);
    EXPECT_TRUE(List().mHeadShown) << "not the first page";
    EXPECT_TRUE(List().mTailShown) << "not the last page";
    ZoGUIListBoxAdvItem* first = Row(0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("FRIEND0031", first->mUserText);
    EXPECT_EQ("Emil", TextOf(first, "lab_name"));
    EXPECT_EQ("31", TextOf(first, "lab_Rank"));
    EXPECT_TRUE(Visible(first, "picc_past30")) << "rank 31 on the page's first row";
    EXPECT_TRUE(PageTest::ShowsListedIcon(ZoDynamicCast<ZoGUIPictureCondition>(In(first, "picc_past30")),
                                          VeyGame::kIconCardMedalGold))
        << "the gold medal at the 28 pixels it is shown";
    EXPECT_EQ("69,000", TextOf(first, "lab_Integration"));
    EXPECT_TRUE(Visible(first, "picc_KoVIPIcon")) << "membership 1";
    // The level and the stage reached each stand after their caption on the line under the name: a
    // friend without a stage yet shows its dash, the own row its stage, beside its pet at the avatar.
    const auto rect = [](ZoGUIListBoxAdvItem* row, const char* name) {
        // The rectangles are absolute, so they can be compared only while the list stays at one
        // scroll position. Fetching the same row again scrolls to the same place and keeps them
        // comparable.
        const ZoGUIControl* control = In(row, name);
        return control != nullptr ? control->GetOwnRealRTAbs() : ZoRect{};
    };
    EXPECT_EQ("Lv", TextOf(first, "lab_LevelTip"));
    EXPECT_EQ("Stage", TextOf(first, "lab_StageTip"));
    EXPECT_TRUE(Visible(first, "pan_nopassed"));
    // These four checks form a chain from left to right: level caption, level, stage caption,
    // dash, heart button. Each part must end before the next begins, so a longer text or a moved
    // control breaks one link.
    EXPECT_LE(rect(first, "lab_LevelTip").right, rect(first, "lab_level").left);
    EXPECT_LE(rect(first, "lab_level").right, rect(first, "lab_StageTip").left);
    EXPECT_LE(rect(first, "lab_StageTip").right, rect(first, "pan_nopassed").left);
    EXPECT_LE(rect(first, "pan_nopassed").right, rect(first, "btn_giveheart").left);
    EXPECT_EQ(rect(first, "lab_level").top, rect(first, "lab_StageTip").top);
    EXPECT_TRUE(Visible(Row(kRowOwn), "pan_passed"));
    EXPECT_TRUE(Visible(Row(kRowOwn), "lab_StageTip"));
    const ZoRect pet = rect(Row(kRowOwn), "pic_petselected");
    const ZoRect stage = rect(Row(kRowOwn), "pan_passed");
    // The pet may stand left of the stage, right of it or above it. Standing below is not
    // accepted.
    EXPECT_TRUE(pet.right <= stage.left || pet.left >= stage.right || pet.bottom <= stage.top) << "pet over the stage";
    EXPECT_LE(pet.right, rect(Row(kRowOwn), "lab_LevelTip").left) << "the pet on the avatar, not on the line";
    ZoGUIListBoxAdvItem* second = Row(1);
    ASSERT_NE(nullptr, ZoDynamicCast<ZoGUIPictureCondition>(In(second, "picc_KoVIPIcon")));
    // The picture index is one less than the membership: membership 1 shows index 0 and membership
    // 2 shows index 1.
    EXPECT_EQ(1u, ZoDynamicCast<ZoGUIPictureCondition>(In(second, "picc_KoVIPIcon"))->mIndex) << "membership 2";
    EXPECT_EQ(5ul, Heart(Row(2))) << "FRIEND0033 refuses hearts";
    // This row's rank is past 30 as well, so the rank alone does not bring up the medal; the place
    // within the page counts too.
    EXPECT_FALSE(Visible(Row(3), "picc_past30")) << "row 3 of a page";
    ZoGUIListBoxAdvItem* own = Row(kRowOwn);
    EXPECT_EQ(Sample().openId, own->mUserText);
    EXPECT_EQ(2ul, Heart(own)) << "receiving hearts is on";
    ASSERT_NE(nullptr, ZoDynamicCast<ZoGUIPictureCondition>(In(own, "PicCon_BG")));
    EXPECT_EQ(1u, ZoDynamicCast<ZoGUIPictureCondition>(In(own, "PicCon_BG"))->mIndex);
    ZoGUIListBoxAdvItem* landlord = Row(5 + 1);
    EXPECT_EQ("FRIEND0036", landlord->mUserText);
    EXPECT_TRUE(Visible(landlord, "pic_RichIcon"));
    // Names are drawn as text, cut with dots to the label.
    const std::string cut = TextOf(Row(kRowLongName), "lab_name");
    EXPECT_EQ("...", cut.substr(cut.size() - 3)) << cut;
    // The name holds a format sign and tags, which must come out as plain characters. Only the
    // first five are compared, because the end of a name may be cut.
    EXPECT_EQ("%s <b", TextOf(Row(kRowMarkup), "lab_name").substr(0, 5));
    // The invite row closes the page.
    ZoGUIListBoxAdvItem* invite = Row(30);
    ASSERT_NE(nullptr, invite);
    // The user text of a row is its player's id, by which other code and these tests recognise the
    // row. The invite row has no player and carries "0".
    EXPECT_EQ("0", invite->mUserText);
    EXPECT_TRUE(PageTest::ControlOrFail<ZoGUIControl>(invite, "InviteItem")->mVisible);
    EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIControl>(invite, "NormalItem")->mVisible);
    EXPECT_TRUE(PageTest::ShowsListedIcon(ZoDynamicCast<ZoGUIPictureCondition>(In(invite, "picc_Defult")),
                                          VeyGame::kIconDefaultHead60));
    EXPECT_EQ(30, Lobby().mInviteRowIndex);
    // The weekly reset text counts down from the own score time.
    EXPECT_FALSE(Label("lab_lefttime_rank").empty());
    EXPECT_TRUE(Snapshot("lobby-rank-list"));
}

TEST_F(LobbyRankListTest, RankPositionsShowMedalsAndNumbers) {
    Open();
    struct Case {
        std::int32_t rank;
        const char* medalText;
        long medal;  // -1 hidden
        const char* rankText;
        const char* largeText;
    };
    // rankNum counts from 0 and the row shows it plus one. Ranks 0 to 2 write the place on a
    // medal, 98 becomes "99" in the normal label, and 99 becomes "100" in the label for three
    // digits. With -1 the medal's label shows "0" without a medal picture.
    const Case cases[] = {
        {0, "1", 0, nullptr, nullptr},    {1, "2", 1, nullptr, nullptr},     {2, "3", 2, nullptr, nullptr},
        {98, nullptr, -1, "99", nullptr}, {99, nullptr, -1, nullptr, "100"}, {-1, "0", -1, nullptr, nullptr},
    };
    auto* me = VeyGame::SignedInPlayer();
    // Row 0 shows the entry whose id is the page's first, so that entry is looked up in the
    // player's list and edited.
    const int first = me->GetIndexByOpenId(me->GetFirstRankOpenId());
    ASSERT_LE(0, first);
    // The reference is kept through the whole loop. That works because RefreshRankList redraws
    // from the entries and does not load them again.
    LocalPlayerInfo& entry = me->GetPlayerBaseInfoByIndex(static_cast<unsigned>(first));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        entry.rankNum = c.rank;
        Lobby().RefreshRankList();
        ZoGUIListBoxAdvItem* row = Row(0);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(c.medalText != nullptr, Visible(row, "lab_Medals"));
        if (c.medalText != nullptr) {
            EXPECT_EQ(c.medalText, TextOf(row, "lab_Medals"));
        }
        EXPECT_EQ(c.medal >= 0, Visible(row, "PicCon_Medals"));
        if (c.medal >= 0) {
            ASSERT_NE(nullptr, ZoDynamicCast<ZoGUIPictureCondition>(In(row, "PicCon_Medals")));
            EXPECT_EQ(static_cast<unsigned long>(c.medal),
                      ZoDynamicCast<ZoGUIPictureCondition>(In(row, "PicCon_Medals"))->mIndex);
            // The medal with a plain face for the place written on it, at its 40 pixels.
            const std::uint32_t medals[] = {VeyGame::kIconRankMedalGold, VeyGame::kIconRankMedalSilver,
                                            VeyGame::kIconRankMedalBronze};
            // The check on c.medal above also guards this index, since -1 would read before the
            // array.
            EXPECT_TRUE(PageTest::ShowsListedIcon(ZoDynamicCast<ZoGUIPictureCondition>(In(row, "PicCon_Medals")),
                                                  medals[c.medal]));
            if (c.medal == 0) {
                EXPECT_TRUE(Snapshot("lobby-rank-first"));
            }
        }
        EXPECT_EQ(c.rankText != nullptr, Visible(row, "lab_Rank"));
        if (c.rankText != nullptr) {
            EXPECT_EQ(c.rankText, TextOf(row, "lab_Rank"));
        }
        EXPECT_EQ(c.largeText != nullptr, Visible(row, "lab_RankL"));
        if (c.largeText != nullptr) {
            EXPECT_EQ(c.largeText, TextOf(row, "lab_RankL"));
        }
        // The row is always the page's first here, so the rank alone decides: 98 and 99 show the
        // mark, the others do not.
        EXPECT_EQ(c.rank >= 30, Visible(row, "picc_past30"));
    }
}

TEST_F(LobbyRankListTest, ALastScoreOrNoScoreStandsForThisWeeksScore) {
    Open();
    auto* me = VeyGame::SignedInPlayer();
    LocalPlayerInfo* friendEntry = me->GetPlayerBaseInfoByUin("FRIEND0031");
    ASSERT_NE(nullptr, friendEntry);
    // No score this week but one from before: the row must show the old score in place of the
    // current one, and not the no-score mark.
    friendEntry->scores[0].score = 0;
    friendEntry->historyScores[0].score = 54321;
    Lobby().RefreshRankList();
    ZoGUIListBoxAdvItem* row = Row(0);
    ASSERT_EQ("FRIEND0031", row->mUserText);
    auto* last = ZoDynamicCast<ZoGUILabelCondition>(In(row, "labc_last"));
    ASSERT_NE(nullptr, last);
    EXPECT_TRUE(last->mVisible);
    EXPECT_TRUE(In(row, "labc_lasttext")->mVisible);
    EXPECT_EQ(1u, last->mIndex) << "a friend's entry";
    // The label keeps one text for each of its states, so the list has to reach index 1 before
    // that text is read.
    ASSERT_LT(1u, last->mRenderTextList.size());
    EXPECT_EQ(L"54,321", last->mRenderTextList[1].mText);
    EXPECT_FALSE(In(row, "lab_Integration")->mVisible);
    EXPECT_FALSE(In(row, "pic_NoResult")->mVisible);
    // With both scores at zero nothing is left to show, and the no-score mark takes the place of
    // both labels.
    friendEntry->historyScores[0].score = 0;
    Lobby().RefreshRankList();
    row = Row(0);
    EXPECT_TRUE(In(row, "pic_NoResult")->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(In(row, "pic_NoResult"), VeyGame::kIconLobbyNoScore)) << "the no-score mark";
    EXPECT_FALSE(In(row, "labc_last")->mVisible);
    EXPECT_TRUE(Snapshot("lobby-rank-no-score"));
}

TEST_F(LobbyRankListTest, RowCountsOfShortPagesAndBadStarts) {
    Open();
    // A start at or past the entries adds nothing.
    const unsigned long before = List().GetItemCount();
    // The count itself is the first index past the last entry, the nearest start that has to add
    // nothing.
    Lobby().AddRankList(static_cast<unsigned>(VeyGame::SignedInPlayer()->GetRankCount()), 0);
    // Near the top of the 32-bit range, start plus page size wraps: 0xFFFFFFF0 + 30 is 14, which
    // would look like a valid end.
    Lobby().AddRankList(0xFFFFFFF0u, 0);
    EXPECT_EQ(before, List().GetItemCount());
    // Twelve entries on the only page: 13 rows, the 13th the invite row; no head nor tail row.
    std::vector<std::string> drop;
    // The ids are collected first and removed in one call, because removing an entry inside the
    // loop would shift the indices still to be visited.
    for (unsigned i = 12; i < VeyGame::SignedInPlayer()->GetRankCount(); ++i)
        drop.push_back(VeyGame::SignedInPlayer()->GetPlayerBaseInfoByIndex(i).openId);
    VeyGame::SignedInPlayer()->DeleteRankInfo(drop);
    ASSERT_EQ(12u, VeyGame::SignedInPlayer()->GetRankCount());
    // No server reply follows the removal, so the total and the page's first player are set by
    // hand to agree with the twelve entries that are left. This has to happen before the redraw.
    VeyGame::SignedInPlayer()->mFriendRankTotal = 12;
    VeyGame::SignedInPlayer()->RefreshFirstRankInfo(0, [] {
        PkgCS::FirstPlayerRank f{};
        std::strcpy(f.openId, "FRIEND0031");
        return f;
    }());
    Lobby().RefreshRankList();
    Frames(1);
    EXPECT_EQ(13ul, List().GetItemCount());
    EXPECT_FALSE(List().mHeadShown);
    EXPECT_FALSE(List().mTailShown);
    EXPECT_EQ("0", Row(12)->mUserText);
}

TEST_F(LobbyRankListTest, TheArrowsLoadThePagesBeforeAndAfter) {
    Open();
    ClearEvents();
    Click(Lobby().m_btn_Down);
    // Checked before any frame has run, so the lobby must close the rows and hide the button in
    // the click itself and not when the request leaves.
    EXPECT_FALSE(Lobby().mRankListReady) << "rows wait while the page loads";
    EXPECT_TRUE(PageTest::ControlOrFail<ZoGUIControl>(List().mTailItem, "pic_Loading")->mVisible);
    EXPECT_FALSE(Lobby().m_btn_Down->mVisible);
    // A row's heart does nothing meanwhile.
    Click(In(Row(kRowReady), "btn_giveheart"));
    Frames(3);
    auto asked = Sent(kCmdRank);
    ASSERT_FALSE(asked.empty());
    // Pages count from 0, so the player's second page is 1 and the one after it is 2.
    EXPECT_EQ(2, asked.back()->body.CSRankGetReq.pageIndex);
    EXPECT_EQ(7u, asked.back()->body.CSRankGetReq.infoMask);
    EXPECT_TRUE(Sent(kCmdSendHeart).empty());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Lobby().mRankListReady);
    EXPECT_EQ(2, VeyGame::SignedInPlayer()->GetFirstRankPage());
    // 75 friends, the rival and the player make 77 entries. Two full pages take 60, which leaves
    // 17.
    EXPECT_EQ(18ul, List().GetItemCount()) << "17 entries and the invite row";
    EXPECT_FALSE(List().mTailShown) << "the last page";
    EXPECT_TRUE(Lobby().m_btn_Down->mVisible) << "the button is back";
    // The computer rival: no heart, no profile.
    ZoGUIListBoxAdvItem* rival = Row(10);
    ASSERT_NE(nullptr, rival);
    EXPECT_EQ("901", rival->mUserText);
    EXPECT_EQ(5ul, Heart(rival));
    Click(In(rival, "btn_Achievement1"));
    // The click on the rival's picture must leave no action waiting, as there is no profile to ask
    // for.
    EXPECT_EQ(0, Lobby().mPendingAction);

    Click(Lobby().m_btn_Up);
    Frames(4);
    asked = Sent(kCmdRank);
    EXPECT_EQ(1, asked.back()->body.CSRankGetReq.pageIndex);
    EXPECT_EQ(31ul, List().GetItemCount());
    // A held page ends with the hub's time-out: the buttons and the rows come back.
    Server().ClearReply(kCmdRank);
    Click(Lobby().m_btn_Up);
    EXPECT_FALSE(Lobby().mRankListReady);
    // The loop stops as soon as the rows are back and gives up after 40 steps of one second, so it
    // sets an upper limit for the time-out and does not fix its exact length.
    for (int i = 0; i < 40 && !Lobby().mRankListReady; ++i) Advance(1000);
    EXPECT_TRUE(Lobby().mRankListReady);
    EXPECT_TRUE(Lobby().m_btn_Up->mVisible);
    EXPECT_EQ(31ul, List().GetItemCount()) << "the rows shown before stay";
}

TEST_F(LobbyRankListTest, AHeartGoesOutAndTheCoolDownCounts) {
    Open();
    ZoGUIListBoxAdvItem* row = Row(kRowReady);
    ASSERT_EQ("FRIEND0034", row->mUserText);
    EXPECT_EQ(0ul, Heart(row));
    Click(In(row, "btn_giveheart"));
    // The waiting look and the disabled button come with the click, before the package has gone
    // out, so a second tap cannot send a second heart.
    EXPECT_TRUE(Visible(row, "Panel_LoadingHeart"));
    EXPECT_FALSE(In(row, "btn_giveheart")->mEnable);
    Frames(2);
    ASSERT_EQ(1u, Sent(kCmdSendHeart).size());
    EXPECT_STREQ("FRIEND0034", Sent(kCmdSendHeart)[0]->body.CSTicketSendReq.receiver.openId);
    EXPECT_STREQ("Hedda", Sent(kCmdSendHeart)[0]->body.CSTicketSendReq.receiver.extraId);
    EXPECT_FALSE(Sent(kCmdHeartBeat).empty());
    Frames(3);
    // Fetched again after the reply, without scrolling, so that the checks read the row the list
    // holds now.
    row = List().GetItem(kRowReady);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(1ul, Heart(row));
    EXPECT_FALSE(Visible(row, "Panel_LoadingHeart"));
    EXPECT_TRUE(In(row, "btn_giveheart")->mEnable);
    EXPECT_TRUE(Visible(row, "lab_Send"));
    EXPECT_TRUE(Visible(row, "lab_lefttime"));
    const std::string left = TextOf(row, "lab_lefttime");
    // Frames pass between the reply and this check, so the countdown may already have moved. The
    // full hour or anything from 0:59:59 down to 0:59:50 is accepted.
    EXPECT_TRUE(left == "1:00:00" || left.rfind("0:59:5", 0) == 0) << left << ": the server's hour of cool-down";
    // The countdown shows for a few seconds, then hides.
    Advance(7000);
    Frames(1);
    EXPECT_FALSE(Visible(row, "lab_lefttime"));
}

// A player who has not sent a heart yet gets the guide first; its continue button records the
// guide, and the next tap sends the heart.
TEST_F(LobbyRankListTest, TheFirstHeartShowsTheGuideAndTheNextTapSendsIt) {
    // The same flags as in Open but without 13, which is why this test signs in by itself.
    Sample().newPlayerFlags = {12, 14, 21, 22};
    SignIn();
    EnterLobby();
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(VeyGame::SignedInPlayer()->GetNewPlayerFlag(13));
    Click(In(Row(kRowReady), "btn_giveheart"));
    Frames(2);
    // The tap that opens the guide must not send the heart, neither now nor later; the count of
    // one at the end of the test checks the same again.
    EXPECT_TRUE(Sent(kCmdSendHeart).empty());
    ASSERT_NE(nullptr, VeyTutorial::self);
    EXPECT_EQ(TutorialUIImpl::kSendHeart, VeyTutorial::self->GetRunningAction());
    auto* guide = ZoDynamicCast<TutorialUIImpl>(PanelCenter::self->GetPanel(TutorialUIImpl::kPanelType, false));
    ASSERT_NE(nullptr, guide);
    EXPECT_TRUE(guide->mVisible);
    ZoGUIPanel* card = guide->m_FirstSendHeart.panel;
    ASSERT_NE(nullptr, card);
    EXPECT_TRUE(card->mVisible);
    // The guide's card with its title stands below the shared currency bar's panels.
    const ZoGUIControl* title = Find(TutorialUIImpl::kPanelType, "lab_Title");
    ASSERT_NE(nullptr, title);
    EXPECT_TRUE(IsWithin(title, card));
    const float cardTop = card->GetRenderRealPTAbs().y;
    for (const char* name : {"pan_Heart", "pan_Coin", "pan_Diamond"}) {
        const ZoGUIControl* panel = Find(PanelType_PuzzleCommonHead, name);
        ASSERT_NE(nullptr, panel) << name;
        // The panel's lower edge is its top plus its rendered height, worked out against the size
        // it was given. It may touch the card's top edge but not pass it.
        EXPECT_LE(panel->GetRenderRealPTAbs().y + panel->mRenderSZ.ToReal(panel->mAcceptSZLS).y, cardTop) << name;
    }
    // The minimum display time counts from the end of the card's show animation.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("heart-guide"));
    // Too soon after it appeared: the click does not count.
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_Continue"));
    EXPECT_TRUE(guide->mVisible);
    // Enough frames for the minimum display time to run out; with fewer the second press would be
    // ignored like the first.
    Frames(28);
    EXPECT_TRUE(Press(TutorialUIImpl::kPanelType, "btn_Continue"));
    // The card's hide animation ends the guide.
    ASSERT_TRUE(Settle());
    Frames(1);
    EXPECT_FALSE(guide->mVisible);
    EXPECT_EQ(0, VeyTutorial::self->GetRunningAction());
    EXPECT_TRUE(VeyGame::SignedInPlayer()->GetNewPlayerFlag(13));
    EXPECT_FALSE(Sent(kCmdSetAttr).empty()) << "the server keeps the guide as seen";
    Click(In(Row(kRowReady), "btn_giveheart"));
    Frames(2);
    ASSERT_EQ(1u, Sent(kCmdSendHeart).size());
    EXPECT_STREQ("FRIEND0034", Sent(kCmdSendHeart)[0]->body.CSTicketSendReq.receiver.openId);
}

TEST_F(LobbyRankListTest, ARefusedHeartGivesTheRowBackAndATapInTheCoolDownShowsIt) {
    Open();
    ZoGUIListBoxAdvItem* refused = Row(kRowRefused);
    ASSERT_EQ("FRIEND0038", refused->mUserText);
    ClearEvents();
    Click(In(refused, "btn_giveheart"));
    Frames(4);
    EXPECT_EQ(1u, Sent(kCmdSendHeart).size());
    EXPECT_FALSE(HeardOf({158}).empty());
    refused = List().GetItem(kRowRefused);
    EXPECT_FALSE(Visible(refused, "Panel_LoadingHeart"));
    EXPECT_TRUE(In(refused, "btn_giveheart")->mEnable);
    EXPECT_EQ(0ul, Heart(refused)) << "the index is kept";
    // The entry has its own mark for a heart on its way, apart from the look of the row. Both must
    // be given back, or the entry would still count as sending.
    EXPECT_FALSE(VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin("FRIEND0038")->sending);

    ZoGUIListBoxAdvItem* cooling = Row(kRowCooling);
    ASSERT_EQ("FRIEND0039", cooling->mUserText);
    EXPECT_EQ(1ul, Heart(cooling));
    Frames(1);
    // The cool-down is known from the page, and the heart shows it, but the time itself stays
    // hidden until the row is tapped.
    EXPECT_FALSE(Visible(cooling, "lab_lefttime"));
    Click(In(cooling, "btn_giveheart"));
    Frames(1);
    EXPECT_TRUE(Visible(cooling, "lab_lefttime"));
    // The cool-down starts at 3725 s, which is 1:02:05. Comparing only "1:0" leaves 125 s of room
    // before the text falls below the hour.
    EXPECT_EQ("1:0", TextOf(cooling, "lab_lefttime").substr(0, 3));
    EXPECT_EQ(1u, Sent(kCmdSendHeart).size()) << "nothing sent in the cool-down";
    Advance(3500);
    Frames(1);
    EXPECT_FALSE(Visible(cooling, "lab_lefttime"));
}

TEST_F(LobbyRankListTest, TheOwnRowSwitchesReceivingHearts) {
    Open();
    ZoGUIListBoxAdvItem* own = Row(kRowOwn);
    ASSERT_EQ(2ul, Heart(own));
    // On: a confirmation; only its first button sends.
    Click(In(own, "btn_giveheart"));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(1u, Boxes()[0].type);
    // Button 1 declines. The frames after it give a wrongly sent package time to show up before
    // the check that there is none.
    ASSERT_TRUE(AnswerBox(1));
    Frames(2);
    EXPECT_TRUE(Sent(kCmdSetAttr).empty());
    Click(In(own, "btn_giveheart"));
    ASSERT_TRUE(AnswerBox(0));
    Frames(4);
    ASSERT_EQ(1u, Sent(kCmdSetAttr).size());
    // Bit 0 of the first status word means that receiving is off: it is set here and cleared in
    // the second package.
    EXPECT_EQ(1u, Sent(kCmdSetAttr)[0]->body.CSSetAttrByKeywordReq.attr.value.statusmark.statusWords[0] & 1u);
    own = List().GetItem(kRowOwn);
    EXPECT_EQ(3ul, Heart(own)) << "receiving hearts is off";
    // Off: sent at once.
    Click(In(own, "btn_giveheart"));
    // Only switching off asks for confirmation. Switching on again opens no box.
    EXPECT_TRUE(Boxes().empty());
    Frames(4);
    ASSERT_EQ(2u, Sent(kCmdSetAttr).size());
    EXPECT_EQ(0u, Sent(kCmdSetAttr)[1]->body.CSSetAttrByKeywordReq.attr.value.statusmark.statusWords[0] & 1u);
    EXPECT_EQ(2ul, Heart(List().GetItem(kRowOwn)));
}

TEST_F(LobbyRankListTest, AGuestSeesTheNamesTheRowsCarry) {
    Open();
    // Signed in as a guest, the rows of the next page arrive: each carries its player's detail
    // record, then his achievements.
    Click(Lobby().m_btn_Down);
    CvPlatformUtil::GetIns()->mAuthData.platform = kPlatformGuest;
    Frames(3);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(2, VeyGame::SignedInPlayer()->GetFirstRankPage());
    ZoGUIListBoxAdvItem* first = Row(0);
    ASSERT_NE(nullptr, first);
    const std::string name = TextOf(first, "lab_name");
    EXPECT_FALSE(name.empty());
    EXPECT_NE(Text(530309), name) << "not the guest name";
    LocalPlayerInfo* entry = VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(first->mUserText);
    ASSERT_NE(nullptr, entry);
    // The row and the entry must agree, so a proper name in the label cannot hide a guest name
    // stored in the entry.
    EXPECT_EQ(entry->name, name);
    EXPECT_NE(Text(530309), entry->name);
}

TEST_F(LobbyRankListTest, TheInviteRowAsksTheServerOrRefusesAGuest) {
    Open();
    ZoGUIListBoxAdvItem* invite = Row(30);
    ASSERT_NE(nullptr, invite);
    ZoGUIControl* button = FindControl<ZoGUIControl>(invite, "btn_invite");
    CvPlatformUtil::GetIns()->mAuthData.platform = kPlatformGuest;
    Click(button);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(Text(530310), Boxes()[0].texts[0]);
    // The guest is turned away on the client: a box appears, no request leaves, and the waiting
    // look must not stay behind.
    EXPECT_EQ(0u, SentCount(PkgCS::kCmdFriendInviteLimitReq));
    ASSERT_TRUE(LobbyBinds(Lobby()));
    EXPECT_FALSE(LobbyShown(Lobby()).Panel_LoadingHeart->mVisible);
    CvPlatformUtil::GetIns()->mAuthData.platform = kPlatformChat;
    CvPlatformUtil::GetIns()->mShareEnabled = true;
    Click(button);
    EXPECT_TRUE(LobbyShown(Lobby()).Panel_LoadingHeart->mVisible) << "the invite's waiting look";
    EXPECT_EQ(1u, SentCount(PkgCS::kCmdFriendInviteLimitReq)) << "the server is asked";
    // With the invite-off switch the row shows neither half's picture.
    VeyGame::SignedInPlayer()->mLoginSwitch8 = true;
    Lobby().RefreshRankList();
    invite = Row(30);
    EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIControl>(invite, "InviteItem")->mVisible);
    EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIControl>(invite, "ZoGUIPicture")->mVisible);
}

TEST_F(LobbyRankListTest, TheListScrollsToTheOwnRow) {
    Open();
    struct Case {
        std::int32_t rank;
        long row;
    };
    // The expected row is the rank minus 31, but not below 0: 35 gives 4, while 31, 30 and 0 give
    // the top. As row 0 holds rankNum 30, rank 35 would be row 5, so one row stays visible above
    // the own one.
    const Case cases[] = {{0, 0}, {30, 0}, {31, 0}, {35, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        VeyGame::SignedInPlayer()->GetMyRankInfo().rankNum = c.rank;
        Lobby().PositionMyItem();
        // The scroll value is read straight after the call, without a frame, so PositionMyItem has
        // to set it directly.
        EXPECT_EQ(c.row * 98, List().mVScrollValue);
    }
}

TEST_F(LobbyRankListTest, AMembershipNoticeRedrawsTheMarks) {
    Open();
    ZoGUIListBoxAdvItem* first = Row(0);
    ASSERT_EQ("FRIEND0031", first->mUserText);
    // The pointer is kept across the notice on purpose: the mark has to change in the existing
    // row, without the list being built anew.
    auto* mark = ZoDynamicCast<ZoGUIPictureCondition>(In(first, "picc_KoVIPIcon"));
    ASSERT_NE(nullptr, mark);
    EXPECT_EQ(0u, mark->mIndex) << "membership 1 from the page";
    // One notice covers both directions. FRIEND0031 goes up from membership 1 to 2, and
    // FRIEND0032, who had a mark on this page, loses it.
    Server().Send(FakePackages::Package(327, 0, "", [](PkgCS::CSPKGBody& body) {
        body.UserVipInfoNtf.userCount = 2;
        FakePackages::CopyText(body.UserVipInfoNtf.users[0].openId, "FRIEND0031");
        body.UserVipInfoNtf.users[0].vipFlags = 3;
        FakePackages::CopyText(body.UserVipInfoNtf.users[1].openId, "FRIEND0032");
        body.UserVipInfoNtf.users[1].vipFlags = 0;
    }));
    Frames(3);
    EXPECT_TRUE(mark->mVisible);
    EXPECT_EQ(1u, mark->mIndex) << "membership 2 now";
    ASSERT_NE(nullptr, In(List().GetItem(1ul), "picc_KoVIPIcon"));
    EXPECT_FALSE(In(List().GetItem(1ul), "picc_KoVIPIcon")->mVisible) << "no membership any more";
}

TEST_F(LobbyRankListTest, AvatarsArriveInTheirOwnRowsOnly) {
    Open();
    ZoGUIListBoxAdvItem* mine = Row(0);
    ZoGUIListBoxAdvItem* reused = List().GetItem(1ul);
    ASSERT_NE(nullptr, mine);
    ASSERT_NE(nullptr, reused);
    ASSERT_EQ("FRIEND0031", mine->mUserText);
    // The row was reused for another player before a late avatar arrives: it stays as it is.
    reused->mUserText = "FRIEND0099";
    // Both pictures are hidden in both rows first, so whatever is visible afterwards was shown by
    // the callback.
    HideControl(In(reused, "pic_User"));
    HideControl(In(reused, "pic_Defaule"));
    HideControl(In(mine, "pic_User"));
    HideControl(In(mine, "pic_Defaule"));
    MainWindow::UserImage_CallBack("FRIEND0031", 0);
    // Unequal means exactly one of the two is visible: both together or neither would fail.
    EXPECT_NE(Visible(mine, "pic_User"), Visible(mine, "pic_Defaule")) << "the avatar or its placeholder";
    EXPECT_TRUE(PageTest::ShowsIcon(In(mine, "pic_Defaule"), VeyGame::kIconDefaultHead68));
    EXPECT_FALSE(Visible(reused, "pic_User"));
    EXPECT_FALSE(Visible(reused, "pic_Defaule"));
}

}  // namespace
}  // namespace RankList
}  // namespace LobbyTest
