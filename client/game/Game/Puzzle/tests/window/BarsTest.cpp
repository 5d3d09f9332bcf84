// Level mode's top and bottom bars in the whole game: the hearts and their refill time, the rolling
// gold, the "+" buttons by owner; the mail badge, the small map's and activity map's buttons, the
// activity clock with its texts and score, the weekly entrance.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuyShopImpl.h"
#include "Game.h"
#include "IconId.h"
#include "LevelCommon_DownBinder.h"
#include "LevelCommon_HeartBinder.h"
#include "LevelModeTestSupport.h"
#include "LevelWorldFill.h"
#include "PageTouch.h"
#include "PuzzleCommonDownImpl.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzleSystem.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;

// Drives level mode's two bars through the running game and reads back what their controls show.
// SetUp enters level mode, fetches both pages and binds a binder to each, so a test acts on mHead
// and mDown and checks through mHeadUi and mDownUi. Most tests put values into the signed-in
// player or its puzzle system first, then call a show or update method, since the labels change
// only when the page runs. The parameterized fixture near the end enters level mode itself,
// because its amounts have to be in the sample player beforehand.
class Bars : public LevelMode {
protected:
    // A fatal failure in this body keeps the test from running, so the tests use both pages and
    // their bound controls without checking them again.
    void SetUp() override {
        LevelMode::SetUp();
        ASSERT_TRUE(EnterLevelMode());
        mHead = Page<VeyGame::PuzzleCommonHeadImpl>(VeyGame::PanelType_PuzzleCommonHead);
        mDown = Page<VeyGame::PuzzleCommonDownImpl>(VeyGame::PanelType_PuzzleCommonDown);
        ASSERT_NE(nullptr, mHead);
        ASSERT_NE(nullptr, mDown);
        ASSERT_TRUE(mHeadUi.Bind(mHead));
        ASSERT_TRUE(mDownUi.Bind(mDown));
    }
    // The two kinds are stored by separate setters and the bar shows their sum: 3 hearts and 2
    // golden ones read as 5.
    void SetHearts(std::uint32_t hearts, std::uint32_t golden) {
        PkgCS::heartdata data{};
        data.heartCount = hearts;
        VeyGame::SignedInPlayer()->GetHeart().SetHeartInfo(data);
        PkgCS::goldenheartdata gold{};
        gold.values[0] = golden;
        VeyGame::SignedInPlayer()->SetGoldHeartNum(gold);
    }
    // An activity configured for this client, open from an hour ago for left more seconds.
    void OpenActivity(int activity, std::int64_t left, std::uint32_t plays) {
        // Zeroed as a whole, so actsCount starts at 0 and the increment below fills slot 0 and
        // leaves a count of 1.
        auto ntf = std::make_unique<PkgCS::CSActStageActDataNtf>();
        std::memset(ntf.get(), 0, sizeof(*ntf));
        // Taken from the server's clock and made signed, so that the start and end can be worked
        // out by plain subtraction and addition.
        const auto now = static_cast<std::int64_t>(VeyGame::SignedInPlayer()->GetServerMoniTime());
        PkgCS::StageActCfg& act = ntf->acts[ntf->actsCount++];
        act.actId = static_cast<std::uint32_t>(activity);
        act.startTime = static_cast<std::uint64_t>(now - 3600);
        act.endTime = static_cast<std::uint64_t>(now + left);
        act.value1 = plays;
        act.clientVersionsCount = 1;
        const std::string version = VeyGame::Game::self->GetVersion();
        // Copies at most one byte less than the array holds; the earlier memset leaves the last
        // byte zero, so even a cut version string stays terminated.
        std::strncpy(act.clientVersions[0].clientVersion, version.c_str(),
                     sizeof(act.clientVersions[0].clientVersion) - 1);
        act.clientVersions[0].value1 = 10;
        VeyGame::SignedInPlayer()->GetPuzzleSystem().RefreshStageActConfig(*ntf);
    }
    // A missing control reads as "(none)", which no test here expects, so the comparison fails
    // with a readable text instead of dereferencing null.
    static std::string LabelText(ZoGUILabel* label) { return label != nullptr ? label->GetTextA() : "(none)"; }

