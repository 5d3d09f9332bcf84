// The PvP page played through on the fake server by touch: from the lobby to the match lobby and
// the PvP page, a received challenge answered from its row, the round, the PvP result, and back
// through the match lobby to the PvP page; and the finished challenges' rewards, one claimed
// through the PvP result and the next left for later, back to the lobby. Each page is kept as a
// picture.
#include <algorithm>
#include <string>
#include <vector>

#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "MainWindow.h"
#include "MainWindowBinder.h"
#include "MainWindowComp.h"
#include "PVPBinder.h"
#include "PageTouch.h"
#include "PvpPageSteps.h"
#include "PvpResultTestSupport.h"
#include "SignedInPlayer.h"
#include "ZoGUIListBox.h"

namespace {

using namespace VeyGame;
using PvpResultTest::PvpPage;

constexpr std::uint32_t kRunPageCmdPreAccept = 455;
constexpr std::uint32_t kRunPageCmdAccept = 453;
constexpr std::uint32_t kRunPageCmdReceived = 461;
// The sample's challenge received from Elin, open (state 0); she has no recorded round, so the
// server weighs an answer against the challengers' usual 150000.
const char* const kRunPageRival = "FRIEND0005";
constexpr std::int32_t kRunPageScore = 30000;
constexpr std::uint32_t kRunPageCmdReward = 467;

class PvpPageRun : public PvpPage {
protected:
    static ChallengeRankImpl* PvpList() { return PageOf<ChallengeRankImpl>(PanelType_ChallengeRank); }
    // What the PvP page shows, read through the test's own binding of its layout; ChallengeButton
    // asserts that it binds, so that a missing control stops a test by its name.
    static PVPBinder PvpShown() {
        PVPBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, PvpList()));
        return shown;
    }
    // The match lobby's challenge button, and the lists of the round it starts.
    ::testing::AssertionResult ChallengeButton() {
        // The rival's rank row, unless an earlier rank page brought it.
        if (VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(kRunPageRival) == nullptr) {
            PageTest::AskFirstPvpRankPage();
            if (!FramesUntil(
                    [this] { return VeyGame::SignedInPlayer()->GetPlayerBaseInfoByUin(kRunPageRival) != nullptr; },
                    200))
                return ::testing::AssertionFailure() << "no PvP ranks";
            if (auto settled = Settle(); !settled) return settled;
        }
        if (auto pressed = Press(PanelType_PvpNewMatch, "btn_MyList"); !pressed) return pressed;
        if (!FramesUntil([] { return PvpList()->CheckChallengeDataSuccess() == 1; }, 300))
            return ::testing::AssertionFailure() << "the lists did not all arrive";
        if (auto settled = Settle(); !settled) return settled;
        return PageTest::Binds<PVPBinder>(PvpList());
    }
    static MainWindow* Lobby() { return PageOf<MainWindow>(PanelType_MainWindow); }
    // The lobby's friends' rank panel in view: it, the lobby page and every parent shown, none of
    // them faded out (a panel shown at the end of its hide animation stays transparent).
    static bool LobbyRankPanelShown() {
        MainWindowBinder lobby;
        if (Lobby() == nullptr || !lobby.Bind(Lobby())) return false;
        for (const ZoGUIControl* c = lobby.pan_ChallengeList; c != nullptr; c = c->mParent) {
            if (!c->mVisible || c->mAlpha < 1.0f) return false;
        }
        return true;
    }
    static bool PageShown(PanelType type) {
        const ZoGUIControl* page = PageOf<ZoGUIControl>(type);
        return page != nullptr && page->mVisible;
    }
    // The text of the shown message box (the rival's name of a reward prompt); empty without one.
    std::string ShownBoxText() const {
        const std::vector<PageTest::Box> boxes = Boxes();
        return boxes.empty() || boxes.front().texts.empty() ? std::string() : boxes.front().texts.front();
    }
    // The shown reward prompt's first button claims the reward; the PvP result shows it, and its
    // leave button returns to the PvP page.
    ::testing::AssertionResult ClaimThroughTheResult() {
        const std::size_t claims = Sent(kRunPageCmdReward).size();
        if (auto answered = AnswerBox(0); !answered) return answered;
        if (!FramesUntil([&] { return Sent(kRunPageCmdReward).size() == claims + 1; }, 60))
            return ::testing::AssertionFailure() << "no claim";
        if (!FramesUntil([this] { return Shown("pic_BlackCov"); }, 150))
            return ::testing::AssertionFailure() << "no result";
        if (auto pressed = Press("pic_BlackCov"); !pressed) return pressed;
        if (auto settled = Settle(); !settled) return settled;
        if (auto pressed = Press("btn_Confirm"); !pressed) return pressed;
        Frames(2);
        return Settle();
    }
    // The shown row of the challenge list holding rival's challenge; null when none shows it.
    static ZoGUIListBoxAdvItem* RowOf(const std::string& rival) {
        ZoGUIListBoxCol* list = PvpShown().pan_PVPMyListList_ChallengeList;
        for (unsigned long i = 0; i < list->GetItemCount(); ++i) {
            ZoGUIListBoxAdvItem* row = list->GetItem(i);
            if (row != nullptr && row->mUserText == rival) return row;
        }
        return nullptr;
    }
};

