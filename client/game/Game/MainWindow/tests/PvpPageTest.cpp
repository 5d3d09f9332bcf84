// The PvP page through the page harness: opened from the match lobby's challenge button on the
// fake server's challenges, its panels, the loading round's reward prompt and failure box, the
// world match's hours and thresholds, the challenge list's rows and buttons, and texts and replies
// from outside shown and taken safely.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "FakePackages.h"
#include "IconId.h"
#include "IconPicture.h"
#include "LobbyTestSupport.h"
#include "MatchSystem.h"
#include "PVPBinder.h"
#include "PageRowsSupport.h"
#include "PageTouch.h"
#include "PetInfoDesignHelper.h"
#include "PvpPageSteps.h"
#include "ReplySets.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

constexpr std::uint32_t kPvpPageCmdRank = 300;
constexpr std::uint32_t kPvpPageCmdSent = 459;
constexpr std::uint32_t kPvpPageCmdReceived = 461;
constexpr std::uint32_t kPvpPageCmdReward = 467;
constexpr std::uint32_t kPvpPageCmdPoke = 469;
// The device clock of the world-match tests, in seconds (a fixed time zone turns it into hours).
std::int64_t sPvpPageClock = 0;
std::int64_t PvpPageClock() { return sPvpPageClock; }

class PvpPageTest : public LobbyScene {
protected:
    void SetUp() override {
        LobbyScene::SetUp();
        // The finished challenges' reward prompt only where a test asks for it.
        std::vector<SampleChallenge>& all = Sample().challenges;
        for (auto it = all.begin(); it != all.end();) {
            if (it->finished) {
                mFinished.push_back(*it);
                it = all.erase(it);
            } else {
                ++it;
            }
        }
    }
    static ChallengeRankImpl& Rank() { return *Page<ChallengeRankImpl>(PanelType_ChallengeRank); }
    // What the page shows, read through the test's own binding of its layout.
    static PVPBinder Shown() {
        PVPBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, &Rank()));
        return shown;
    }
    static ChallengeSystem& Challenges() { return *VeyGame::SignedInPlayer()->GetChallengeSystem(); }

    // The match lobby's challenge button.
    void PressChallengeButton() { ASSERT_TRUE(Press(PanelType_PvpNewMatch, "btn_MyList")); }
    // Frames until the round's three lists are in (a few hundred at most).
    ::testing::AssertionResult ListsIn() {
        for (int i = 0; i < 300; ++i) {
            if (Rank().CheckChallengeDataSuccess() == 1) return ::testing::AssertionSuccess();
            Frames(1);
        }
        return ::testing::AssertionFailure() << "the lists did not all arrive";
    }
    static bool Visible(const ZoGUIControl* control) { return control != nullptr && control->mVisible; }
    // The shown challenge row of that rival; null when none shows it.
    static ZoGUIListBoxAdvItem* ChallRow(const std::string& rival) {
        ZoGUIListBoxCol* list = Shown().pan_PVPMyListList_ChallengeList;
        for (unsigned long i = 0; i < list->GetItemCount(); ++i) {
            ZoGUIListBoxAdvItem* row = list->GetItem(i);
            if (row != nullptr && row->mUserText == rival) return row;
        }
        return nullptr;
    }
    static int CupIndex(ZoGUIControl* row) {
        auto* cup = FindControl<ZoGUIPictureCondition>(row, "picc_wincup");
        return cup != nullptr && cup->mVisible ? static_cast<int>(cup->mIndex) : -1;
    }
    // Presses a button of the rival's challenge row.
    ::testing::AssertionResult PressInRow(const std::string& rival, const std::string& button) {
        ZoGUIListBoxAdvItem* row = ChallRow(rival);
        if (row == nullptr) return ::testing::AssertionFailure() << "no row of " << rival;
        ZoGUIControl* control = row->RecChildByName(button);
        if (auto touchable = PageTest::Touchable(control, button); !touchable) return touchable;
        PageTest::Tap(control);
        Frames(2);
        return ::testing::AssertionSuccess();
    }
    std::string LastBoxText() const {
        std::vector<PageTest::Box> boxes = Boxes();
        return boxes.empty() || boxes.back().texts.empty() ? std::string() : boxes.back().texts.back();
    }
    // The page from the match lobby's button with the lists an earlier round left, the lists of
    // its own round loaded and its panels settled.
    void OpenPvpPage() {
        EnterMatchLobby();
        PageTest::AskFirstPvpRankPage();
        mLobby->ReqPvpServerInfo();
        Frames(10);
        PressChallengeButton();
        ASSERT_TRUE(ListsIn());
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(Rank().mVisible);
        EXPECT_FALSE(PageShown(PanelType_PvpNewMatch));
        EXPECT_EQ(kUIStatusChallenge, mLobby->TopUIStatus());
        EXPECT_FALSE(Rank().mOpenedFromButton);
    }
    // The sample's finished challenges, left out of the lists unless a test puts them back.
    std::vector<SampleChallenge> mFinished;
    // One received open challenge from rival, or none, as the sample's only challenges.
    void OnlyReceivedFrom(const char* rival) {
        Sample().challenges.clear();
        if (rival != nullptr) Sample().challenges.push_back(SampleChallenge{rival, false, 0, 50000});
    }
};

