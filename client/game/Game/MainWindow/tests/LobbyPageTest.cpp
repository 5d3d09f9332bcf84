// The lobby page in the whole game: its controls as the description lays them out, its swiper and
// panels, the deferred actions, the round start, the badges and side panels.

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CallBackSystem.h"
#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "FruitBulletSystem.h"
#include "GameAssets.h"
#include "GameBaseConfig.h"
#include "GiftController.h"
#include "IconId.h"
#include "LobbyAction.h"
#include "LobbyTestSupport.h"
#include "MatchSystem.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PetPictureFrames.h"
#include "PetShieldSystem.h"
#include "PetSystem.h"
#include "PopupGUI.h"
#include "PvpConfigTables.h"
#include "SignedInPlayer.h"
#include "UIText.h"
#include "UrlOpener.h"
#include "Zo2DSActorFileMgr.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIMultiEditBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUISwiper.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

// Opens the lobby in a signed-in game, presses its buttons or sets the state behind them, and
// compares pages, boxes, sounds and requests with what should follow. Open signs in and enters the
// lobby, ToItemPage moves the swiper to its second page, and Settle lets animations and answers
// finish. Many buttons record a pending action that is carried out after the panel has hidden, so
// several tests look once before Settle and once after. Requests are counted before and after a
// press, because entering the lobby already sends some.
constexpr unsigned kCmdMailList = 204;
constexpr unsigned kCmdMatchApply = 430;
constexpr unsigned kCmdMatchHeartBeat = 432;
constexpr unsigned kCmdPreAccept = 455;
constexpr unsigned kCmdPreStart = 465;
constexpr unsigned kCmdStageList = 681;
constexpr unsigned kCmdStoreList = 1227;
constexpr std::int32_t kPlatformChat = 1;
constexpr std::int32_t kPlatformGuest = 5;

// OnMatchLobby is public because the table of leaving buttons calls it through a LobbyPageTest
// reference. A test class derived from this one has no access to protected members that way.
class LobbyPageTest : public LobbyScene {
public:
    // The lobby has left for the match lobby: the lobby page hidden, the match lobby shown.
    bool OnMatchLobby() const { return !Page().mVisible && PageShown(PanelType_PvpNewMatch); }
    // The item page's slot shows its item chosen.
    bool SlotChosen(int slot) const {
        // Slots count from 0, and each has its own mark of the same name, so the search starts at
        // the slot's control and not at the page.
        return FindControl<ZoGUIControl>(
                   LobbyShown(Page()).pan_item_pan_item_pan_Selectitem[static_cast<std::size_t>(slot)],
                   "picc_itemselect")
            ->mVisible;
    }

protected:
    void TearDown() override {
        // The platform is kept in a singleton that lives on after the test, so a test that played
        // the guest must not hand that on to the next one.
        CvPlatformUtil::GetIns()->mAuthData.platform = kPlatformChat;
        LobbyScene::TearDown();
    }
    // Signing in reads the sample, so a test changes Sample() before this call. What is set on the
    // player or the page afterwards needs the page to refresh before it shows.
    void Open() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    MainWindow& Page() const { return Lobby(); }
    // The swiper counts its pages from 0, while mCurPanel counts from 1: the main page is 0 and 1,
    // the item page 1 and 2. Without a swiper the answer is -1, which is no page.
    int SwiperPage() const {
        return LobbyShown(Page()).swip_main != nullptr ? LobbyShown(Page()).swip_main->mCurrPage : -1;
    }
    // A finger on this very control (of two of one name, the one a test means).
    ::testing::AssertionResult PressOn(ZoGUIControl* control, const std::string& what) {
        ::testing::AssertionResult touchable = PageTest::Touchable(control, what);
        // The tap is made when the control can be touched; if not, nothing is pressed and the
        // reason goes back to the caller's assertion.
        if (touchable) PageTest::Tap(control);
        return touchable;
    }
    // The main page's start button moves to the item page.
    void ToItemPage() {
        ASSERT_TRUE(PressOn(Page().mPages[0].start, "main page btn_start"));
        ASSERT_TRUE(Settle());
        ASSERT_EQ(1, SwiperPage());
    }
    static void SetPlatform(std::int32_t platform) { CvPlatformUtil::GetIns()->mAuthData.platform = platform; }
    // Two frames run before the count, so that a request just made has reached the server. Because
    // of those frames, states that last for a moment are read before this is called.
    std::size_t SentNow(unsigned command) {
        Frames(2);
        return Sent(command).size();
    }
    // Back on the lobby's main page with an empty back stack and no recorded calls.
    void BackToLobby() {
        mLobby->ResetMainState();
        mLobby->BackMainWindow();
        // The stack is overwritten and not popped, as the tests compare it as a whole and would
        // otherwise find what an earlier step had left on it.
        mLobby->mUIStatus.assign(1, kUIStatusMain);
        if (ZoGUIControl* centre = PanelCenter::self->GetPanel(PanelType_MarketingCenter, false)) centre->Hide(false);
        // The match lobby covers the lobby page while it shows.
        if (ZoGUIControl* match = PanelCenter::self->GetPanel(PanelType_PvpNewMatch, false)) match->Hide(false);
        Frames(1);
        ASSERT_TRUE(Settle());
        // The swiper is moved last, after the covering pages are gone and the page has settled.
        // With true it slides, which takes a second Settle.
        if (SwiperPage() != 0) {
            Page().SetCurrPage(0, true);
            ASSERT_TRUE(Settle());
        }
    }
};

// ---- Structure and loading ----

