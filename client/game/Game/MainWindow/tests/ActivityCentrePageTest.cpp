// The activity centre opened from the lobby on the fake server's sample activities, driven through
// the page harness: the tabs and the daily tab's place, the request throttles on the test clock,
// the four panel kinds, the jump button, the address mend, the task rows and their claims, and the
// daily quests with their change.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActivityBinder.h"
#include "ActivityReplies.h"
#include "ControlLookup.h"
#include "IconPicture.h"
#include "JqGameWebViewController.h"
#include "Ledger.h"
#include "LobbyAction.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "MarketingCenter.h"
#include "MarketingCenterImpl.h"
#include "PageHarness.h"
#include "PageRowsSupport.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"

namespace {

using namespace VeyGame;
using PageTest::PageHarness;

// The page's request clock, moved by the tests.
std::int64_t sActivityClockMs = 1000000;
std::int64_t ActivityClock() { return sActivityClockMs; }

constexpr unsigned kCmdCheckAll = 763;
constexpr unsigned kCmdBody = 757;
constexpr unsigned kCmdClaim = 759;
constexpr unsigned kCmdChangeQuest = 1260;

class ActivityCentreTest : public PageHarness {
protected:
    void SetUp() override {
        PageHarness::SetUp();
        sActivityClockMs = 1000000;
        MarketingCenterImpl::SetClock(&ActivityClock);
        std::string error;
        ASSERT_TRUE(FakeReplies::LoadSampleActivity(SampleData::DefaultFolder(), &mActivity, &error)) << error;
    }
    void TearDown() override {
        // Every test leaves its last frame, named after it.
        EXPECT_TRUE(
            Snapshot(std::string("ActivityCentre_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        MarketingCenterImpl::SetClock(nullptr);
        if (JqGameWebViewController* browser = JqGameWebViewController::ActiveBrowser()) browser->dismiss();
        PageHarness::TearDown();
    }

    ::testing::AssertionResult InLobby() {
        if (auto r = SignIn(); !r) return r;
        if (auto r = EnterWorld(6); !r) return r;
        return Settle();
    }
    // Opens the page from the lobby's button, once the lobby's leaving animation is over, and lets
    // the check and the first tab's body in.
    ::testing::AssertionResult OpenCentre() {
        if (auto r = Press("btn_ActivityCenter"); !r) return r;
        for (int i = 0; i < 100 && (Centre() == nullptr || !Centre()->mVisible); ++i) Frames(1);
        if (Centre() == nullptr || !Centre()->mVisible)
            return ::testing::AssertionFailure() << "the centre did not open";
        Frames(4);
        return Settle();
    }
    static MarketingCenterImpl* Centre() {
        return ZoDynamicCast<MarketingCenterImpl>(PanelCenter::self->GetPanel(MarketingCenterImpl::kPanelType, false));
    }
    // What the centre shows, read through its own binder.
    static ActivityBinder CentreShown() {
        ActivityBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, Centre()));
        return shown;
    }
    // In the lobby, the centre opened on its task activity's tab.
    ::testing::AssertionResult OpenOnTasks() {
        if (auto r = InLobby(); !r) return r;
        if (auto r = OpenCentre(); !r) return r;
        PressTab(1);
        if (auto bound = PageTest::Binds<ActivityBinder>(Centre()); !bound) return bound;
        if (Centre()->mShownPanel != CentreShown().pan_bottom4) return ::testing::AssertionFailure() << "no task panel";
        return ::testing::AssertionSuccess();
    }
    static MarketingCenter* Model() { return SignedInPlayer()->GetMarketingCenter(); }
    // The tab button of list item i.
    static ZoGUIButton* TabButton(unsigned i) {
        ZoGUIListBoxAdvItem* item = CentreShown().List_Activity->GetItem(i);
        return item != nullptr ? FindControl<ZoGUIButton>(item, "btn_changeTab") : nullptr;
    }
    void PressTab(unsigned i) {
        ZoGUIButton* button = TabButton(i);
        ASSERT_NE(nullptr, button) << "tab " << i;
        PageTest::Tap(button);
        Frames(3);
    }
    // Replaces the heads by the first n sample activities (numbered on when n is larger).
    void PushHeads(std::size_t n) {
        FakeReplies::SampleActivity heads = mActivity;
        heads.activities.clear();
        for (std::size_t i = 0; i < n; ++i) {
            FakeReplies::SampleActivityEntry entry = mActivity.activities[i % mActivity.activities.size()];
            entry.id = 500 + i;
            entry.order = static_cast<std::uint16_t>(100 - i);
            entry.name = "A" + std::to_string(i);
            heads.activities.push_back(entry);
        }
        Server().Send(FakeReplies::ActivityHeadsPush(heads, static_cast<std::uint32_t>(Sample().serverTime)));
        Frames(2);
    }
    // The activity shown in the tab's order: 101, 102, 103, the daily tab, 104.
    static ZoGUIListBoxAdvItem* TaskRow(unsigned i) { return CentreShown().List_task->GetItem(i); }

    FakeReplies::SampleActivity mActivity;
};

TEST(ActivityJump, TheServersJumpKinds) {
    const struct {
        int kind;
        std::uint16_t type;
        std::uint16_t target;
        const char* address;
    } cases[] = {{2, 0, 9, ""}, {1, 1, 0, "https://a.example/x"}, {0, 0, 0, ""}, {3, 1, 5, "kept"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        MarketingCenterImpl::JumpInfo jump;
        jump.type = 1;
        jump.target = 5;
        jump.address = "kept";
        jump.SetInfo(c.kind, 9, "https://a.example/x");
        EXPECT_EQ(c.type, jump.type);
        EXPECT_EQ(c.target, jump.target);
        EXPECT_EQ(c.address, jump.address);
    }
}

TEST_F(ActivityCentreTest, OpensFromTheLobbyWithTheSampleTabsAndClosesBack) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenCentre());
    MarketingCenterImpl* page = Centre();
    ASSERT_TRUE(PageTest::Binds<ActivityBinder>(Centre()));
    const ActivityBinder shown = CentreShown();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->mVisible);
    EXPECT_EQ(1u, Sent(kCmdCheckAll).size());
    // Four activities in the model's order, the daily tab fourth.
    ASSERT_EQ(5u, page->mTabs.size());
    const std::vector<std::string> names{"Weekend", "Challenge", "Story", Text(530424), "News"};
    // Each tab wears the icon of what it is, drawn at the size the tab shows it.
    const std::vector<VeyGame::IconId> icons{VeyGame::kIconGold, VeyGame::kIconCup, VeyGame::kIconTabStory,
                                             VeyGame::kIconTabDaily, VeyGame::kIconTabNews};
    for (unsigned i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], page->mTabs[i].name) << i;
        ZoGUIListBoxAdvItem* item = shown.List_Activity->GetItem(i);
        ASSERT_NE(nullptr, item) << i;
        EXPECT_EQ(names[i], PageTest::ControlOrFail<ZoGUILabel>(item, "lab_text")->GetTextA());
        const ZoGUIControl* icon = PageTest::ControlOrFail<ZoGUIPictureCondition>(item, "picc_ActivityPic");
        ASSERT_EQ(1u, icon->mBackFrames.size()) << i;
        EXPECT_EQ(static_cast<std::uint32_t>(icons[i]), icon->mBackFrames[0].mFrame.mFrameID) << i;
        EXPECT_EQ(icon->GetOwnRealRTAbs().Width(), icon->mBackFrames[0].mFrame.GetFrameBounding().Width()) << i;
    }
    EXPECT_EQ(nullptr, page->mTabs[3].key);
    EXPECT_TRUE(PageTest::ShownUp(FindControl<ZoGUIPicture>(shown.List_Activity->GetItem(1ul), "pic_RedPoint")))
        << "the task activity has something to claim";
    // The claim dot and the tab list's arrows are drawn at their sizes.
    EXPECT_TRUE(PageTest::ShowsIcon(FindControl<ZoGUIPicture>(shown.List_Activity->GetItem(1ul), "pic_RedPoint"),
                                    VeyGame::kIconLobbyNewDot));
    EXPECT_TRUE(PageTest::ShowsIcon(shown.pic_left, VeyGame::kIconActivityLeft));
    EXPECT_TRUE(PageTest::ShowsIcon(shown.pic_right, VeyGame::kIconActivityRight));
    // The first tab is selected and its text page shows once the body has come.
    EXPECT_EQ(0u, page->mSelected);
    // The chosen tab stands between gold marks (frames 1 and 3 of the tab marks), the others between
    // tracks (0 and 2), each drawn at its size.
    for (unsigned i : {0u, 1u}) {
        ZoGUIListBoxAdvItem* item = shown.List_Activity->GetItem(i);
        EXPECT_TRUE(PageTest::ShowsListedIcon(FindControl<ZoGUIPictureCondition>(item, "picc_ActivityContent"),
                                              i == 0 ? 1u : 0u))
            << i;
        EXPECT_TRUE(
            PageTest::ShowsListedIcon(FindControl<ZoGUIPictureCondition>(item, "picc_ActivityLab"), i == 0 ? 3u : 2u))
            << i;
    }
    EXPECT_EQ(shown.pan_bottom3, page->mShownPanel);
    EXPECT_TRUE(shown.pan_bottom3->mVisible);
    EXPECT_EQ("Get gold", shown.pan_bottom3_btn_participate_lab_buttonName->GetTextA());
    EXPECT_TRUE(Snapshot("ActivityCentre"));

    ASSERT_TRUE(Press("btn_Close"));
    Frames(3);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page->mVisible);
    EXPECT_EQ(MarketingCenterImpl::kNoTab, page->mSelected);
    EXPECT_TRUE(Shown("btn_ActivityCenter")) << "back in the lobby";
}

