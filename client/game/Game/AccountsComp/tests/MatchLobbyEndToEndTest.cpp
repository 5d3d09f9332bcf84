// A world match from the match lobby played whole on the fake server, with scripted touches only:
// the lobby's PvP button, the match lobby, a gold match joined, the item page's start, the rival
// found and the round played, the PvP result, and back to the match lobby.
#include <string>

#include "ControlLookup.h"
#include "MainWindowComp.h"
#include "MatchSystem.h"
#include "PVPScoreAccountsImpl.h"
#include "PageRowsSupport.h"
#include "PvpNewMatchImpl.h"
#include "ReplySets.h"
#include "SignedInPlayer.h"
#include "TimedResultTestSupport.h"
#include "ZoGUILabel.h"

namespace {

using namespace VeyGame;
using TimedResultTest::TimedResult;

// The sample's first gold match: stake 1000.
constexpr std::uint32_t kLobbyTripStake = 1000;
// A round that passes no friend, so no rank-up page follows the result.
constexpr std::int32_t kLobbyTripScore = 30000;

class MatchLobbyTrip : public TimedResult {
protected:
    static PvpNewMatchImpl* MatchPage() { return PageOf<PvpNewMatchImpl>(PanelType_PvpNewMatch); }
    static PVPScoreAccountsImpl* ResultPage() { return PvpResultPage(); }
    static int Stage() { return ResultPage() != nullptr ? ResultPage()->GetCurStage() : -2; }
    static bool MatchPageShown() { return MatchPage() != nullptr && MatchPage()->mVisible; }
};

TEST_F(MatchLobbyTrip, AGoldWorldMatchJoinedThereIsPlayedAndLeadsBackToTheMatchLobby) {
    // The sample's server time is 22:13 in this zone.
    PageRows::FixedTimeZone zone("UTC0");
    LeadPetWithoutBonus();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(EnterWorld(LOAD_MAINWINDOW));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Snapshot("match_trip_1_lobby"));

    ASSERT_TRUE(Press("btn_PVP"));
    ASSERT_TRUE(FramesUntil([] { return MatchPageShown(); }, 120));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Snapshot("match_trip_2_match_lobby"));

    // The rival is named as soon as the search is answered; his name is text, not markup.
    FakeReplies::MatchRival rival = FakeReplies::SampleMatchRival(Sample());
    rival.foundAtOnce = true;
    rival.name = "%s<b>Mira";
    rival.scoreByMargin = true;
    rival.margin = 5000;
    FakeReplies::InstallMatchRival(Server(), rival);
    const std::uint32_t gold = VeyGame::SignedInPlayer()->GetGold();
    ZoGUIControl* enter = MatchPage()->mGoldMoney1.btn_Enter;
    ASSERT_TRUE(PageTest::Touchable(enter, "btn_Enter"));
    PageTest::Tap(enter);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(MatchPage()->mVisible);
    EXPECT_EQ(gold - kLobbyTripStake, VeyGame::SignedInPlayer()->GetGold()) << "the stake is taken";
    auto* lobby = PageOf<MainWindow>(PanelType_MainWindow);
    ASSERT_NE(nullptr, lobby);
    ASSERT_TRUE(Snapshot("match_trip_3_item_page"));

    // The item page's start searches; the rival is found and the round starts.
    ASSERT_TRUE(PageTest::Touchable(lobby->mPages[1].start, "btn_start"));
    PageTest::Tap(lobby->mPages[1].start);
    ASSERT_TRUE(FramesUntil([] { return Stage() == 9; }, 300)) << "the rival found";
    ASSERT_EQ(1u, Sent(PkgCS::kCmdPvpMatchApplyReq).size());
    EXPECT_EQ(1u, Sent(PkgCS::kCmdPvpMatchApplyReq)[0]->body.CSPvpMatchApplyReq.matchKind) << "the chosen match";
    Frames(10);
    ASSERT_TRUE(Snapshot("match_trip_4_rival_found"));
    ASSERT_TRUE(
        FramesUntil([] { return RoundRules() != nullptr && RoundRules()->status == RoundStatus::Playing; }, 900))
        << "the round did not start";
    ASSERT_TRUE(PlayToTheResult(kLobbyTripScore));

    // Won by 5000: the result page's win, the rival's name as he gave it.
    ASSERT_TRUE(FramesUntil([] { return Stage() == 12; }, 300)) << "stage " << Stage();
    ASSERT_TRUE(FramesUntil([this] { return Shown("pan_tongbu"); }, 200));
    const auto* name = FindControl<ZoGUILabel>(ResultPage()->mWin.pan_OtherRank, "lab_OtherName");
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(0u, name->GetTextA().rfind("%s<b>", 0)) << name->GetTextA();
    ASSERT_TRUE(Snapshot("match_trip_5_result"));

    // Leaving the result: the lobby opens the match lobby again.
    ASSERT_TRUE(Press("btn_Confirm"));
    ASSERT_TRUE(WorldUp(LOAD_MAINWINDOW));
    ASSERT_TRUE(FramesUntil([] { return MatchPageShown(); }, 300)) << "back in the match lobby";
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(VeyGame::SignedInPlayer()->IsMatch());
    EXPECT_EQ(kUIStatusMatch, MatchPage()->mMainWindowComp->TopUIStatus());
    EXPECT_EQ("1000", MatchPage()->mGoldMoney1.lab_Cost->GetTextA());
    ASSERT_TRUE(Snapshot("match_trip_6_back"));
}

}  // namespace