TEST_F(PvpPageTest, TheChallengeButtonOpensTheChallengePanelOnAReceivedChallenge) {
    OnlyReceivedFrom("FRIEND0005");
    OpenPvpPage();
    ASSERT_TRUE(PageTest::Binds<PVPBinder>(Page<ChallengeRankImpl>(PanelType_ChallengeRank)));
    EXPECT_TRUE(Visible(Shown().pan_PVPMyListList));
    EXPECT_FALSE(Visible(Shown().pan_PVPRankList));
    ASSERT_TRUE(Snapshot("pvp_page_challenge_panel"));
    // Back from the item page the page keeps the panel it showed.
    mLobby->BackFriendList();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Rank().mVisible);
    EXPECT_TRUE(Visible(Shown().pan_PVPMyListList));
    EXPECT_FALSE(Visible(Shown().pan_PVPRankList));
}

TEST_F(PvpPageTest, TheChallengeButtonOpensTheRankPanelWithoutAReceivedChallenge) {
    Sample().challenges = {SampleChallenge{"FRIEND0005", true, 0, 50000}};
    OpenPvpPage();
    ASSERT_TRUE(PageTest::Binds<PVPBinder>(Page<ChallengeRankImpl>(PanelType_ChallengeRank)));
    EXPECT_FALSE(Visible(Shown().pan_PVPMyListList));
    EXPECT_TRUE(Visible(Shown().pan_PVPRankList));
    EXPECT_FALSE(Visible(Shown().lab_myListTips)) << "no challenge received";
    ASSERT_TRUE(Snapshot("pvp_page_rank_panel"));
}

