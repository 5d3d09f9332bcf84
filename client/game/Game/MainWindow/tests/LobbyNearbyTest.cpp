// The lobby's nearby players in the whole game: the consent file, locating through the device's
// location service, the position and rank requests to the fake server, the nearby rank page's rows,
// filter, badges and the clearing of the stored position.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ControlLookup.h"
#include "HistroyMessageBox.h"
#include "IconId.h"
#include "LBSRankCallYouImp.h"
#include "LBSSystem.h"
#include "LabelText.h"
#include "LobbyAction.h"
#include "LobbyTestSupport.h"
#include "MailSystem.h"
#include "MainWindowLBSRank.h"
#include "PageTouch.h"
#include "PanelFaces.h"
#include "RankRows.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"
#include "ZoGUIToggle.h"
#include "ZoStringUtil.h"

namespace LobbyTest {
namespace Nearby {
namespace {

using namespace VeyGame;

// Takes a signed-in game to the nearby players' page and on to its messages, and compares
// requests, boxes and controls with what the sample data calls for. The fixture gives a location,
// Open signs in and enters the lobby, and OpenNearby writes the consent and waits for the list, so
// the steps run in that order. Tests that change Sample() do so before Open. Click and Tap hand
// events straight to the page's handlers, while Press works by page and button name. The messages
// fixture builds on the same steps and goes one page further.
constexpr unsigned kCmdMailCount = 210;
constexpr unsigned kCmdMailList = 204;
constexpr unsigned kCmdLBSRank = 304;
constexpr unsigned kCmdPosition = 306;
constexpr unsigned kCmdClearPosition = 308;
constexpr unsigned kCmdMailDelete = 202;
constexpr unsigned kCmdMailBatchStatus = 216;
constexpr unsigned kCmdStranger = 310;

// Row, Click and Tap reach the page through Nearby(), so they need a lobby that Open has already
// entered. Controls are read through NearbyShown(), and the tests call NearbyBinds() before they
// rely on it.
class LobbyNearbyTest : public LobbyScene {
protected:
    // The device's location service finds the player at (12.5, 41.9).
    void SetUp() override {
        LobbyScene::SetUp();
        // Longitude comes first and latitude second in this text: the position request is later
        // expected to carry 12.5 as the longitude and 41.9 as the latitude. A test about failures
        // replaces the answer by calling SetLocation again.
        SetLocation("12.5,41.9");
    }
    // An ASSERT in a helper ends the helper, not the test that called it. A caller that must stop
    // as well wraps the call in ASSERT_NO_FATAL_FAILURE, as the message tests do with
    // OpenMessages.
    void Open() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    // Binary mode keeps the line ends as they stand in the file. A file that cannot be opened
    // reads as an empty string, so this does not tell a missing file from an empty one.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Replaces the whole file. Binary mode matters for the consent case with "\r\n", which has to
    // reach the disk unchanged, and the stream closes on return, so the game can read the full
    // text at once.
    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // Dereferences without a check, so the lobby and its nearby page have to exist by the time
    // this is called.
    MainWindowLBSRank& Nearby() const { return *mLobby->mLBSRank; }
    // The page opened as the lobby's nearby button opens it, with the consent given earlier.
    void OpenNearby() {
        // The consent is this account's open id on a line of its own. It is written before
        // EnterLBS, which would otherwise ask its question first and leave the page closed.
        WriteFile(MainWindowComp::LBSConfigPath(), Sample().openId + "\n");
        mLobby->EnterLBS();
        // Locating, the position's answer and the rank list's answer take several frames. The
        // limit of 60 turns an answer that does not come into a failed assertion below instead of
        // an endless wait.
        for (int i = 0; i < 60 && !Nearby().mListLoaded; ++i) Frames(1);
        ASSERT_TRUE(Nearby().mListLoaded);
        ASSERT_TRUE(Settle());
    }
    // Scrolls by 100 for each row, so row 3 asks for the value 300, and runs one frame so that the
    // list has taken the new position before the row is read. The index is not checked here;
    // callers stay within the count they have compared.
    ZoGUIListBoxAdvItem* Row(unsigned i) {
        NearbyShown().ChallengeList->SetVScrollValue(static_cast<long>(i) * 100);
        Frames(1);
        return NearbyShown().ChallengeList->GetItem(static_cast<unsigned long>(i));
    }
    static std::string TextOf(ZoGUIControl* row, const char* name) {
        auto* label = ZoDynamicCast<ZoGUILabel>(FindControl<ZoGUIControl>(row, name));
        return label != nullptr ? label->GetTextA() : std::string("<none>");
    }
    // Calls the page's button handler directly, so no touch is aimed at the screen: a button in a
    // menu that has not been opened can be clicked this way too.
    void Click(ZoGUIControl* control) {
        ASSERT_NE(nullptr, control);
        ZoGUIEventArgs args(control, 0, 0);
        Nearby().OnEventButtonClick(args);
    }
    // The same for the mouse handler, which answers for the pictures, toggles and labels of the
    // filter.
    void Tap(ZoGUIControl* control) {
        ASSERT_NE(nullptr, control);
        ZoGUIEventArgs args(control, 0, 0);
        Nearby().OnEventMouseClick(args);
    }
};

TEST(NearbyDistance, RoundsUpToTheNextHundredWithoutOverflow) {
    EXPECT_EQ(100, MainWindowLBSRank::DistanceShown(0, 0));
    EXPECT_EQ(100, MainWindowLBSRank::DistanceShown(99, 0));
    // A distance of exactly 100 already shows as 200: the result is the next hundred above the
    // distance, and 99 is the last whole number to show as 100. Even a distance of 0 reads 100.
    EXPECT_EQ(200, MainWindowLBSRank::DistanceShown(100, 0));
    // 150 and 200 are the short sides of a right triangle whose long side is 250, which goes up to
    // 300.
    EXPECT_EQ(300, MainWindowLBSRank::DistanceShown(150, 200));
    // Positions at the ends of the 32-bit range: the square does not overflow.
    const std::int64_t far = std::int64_t(0x7FFFFFFF) - std::int64_t(-0x7FFFFFFF - 1);
    // far is 4294967295, and its square of about 1.8e19 is past the 9.2e18 that a signed 64-bit
    // number holds. The distance over both axes is about 1.41 times far, so the result has to lie
    // above far itself.
    EXPECT_LT(far, MainWindowLBSRank::DistanceShown(far, far));
}

TEST_F(LobbyNearbyTest, TheConsentFileRemembersTheLastAccountThatConfirmed) {
    Open();
    const std::string path = MainWindowComp::LBSConfigPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::string::npos, path.find("//"));
    // One content of the consent file, and whether the question is still due when the lobby finds
    // it.
    struct Case {
        const char* file;  // null: no file
        bool due;
    };
    const std::string me = Sample().openId;
    // This account's id is enough on the first line or on the second, whoever stands on the other
    // one. A line that ends in "\r\n" does not count as the id, so the question comes again, as it
    // does with no file or with two other accounts.
    const Case cases[] = {
        {nullptr, true},          {"ACCOUNT_A\nPLAYER0001\n", false}, {"PLAYER0001\nACCOUNT_B\n", false},
        {"PLAYER0001\r\n", true}, {"ACCOUNT_A\nACCOUNT_B\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file != nullptr ? c.file : "(none)");
        // The old file goes first, so that the null case really has no file and no case reads what
        // the one before it wrote.
        std::remove(path.c_str());
        if (c.file != nullptr) WriteFile(path, c.file);
        EXPECT_EQ(c.due, mLobby->CheckFirstLBS());
    }
    // Refusing writes nothing and opens nothing.
    WriteFile(path, "ACCOUNT_A\nACCOUNT_B\n");
    // With two other accounts in the file EnterLBS puts up its question, a box of type 2. The test
    // then gives the answers by calling the box's callback itself: 1 refuses and 0 confirms.
    mLobby->EnterLBS();
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(2u, Boxes().back().type);
    mLobby->OnFirstEnterLBS(1, nullptr);
    EXPECT_EQ("ACCOUNT_A\nACCOUNT_B\n", ReadFile(path));
    EXPECT_EQ(kLobbyActionNone, Lobby().mPendingAction);
    // Confirming leaves this account alone in the file.
    mLobby->OnFirstEnterLBS(0, nullptr);
    // The two ids that were in the file are gone: confirming replaces the content and does not add
    // a line to it.
    EXPECT_EQ(me + "\n", ReadFile(path));
    // Confirming leaves the nearby page as the pending action. Nothing has opened yet at this
    // point, as no frame has run since the answer.
    EXPECT_EQ(kLobbyActionNearby, Lobby().mPendingAction);
}

TEST_F(LobbyNearbyTest, LocatingSendsThePositionAndListsThePlayers) {
    Open();
    OpenNearby();
    EXPECT_TRUE(Nearby().mVisible);
    EXPECT_EQ(kUIStatusLBSRank, mLobby->TopUIStatus());
    // Exactly one position is expected for one opening; a second would mean that the page had
    // located twice.
    const auto positions = Sent(kCmdPosition);
    ASSERT_EQ(1u, positions.size());
    EXPECT_DOUBLE_EQ(41.9, positions[0]->body.CSSetPlayerPositionReq.position.location.latitude);
    EXPECT_DOUBLE_EQ(12.5, positions[0]->body.CSSetPlayerPositionReq.position.location.longitude);
    EXPECT_EQ(1u, positions[0]->body.CSSetPlayerPositionReq.position.flag);
    const auto mails = Sent(kCmdMailList);
    ASSERT_FALSE(mails.empty());
    // The command serves several mail lists, so the last request is the one looked at. Kind 5 is
    // the nearby messages, the same number under which the clearing test reads their counts, asked
    // for from the start with at most 50 entries.
    EXPECT_EQ(0u, mails.back()->body.CSMailGetListReq.startIndex);
    EXPECT_EQ(50u, mails.back()->body.CSMailGetListReq.maxCount);
    EXPECT_EQ(5u, mails.back()->body.CSMailGetListReq.listKind);
    EXPECT_FALSE(Sent(kCmdMailCount).empty());
    EXPECT_FALSE(Sent(kCmdLBSRank).empty());
    ASSERT_TRUE(NearbyBinds());
    EXPECT_EQ(6ul, NearbyShown().ChallengeList->GetItemCount());
    EXPECT_FALSE(NearbyShown().pic_Loading->mVisible);
    EXPECT_FALSE(NearbyShown().ChallengeList->mTailShown) << "no hint under 5 or more players";

    // Distances from the own position (1000, 1000): 0, 99, 0, 100, 250, 300.
    const char* const shown[] = {"100", "100", "100", "200", "300", "400"};
    // Row 3, at exactly 100, reads 200 m and row 4, at 250, reads 300 m, while the three rows
    // below 100 all read 100 m. The rank is the place in the list counted from 1, so players at
    // the same distance still get different ranks.
    for (unsigned i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ZoGUIListBoxAdvItem* row = Row(i);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(std::string(shown[i]) + " m", TextOf(row, "lab_miles"));
        EXPECT_EQ(std::to_string(i + 1), TextOf(row, "lab_Rank"));
        EXPECT_TRUE(PageTest::ShowsIcon(FindControl<ZoGUIControl>(row, "pic_Defaule"), VeyGame::kIconDefaultHead72));
        EXPECT_EQ(i < 3, PageTest::ControlOrFail<ZoGUIControl>(row, "picc_past5")->mVisible)
            << "top three of five or more";
        if (i < 3) {
            const std::uint32_t medals[] = {VeyGame::kIconCardMedalGold, VeyGame::kIconCardMedalSilver,
                                            VeyGame::kIconCardMedalBronze};
            EXPECT_TRUE(PageTest::ShowsListedIcon(PageTest::ControlOrFail<ZoGUIPictureCondition>(row, "picc_past5"),
                                                  medals[i]));
        }
        // The sex mark stands where the name (and its suffix) ends, not at the label's far edge.
        auto* name = FindControl<ZoGUIRichText>(row, "lab_name");
        ZoGUIControl* sex = FindControl<ZoGUIControl>(row, "PicCon_Sex");
        // The name and its suffix are the first two elements of the rich text. Their number is
        // asserted because both are indexed just below.
        ASSERT_TRUE(name != nullptr && sex != nullptr && name->mRichElemList.size() >= 2);
        EXPECT_TRUE(sex->mVisible);
        const std::wstring drawn = name->mRichElemList[0].mText + name->mRichElemList[1].mText;
        const float nameX = name->GetRenderRealPTAbs().x;
        const float width = static_cast<float>(GetStringWidth(name, ZoStringUtil::UnicodeToUTF8(drawn)));
        const float labelWidth = name->mRenderSZ.ToReal(name->mAcceptSZLS).x;
        EXPECT_GT(width, 0.0f);
        // The sum below holds for centred text alone, so the alignment is asserted first. In a
        // label 200 wide, a text of 80 starts at 60 and ends at 140, which is (200 + 80) / 2.
        ASSERT_EQ(1, name->mTextAlign % 3) << "the row's names are centred";
        EXPECT_NEAR(nameX + (labelWidth + width) / 2, sex->GetRenderRealPTAbs().x, 1.0f);
        EXPECT_LT(sex->GetRenderRealPTAbs().x, nameX + labelWidth);
        // The stage reached stands on the progress bars' fill in its green, none reached on their track.
        auto* passed = PageTest::ControlOrFail<ZoGUIControl>(row, "pan_passed");
        auto* none = PageTest::ControlOrFail<ZoGUIControl>(row, "pan_nopassed");
        // Comparing the two for inequality asks that exactly one of them shows: both visible or
        // both hidden would fail.
        EXPECT_NE(passed->mVisible, none->mVisible);
        EXPECT_TRUE(PageTest::ShowsFace(none, "ProgressFill.zoSprite", "track"));
        auto* fill = PageTest::ControlOrFail<ZoGUIProgressBar>(row, "pb_passedFill");
        ASSERT_EQ(1u, fill->mBackFrames.size());
        EXPECT_EQ(PageTest::NamedMenuFrame("ProgressFill.zoSprite", "fill"), fill->mBackFrames[0].mFrame);
        if (passed->mVisible) EXPECT_EQ(1.0f, fill->mProgress) << "a full bar";
        EXPECT_TRUE(passed->mBackFrames.empty() && !passed->mDrawColor) << "no flat block under the fill";
    }
    EXPECT_TRUE(PageTest::ControlOrFail<ZoGUIControl>(Row(2), "pan_passed")->mVisible) << "the player's own stage";
    // A player with no score this week nor an earlier one is marked as the lobby's rows mark him.
    ZoGUIControl* noScore = PageTest::ControlOrFail<ZoGUIControl>(Row(5), "pic_NoResult");
    EXPECT_FALSE(noScore->mVisible);
    // The row as filled from the sample hides the mark. An empty LocalPlayerInfo written into the
    // same row brings out the other state, without a further player in the sample data.
    VeyGame::RankRows::FillScore(Row(5), VeyGame::LocalPlayerInfo{}, false, *VeyGame::SignedInPlayer());
    EXPECT_TRUE(noScore->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(noScore, VeyGame::kIconLobbyNoScore)) << "the no-score mark at its 36 pixels";
    // The row keeps its player's open id as its user text. The own player stands in row 2, which
    // the profile test below relies on.
    EXPECT_EQ(Sample().openId, Row(2)->mUserText);
    EXPECT_TRUE(Snapshot("lobby-nearby"));
}

TEST_F(LobbyNearbyTest, AShortListShowsTheHintAndNoTopMarks) {
    // Three players stay below the five from which the medals show and the hint goes. The sample
    // is cut before Open, so the list arrives short from the server.
    Sample().nearby.resize(3);
    Open();
    OpenNearby();
    ASSERT_TRUE(NearbyBinds());
    EXPECT_EQ(3ul, NearbyShown().ChallengeList->GetItemCount());
    EXPECT_TRUE(NearbyShown().ChallengeList->mTailShown);
    EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIControl>(Row(0), "picc_past5")->mVisible);
    // A start past the end, or an end not above it, adds nothing.
    Nearby().AddRankList(5, 3);
    // The count falls from 3 to 0, so a call that adds nothing still takes the old rows away. Here
    // the start 5 lies past the three players and also above the end 3.
    EXPECT_EQ(0ul, NearbyShown().ChallengeList->GetItemCount());
    // An end of 40 is cut down to the three players there are, and the rows are put into an
    // emptied list, so the count is 3 again.
    Nearby().AddRankList(0, 40);
    EXPECT_EQ(3ul, NearbyShown().ChallengeList->GetItemCount()) << "never more rows than players";
}

TEST_F(LobbyNearbyTest, LocatingFailuresOfferTheirAnswers) {
    // What the device's location service answers, the failure code the game gets and the box it
    // shows (99: none). The device never gives code 2; it comes as a plain event.
    struct Case {
        const char* device;
        std::int32_t code;
        std::uint32_t box;
    };
    // A denied permission and a service that is switched off lead to the same box. The device's
    // error 7 reaches the game as code 1, so its own number is not passed on.
    const Case cases[] = {{"denied", 0, 4}, {"off", 0, 4}, {"error:7", 1, 0}, {nullptr, 2, 99}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Boxes pile up while the table runs, so each case is measured against the number before
        // it and not against a fixed count.
        const std::size_t before = Boxes().size();
        ClearEvents();
        // The loading marks are put up first; without that, finding them hidden at the end of the
        // case would say nothing about the failure.
        Nearby().ShowLoading();
        if (c.device != nullptr) {
            // Locating again, as the time-out box's retry answer does.
            SetLocation(c.device);
            mLobby->OnLocationTimeOut(0, nullptr);
        } else {
            PostInt(256, c.code);
        }
        Frames(2);
        const std::vector<std::int32_t> ids = EventIds();
        EXPECT_NE(ids.end(), std::find(ids.begin(), ids.end(), 256)) << "the failure reached the game";
        EXPECT_TRUE(Sent(kCmdPosition).empty()) << "no position without a fix";
        if (c.box == 99) {
            EXPECT_EQ(before, Boxes().size());
        } else {
            ASSERT_EQ(before + 1, Boxes().size());
            EXPECT_EQ(c.box, Boxes().back().type);
        }
        ASSERT_TRUE(NearbyBinds());
        EXPECT_FALSE(NearbyShown().pic_Loading->mVisible) << "the loading marks go";
        EXPECT_FALSE(NearbyShown().lab_Loadingtip->mVisible);
    }
    // Retrying locates again with the loading marks shown.
    mLobby->OnLocationTimeOut(0, nullptr);
    // Read with no frame in between: the marks are back as soon as the retry is chosen, before the
    // device can have answered.
    EXPECT_TRUE(NearbyShown().pic_Loading->mVisible);
    EXPECT_TRUE(NearbyShown().lab_Loadingtip->mVisible);
    // Answer 1 to the failure box does not locate again but leads to another page, seen as the
    // status on top of the stack.
    mLobby->OnLocateFail(1, nullptr);
    EXPECT_EQ(kUIStatusQAPVP, mLobby->TopUIStatus());
}

TEST_F(LobbyNearbyTest, TheFilterSearchesAgainAndClosesTheDropDown) {
    Open();
    OpenNearby();
    ASSERT_TRUE(NearbyBinds());
    // The filter's arrow points down while the drop-down is closed and up while it is open.
    const std::uint32_t arrowUp = 14, arrowDown = 15;
    EXPECT_TRUE(PageTest::ShowsListedIcon(NearbyShown().Piccon_UPDownS, arrowDown));
    Tap(NearbyShown().Piccon_UPDownS);
    EXPECT_TRUE(NearbyShown().pan_SexChoose->mVisible);
    EXPECT_TRUE(PageTest::ShowsListedIcon(NearbyShown().Piccon_UPDownS, arrowUp));
    // Opening the page has already sent a search, so the count is taken now and exactly one more
    // is expected after the choice.
    const std::size_t asked = Sent(kCmdLBSRank).size();
    Tap(NearbyShown().tog_Woman);
    EXPECT_EQ(0ul, NearbyShown().ChallengeList->GetItemCount()) << "emptied before the search";
    EXPECT_FALSE(NearbyShown().pan_SexChoose->mVisible);
    EXPECT_EQ(2, mLobby->mLBSRankType);
    EXPECT_EQ(Text(100066), NearbyShown().lab_AccTitle->GetTextA());
    // The choice has emptied the list and set the title at once, but the request needs some frames
    // to go out. Its rank type is the 2 that the lobby keeps in mLBSRankType.
    Frames(4);
    const auto ranks = Sent(kCmdLBSRank);
    ASSERT_EQ(asked + 1, ranks.size());
    EXPECT_EQ(2u, ranks.back()->body.CSLBSRankGetReq.rankType);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(3ul, NearbyShown().ChallengeList->GetItemCount()) << "the three women";
    // A tap elsewhere closes the drop-down.
    Tap(NearbyShown().Piccon_UPDownL);
    EXPECT_TRUE(NearbyShown().pan_SexChoose->mVisible);
    Tap(NearbyShown().lab_AccTitle);
    EXPECT_FALSE(NearbyShown().pan_SexChoose->mVisible);
}

TEST_F(LobbyNearbyTest, BadgesAndProfilesAndClearingThePosition) {
    Open();
    OpenNearby();
    // The badge stops at 50, so 51 senders read as "50". A count of 0 takes away the number and
    // the button behind it.
    Nearby().SetMailSenderCount(51);
    ASSERT_TRUE(NearbyBinds());
    EXPECT_EQ("50", NearbyShown().lab_messageTips->GetTextA());
    EXPECT_TRUE(NearbyShown().lab_messageTipsbtn->mVisible);
    Nearby().SetMailSenderCount(0);
    EXPECT_FALSE(NearbyShown().lab_messageTips->mVisible);
    EXPECT_FALSE(NearbyShown().lab_messageTipsbtn->mVisible);

    // Another player's row opens the nearby profile (status 4).
    Click(FindControl<ZoGUIControl>(Row(0), "btn_Achievement1"));
    EXPECT_EQ(kUIStatusNearby, mLobby->TopUIStatus());
    ASSERT_TRUE(Settle());
    // The profile's status is taken off the stack and the nearby window shown again by hand, as
    // the clearing below needs the page in view.
    mLobby->PopUIStatus();
    mLobby->ShowLBSWindow(2);
    ASSERT_TRUE(Settle());

    // Clearing: the request, the message, the page closes.
    Click(NearbyShown().btn_more);
    ASSERT_TRUE(Settle());
    ClearEvents();
    Click(NearbyShown().btn_clearquit);
    // Touches are off as soon as the request is made, so a second press cannot send another one.
    // They come back after the answer's box has been closed.
    EXPECT_FALSE(Nearby().mCanTouch);
    Frames(4);
    EXPECT_EQ(1u, Sent(kCmdClearPosition).size());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(100073), Boxes().back().texts[0]);
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Nearby().mCanTouch);
    EXPECT_FALSE(Nearby().mVisible) << "closed";
}