    VeyGame::PuzzleCommonHeadImpl* mHead = nullptr;
    VeyGame::PuzzleCommonDownImpl* mDown = nullptr;
    // The bars' controls, read as their descriptions name them.
    VeyGame::LevelCommon_HeartBinder mHeadUi;
    VeyGame::LevelCommon_DownBinder mDownUi;
};

TEST_F(Bars, TheHeartsShowTheirCountAndRefillTime) {
    // Up to a sum of 5 the count has its own label, with "MAX" beside it at exactly 5 and the
    // refill time below that. From 6 on the count label is hidden and the sum moves to the time
    // label, held at ">9999" for 9000 + 1000. Part seconds round up: 59.3 reads "1:00" and 0.2
    // reads "0:01", so a running countdown does not show zero early.
    const struct {
        std::uint32_t hearts;
        std::uint32_t golden;
        float toNext;
        std::string count;
        bool countShown;
        std::string time;
        unsigned icon;
    } kCases[] = {
        {3, 2, 100.0f, "5", true, "MAX", 1},       {6, 0, 100.0f, "", false, "6", 0},
        {9000, 1000, 1.0f, "", false, ">9999", 0}, {4, 0, 59.3f, "4", true, "1:00", 1},
        {2, 1, 0.2f, "3", true, "0:01", 1},        {0, 0, 300.0f, "0", true, "5:00", 1},
    };
    mHead->ControlShow(0);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.time);
        SetHearts(c.hearts, c.golden);
        VeyGame::SignedInPlayer()->GetHeart().SetInterval(300);
        VeyGame::SignedInPlayer()->GetHeart().SetCountdown(c.toNext);
        // A zero time step refreshes the labels without using up any of the countdown just set.
        mHead->Update(0.0f);
        EXPECT_EQ(c.count, LabelText(mHeadUi.lab_Nowtime));
        EXPECT_EQ(c.countShown, mHeadUi.lab_Nowtime->mVisible);
        EXPECT_EQ(c.time, LabelText(mHeadUi.lab_Newtime));
        EXPECT_EQ(c.icon, mHeadUi.picc_heart->mIndex);
        EXPECT_TRUE(mHeadUi.btn_addheart->mVisible);
        EXPECT_FALSE(mHeadUi.pic_snow->mVisible);
    }
}

TEST_F(Bars, GoldRollsInTwentyStepsAndASettledTargetDoesNotRoll) {
    // With tracking off, the figures come from the roll started here and not from the player's own
    // gold.
    mHead->mTrackPlayerValues = false;
    mHead->SetCoinActionNum(0, 100, 20);
    std::vector<std::string> shown;
    // One frame more than the roll needs, to see that it stays on its target.
    for (int i = 0; i < 18; ++i) {
        mHead->Update(0.0f);
        shown.push_back(LabelText(mHeadUi.label_coin));
    }
    // The step is 6, not 100 / 20 = 5, so sixteen frames reach 96 and the seventeenth would pass
    // 100 and is held there.
    EXPECT_EQ("6", shown[0]);
    EXPECT_EQ("12", shown[1]);
    EXPECT_EQ("96", shown[15]);
    EXPECT_EQ("100", shown[16]) << "on the seventeenth frame";
    EXPECT_EQ("100", shown[17]);
    // Rolling down uses the same step: 100 - 6 = 94 after one frame.
    mHead->SetCoinActionNum(100, 0, 20);
    mHead->Update(0.0f);
    EXPECT_EQ("94", LabelText(mHeadUi.label_coin));
    // Sent towards the value already targeted: no effect and no rolling.
    mHeadUi.pic_AniCoin->Hide(false);
    // The target is still 0 from the roll before, so the new start of 50 is not taken up. The
    // effect was hidden by hand just above, so it would be visible again if this call had started
    // it.
    mHead->SetCoinActionNum(50, 0, 20);
    EXPECT_FALSE(mHeadUi.pic_AniCoin->mVisible);
    // The value rests on the target, neither at 50 nor at the 94 of the interrupted roll.
    EXPECT_EQ(0, mHead->mCoinScroll.GetCurrent());
}