TEST_F(PvpPageTest, ThePanelsSwitchAndTheRankPanelsBackLeavesForTheMatchLobby) {
    OnlyReceivedFrom(nullptr);
    OpenPvpPage();
    ASSERT_TRUE(PageTest::Binds<PVPBinder>(Page<ChallengeRankImpl>(PanelType_ChallengeRank)));
    ASSERT_TRUE(Visible(Shown().pan_PVPRankList));
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_ChallengeRank, "btn_MyList"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Rank().mVisible) << "switching panels keeps the page";
    EXPECT_TRUE(Visible(Shown().pan_PVPMyListList));
    EXPECT_FALSE(Visible(Shown().pan_PVPRankList));
    EXPECT_TRUE(Visible(Shown().lab_noPVP));
    ASSERT_TRUE(Press(PanelType_ChallengeRank, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Rank().mVisible);
    EXPECT_FALSE(Visible(Shown().pan_PVPMyListList));
    EXPECT_TRUE(Visible(Shown().pan_PVPRankList));
    EXPECT_EQ((std::vector<std::int32_t>{298, 297}), HeardOf({296, 297, 298}));

    // The help button opens the help at its PvP entry.
    ASSERT_TRUE(Press(PanelType_ChallengeRank, "btn_Q&A"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ((std::vector<std::int32_t>{298, 297, 296}), HeardOf({296, 297, 298}));
    EXPECT_EQ(kUIStatusQAPVP, mLobby->TopUIStatus());
    EXPECT_TRUE(PageShown(PanelType_QAGuide));
    // Back from the help, as its back button comes: the PvP page again.
    mLobby->PopUIStatus();
    mLobby->ExitQA();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Rank().mVisible);

    // A pending challenge left over goes with the page.
    Challenges().GetPendingAction() = LocalRecord{0, 0, "FRIEND0005"};
    Challenges().mPendingRival = "FRIEND0005";
    ASSERT_TRUE(Press(PanelType_ChallengeRank, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Rank().mVisible) << "hidden when the rank panel's animation ends";
    EXPECT_TRUE(PageShown(PanelType_PvpNewMatch));
    EXPECT_NE(kUIStatusChallenge, mLobby->TopUIStatus());
    EXPECT_EQ(-1, Challenges().GetPendingAction().kind);
    EXPECT_TRUE(Challenges().GetPendingAction().openId.empty());
    EXPECT_TRUE(Challenges().mPendingRival.empty());
}

TEST_F(PvpPageTest, TheRewardOfTheFirstFinishedChallengeIsOfferedOnceAllListsAreInWhileThePageShows) {
    // The sample: two finished challenges the player sent, FRIEND0006's (Farid) first.
    ASSERT_EQ(2u, mFinished.size());
    Sample().challenges.insert(Sample().challenges.end(), mFinished.begin(), mFinished.end());
    EnterMatchLobby();
    Server().ClearReply(kPvpPageCmdReceived);
    const std::size_t boxes = Boxes().size();
    PressChallengeButton();
    Frames(20);
    EXPECT_EQ(0, Rank().CheckChallengeDataSuccess());
    EXPECT_EQ(boxes, Boxes().size()) << "not before the received list";

    // The lists of a round come while the page is hidden: nothing until it shows.
    Rank().Hide(false);
    Frames(1);
    Server().SetReply(kPvpPageCmdReceived, [this](FakeReplies::Request request) {
        return FakeReplies::ChallengeListSteps(Server(), request, Sample(), false);
    });
    // The held list's answer is lost; the lobby asks again.
    GiveUp(kPvpPageCmdReceived);
    mLobby->ReqPvpServerInfo();
    ASSERT_TRUE(ListsIn());
    Frames(2);
    EXPECT_EQ(boxes, Boxes().size()) << "not while hidden";
    mLobby->BackFriendList();
    Frames(2);
    ASSERT_EQ(boxes + 1, Boxes().size()) << "the page checks as it shows";
    EXPECT_EQ(10u, Boxes().back().type);
    ASSERT_FALSE(Boxes().back().texts.empty());
    EXPECT_EQ("Farid", Boxes().back().texts[0]);
    ASSERT_TRUE(Snapshot("pvp_page_reward_prompt"));

    // Its second button leaves the page; shown again, the page waits for a new round.
    ASSERT_TRUE(AnswerBox(1));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Rank().mVisible);
    mLobby->BackFriendList();
    Frames(2);
    EXPECT_EQ(boxes, Boxes().size()) << "no prompt before the lists came again";
    mLobby->ReqPvpServerInfo();
    ASSERT_TRUE(ListsIn());
    Frames(2);
    ASSERT_EQ(boxes + 1, Boxes().size());
    EXPECT_EQ("Farid", Boxes().back().texts.at(0));
    ASSERT_TRUE(AnswerBox(0));
    Frames(3);
    const auto claims = Sent(kPvpPageCmdReward);
    ASSERT_EQ(1u, claims.size());
    EXPECT_STREQ("FRIEND0006", claims[0]->body.CSPvpChallengeGetRewardReq.openId);
}

TEST_F(PvpPageTest, AnUnansweredRewardClaimTimesOutOnThePvpPageAndItsMessageGoesWithThePage) {
    ASSERT_EQ(2u, mFinished.size());
    Sample().challenges.insert(Sample().challenges.end(), mFinished.begin(), mFinished.end());
    EnterMatchLobby();
    const std::size_t boxes = Boxes().size();
    PressChallengeButton();
    ASSERT_TRUE(ListsIn());
    Frames(2);
    ASSERT_EQ(boxes + 1, Boxes().size());
    ASSERT_EQ(10u, Boxes().back().type) << "the reward prompt";
    Server().ClearReply(kPvpPageCmdReward);
    ASSERT_TRUE(AnswerBox(0));
    Frames(3);
    ASSERT_EQ(1u, Sent(kPvpPageCmdReward).size());

    // Past the session's time-out the page shows the claim's message.
    for (int i = 0; i < 25; ++i) Advance(1000);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(1, TimeOutBoxes());
    // The page goes (as a scene switch takes it): the message goes with it.
    Rank().Hide(true);
    Frames(1);
    EXPECT_EQ(0, TimeOutBoxes());
}

TEST_F(PvpPageTest, TwoListFailuresInARoundShowOneBoxWhoseAnswerClosesThePage) {
    EnterMatchLobby();
    const auto refuse = [](std::uint32_t answer) {
        return [answer](FakeReplies::Request request) {
            return FakeReplies::Steps{FakeReplies::Answer(request, answer, [answer](PkgCS::CSPKGBody& body) {
                if (answer == kPvpPageCmdSent + 1) {
                    body.CSPvpChallengeSendGetRes.result = -1;
                } else {
                    body.CSPvpChallengeRecvGetRes.result = -1;
                }
            })};
        };
    };
    Server().SetReply(kPvpPageCmdSent, refuse(kPvpPageCmdSent + 1));
    Server().SetReply(kPvpPageCmdReceived, refuse(kPvpPageCmdReceived + 1));
    const std::size_t boxes = Boxes().size();
    PressChallengeButton();
    Frames(20);
    ASSERT_EQ(boxes + 1, Boxes().size());
    EXPECT_EQ(Text(100169), LastBoxText());
    EXPECT_TRUE(Rank().mListFailShown);
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Rank().mVisible);
    EXPECT_TRUE(PageShown(PanelType_MainWindow));
}

