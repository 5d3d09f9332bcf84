/*
 * Checks when RateSystem offers its rating prompt, which buttons it shows and what each press
 * stores, sends and opens. The fixture loads a text set, signs a player in and sets up an offer
 * for the running client version. Time and version come from the globals sClock and sVersion
 * through replaceable functions, and alerts, opened addresses and sent requests are read back from
 * their recorders. Load has to run before Rate() can be used, because the system belongs to the
 * signed-in player.
 */
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "AlertView.h"
#include "ConfigCenter.h"
#include "GameNetHandlerSession.h"
#include "HubTestSupport.h"
#include "RateSystem.h"
#include "SignedInPlayer.h"
#include "TempDataRoot.h"
#include "UrlOpener.h"

namespace {

using VeyGame::GameNetHandler;
using VeyGame::RateSystem;

// This clock is shared by the tests and is not set back after one moves it, so expectations have
// to be relative to its present value.
std::int64_t sClock = 1000000;
std::int64_t TestClock() { return sClock; }
std::string sVersion = "2.1.5.77";
std::string TestVersion() { return sVersion; }

class RateSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Load("texts"); }
    // Can be called again within a test to change the text set. It starts with TearDown, which
    // restores the working directory and drops the old player and configuration, and therefore has
    // to cope with a first call when nothing exists yet.
    void Load(const std::string& fixture) {
        TearDown();
        ASSERT_TRUE(mRoot.Made());
        char former[4096];
        ASSERT_NE(nullptr, getcwd(former, sizeof(former)));
        mFormer = former;
        // The fixture name is used for nothing but the working directory, so this has to happen
        // before LoadConfig.
        ASSERT_EQ(0, chdir((std::string(LOGIC_FIXTURES_DIR) + "/" + fixture).c_str()));
        VeyGame::ConfigCenter::Create();
        VeyGame::ConfigCenter::self->LoadConfig(0x1);
        ASSERT_NE(nullptr, VeyGame::ConfigCenter::self->GetTranslationConfig());
        VeyGame::Player::SetDeviceClock(&TestClock);
        // The clock and version sources are in place before the log-in, so nothing started by it
        // reads the real ones.
        RateSystem::sVersionSource = &TestVersion;
        UrlOpener::Get()->reset();
        HubTest::LogIn("rater0001");
        // The platform SDK's start-up warns that no server address is configured; only the rate
        // prompt counts here.
        for (AlertView* alert : std::vector<AlertView*>(AlertView::visibleAlerts())) alert->dismiss();
        VeyGame::SignedInPlayer()->GetGold() = 500;
        // Major, minor and patch sit in bits 48, 32 and 16. The offer holds only while this equals
        // GetCurVer.
        Rate()->mOfferedVer = (2ull << 48) | (1ull << 32) | (5ull << 16);
        Rate()->mRewardA = 20;
        Rate()->mRewardB = 300;
        Rate()->mWaitFirst = 60;
        Rate()->mWaitSecond = 40;
        Rate()->mOffered = true;
    }
    void TearDown() override {
        for (AlertView* alert : std::vector<AlertView*>(AlertView::visibleAlerts())) alert->dismiss();
        HubTest::ReleaseHubAndSession();
        delete VeyGame::ConfigCenter::self;
        VeyGame::ConfigCenter::self = nullptr;
        VeyGame::Player::SetDeviceClock(nullptr);
        RateSystem::sVersionSource = nullptr;
        // Empty means that no directory was changed, as in the first call from Load. Clearing it
        // afterwards prevents a second return.
        if (!mFormer.empty()) {
            EXPECT_EQ(0, chdir(mFormer.c_str()));
        }
        mFormer.clear();
    }
    static RateSystem* Rate() { return VeyGame::SignedInPlayer()->GetRateSystem(); }
    static AlertView* Shown() {
        const auto& alerts = AlertView::visibleAlerts();
        return alerts.empty() ? nullptr : alerts.back();
    }

    TempDataRoot mRoot;
    std::string mFormer;
};