TEST_F(Bars, AnActivityMapShowsItsCoinsInPlaceOfHearts) {
    LevelWorldFill::ActivityStages(VeyGame::SignedInPlayer()->GetPuzzleSystem(), 6, {{1, 3}});
    mHead->ControlShow(6);
    mHead->Update(0.0f);
    EXPECT_FALSE(mHeadUi.btn_addheart->mVisible);
    EXPECT_TRUE(mHeadUi.pic_snow->mVisible);
    EXPECT_FALSE(mHeadUi.picc_heart->mVisible);
    EXPECT_EQ("0", LabelText(mHeadUi.lab_Newtime)) << "the stage list's coin counter";
    // An activity without a stage list leaves the labels and only hides the "+".
    mHead->ControlShow(9);
    // Shown by hand first, so that finding it hidden afterwards proves the update hid it.
    mHeadUi.btn_addheart->Show(false);
    mHead->Update(0.0f);
    EXPECT_FALSE(mHeadUi.btn_addheart->mVisible);
    // This is the text left by activity 6, unchanged by the update for activity 9.
    EXPECT_EQ("0", LabelText(mHeadUi.lab_Newtime));
}

TEST_F(Bars, ThePlusButtonsFollowTheBarsOwner) {
    auto* shop = Page<VeyGame::BuyShopImpl>(VeyGame::PanelType_BuyShop);
    ASSERT_NE(nullptr, shop);
    ASSERT_TRUE(Settle());
    // Cleared only after the page has settled, so the sound heard below belongs to the press.
    ClearEvents();
    ASSERT_TRUE(Press("btn_addcoin"));
    EXPECT_EQ(PuzzleWindowComp::kWndBuyGold, mComp->mCurWndType) << "level mode opens its own shop page";
    EXPECT_EQ(VeyGame::BuyShopImpl::kPageGold, shop->mOpenPage);
    EXPECT_TRUE(Heard(298));
    mComp->RollBack();

    // The timed round's result as the only owner: hearts play the sound and nothing else.
    mHead->mPuzzleWindowComp = nullptr;
    mHead->mAccountsComp = reinterpret_cast<VeyGame::RoundResultPageHost*>(mHead);  // only compared with null
    shop->Hide(false);
    // Reset because the level mode press left it on the gold page; a hearts click that opened the
    // shop would then be seen as a change.
    shop->mOpenPage = VeyGame::BuyShopImpl::kPageNone;
    ClearEvents();
    ZoGUIEventArgs hearts(mHeadUi.btn_addheart, 0, 0);
    mHead->OnEventButtonClick(hearts);
    EXPECT_EQ(VeyGame::BuyShopImpl::kPageNone, shop->mOpenPage);
    // Compares the whole list of events, so a second event beside the sound would fail too.
    EXPECT_EQ(std::vector<std::int32_t>{298}, EventIds());
    ZoGUIEventArgs diamonds(mHeadUi.btn_adddiamond, 0, 0);
    mHead->OnEventButtonClick(diamonds);
    EXPECT_EQ(VeyGame::BuyShopImpl::kPageDiamond, shop->mOpenPage) << "the result screen opens the shop itself";
    mHead->mAccountsComp = nullptr;
    mHead->mPuzzleWindowComp = mComp;
}

TEST_F(Bars, TheMailBadgeAndTheMapsButtons) {
    mDown->SetNewMailCount(0);
    EXPECT_FALSE(mDownUi.lab_mailboxTips->mVisible);
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID = VeyGame::MapIDStruct{6, 1};
    // The count is stored and written to the label even while the badge is hidden, which lets
    // LeaveSmallMap show it later without a new count.
    mDown->SetNewMailCount(3);
    EXPECT_EQ("3", LabelText(mDownUi.lab_mailboxTips));
    EXPECT_FALSE(mDownUi.lab_mailboxTips->mVisible) << "not on an activity map";
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID = VeyGame::MapIDStruct{0, 1};
    mDown->LeaveSmallMap();
    EXPECT_TRUE(mDownUi.lab_mailboxTips->mVisible) << "the stored count shows it again";

    // The second argument is the activity: 0 is an ordinary map with mail and heart gifts, while 7
    // below swaps them for the shop and activity tips and is handed to the star reward.
    mDown->EnterSmallMap(4, 0);
    EXPECT_FALSE(mDownUi.pan_shop->mVisible);
    EXPECT_FALSE(mDownUi.btn_Activitytips->mVisible);
    EXPECT_TRUE(mDownUi.btn_mailbox->mVisible);
    EXPECT_TRUE(mDownUi.btn_giveheart->mVisible);
    mDown->EnterSmallMap(1, 7);
    EXPECT_TRUE(mDownUi.pan_shop->mVisible);
    EXPECT_TRUE(mDownUi.btn_Activitytips->mVisible);
    EXPECT_FALSE(mDownUi.btn_mailbox->mVisible);
    EXPECT_FALSE(mDownUi.lab_mailboxTips->mVisible);
    EXPECT_FALSE(mDownUi.btn_giveheart->mVisible);
    EXPECT_EQ(7, mDown->mStarReward->mActivityId);

    // The weekly contest's check answers 0: its entrance stays hidden on every show.
    for (int i = 0; i < 2; ++i) {
        mDown->Hide(false);
        mDown->ControlShow(0);
        EXPECT_FALSE(mDownUi.btn_WeeklyRank->mVisible);
    }
}

