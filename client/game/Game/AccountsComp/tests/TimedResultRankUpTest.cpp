/*
 * Plays a timed round that climbs the weekly ranking through the rank-up page, the medal page and
 * the lobby, then checks the rules behind those pages one at a time. In the rule tests the
 * accounts component's fields are set by hand and ResertPosChange is run on them; it decides the
 * climb, the medal and the list of passed friends that the rank-up page steps through, one friend
 * for each confirm. Panels are found through PanelCenter and the log-in platform through
 * CvPlatformUtil, both shared objects, so the test that changes the platform also puts the old
 * value back. The last test covers the share texts and the message boxes for failed shares.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CvPlatformUtil.h"
#include "GetMedalImpl.h"
#include "IconId.h"
#include "KestrelWindow.h"
#include "LoadedTextures.h"
#include "PosUpImpl.h"
#include "SignedInPlayer.h"
#include "TimedResultTestSupport.h"
#include "VeyUI_PositonChangBinder.h"
#include "VeyUI_WeeklyMedalBinder.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"

namespace {

using namespace VeyGame;
using TimedResultTest::ResultScene;

// The sample friends' weekly scores run 99000, 98000, 97000, 96000, 95000 ... from the first place
// on; a round of 98500 takes the second place (index 1).
constexpr std::int32_t kSecondPlaceScore = 98500;

// Passing false to GetPanel finds the page only if it is already there, so asking never builds it.
// The result is null before the panel centre exists and while the page does not.
PosUpImpl* RankUpPage() {
    return PanelCenter::self != nullptr ? ZoDynamicCast<PosUpImpl>(PanelCenter::self->GetPanel(PanelType_PosUp, false))
                                        : nullptr;
}

// Keeps the order of mPosList, which is the order the page shows the friends in. A page that does
// not exist gives the same empty list as a page with no rows.
std::vector<std::string> PassedNames() {
    std::vector<std::string> names;
    if (RankUpPage() != nullptr) {
        for (const PosInfo& row : RankUpPage()->mPosList) names.push_back(row.mName);
    }
    return names;
}

// A round that passes friends, played from the lobby: its count-up, the rank-up page for each
// friend, the medal page, the lobby's rank panel.
TEST_F(ResultScene, ARoundThatPassesFriendsLeadsThroughTheRankUpAndMedalPagesToTheLobby) {
    ASSERT_TRUE(StartRound());
    // 98500 lies between the first place's 99000 and the 98000 below it, so the friends at 98000,
    // 97000 and 96000 are the three nearest ones passed.
    ASSERT_TRUE(PlayToTheResult(kSecondPlaceScore));
    ASSERT_TRUE(LeaveTheMap());
    ASSERT_TRUE(CountedUp());
    ASSERT_TRUE(Settle());
    Snapshot("timed_result_rank_up_score");
    AccountsComp* comp = Accounts();
    EXPECT_TRUE(comp->mRankUp);
    EXPECT_TRUE(comp->mMedalDue);
    // Counted from zero, so the second place is 1 here while the page's label for the same place
    // reads 2.
    EXPECT_EQ(1, comp->mMedalPos);
    ASSERT_FALSE(Sent(PkgCS::kCmdSetAchievementByKeywordReq).empty());
    EXPECT_EQ(9u, Sent(PkgCS::kCmdSetAchievementByKeywordReq).back()->body.CSSetAchievementByKeywordReq.value1);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdSetAchievementByKeywordReq).back()->body.CSSetAchievementByKeywordReq.value2);
    EXPECT_EQ((std::vector<std::string>{"Dario", "Chiara", "Bruno"}), PassedNames()) << "farthest first";

    // Taken before the press, so that the difference worked out below holds just the textures that
    // opening the page brought in.
    const std::set<std::string> beforeRankUp = PageTest::LoadedTextureNames();
    ASSERT_TRUE(Press(PanelType_ScoreAccounts, "btn_Confirm"));
    ASSERT_TRUE(Settle());
    PosUpImpl* page = RankUpPage();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->mVisible);
    // The cards' faces, frames and marks come from their own small sheet: the large sheet of the pages
    // off the game's way is not decoded for them.
    const std::vector<std::string> decoded = PageTest::TexturesLoadedSince(beforeRankUp);
    EXPECT_NE(decoded.end(), std::find(decoded.begin(), decoded.end(), "UI/Image/Menu/theme_passed"));
    // This looks at the whole loaded set and not at the difference, so the large sheet must not
    // have been left loaded by an earlier page either.
    EXPECT_EQ(0u, PageTest::LoadedTextureNames().count("UI/Image/Menu/theme_art5"));
    // The lower card is the friend being passed. Dario held place 4; the player takes it and he
    // drops to 5.
    EXPECT_EQ("Dario", Label("lab_DownName"));
    EXPECT_EQ("4", Label("lab_UPRank")) << "the place taken by passing Dario";
    EXPECT_EQ("5", Label("lab_DownRank"));
    Snapshot("timed_result_rank_up");
    // A confirm moves on to the next friend, one place higher: Dario for place 4, Chiara for 3,
    // Bruno for 2. The name is read after Settle, when the step has finished.
    for (const char* next : {"Chiara", "Bruno"}) {
        ASSERT_TRUE(Press(PanelType_PosUp, "btn_Confirm"));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(next, Label("lab_DownName"));
    }
    EXPECT_EQ("2", Label("lab_UPRank"));
    // With no friend left, the same button leads on to the medal page. The rank-up page is hidden
    // and not deleted, which is why its pointer can still be read further down.
    ASSERT_TRUE(Press(PanelType_PosUp, "btn_Confirm"));
    ASSERT_TRUE(Settle());
    auto* medal = ZoDynamicCast<GetMedalImpl>(PanelCenter::self->GetPanel(PanelType_GetMedal, false));
    ASSERT_NE(nullptr, medal);
    EXPECT_TRUE(medal->mVisible);
    EXPECT_EQ(Text(100002), Label("lab_Description")) << "the second place's medal";
    VeyGame::VeyUI_WeeklyMedalBinder shown;
    ASSERT_TRUE(shown.Bind(medal));
    // The medal picture's index counts from zero like mMedalPos, so 1 is the second place's medal.
    EXPECT_EQ(1u, shown.pic_medal->mIndex);
    EXPECT_TRUE(Shown("btn_ConfirmConti"));
    EXPECT_FALSE(page->mVisible);
    Frames(10);
    // The medal comes at its size from the pop-up's own small sheet: the weekly contest's large second
    // sheet is not decoded beside the result's sheets for it.
    EXPECT_TRUE(PageTest::ShowsListedIcon(shown.pic_medal, 1));
    EXPECT_EQ(1u, PageTest::LoadedTextureNames().count("UI/Image/Menu/medal_reveal"));
    EXPECT_EQ(0u, PageTest::LoadedTextureNames().count("UI/Image/Menu/weekly_rank2"));
    Snapshot("timed_result_medal");
    ASSERT_TRUE(Press(PanelType_GetMedal, "btn_ConfirmConti"));
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    EXPECT_EQ(AccountsComp::kLobbyRankPanel, PageOf<MainWindow>(PanelType_MainWindow)->mCurPanel);
    ASSERT_TRUE(Settle());
    Snapshot("timed_result_rank_up_lobby");
}

TEST_F(ResultScene, ThePassedFriendsAreTheThreeNearestBelowTheNewPlaceAndOnlyForANewBest) {
    // Leaves the player at place 1, counted from zero. The cases vary only the old place and the
    // new-best flag. From 5 to 1 four friends are passed, now at places 2 to 5; the three nearest
    // are kept and listed as 4, 3, 2.
    ASSERT_TRUE(CommittedResult(kSecondPlaceScore));
    AccountsComp* comp = Accounts();
    struct Case {
        const char* name;
        std::int32_t oldPos;
        bool newBest;
        std::vector<std::string> passed;
        bool medal;
        std::uint32_t keyword;
    } cases[] = {
        {"from 5 to 1: places 4, 3 and 2", 5, true, {"Dario", "Chiara", "Bruno"}, true, 1},
        {"from 2 to 1: place 2", 2, true, {"Bruno"}, true, 1},
        {"a better place without a new best", 5, false, {}, false, 0},
        {"no climb", 1, true, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied so that rows from the case before cannot be mistaken for the result of this one,
        // which matters most for the cases that expect no names.
        RankUpPage()->mPosList.clear();
        comp->mOldPos = c.oldPos;
        comp->mNewBest = c.newBest;
        // Counted before the call: once the number has grown, the last request in the list is the
        // one this case sent. A report goes out even without a climb, with a second value of 0
        // instead of 1.
        const std::size_t sent = Sent(PkgCS::kCmdSetAchievementByKeywordReq).size();
        comp->ResertPosChange();
        EXPECT_EQ(c.passed, PassedNames());
        EXPECT_EQ(!c.passed.empty(), comp->mRankUp);
        EXPECT_EQ(!c.passed.empty(), comp->mPosUpPageDue);
        EXPECT_EQ(c.medal, comp->mMedalDue);
        ASSERT_TRUE(FramesUntil([&] { return Sent(PkgCS::kCmdSetAchievementByKeywordReq).size() > sent; }, 10));
        EXPECT_EQ(c.keyword,
                  Sent(PkgCS::kCmdSetAchievementByKeywordReq).back()->body.CSSetAchievementByKeywordReq.value2);
        // The next case reports once the server has answered this one.
        ASSERT_TRUE(FramesUntil([] { return !Outstanding(712); }, 10));
    }
}

// The week's first three places take a medal, the fourth none: places 0 to 3 after a climb of one.
TEST_F(ResultScene, TheFirstThreeNewPlacesGiveTheMedalAndTheFourthNone) {
    ASSERT_TRUE(CommittedResult(kSecondPlaceScore));
    AccountsComp* comp = Accounts();
    const struct {
        std::int32_t place;
        bool medal;
    } kPlaces[] = {{0, true}, {1, true}, {2, true}, {3, false}};
    for (const auto& row : kPlaces) {
        SCOPED_TRACE(row.place);
        // The new place comes from the player's own rank entry, so it has to be written before
        // ResertPosChange runs. Place 2 with an old place of 3 still earns a medal; place 3 with
        // an old place of 4 is a climb without one.
        VeyGame::SignedInPlayer()->GetMyRankInfo().rankNum = row.place;
        comp->mOldPos = row.place + 1;
        comp->mNewBest = true;
        comp->mFinalScore = 500000;  // above every row it climbs past
        comp->ResertPosChange();
        ASSERT_TRUE(comp->mRankUp);
        EXPECT_EQ(row.medal, comp->mMedalDue);
        // Without a medal the position is -1, because 0 already means the first place.
        EXPECT_EQ(row.medal ? row.place : -1, comp->mMedalPos);
    }
}

TEST_F(ResultScene, TheRankUpPageSplitsItsRanksAtAHundredAndSharesOnlyWithRealFriends) {
    ASSERT_TRUE(EnterResult(1000));
    ASSERT_TRUE(Settle());
    // Passing true builds the page when it is not there yet, so it can be filled by hand without a
    // real climb.
    PosUpImpl* page = ZoDynamicCast<PosUpImpl>(PanelCenter::self->GetPanel(PanelType_PosUp, true));
    ASSERT_NE(nullptr, page);
    CvPlatformUtil* platform = CvPlatformUtil::GetIns();
    const std::int32_t keptPlatform = platform->mAuthData.platform;
    PosInfo self;
    self.mOpenId = VeyGame::SignedInPlayer()->GetOpenId();
    self.mName = "Me";
    self.mScore = 1234567;
    self.mRank = 101;
    // Makes a row for a passed friend. Whether the friend is a computer rival follows from the
    // open id alone; of the three ids used below, N1 is the one treated as such.
    auto row = [](const char* openId, const char* name, std::int32_t rank) {
        PosInfo info;
        info.mOpenId = openId;
        info.mName = name;
        info.mRank = rank;
        info.mIsNpc = LocalPlayerInfo::IsNpc(openId);
        return info;
    };
    page->mSelfPos = self;
    page->mPosList = {row("FRIEND0001", "%s <b>x</b>", 100), row("FRIEND0002", "Bruno", 99), row("N1", "Robot", 98)};
    // Set before the page starts, since the step for a friend picks its share button by the log-in
    // platform.
    platform->mAuthData.platform = 1;
    page->ShowPosUpProcess();
    EXPECT_EQ("1,234,567", Label("lab_UPScore"));
    // Read before Settle, while the card still has the player's old rank 101. Once the step has
    // played, the player has 100 and the friend has gone down to 101.
    EXPECT_EQ("101", Label("lab_UPRankL"));
    EXPECT_EQ("%s <b>x</b>", Label("lab_DownName")) << "a name is shown as typed";
    ASSERT_TRUE(Settle());
    // Ranks from 100 up use the labels ending in L and the smaller ones the plain labels, with the
    // unused label hidden.
    EXPECT_EQ("100", Label("lab_UPRankL"));
    EXPECT_FALSE(Shown("lab_UPRank"));
    EXPECT_EQ("101", Label("lab_DownRankL"));
    EXPECT_TRUE(Shown("btn_CpShare")) << "a chat log-in shares through the chat app";
    EXPECT_FALSE(Shown("btn_KoShare"));
    EXPECT_TRUE(Shown("pic_AniShare"));
    EXPECT_EQ("FRIEND0001", page->mShareOpenId);

    // A share that went out disables both buttons until the next friend.
    PanelCenter::self->Notify(KestrelCtrlMsg_ShareSucceeded, nullptr);
    VeyGame::VeyUI_PositonChangBinder shown;
    ASSERT_TRUE(shown.Bind(page));
    // The cards' default head pictures, their rims and membership marks are drawn at the sizes shown:
    // neither the player nor these friends is a landlord or a member.
    EXPECT_TRUE(PageTest::ShowsIcon(shown.pic_Defaule, VeyGame::kIconPassedFace));
    EXPECT_TRUE(PageTest::ShowsIcon(shown.pic_OtherDefaule, VeyGame::kIconPassedFace));
    EXPECT_TRUE(PageTest::ShowsListedIcon(shown.pan_UpRank_picc_bordercover, VeyGame::kIconPassedFrameFriend));
    EXPECT_TRUE(PageTest::ShowsListedIcon(shown.pan_DownRank_picc_bordercover, VeyGame::kIconPassedFrameFriend));
    EXPECT_EQ(ZoGUIPictureCondition::kNoIndex, shown.pan_UpRank_picc_KoVIPIcon->mIndex) << "no membership mark";
    // A member's and a super member's mark, as a member's card would choose them.
    for (ZoGUIPictureCondition* marks : {shown.pan_UpRank_picc_KoVIPIcon, shown.pan_DownRank_picc_KoVIPIcon}) {
        marks->SetIndex(0);
        EXPECT_TRUE(PageTest::ShowsListedIcon(marks, VeyGame::kIconPassedMember));
        marks->SetIndex(1);
        EXPECT_TRUE(PageTest::ShowsListedIcon(marks, VeyGame::kIconPassedSuperMember));
        marks->SetIndex(ZoGUIPictureCondition::kNoIndex);
    }
    EXPECT_FALSE(shown.btn_CpShare->mEnable);
    EXPECT_FALSE(shown.btn_KoShare->mEnable);

    // Changed before the confirm, so that the next friend's step already sees the new log-in.
    platform->mAuthData.platform = 2;
    ASSERT_TRUE(Press(PanelType_PosUp, "btn_Confirm"));
    ASSERT_TRUE(Settle());
    // The two cards choose their labels separately: 99 goes to the plain label on the player's
    // card while 100 stays on the L label of the friend's.
    EXPECT_EQ("99", Label("lab_UPRank"));
    EXPECT_EQ("100", Label("lab_DownRankL"));
    EXPECT_TRUE(Shown("btn_KoShare")) << "any other log-in shares through the IM app";
    EXPECT_TRUE(shown.btn_KoShare->mEnable);

    ASSERT_TRUE(Press(PanelType_PosUp, "btn_Confirm"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(shown.btn_KoShare->mEnable) << "a computer rival gets no share";
    EXPECT_FALSE(Shown("pic_AniShare"));
    platform->mAuthData.platform = keptPlatform;

    // A late picture for a friend whose step is over changes nothing, and none builds the page.
    PosUpImpl::ReqUserImageCallBack("FRIEND0001", 0);
    // With the page gone, the late callback has nothing to update. The lookup after it passes
    // false, so the check cannot create the page it expects to be missing.
    PanelCenter::self->DelPanel(PanelType_PosUp);
    PosUpImpl::ReqUserImageCallBack("FRIEND0002", 0);
    EXPECT_EQ(nullptr, PanelCenter::self->GetPanel(PanelType_PosUp, false));
}

TEST_F(ResultScene, ShareTextsFillEveryPlaceholderAndPlatformFailuresNameTheirCause) {
    ASSERT_TRUE(EnterResult(300000));
    AccountsComp* comp = Accounts();
    comp->mFinalScore = 4321;
    // A name with a percent sign and a tag in it, as a player could type one, goes through the
    // same filling as a plain name.
    comp->mFriendNickname = "%s<b>";
    const std::string text = comp->ShareText(AccountsComp::kShareFriendPassed);
    EXPECT_EQ(std::string::npos, text.find("$score$"));
    EXPECT_EQ(std::string::npos, text.find("$name$"));

    struct Case {
        std::int32_t code;
        std::int32_t text;
    } cases[] = {{1001, 0}, {2002, 0}, {1004, 220104}, {1005, 220105}, {2000, 220107}, {2001, 220108}, {7, 220102}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.text, AccountsComp::ShareFailureText(c.code));
        // The failure code travels in the second entry; the first stays 0 in all the cases.
        std::int32_t result[2] = {0, c.code};
        comp->OnShareFailed(result);
        Frames(2);
        // A text number of 0 means that no box opens: 1001 stays silent, while 1004 opens a box
        // with text 220104.
        EXPECT_EQ(c.text != 0, !Boxes().empty());
        if (!Boxes().empty()) {
            EXPECT_EQ(Text(c.text), Boxes().front().texts.front());
            // The box is closed before the next case, which would otherwise find this one still at
            // the front.
            ASSERT_TRUE(AnswerBox(0));
        }
    }
}

}  // namespace
