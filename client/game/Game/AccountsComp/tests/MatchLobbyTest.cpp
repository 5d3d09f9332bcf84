// The match lobby in the whole game: opened from the lobby's PvP button on the fake server's sample
// (gold matches 1 and 3, diamond matches 2 and 4 with two tickets for 4, the rich match 30, the
// time table of 438), its stakes and tickets, the world-match checks by the server clock in local
// time, joining with the stake or a ticket, the rich match's hours, the arrows, the shield tip and
// its ways out.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "BuyShopImpl.h"
#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "GameEvent.h"
#include "IconId.h"
#include "MainQueue.h"
#include "MainWindowComp.h"
#include "MatchSystem.h"
#include "PageRowsSupport.h"
#include "PageTouch.h"
#include "PetInfoDesignHelper.h"
#include "PuzzleCommonHeadImpl.h"
#include "PvpNewMatchImpl.h"
#include "QAGuideImpl.h"
#include "ReplySets.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TimedResultTestSupport.h"
#include "ZoCSSocketService.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIScrollable.h"

namespace {

using namespace VeyGame;
using TimedResultTest::TimedResult;

// The sample's match ids: the second diamond match holds two tickets; the rich match.
constexpr int kLobbyDiamondLow = 2;
constexpr int kLobbyDiamondHigh = 4;
constexpr int kLobbyRich = 30;
// 2023-11-15 00:00 UTC, the day after the sample's server time.
constexpr std::int64_t kLobbyMidnight = 1700006400;

std::int64_t At(int hour, int minute) { return kLobbyMidnight + hour * 3600 + minute * 60; }

// The device clock of the rich-match tests.
std::int64_t sLobbyDeviceSeconds = 0;
std::int64_t LobbyDeviceClock() { return sLobbyDeviceSeconds; }

class MatchLobby : public TimedResult {
protected:
    void SetUp() override {
        TimedResult::SetUp();
        // The first configuration list of the run names the diamond and rich ids: the sample's here.
        mDiamondCheck = MatchSystem::s_DiamondCheck;
        mLandLordCheck = MatchSystem::s_LandLordCheck;
        MatchSystem::s_DiamondCheck = 0;
        MatchSystem::s_LandLordCheck = 0;
    }
    void TearDown() override {
        MatchSystem::s_DiamondCheck = mDiamondCheck;
        MatchSystem::s_LandLordCheck = mLandLordCheck;
        TimedResult::TearDown();
    }

    static PvpNewMatchImpl* Page() { return PageOf<PvpNewMatchImpl>(PanelType_PvpNewMatch); }
    // What the page shows, read through the test's own binder. OpenFromLobby asserts that it binds,
    // so that a missing control stops a test by its name before any check reads it.
    static PVPMatch2Binder MatchUi() {
        PVPMatch2Binder shown;
        EXPECT_TRUE(PageTest::Binds(shown, Page()));
        return shown;
    }
    static MatchSystem& Match() { return *VeyGame::SignedInPlayer()->GetMatchSystem(); }
    static MainWindowComp& LobbyComp() { return *Page()->mMainWindowComp; }