TEST_F(RateSystemTest, VersionsPackFourSixteenBitParts) {
    EXPECT_EQ((2ull << 48) | (1ull << 32) | (5ull << 16), Rate()->GetCurVer());
    EXPECT_EQ(Rate()->mCurVer, Rate()->GetCurVer());
    std::uint64_t packed = 7;
    // Each part keeps its low 16 bits, so 65537 = 65536 + 1 becomes 1 and does not spill into the
    // part above.
    EXPECT_EQ(0, RateSystem::Ipv4ToULong("1.2.3.65537", &packed));
    EXPECT_EQ((1ull << 48) | (2ull << 32) | (3ull << 16) | 1ull, packed);
    EXPECT_EQ(-1, RateSystem::Ipv4ToULong("1.2.3", &packed));
    // A failed parse overwrites the output with 0, so the earlier value cannot be mistaken for a
    // result.
    EXPECT_EQ(0u, packed);
    EXPECT_EQ(-1, RateSystem::Ipv4ToULong(nullptr, &packed));
    // The word, the version and the offer all count.
    EXPECT_TRUE(Rate()->IsCanRateByVer());
    sVersion = "2.1.6.1";
    EXPECT_FALSE(Rate()->IsCanRateByVer());
    sVersion = "2.1.5.77";
    Rate()->mWord = 1;
    EXPECT_FALSE(Rate()->IsCanRateByVer());
}

TEST_F(RateSystemTest, ThePromptTable) {
    struct Row {
        std::int32_t status, counter;
        std::uint32_t gold;
        std::int32_t hearts;
        std::int64_t postponedAgo;
        int shownButtons;  // 0: nothing shown
    };
    // With status 0 one reason is enough: gold up to 100, no hearts, or a high counter (30 does,
    // 10 does not). With status 2 the time since the postponement decides against mWaitSecond =
    // 40, so 50 shows the two-button reminder and 30 shows nothing. Statuses 1 and 3 stay silent
    // even when the three reasons hold.
    const Row rows[] = {
        {0, 10, 100, 3, 0, 3}, {0, 10, 101, 3, 0, 0}, {0, 10, 101, 0, 0, 3}, {0, 30, 101, 3, 0, 3},
        {2, 0, 500, 3, 50, 2}, {2, 0, 500, 3, 30, 0}, {1, 30, 0, 0, 0, 0},   {3, 30, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.status << " " << row.counter << " " << row.gold << " " << row.hearts);
        Rate()->mStatus = row.status;
        Rate()->mCounter = row.counter;
        Rate()->mPostponeTime = std::uint64_t(sClock - row.postponedAgo);
        VeyGame::SignedInPlayer()->GetGold() = row.gold;
        PkgCS::heartdata hearts{};
        hearts.heartCount = std::uint32_t(row.hearts);
        VeyGame::SignedInPlayer()->GetHeart().SetHeartInfo(hearts);
        Rate()->StartRate();
        AlertView* alert = Shown();
        if (row.shownButtons == 0) {
            EXPECT_EQ(nullptr, alert);
            continue;
        }
        ASSERT_NE(nullptr, alert);
        EXPECT_EQ(std::size_t(row.shownButtons), alert->buttonTitles().size());
        // Closed without pressing a button, so that the next row finds no leftover alert.
        alert->dismiss();
    }
}

TEST_F(RateSystemTest, LaterTwiceDeclinesAndEveryButtonReports) {
    VeyGame::SignedInPlayer()->GetGold() = 50;
    Rate()->StartRate();
    AlertView* prompt = Shown();
    ASSERT_NE(nullptr, prompt);
    EXPECT_EQ("Rate us", prompt->title());
    // The message takes mRewardB before mRewardA, so 300 comes first and 20 second.
    EXPECT_EQ("Rate now for 300 diamonds and 20 gold", prompt->message());
    EXPECT_EQ((std::vector<std::string>{"No thanks", "Rate now", "Later"}), prompt->buttonTitles());
    // The index depends on the window: "Later" is button 2 in the prompt but button 0 in the
    // reminder.
    ASSERT_TRUE(prompt->pressButton(2));
    EXPECT_EQ(PkgCS::EVALUATE_LATER, Rate()->mStatus);
    EXPECT_EQ(std::uint64_t(sClock), Rate()->mPostponeTime);
    EXPECT_EQ(1u, HubTest::SentRequests(705).size());
    EXPECT_TRUE(Rate()->mOffered);

    // 61 exceeds both configured waits, 60 and 40, so the reminder is due even though 50 gold
    // would also justify a prompt.
    sClock += 61;
    Rate()->StartRate();
    AlertView* reminder = Shown();
    ASSERT_NE(nullptr, reminder);
    EXPECT_EQ((std::vector<std::string>{"Later", "Rate now"}), reminder->buttonTitles());
    ASSERT_TRUE(reminder->pressButton(0));
    // Postponing the reminder counts as a refusal, which ends the offer; the first "Later" left it
    // standing.
    EXPECT_EQ(PkgCS::EVALUATE_REFUSED, Rate()->mStatus);
    EXPECT_FALSE(Rate()->mOffered);
    EXPECT_EQ(2u, HubTest::SentRequests(705).size());
    EXPECT_TRUE(UrlOpener::Get()->openedURLs().empty());
}