TEST_F(LobbyPageTest, OpensOnTheMainPageWithItsControlsAsLaidOut) {
    Open();
    ASSERT_TRUE(LobbyBinds(Page()));
    EXPECT_EQ(0, SwiperPage());
    EXPECT_EQ(1, Page().mCurPanel);
    EXPECT_TRUE(Page().mVisible);
    EXPECT_TRUE(mLobby->GetMainWin());
    ASSERT_TRUE(Snapshot("lobby-main"));

    // Each name with its visibility right after loading, before any press. The sub-menu, the
    // tutorials and the feedback sheet start hidden.
    const struct {
        const char* name;
        bool shown;
    } kLoaded[] = {
        {"pan_ChallengeList", true},  {"btn_Shop", true},
        {"btn_Puzzle", true},         {"btn_PVP", true},
        {"btn_more", true},           {"btn_touchmore", false},
        {"pan_more1", false},         {"pan_more2", false},
        {"pan_moreVIPKo", false},     {"lab_moreTips", false},
        {"lab_PZAcTips", true},       {"lab_ActivityTips", false},
        {"pan_InviteForce", false},   {"pan_Anistart", false},
        {"ItemSPFirst_Panel", false}, {"ItemSPSecond_Panel", false},
        {"ItemSP_Tutorial", false},   {"pan_FeedBack", false},
        {"pan_itemhelp", false},      {"pan_HighTips", false},
        {"pan_weeklymatch", false},   {"pan_dayactivity", true},
        {"btn_Reward", false},
    };
    // The level world's activity dot: the sample's activity runs, and the rank page's layout checks it.
    for (const auto& c : kLoaded) EXPECT_EQ(c.shown, Shown(c.name)) << c.name;
    // The events button's "new" dot is drawn at its size.
    EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(&Page(), "pic_ACNTips"), kIconLobbyNewDot));
    // The mail tips wait for the mail count, which may be in by the time the world has loaded.
    Frames(3);
    EXPECT_TRUE(Shown("lab_mailboxTips")) << "the sample player's unread mail";
    // The currency bar over the page has golden hearts of the same name: the page's own stay hidden.
    ASSERT_FALSE(Page().mPages[0].goldenHearts.empty());
    EXPECT_FALSE(Page().mPages[0].goldenHearts[0]->mVisible);

    // Where a name repeats, the page holds the control its part means.
    const struct {
        // A search by name finds one of several controls of that name, so the page's fields are
        // checked by the parent they hang under, for example "lab_At" under the fruit and under
        // the next fruit.
        const char* what;
        const ZoGUIControl* control;
        const char* parent;
    } kRepeated[] = {
        {"the fruit's price", LobbyShown(Page()).ZoGUIPage2_lab_pricenum, "ZoGUIPage2"},
        {"the slot's price", Page().m_spPricenum, "pan_price"},
        {"the PvP badge", LobbyShown(Page()).Pane_PVP_lab_PVPTips, "Pane_PVP"},
        {"the cost line", LobbyShown(Page()).ZoGUIPage2_lab_totalmoney, "ZoGUIPage2"},
        {"the inner item panel", LobbyShown(Page()).ZoGUIPage2_pan_item_pan_item, "pan_item"},
        {"the item help's close", LobbyShown(Page()).pan_itemhelp_btn_close, "pan_itemhelp"},
        {"the item panel's close", Page().m_itemClose[0], "pan_item"},
        {"the item page's pet button", Page().m_btn_Mypet[0], "ZoGUIPage2"},
        {"variant 1's recall", Page().mMenus[0].recall, "Panel_Add"},
        {"variant 3's recall", Page().mMenus[2].recall, "Panel_Add"},
        {"the special achievements", LobbyShown(Page()).pan_more1_btn_Speical, "pan_more1"},
        {"the main page's hearts", Page().mPages[0].hearts[4], "ZoGUIPage1"},
        {"the item page's hearts", Page().mPages[1].hearts[0], "ZoGUIPage2"},
        {"the fruit's attack", LobbyShown(Page()).pan_Fruit.lab_At, "pan_Fruit"},
        {"the next fruit's attack", LobbyShown(Page()).pan_NextFruit.lab_At, "pan_NextFruit"},
    };
    for (const auto& c : kRepeated) {
        // Asserted before its parent is read in the next line.
        ASSERT_NE(nullptr, c.control) << c.what;
        EXPECT_EQ(c.parent, c.control->mParent->mName) << c.what;
    }
    // Variants 1 and 3 both keep their recall button under a "Panel_Add", so the parent's name
    // cannot tell them apart. They have to be two controls, and further down the third one's is
    // traced up to its own panel.
    EXPECT_NE(Page().mMenus[0].recall, Page().mMenus[2].recall);
    // A gift-box controller over each swiper page's gift panel.
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_NE(nullptr, Page().mGifts[i]);
        EXPECT_EQ(Page().mPages[i].gift, Page().mGifts[i]->mPanel);
        // The controller answers for the buttons inside its gift panel. The panel itself and a
        // button from elsewhere on the page are refused.
        EXPECT_TRUE(Page().mGifts[i]->CheckGiftBoxClicked(
            VeyGame::FindControl<ZoGUIControl>(Page().mPages[i].gift, "btn_giftLV3_no")));
        EXPECT_FALSE(Page().mGifts[i]->CheckGiftBoxClicked(Page().mPages[i].gift));
        EXPECT_FALSE(Page().mGifts[i]->CheckGiftBoxClicked(LobbyShown(Page()).btn_Shop));
    }
    EXPECT_EQ(Page().mMenus[2].panel, Page().mMenus[2].recall->mParent->mParent);

    // The fruit's price shows the next fruit cost, the slot keeps its own.
    VeyGame::SignedInPlayer()->GetFruitBulletSystem().mNextCost = 777;
    Page().ResetFruitShow();
    EXPECT_EQ("777", LobbyShown(Page()).ZoGUIPage2_lab_pricenum->GetTextA());
    EXPECT_NE("777", Page().m_spPricenum->GetTextA());

    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    ASSERT_TRUE(Snapshot("lobby-items"));
}

// ---- Swiper ----

// A badge is drawn on top of the button it marks: it comes before the button among their parent's
// children, which the toolkit draws from the last to the first.
TEST_F(LobbyPageTest, EachEntrysBadgeIsDrawnOverItsButton) {
    Open();
    const struct {
        const char* badge;
        const char* button;
    } kBadges[] = {{"lab_PZAcTips", "btn_Puzzle"},      {"lab_AniFreePet", "btn_PetHome"},
                   {"lab_AniFreeSkill", "btn_PetHome"}, {"lab_ActivityTips", "btn_ActivityCenter"},
                   {"lab_PVPTips", "btn_PVP"},          {"lab_weeklymatchTips", "btn_weeklymatch"}};
    for (const auto& row : kBadges) {
        SCOPED_TRACE(row.badge);
        const ZoGUIControl* button = Find(PanelType_MainWindow, row.button);
        ASSERT_NE(nullptr, button);
        const ZoGUIControl* parent = button->mParent;
        // The order of drawing is decided among the children of one parent, so the badge is looked
        // for there and not on the whole page, where its name may stand again.
        ASSERT_NE(nullptr, parent);
        const auto& children = parent->mChildren;
        const auto badge = std::find_if(children.begin(), children.end(),
                                        [&row](const ZoGUIControl* c) { return c->mName == row.badge; });
        ASSERT_NE(children.end(), badge) << "the badge stands beside its button";
        // The smaller distance from the front is drawn later: a badge at place 2 lies over its
        // button at place 5.
        EXPECT_LT(std::distance(children.begin(), badge),
                  std::distance(children.begin(), std::find(children.begin(), children.end(), button)));
    }
}

TEST_F(LobbyPageTest, TheSwiperEntersAndLeavesTheItemPage) {
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    EXPECT_EQ(2, Page().mCurPanel);
    // Entering the item page sets the gold for the chosen items aside, and leaving it has to undo
    // this, so both states are checked in this one test.
    EXPECT_TRUE(mLobby->mItemCostReserved) << "the chosen items' gold is reserved";
    ASSERT_NE(nullptr, Cat());
    EXPECT_TRUE(Cat()->mVisible);

    // Back to the main page: a prepared challenge is dropped, a chosen match kept.
    ChallengeSystem& challenges = *VeyGame::SignedInPlayer()->GetChallengeSystem();
    challenges.GetPendingAction() = LocalRecord{5, 0, "FRIEND0001"};
    // 0 means that a match is chosen and 1 that none is, as the closing of the item panel shows
    // further down. Going back to the main page must leave it at 0.
    VeyGame::SignedInPlayer()->GetMatchSystem()->mBetState = 0;
    Page().SetCurrPage(0, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1, Page().mCurPanel);
    EXPECT_FALSE(mLobby->mItemCostReserved) << "the reserved gold is given back";
    // A kind of -1 with an empty open id is the record of no challenge; both parts are reset.
    EXPECT_EQ(-1, challenges.GetPendingAction().kind);
    EXPECT_TRUE(challenges.GetPendingAction().openId.empty());
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetMatchSystem()->mBetState);
}

TEST_F(LobbyPageTest, WithoutTheCurrencyBarTheSwiperStillMoves) {
    Open();
    // The reference is to the registry's own map, so the entry set to null hides the bar from a
    // lookup by type. The pointer is kept and put back at the end, so the page is there again when
    // the scene is taken down.
    std::map<PanelType, ZoGUIControl*>& pages = RegistryAccess::Pages(*PanelCenter::self);
    ZoGUIControl* bar = pages[PanelType_PuzzleCommonHead];
    pages[PanelType_PuzzleCommonHead] = nullptr;
    // With false the page changes at once, so the number is right with no frame in between.
    Page().SetCurrPage(1, false);
    ASSERT_TRUE(LobbyBinds(Page()));
    EXPECT_EQ(1, SwiperPage());
    Page().SetCurrPage(0, false);
    EXPECT_EQ(0, SwiperPage());
    pages[PanelType_PuzzleCommonHead] = bar;
}

TEST_F(LobbyPageTest, ASwipeBeforeTheBaseInformationSwipesBackAndAsksAgain) {
    Open();
    // Marks the base information as not yet received, although signing in had brought it.
    GameNetHandler::GetInstance()->SetGetInfoMapValue(1, 0);
    const std::size_t boxes = Boxes().size();
    // A finger on a rank row drags the swiper as well.
    ASSERT_TRUE(Swipe("RankRow", -400, 0));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(LobbyBinds(Page()));
    EXPECT_EQ(0, SwiperPage());
    EXPECT_EQ(1, Page().mCurPanel);
    EXPECT_EQ(boxes + 1, Boxes().size()) << "the box whose button asks again";
    // The reservation belongs to the item page. As the swiper returned without entering it,
    // nothing may have been set aside.
    EXPECT_FALSE(mLobby->mItemCostReserved) << "no gold reserved";
}