    // Signs in, enters the lobby and opens the match lobby with the lobby's PvP button.
    ::testing::AssertionResult OpenFromLobby() {
        LeadPetWithoutBonus();
        if (auto in = SignIn(); !in) return in;
        if (auto lobby = EnterWorld(LOAD_MAINWINDOW); !lobby) return lobby;
        if (auto settled = Settle(); !settled) return settled;
        if (auto pressed = Press("btn_PVP"); !pressed) return pressed;
        if (!FramesUntil([] { return Page() != nullptr && Page()->mVisible; }, 120))
            return ::testing::AssertionFailure() << "the match lobby did not open";
        if (auto settled = Settle(); !settled) return settled;
        PVPMatch2Binder shown;
        return PageTest::Binds(shown, Page());
    }
    // A finger on a control the page bound (names repeat among the match panels).
    ::testing::AssertionResult TapOn(ZoGUIControl* control, const std::string& name) {
        if (auto touchable = PageTest::Touchable(control, name); !touchable) return touchable;
        PageTest::Tap(control);
        return ::testing::AssertionSuccess();
    }
    // Scrolls the match list to its end, where the low panels are in view.
    void ScrollToEnd() {
        MatchUi().ScPan_Choose->SetVScrollValue(MatchUi().ScPan_Choose->mVMaxScrollValue);
        Frames(2);
    }
    // The server's time table with these open world and rich slots and thresholds, as pushed.
    void PushTimes(std::vector<std::uint32_t> world, std::vector<std::uint32_t> rich, std::uint32_t level = 5,
                   std::uint32_t gold = 2000, std::uint32_t diamonds = 10) {
        FakeReplies::MatchTimes times;
        times.world = std::move(world);
        times.rich = std::move(rich);
        times.minLevel = level;
        times.minGold = gold;
        times.minDiamonds = diamonds;
        // Each push stands for a later change on the server, not a repeat of the one before.
        MainQueue::Get()->advance(static_cast<std::int64_t>(ZoCSSocketService::kRepeatedPushWindow * 1e6));
        Server().Send(FakeReplies::MatchTimePush(times));
        Frames(3);
    }
    static std::vector<std::uint32_t> AllDay() {
        std::vector<std::uint32_t> slots(48);
        for (std::uint32_t i = 0; i < 48; ++i) slots[i] = i;
        return slots;
    }
    std::string LastBox() const {
        const std::vector<PageTest::Box> boxes = Boxes();
        return boxes.empty() || boxes.back().texts.empty() ? std::string() : boxes.back().texts.back();
    }
    bool Heard(std::int32_t id) const {
        for (std::int32_t seen : EventIds()) {
            if (seen == id) return true;
        }
        return false;
    }
    static void SetTickets(int id, std::uint32_t count) {
        PkgCS::pvpticketdata tickets{};
        tickets.values[id] = count;
        VeyGame::SignedInPlayer()->SetPvpTicketData(tickets);
    }

    std::int32_t mDiamondCheck = 0;
    std::int32_t mLandLordCheck = 0;
};

TEST_F(MatchLobby, ThePvpButtonOpensItWithTheStakesBonusesScoresAndTickets) {
    ASSERT_TRUE(OpenFromLobby());
    EXPECT_EQ(kUIStatusMatch, LobbyComp().TopUIStatus());
    EXPECT_EQ(kLobbyDiamondLow, MatchSystem::s_DiamondCheck);
    EXPECT_EQ(kLobbyRich, MatchSystem::s_LandLordCheck);
    // Stake, twice the stake less the fee, and a diamond match's score of a win.
    const struct {
        const char* name;
        const char* text;
    } kLabels[] = {{"lab_CostMNum1", "1000"},  {"lab_NumMBonus1", "1900"}, {"lab_CostMNum3", "5000"},
                   {"lab_NumMBonus3", "9500"}, {"lab_CostDNum1", "20"},    {"lab_NumDBonus1", "38"},
                   {"lab_SocreDNum1", "3000"}, {"lab_NumDBonus3", "190"},  {"lab_SocreDNum3", "8000"},
                   {"lab_ticketMidD3", "2"},   {"lab_ticketMidM1", "0"},   {"lab_RichCostMNum", "500"},
                   {"lab_RichBonus", "950"}};
    for (const auto& label : kLabels) EXPECT_EQ(label.text, Label(label.name)) << label.name;
    // Two tickets pay the second diamond match: the ticket shows in the stake's place.
    const PvpNewMatchImpl::StakePanel& ticketed = Page()->mGoldDia3;
    EXPECT_FALSE(ticketed.lab_Cost->mVisible);
    EXPECT_TRUE(ticketed.pic_Costticket->mVisible);
    EXPECT_TRUE(ticketed.pan_ticket->mVisible);
    EXPECT_TRUE(Page()->mGoldMoney1.lab_Cost->mVisible);
    EXPECT_FALSE(Page()->mGoldMoney1.pan_ticket->mVisible);
    // The stakes' and bonuses' coins, diamonds and ticket, and a win's score star, at the sizes the rows
    // show them.
    const struct {
        const ZoGUIControl* control;
        std::uint32_t icon;
    } kIcons[] = {{PageTest::ControlOrFail<ZoGUIPicture>(Page()->mGoldMoney1.pan, "pic_CostIcon"), kIconGold50},
                  {PageTest::ControlOrFail<ZoGUIPicture>(Page()->mGoldMoney3.pan, "pic_BonusIcon"), kIconGold50},
                  {PageTest::ControlOrFail<ZoGUIPicture>(Page()->mGoldDia1.pan, "pic_CostIcon"), kIconDiamonds50},
                  {PageTest::ControlOrFail<ZoGUIPicture>(Page()->mGoldDia1.pan, "pic_ScoreIcon"), kIconLobbyStar},
                  {ticketed.pic_Costticket, kIconTicket50}};
    for (const auto& icon : kIcons) EXPECT_TRUE(PageTest::ShowsIcon(icon.control, icon.icon));
    // The top bar shows in front of the page.
    auto* bar = PageOf<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead);
    ASSERT_NE(nullptr, bar);
    EXPECT_TRUE(bar->mVisible);
    ASSERT_TRUE(Snapshot("match_lobby"));
    // At the list's end: the rich match, and the arrow that tells that the list goes on above.
    ScrollToEnd();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(MatchUi().pic_UpArrow->mVisible);
    EXPECT_FALSE(MatchUi().pic_DownArrow->mVisible);
    ASSERT_TRUE(Snapshot("match_lobby_rich"));