TEST_F(RateSystemTest, AlertButtonsSetTheStatusAndRateNowOpensTheStore) {
    setenv("VEYGAME_STORE_APP_ID", "4242", 1);
    setenv("VEYGAME_STORE_HOST", "shop.example", 1);
    struct Row {
        VeyGame::RateWndType type;
        int button;
        std::int32_t status;
        bool store;
    };
    const Row rows[] = {{VeyGame::RateWnd_Prompt, 0, PkgCS::EVALUATE_REFUSED, false},
                        {VeyGame::RateWnd_Prompt, 1, PkgCS::EVALUATE_RATED, true},
                        {VeyGame::RateWnd_Remind, 1, PkgCS::EVALUATE_RATED, true}};
    int requests = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        UrlOpener::Get()->reset();
        Rate()->mStatus = PkgCS::EVALUATE_NONE;
        // Opens the window directly, past the conditions that StartRate would check.
        Rate()->PopRateWnd(row.type);
        ASSERT_NE(nullptr, Shown());
        ASSERT_TRUE(Shown()->pressButton(row.button));
        EXPECT_EQ(row.status, Rate()->mStatus);
        // The count runs on across the rows, since answered requests stay in the record. Each
        // press must add exactly one.
        EXPECT_EQ(++requests, static_cast<int>(HubTest::SentRequests(705).size()));
        // The server answers the rating record before the next row rates again.
        HubTest::AnsweredAll(705);
        if (row.store) {
            ASSERT_EQ(1u, UrlOpener::Get()->openedURLs().size());
            EXPECT_EQ(
                "itms-apps://shop.example/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=4242"
                "&onlyLatestVersion=true&pageNumber=0&sortOrdering=1&type=Purple+Software",
                UrlOpener::Get()->openedURLs()[0]);
        } else {
            EXPECT_TRUE(UrlOpener::Get()->openedURLs().empty());
        }
    }
    unsetenv("VEYGAME_STORE_APP_ID");
    unsetenv("VEYGAME_STORE_HOST");
    // Any other type shows nothing.
    Rate()->PopRateWnd(static_cast<VeyGame::RateWndType>(2));
    EXPECT_EQ(nullptr, Shown());
}

TEST_F(RateSystemTest, AMessageWithForeignConversionsIsShownLiterally) {
    Load("literal");
    // The prompt normally formats its two reward numbers into the text. Here the text holds %s and
    // %n, which would treat those integers as addresses to read or write, so it must be shown
    // unformatted.
    Rate()->PopRateWnd(VeyGame::RateWnd_Prompt);
    ASSERT_NE(nullptr, Shown());
    EXPECT_EQ("Gift %s for you%n %d", Shown()->message());
}

TEST_F(RateSystemTest, StatusUpdatesClearTheOfferOnlyWhenFinal) {
    PkgCS::CSEvaluateNtf ntf{};
    // The two halves differ so that a mix-up would show: mRewardWord must take the low 32 bits, 9,
    // and not the 7 above them.
    ntf.longValue = (7ull << 32) | 9u;
    ntf.value1 = 1;
    ntf.value2 = 2;
    ntf.value3 = 3;
    ntf.value4 = 4;
    Rate()->mOffered = false;
    Rate()->RefreshRateReward(&ntf);
    EXPECT_TRUE(Rate()->mOffered);
    EXPECT_EQ(9u, Rate()->mRewardWord);
    EXPECT_EQ(4, Rate()->mWaitSecond);
    // Postponing is not final, so the offer survives; rated and refused both end it. The flag is
    // set again by hand before the refusal because the rating has already cleared it.
    Rate()->UpdateRateStatus(PkgCS::EVALUATE_LATER);
    EXPECT_TRUE(Rate()->mOffered);
    Rate()->UpdateRateStatus(PkgCS::EVALUATE_RATED);
    EXPECT_FALSE(Rate()->mOffered);
    Rate()->mOffered = true;
    Rate()->UpdateRateStatus(PkgCS::EVALUATE_REFUSED);
    EXPECT_FALSE(Rate()->mOffered);
}

}  // namespace