TEST_F(ActivityCentreTest, TheDailyTabIsFourthOrLast) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenCentre());
    const struct {
        std::size_t activities;
        std::size_t dailyAt;
    } cases[] = {{0, 0}, {2, 2}, {4, 3}, {32, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.activities);
        PushHeads(c.activities);
        MarketingCenterImpl* page = Centre();
        ASSERT_TRUE(PageTest::Binds<ActivityBinder>(Centre()));
        const ActivityBinder shown = CentreShown();
        ASSERT_EQ(c.activities + 1, page->mTabs.size());
        for (std::size_t i = 0; i < page->mTabs.size(); ++i) {
            EXPECT_EQ(i == c.dailyAt, page->mTabs[i].key == nullptr) << i;
        }
        EXPECT_EQ(Text(530424), page->mTabs[c.dailyAt].name);
        EXPECT_EQ(c.activities + 1, shown.List_Activity->GetItemCount());
    }
}

TEST_F(ActivityCentreTest, RequestsAreThrottledOnTheClock) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenCentre());
    MarketingCenterImpl* page = Centre();
    ASSERT_TRUE(PageTest::Binds<ActivityBinder>(Centre()));
    const ActivityBinder shown = CentreShown();
    // Opening again within 9 s sends no second check; after it does.
    page->Hide(true);
    Frames(2);
    sActivityClockMs += 9000;
    page->Show(true);
    Frames(2);
    EXPECT_EQ(1u, Sent(kCmdCheckAll).size());
    page->Hide(true);
    Frames(2);
    sActivityClockMs += 1;
    page->Show(true);
    Frames(2);
    EXPECT_EQ(2u, Sent(kCmdCheckAll).size());
    ASSERT_TRUE(Settle());

    // The first three activities are held back by the check: their bodies arrived with the first
    // opening, and selecting them sends no refresh within 5940 ms.
    const std::size_t before = Sent(kCmdBody).size();
    PressTab(1);
    PressTab(2);
    EXPECT_EQ(before, Sent(kCmdBody).size());
    EXPECT_EQ(shown.pan_bottom5, page->mShownPanel);
    sActivityClockMs += 5941;
    PressTab(1);
    ASSERT_EQ(before + 1, Sent(kCmdBody).size());
    EXPECT_EQ(1u, Sent(kCmdBody).back()->body.CSActivityOneActivityReq.flag) << "a refresh";

    // A fourth activity without a body: no panel, a first-view request, none again within 165 ms.
    PressTab(4);
    EXPECT_EQ(before + 2, Sent(kCmdBody).size());
    EXPECT_EQ(0u, Sent(kCmdBody).back()->body.CSActivityOneActivityReq.flag);
    // Its body arrived meanwhile: the web page shows.
    EXPECT_EQ(shown.pan_bottom1, page->mShownPanel);
}