TEST_F(LobbyNearbyTest, TheOwnRowOpensThePlayersProfileAndButtonsWaitForAnimations) {
    Open();
    OpenNearby();
    // While the list panel plays its hide animation the buttons do nothing.
    Nearby().CloseLBSRankList();
    ASSERT_TRUE(NearbyBinds());
    // No Settle stands between the closing and this click. It would let the hide animation finish,
    // and the click would no longer meet a page that is still moving.
    Click(NearbyShown().btn_more);
    EXPECT_FALSE(NearbyShown().panel_Pause->mVisible);
    mLobby->ShowLBSWindow(2);
    ASSERT_TRUE(Settle());
    // The own row: the player's profile (status 3).
    ZoGUIListBoxAdvItem* own = Row(2);
    // The own id is asserted before the click, since the same button on another player's row opens
    // the nearby profile and a different status.
    ASSERT_EQ(Sample().openId, own->mUserText);
    Click(FindControl<ZoGUIControl>(own, "btn_Achievement1"));
    EXPECT_EQ(kUIStatusFriendRank, mLobby->TopUIStatus());
}

TEST_F(LobbyNearbyTest, ARefusedPositionLeavesTheListEmpty) {
    Sample().nearbyPosition = "refuse";
    Open();
    // OpenNearby is of no use here, as it asserts that the list has loaded, and with a refused
    // position it does not.
    WriteFile(MainWindowComp::LBSConfigPath(), Sample().openId + "\n");
    mLobby->EnterLBS();
    // First the position has to go out; the six frames after it leave time for the refusal, and
    // for a rank request that must not follow it.
    for (int i = 0; i < 60 && Sent(kCmdPosition).empty(); ++i) Frames(1);
    Frames(6);
    EXPECT_EQ(1u, Sent(kCmdPosition).size());
    EXPECT_TRUE(Sent(kCmdLBSRank).empty());
    ASSERT_TRUE(NearbyBinds());
    EXPECT_FALSE(NearbyShown().pic_Loading->mVisible);
    EXPECT_FALSE(NearbyShown().lab_Loadingtip->mVisible);
    // The refusal ends the waiting state as a whole: the marks go and the list is enabled again,
    // though it holds no rows.
    EXPECT_TRUE(NearbyShown().ChallengeList->mEnable);
    EXPECT_EQ(0ul, NearbyShown().ChallengeList->GetItemCount());
    EXPECT_FALSE(Nearby().mListLoaded);
}