    // The tickets spent: the stake again, and "0".
    SetTickets(kLobbyDiamondHigh, 0);
    Page()->RefreshBetInfo();
    Frames(10);
    EXPECT_TRUE(ticketed.lab_Cost->mVisible);
    EXPECT_EQ("100", ticketed.lab_Cost->GetTextA());
    EXPECT_FALSE(ticketed.pic_Costticket->mVisible);
    EXPECT_EQ("0", ticketed.lab_ticketMid->GetTextA());
    EXPECT_FALSE(ticketed.pan_ticket->mVisible);
}

TEST_F(MatchLobby, EachShowClearsTheCurrentChallenge) {
    ASSERT_TRUE(OpenFromLobby());
    ChallengeSystem& challenges = *VeyGame::SignedInPlayer()->GetChallengeSystem();
    challenges.GetPendingAction() = LocalRecord{7, 1, "FRIEND0002"};
    challenges.mPendingRival = "FRIEND0002";
    Page()->Hide(false);
    Page()->Show(false);
    EXPECT_EQ(0, challenges.GetPendingAction().value);
    EXPECT_EQ(-1, challenges.GetPendingAction().kind);
    EXPECT_TRUE(challenges.GetPendingAction().openId.empty());
    EXPECT_TRUE(challenges.mPendingRival.empty()) << "it was the current rival";
    challenges.GetPendingAction() = LocalRecord{7, 1, "FRIEND0002"};
    challenges.mPendingRival = "FRIEND0005";
    Page()->Hide(false);
    Page()->Show(false);
    EXPECT_EQ("FRIEND0005", challenges.mPendingRival) << "another rival stays";
}