TEST_F(ActivityCentreTest, ThePanelKindsAndTheirJumps) {
    PageRows::FixedTimeZone utc("UTC");
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenCentre());
    MarketingCenterImpl* page = Centre();
    ASSERT_TRUE(PageTest::Binds<ActivityBinder>(Centre()));
    const ActivityBinder shown = CentreShown();
    // Every body is there after a visit to each tab.
    for (unsigned i : {1u, 2u, 4u}) PressTab(i);
    const struct {
        unsigned tab;
        ZoGUIPanel* panel;
        ZoGUIButton* jump;
        std::uint16_t jumpType;
    } cases[] = {
        {0, shown.pan_bottom3, shown.pan_bottom3_btn_participate, 0},
        {1, shown.pan_bottom4, shown.pan_bottom4_btn_participate, 1},
        {2, shown.pan_bottom5, shown.pan_bottom5_btn_participate, 0},
        {3, shown.pan_bottom6, nullptr, 0},
        {4, shown.pan_bottom1, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        PressTab(c.tab);
        EXPECT_EQ(c.panel, page->mShownPanel);
        EXPECT_EQ(c.jump, page->mShownJumpButton);
        EXPECT_EQ(c.jumpType, page->mJump.type);
        for (ZoGUIPanel* panel : {shown.pan_bottom1, shown.pan_bottom2, shown.pan_bottom3, shown.pan_bottom4,
                                  shown.pan_bottom5, shown.pan_bottom6}) {
            EXPECT_EQ(panel == c.panel, panel->mVisible);
        }
    }
    // The text page's period: the sample runs from a day before the server time to a week after.
    PressTab(0);
    const std::time_t start = static_cast<std::time_t>(Sample().serverTime - 86400);
    std::tm local{};
    gmtime_r(&start, &local);
    EXPECT_EQ(std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday),
              shown.pan_bottom3_lab_date1->GetTextA());
    EXPECT_EQ(5u, shown.pan_bottom3_lab_time1->GetTextA().size()) << shown.pan_bottom3_lab_time1->GetTextA();
    // Both periods read as one line that says what they are, "Runs from <start> to <end>", left to
    // right in that order.
    const struct {
        unsigned tab;
        std::vector<ZoGUILabel*> line;
    } periods[] = {
        {0,
         {shown.pan_bottom3_lab_from, shown.pan_bottom3_lab_date1, shown.pan_bottom3_lab_time1,
          shown.pan_bottom3_lab_to, shown.pan_bottom3_lab_date2, shown.pan_bottom3_lab_time2}},
        {1,
         {shown.pan_bottom4_lab_from, shown.pan_bottom4_lab_date1, shown.pan_bottom4_lab_time1,
          shown.pan_bottom4_lab_to, shown.pan_bottom4_lab_date2, shown.pan_bottom4_lab_time2}},
    };
    for (const auto& period : periods) {
        SCOPED_TRACE(period.tab);
        PressTab(period.tab);
        EXPECT_EQ("Runs from", period.line[0]->GetTextA());
        EXPECT_EQ("to", period.line[3]->GetTextA());
        for (std::size_t i = 0; i < period.line.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(period.line[i]->mVisible);
            EXPECT_FALSE(period.line[i]->GetTextA().empty());
            if (i > 0) {
                EXPECT_LE(period.line[i - 1]->GetOwnRealRTAbs().right, period.line[i]->GetOwnRealRTAbs().left);
                EXPECT_EQ(period.line[i - 1]->GetOwnRealRTAbs().top, period.line[i]->GetOwnRealRTAbs().top);
            }
        }
    }
    PressTab(0);
    const std::string content = Label("lab_content");
    EXPECT_NE(std::string::npos, content.find("Double gold")) << content;
    EXPECT_EQ(std::string::npos, content.find("<y>")) << "colour tags become colours";
    // The titled text.
    PressTab(2);
    EXPECT_EQ("The forest festival", shown.lab_title->GetTextA());

    // Jump type 1 opens the address in the in-game browser and stays.
    PressTab(1);
    PageTest::Tap(shown.pan_bottom4_btn_participate);
    Frames(5);
    JqGameWebViewController* browser = JqGameWebViewController::ActiveBrowser();
    ASSERT_NE(nullptr, browser);
    EXPECT_EQ("https://127.0.0.1/activity/102", browser->homeUrl);
    EXPECT_TRUE(page->mVisible);
    browser->dismiss();
    Frames(5);

    // Jump type 0 closes the page and posts 840 with the target (8: the lobby's gold tab).
    PressTab(0);
    ClearEvents();
    PageTest::Tap(shown.pan_bottom3_btn_participate);
    Frames(2);
    EXPECT_FALSE(page->mVisible);
    bool posted = false;
    for (const auto& seen : Events()) {
        if (seen.id == 840) posted = true;
    }
    EXPECT_TRUE(posted);
    auto* lobby = ZoDynamicCast<MainWindow>(PanelCenter::self->GetPanel(PanelType_MainWindow, false));
    ASSERT_NE(nullptr, lobby);
    EXPECT_EQ(kLobbyActionBuyCoin, lobby->mPendingAction) << "the lobby's gold tab waits for its page";
}

