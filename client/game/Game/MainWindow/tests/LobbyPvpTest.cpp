// The lobby's side of challenges and real-time matches in the whole game: the PvP event table's
// results and messages, the match lobby's way back, and a challenge started through the item page.

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "Entity/EntityManager.h"
#include "LobbyTestSupport.h"
#include "MatchSystem.h"
#include "MessageBoxGUIImpl.h"
#include "PVPBinder.h"
#include "PVPScoreAccountsImpl.h"
#include "PageTouch.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "PvpConfigTables.h"
#include "PvpNewMatchImpl.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "WorldLoader.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUISwiper.h"
#include "ZoSocketService.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

constexpr unsigned kCmdMatchRequest = 430;
constexpr unsigned kCmdChallengePreStart = 465;
constexpr unsigned kCmdRoundStart = 600;
constexpr const char* kRival = "FRIEND0002";

class LobbyPvpTest : public LobbyScene {
protected:
    void Open() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    // The result page as the registry gives it to the game's openers: built at the first ask.
    static PVPScoreAccountsImpl& Result() {
        return *ZoDynamicCast<PVPScoreAccountsImpl>(PanelCenter::self->GetPanel(PanelType_PVPScoreAccounts, true));
    }
    static ChallengeRankImpl& Rank() {
        return *ZoDynamicCast<ChallengeRankImpl>(PanelCenter::self->GetPanel(PanelType_ChallengeRank, true));
    }
    // What the page shows, read through the test's own binding of its layout.
    static PVPBinder RankShown() {
        PVPBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, &Rank()));
        return shown;
    }
    // A finished challenge the player sent to the rival, with both scores and its winner.
    static void Finish(const std::string& rival, std::uint32_t mine, std::uint32_t theirs, bool won) {
        PkgCS::challengesimpleinfo summary{};
        std::strncpy(summary.senderOpenId, VeyGame::SignedInPlayer()->GetOpenId().c_str(),
                     sizeof summary.senderOpenId - 1);
        std::strncpy(summary.receiverOpenId, rival.c_str(), sizeof summary.receiverOpenId - 1);
        summary.senderScore = mine;
        summary.receiverScore = theirs;
        const std::string winner = won ? VeyGame::SignedInPlayer()->GetOpenId() : rival;
        std::strncpy(summary.winnerOpenId, winner.c_str(), sizeof summary.winnerOpenId - 1);
        summary.challengeId = 1;
        VeyGame::SignedInPlayer()->GetChallengeSystem()->RefreshChallengeInfo(1, &summary, nullptr);
    }
    static std::string OwnName() {
        Player* me = VeyGame::SignedInPlayer();
        return me->GetPlayerBaseInfoByUin(me->GetOpenId())->name;
    }
    std::string LastBoxText() const {
        std::vector<PageTest::Box> boxes = Boxes();
        return boxes.empty() || boxes.back().texts.empty() ? std::string() : boxes.back().texts.back();
    }
};

TEST_F(LobbyPvpTest, AFinishedChallengeShowsItsStageByTheMargin) {
    Open();
    const struct {
        std::uint32_t mine;
        std::uint32_t theirs;
        bool won;
        int stage;
    } kCases[] = {
        {200000, 100000, true, 4}, {200001, 100000, true, 5}, {100000, 200000, false, 6}, {100000, 200001, false, 7}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stage);
        Finish(kRival, c.mine, c.theirs, c.won);
        Result().ResetAllControl();
        Post(187, std::string(kRival));
        EXPECT_EQ(c.stage, Result().GetCurStage());
        // The cards of the challenge the player sent: his score as he sent it.
        const auto& screen = c.won ? Result().mWin : Result().mLose;
        EXPECT_EQ(addSplit(static_cast<int>(c.mine), 3),
                  PageTest::ControlOrFail<ZoGUILabel>(screen.pan_SelfRank, "lab_SelfScore")->GetTextA());
    }
    // Without values, or without a rival: no stage.
    Result().ResetAllControl();
    const std::size_t boxes = Boxes().size();
    PostPlain(187);
    PostPlain(188);
    EXPECT_EQ(PVPScoreAccountsImpl::kNoStage, Result().GetCurStage());
    ASSERT_EQ(boxes + 1, Boxes().size());
    EXPECT_EQ(Text(100166), LastBoxText());
}