// ---- Deferred actions ----

TEST_F(LobbyPageTest, ButtonsThatLeaveTheLobbyLetThePanelHideFirst) {
    Open();
    // Each button with the page it is pressed on, the action it records, the back stack after the
    // panel has hidden and a check of where the game ended up.
    const struct {
        const char* button;
        bool itemPage;
        std::int32_t code;
        std::vector<UIStatus> stack;
        std::function<bool(LobbyPageTest&)> done;
    } kRows[] = {
        {"btn_setting",
         true,
         kLobbyActionSettings,
         {kUIStatusMain, kUIStatusSetting},
         [](LobbyPageTest& t) { return t.PageShown(PanelType_Setting); }},
        {"btn_mailbox",
         false,
         kLobbyActionMailBox,
         {kUIStatusMain},
         [](LobbyPageTest& t) { return t.PageShown(PanelType_MailBox); }},
        {"btn_PVP",
         false,
         kLobbyActionMatch,
         {kUIStatusMain, kUIStatusMatch},
         [](LobbyPageTest& t) { return t.OnMatchLobby(); }},
        {"btn_ActivityCenter",
         false,
         kLobbyActionActivityCenter,
         {kUIStatusMain},
         [](LobbyPageTest& t) { return t.PageShown(PanelType_MarketingCenter); }},
        // Last: the pet pages stay over the lobby.
        {"btn_PetHome",
         false,
         kLobbyActionPetHome,
         {kUIStatusMain, kUIStatusPetHome},
         [](LobbyPageTest&) { return true; }},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.button);
        // Each row starts from the same place, with the swiper on its main page and one status on
        // the stack.
        BackToLobby();
        if (row.itemPage) ToItemPage();
        // The pet button can be hidden by the player's progress, so it is shown by hand for the
        // row that presses it.
        Page().SetPetButtonShow(true);
        ClearEvents();
        ASSERT_TRUE(Press(row.button));
        EXPECT_EQ(row.code, Page().mPendingAction) << "set until the panel has hidden";
        // The press records the action and nothing else: the stack is still that of the lobby
        // until the hide animation has ended.
        EXPECT_EQ(std::vector<UIStatus>{kUIStatusMain}, Stack(*mLobby));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(kLobbyActionNone, Page().mPendingAction);
        // The mailbox and the activity centre open without a status of their own, so their rows
        // expect the stack unchanged.
        EXPECT_EQ(row.stack, Stack(*mLobby));
        EXPECT_TRUE(row.done(*this));
        // Events were cleared just before the press, so this asks for the button's sound exactly
        // once, with no second one when the page opens.
        EXPECT_EQ(std::vector<std::int32_t>{MainWindow::kSoundButton}, HeardOf({MainWindow::kSoundButton}));
        Page().SetCurrPage(0, false);
    }
}

TEST_F(LobbyPageTest, TheMailButtonAsksForBothMailLists) {
    Open();
    // Lists have been asked for on the way in, so the count marks where the new requests begin:
    // sent[lists] is the first of them and sent[lists + 1] the second.
    const std::size_t lists = SentNow(kCmdMailList);
    ASSERT_TRUE(Press("btn_mailbox"));
    ASSERT_TRUE(Settle());
    Frames(2);
    const auto sent = Sent(kCmdMailList);
    ASSERT_EQ(lists + 2, sent.size()) << "hearts and system mail";
    EXPECT_EQ(1u, sent[lists]->body.CSMailGetListReq.listKind);
    EXPECT_EQ(2u, sent[lists + 1]->body.CSMailGetListReq.listKind);
}

TEST_F(LobbyPageTest, TheShopAsksForItsGoodsFirstAndOpensWhenTheyCome) {
    Open();
    const std::size_t lists = SentNow(kCmdStoreList);
    ASSERT_TRUE(Press("btn_Shop"));
    ASSERT_TRUE(Settle());
    // SentNow has run two frames by itself; the three that follow give the answer time to arrive
    // and open the shop.
    EXPECT_EQ(lists + 1, SentNow(kCmdStoreList)) << "the first press only asks for the goods";
    Frames(3);
    EXPECT_TRUE(PageShown(PanelType_ShoppingMall)) << "the goods' answer opens the shop";
    EXPECT_EQ(25u, VeyGame::SignedInPlayer()->GetShoppingMallSystem()->GetGoods().size());

    // With the goods here, the next press opens the shop after the panel's hide animation.
    BackToLobby();
    // BackToLobby hides the marketing centre and the match lobby but not the shop, so that is put
    // away here.
    if (ZoGUIControl* shop = PanelCenter::self->GetPanel(PanelType_ShoppingMall, false)) shop->Hide(false);
    ASSERT_TRUE(Press("btn_Shop"));
    ASSERT_TRUE(Settle());
    // Still one request in all: the goods that came with the first press are used again.
    EXPECT_EQ(lists + 1, SentNow(kCmdStoreList));
    EXPECT_EQ(kUIStatusShoppingMall, mLobby->TopUIStatus());
    EXPECT_TRUE(PageShown(PanelType_ShoppingMall));
}