TEST_F(ActivityCentreTest, OnlyWebAddressesAreOpened) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenCentre());
    MarketingCenterImpl* page = Centre();
    ASSERT_TRUE(PageTest::Binds<ActivityBinder>(Centre()));
    const ActivityBinder shown = CentreShown();
    EXPECT_TRUE(MarketingCenterImpl::IsWebAddress("http://127.0.0.1/a"));
    EXPECT_TRUE(MarketingCenterImpl::IsWebAddress("HTTPS://example.org/"));
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "veygame://share", "127.0.0.1/a", ""}) {
        EXPECT_FALSE(MarketingCenterImpl::IsWebAddress(refused)) << refused;
    }
    // A web panel whose address is not a web page shows no loading mark and waits for nothing.
    FakeReplies::SampleActivityEntry web = mActivity.activities[3];
    ASSERT_EQ(104u, web.id);
    web.web = "file:///etc/passwd";
    PressTab(4);
    Server().Send(FakeReplies::ActivityBodyPush(web, static_cast<std::uint32_t>(Sample().serverTime)));
    Frames(2);
    EXPECT_EQ(shown.pan_bottom1, page->mShownPanel);
    EXPECT_FALSE(shown.pic_Loading->mVisible);
    EXPECT_EQ(nullptr, page->mWaitingWebArea);
    // The same with an http address loads: the mark shows until the page has finished. (Not the
    // sample's own address: the server's body of the tab, pushed a moment ago, again at once would
    // be a repeat, dropped.)
    web.web = "http://127.0.0.1/activity/104-a.html";
    Server().Send(FakeReplies::ActivityBodyPush(web, static_cast<std::uint32_t>(Sample().serverTime)));
    Frames(2);
    EXPECT_TRUE(shown.pic_Loading->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(shown.pic_Loading, 17)) << "the theme's loading ring at its 40 pixels";
    EXPECT_EQ(shown.pan_bottom1_pic_WebView, page->mWaitingWebArea);
    page->OnWebFinishLoaded();
    EXPECT_EQ(nullptr, page->mWaitingWebArea);
    EXPECT_FALSE(shown.pic_Loading->mVisible);
    // A page that finishes after the player moved to another tab changes nothing there (the body
    // comes anew, with another address).
    web.web = "http://127.0.0.1/activity/104-b.html";
    Server().Send(FakeReplies::ActivityBodyPush(web, static_cast<std::uint32_t>(Sample().serverTime)));
    Frames(2);
    PressTab(0);
    EXPECT_EQ(shown.pan_bottom3, page->mShownPanel);
    page->OnWebFinishLoaded();
    EXPECT_EQ(shown.pan_bottom3, page->mShownPanel);
    EXPECT_FALSE(shown.pic_Loading->mVisible);
    PressTab(4);
    // A jump to an address that is not a web page opens nothing.
    FakeReplies::SampleActivityEntry tasks = mActivity.activities[1];
    tasks.address = "javascript:alert(1)";
    PressTab(1);
    Server().Send(FakeReplies::ActivityBodyPush(tasks, static_cast<std::uint32_t>(Sample().serverTime)));
    Frames(2);
    PageTest::Tap(shown.pan_bottom4_btn_participate);
    Frames(5);
    EXPECT_EQ(nullptr, JqGameWebViewController::ActiveBrowser());
}