TEST_F(PvpPageTest, TheWorldMatchOpensInItsHalfHoursForAPlayerPastOneThreshold) {
    PageRows::FixedTimeZone utc("UTC");
    OnlyReceivedFrom(nullptr);
    EnterMatchLobby();
    Player::SetDeviceClock(&PvpPageClock);
    MatchSystem& match = *VeyGame::SignedInPlayer()->GetMatchSystem();
    // Open: the half-hours 13:30 to 14:00 (slot 27) and 00:00 to 00:30 (slot 0).
    const PkgCS::PvpMatchTimeConfig slots[] = {{27, 1}, {0, 1}, {26, 0}};
    match.RefreshTimeConfig(static_cast<int>(std::size(slots)), slots);
    match.mMinLevel = 20;
    match.mMinGold = 2500000;
    match.mMinDiamonds = 500;
    PressChallengeButton();
    ASSERT_TRUE(ListsIn());
    ASSERT_TRUE(Settle());
    constexpr std::int64_t kDay = 1700006400;  // a midnight, UTC
    const struct {
        const char* what;
        std::int64_t clock;
        std::uint32_t level;
        std::uint32_t gold;
        std::int32_t diamonds;
        int enters;
        std::string box;
    } kCases[] = {
        {"13:45, past the level", kDay + 13 * 3600 + 45 * 60, 20, 0, 0, 1, ""},
        {"00:29, past the level", kDay + 29 * 60, 20, 0, 0, 1, ""},
        {"13:29, a closed slot", kDay + 13 * 3600 + 29 * 60, 20, 0, 0, 0, Text(100190)},
        {"00:30, no such slot", kDay + 30 * 60, 20, 0, 0, 0, Text(100190)},
        {"a level short, the diamonds exactly", kDay + 13 * 3600 + 45 * 60, 19, 0, 500, 1, ""},
        {"the gold exactly", kDay + 13 * 3600 + 45 * 60, 1, 2500000, 0, 1, ""},
        {"below all three", kDay + 13 * 3600 + 45 * 60, 19, 2499999, 499, 0,
         "You need level 20, 250 gold and 500 diamonds to enter."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        sPvpPageClock = c.clock;
        PkgCS::leveldata level = VeyGame::SignedInPlayer()->GetLevelData();
        level.level = c.level;
        VeyGame::SignedInPlayer()->SetLevelData(level);
        VeyGame::SignedInPlayer()->SetGold(c.gold);
        VeyGame::SignedInPlayer()->SetDiamond(c.diamonds);
        const std::size_t boxes = Boxes().size();
        EXPECT_EQ(c.enters, Rank().CheckWorldMatchBtn());
        if (c.box.empty()) {
            EXPECT_EQ(boxes, Boxes().size());
        } else {
            ASSERT_EQ(boxes + 1, Boxes().size());
            EXPECT_EQ(c.box, LastBoxText());
            ASSERT_TRUE(AnswerBox(0));
        }
    }
    // The match button enters the world match room when the check passes.
    sPvpPageClock = kDay + 13 * 3600 + 45 * 60;
    PkgCS::leveldata level = VeyGame::SignedInPlayer()->GetLevelData();
    level.level = 20;
    VeyGame::SignedInPlayer()->SetLevelData(level);
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_ChallengeRank, "btn_Match"));
    Frames(2);
    EXPECT_EQ((std::vector<std::int32_t>{298}), HeardOf({298}));
    EXPECT_EQ(kUIStatusChallenge, mLobby->TopUIStatus());
    const std::vector<UIStatus> stack = Stack(*mLobby);
    EXPECT_EQ(2, std::count(stack.begin(), stack.end(), kUIStatusChallenge)) << "the room entered again";
}