TEST_F(MatchLobby, TheWorldMatchSlotIsTheServerClocksHalfHourInLocalTime) {
    ASSERT_TRUE(OpenFromLobby());
    const struct {
        const char* zone;
        std::int64_t time;
        int slot;
    } kSlots[] = {{"UTC0", At(0, 0), 0},    {"UTC0", At(13, 29), 26},  {"UTC0", At(13, 30), 27},
                  {"UTC0", At(23, 59), 47}, {"XYZ-2", At(11, 29), 26}, {"XYZ+5", At(18, 30), 27}};
    for (const auto& c : kSlots) {
        PageRows::FixedTimeZone zone(c.zone);
        EXPECT_EQ(c.slot, PvpNewMatchImpl::SlotOfTime(c.time)) << c.zone << " " << c.time;
    }
    // Slot 26 open, 27 closed: 13:29 passes, 13:30 is told that the room is closed.
    PageRows::FixedTimeZone zone("UTC0");
    PushTimes({26}, {});
    VeyGame::SignedInPlayer()->SetServerClock(static_cast<std::uint64_t>(At(13, 29)));
    const std::size_t boxes = Boxes().size();
    EXPECT_TRUE(Page()->CheckWorldMatchBtn());
    EXPECT_EQ(boxes, Boxes().size());
    VeyGame::SignedInPlayer()->SetServerClock(static_cast<std::uint64_t>(At(13, 30)));
    EXPECT_FALSE(Page()->CheckWorldMatchBtn());
    ASSERT_EQ(boxes + 1, Boxes().size());
    EXPECT_EQ(Text(kTextMatchBusy), LastBox());
    // Only the clock's low 32 bits count.
    VeyGame::SignedInPlayer()->SetServerClock((std::uint64_t{1} << 32) | static_cast<std::uint64_t>(At(13, 29)));
    EXPECT_TRUE(Page()->CheckWorldMatchBtn());
}

TEST_F(MatchLobby, TheThresholdsPassAtEqualityAndTellWhatIsMissing) {
    ASSERT_TRUE(OpenFromLobby());
    PushTimes(AllDay(), {}, 10, 2500000, 500);
    EXPECT_EQ(10, Match().mMinLevel) << "the table's words: level, gold, diamonds";
    EXPECT_EQ(2500000, Match().mMinGold);
    EXPECT_EQ(500, Match().mMinDiamonds);
    const struct {
        const char* what;
        std::uint32_t level;
        std::uint32_t gold;
        std::int32_t diamonds;
        bool passes;
        std::string text;
    } kCases[] = {
        {"exactly the diamonds", 10, 0, 500, true, ""},
        {"exactly the gold", 10, 2500000, 0, true, ""},
        {"level below, both currencies", 9, 9000000, 9000, false,
         "You need level 10, 2500000 gold and 500 diamonds to enter."},
        {"below both currencies", 10, 2499999, 499, false, "World matches need 2500000 gold or 500 diamonds."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        PkgCS::leveldata level = VeyGame::SignedInPlayer()->GetLevelData();
        level.level = c.level;
        VeyGame::SignedInPlayer()->SetLevelData(level);
        VeyGame::SignedInPlayer()->SetGold(c.gold);
        VeyGame::SignedInPlayer()->SetDiamond(c.diamonds);
        const std::size_t boxes = Boxes().size();
        EXPECT_EQ(c.passes, Page()->CheckWorldMatchBtn());
        if (c.passes) {
            EXPECT_EQ(boxes, Boxes().size());
        } else {
            ASSERT_EQ(boxes + 1, Boxes().size());
            EXPECT_EQ(c.text, LastBox());
        }
    }
}

TEST_F(MatchLobby, AGoldMatchTakesItsStakeAndLeadsToTheItemPage) {
    PageRows::FixedTimeZone zone("UTC0");
    ASSERT_TRUE(OpenFromLobby());
    const std::uint32_t gold = VeyGame::SignedInPlayer()->GetGold();
    ClearEvents();
    ASSERT_TRUE(TapOn(Page()->mGoldMoney1.btn_Enter, "btn_Enter"));
    EXPECT_TRUE(Boxes().empty()) << "the sample's world matches are open and its thresholds met";
    EXPECT_EQ(0, Match().mBetState);
    EXPECT_EQ(1, Match().mChosenType);
    EXPECT_FALSE(Match().mRematch);
    EXPECT_EQ(-1, Match().mRematchStage);
    EXPECT_EQ(gold - 1000, VeyGame::SignedInPlayer()->GetGold()) << "the stake";
    EXPECT_EQ((std::vector<UIStatus>{kUIStatusMain}),
              std::vector<UIStatus>(LobbyComp().GetUIStatus().begin(), LobbyComp().GetUIStatus().end()));
    EXPECT_TRUE(Heard(GameEvent_PetSkillMatchMarkSet));
    EXPECT_TRUE(Heard(GameEvent_UiClickSound));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Page()->mVisible);
    auto* lobby = PageOf<MainWindow>(PanelType_MainWindow);
    EXPECT_TRUE(lobby->mVisible);
    EXPECT_TRUE(PageTest::ShownUp(lobby->mPages[1].start)) << "the item page with its start";
}