TEST_F(Bars, TheActivityClockFormatsItsTimePlaysAndScore) {
    VeyGame::PuzzleSystem& world = VeyGame::SignedInPlayer()->GetPuzzleSystem();
    // 90061 seconds are one day, one hour, one minute and one second. The text has no seconds, so
    // the odd second keeps the minute at 1 if the clock ticks once before the refresh.
    OpenActivity(6, 86400 + 3600 + 60 + 1, 5);
    LevelWorldFill::ActivityStages(world, 6, {{1, 2}});
    VeyGame::SignedInPlayer()->SetStoreScore(1234567);
    world.mCurMapID = VeyGame::MapIDStruct{6, 1};
    mDown->ShowActivityTime(true);
    mDown->RefreshActivityTime(6);
    EXPECT_EQ(VeyGame::SafeFormat(Text(530341), {VeyGame::FormatArg::Integer(1), VeyGame::FormatArg::Integer(1),
                                                 VeyGame::FormatArg::Integer(1)}),
              LabelText(mDownUi.lab_ACleftDate));
    EXPECT_EQ("5", LabelText(mDownUi.lab_AClefttime)) << "five plays, none used";
    EXPECT_EQ("1,234,567", LabelText(mDownUi.lab_shopscore));
    // Each figure stands on a drawn plate, the same for all three, after the icon of what it counts.
    EXPECT_TRUE(PageTest::ShowsIcon(mDownUi.pic_LeftDateIcon, VeyGame::kIconActivityTimeLeft));
    EXPECT_TRUE(PageTest::ShowsIcon(mDownUi.pic_LefttimeIcon, VeyGame::kIconActivityPlaysLeft));
    EXPECT_TRUE(PageTest::ShowsIcon(mDownUi.pic_shopscoreIcon, VeyGame::kIconActivityShopScore));
    const ZoGUIPicture* plates[] = {mDownUi.pic_LeftDateBG, mDownUi.pic_LefttimeBG, mDownUi.pic_shopscoreBG};
    for (const ZoGUIPicture* plate : plates) {
        // Fatal, because the next line indexes the first frame.
        ASSERT_EQ(1u, plate->mBackFrames.size()) << plate->mName << " is a picture, not a flat fill";
        EXPECT_EQ(plates[0]->mBackFrames[0].mFrame, plate->mBackFrames[0].mFrame) << plate->mName;
    }
    // Under a day the other text is used, with hours, minutes and seconds: 3599 gives 0, 59 and
    // 59.
    OpenActivity(6, 3599, 5);
    mDown->RefreshActivityTime(6);
    EXPECT_EQ(VeyGame::SafeFormat(Text(530342), {VeyGame::FormatArg::Integer(0), VeyGame::FormatArg::Integer(59),
                                                 VeyGame::FormatArg::Integer(59)}),
              LabelText(mDownUi.lab_ACleftDate));
}