TEST_F(PvpPageTest, TheChallengeListShowsEachChallengesRivalCupsScoreAgeAndVersusPanel) {
    // The sample: received from FRIEND0005 (2265 cups, state 0), FRIEND0031 (1095, state 1) and
    // FRIEND0060 (no cups, state 2); sent to FRIEND0001 (2355 cups, state 0) and FRIEND0004 (2310,
    // state 1).
    // FRIEND0060 has played a round, so that the rank page after the player's brings him.
    for (SampleFriend& f : Sample().friends) {
        if (f.openId == "FRIEND0060") f.pvpWins = 1;
    }
    OpenPvpPage();
    ASSERT_TRUE(PageTest::Binds<PVPBinder>(Page<ChallengeRankImpl>(PanelType_ChallengeRank)));
    const PVPBinder shown = Shown();
    ASSERT_TRUE(Visible(shown.pan_PVPMyListList)) << "three challenges received";
    EXPECT_TRUE(Visible(shown.lab_myListTips));
    EXPECT_EQ("3", shown.lab_myListTips->GetTextA());
    EXPECT_EQ(5u, shown.pan_PVPMyListList_ChallengeList->GetItemCount());
    EXPECT_FALSE(Visible(shown.lab_noPVP));
    EXPECT_FALSE(Visible(shown.pic_AninoPVP));
    EXPECT_FALSE(Visible(shown.pan_PVPMyListList_pic_UpArrow)) << "all five rows fit";
    EXPECT_FALSE(Visible(shown.pan_PVPMyListList_pic_DownArrow));
    ASSERT_TRUE(Snapshot("pvp_challenge_list"));

    const struct {
        const char* rival;
        std::string name;
        bool received;
        std::string figure;  // cups of a received challenge, the score of a sent one
        int cup;             // the stage's cup picture, -1 none
        bool versus;
        std::string age;
    } kRows[] = {
        {"FRIEND0005", "Elin", true, "2,265", 5, true, "2" + Text(100033)},
        {"FRIEND0031", "Emil", true, "1,095", 4, false, "1" + Text(100051)},
        {"FRIEND0060", "Jorn", true, "0", -1, false, "15" + Text(100034)},
        {"FRIEND0001", "Ada", false, "123,456", 5, false, "3" + Text(100051)},
        {"FRIEND0004", "Dario", false, "88,000", 5, false, "5" + Text(100033)},
    };
    for (const auto& r : kRows) {
        SCOPED_TRACE(r.rival);
        ZoGUIListBoxAdvItem* row = ChallRow(r.rival);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(r.name, PageRows::RowText(row, "lab_name"));
        EXPECT_EQ(r.received, PageRows::RowShown(row, "lab_Numwin"));
        EXPECT_EQ(r.received, PageRows::RowShown(row, "pic_Numwin"));
        EXPECT_EQ(!r.received, PageRows::RowShown(row, "lab_LastScore"));
        EXPECT_EQ(!r.received, PageRows::RowShown(row, "lab_LastTips"));
        EXPECT_EQ(r.figure, PageRows::RowText(row, r.received ? "lab_Numwin" : "lab_LastScore"));
        EXPECT_EQ(r.cup, CupIndex(row));
        EXPECT_EQ(r.cup >= 0, PageRows::RowShown(row, "pic_BG")) << "the cup's backing goes with it";
        EXPECT_EQ(r.versus, PageRows::RowShown(row, "Panel_VSbtn"));
        EXPECT_EQ(r.age, PageRows::RowText(row, "lab_lefttime"));
        EXPECT_TRUE(PageRows::RowShown(row, "pic_new")) << "the player's record has no time mark";
        // The mark is a new badge drawn at the 32 pixels it is shown, not a bare red patch.
        EXPECT_TRUE(PageTest::ShowsIcon(FindControl<ZoGUIPicture>(row, "pic_new"), VeyGame::kIconChallengeNew));
        EXPECT_FALSE(PageRows::RowShown(row, "pic_RichIcon"));
    }
}