TEST_F(MatchLobby, ATicketJoinsDespiteAFailedCheckAndTakesNoStake) {
    PageRows::FixedTimeZone zone("UTC0");
    ASSERT_TRUE(OpenFromLobby());
    PushTimes({}, {});                         // no world half-hour open
    VeyGame::SignedInPlayer()->SetDiamond(5);  // below the stake of 100
    ScrollToEnd();
    ASSERT_TRUE(TapOn(Page()->mGoldDia3.btn_Enter, "btn_Enter"));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(kTextMatchBusy), LastBox()) << "the check still tells";
    EXPECT_EQ(0, Match().mBetState);
    EXPECT_EQ(kLobbyDiamondHigh, Match().mChosenType);
    EXPECT_EQ(5, VeyGame::SignedInPlayer()->GetDiamond()) << "the ticket pays";
}

TEST_F(MatchLobby, AGoldMatchJoinsWithATicketWhenTheGoldFallsShort) {
    ASSERT_TRUE(OpenFromLobby());
    SetTickets(3, 1);
    VeyGame::SignedInPlayer()->SetGold(4999);  // below the stake of 5000
    ClearEvents();
    Page()->GetMatchRecord(3);
    EXPECT_FALSE(Heard(GameEvent_NotEnoughGold));
    EXPECT_TRUE(Heard(GameEvent_PetSkillMatchMarkSet));
    EXPECT_EQ(0, Match().mBetState);
    EXPECT_EQ(3, Match().mChosenType);
    EXPECT_EQ(4999u, VeyGame::SignedInPlayer()->GetGold()) << "the ticket pays";
}

TEST_F(MatchLobby, TooLittleGoldOrDiamondsPromptsAndRecordsNothing) {
    PageRows::FixedTimeZone zone("UTC0");
    ASSERT_TRUE(OpenFromLobby());
    const struct {
        const char* what;
        int id;
        std::uint32_t gold;
        std::int32_t diamonds;
        std::int32_t prompt;
    } kCases[] = {{"gold 4999 for 5000", 3, 4999, 500, GameEvent_NotEnoughGold},
                  {"diamonds 19 for 20", kLobbyDiamondLow, 900000, 19, GameEvent_NotEnoughDiamonds}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        VeyGame::SignedInPlayer()->SetGold(c.gold);
        VeyGame::SignedInPlayer()->SetDiamond(c.diamonds);
        ClearEvents();
        Page()->GetMatchRecord(c.id);
        EXPECT_TRUE(Heard(c.prompt));
        EXPECT_FALSE(Heard(GameEvent_PetSkillMatchMarkSet));
        EXPECT_EQ(1, Match().mBetState);
        EXPECT_EQ(0, Match().mChosenType);
        EXPECT_EQ(c.gold, VeyGame::SignedInPlayer()->GetGold());
        EXPECT_EQ(c.diamonds, VeyGame::SignedInPlayer()->GetDiamond());
        EXPECT_TRUE(Page()->mVisible);
    }
    // An unknown match joins nothing.
    Page()->GetMatchRecord(99);
    EXPECT_EQ(1, Match().mBetState);
}