TEST_F(ActivityCentreTest, AMessageBoxClosesThePage) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenCentre());
    PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {"A network error"}, kMessageButtonOk);
    Frames(2);
    EXPECT_FALSE(Centre()->mVisible);
    EXPECT_TRUE(AnswerBox(0));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("btn_ActivityCenter"));
}

TEST_F(ActivityCentreTest, TaskRowsShowTheirStatesAndRewards) {
    ASSERT_TRUE(OpenOnTasks());
    ASSERT_TRUE(PageTest::Binds<ActivityBinder>(Centre()));
    const ActivityBinder shown = CentreShown();
    ASSERT_EQ(3u, shown.List_task->GetItemCount());
    EXPECT_EQ("Clear stages to earn prizes.", shown.pan_bottom4_lab_content->GetTextA());
    struct Row {
        const char* text;
        bool bar;
        bool claim;
        bool stamp;
        std::vector<bool> slots;
        std::vector<unsigned> pictures;
    };
    const Row rows[] = {
        {"Clear 3 stages", true, false, false, {true, true, false}, {2, 1}},
        {"Clear 5 stages", false, true, false, {true, true, false}, {5, 18}},
        {"Log in today", false, false, true, {true, true, true}, {18, 0, 9}},
    };
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ZoGUIListBoxAdvItem* row = TaskRow(i);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(rows[i].text, PageTest::ControlOrFail<ZoGUILabel>(row, "lab_task")->GetTextA());
        EXPECT_EQ(rows[i].bar, PageTest::ControlOrFail<ZoGUIProgressBar>(row, "ProgressBar_task")->mVisible);
        EXPECT_EQ(rows[i].bar, PageTest::ControlOrFail<ZoGUILabel>(row, "lab_Unfinished")->mVisible);
        EXPECT_EQ(rows[i].claim, PageTest::ControlOrFail<ZoGUIButton>(row, "btn_receive")->mVisible);
        EXPECT_EQ(rows[i].stamp, PageTest::ControlOrFail<ZoGUIPicture>(row, "pic_finished")->mVisible);
        for (unsigned k = 0; k < 3; ++k) {
            auto* slot = FindControl<ZoGUIPanel>(row, "pan_task" + std::to_string(k + 1));
            ASSERT_NE(nullptr, slot);
            EXPECT_EQ(rows[i].slots[k], slot->mVisible) << k;
            if (k < rows[i].pictures.size()) {
                EXPECT_EQ(rows[i].pictures[k],
                          PageTest::ControlOrFail<ZoGUIPictureCondition>(slot, "picc_reward")->mIndex)
                    << k;
            }
        }
    }
    EXPECT_EQ("Done: 1 / 3", PageTest::ControlOrFail<ZoGUIProgressBar>(TaskRow(0), "ProgressBar_task")->GetTextA());
    EXPECT_EQ("50",
              PageTest::ControlOrFail<ZoGUILabel>(FindControl<ZoGUIPanel>(TaskRow(0), "pan_task1"), "lab_RewardAmount")
                  ->GetTextA());
}