TEST_F(Bars, TheActivityClockRefreshesTheActivityListOnceNotEveryFrame) {
    constexpr std::uint32_t kCmdActivityList = 1250;
    VeyGame::PuzzleSystem& world = VeyGame::SignedInPlayer()->GetPuzzleSystem();
    OpenActivity(6, 86400, 5);
    LevelWorldFill::ActivityStages(world, 6, {{1, 2}});
    world.mCurMapID = VeyGame::MapIDStruct{6, 1};
    // Entering level mode may already have asked for the list, so only the increase is checked.
    const std::size_t before = Sent(kCmdActivityList).size();
    mDown->ShowActivityTime(true);
    Frames(30);
    EXPECT_EQ(before + 1, Sent(kCmdActivityList).size()) << "one refresh, then due again two hours later";
    EXPECT_FALSE(world.NeedRefreshActLeftTime());
}

TEST_F(Bars, AClockWithoutItsTimePanelLogsOutOnce) {
    mDown->Show(false);
    mDown->ShowActivityTime(true);
    // Hidden directly and not through ShowActivityTime, so the clock stays switched on while its
    // panel is gone.
    mDownUi.pan_LeftDate->Hide(false);
    const std::int32_t before = VeyGame::GameNetHandler::GetInstance()->mLogoutCalls;
    // Three updates meet the same state, yet the logout count may rise by one only.
    for (int i = 0; i < 3; ++i) mDown->Update(0.0f);
    EXPECT_EQ(before + 1, VeyGame::GameNetHandler::GetInstance()->mLogoutCalls);
}

// A server that sends the amounts at the ends of their 32 bits: the bar shows them as the unsigned
// counts they are, rolls to them without wrapping and sums hearts and golden hearts in 64 bits.
struct HostileAmountCase {
    std::uint32_t gold;
    std::uint32_t diamonds;
    std::uint32_t hearts;
    std::uint32_t golden;
    const char* shownGold;
    const char* shownDiamonds;
};
// GoogleTest finds this by argument lookup and prints the amounts in a failure instead of the
// struct's raw bytes.
void PrintTo(const HostileAmountCase& c, std::ostream* out) {
    *out << "gold " << c.gold << ", diamonds " << c.diamonds;
}

// Not derived from Bars, whose SetUp would enter level mode before the amounts are set.
class HostileAmounts : public LevelMode, public ::testing::WithParamInterface<HostileAmountCase> {};

TEST_P(HostileAmounts, TheBarShowsUnsignedAmountsAndHeldHeartSums) {
    const HostileAmountCase& c = GetParam();
    Sample().gold = c.gold;
    Sample().diamonds = c.diamonds;
    Sample().hearts = c.hearts;
    Sample().goldenHearts = c.golden;
    ASSERT_TRUE(EnterLevelMode());
    auto* head = Page<VeyGame::PuzzleCommonHeadImpl>(VeyGame::PanelType_PuzzleCommonHead);
    ASSERT_NE(nullptr, head);
    VeyGame::LevelCommon_HeartBinder bar;
    ASSERT_TRUE(bar.Bind(head));
    head->ControlShow(0);
    // Each roll lands within its twenty steps.
    for (int i = 0; i < 25; ++i) head->Update(0.0f);
    EXPECT_EQ(c.shownGold, bar.label_coin->GetTextA());
    EXPECT_EQ(c.shownDiamonds, bar.label_crystal->GetTextA());
    // In the first case 2147483648 + 2147483648 is 4294967296, which would wrap to 0 in 32 bits
    // and read as no hearts at all.
    EXPECT_EQ(">9999", bar.lab_Newtime->GetTextA());
    EXPECT_FALSE(bar.lab_Nowtime->mVisible);
}

// The values lie on both sides of the signed limit: 2147483647 is the last that fits a signed
// 32-bit number, 2147483648 the first that does not, and 4294967295 would read as -1.
INSTANTIATE_TEST_SUITE_P(
    Bars, HostileAmounts,
    ::testing::Values(HostileAmountCase{4294967295u, 2147483648u, 2147483648u, 2147483648u, "4294967295", "2147483648"},
                      HostileAmountCase{2147483647u, 4294967295u, 4294967295u, 0, "2147483647", "4294967295"}),
    [](const ::testing::TestParamInfo<HostileAmountCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs each to
        // be unique, which the two amounts provide.
        return "Gold" + std::to_string(info.param.gold) + "Diamonds" + std::to_string(info.param.diamonds);
    });

}  // namespace
}  // namespace LevelModeTest