TEST_F(LobbyPageTest, AHeldGoodsListBringsTheLobbyBackAfterTheTimeOut) {
    Open();
    // The server takes the request but gives no answer, so the lobby stays hidden, waiting for
    // goods that do not come.
    Server().ClearReply(kCmdStoreList);
    ASSERT_TRUE(Press("btn_Shop"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(LobbyBinds(Page()));
    EXPECT_FALSE(Page().mVisible && LobbyShown(Page()).pan_ChallengeList->mVisible) << "the panel hid for the shop";
    ClearEvents();
    // Goes on a second at a time until event 744 is heard, at most 90 seconds. The check after the
    // loop asks for exactly one such event.
    for (int i = 0; i < 90 && HeardOf({744}).empty(); ++i) Advance(1000);
    EXPECT_EQ(std::vector<std::int32_t>{744}, HeardOf({744}));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Page().mVisible);
    EXPECT_TRUE(LobbyShown(Page()).pan_ChallengeList->mVisible);
    EXPECT_FALSE(PageShown(PanelType_ShoppingMall));
}

TEST_F(LobbyPageTest, TheSamplesSwitch8AndBattleTipArriveWithTheLogIn) {
    // These come with the log-in's answer, so they are set before Open, unlike the tests that
    // write the player's fields directly.
    Sample().loginSwitch8 = 1;
    Sample().battleTip = 7;
    Sample().battleTipText = "Match four for a line blast.";
    Open();
    EXPECT_TRUE(VeyGame::SignedInPlayer()->mLoginSwitch8);
    EXPECT_FALSE(Shown("btn_more"));
    EXPECT_EQ(7, VeyGame::SignedInPlayer()->GetPlayerTips().mWaitingId);
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    // With a tip waiting, the start button shows it first instead of beginning the round.
    ASSERT_TRUE(PressOn(Page().mPages[1].start, "item page btn_start"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ("Match four for a line blast.", Label("lab_HighTips"));
}

TEST_F(LobbyPageTest, ACodeAbove15IsClearedAndACodeWithoutControllerWaits) {
    Open();
    // 16 is the first code past the last known action, 15. The method that runs after the hide
    // animation is called directly, so nothing has to be pressed or played.
    Page().mPendingAction = 16;
    Page().AfterSwiperChildrenHideAnim();
    EXPECT_EQ(0, Page().mPendingAction);
    EXPECT_EQ(std::vector<UIStatus>{kUIStatusMain}, Stack(*mLobby));
}

TEST_F(LobbyPageTest, TheLevelWorldButtonAsksForTheStageListFirst) {
    Open();
    const std::size_t lists = SentNow(kCmdStageList);
    ASSERT_TRUE(Press("btn_Puzzle"));
    // Leaving for the map waits for the list, so the press has to send exactly one request of its
    // own.
    EXPECT_EQ(lists + 1, SentNow(kCmdStageList));
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetPuzzleSystem().mRequestMap[0]);
    // The list's answer leads on to the level-map world.
    for (int i = 0; i < 600 && Loader().GetCurrentType() != LOAD_PUZZLEWINDOW; ++i) Frames(1);
    EXPECT_EQ(LOAD_PUZZLEWINDOW, Loader().GetCurrentType());
}

TEST_F(LobbyPageTest, TheLevelWorldButtonOpensTheMapAtOnceWithTheStageList) {
    Open();
    // Marks the stage list as already here, so that the press skips the request the test before
    // this one looks for.
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mEnterPuzzle = true;
    const std::size_t lists = SentNow(kCmdStageList);
    ASSERT_TRUE(Press("btn_Puzzle"));
    EXPECT_EQ(kUIStatusPuzzle, mLobby->TopUIStatus());
    // Read before SentNow, whose two frames could let the pending loading begin.
    EXPECT_EQ(LOAD_PUZZLEWINDOW, Loader().GetPendingType());
    EXPECT_EQ(lists, SentNow(kCmdStageList));
}

TEST_F(LobbyPageTest, TheWeeklyContestEnteredFromTheLobbyReturnsToTheLobby) {
    Open();
    // Set the other way first, so that the 0 expected after the press is known to come from the
    // button.
    Loader().SetBackToLevelMap(1);
    ASSERT_NE(nullptr, Find("pan_weeklymatch"));
    Find("pan_weeklymatch")->mVisible = true;  // the contest's opening check never opens it by itself
    ASSERT_TRUE(Press("btn_weeklymatch"));
    EXPECT_EQ(LOAD_WEEKGAME, Loader().GetPendingType());
    EXPECT_EQ(0, Loader().GetBackToLevelMap());
}

TEST_F(LobbyPageTest, AGuestGetsTheNoticeForSpecialAchievementsAndRecall) {
    Open();
    SetPlatform(kPlatformGuest);
    // The menu is opened anew for each of the two buttons, and the notice is answered before the
    // next round, so that it does not cover the page.
    for (const char* button : {"btn_Speical", "btn_Koadd"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Press("btn_more"));
        ASSERT_TRUE(Settle());
        const std::size_t boxes = Boxes().size();
        ASSERT_TRUE(Press(button));
        ASSERT_EQ(boxes + 1, Boxes().size());
        EXPECT_EQ(Text(530310), Boxes().back().texts.at(0));
        // The notice takes the place of the action: nothing is left to run after the panel's hide
        // animation.
        EXPECT_EQ(0, Page().mPendingAction);
        ASSERT_TRUE(AnswerBox(0));
    }
}

// ---- Blocking ----

TEST_F(LobbyPageTest, ClicksWaitWhileTheSwiperSlidesOrTheRandomItemUnlocks) {
    Open();
    ASSERT_TRUE(LobbyBinds(Page()));
    const struct {
        // Three reasons to ignore a click, each set directly: the swiper's animation playing, the
        // random item's lock animation playing, and the page without its controller.
        const char* what;
        std::function<void(MainWindow&)> block;
        std::function<void(MainWindow&)> unblock;
    } kBlocks[] = {
        {"sliding", [](MainWindow& p) { LobbyShown(p).ZoGUIPage1->mAnimKeyCtrl->mPlay = true; },
         [](MainWindow& p) { LobbyShown(p).ZoGUIPage1->mAnimKeyCtrl->mPlay = false; }},
        {"unlocking", [](MainWindow& p) { FireAnim(p.m_pic_Anilock, 0)->mPlay = true; },
         [](MainWindow& p) { FireAnim(p.m_pic_Anilock, 0)->mPlay = false; }},
        {"no controller", [](MainWindow& p) { p.SetComponent(nullptr); },
         [this](MainWindow& p) { p.SetComponent(mLobby); }},
    };
    for (const auto& b : kBlocks) {
        SCOPED_TRACE(b.what);
        const std::size_t sounds = Sounds().size();
        b.block(Page());
        ASSERT_TRUE(Press("btn_more"));
        // The block is set a second time, so that the second press meets it whatever the frames
        // since then have done to the flag.
        b.block(Page());
        ASSERT_TRUE(Press("btn_Shop"));
        b.unblock(Page());
        // Frames run after the block has been lifted, which shows that the presses were dropped
        // and not kept for later. No menu, no action and no sound may come of them.
        Frames(2);
        EXPECT_FALSE(Page().mMenus[0].panel->mVisible);
        EXPECT_EQ(0, Page().mPendingAction);
        EXPECT_EQ(sounds, Sounds().size());
    }
}

// ---- Item panel closes, battle tip, round start ----

TEST_F(LobbyPageTest, TheItemPanelClosesToWhereItCameFrom) {
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    // Index 0 is the close button of the ordinary item panel and 1 that of the PvP panel. Both
    // have the same name, so the press goes to the control and not to a name.
    ASSERT_TRUE(PressOn(Page().m_itemClose[0], "btn_close"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(LobbyBinds(Page()));
    EXPECT_EQ(0, SwiperPage()) << "no PvP: back to the rank list";
    EXPECT_EQ(1, Page().mCurPanel);

    // A chosen match: its stake back, back to the match page.
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    MatchSystem& match = *VeyGame::SignedInPlayer()->GetMatchSystem();
    match.mBetState = 0;
    match.mChosenType = 3;
    // The stack is put back to the lobby alone, as the comparison below takes in the whole of it.
    mLobby->mUIStatus.assign(1, kUIStatusMain);
    ASSERT_TRUE(PressOn(Page().m_itemClose[0], "btn_close"));
    // The match is given up in the press itself: the state is read before any Settle.
    EXPECT_EQ(1, match.mBetState);
    EXPECT_EQ(0, match.mChosenType);
    EXPECT_EQ((std::vector<UIStatus>{kUIStatusMain, kUIStatusMatch}), Stack(*mLobby));
    EXPECT_TRUE(OnMatchLobby());

    // A prepared challenge: back to the friend list.
    BackToLobby();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction() = LocalRecord{0, 0, "FRIEND0001"};
    // A prepared challenge may have brought up the PvP item panel, so the close button of the
    // panel in view is the one to press.
    ASSERT_TRUE(PressOn(LobbyShown(Page()).pan_item_PVP->mVisible ? Page().m_itemClose[1] : Page().m_itemClose[0],
                        "btn_close"));
    // The match page lies under the friend list on the stack, although the player did not pass
    // through it just now.
    EXPECT_EQ((std::vector<UIStatus>{kUIStatusMain, kUIStatusMatch, kUIStatusChallenge}), Stack(*mLobby));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Page().mVisible);
    EXPECT_TRUE(PageShown(PanelType_ChallengeRank)) << "back on the friend list";
    EXPECT_EQ(-1, VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction().kind);
}

TEST_F(LobbyPageTest, ATouchOnASlotsPictureChoosesThatSlot) {
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    ASSERT_TRUE(LobbyBinds(Page()));
    ASSERT_TRUE(PressOn(LobbyShown(Page()).pan_item_pan_item_pan_Selectitem_pic_right[3], "slot 3's pic_right"));
    EXPECT_TRUE(SlotChosen(3));
    Page().mInputEnabled = false;
    // Slot 2 is known to be unchosen first; otherwise the refused touch below could not be told
    // from one that had put the mark there.
    ASSERT_FALSE(SlotChosen(2));
    ASSERT_TRUE(PressOn(LobbyShown(Page()).pan_item_pan_item_pan_Selectitem_pic_right[2], "slot 2's pic_right"));
    EXPECT_FALSE(SlotChosen(2)) << "input is off while a challenge starts";
}

TEST_F(LobbyPageTest, AWaitingBattleTipShowsAndItsTapStartsTheRound) {
    Open();
    ASSERT_NO_FATAL_FAILURE(ToItemPage());
    PlayerTips& tips = VeyGame::SignedInPlayer()->GetPlayerTips();
    // The tip is put in by hand as if it had come with the log-in; an id and a text are all it
    // needs.
    tips.mWaitingId = 4;
    tips.mText = "Combos fill the super bar.";
    ASSERT_TRUE(PressOn(Page().mPages[1].start, "item page btn_start"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("pan_HighTips"));
    EXPECT_EQ(tips.mText, Label("lab_HighTips"));
    EXPECT_EQ(4, tips.mLastShownId);
    // Showing the tip holds the round back, so no start has been sent yet. The tap on the cover
    // then sends exactly one.
    const std::size_t starts = SentNow(kCmdStartBattle);
    EXPECT_EQ(0u, starts);
    ASSERT_TRUE(LobbyBinds(Page()));
    ASSERT_TRUE(PressOn(LobbyShown(Page()).pic_HighTipsCover, "pic_HighTipsCover"));
    EXPECT_EQ(starts + 1, SentNow(kCmdStartBattle));
    EXPECT_TRUE(Page().mBattleStarting);
}

TEST_F(LobbyPageTest, StartBattleTakesTheRoundTheMatchOrTheChallenge) {
    Open();
    // One reward is configured, under id 2. It separates the last two cases below: a stake of 2
    // finds it and a stake of 9 does not.
    PkgCS::CSPvpChallengeConfigNtf config{};
    config.rewardCount = 1;
    config.rewards[0].rewardId = 2;
    config.rewards[0].values[0] = 300;
    ConfigCenter::self->GetChallengeConfig()->RefreshNetCfg(config);
    MatchSystem& match = *VeyGame::SignedInPlayer()->GetMatchSystem();
    // A reference to the live record, so assigning to it in a case changes what StartBattle will
    // find.
    LocalRecord& pending = VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction();
    // Takes a copy of the player's PvP data, changes the one value and hands the whole back, so
    // the other values stay as the server gave them.
    auto pvpStake = [this](std::uint32_t key) {
        PkgCS::pvpdata pvp = VeyGame::SignedInPlayer()->GetPvpData();
        pvp.value2 = key;
        VeyGame::SignedInPlayer()->RefreshPVPData(pvp);
    };
    // What StartBattle finds, which requests must grow by one and which must not, and whether the
    // page still takes input. In the challenge cases the second number of the record decides: 1
    // accepts a challenge and 0 starts one.
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::vector<unsigned> sent;
        std::vector<unsigned> notSent;
        bool inputOn;
    } kCases[] = {
        {"plain", [] {}, {kCmdStartBattle}, {kCmdMatchApply, kCmdPreAccept, kCmdPreStart}, false},
        {"match with rematch",
         [&] {
             match.mBetState = 0;
             match.mRematch = true;
         },
         {kCmdMatchHeartBeat},
         {kCmdMatchApply},
         true},
        {"match",
         [&] {
             match.mBetState = 0;
             match.mRematch = false;
         },
         {kCmdMatchApply},
         {kCmdMatchHeartBeat},
         true},
        {"accept",
         [&] {
             pending = LocalRecord{0, 1, "FRIEND0001"};
         },
         {kCmdPreAccept},
         {kCmdPreStart},
         false},
        {"start with a reward",
         [&] {
             pending = LocalRecord{0, 0, "FRIEND0001"};
             pvpStake(2);
         },
         {kCmdPreStart},
         {},
         false},
        {"start without",
         [&] {
             pending = LocalRecord{0, 0, "FRIEND0001"};
             pvpStake(9);
         },
         {},
         {kCmdPreStart},
         true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // The cases run on one page, and an earlier start may have switched off its input, so
        // match, challenge and input are reset before each of them.
        match.mBetState = 1;
        match.mRematch = false;
        pending = LocalRecord{};
        Page().mInputEnabled = true;
        Page().mEnable = true;
        ClearEvents();
        c.prepare();
        // Counts are taken before the call, after the case has been prepared. The last check of
        // the loop needs this one, as a round can also start from the answer to a challenge's
        // request.
        const std::size_t starts = SentNow(kCmdStartBattle);
        std::vector<std::size_t> before;
        for (unsigned command : c.sent) before.push_back(SentNow(command));
        std::vector<std::size_t> quiet;
        for (unsigned command : c.notSent) quiet.push_back(SentNow(command));
        Page().StartBattle();
        for (std::size_t i = 0; i < c.sent.size(); ++i) EXPECT_EQ(before[i] + 1, SentNow(c.sent[i])) << c.sent[i];
        for (std::size_t i = 0; i < c.notSent.size(); ++i) EXPECT_EQ(quiet[i], SentNow(c.notSent[i])) << c.notSent[i];
        // Input stays on for both kinds of match and for the challenge whose stake has no reward,
        // which sends nothing. It goes off where a round or a challenge is being started.
        EXPECT_EQ(c.inputOn, Page().mInputEnabled);
        // The challenge's pre-start or pre-accept answered by the server starts the round too.
        const std::string what = c.what;
        // Three cases end in a started round: the plain one directly, the accepted challenge and
        // the one with a reward by way of the server's answer.
        EXPECT_EQ(what == "plain" || what == "accept" || what == "start with a reward",
                  SentNow(kCmdStartBattle) > starts);
        if (std::string(c.what) == "match with rematch") {
            // A rematch does not apply for a new match. It raises event 215 once and tells the
            // server by a heartbeat whose status says "again".
            EXPECT_EQ(std::vector<std::int32_t>{215}, HeardOf({215}));
            EXPECT_EQ(std::uint32_t{PkgCS::PVPMATCH_AGAIN},
                      Sent(kCmdMatchHeartBeat).back()->body.CSPvpMatchStatusGetHeartBeatReq.status.status);
        }
    }
}

// ---- Badges and marks ----

TEST_F(LobbyPageTest, MailAndSenderBadgesFollowTheirCounts) {
    Open();
    Page().SetNewMailCount(12);
    EXPECT_EQ("12", Page().mPages[0].mailTips->GetTextA());
    // The mail badge stands on both swiper pages and has to change on both, whichever is in view.
    EXPECT_TRUE(Page().mPages[0].mailTips->mVisible && Page().mPages[1].mailTips->mVisible);
    Page().SetNewMailCount(0);
    EXPECT_FALSE(Page().mPages[0].mailTips->mVisible || Page().mPages[1].mailTips->mVisible);

    // Only open variants show the sender count; with none open nothing changes.
    Page().SetMailSenderCount(3);
    EXPECT_FALSE(Page().mMenus[0].lbsTips->mVisible);
    // Variant 2 is opened by hand. The count then reaches its badge, while that of the closed
    // variant 1 stays hidden.
    SetVisibleAtOnce(Page().mMenus[1].panel, true);
    Page().SetMailSenderCount(3);
    EXPECT_TRUE(Page().mMenus[1].lbsTips->mVisible);
    EXPECT_EQ("3", Page().mMenus[1].lbsTips->GetTextA());
    EXPECT_FALSE(Page().mMenus[0].lbsTips->mVisible);
    Page().SetMailSenderCount(0);
    EXPECT_FALSE(Page().mMenus[1].lbsTips->mVisible);
}

TEST_F(LobbyPageTest, TheReturningDotComesBackOnANewCalendarDay) {
    Open();
    VeyGame::SignedInPlayer()->mReturningFlag = true;
    // With no time stored the dot shows for a returning player, which is the state before the
    // first visit to the recall page.
    EXPECT_TRUE(Page().CheckShowInviteBonusRedPoint()) << "never followed";
    // 23:59 local time on the server's day, then 00:01 the next day.
    const std::time_t now = static_cast<std::time_t>(VeyGame::SignedInPlayer()->GetServerMoniTime());
    std::tm day{};
    // The day is taken from the server's clock but broken down in local time, so 23:59 is that of
    // the device's zone; mktime turns it back the same way.
    localtime_r(&now, &day);
    day.tm_hour = 23;
    day.tm_min = 59;
    day.tm_sec = 0;
    const std::time_t lateEvening = std::mktime(&day);
    VeyGame::SignedInPlayer()->SavePlayerPersistentInfo("BackFlowTime", std::to_string(lateEvening));
    // 30 seconds after the stored time it is 23:59:30, still the same day. 120 seconds after, it
    // is 00:01, so two minutes are enough: calendar days are compared, not a span of 24 hours.
    VeyGame::SignedInPlayer()->ComputerServerOffsetTime(static_cast<std::uint64_t>(lateEvening + 30));
    EXPECT_FALSE(Page().CheckShowInviteBonusRedPoint()) << "the same day";
    VeyGame::SignedInPlayer()->ComputerServerOffsetTime(static_cast<std::uint64_t>(lateEvening + 120));
    EXPECT_TRUE(Page().CheckShowInviteBonusRedPoint()) << "00:01 the next day";
    // Without the flag the new day counts for nothing.
    VeyGame::SignedInPlayer()->mReturningFlag = false;
    EXPECT_FALSE(Page().CheckShowInviteBonusRedPoint());
}

TEST_F(LobbyPageTest, Switch8UsesVariant2AndKeepsTheActivityCentreAndMoreAway) {
    Open();
    VeyGame::SignedInPlayer()->mLoginSwitch8 = true;
    // The switch was set after the lobby had loaded, so the panel is shown again to make the page
    // read it.
    Page().ShowChallengeListPanel();
    ASSERT_TRUE(LobbyBinds(Page()));
    EXPECT_FALSE(LobbyShown(Page()).btn_more->mVisible);
    Page().ShowActivityCenterTip(true);
    EXPECT_FALSE(LobbyShown(Page()).lab_ActivityTips->mVisible);
    // With the switch on, the second menu opens and the other two stay closed.
    Page().OpenSubMenuButtons();
    EXPECT_TRUE(Page().mMenus[1].panel->mVisible);
    EXPECT_FALSE(Page().mMenus[0].panel->mVisible);
    EXPECT_FALSE(Page().mMenus[2].panel->mVisible);
    Page().ShowInviteTalk();
    EXPECT_FALSE(LobbyShown(Page()).pan_InviteForce->mVisible);
    VeyGame::SignedInPlayer()->mLoginSwitch8 = false;
    // The same call as above with the switch off now shows the dot, so it was the switch that held
    // it back.
    Page().ShowActivityCenterTip(true);
    EXPECT_TRUE(LobbyShown(Page()).lab_ActivityTips->mVisible);
}

TEST_F(LobbyPageTest, TheSamplesActivityDotGiftAndChallengesShowOnTheLobby) {
    Sample().activityDot = 1;
    Sample().newPlayerGiftDays = 7;
    Sample().challengesReceived = 2;
    Open();
    EXPECT_EQ(2, VeyGame::SignedInPlayer()->GetChallengeSystem()->GetRecvCount());
    // The PvP mark is refreshed by hand; it stands for the two challenges that came with the
    // log-in.
    Page().RefreshNewPvpFlag();
    EXPECT_TRUE(Shown("lab_PVPTips"));
    EXPECT_TRUE(VeyGame::SignedInPlayer()->mActivityCenterRedPoint);
    EXPECT_TRUE(Shown("lab_ActivityTips"));
    EXPECT_TRUE(Shown("btn_Reward"));
}

TEST_F(LobbyPageTest, PvpPetAndMembershipMarks) {
    Open();
    Page().RefreshNewPvpFlag();
    ASSERT_TRUE(LobbyBinds(Page()));
    EXPECT_FALSE(LobbyShown(Page()).Pane_PVP_lab_PVPTips->mVisible) << "no challenge received";

    PkgCS::petattr attr{};
    VeyGame::SignedInPlayer()->GetPetSystem()->SetPetAttr(attr);
    // Hiding and showing the page makes it work out its pet marks again, now from an empty set of
    // pet values.
    Page().Hide(false);
    Page().Show(false);
    EXPECT_FALSE(LobbyShown(Page()).lab_AniFreePet->mVisible || LobbyShown(Page()).lab_AniFreeSkill->mVisible);

    // The membership page clears its red dot.
    SetVisibleAtOnce(Page().mMenus[2].panel, true);
    SetVisibleAtOnce(Page().mMenus[2].vipTips, true);
    ASSERT_TRUE(PressOn(Page().mMenus[2].vip, "btn_VIPKo"));
    EXPECT_FALSE(Page().mMenus[2].vipTips->mVisible);
    EXPECT_FALSE(VeyGame::SignedInPlayer()->GetPlayerPersistentInfoByKey("KoVipRedDotTime").empty());
}

// ---- Sub-menu ----

TEST_F(LobbyPageTest, TheSubMenuTakesTouchesOnlyOnceItsPanelsAreUp) {
    Open();
    ASSERT_TRUE(Press("btn_more"));
    EXPECT_TRUE(Shown("btn_touchmore"));
    // The buttons refuse touches while their panel is still coming up, so a finger cannot hit one
    // on its way. Once settled, all three take them.
    EXPECT_FALSE(Page().mMenus[0].lbs->mAcceptHits) << "while the panel shows";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Page().mMenus[0].lbs->mAcceptHits);
    EXPECT_TRUE(Page().mMenus[0].recall->mAcceptHits);
    EXPECT_TRUE(Page().mMenus[0].special->mAcceptHits);
    // This button appears with the menu, and pressing it closes the menu; after the hide animation
    // it is gone together with the entries.
    ASSERT_TRUE(Press("btn_touchmore"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(Shown("btn_touchmore"));
    EXPECT_FALSE(Shown("btn_LBS"));
}

TEST_F(LobbyPageTest, RecallClearsTheDotsAndStoresTheTime) {
    Open();
    VeyGame::SignedInPlayer()->mReturningFlag = true;
    // The first ranked player is changed next, so there has to be one.
    ASSERT_LT(0u, VeyGame::SignedInPlayer()->GetRankCount());
    // A reference into the player's own list: marking this friend as lapsed here is what later
    // makes him the one candidate for recall.
    LocalPlayerInfo& lapsed = VeyGame::SignedInPlayer()->GetPlayerBaseInfoByIndex(0);
    lapsed.lostPlayer.value1 = 1;
    ASSERT_TRUE(Press("btn_more"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Page().mMenus[0].addTips->mVisible) << "the returning-player dot";
    ASSERT_TRUE(Press("btn_Koadd"));
    EXPECT_FALSE(Page().mMenus[0].addTips->mVisible);
    // The stored time is that of the server, under the key the calendar-day check reads, so the
    // dot stays away for the rest of that day.
    EXPECT_EQ(std::to_string(VeyGame::SignedInPlayer()->GetServerMoniTime()),
              VeyGame::SignedInPlayer()->GetPlayerPersistentInfoByKey("BackFlowTime"));
    EXPECT_EQ(std::vector<std::string>{lapsed.openId}, VeyGame::SignedInPlayer()->GetCallBackSystem()->GetCandidates())
        << "the recall window opens on the lapsed friends";
    EXPECT_EQ(kUIStatusCallBack, mLobby->TopUIStatus());
    ASSERT_TRUE(LobbyBinds(Page()));
    EXPECT_FALSE(LobbyShown(Page()).lab_moreTips->mVisible);
}

// ---- Feedback and invites ----

TEST_F(LobbyPageTest, FeedbackOfAGuestCarriesTheOpenIdAndClosingReturnsToSettings) {
    Open();
    SetPlatform(kPlatformGuest);
    mLobby->EnterFeedBack();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(LobbyBinds(Page()));
    const std::string text = LobbyShown(Page()).MultiEdit_Text->GetTextA();
    // rfind with position 0 asks whether the text begins with the prefix: the guest's line
    // followed by his open id.
    EXPECT_EQ(0u, text.rfind(Text(530309) + VeyGame::SignedInPlayer()->GetOpenId(), 0)) << text;
    EXPECT_FALSE(LobbyShown(Page()).swip_main->mVisible);
    EXPECT_TRUE(LobbyShown(Page()).pan_Contact->mVisible);

    // An empty text is refused with its notice.
    LobbyShown(Page()).MultiEdit_Text->SetTextA("");
    // Back on the chat platform, so that the refusal that follows is about the empty text and not
    // about a guest.
    SetPlatform(kPlatformChat);
    const std::size_t boxes = Boxes().size();
    ASSERT_TRUE(Press("btn_Send"));
    ASSERT_EQ(boxes + 1, Boxes().size());
    EXPECT_EQ(Text(100044), Boxes().back().texts.at(0));
    ASSERT_TRUE(AnswerBox(0));

    ASSERT_TRUE(Press("btn_Closed"));
    // Closing hides the sheet first. The settings come once the animation has ended, just as with
    // the buttons that leave the lobby.
    EXPECT_FALSE(PageShown(PanelType_Setting)) << "the settings wait for the hide animation";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown(PanelType_Setting));
    EXPECT_FALSE(LobbyShown(Page()).pan_Contact->mVisible);
}

TEST_F(LobbyPageTest, ASentFeedbackReachesThePlatformServerForTheSignedInAccount) {
    Open();
    // The platform's server has to stand ready before anything is sent, as the request is read
    // from it below.
    ASSERT_TRUE(UsePlatformPeer());
    mLobby->EnterFeedBack();
    ASSERT_TRUE(Settle());
    // A blank text stops at the lobby.
    ASSERT_TRUE(LobbyBinds(Page()));
    LobbyShown(Page()).MultiEdit_Text->SetTextA("   ");
    ASSERT_TRUE(Press("btn_Send"));
    ASSERT_TRUE(AnswerBox(0));

    // The spaces at both ends are typed on purpose: the request further down has to carry the text
    // without them.
    LobbyShown(Page()).MultiEdit_Text->SetTextA("  the third world is too hard  ");
    // What is typed stands out from the sheet it is typed on.
    EXPECT_GE(PageTest::TypedTextContrast(*LobbyShown(Page()).MultiEdit_Text), 4.5);
    Frames(2);
    EXPECT_TRUE(Snapshot("lobby-feedback-typed"));
    ASSERT_TRUE(Press("btn_Send"));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(100042), Boxes().front().texts.at(0));
    const std::vector<Json::Value> sent = PlatformRequests("/feedback/views/");
    ASSERT_EQ(1u, sent.size()) << "the blank text went nowhere";
    EXPECT_TRUE(sent[0]["sigOk"].asBool()) << "signed with the chat app's key";
    EXPECT_EQ(kPeerChatAppId, sent[0]["query"]["appid"].asString());
    // The stored chat log-in speaks for the player.
    const Json::Value& body = sent[0]["body"];
    EXPECT_EQ("the third world is too hard", body["question"].asString());
    EXPECT_EQ(Sample().openId, body["openid"].asString());
    EXPECT_EQ("sample-access", body["accessToken"].asString());
    EXPECT_EQ(1, body["platID"].asInt());
    EXPECT_EQ(kPeerChatAppId, body["appid"].asString());
}

// What a guest sends keeps the open id the page wrote in front of the text, so that the answer can
// find an account that has no platform name.
TEST_F(LobbyPageTest, AGuestsSentFeedbackCarriesTheOpenIdInFrontOfTheText) {
    Open();
    ASSERT_TRUE(UsePlatformPeer());
    // The guest's platform is set before the feedback opens, because the page writes the open id
    // into the box at that moment.
    SetPlatform(kPlatformGuest);
    mLobby->EnterFeedBack();
    ASSERT_TRUE(Settle());
    const std::string prefix = Text(530309) + VeyGame::SignedInPlayer()->GetOpenId();
    ASSERT_TRUE(LobbyBinds(Page()));
    ZoGUIMultiEditBox* box = LobbyShown(Page()).MultiEdit_Text;
    ASSERT_NE(nullptr, box);
    // The text is added to what the box holds, as a player would type on after the prefix.
    box->SetTextA(box->GetTextA() + " the ice will not melt");
    ASSERT_TRUE(Press("btn_Send"));
    const std::vector<Json::Value> sent = PlatformRequests("/feedback/views/");
    ASSERT_EQ(1u, sent.size());
    const std::string question = sent[0]["body"]["question"].asString();
    EXPECT_EQ(0u, question.rfind(prefix, 0)) << question;
    EXPECT_NE(std::string::npos, question.find("the ice will not melt")) << question;
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(100042), Boxes().back().texts.at(0));
}

TEST_F(LobbyPageTest, TheInvitePromptInvitesOnlyFromItsInviteButtons) {
    Open();
    for (const char* button : {"btn_Close", "btn_CpInviteForce"}) {
        SCOPED_TRACE(button);
        // Taken anew for each button, so the first round's requests do not count in the second.
        const std::size_t asked = SentNow(PkgCS::kCmdFriendInviteLimitReq);
        Page().ShowInviteTalk();
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Press(button));
        ASSERT_TRUE(LobbyBinds(Page()));
        // Both buttons hide the prompt first, so the invite's waiting look may not show before
        // Settle, not even for the button that invites.
        EXPECT_FALSE(LobbyShown(Page()).Panel_LoadingHeart->mVisible) << "not before the hide animation";
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(LobbyShown(Page()).pan_InviteForce->mVisible);
        const bool invites = std::string(button) != "btn_Close";
        EXPECT_EQ(invites, LobbyShown(Page()).Panel_LoadingHeart->mVisible) << "the invite's waiting look";
        // Closing leaves the count as it was and the invite button adds one, so that no request
        // goes out for a player who declined.
        EXPECT_EQ(asked + (invites ? 1 : 0), SentNow(PkgCS::kCmdFriendInviteLimitReq));
        // The waiting look is taken away by hand, so that the next round starts from a page
        // without it.
        Page().ShowInviteWaittingStyle(false);
    }
    SetPlatform(kPlatformGuest);
    Page().ShowInviteTalk();
    EXPECT_FALSE(LobbyShown(Page()).pan_InviteForce->mVisible) << "a guest never sees it";
}

// ---- Figures ----

TEST_F(LobbyPageTest, TheFiguresShowThePetFruitAndShield) {
    Sample().petLevels.clear();  // the lead pet's level gives no bonus
    Open();
    Page().ResetFruitShow();
    ASSERT_TRUE(LobbyBinds(Page()));
    EXPECT_EQ("+0%", LobbyShown(Page()).lab_PetScore->GetTextA()) << "no bonus";
    EXPECT_EQ("+0%", LobbyShown(Page()).lab_PetMoney->GetTextA());
    FruitBulletSystem& fruit = VeyGame::SignedInPlayer()->GetFruitBulletSystem();
    fruit.OnFruitInfoNtf(4, 40, 900, 55);
    fruit.mExtraAttack = 5;
    PetShieldSystem& shield = *VeyGame::SignedInPlayer()->GetPetShieldSystem();
    shield.mLastNtf[0] = 3;
    shield.mLastNtf[1] = 250;
    Page().ResetFruitShow();
    EXPECT_EQ("4", LobbyShown(Page()).lab_lvnum->GetTextA());
    EXPECT_EQ("900", LobbyShown(Page()).ZoGUIPage2_lab_pricenum->GetTextA());
    // The attack is the 40 from the server's notice plus the extra 5. The next fruit shows what it
    // adds to that: 55 less 45 makes 10.
    EXPECT_EQ("45", LobbyShown(Page()).pan_Fruit.lab_At->GetTextA());
    EXPECT_EQ("10", LobbyShown(Page()).pan_NextFruit.lab_At->GetTextA()) << "the next level's gain";
    // The second number of the shield's notice is its value and the first its level.
    EXPECT_EQ("250", Page().m_lab_Sheld->GetTextA());
    EXPECT_EQ("3", Page().m_lab_Sheldnum->GetTextA());
    // The shield of levels 1 to 6 at the 50 pixels of its box, from the lobby's own shield file.
    std::uint32_t lobbyShields = 0;
    std::int32_t firstShield = -1;
    ASSERT_TRUE(
        VeyGame::PetPictureFrames::FindFrame(PvpAssets::kLobbyShieldFrameFile, "Dun_1_0", lobbyShields, firstShield));
    ASSERT_EQ(1u, Page().m_pic_Sheld->mBackFrames.size());
    EXPECT_EQ(lobbyShields, Page().m_pic_Sheld->mBackFrames[0].mFrame.mFrameFile);
    EXPECT_TRUE(PageTest::ShowsIcon(Page().m_pic_Sheld, static_cast<std::uint32_t>(firstShield)));
    // The level reads after the word Lv, just before it on its line.
    const ZoGUILabel* tip = PageTest::ControlOrFail<ZoGUILabel>(Page().m_lab_Sheldnum->mParent, "lab_SheldLvTip");
    EXPECT_EQ("Lv", tip->GetTextA());
    const ZoRect level = Page().m_lab_Sheldnum->GetOwnRealRTAbs();
    // From left to right come the shield's value, the word and the level, none of them overlapping
    // the next.
    EXPECT_LE(Page().m_lab_Sheld->GetOwnRealRTAbs().right, tip->GetOwnRealRTAbs().left);
    EXPECT_LE(tip->GetOwnRealRTAbs().right, level.left);
    EXPECT_LT(level.left - tip->GetOwnRealRTAbs().right, 12);
}

// ---- The holiday ----

TEST_F(LobbyPageTest, TheHolidaySnowFallsOverTheTopOnlyOnAHoliday) {
    // The span reaches from 0 to a far end, so that it covers whatever the clock says. It is set
    // before Open, as the page decides on the snow when it is shown.
    ConfigCenter::SetHoliday(eHoliday_Christmas, 0, 0x7FFFFFFFFFFFull);
    Open();
    ASSERT_TRUE(LobbyBinds(Page()));
    ZoGUIPicture* snow = LobbyShown(Page()).pic_snow1;
    EXPECT_TRUE(snow->mVisible);
    // The picture carries one animation. Its pointer is kept and read again after the holiday, to
    // see the same one stopped.
    ASSERT_EQ(1u, snow->mFireAnimList.size());
    const auto* falling = ZoDynamicCast<ZoGUIActorRef>(snow->mFireAnimList.front());
    ASSERT_NE(nullptr, falling);
    EXPECT_TRUE(falling->mPlay);
    // The lobby's own snow, not a sample animation.
    EXPECT_EQ(Zo2DSActorFileMgr::sInstance->GetFileID("UI/Action/Menu/", "LobbySnow.zoAction", false),
              falling->mActorFile);
    Frames(12);
    EXPECT_TRUE(Snapshot("lobby-holiday-snow"));

    // Shown again after the holiday: hidden and still.
    ConfigCenter::SetHoliday(eHoliday_Christmas, 100, 200);
    Page().Hide(false);
    Page().Show(false);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(snow->mVisible);
    EXPECT_FALSE(falling->mPlay);
}

// ---- Mends ----

TEST_F(LobbyPageTest, ContactLinksOpenOnlyWebAddresses) {
    Open();
    mLobby->EnterFeedBack();
    ASSERT_TRUE(Settle());
    // The web site is the table's second text; the first is the about page's link.
    const std::string web = ConfigCenter::self->GetGameBaseConfig()->GetText(2);
    ASSERT_EQ(0u, web.rfind("http://", 0)) << "the sample's web site";
    const std::size_t opened = UrlOpener::Get()->openedURLs().size();
    ASSERT_TRUE(Press("btn_web"));
    // One press opens one address, the one from the table and unchanged.
    ASSERT_EQ(opened + 1, UrlOpener::Get()->openedURLs().size());
    EXPECT_EQ(web, UrlOpener::Get()->openedURLs().back());

    // The scheme may be in capitals, and both the plain and the secured web scheme pass. Refused
    // are other schemes, a scheme with nothing behind it, an empty text and an address with a
    // space in front.
    const struct {
        const char* address;
        bool opens;
    } kAddresses[] = {
        {"http://127.0.0.1/faq", true},
        {"HTTPS://example.test/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"itms-apps://app/1", false},
        {"http://", false},
        {"", false},
        {" http://example.test/", false},
    };
    for (const auto& c : kAddresses) EXPECT_EQ(c.opens, MainWindow::IsWebAddress(c.address)) << c.address;
}

TEST_F(LobbyPageTest, ARivalsNameIsDrawnAsText) {
    Open();
    ChallengeSystem& challenges = *VeyGame::SignedInPlayer()->GetChallengeSystem();
    challenges.GetPendingAction() = LocalRecord{0, 0, "FRIEND0001"};
    // The rival stands in the PvP ranks.
    auto page = std::make_unique<PkgCS::RankPage>();
    page->construct();
    page->rowCount = 1;
    std::strncpy(page->rows[0].base.openId, "FRIEND0001", sizeof page->rows[0].base.openId - 1);
    // The rank page puts the rival among the known players; the lookup by open id just below finds
    // him because of this, so the order matters.
    challenges.RefreshPVPRankInfo(*page);
    LocalPlayerInfo* rival = challenges.GetPlayerBaseInfoPtrByUin("FRIEND0001");
    ASSERT_NE(nullptr, rival);
    // The name holds a format mark and a markup tag. The label has to give both back letter for
    // letter, neither filled in nor taken as style.
    rival->name = "%s<b>x";
    Page().ChallToItemPage();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(LobbyBinds(Page()));
    EXPECT_EQ("%s<b>x", LobbyShown(Page()).lab_name->GetTextA());
}

// ---- Start-up chain and frame update ----

TEST_F(LobbyPageTest, APendingChallengeLocksTheSwiperAndShowsThePvpStart) {
    Open();
    // The pet tutorial is over (its last stage reached, the newbie pet sent), so the chain
    // reaches the PvP steps.
    PkgCS::petattr attr{};
    attr.value1 = 0x18;
    VeyGame::SignedInPlayer()->GetPetSystem()->SetPetAttr(attr);
    // The record is in place before the start-up chain runs, since the chain looks for a prepared
    // challenge.
    VeyGame::SignedInPlayer()->GetChallengeSystem()->GetPendingAction() = LocalRecord{0, 0, "FRIEND0001"};
    mLobby->CheckPreRank();
    ASSERT_TRUE(LobbyBinds(Page()));
    // The swiper is locked while the challenge stands, so the player cannot swipe away from it,
    // and the start button is the one for PvP.
    EXPECT_FALSE(LobbyShown(Page()).swip_main->mCanMove);
    EXPECT_TRUE(LobbyShown(Page()).pan_startPVP->mVisible);
    // The challenge is now marked as dropped. The second run of the chain leaves the item page for
    // the match page instead of locking it again.
    VeyGame::SignedInPlayer()->GetChallengeSystem()->mPendingDropped = true;
    mLobby->CheckPreRank();
    EXPECT_EQ(kUIStatusMatch, mLobby->TopUIStatus());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(OnMatchLobby());
}

TEST_F(LobbyPageTest, TheHeartSplashComesOnTheFirstFrameAfterTwoSeconds) {
    Open();
    // Quarter seconds add up exactly: eight of them make 2.0, the ninth goes past.
    // A splash shows one glittering heart; between splashes the hearts are put out here.
    ASSERT_LT(0, Page().GetHeartNum());
    // Puts out the hearts of both swiper pages without an animation, so that one seen afterwards
    // must come from a new splash.
    auto putOut = [this] {
        for (const auto& page : Page().mPages) {
            for (ZoGUILabel* heart : page.goldenHearts) SetVisibleAtOnce(heart, false);
        }
    };
    auto splashed = [this] {
        const auto& hearts = Page().mPages[0].goldenHearts;
        return std::any_of(hearts.begin(), hearts.end(), [](const ZoGUILabel* h) { return h->mVisible; });
    };
    putOut();
    bool seen = false;
    // Opening the lobby has already used up an unknown part of the two seconds. Up to 12 quarter
    // seconds run until a splash is seen, and that splash is the point from which the next is
    // timed.
    for (int i = 0; i < 12 && !seen; ++i) {
        Advance(250);
        seen = splashed();
    }
    ASSERT_TRUE(seen);
    putOut();
    // Eight steps bring the sum to exactly 2.0, which is not yet past the limit, so no heart may
    // show in any of them. The step after the loop makes 2.25 and brings the splash.
    for (int i = 0; i < 8; ++i) {
        Advance(250);
        EXPECT_FALSE(splashed()) << "2.0 s have added up, not more: step " << i;
    }
    Advance(250);
    EXPECT_TRUE(splashed());
}

}  // namespace
}  // namespace LobbyTest