TEST_F(PvpPageTest, ARowsCupsNewMarkAndLandlordFollowTheRivalAndThePlayersRecord) {
    OpenPvpPage();
    ChallengeRankImpl& page = Rank();
    LocalPlayerInfo* elin = Challenges().GetPlayerBaseInfoPtrByUin("FRIEND0005");
    ASSERT_NE(nullptr, elin);
    const LocalChallengeInfo& open =
        Challenges().GetChallInfoByUin("FRIEND0005", VeyGame::SignedInPlayer()->GetOpenId());
    ASSERT_NE(0u, open.timeValue);
    const struct {
        const char* what;
        std::uint32_t cups;
        std::string shown;
        int cup;
        std::uint64_t mark;
        bool fresh;
    } kCases[] = {
        {"a million cups", 1234567, "1,234,567", 5, open.timeValue, true},
        {"below zero", static_cast<std::uint32_t>(-5), "-5", -1, open.timeValue + 1, false},
        {"at a threshold", 300, "300", 1, open.timeValue - 1, true},
        {"one past it", 301, "301", 2, 0, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        elin->scores[2].score = c.cups;
        PkgCS::pvpdata mine = VeyGame::SignedInPlayer()->GetPvpData();
        mine.value5 = c.mark;
        VeyGame::SignedInPlayer()->RefreshPVPData(mine);
        page.RefreshChallInfo();
        Frames(2);
        ASSERT_TRUE(PageTest::Binds<PVPBinder>(Page<ChallengeRankImpl>(PanelType_ChallengeRank)));
        ZoGUIListBoxAdvItem* row = ChallRow("FRIEND0005");
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(c.shown, PageRows::RowText(row, "lab_Numwin"));
        EXPECT_EQ(c.cup, CupIndex(row));
        EXPECT_EQ(c.fresh, PageRows::RowShown(row, "pic_new"));
    }
    // A landlord rival: the rich icon and the landlord's border.
    elin->hasPvp = true;
    elin->pvp.landlordMark = 1;
    elin->pvp.landlordEndTime = VeyGame::SignedInPlayer()->GetServerMoniTime() + 3600;
    page.RefreshChallInfo();
    Frames(2);
    ZoGUIListBoxAdvItem* row = ChallRow("FRIEND0005");
    ASSERT_NE(nullptr, row);
    EXPECT_TRUE(PageRows::RowShown(row, "pic_RichIcon"));
    EXPECT_TRUE(PageTest::ShowsIcon(FindControl<ZoGUIControl>(row, "pic_RichIcon"), VeyGame::kIconPvpCrownRow));
    EXPECT_TRUE(PageTest::ShowsIcon(FindControl<ZoGUIControl>(row, "pic_Defaule"), VeyGame::kIconDefaultHead72));
    auto* border = FindControl<ZoGUIPictureCondition>(row, "picc_bordercover");
    ASSERT_NE(nullptr, border);
    EXPECT_EQ(1u, border->mIndex);
}

TEST_F(PvpPageTest, AChallengesAgeReadsInDaysHoursOrMinutes) {
    SignIn();
    const struct {
        double seconds;
        std::string text;
    } kCases[] = {
        {90000, "1" + Text(100051)}, {86399, "23" + Text(100033)}, {3599, "59" + Text(100034)},
        {3600, "1" + Text(100033)},  {30, "1" + Text(100034)},     {0, "1" + Text(100034)},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.text, ChallengeRankImpl::ChallengeAgeText(c.seconds)) << c.seconds;
    }
}