TEST_F(LobbyPvpTest, ChallengeAndMatchRefusalsShowTheirMessages) {
    Open();
    MatchSystem& match = *VeyGame::SignedInPlayer()->GetMatchSystem();
    match.mMinLevel = 10;
    match.mMinGold = 50000;
    match.mMinDiamonds = 20;
    const struct {
        const char* what;
        std::function<void()> post;
        std::string text;
    } kCases[] = {
        {"178 without values", [] { PostPlain(178); }, Text(100165)},
        {"178 too many", [this] { Post(178, std::int32_t{-1009}); }, Text(100180)},
        {"202 entry", [this] { Post(202, std::int32_t{-103}); },
         "You need level 10, 50000 gold and 20 diamonds to enter."},
        {"202 too many", [this] { Post(202, std::int32_t{-117}); }, Text(100180)},
        {"202 closed", [this] { Post(202, std::int32_t{-111}); }, Text(100182)},
        {"202 busy", [this] { Post(202, std::int32_t{-115}); }, Text(100190)},
        {"202 other", [this] { Post(202, std::int32_t{-5}); }, Text(100183)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Lobby().mInputEnabled = false;
        const std::size_t boxes = Boxes().size();
        c.post();
        ASSERT_EQ(boxes + 1, Boxes().size());
        EXPECT_EQ(c.text, LastBoxText());
        if (std::string(c.what).rfind("178", 0) == 0) {
            EXPECT_TRUE(Lobby().mInputEnabled);
        }
        ASSERT_TRUE(AnswerBox(0));
        ASSERT_TRUE(Settle());
    }
    // After a match refusal the answer goes back to the match lobby with the bet dropped.
    EXPECT_EQ(kUIStatusMatch, mLobby->TopUIStatus());
    EXPECT_EQ(1, match.mBetState);
    ASSERT_NE(nullptr, Page<PvpNewMatchImpl>(PanelType_PvpNewMatch));
    EXPECT_TRUE(Page<PvpNewMatchImpl>(PanelType_PvpNewMatch)->mVisible);
}

TEST_F(LobbyPvpTest, TwoListFailuresShowOneMessageUntilTheListsAreAskedAgain) {
    Open();
    mLobby->mChallengeRank = &Rank();
    const std::size_t boxes = Boxes().size();
    PostPlain(190);
    PostPlain(192);
    EXPECT_EQ(boxes + 1, Boxes().size());
    EXPECT_EQ(Text(100169), LastBoxText());
    mLobby->ReqPvpServerInfo();
    PostPlain(194);
    EXPECT_EQ(boxes + 2, Boxes().size());
}

// The PvP rank from the server: players with a PvP record first, by PvP score, then the rest;
// the top player's record and the count come with it, and the PvP page refreshes its list.
TEST_F(LobbyPvpTest, ThePvpRankListsThePlayersByTheirPvpStanding) {
    Open();
    mLobby->mChallengeRank = &Rank();
    Rank().ClearRankList();
    ClearEvents();
    mLobby->ReqPvpServerInfo();
    Frames(3);
    const auto asked = Sent(PkgCS::kCmdRankGetReq);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(2u, asked.back()->body.CSRankGetReq.rankKind);
    // The first request brings the page that holds the player (the second of three), numbered from
    // its first player; the friends' page of the log-in (whose rows carry their PvP records) adds
    // one player of the first page before it.
    ChallengeSystem& pvp = *VeyGame::SignedInPlayer()->GetChallengeSystem();
    ASSERT_EQ(31u, pvp.GetRankCount());
    EXPECT_EQ("FRIEND0031", pvp.GetRankEntry(0)->openId);
    const std::pair<std::size_t, const char*> order[] = {
        {1, "FRIEND0032"}, {15, "FRIEND0046"}, {16, "PLAYER0001"}, {22, "FRIEND0052"}, {23, "FRIEND0003"}};
    for (const auto& [index, openId] : order) {
        SCOPED_TRACE(index);
        EXPECT_EQ(openId, pvp.GetRankEntry(index)->openId);
        EXPECT_EQ(static_cast<std::int32_t>(29 + index), pvp.GetRankEntry(index)->rankNum);
    }
    EXPECT_EQ(1050u, pvp.GetRankEntry(1)->scores[2].score);
    EXPECT_EQ(52, pvp.GetFirstNoPvp()) << "the first player without a PvP record";
    EXPECT_EQ(1, pvp.GetFirstPage());
    EXPECT_EQ("FRIEND0032", pvp.GetFirstOpenId());
    EXPECT_EQ(1050, pvp.GetFirstValue());
    EXPECT_EQ(65, pvp.mPvpRankTotal) << "the friends in the PvP rank, the player and a computer rival";
    ASSERT_TRUE(PageTest::Binds<PVPBinder>(&Rank()));
    EXPECT_EQ(30u, RankShown().pan_PVPRankList_ChallengeList->GetItemCount())
        << "the page's list shows a page of the rank";
    // The merged rows keep the friends' weekly scores.
    EXPECT_EQ(68000u, VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin("FRIEND0032")->scores[0].score);
}

TEST_F(LobbyPvpTest, AMatchHeartbeatStartsTheRoundInTheLobbyWorld) {
    Open();
    const std::size_t starts = Sent(kCmdRoundStart).size();
    PostPlain(205);
    EXPECT_TRUE(Lobby().mBattleStarting);
    EXPECT_FALSE(Lobby().mPages[0].start->mEnable) << "the start button is off while the round starts";
    Frames(2);
    EXPECT_EQ(starts + 1, Sent(kCmdRoundStart).size());
}

// The match heartbeat's start signal counts only in the lobby world. The level map is loaded
// through the world loader, from the lobby: the signal that comes on the frame the level world
// took over, while the lobby's controller still lives, starts nothing, nor does one later.
TEST_F(LobbyPvpTest, AMatchHeartbeatWhileTheLevelMapIsLoadedStartsNothing) {
    Open();
    const std::size_t starts = Sent(kCmdRoundStart).size();
    Loader().Load(LOAD_PUZZLEWINDOW, true);
    for (int i = 0; i < 300 && Loader().GetCurrentType() != LOAD_PUZZLEWINDOW; ++i) Frames(1);
    ASSERT_EQ(LOAD_PUZZLEWINDOW, Loader().GetCurrentType());
    ASSERT_NE(nullptr, Talum::EntityManager::self->GetLiveEntity(WorldLoader::MAINWINDOW_ENTITY));
    PostPlain(205);
    EXPECT_FALSE(Lobby().mBattleStarting);
    Frames(2);
    EXPECT_EQ(starts, Sent(kCmdRoundStart).size());
    ASSERT_TRUE(EnterWorld(LOAD_PUZZLEWINDOW));
    PostPlain(205);
    Frames(3);
    EXPECT_EQ(LOAD_PUZZLEWINDOW, Loader().GetCurrentType());
    EXPECT_EQ(LOAD_NONE, Loader().GetPendingType()) << "no world is being entered";
    EXPECT_EQ(starts, Sent(kCmdRoundStart).size());
}

TEST_F(LobbyPvpTest, AFailedMatchIsGivenUpOrTriedAgainWithTheItems) {
    Open();
    MatchSystem& match = *VeyGame::SignedInPlayer()->GetMatchSystem();
    match.mChosenType = 2;
    PlayerData::self->userGameVO.boughtProps = {{2, PropBuy::kPaidWithGold}};
    PostPlain(204);
    ASSERT_EQ(Text(100171), LastBoxText());
    // The first button tries again, the second goes back to the match lobby.
    ASSERT_TRUE(Settle());
    EXPECT_EQ("Try again", Label("btn_ConfirmQu"));
    EXPECT_EQ("Back", Label("btn_CancelQu"));
    const std::size_t before = Sent(kCmdMatchRequest).size();
    ASSERT_TRUE(AnswerBox(0));
    Frames(2);
    ASSERT_EQ(before + 1, Sent(kCmdMatchRequest).size());
    const auto sent = Sent(kCmdMatchRequest);  // the requests are kept while they are read
    const auto& apply = sent.back()->body.CSPvpMatchApplyReq;
    EXPECT_EQ(2u, apply.matchKind);

    ClearEvents();
    PostPlain(204);
    ASSERT_TRUE(AnswerBox(1));
    EXPECT_EQ(std::vector<std::int32_t>{396}, HeardOf({396}));
    EXPECT_EQ(kUIStatusMatch, mLobby->TopUIStatus());
    EXPECT_EQ(0, match.mChosenType);
}

TEST_F(LobbyPvpTest, ARetriedMatchThatIsNeverAnsweredTimesOutOnTheLobbyAndItsMessageGoesWithIt) {
    Open();
    VeyGame::SignedInPlayer()->GetMatchSystem()->mChosenType = 2;
    PostPlain(204);
    ASSERT_EQ(Text(100171), LastBoxText());
    Server().ClearReply(kCmdMatchRequest);
    const std::size_t before = Sent(kCmdMatchRequest).size();
    ASSERT_TRUE(AnswerBox(0));
    Frames(2);
    ASSERT_EQ(before + 1, Sent(kCmdMatchRequest).size());
    // Past the session's time-out the lobby shows the match's message.
    for (int i = 0; i < 25; ++i) Advance(1000);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(1, TimeOutBoxes());
    // The lobby page goes (as a scene switch takes it): the message goes with it.
    ZoGUIControl* lobby = PanelCenter::self->GetPanel(PanelType_MainWindow, false);
    ASSERT_NE(nullptr, lobby);
    lobby->Hide(true);
    Frames(1);
    EXPECT_EQ(0, TimeOutBoxes());
}

TEST_F(LobbyPvpTest, AChallengeGoesThroughTheItemPageToItsStart) {
    PkgCS::CSPvpChallengeConfigNtf config{};
    config.rewardCount = 1;
    config.rewards[0].rewardId = 2;
    config.rewards[0].values[0] = 300;
    Open();
    ConfigCenter::self->GetChallengeConfig()->RefreshNetCfg(config);
    PkgCS::pvpdata pvp = VeyGame::SignedInPlayer()->GetPvpData();
    pvp.value2 = 2;
    VeyGame::SignedInPlayer()->RefreshPVPData(pvp);
    // The PvP page prepared a challenge of the rival; the lobby takes it to the item page.
    mLobby->mRewardRival = kRival;
    mLobby->PushUIStatus(kUIStatusChallenge);
    mLobby->ChallengeAgain();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction().kind);
    EXPECT_EQ(kRival, VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction().openId);
    ASSERT_TRUE(LobbyBinds(Lobby()));
    EXPECT_TRUE(LobbyShown(Lobby()).pan_item_PVP->mVisible);
    EXPECT_FALSE(LobbyShown(Lobby()).swip_main->mCanMove);
    // Its start asks the challenge's pre-start; the fake server's answer (177) starts the round,
    // whose reply flies the heart; then the result page shows the challenge's stage 0.
    const std::size_t before = Sent(kCmdChallengePreStart).size();
    Lobby().StartBattle();
    Frames(4);
    ASSERT_EQ(before + 1, Sent(kCmdChallengePreStart).size());
    EXPECT_EQ(1u, Sent(kCmdRoundStart).size());
    EXPECT_EQ(9001, VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction().value) << "the challenge's key";
    auto staged = [] {
        auto* page =
            ZoDynamicCast<PVPScoreAccountsImpl>(PanelCenter::self->GetPanel(PanelType_PVPScoreAccounts, false));
        return page != nullptr && page->GetCurStage() != PVPScoreAccountsImpl::kNoStage;
    };
    for (int i = 0; i < 15 && !staged(); ++i) Advance(100);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(0, Result().GetCurStage());
    EXPECT_EQ(OwnName(), PageTest::ControlOrFail<ZoGUILabel>(Result().mBegin.pan_SelfRank, "lab_SelfName")->GetTextA())
        << "the opening screen's cards";
}