TEST_F(LobbyNearbyTest, ARefusedClearingKeepsThePage) {
    Sample().nearbyClear = "refuse";
    Open();
    OpenNearby();
    ASSERT_TRUE(NearbyBinds());
    Click(NearbyShown().btn_clearquit);
    Frames(4);
    ASSERT_FALSE(Boxes().empty());
    // The refusal has a text of its own, one number above that of the success. After the box is
    // answered the page stays open and takes touches, so the player can go on.
    EXPECT_EQ(Text(100074), Boxes().back().texts[0]);
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Nearby().mCanTouch);
    EXPECT_TRUE(Nearby().mVisible);
}

// The "..." menu as a player meets it: drawn in front of the list, its buttons pressable, and every
// way out by the page's own controls ending on a page with something to press.
TEST_F(LobbyNearbyTest, TheMenuLiesInFrontOfTheListAndEveryWayBackEndsOnAPage) {
    Open();
    WriteFile(MainWindowComp::LBSConfigPath(), Sample().openId + "\n");
    // From here the way goes by Press, from the lobby's own menu on, instead of through handlers
    // called by the test.
    ASSERT_TRUE(Press(PanelType_MainWindow, "btn_more"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_MainWindow, "btn_LBS"));
    for (int i = 0; i < 60 && !Nearby().mListLoaded; ++i) Frames(1);
    ASSERT_TRUE(Nearby().mListLoaded);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_LBSRank, "btn_more"));
    ASSERT_TRUE(Settle());
    Frames(3);  // the last frames draw what the animation ended on
    ASSERT_TRUE(Snapshot("nearby-menu"));
    EXPECT_TRUE(Press(PanelType_LBSRank, "btn_cancel"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(NearbyBinds());
    EXPECT_FALSE(NearbyShown().panel_Pause->mVisible);
    EXPECT_FALSE(NearbyShown().pic_PauseBG->mVisible);

    // The messages from the menu, and back from them to the list.
    ASSERT_TRUE(Press(PanelType_LBSRank, "btn_more"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_LBSRank, "btn_check"));
    // The messages page opens after some frames, not on the press itself; past 30 of them the
    // assertion below fails.
    for (int i = 0; i < 30 && !mLobby->mLBSCallYou->mVisible; ++i) Frames(1);
    ASSERT_TRUE(mLobby->mLBSCallYou->mVisible);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_LBSCallYou, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(mLobby->mLBSCallYou->mVisible);
    ASSERT_TRUE(Nearby().mVisible);
    EXPECT_FALSE(NearbyShown().panel_Pause->mVisible) << "the menu closed with the messages' opening";

    // Back from the list: the lobby again, its buttons taking touches.
    ASSERT_TRUE(Press(PanelType_LBSRank, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Nearby().mVisible);
    EXPECT_TRUE(Lobby().mVisible);
    ASSERT_TRUE(Snapshot("nearby-back"));
    EXPECT_TRUE(Press(PanelType_MainWindow, "btn_mailbox"));
}

// ---- The message page ----

TEST(NearbyMessageDate, IsReadAsUtcWhateverTheTimeZone) {
    // The value is copied at once, because the pointer from getenv need not stay valid after
    // setenv. Null is remembered apart from the copy, so that a zone that was not set can be unset
    // again.
    const char* old = std::getenv("TZ");
    const std::string saved = old != nullptr ? old : "";
    setenv("TZ", "America/Los_Angeles", 1);
    // The C library takes up the changed variable with this call. At the tested moment the zone is
    // eight hours behind UTC, so local time there is 17:00 on 29 February.
    tzset();
    // 1:00 UTC on 1 March (the last day of February in that zone).
    const std::string date = LBSRankCallYouImp::MessageDate(1709254800);
    // The environment belongs to the whole process, so the zone is put back, set or unset as it
    // was found, before the checks.
    if (old != nullptr)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    // The month 3 stands at the front of the date. A reading in local time would give the 29th
    // instead, which the last check excludes.
    EXPECT_EQ(0u, date.find("3")) << date;
    EXPECT_NE(std::string::npos, date.find("1")) << date;
    EXPECT_EQ(std::string::npos, date.find("29")) << date;
}

class LobbyMessageTest : public LobbyNearbyTest {
protected:
    LBSRankCallYouImp& Messages() const { return *mLobby->mLBSCallYou; }
    // What the messages page shows, read through its own binder.
    VeyGame::LBSMessageBinder MessagesUi() const {
        // A new binder is filled on each call, so the controls are looked up as the page stands
        // now. A failed binding is reported here but does not stop the caller, which is why some
        // tests assert Binds themselves first.
        VeyGame::LBSMessageBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, &Messages()));
        return shown;
    }
    // The nearby page's message button, as the player presses it.
    void OpenMessages() {
        Open();
        OpenNearby();
        // Messages() dereferences this pointer, so it is checked before the first use of it.
        ASSERT_NE(nullptr, mLobby->mLBSCallYou);
        ASSERT_TRUE(NearbyBinds());
        Click(NearbyShown().btn_check);
        for (int i = 0; i < 30 && !Messages().mVisible; ++i) Frames(1);
        ASSERT_TRUE(Messages().mVisible);
        ASSERT_TRUE(Settle());
    }
    ZoGUIListBoxAdvItem* MessageRow(unsigned i) {
        MessagesUi().ChallengeList->SetVScrollValue(static_cast<long>(i) * 100);
        Frames(1);
        return MessagesUi().ChallengeList->GetItem(static_cast<unsigned long>(i));
    }
    // Goes to the messages page's own handler; Click of the base fixture would hand the event to
    // the nearby page.
    void ClickMessages(ZoGUIControl* control) {
        ASSERT_NE(nullptr, control);
        ZoGUIEventArgs args(control, 0, 0);
        Messages().OnEventButtonClick(args);
    }
};