TEST_F(PvpPageTest, AnEmptyChallengeListShowsItsPictureAndNoBadge) {
    OnlyReceivedFrom(nullptr);
    OpenPvpPage();
    ASSERT_TRUE(Press(PanelType_ChallengeRank, "btn_MyList"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageTest::Binds<PVPBinder>(Page<ChallengeRankImpl>(PanelType_ChallengeRank)));
    const PVPBinder shown = Shown();
    EXPECT_EQ(0u, shown.pan_PVPMyListList_ChallengeList->GetItemCount());
    EXPECT_TRUE(Visible(shown.lab_noPVP));
    EXPECT_TRUE(Visible(shown.pic_AninoPVP));
    EXPECT_FALSE(Visible(shown.lab_myListTips));
    EXPECT_FALSE(Visible(shown.pan_PVPMyListList_pic_UpArrow));
    EXPECT_FALSE(Visible(shown.pan_PVPMyListList_pic_DownArrow));
    ASSERT_TRUE(Snapshot("pvp_challenge_list_empty"));
}

TEST_F(PvpPageTest, ARowsButtonsTakeTheChallengeToTheItemPageOrPokeTheRival) {
    OpenPvpPage();
    const struct {
        const char* rival;
        const char* button;
        std::int32_t kind;
    } kCases[] = {
        {"FRIEND0005", "btn_Fight", 1},
        {"FRIEND0005", "btn_VS", 0},
        {"FRIEND0001", "btn_Fightagain", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.button);
        ClearEvents();
        ASSERT_TRUE(PressInRow(c.rival, c.button));
        ASSERT_TRUE(Settle());
        const LocalRecord& pending = Challenges().GetPendingAction();
        EXPECT_EQ(c.kind, pending.kind);
        EXPECT_EQ(c.rival, pending.openId);
        EXPECT_FALSE(Rank().mVisible);
        EXPECT_TRUE(PageShown(PanelType_MainWindow));
        EXPECT_EQ(2, Lobby().mCurPanel) << "the lobby's item page";
        EXPECT_EQ((std::vector<std::int32_t>{298}), HeardOf({298}));
        // The item page's back returns here, the challenge dropped.
        mLobby->BackFriendList();
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Rank().mVisible);
        EXPECT_EQ(-1, Challenges().GetPendingAction().kind);
    }
    // The poke stays on the page.
    ASSERT_TRUE(PressInRow("FRIEND0004", "btn_Push"));
    Frames(2);
    EXPECT_TRUE(Rank().mVisible);
    const auto pokes = Sent(kPvpPageCmdPoke);
    ASSERT_EQ(1u, pokes.size());
    EXPECT_STREQ("FRIEND0004", pokes[0]->body.CSPvpChallengePokeReq.openId);
    EXPECT_EQ(-1, Challenges().GetPendingAction().kind);

    // A row whose rival the page no longer knows tells the challenge error.
    ASSERT_TRUE(PageTest::Binds<PVPBinder>(Page<ChallengeRankImpl>(PanelType_ChallengeRank)));
    ZoGUIListBoxAdvItem* row = ChallRow("FRIEND0001");
    ASSERT_NE(nullptr, row);
    row->mUserText.clear();
    ClearEvents();
    const std::size_t boxes = Boxes().size();
    PageTest::Tap(row->RecChildByName("btn_Fightagain"));
    Frames(2);
    EXPECT_EQ((std::vector<std::int32_t>{178}), HeardOf({178}));
    ASSERT_EQ(boxes + 1, Boxes().size());
    EXPECT_EQ(Text(100165), LastBoxText());
    EXPECT_TRUE(Rank().mVisible);
    EXPECT_EQ(-1, Challenges().GetPendingAction().kind);
}