TEST_F(LobbyPvpTest, TheFinishedChallengeBoxCarriesTheRivalsNameAsTextCutToTheBox) {
    Open();
    Finish(kRival, 10, 5, true);
    const std::string name(200, 'W');
    const_cast<LocalChallengeInfo&>(VeyGame::SignedInPlayer()->GetChallengeSystem()->GetChallResultInfoByUin(
                                        VeyGame::SignedInPlayer()->GetOpenId(), kRival))
        .name = "%s" + name;
    mLobby->ShowRewardChallMsgBox(kRival);
    ASSERT_FALSE(Boxes().empty());
    const PageTest::Box box = Boxes().back();
    EXPECT_EQ(10u, box.type);
    ASSERT_EQ(1u, box.texts.size());
    EXPECT_EQ(0u, box.texts[0].rfind("%s", 0)) << "the name is text, not a template";
    EXPECT_LT(box.texts[0].size(), name.size()) << "cut to the box";
    EXPECT_EQ("...", box.texts[0].substr(box.texts[0].size() - 3));
    EXPECT_EQ(kRival, mLobby->mRewardRival);

    // Collecting asks the reward of the fake server, whose answer shows the won stage.
    Result().ResetAllControl();
    ASSERT_TRUE(AnswerBox(0));
    Frames(3);
    ASSERT_EQ(1u, Sent(PkgCS::kCmdPvpChallengeGetRewardReq).size());
    EXPECT_EQ(kRival,
              std::string(Sent(PkgCS::kCmdPvpChallengeGetRewardReq).back()->body.CSPvpChallengeGetRewardReq.openId));
    EXPECT_EQ(4, Result().GetCurStage()) << "won by 5 points: an ordinary win";
}