TEST_F(MatchLobby, TheRichMatchTellsItsHoursWhileClosed) {
    ASSERT_TRUE(OpenFromLobby());
    std::vector<std::uint32_t> all = AllDay();
    const struct {
        const char* what;
        std::vector<std::uint32_t> open;
        std::string hours;
    } kCases[] = {{"none", {}, ""},
                  {"all day", all, "00:00 to 24:00"},
                  {"two runs", {24, 25, 26, 27, 40, 41, 42, 43}, "12:00 to 14:00, 20:00 to 22:00"},
                  {"from the first slot, one half-hour", {0, 47}, "00:00 to 00:30, 23:30 to 24:00"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        PushTimes(AllDay(), c.open);
        EXPECT_EQ(c.hours, Page()->GetRichTimeOPenTime());
    }
    EXPECT_EQ("00", PvpNewMatchImpl::FormatTime(0));
    EXPECT_EQ("05", PvpNewMatchImpl::FormatTime(5));
    EXPECT_EQ("30", PvpNewMatchImpl::FormatTime(30));

    // The enter button while closed: the hours after text 100194, or 530205 when it never opens.
    PageRows::FixedTimeZone zone("UTC0");
    Player::SetDeviceClock(&LobbyDeviceClock);
    sLobbyDeviceSeconds = At(15, 0);
    PushTimes(AllDay(), {24, 25, 26, 27, 40, 41, 42, 43});
    ScrollToEnd();
    ClearEvents();
    ASSERT_TRUE(TapOn(MatchUi().btn_RichEnter, "btn_RichEnter"));
    EXPECT_EQ(Text(kTextRichOpensAt) + "12:00 to 14:00, 20:00 to 22:00", LastBox());
    EXPECT_TRUE(Heard(GameEvent_UiClickSound));
    ASSERT_TRUE(AnswerBox(0));
    PushTimes(AllDay(), {});
    EXPECT_EQ(0, Page()->CheckLandLordMatch());
    EXPECT_EQ(Text(kTextRichNeverOpen), LastBox());
    ASSERT_TRUE(AnswerBox(0));

    // Open at 12:10: a player who never held the title only brings the page forward.
    PushTimes(AllDay(), {24, 25, 26, 27, 40, 41, 42, 43});
    sLobbyDeviceSeconds = At(12, 10);
    VeyGame::SignedInPlayer()->SetDiamond(1000);
    ASSERT_TRUE(TapOn(MatchUi().btn_RichEnter, "btn_RichEnter"));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(1, Match().mBetState) << "a landlord value of 0 joins nothing";
    EXPECT_TRUE(Page()->mVisible);
    // A landlord joins the rich match with its diamond stake.
    PkgCS::pvpdata pvp = VeyGame::SignedInPlayer()->GetPvpData();
    pvp.landlordMark = 1;
    VeyGame::SignedInPlayer()->RefreshPVPData(pvp);
    ASSERT_TRUE(TapOn(MatchUi().btn_RichEnter, "btn_RichEnter"));
    EXPECT_EQ(kLobbyRich, Match().mChosenType);
    EXPECT_EQ(500, VeyGame::SignedInPlayer()->GetDiamond());
}

TEST_F(MatchLobby, TheArrowsTellThatTheListGoesOn) {
    ASSERT_TRUE(OpenFromLobby());
    ZoGUIScrollPanel* list = MatchUi().ScPan_Choose;
    ASSERT_NE(nullptr, list);
    EXPECT_GT(list->mVMaxScrollValue, 300) << "the list is taller than its view";
    const struct {
        std::int32_t value;
        std::int32_t range;
        bool up;
        bool down;
    } kCases[] = {{11, 15, true, false}, {4, 15, false, true}, {10, 20, false, false}, {0, 470, false, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        list->mVMaxScrollValue = c.range;
        list->SetVScrollValue(c.value == 0 ? 1 : 0);
        list->SetVScrollValue(c.value);
        EXPECT_EQ(c.up, MatchUi().pic_UpArrow->mVisible);
        EXPECT_EQ(c.down, MatchUi().pic_DownArrow->mVisible);
    }
}

TEST_F(MatchLobby, TheShieldTipHoldsTheTopBarUntilClosed) {
    ASSERT_TRUE(OpenFromLobby());
    auto* bar = PageOf<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead);
    ASSERT_NE(nullptr, bar);
    ASSERT_TRUE(Press("btn_Sheldmore"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("pan_PVPSheldtips"));
    EXPECT_FALSE(bar->mEnable) << "the bar takes no touches under the tip";
    ASSERT_TRUE(Snapshot("match_lobby_shield_tip"));
    ASSERT_TRUE(Press("btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("pan_PVPSheldtips"));
    EXPECT_TRUE(bar->mEnable);
}

TEST_F(MatchLobby, BackHelpAndThePvpButtonLeaveTheirWays) {
    // The finished challenges' reward prompt, which would cover the PvP page, has its own tests.
    std::vector<SampleChallenge>& challenges = Sample().challenges;
    challenges.erase(
        std::remove_if(challenges.begin(), challenges.end(), [](const SampleChallenge& c) { return c.finished; }),
        challenges.end());
    ASSERT_TRUE(OpenFromLobby());
    ClearEvents();
    ASSERT_TRUE(Press("btn_Q&A"));
    EXPECT_TRUE(Heard(GameEvent_UiConfirmSound));
    EXPECT_EQ(kUIStatusQAPVP, LobbyComp().TopUIStatus());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageOf<QAGuideImpl>(PanelType_QAGuide)->mVisible);
    ASSERT_TRUE(Press(PanelType_QAGuide, "btn_Back"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Page()->mVisible) << "the help page goes back to the match lobby";
    EXPECT_EQ(kUIStatusMatch, LobbyComp().TopUIStatus());

    // The PvP page: its lists are asked for.
    const std::size_t ranks = Sent(PkgCS::kCmdRankGetReq).size();
    ASSERT_TRUE(Press(PanelType_PvpNewMatch, "btn_MyList"));
    Frames(3);
    EXPECT_EQ(kUIStatusChallenge, LobbyComp().TopUIStatus());
    EXPECT_GT(Sent(PkgCS::kCmdRankGetReq).size(), ranks);
    EXPECT_FALSE(Sent(PkgCS::kCmdPvpChallengeSendGetReq).empty());
    EXPECT_FALSE(Sent(PkgCS::kCmdPvpChallengeRecvGetReq).empty());
    auto* pvp = PageOf<ChallengeRankImpl>(PanelType_ChallengeRank);
    ASSERT_NE(nullptr, pvp);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Page()->mVisible);
    EXPECT_TRUE(pvp->mVisible);
    EXPECT_FALSE(pvp->mOpenedFromButton) << "the page opened the button's way and took its mark";

    // Back in the match lobby (as the PvP page's back button leads), its back button: the lobby page.
    LobbyComp().PopUIStatus();
    pvp->Hide(false);
    Page()->Show(true);
    ASSERT_TRUE(Settle());
    ClearEvents();
    const std::size_t depth = LobbyComp().GetUIStatus().size();
    ASSERT_TRUE(Press(PanelType_PvpNewMatch, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Page()->mVisible);
    EXPECT_TRUE(PageOf<MainWindow>(PanelType_MainWindow)->mVisible);
    EXPECT_EQ(depth - 1, LobbyComp().GetUIStatus().size());
    EXPECT_TRUE(Heard(GameEvent_UiCloseSound));
    EXPECT_TRUE(Heard(GameEvent_PetSkillMatchMarkCleared));
}

}  // namespace

namespace {

TEST_F(MatchLobby, TheTopBarsPlusLeavesItForTheShop) {
    ASSERT_TRUE(OpenFromLobby());
    ASSERT_TRUE(Press(PanelType_PuzzleCommonHead, "btn_addcoin"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Page()->mVisible);
    auto* shop = PageOf<BuyShopImpl>(PanelType_BuyShop);
    ASSERT_NE(nullptr, shop);
    EXPECT_TRUE(shop->mVisible);
}

}  // namespace