TEST_F(ActivityCentreTest, RewardKindsAndAnEmptyTarget) {
    ASSERT_TRUE(OpenOnTasks());
    MarketingCenterImpl* page = Centre();
    ZoGUIPanel* slot = FindControl<ZoGUIPanel>(TaskRow(0), "pan_task1");
    auto* amount = FindControl<ZoGUILabel>(slot, "lab_RewardAmount");
    auto* pet = FindControl<ZoGUIPicture>(slot, "pic_Pet");
    auto* picture = FindControl<ZoGUIPictureCondition>(slot, "picc_reward");
    using namespace VeyGame;
    const struct {
        std::uint32_t kind;
        std::uint32_t sub;
        unsigned index;  // expected; 99 keeps the index before
        IconId icon;     // drawn as what it is; kNoIcon keeps the icon before, the hammer here
    } cases[] = {{0, 0, 1, kIconGold},
                 {1, 0, 2, kIconRewardHeart},
                 {2, 0, 0, kIconRewardDiamonds},
                 {3, 0, 25, kIconCup},
                 {4, 0, 26, kIconGift},
                 {5, 0, 27, kIconGift},
                 {6, 7, 20, kIconRewardSword},
                 {6, 6, 19, kIconRewardShield},
                 {6, 3, 5, kIconRewardLineStart},
                 {6, 1, 3, kIconRewardExtraTime},
                 {6, 9, 99, kNoIcon},
                 {7, 1, 8, kIconToolThreeSteps},
                 {7, 2, 9, kIconRewardColorBomb},
                 {7, 4, 11, kIconToolHammer},
                 {9, 1, 22, kIconRewardTicket},
                 {9, 3, 21, kIconRewardTicket},
                 {9, 5, 24, kIconRewardTicket},
                 {9, 7, 23, kIconRewardTicket},
                 {9, 2, 99, kNoIcon},
                 {10, 0, 18, kIconRewardShopPoints}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.sub));
        picture->SetIndex(99);
        ShowIcon(picture, kIconToolHammer);
        PkgCS::OneRewardStruct reward{};
        reward.rewardType = c.kind;
        reward.rewardId = c.sub;
        reward.rewardCount = 7;
        page->setRewardDetail(reward, amount, pet, picture);
        EXPECT_EQ(c.index, picture->mIndex);
        EXPECT_TRUE(PageTest::ShowsIcon(picture, c.icon != kNoIcon ? c.icon : kIconToolHammer));
        EXPECT_EQ("7", amount->GetTextA());
    }
    // A pet shows its head in place of the picture.
    PkgCS::OneRewardStruct petReward{};
    petReward.rewardType = 8;
    petReward.rewardId = 1;
    petReward.rewardCount = 1;
    page->setRewardDetail(petReward, amount, pet, picture);
    Frames(8);
    EXPECT_TRUE(pet->mVisible);
    EXPECT_FALSE(picture->mVisible);

    // A task's bar says what is done of its count, never more than the count; a task whose target
    // is 0 has no count: an empty bar that says what is done alone.
    const struct {
        std::uint32_t current, target;
        float progress;
        const char* text;
    } kBars[] = {{1, 3, 1.0f / 3.0f, "Done: 1 / 3"}, {5, 3, 1.0f, "Done: 3 / 3"}, {4, 0, 0.0f, "Done: 4"}};
    for (const auto& c : kBars) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.target));
        FakeReplies::SampleActivityEntry tasks = mActivity.activities[1];
        tasks.tasks[0].current = c.current;
        tasks.tasks[0].target = c.target;
        Server().Send(FakeReplies::ActivityBodyPush(tasks, static_cast<std::uint32_t>(Sample().serverTime)));
        Frames(2);
        auto* bar = FindControl<ZoGUIProgressBar>(TaskRow(0), "ProgressBar_task");
        ASSERT_NE(nullptr, bar);
        EXPECT_FLOAT_EQ(c.progress, bar->mProgress);
        EXPECT_EQ(c.text, bar->GetTextA());
    }
}