TEST_F(LobbyPvpTest, TheRewardPromptAsksItsQuestionAndLaterLeavesThePvpPageForTheLobby) {
    Open();
    EnterPvpPage();
    mLobby->ReqPvpServerInfo();
    for (int i = 0; i < 60 && (Boxes().empty() || Boxes().front().type != 10u); ++i) Frames(1);
    ASSERT_FALSE(Boxes().empty()) << "the sample's finished challenges offer their reward";
    ASSERT_EQ(10u, Boxes().front().type);
    ASSERT_TRUE(Settle());
    MessageBoxGUIImpl* box = PopupGUI::self->GetMessageBox();
    ASSERT_NE(nullptr, box);
    const auto* question = FindControl<ZoGUILabel>(box->GetMessagePanel(10), "lab_RewardQuestion");
    ASSERT_NE(nullptr, question) << "the prompt says what it asks beside the rival's name";
    for (const ZoGUIControl* c = question; c != nullptr; c = c->mParent) EXPECT_TRUE(c->mVisible) << c->mName;
    EXPECT_FALSE(question->GetTextA().empty());
    EXPECT_TRUE(Snapshot("pvp-reward-prompt"));
    const std::size_t claims = Sent(PkgCS::kCmdPvpChallengeGetRewardReq).size();
    ASSERT_TRUE(AnswerBox(1));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(claims, Sent(PkgCS::kCmdPvpChallengeGetRewardReq).size()) << "later claims nothing";
    EXPECT_FALSE(PageShown(PanelType_ChallengeRank)) << "later leaves the PvP page";
    EXPECT_TRUE(Shown("btn_Puzzle")) << "the lobby page is back";
}

}  // namespace
}  // namespace LobbyTest