TEST_F(LobbyMessageTest, ThreeSendersTheFirstWithTwoMessages) {
    ASSERT_NO_FATAL_FAILURE(OpenMessages());
    EXPECT_EQ(kUIStatusLBSMessage, mLobby->TopUIStatus());
    EXPECT_FALSE(Nearby().mVisible);
    ASSERT_TRUE(PageTest::Binds<VeyGame::LBSMessageBinder>(mLobby->mLBSCallYou));
    // Four messages make three rows, as the two from the first sender share one.
    EXPECT_EQ(3ul, MessagesUi().ChallengeList->GetItemCount());
    EXPECT_FALSE(MessagesUi().lab_NoShow->mVisible);
    EXPECT_TRUE(MessagesUi().btn_clear->mVisible);
    ZoGUIListBoxAdvItem* first = MessageRow(0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("NEAR0001", first->mUserText);
    EXPECT_TRUE(PageTest::ShowsIcon(FindControl<ZoGUIControl>(first, "pic_Defaule"), VeyGame::kIconDefaultHead72));
    EXPECT_EQ(Text(kTextUnread), TextOf(first, "lab_ItemText"));
    EXPECT_EQ(LBSRankCallYouImp::MessageDate(1709254800), TextOf(first, "lab_lefttime")) << "the first of its two";
    EXPECT_EQ("", TextOf(MessageRow(1), "lab_ItemText")) << "read";
    EXPECT_TRUE(Snapshot("lobby-nearby-messages"));

    // Opening the first sender marks both his messages read in one request and opens his profile.
    ClickMessages(FindControl<ZoGUIControl>(MessageRow(0), "btn_LBSMessage"));
    Frames(4);
    const auto marked = Sent(kCmdMailBatchStatus);
    ASSERT_EQ(1u, marked.size());
    // One request carries both of the sender's messages, and his row loses its unread text without
    // the list being asked for again by the test.
    EXPECT_EQ(2, marked[0]->body.CSMailBatchSetStatusReq.mailCount);
    EXPECT_EQ("", TextOf(MessagesUi().ChallengeList->GetItem(0ul), "lab_ItemText"));
    EXPECT_EQ(kUIStatusNearby, mLobby->TopUIStatus()) << "a nearby player is a known stranger";
}

TEST_F(LobbyMessageTest, AnUnknownSenderIsFetchedBeforeHisProfileOpens) {
    ASSERT_NO_FATAL_FAILURE(OpenMessages());
    const std::size_t asked = Sent(kCmdStranger).size();
    ClickMessages(FindControl<ZoGUIControl>(MessageRow(2), "btn_LBSMessage"));
    // No frame has run since the click, so the server cannot have answered yet and the profile has
    // to wait.
    EXPECT_NE(kUIStatusNearby, mLobby->TopUIStatus()) << "not before the details";
    Frames(6);
    const auto strangers = Sent(kCmdStranger);
    // More than one further request would pass here; what matters is that the last one asks for
    // this sender.
    ASSERT_LT(asked, strangers.size());
    EXPECT_STREQ("STRANGER9", strangers.back()->body.CSStrangerInfoGetReq.openIds[0]);
    EXPECT_EQ(kUIStatusNearby, mLobby->TopUIStatus());
}

TEST_F(LobbyMessageTest, ClearingDeletesEveryMessageInOneRequest) {
    ASSERT_NO_FATAL_FAILURE(OpenMessages());
    // The conversation history on the device goes with them.
    HistroyMessageBox& board = VeyGame::SignedInPlayer()->GetLBSSystem().GetMessageBox();
    const std::string history = board.GetFilePath();
    ASSERT_FALSE(history.empty());
    // A file is put in place so that its removal can be seen; the stream further down fails to
    // open once it is gone.
    WriteFile(history, "kept");
    ASSERT_TRUE(PageTest::Binds<VeyGame::LBSMessageBinder>(mLobby->mLBSCallYou));
    ClickMessages(MessagesUi().btn_clear);
    Frames(4);
    EXPECT_FALSE(std::ifstream(history).good()) << history;
    const auto deleted = Sent(kCmdMailDelete);
    ASSERT_EQ(1u, deleted.size());
    // All four messages go in one request, though the list shows three rows. The request is built
    // from the messages and not from the rows.
    EXPECT_EQ(4, deleted[0]->body.CSMailDelReq.mailCount);
    EXPECT_EQ(5001u, deleted[0]->body.CSMailDelReq.mailIds[0]);
    EXPECT_TRUE(VeyGame::SignedInPlayer()->GetLBSSystem().GetMessages().empty());
    // The counts kept on the device go to zero with the messages, so a badge drawn from them has
    // nothing left to show.
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetMailSystem()->GetMailCountInfoByType(5).unreadCount);
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetMailSystem()->GetMailCountInfoByType(5).sendableCount);
    EXPECT_EQ(0ul, MessagesUi().ChallengeList->GetItemCount());
    EXPECT_TRUE(MessagesUi().lab_NoShow->mVisible);
    EXPECT_FALSE(MessagesUi().btn_clear->mVisible);
    // Back to the nearby page.
    ClickMessages(MessagesUi().btn_Back);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Nearby().mVisible);
    EXPECT_EQ(kUIStatusLBSRank, mLobby->TopUIStatus());
}

TEST_F(LobbyMessageTest, NoMessagesShowTheEmptyState) {
    // Emptied before signing in, so that the page opens on a list the server has sent empty,
    // unlike the clearing test, which empties a filled one. The scroll arrows and the tip are
    // hidden as well.
    Sample().nearbyMessages.clear();
    ASSERT_NO_FATAL_FAILURE(OpenMessages());
    ASSERT_TRUE(PageTest::Binds<VeyGame::LBSMessageBinder>(mLobby->mLBSCallYou));
    EXPECT_EQ(0ul, MessagesUi().ChallengeList->GetItemCount());
    EXPECT_TRUE(MessagesUi().lab_NoShow->mVisible);
    EXPECT_FALSE(MessagesUi().btn_clear->mVisible);
    EXPECT_FALSE(MessagesUi().lab_AddTips->mVisible);
    EXPECT_FALSE(MessagesUi().pic_UpArrow->mVisible);
    EXPECT_FALSE(MessagesUi().pic_DownArrow->mVisible);
}

}  // namespace
}  // namespace Nearby
}  // namespace LobbyTest