TEST_F(PvpPageRun, AReceivedChallengeAnsweredFromItsRowIsPlayedAndLeadsBackToThePvpPage) {
    // The finished challenges' reward prompts have their own tests.
    std::vector<SampleChallenge>& challenges = Sample().challenges;
    challenges.erase(
        std::remove_if(challenges.begin(), challenges.end(), [](const SampleChallenge& c) { return c.finished; }),
        challenges.end());
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Snapshot("pvp_run_lobby"));
    ASSERT_TRUE(Press(PanelType_MainWindow, "btn_PVP"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageOf<ZoGUIControl>(PanelType_PvpNewMatch)->mVisible);
    ASSERT_TRUE(Snapshot("pvp_run_match_lobby"));

    // The first visit opens on the rank panel: no challenge was known yet.
    ASSERT_TRUE(ChallengeButton());
    ASSERT_TRUE(PvpList()->mVisible);
    ASSERT_TRUE(Snapshot("pvp_run_rank_panel"));
    ASSERT_TRUE(Press(PanelType_ChallengeRank, "btn_MyList"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Snapshot("pvp_run_challenges"));

    // Elin's challenge is answered from its row: the lobby's item page, then the round.
    ZoGUIListBoxAdvItem* row = RowOf(kRunPageRival);
    ASSERT_NE(nullptr, row);
    ZoGUIControl* fight = row->RecChildByName("btn_Fight");
    ASSERT_TRUE(PageTest::Touchable(fight, "btn_Fight"));
    PageTest::Tap(fight);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(PvpList()->mVisible);
    const LocalRecord& pending = VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction();
    EXPECT_EQ(1, pending.kind) << "an answer to the rival's challenge";
    EXPECT_EQ(kRunPageRival, pending.openId);
    EXPECT_EQ(AccountsComp::kLobbyItemPanel, PageOf<MainWindow>(PanelType_MainWindow)->mCurPanel);
    ASSERT_TRUE(Snapshot("pvp_run_item_page"));
    // The item page's start button starts the answer.
    ZoGUIControl* start = PageOf<MainWindow>(PanelType_MainWindow)->mPages[1].start;
    ASSERT_TRUE(PageTest::Touchable(start, "btn_start"));
    PageTest::Tap(start);
    ASSERT_TRUE(
        FramesUntil([] { return RoundRules() != nullptr && RoundPage() != nullptr && RoundPage()->mVisible; }, 900))
        << "the round page did not show";
    EXPECT_EQ(1u, Sent(kRunPageCmdPreAccept).size());
    ASSERT_TRUE(PlayToTheResult(kRunPageScore));

    // The answer lost by 120000 points: the clear loss, then the way out.
    ASSERT_TRUE(FramesUntil([this] { return !Sent(kRunPageCmdAccept).empty(); }, 120));
    EXPECT_EQ(kRunPageRival, std::string(Sent(kRunPageCmdAccept)[0]->body.CSPvpChallengeAcceptReq.openId));
    ASSERT_TRUE(FramesUntil([] { return Page() != nullptr && Page()->GetCurStage() == 7; }, 300)) << "a clear loss";
    ASSERT_TRUE(FramesUntil([this] { return Shown("pic_BlackCov"); }, 150));
    ASSERT_TRUE(Press("pic_BlackCov"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Snapshot("pvp_run_result"));
    ASSERT_TRUE(Press("btn_Confirm"));
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    ASSERT_TRUE(Settle());

    // Back in the lobby world on the match lobby; its challenge button leads to the PvP page again.
    ASSERT_TRUE(PageOf<ZoGUIControl>(PanelType_PvpNewMatch)->mVisible);
    ASSERT_TRUE(ChallengeButton());
    EXPECT_TRUE(PvpList()->mVisible);
    EXPECT_EQ(2u, Sent(kRunPageCmdReceived).size()) << "a new round of lists";
    EXPECT_TRUE(PvpShown().pan_PVPMyListList->mVisible) << "two challenges still wait";
    EXPECT_EQ(nullptr, RowOf(kRunPageRival)) << "the answered challenge is over";
    EXPECT_NE(nullptr, RowOf("FRIEND0031"));
    EXPECT_EQ(-1, VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction().kind);
    ASSERT_TRUE(Snapshot("pvp_run_back"));
}

TEST_F(PvpPageRun, AClaimedRewardIsNotOfferedAgainAndTheNextOneLeftForLaterLeadsBackToTheLobbysRankPanel) {
    // The sample's finished challenges the player sent: Farid's (FRIEND0006, won) before Greta's
    // (FRIEND0007, lost).
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(LobbyRankPanelShown());
    ASSERT_TRUE(Press(PanelType_MainWindow, "btn_PVP"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageShown(PanelType_PvpNewMatch));
    EXPECT_FALSE(LobbyRankPanelShown());

    // Once the lists are in, the first reward is offered; claimed, the PvP result shows it, and
    // leaving the result offers the next one on the PvP page.
    ASSERT_TRUE(ChallengeButton());
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Farid", ShownBoxText());
    ASSERT_TRUE(ClaimThroughTheResult());
    EXPECT_EQ("FRIEND0006", std::string(Sent(kRunPageCmdReward).back()->body.CSPvpChallengeGetRewardReq.openId));
    EXPECT_TRUE(PvpList()->mVisible);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Greta", ShownBoxText());
    ASSERT_TRUE(Snapshot("pvp_reward_next_prompt"));

    // Later claims nothing and leaves the PvP page, and the match lobby that led to it, for the
    // lobby, whole, its friends' rank panel in view.
    const std::size_t claims = Sent(kRunPageCmdReward).size();
    ASSERT_TRUE(AnswerBox(1));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(claims, Sent(kRunPageCmdReward).size());
    EXPECT_FALSE(PvpList()->mVisible);
    EXPECT_FALSE(PageShown(PanelType_PvpNewMatch));
    EXPECT_TRUE(Lobby()->mVisible);
    EXPECT_TRUE(LobbyRankPanelShown());
    ASSERT_TRUE(Snapshot("pvp_reward_later_lobby"));
    // The match lobby was left with the PvP page: the coins' shop opened from the lobby closes
    // back to the lobby.
    EXPECT_EQ(kUIStatusMain, PvpList()->mMainWindowComp->TopUIStatus());
    ASSERT_TRUE(Press("btn_addcoin"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageShown(PanelType_BuyShop));
    ASSERT_TRUE(Press("btn_cancel"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(PageShown(PanelType_BuyShop));
    EXPECT_FALSE(PageShown(PanelType_PvpNewMatch));
    EXPECT_TRUE(LobbyRankPanelShown());

    // The next visit offers Greta's reward alone: Farid's was claimed. Claimed too, nothing more
    // is offered.
    ASSERT_TRUE(Press(PanelType_MainWindow, "btn_PVP"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(ChallengeButton());
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Greta", ShownBoxText());
    ASSERT_TRUE(ClaimThroughTheResult());
    EXPECT_EQ("FRIEND0007", std::string(Sent(kRunPageCmdReward).back()->body.CSPvpChallengeGetRewardReq.openId));
    EXPECT_TRUE(Boxes().empty()) << "offered again: " << ShownBoxText();
    EXPECT_TRUE(PvpList()->mVisible);

    // The page's way back through the match lobby ends in the lobby with its rank panel too.
    if (PvpShown().pan_PVPMyListList->mVisible) {
        ASSERT_TRUE(Press(PanelType_ChallengeRank, "btn_Back"));
        ASSERT_TRUE(Settle());
    }
    ASSERT_TRUE(Press(PanelType_ChallengeRank, "btn_Back"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageShown(PanelType_PvpNewMatch));
    ASSERT_TRUE(Press(PanelType_PvpNewMatch, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(PageShown(PanelType_PvpNewMatch));
    EXPECT_TRUE(LobbyRankPanelShown());
    EXPECT_EQ(kUIStatusMain, PvpList()->mMainWindowComp->TopUIStatus());
    EXPECT_EQ(2u, Sent(kRunPageCmdReward).size());
}

}  // namespace