TEST_F(ActivityCentreTest, ClaimingATaskMarksItsRow) {
    ASSERT_TRUE(OpenOnTasks());
    auto* claim = FindControl<ZoGUIButton>(TaskRow(1), "btn_receive");
    ASSERT_TRUE(claim->mVisible);
    PageTest::Tap(claim);
    EXPECT_FALSE(claim->mEnable) << "pressed once";
    Frames(3);
    ASSERT_EQ(1u, Sent(kCmdClaim).size());
    EXPECT_EQ(102u, Sent(kCmdClaim)[0]->body.CSActivityGetOneProgressRewardReq.key.id64);
    EXPECT_EQ(1u, Sent(kCmdClaim)[0]->body.CSActivityGetOneProgressRewardReq.stepIndex);
    EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIButton>(TaskRow(1), "btn_receive")->mVisible);
    EXPECT_TRUE(PageTest::ControlOrFail<ZoGUIPicture>(TaskRow(1), "pic_finished")->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(TaskRow(1), "pic_finished"),
                                    VeyGame::kIconGiftTaken80))
        << "the claimed tick at its 80 pixels";

    // Refusals 1 and 2 redraw the row from the reply's progress, with the button usable again.
    for (std::int32_t result : {1, 2}) {
        SCOPED_TRACE(result);
        FakeReplies::SampleActivity refusing = mActivity;
        refusing.activities[1].claimResults[1] = result;
        refusing.activities[1].tasks[1].state = 2;
        FakeReplies::InstallActivityReplies(Server(), refusing, static_cast<std::uint32_t>(Sample().serverTime));
        Server().Send(
            FakeReplies::ActivityBodyPush(refusing.activities[1], static_cast<std::uint32_t>(Sample().serverTime)));
        Frames(2);
        PageTest::Tap(FindControl<ZoGUIButton>(TaskRow(1), "btn_receive"));
        Frames(3);
        auto* again = FindControl<ZoGUIButton>(TaskRow(1), "btn_receive");
        ASSERT_NE(nullptr, again);
        EXPECT_TRUE(again->mVisible);
        EXPECT_TRUE(again->mEnable);
    }
}

TEST_F(ActivityCentreTest, AClaimForAVanishedActivityRebuildsTheTabs) {
    ASSERT_TRUE(OpenOnTasks());
    MarketingCenterImpl* page = Centre();
    ASSERT_TRUE(PageTest::Binds<ActivityBinder>(Centre()));
    const ActivityBinder shown = CentreShown();
    auto* claim = FindControl<ZoGUIButton>(TaskRow(1), "btn_receive");
    ASSERT_TRUE(claim->mVisible);
    // The selected tab names a key the model no longer holds.
    ClientActivityHeadKey gone;
    gone.activityId = 102;
    ASSERT_NE(nullptr, shown.List_Activity->GetItem(1ul));
    shown.List_Activity->GetItem(1ul)->mUserPointer = &gone;
    PageTest::Tap(claim);
    Frames(2);
    EXPECT_TRUE(Sent(kCmdClaim).empty());
    EXPECT_TRUE(claim->mEnable) << "nothing was sent, so the button stays usable";
    EXPECT_EQ(0u, page->mSelected);
    EXPECT_EQ(Model()->GetActivities().size() + 1, page->mTabs.size());
    ASSERT_NE(nullptr, shown.List_Activity->GetItem(0ul));
    EXPECT_EQ(&Model()->GetActivities().begin()->first, shown.List_Activity->GetItem(0ul)->mUserPointer)
        << "rebuilt from the model";
}

