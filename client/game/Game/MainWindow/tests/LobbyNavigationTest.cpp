/*
 * Drives the lobby's navigation against the fake server and checks where each operation leads.
 * Every test starts from a settled lobby, calls an operation on the window component or presses
 * its button, runs frames so that pages and replies can follow, and then reads visible pages, the
 * UI state stack, heard events and sent requests. Request counts are compared with a count taken
 * just before the operation, since entering the lobby may have sent some already. State that a
 * test expects to change is first put into the opposite state.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuyShopImpl.h"
#include "ControlLookup.h"
#include "Game.h"
#include "LobbyTestSupport.h"
#include "MailBoxWnd.h"
#include "PopupGUI.h"
#include "PuzzleCommonHeadImpl.h"
#include "SignedInPlayer.h"
#include "UIText.h"
#include "VeyGameSettingUIImpl.h"
#include "VeyUI_SettingBinder.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"
#include "ZoGUISwiper.h"

namespace {

using namespace VeyGame;
using LobbyTest::LobbyBinds;
using LobbyTest::LobbyScene;
using LobbyTest::LobbyShown;

constexpr unsigned kCmdMailList = 204;

// A control that has no animation controller counts as not playing.
bool Playing(const ZoGUIControl* control) { return control->mAnimKeyCtrl != nullptr && control->mAnimKeyCtrl->mPlay; }
constexpr unsigned kCmdStageList = 681;
constexpr unsigned kCmdStageSummary = 1216;

class LobbyNavigationTest : public LobbyScene {
protected:
    void SetUp() override {
        LobbyScene::SetUp();
        // Set before SignIn(), because the sample is what the fake server tells the player when he
        // signs in.
        Sample().highestStage = 7;
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
};

TEST_F(LobbyNavigationTest, OperationsOpenTheirPagesAndPushTheirStates) {
    const struct {
        const char* name;
        std::function<void(MainWindowComp&)> operation;
        PanelType shown;
        std::vector<UIStatus> stack;
        std::int32_t event;
    } kCases[] = {
        {"pet home",
         [](MainWindowComp& c) { c.EnterPetHome(); },
         PanelType_PuzzleCommonHead,
         {kUIStatusMain, kUIStatusPetHome},
         420},
        {"pet skill",
         [](MainWindowComp& c) { c.EnterPetSkill(); },
         PanelType_PuzzleCommonHead,
         {kUIStatusMain, kUIStatusPetHome},
         787},
        {"pet summon",
         [](MainWindowComp& c) { c.EnterPetSummon(); },
         PanelType_PuzzleCommonHead,
         {kUIStatusMain, kUIStatusPetHome},
         841},
        {"recall",
         [](MainWindowComp& c) { c.EnterCallBackWnd(); },
         PanelType_CallBackWindow,
         {kUIStatusMain, kUIStatusCallBack},
         0},
        {"settings", [](MainWindowComp& c) { c.EnterSetting(); }, PanelType_Setting, {kUIStatusMain}, 0},
        {"help from PvP",
         [](MainWindowComp& c) { c.EnterQAPVP(); },
         PanelType_QAGuide,
         {kUIStatusMain, kUIStatusQAPVP},
         0},
        {"score shop",
         [](MainWindowComp& c) { c.ShowShoppingMallWindow(); },
         PanelType_ShoppingMall,
         {kUIStatusMain},
         0},
        {"activity centre",
         [](MainWindowComp& c) { c.EnterActivityCenter(); },
         PanelType_MarketingCenter,
         {kUIStatusMain},
         0},
        {"mailbox", [](MainWindowComp& c) { c.OpenMailBox(); }, PanelType_MailBox, {kUIStatusMain}, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the main state alone, so that states left by the case before
        // cannot show up in the expected stack.
        mLobby->mUIStatus = {kUIStatusMain};
        // Old events are dropped so that the count below covers this operation only.
        ClearEvents();
        c.operation(*mLobby);
        Frames(20);
        EXPECT_FALSE(Lobby().mVisible);
        EXPECT_TRUE(PageShown(c.shown));
        // Not every page pushes a state: settings, score shop, activity centre and mailbox open
        // over a stack that still holds only the main state.
        EXPECT_EQ(c.stack, Stack(*mLobby));
        // An event of 0 means that the case expects none in particular. The three pet operations
        // share page and stack, so their events 420, 787 and 841 are all that tells them apart
        // here.
        if (c.event != 0) {
            EXPECT_EQ(1u, HeardOf({c.event}).size());
        }
        // Going back is part of the check and also gives the next case a visible lobby to leave.
        mLobby->BackMainWindow();
        Frames(20);
        EXPECT_TRUE(Lobby().mVisible);
    }
}

TEST_F(LobbyNavigationTest, BuyRoutingActsOnlyForItsTabsAndOpenPages) {
    auto* shop = Page<BuyShopImpl>(PanelType_BuyShop);
    ASSERT_NE(nullptr, shop);
    auto* head = Page<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead);
    ASSERT_NE(nullptr, head);
    // The currency bar is hidden first; otherwise its state after tab 2 would prove nothing.
    mLobby->SetShowCommonHeart(false);
    Frames(20);
    mLobby->OnlyForShowBuy(2);
    Frames(20);
    EXPECT_FALSE(shop->mVisible);
    EXPECT_EQ(BuyShopImpl::kPageNone, shop->mOpenPage);
    EXPECT_FALSE(head->mVisible) << "tab 2 does nothing, not even the currency bar";
    mLobby->OnlyForShowBuy(5);
    // Read without running a frame: the open page and the bar change within the call itself.
    EXPECT_EQ(BuyShopImpl::kPageDiamond, shop->mOpenPage);
    EXPECT_TRUE(head->mVisible);

    EXPECT_FALSE(mLobby->HideMailBoxForBuy(4)) << "the mailbox is not open";
    EXPECT_FALSE(mLobby->HidePetHomeForBuy(4));
    mLobby->OpenMailBox();
    Frames(20);
    // With the mailbox open the same call now succeeds, and the mailbox keeps the tab it was
    // hidden for, 4.
    EXPECT_TRUE(mLobby->HideMailBoxForBuy(4));
    EXPECT_EQ(4, mLobby->mMailBox->mShowType);
}

TEST_F(LobbyNavigationTest, MailListsNeedACountAndSettingsReplayTheirShowOnlyFromOtherPages) {
    // Loading starts from 0, so the two counts below come from these calls alone.
    mLobby->mMailBox->ClearLoading();
    const std::size_t lists = SentCount(kCmdMailList);
    // The second argument is how many mails to fetch. With 0 no request goes out and no loading
    // starts, as there would be no reply to end it; with 3 both happen once.
    mLobby->GetMailList(0, 0, 1);
    EXPECT_EQ(lists, SentCount(kCmdMailList));
    EXPECT_EQ(0, mLobby->mMailBox->mLoadingCount);
    mLobby->GetMailList(0, 3, 1);
    EXPECT_EQ(1, mLobby->mMailBox->mLoadingCount);
    EXPECT_EQ(lists + 1, SentCount(kCmdMailList));

    const struct {
        int from;
        bool replayed;
    } kCases[] = {{5, false}, {4, false}, {3, true}, {2, true}};
    VeyUI_SettingBinder settings;
    ASSERT_TRUE(settings.Bind(mLobby->mSettingUI));
    ASSERT_TRUE(LobbyBinds(Lobby()));
    // Shown beforehand, so that finding it closed at the end is the work of BackSetting().
    SetVisibleAtOnce(LobbyShown(Lobby()).pan_Contact, true);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.from);
        mLobby->BackSetting(c.from);
        // Checked before any frame runs, because the animation is over after the 20 frames below.
        // Coming from 2 or 3 replays it, from 4 or 5 it does not.
        EXPECT_EQ(c.replayed, Playing(settings.pan_Setting)) << "the card's show animation";
        Frames(20);
        EXPECT_TRUE(mLobby->mSettingUI->mVisible);
        EXPECT_FALSE(Playing(settings.pan_Setting));
    }
    EXPECT_FALSE(LobbyShown(Lobby()).pan_Contact->mVisible) << "the contact panel closes after a feedback was sent";
}

TEST_F(LobbyNavigationTest, FeedbackOfBlanksSendsNothing) {
    ASSERT_TRUE(LobbyBinds(Lobby()));
    // Disabled as it would be during a send, so that the check at the end shows it was enabled
    // again.
    SetControlActive(LobbyShown(Lobby()).btn_Send, false);
    const std::size_t boxes = PopupGUI::self->GetQueue().size();
    mLobby->Feedback("  ");
    ASSERT_EQ(boxes + 1, PopupGUI::self->GetQueue().size());
    EXPECT_EQ(UIText(100044), PopupGUI::self->GetQueue().back().texts.at(0));
    // Without a callback the box only informs, and answering it starts nothing.
    EXPECT_EQ(nullptr, PopupGUI::self->GetQueue().back().buttonCallback);
    EXPECT_TRUE(LobbyShown(Lobby()).btn_Send->mEnable) << "the send button takes the next try";
}

TEST_F(LobbyNavigationTest, JumpsOutsideOneToElevenDoNothingAndThreeGoesThroughTheStageList) {
    // 0 and 12 are the nearest values on either side of the accepted range 1 to 11.
    for (unsigned long long target : {0ull, 12ull}) {
        ASSERT_TRUE(LobbyBinds(Lobby()));
        const long swiperPage = LobbyShown(Lobby()).swip_main->mCurrPage;
        mLobby->JumpUI(target);
        Frames(2);
        EXPECT_TRUE(Lobby().mVisible);
        EXPECT_EQ(swiperPage, LobbyShown(Lobby()).swip_main->mCurrPage);
        EXPECT_EQ(0, Lobby().mPendingAction);
        EXPECT_EQ(std::vector<UIStatus>{kUIStatusMain}, Stack(*mLobby));
    }
    // Through the stage list (681, then 733), the highest stage's summary (1216, then 658) to the
    // level map.
    const std::size_t lists = SentCount(kCmdStageList);
    const std::size_t summaries = SentCount(kCmdStageSummary);
    mLobby->JumpUI(3);
    // The wanted map is noted at once, before the stage list is answered.
    EXPECT_EQ(6, VeyGame::SignedInPlayer()->GetPuzzleSystem().mRequestMap[0]);
    // Stops on the first frame in which the level map's load is current. The limit of 100 frames
    // keeps a missing reply from hanging the test, and the last check then fails.
    for (int i = 0; i < 100 && Loader().GetCurrentType() != LOAD_PUZZLEWINDOW; ++i) Frames(1);
    EXPECT_EQ(lists + 1, Sent(kCmdStageList).size());
    EXPECT_EQ(summaries + 1, Sent(kCmdStageSummary).size());
    EXPECT_TRUE(VeyGame::SignedInPlayer()->GetPuzzleSystem().mEnterPuzzle);
    EXPECT_EQ(LOAD_PUZZLEWINDOW, Loader().GetCurrentType());
}

// The lobby's Daily asks the stage list for the daily map and opens level mode on it.
TEST_F(LobbyNavigationTest, DailyAsksTheDailyMapsStageListAndOpensIt) {
    // Counted before the press, so that exactly one new request can be shown afterwards.
    const std::size_t lists = SentCount(kCmdStageList);
    ASSERT_TRUE(Shown("btn_activity"));
    ASSERT_TRUE(Press("btn_activity"));
    EXPECT_EQ(6, VeyGame::SignedInPlayer()->GetPuzzleSystem().mRequestMap[0]) << "the daily map";
    EXPECT_EQ(6, Loader().GetEntryReason());
    // Waits for the load to become current and also for the loading screen to go, since the page
    // behind it is inspected next.
    for (int i = 0; i < 200 && (Loader().GetCurrentType() != LOAD_PUZZLEWINDOW || Loader().IsScreened()); ++i)
        Frames(1);
    EXPECT_EQ(lists + 1, Sent(kCmdStageList).size());
    // Fatal, because the page checks and the snapshot below make sense only once the level map is
    // loaded.
    ASSERT_EQ(LOAD_PUZZLEWINDOW, Loader().GetCurrentType());
    Frames(90);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown(PanelType_PuzzleMonsterMap)) << "the daily map";
    EXPECT_TRUE(Snapshot("lobby-daily-map"));
}

}  // namespace