TEST_F(PvpPageTest, NamesAndRepliesFromOutsideAreShownAndTakenSafely) {
    OpenPvpPage();
    // A rival's name with format and markup characters reads as typed.
    LocalPlayerInfo* elin = Challenges().GetPlayerBaseInfoPtrByUin("FRIEND0005");
    ASSERT_NE(nullptr, elin);
    elin->name = "%s<b>%n";
    Rank().RefreshChallInfo();
    Frames(2);
    ASSERT_TRUE(PageTest::Binds<PVPBinder>(Page<ChallengeRankImpl>(PanelType_ChallengeRank)));
    ASSERT_NE(nullptr, ChallRow("FRIEND0005"));
    EXPECT_EQ("%s<b>%n", PageRows::RowText(ChallRow("FRIEND0005"), "lab_name"));

    // A received-list push that fills its fifty places gives fifty rows; one that claims more than
    // it can hold is refused whole.
    const auto flood = [this](std::int32_t claimed) {
        return FakeReplies::Push(472, [this, claimed](PkgCS::CSPKGBody& body) {
            PkgCS::CSPvpChallengeRecvGetNtf& ntf = body.CSPvpChallengeRecvGetNtf;
            ntf.challengeCount = claimed;
            for (std::size_t i = 0; i < std::size(ntf.challenges); ++i) {
                const std::string sender = "FLOOD" + std::to_string(claimed) + "_" + std::to_string(i);
                FakePackages::CopyText(ntf.challenges[i].senderOpenId, sender);
                FakePackages::CopyText(ntf.challenges[i].receiverOpenId, VeyGame::SignedInPlayer()->GetOpenId());
                FakePackages::CopyText(ntf.partners[i].nickName, "%s%s%s%n");
            }
        });
    };
    Server().Send(flood(5000));
    Server().Send(flood(50));
    Frames(3);
    Rank().RefreshChallInfo();
    Frames(2);
    EXPECT_EQ(55u, Shown().pan_PVPMyListList_ChallengeList->GetItemCount())
        << "the five of the sample and the fifty of the full push";
    EXPECT_EQ("53", Shown().lab_myListTips->GetTextA());
    EXPECT_FALSE(Visible(Shown().pan_PVPMyListList_pic_UpArrow)) << "the first row shows";
    EXPECT_TRUE(Visible(Shown().pan_PVPMyListList_pic_DownArrow)) << "more rows below";

    // The page closed while its rank request waits: the late answer changes nothing.
    Server().ClearReply(kPvpPageCmdRank);
    mLobby->ReqPvpServerInfo();
    Frames(3);
    const auto asked = Sent(kPvpPageCmdRank);
    ASSERT_FALSE(asked.empty());
    Rank().CloseAnim();
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(Rank().mVisible);
    const std::size_t boxes = Boxes().size();
    Server().Send(FakePackages::Package(kPvpPageCmdRank + 1, asked.back()->head.sequence, asked.back()->head.openId,
                                        [](PkgCS::CSPKGBody& body) { body.CSRankGetRes.totalCount = 1; }));
    Frames(5);
    EXPECT_FALSE(Rank().mVisible);
    EXPECT_EQ(boxes, Boxes().size()) << "no reward prompt on a closed page";
}

}  // namespace
}  // namespace LobbyTest