TEST_F(ActivityCentreTest, DailyQuestsAndTheirChange) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenCentre());
    MarketingCenterImpl* page = Centre();
    ASSERT_TRUE(PageTest::Binds<ActivityBinder>(Centre()));
    const ActivityBinder shown = CentreShown();
    PressTab(3);
    ASSERT_EQ(shown.pan_bottom6, page->mShownPanel);
    ASSERT_EQ(2u, shown.List_Daytask->GetItemCount());
    // One row a quest: a second, blank row of a quest would lie over the filled one.
    EXPECT_EQ(2u, shown.List_Daytask->mItemPool.size());
    ZoGUIListBoxAdvItem* first = shown.List_Daytask->GetItem(0ul);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("Score 30000 in one stage", PageTest::ControlOrFail<ZoGUILabel>(first, "lab_task")->GetTextA());
    EXPECT_EQ("1/3", PageTest::ControlOrFail<ZoGUIProgressBar>(first, "ProgressBar_task")->GetTextA());
    EXPECT_EQ("10", PageTest::ControlOrFail<ZoGUILabel>(first, "lab_Price")->GetTextA());
    EXPECT_EQ("20", PageTest::ControlOrFail<ZoGUILabel>(first, "lab_RewardAmount")->GetTextA());
    EXPECT_EQ(1u, PageTest::ControlOrFail<ZoGUIPictureCondition>(first, "picc_RewardPicture")->mIndex);
    // The reward is drawn as what it is at the row's 40 pixels, as the results' daily-quest notice draws it
    // and the quest pays it: diamonds, where the reward sheet drew gold.
    EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPictureCondition>(first, "picc_RewardPicture"),
                                    VeyGame::kIconPriceDiamond));
    EXPECT_TRUE(PageTest::ShowsIcon(
        PageTest::ControlOrFail<ZoGUIPictureCondition>(shown.List_Daytask->GetItem(1ul), "picc_RewardPicture"),
        VeyGame::kIconQuestHeart))
        << "the second quest's heart";
    // Each row names its quest's line by the round it is played in: the timed round's clock for line 0, the
    // level world's star for line 1.
    auto* firstLine = PageTest::ControlOrFail<ZoGUIPictureCondition>(first, "picc_moduel");
    auto* secondLine = PageTest::ControlOrFail<ZoGUIPictureCondition>(shown.List_Daytask->GetItem(1ul), "picc_moduel");
    EXPECT_EQ(1u, secondLine->mIndex);
    EXPECT_TRUE(PageTest::ShowsListedIcon(firstLine, VeyGame::kIconTabTimed));
    EXPECT_TRUE(PageTest::ShowsListedIcon(secondLine, VeyGame::kIconTabStars));
    EXPECT_FALSE(shown.pan_TaskFinish->mVisible);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("ActivityCentre_DailyQuests"));

    // With 10 gold and a price of 10 the change goes out with the buttons disabled; the server takes the
    // price the row shows from its ledger, which the currency bar then shows.
    const std::uint32_t ledgerGold = FakeReplies::LedgerOf(Server())->gold;
    Player* player = SignedInPlayer();
    player->GetGold() = 10;
    player->GetDailyQuest(0)->mCurTaskWord = 10;
    auto* change = FindControl<ZoGUIButton>(first, "btn_Refresh");
    ASSERT_NE(nullptr, change);
    PageTest::Tap(change);
    EXPECT_FALSE(change->mEnable);
    EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIButton>(shown.List_Daytask->GetItem(1ul), "btn_Refresh")->mEnable);
    Frames(3);
    ASSERT_EQ(1u, Sent(kCmdChangeQuest).size());
    EXPECT_EQ(0u, Sent(kCmdChangeQuest)[0]->body.CSDailyStageQuestChangeReq.value);
    // The new task arrived (event 290) and the buttons came back (292).
    first = shown.List_Daytask->GetItem(0ul);
    EXPECT_EQ("Use 2 tools", PageTest::ControlOrFail<ZoGUILabel>(first, "lab_task")->GetTextA());
    EXPECT_TRUE(PageTest::ControlOrFail<ZoGUIButton>(first, "btn_Refresh")->mEnable);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ledgerGold - 10, FakeReplies::LedgerOf(Server())->gold);
    EXPECT_EQ(0u, player->GetGold()) << "the bar's 10 less what the server took";

    // Against a price of 11: GameEvent_NotEnoughGold and nothing sent; the lobby's not-enough-money prompt
    // closes the page.
    player->GetGold() = 10;
    player->GetDailyQuest(0)->mCurTaskWord = 11;
    ClearEvents();
    PageTest::Tap(FindControl<ZoGUIButton>(first, "btn_Refresh"));
    Frames(2);
    bool refused = false;
    for (const auto& seen : Events()) {
        if (seen.id == 288) refused = true;
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(1u, Sent(kCmdChangeQuest).size());
    EXPECT_FALSE(page->mVisible);

    // No quest with a task left: the finished note.
    player->GetDailyQuest(0)->mCurTaskId = -1;
    player->GetDailyQuest(1)->mCurTaskId = -1;
    page->UpdateTaskContent();
    Frames(8);
    EXPECT_FALSE(shown.List_Daytask->mVisible);
    EXPECT_TRUE(shown.pan_TaskFinish->mVisible);
}

}  // namespace
