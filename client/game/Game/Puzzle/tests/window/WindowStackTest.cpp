// Level mode's window stack in the whole game: the pages it takes from the lobby's level button
// on, the enter and roll-back sequences with the front window, the bars and the calls the pages
// get, the game events it routes, and what it leaves behind when its scene goes.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AboutUIImpl.h"
#include "ActivitySystem.h"
#include "BuyShopImpl.h"
#include "CommonEvent.h"
#include "CommonGiftBoxImpl.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GiftController.h"
#include "LevelCommon_GiftBinder.h"
#include "LevelGiveHeartBinder.h"
#include "LevelModeTestSupport.h"
#include "LevellockBinder.h"
#include "MailBoxWnd.h"
#include "MaxStarWindowImpl.h"
#include "MessageBoxGUIImpl.h"
#include "PageTouch.h"
#include "PopupGUI.h"
#include "PuzzleBigMapImpl.h"
#include "PuzzleCommonDownImpl.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzleDetailImpl.h"
#include "PuzzleFeedBackImpl.h"
#include "PuzzleMapUnlockImpl.h"
#include "PuzzleMonsterMapImpl.h"
#include "PuzzlePropImpl.h"
#include "PuzzleScrollMapImpl.h"
#include "PuzzleSendHeartImpl.h"
#include "PuzzleSystem.h"
#include "ReadableStage.h"
#include "ReplySets.h"
#include "ScoreShopBinder.h"
#include "SettingConfig.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "VeyGameSettingUIImpl.h"
#include "VeyUI_SettingBinder.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPicture.h"
#include "ZoGUISwitch.h"
#include "ZoMemberSlot.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;
using VeyGame::WndType;
using Stack = std::vector<WndType>;

// Runs the whole game's level mode in a fixture that enters it on stage six, then checks
// PuzzleWindowComp's window stack together with the pages it drives. Tests plant a stack with
// Start, or reach one through a button, an event number or a direct call, and then read back
// mWndStack, mCurWndType, the pages' visibility, the open boxes and the requests sent to the fake
// server. The page objects live in a registry outside the component and point back to it through
// mPuzzleWindowComp, so ownership of the bars is checked when level mode opens, hands them over or
// goes. Checks on hiding pages also accept a hide animation that is still playing, and checks on
// requests let frames pass first.
class WindowStack : public LevelMode {
protected:
    // The base fixture comes first, then the stage, then the entry into level mode. The entry is a
    // fatal check because the tests use mComp without testing it for null; a fatal failure in
    // SetUp keeps the test body from running.
    void SetUp() override {
        LevelMode::SetUp();
        OnStageSix();
        ASSERT_TRUE(EnterLevelMode());
    }
    // The stack as a test sets it up: its windows, the last in front.
    void Start(const Stack& stack) {
        // This writes the stack and nothing else: no page is shown, hidden or told. A test that
        // needs a page in its visited state has to bring it there itself, as the item page's
        // Show(false) does before event 620.
        mComp->mWndStack = stack;
        // The front type is kept beside the stack and has to agree with its last entry, with 0
        // standing for an empty stack. Setting one without the other would start a test from a
        // state of its own making.
        mComp->mCurWndType = stack.empty() ? 0 : stack.back();
    }
    bool HeadShown() const { return PageShown(VeyGame::PanelType_PuzzleCommonHead); }
    bool DownShown() const { return PageShown(VeyGame::PanelType_PuzzleCommonDown); }
    // Whether a page lies behind another on the desktop (the front child first).
    static bool Behind(const ZoGUIControl* back, const ZoGUIControl* front) {
        // The order only means something between children of one parent, so pages under different
        // parents give false. The null test comes first because two pages without a parent would
        // otherwise pass as siblings and the next line would go through a null pointer.
        if (back->mParent == nullptr || back->mParent != front->mParent) return false;
        const auto& pages = back->mParent->mChildren;
        auto at = [&pages](const ZoGUIControl* page) {
            return std::distance(pages.begin(), std::find(pages.begin(), pages.end(), page));
        };
        // The front child has index 0, so a larger index lies further back. With the front page at
        // 0 and the back page at 3, 0 < 3 gives true; a page compared with itself gives false.
        return at(front) < at(back);
    }
    bool LobbyAsked() const {
        // The way to the lobby passes through several states, and a check may land in any of them:
        // the load still pending, the lobby already current, or the screen up between scenes. The
        // screen is accepted without asking which scene it covers.
        return Loader().GetPendingType() == VeyGame::LOAD_MAINWINDOW ||
               Loader().GetCurrentType() == VeyGame::LOAD_MAINWINDOW || Loader().IsScreened();
    }
};

// Nothing is planted here: SetUp's own entry into level mode is the subject. The owner pointers
// matter as much as visibility, since the pages are shared with other scenes and reach level mode
// through them.
TEST_F(WindowStack, TheLobbyButtonOpensTheScrollMapWithBothBarsAndOwnsEveryPage) {
    EXPECT_EQ((Stack{PuzzleWindowComp::kWndScrollMap}), mComp->mWndStack);
    auto* scroll = Page<VeyGame::PuzzleScrollMapImpl>(VeyGame::PanelType_PuzzleScrollMap);
    ASSERT_NE(nullptr, scroll);
    EXPECT_TRUE(scroll->mVisible);
    EXPECT_EQ(0, scroll->mWorldType) << "entered from the lobby";
    EXPECT_TRUE(HeadShown());
    EXPECT_TRUE(DownShown());
    // Existing and being shown are separate states: the overview page is required to exist further
    // down, yet must be hidden now.
    EXPECT_FALSE(PageShown(VeyGame::PanelType_PuzzleBigMap)) << "the world overview stays hidden";
    auto* head = Page<VeyGame::PuzzleCommonHeadImpl>(VeyGame::PanelType_PuzzleCommonHead);
    ASSERT_NE(nullptr, head);
    auto* down = Page<VeyGame::PuzzleCommonDownImpl>(VeyGame::PanelType_PuzzleCommonDown);
    ASSERT_NE(nullptr, down);
    // The top bar carries one owner pointer per scene that can use it. Taking it over means
    // setting level mode's and having the lobby's cleared; with both set, two scenes would own one
    // bar.
    EXPECT_EQ(mComp, head->mPuzzleWindowComp);
    EXPECT_EQ(nullptr, head->mMainWindowComp) << "the lobby let go of the bar";
    EXPECT_EQ(mComp, down->mPuzzleWindowComp);
    ASSERT_NE(nullptr, Page<VeyGame::PuzzleDetailImpl>(VeyGame::PanelType_PuzzleDetail));
    ASSERT_NE(nullptr, Page<VeyGame::MailBoxWnd>(VeyGame::PanelType_MailBox));
    ASSERT_NE(nullptr, Page<VeyGame::BuyShopImpl>(VeyGame::PanelType_BuyShop));
    ASSERT_NE(nullptr, Page<VeyGame::PuzzleBigMapImpl>(VeyGame::PanelType_PuzzleBigMap));
    ASSERT_NE(nullptr, Page<VeyGame::PuzzleFeedBackImpl>(VeyGame::PanelType_PuzzleFeedBack));
    ASSERT_NE(nullptr, Page<VeyGame::PuzzleSendHeartImpl>(VeyGame::PanelType_PuzzleSendHeart));
    ASSERT_NE(nullptr, Page<VeyGame::PuzzleMapUnlockImpl>(VeyGame::PanelType_PuzzleMapUnlock));
    EXPECT_EQ(mComp, Page<VeyGame::PuzzleDetailImpl>(VeyGame::PanelType_PuzzleDetail)->mPuzzleWindowComp);
    EXPECT_EQ(mComp, Page<VeyGame::MailBoxWnd>(VeyGame::PanelType_MailBox)->mPuzzleWindowComp);
    EXPECT_EQ(mComp, Page<VeyGame::BuyShopImpl>(VeyGame::PanelType_BuyShop)->mPuzzleWindowComp);
    EXPECT_EQ(mComp, Page<VeyGame::PuzzleBigMapImpl>(VeyGame::PanelType_PuzzleBigMap)->mPuzzleWindowComp);
    EXPECT_EQ(mComp, Page<VeyGame::PuzzleFeedBackImpl>(VeyGame::PanelType_PuzzleFeedBack)->mPuzzleWindowComp);
    EXPECT_FALSE(Page<VeyGame::PuzzleSendHeartImpl>(VeyGame::PanelType_PuzzleSendHeart)->mVisible);
    EXPECT_FALSE(Page<VeyGame::PuzzleMapUnlockImpl>(VeyGame::PanelType_PuzzleMapUnlock)->mVisible);
    // Folding the count to 1 or 0 asks for at least one request and leaves the exact number open,
    // so a repeated request does not fail the test.
    EXPECT_EQ(1u, Sent(PkgCS::kCmdMailGetCountReq).size() > 0 ? 1u : 0u) << "the mail counts were asked for";
    EXPECT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-mode-scroll-map"));
}

// Coming back into level mode (as a stage's return does), the bars show what the server last sent.
TEST_F(WindowStack, LevelModeShowsTheGoldAndDiamondsTheServerLastSent) {
    // The check on gold further down proves something only if the planted 1 differs from the
    // server's amount. Should the sample player's gold ever become 1, this stops the test instead
    // of letting it pass for nothing.
    ASSERT_NE(1u, VeyGame::SignedInPlayer()->GetServerGold());
    VeyGame::SignedInPlayer()->SetGold(1);
    VeyGame::SignedInPlayer()->SetDiamond(2);
    // Level mode is entered again from within level mode. The entry may replace the component, so
    // the rest of the test looks it up by name and leaves mComp alone.
    Loader().EnterPuzzle();
    bool opened = false;
    for (int i = 0; i < 400 && !opened; ++i) {
        // A frame runs before the first check because the scene to be entered is also the one
        // being left: checked at once, the conditions could still describe the old visit.
        Frames(1);
        // All three are needed: the right scene is current, no screen covers it, and its component
        // can be found. If they do not come together within 400 frames, the fatal check after the
        // loop ends the test.
        opened = Loader().GetCurrentType() == VeyGame::LOAD_PUZZLEWINDOW && !Loader().IsScreened() &&
                 ComponentOf<PuzzleWindowComp>("PuzzleWindow") != nullptr;
    }
    ASSERT_TRUE(opened);
    EXPECT_EQ(VeyGame::SignedInPlayer()->GetServerGold(), VeyGame::SignedInPlayer()->GetGold());
    EXPECT_EQ(VeyGame::SignedInPlayer()->GetServerDiamond(), VeyGame::SignedInPlayer()->GetDiamond());
}

TEST_F(WindowStack, EnterAndRollBackSequencesMoveTheFrontWindowAndTheBars) {
    using W = PuzzleWindowComp;
    auto* detail = Page<VeyGame::PuzzleDetailImpl>(VeyGame::PanelType_PuzzleDetail);
    auto* scroll = Page<VeyGame::PuzzleScrollMapImpl>(VeyGame::PanelType_PuzzleScrollMap);
    auto* settings = Page<VeyGame::VeyGameSettingUIImpl>(VeyGame::PanelType_Setting);
    auto* shop = Page<VeyGame::BuyShopImpl>(VeyGame::PanelType_BuyShop);
    ZoGUIControl* cardBody = Find(VeyGame::PanelType_PuzzleDetail, "pan_Ani");
    // The card's title number is the trace of a refresh: it is blanked before a step and compared
    // with the current stage after it.
    auto* cardNumber = dynamic_cast<ZoGUILabel*>(Find(VeyGame::PanelType_PuzzleDetail, "lab_titlenum"));
    ASSERT_NE(nullptr, cardBody);
    ASSERT_NE(nullptr, cardNumber);
    // What the stack did to the card: nothing; filled for the current stage and shown; its body
    // popped out; both.
    enum class Card { kAlone, kShown, kLeaves, kShownAndLeaves };
    // The lambdas capture nothing, so they convert to the plain function pointer run, and a row
    // can hold its step as data. The component is passed in as an argument for the same reason.
    const struct {
        const char* name;
        Stack start;
        void (*run)(PuzzleWindowComp&);
        Stack stack;
        WndType front;
        bool head;
        // The entry the scroll map is shown for by the step, -1 when the step does not show it.
        int scrollShownFor;
        Card card;
    } kCases[] = {
        {"card over the scroll map",
         {W::kWndScrollMap},
         [](PuzzleWindowComp& c) { c.EnterPuzzleDetail(5, 0, true); },
         {W::kWndScrollMap, W::kWndDetail},
         W::kWndDetail,
         true,
         -1,
         Card::kShown},
        {"card back to the scroll map",
         {W::kWndScrollMap, W::kWndDetail},
         [](PuzzleWindowComp& c) { c.RollBack(); },
         {W::kWndScrollMap},
         W::kWndScrollMap,
         true,
         2,
         Card::kLeaves},
        {"card back to a small map shows nothing",
         {W::kWndSmallMap, W::kWndDetail},
         [](PuzzleWindowComp& c) { c.RollBack(); },
         {W::kWndSmallMap},
         W::kWndSmallMap,
         false,
         -1,
         Card::kLeaves},
        {"unpushed card leaves first",
         {W::kWndScrollMap},
         [](PuzzleWindowComp& c) {
             // The last argument decides whether the card is pushed. With false the stack remains
             // {kWndScrollMap} although the card is on screen.
             c.EnterPuzzleDetail(3, 1, false);
             // The roll-back removes the last entry of the stack, and that is the scroll map,
             // since the card was never entered. One entry minus one leaves the stack empty, which
             // sends the player to the lobby.
             c.RollBack();
         },
         {},
         0,
         false,
         -1,
         Card::kShownAndLeaves},
        {"gold over hearts is one shop entry",
         {W::kWndScrollMap, W::kWndBuyHeart},
         [](PuzzleWindowComp& c) { c.EnterBuyShop(W::kWndBuyGold, true); },
         {W::kWndScrollMap, W::kWndBuyGold},
         W::kWndBuyGold,
         true,
         -1,
         Card::kAlone},
        {"the unlock returns to the scroll map",
         {W::kWndScrollMap, W::kWndSetting, W::kWndAbout},
         [](PuzzleWindowComp& c) { c.EnterPuzzleScrollMapAfterUnlock(); },
         {W::kWndScrollMap},
         W::kWndScrollMap,
         true,
         4,
         Card::kAlone},
        {"no unlock return without the scroll map",
         {W::kWndActivityMap, W::kWndSetting},
         [](PuzzleWindowComp& c) { c.EnterPuzzleScrollMapAfterUnlock(); },
         {W::kWndActivityMap, W::kWndSetting},
         W::kWndSetting,
         true,
         -1,
         Card::kAlone},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Start(c.start);
        // -1 is a value the page does not take by itself in these steps, so it works as a marker.
        // Opening the card over the map leaves it at -1, while rolling back from the card shows
        // the map with entry 2.
        scroll->mWorldType = -1;  // no entry: shown by the step when it holds one again
        // The card as its stack has it: its body shown when it is on the stack, else hidden; its
        // stage number blank, so that a refresh shows.
        const bool cardOn = std::count(c.start.begin(), c.start.end(), W::kWndDetail) > 0;
        // Start does not touch the pages, so the card's page and body are put into the state the
        // planted stack implies. Without this, a row would inherit the card as the row before it
        // left it.
        cardOn ? detail->Show(false) : detail->Hide(false);
        VeyGame::SetVisibleAtOnce(cardBody, cardOn);
        cardNumber->SetTextA("");
        // No start stack in the table holds kWndProp, so the lookup must fail. It runs before the
        // step, and the comparison after it shows that a failed search removes nothing.
        const bool lookedUp = mComp->IsWndInStack(W::kWndProp);
        EXPECT_FALSE(lookedUp);
        EXPECT_EQ(c.start, mComp->mWndStack) << "IsWndInStack leaves the stack alone";
        c.run(*mComp);
        // The number is compared with the model's current stage, not with a figure from the row,
        // so it also shows that the step made its stage the current one before filling the card.
        // It is read before the next frame, which means the refresh has to happen within the step
        // itself.
        const bool refreshed =
            !cardNumber->GetTextA().empty() &&
            cardNumber->GetTextA() == std::to_string(VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId);
        Frames(1);
        EXPECT_EQ(c.stack, mComp->mWndStack);
        // The front type is compared only while something is on the stack; the 0 in the row that
        // ends empty is not checked.
        if (!c.stack.empty()) {
            EXPECT_EQ(c.front, mComp->mCurWndType);
        }
        if (c.stack.empty()) {
            EXPECT_TRUE(LobbyAsked()) << "an empty stack returns to the lobby";
        }
        // The flag works one way: true demands the top bar, false makes no claim about it, so a
        // false row passes with the bar shown or hidden.
        if (c.head) {
            EXPECT_TRUE(HeadShown());
        }
        // This catches both errors: a map shown when it should have been left alone no longer
        // reads -1, and a map shown with the wrong entry reads another number.
        EXPECT_EQ(c.scrollShownFor, scroll->mWorldType);
        if (c.scrollShownFor >= 0) {
            EXPECT_TRUE(scroll->mVisible);
        }
        // The card's body pops in or out: its animation is let run out, unless the lobby is on its
        // way (then popping out is enough).
        for (int i = 0; i < 30 && !c.stack.empty() && cardBody->mAnimKeyCtrl->mPlay; ++i) Frames(1);
        // Right after a pop-out starts, the body is still visible and only its animation plays, so
        // either sign counts as leaving. The same test would be true during a pop-in, which is why
        // the wait above has to come first.
        const bool leaving = !cardBody->mVisible || cardBody->mAnimKeyCtrl->mPlay;
        switch (c.card) {
            case Card::kAlone:
                EXPECT_EQ(cardOn, detail->mVisible);
                EXPECT_EQ(cardOn, cardBody->mVisible);
                EXPECT_FALSE(refreshed);
                break;
            case Card::kShown:
                EXPECT_TRUE(detail->mVisible);
                EXPECT_TRUE(cardBody->mVisible);
                // The body must be visible and at rest here; a card that had not finished popping
                // in within the wait would fail.
                EXPECT_FALSE(leaving);
                EXPECT_TRUE(refreshed);
                break;
            case Card::kLeaves:
                EXPECT_TRUE(leaving);
                // Going back must not refill the card: the title blanked before the step has to be
                // blank still.
                EXPECT_FALSE(refreshed);
                break;
            case Card::kShownAndLeaves:
                EXPECT_TRUE(detail->mVisible) << "the page's own flag stays";
                EXPECT_TRUE(leaving);
                EXPECT_TRUE(refreshed);
                break;
        }
        if (c.stack.empty()) break;  // the lobby is on its way: the last row
    }
    (void)settings;
    (void)shop;
}

TEST_F(WindowStack, SettingsAndShopsOpenOverTheMapWithADarkBottomBar) {
    auto* down = Page<VeyGame::PuzzleCommonDownImpl>(VeyGame::PanelType_PuzzleCommonDown);
    ASSERT_NE(nullptr, down);
    auto* settings = Page<VeyGame::VeyGameSettingUIImpl>(VeyGame::PanelType_Setting);
    ASSERT_NE(nullptr, settings);
    VeyGame::VeyUI_SettingBinder settingsShown;
    ASSERT_TRUE(settingsShown.Bind(settings));
    // Stored volumes the sliders do not show yet: the page fills them when it opens.
    VeyGame::SettingConfig& stored = *VeyGame::ConfigCenter::self->GetSettingConfig();
    // Two different values, so that each slider can be matched to its setting: the 37 of
    // mSfxVolume is expected on pan_MusicAN_Sl_Sound and the 64 of mMusicVolume on
    // pan_SoundAN_Sl_Sound. Equal values would let a swap pass.
    stored.mSfxVolume = 37;
    stored.mMusicVolume = 64;
    // A small map's bar: its star boxes and no mail button.
    down->mStarReward->mSmallMapId = 1;
    ASSERT_NE(nullptr, Find(VeyGame::PanelType_PuzzleCommonDown, "btn_mailbox"));
    ASSERT_NE(nullptr, Find(VeyGame::PanelType_PuzzleCommonDown, "pic_BlackBG"));
    // Hidden on purpose, like the small map id planted above: the settings page has to bring the
    // button back and set the id to -1, and neither would show if the bar already stood that way.
    Find(VeyGame::PanelType_PuzzleCommonDown, "btn_mailbox")->Hide(false);
    // The real button is pressed instead of calling the component, so the route from the bar
    // through its owner pointer is covered along with the sound.
    ASSERT_TRUE(Press("btn_setting"));
    EXPECT_EQ((Stack{PuzzleWindowComp::kWndScrollMap, PuzzleWindowComp::kWndSetting}), mComp->mWndStack);
    EXPECT_TRUE(settings->mVisible);
    EXPECT_EQ(37u, settingsShown.pan_MusicAN_Sl_Sound->mSliderValue);
    EXPECT_EQ(64u, settingsShown.pan_SoundAN_Sl_Sound->mSliderValue);
    const ZoGUIControl* card = settingsShown.pan_Setting;
    // The null test guards the second half: a control without an animation controller fails the
    // check instead of crashing the test.
    EXPECT_TRUE(card->mAnimKeyCtrl != nullptr && card->mAnimKeyCtrl->mPlay) << "the card's show animation";
    EXPECT_FALSE(HeadShown()) << "the top bar goes with the map";
    EXPECT_TRUE(Find(VeyGame::PanelType_PuzzleCommonDown, "pic_BlackBG")->mVisible);
    EXPECT_EQ(-1, down->mStarReward->mSmallMapId) << "the bar left the small map";
    EXPECT_TRUE(Find(VeyGame::PanelType_PuzzleCommonDown, "btn_mailbox")->mVisible);
    EXPECT_TRUE(Heard(298)) << "the button sound";

    // The shop goes on top of the settings, so the stack is scroll map, settings, diamonds, and
    // the two roll-backs peel off one entry at a time. The top bar follows the front window: gone
    // for the settings, back for the shop, and shown again for the map.
    mComp->EnterBuyShop(PuzzleWindowComp::kWndBuyDiamond, true);
    auto* shop = Page<VeyGame::BuyShopImpl>(VeyGame::PanelType_BuyShop);
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(VeyGame::BuyShopImpl::kPageDiamond, shop->mOpenPage);
    EXPECT_TRUE(HeadShown());
    mComp->RollBack();
    EXPECT_EQ(PuzzleWindowComp::kWndSetting, mComp->mCurWndType);
    mComp->RollBack();
    EXPECT_EQ((Stack{PuzzleWindowComp::kWndScrollMap}), mComp->mWndStack);
    EXPECT_TRUE(HeadShown());
    EXPECT_TRUE(DownShown());
}

TEST_F(WindowStack, RefusedStartsAndClosedActivitiesUnwindToTheLobby) {
    using W = PuzzleWindowComp;
    auto* prop = Page<VeyGame::PuzzlePropImpl>(VeyGame::PanelType_PuzzleProp);
    ASSERT_NE(nullptr, prop);
    // No activity map is on this stack, so the refused start finds nowhere to stop and all three
    // entries go. With the activity map among them the unwinding stops there, as the next test
    // shows.
    Start({W::kWndScrollMap, W::kWndDetail, W::kWndProp});
    prop->Show(false);
    // A precondition for the check further down: mEntered must have been set by Show, or finding
    // it false after the event would prove nothing.
    ASSERT_TRUE(prop->mEntered);
    Post(620);
    EXPECT_TRUE(mComp->mWndStack.empty()) << "12 is never on the stack: 620 unwinds it all";
    EXPECT_TRUE(LobbyAsked());
    EXPECT_TRUE(!prop->mVisible || prop->mAnimKeyCtrl->mPlay) << "the item page hides";
    EXPECT_FALSE(prop->mEntered) << "and its visit ends, its preview given back";
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(100013), Boxes().front().texts.at(0));
}

TEST_F(WindowStack, ARefusedStartInAnActivityReturnsToItsMapUnderTheBox) {
    using W = PuzzleWindowComp;
    // The first number is the activity, the second the map. The event is expected to keep activity
    // 6 in the current stage and to set only the stage number to 0.
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID = VeyGame::MapIDStruct{6, 1};
    Start({W::kWndScrollMap, W::kWndActivityMap, W::kWndDetail, W::kWndProp});
    Post(620);
    // Four entries shrink to two: the item page and the card go, the activity map remains as the
    // new front with the scroll map beneath it.
    EXPECT_EQ((Stack{W::kWndScrollMap, W::kWndActivityMap}), mComp->mWndStack);
    EXPECT_EQ(6, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.activityId);
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId);
    ASSERT_NE(nullptr, mComp->mMonsterMap);
    EXPECT_TRUE(mComp->mMonsterMap->mVisible) << "the activity map shown again";
    // Shown again by going back, the page gets entry 2, the same value the scroll map gets on a
    // roll-back; a fresh entry through event 656 gives 0.
    EXPECT_EQ(2, mComp->mMonsterMap->mWorldType);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(100013), Boxes().front().texts.at(0));
    Frames(1);  // the open box steps back in front of the pages shown again
    EXPECT_TRUE(BoxInFront());
    EXPECT_TRUE(AnswerBox(0));
}

TEST_F(WindowStack, AClosedActivityUnwindsAndForgetsTheMap) {
    using W = PuzzleWindowComp;
    Start({W::kWndScrollMap, W::kWndDetail});
    Post(651);
    EXPECT_TRUE(mComp->mWndStack.empty());
    EXPECT_TRUE(LobbyAsked());
    // Here the activity itself is dropped along with the stack, unlike after a refused start,
    // which keeps the activity number.
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID.activityId);
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID.mapId);
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(530344), Boxes().front().texts.at(0));
}

TEST_F(WindowStack, EveryEventReachesItsPage) {
    auto* send = Page<VeyGame::PuzzleSendHeartImpl>(VeyGame::PanelType_PuzzleSendHeart);
    auto* unlock = Page<VeyGame::PuzzleMapUnlockImpl>(VeyGame::PanelType_PuzzleMapUnlock);
    auto* mall = Page<VeyGame::ShoppingMallUIImpl>(VeyGame::PanelType_ShoppingMall);
    auto* gift = Page<VeyGame::CommonGiftBoxImpl>(VeyGame::PanelType_CommonGiftBox);
    auto* scroll = Page<VeyGame::PuzzleScrollMapImpl>(VeyGame::PanelType_PuzzleScrollMap);
    VeyGame::LevellockBinder unlockShown;
    ASSERT_TRUE(unlockShown.Bind(unlock));
    VeyGame::LevelGiveHeartBinder sendShown;
    ASSERT_TRUE(sendShown.Bind(send));
    // The score shop's replies: a draw without its prizes reveals nothing, a refused package says so.
    VeyGame::ScoreShopBinder mallShown;
    ASSERT_TRUE(mallShown.Bind(mall));
    // Taken as a base because the checks are about what each event adds: 745 must leave the count
    // alone and 750 must raise it by exactly one.
    const std::size_t boxes = Boxes().size();
    Post(745);
    EXPECT_FALSE(mallShown.pan_once->mVisible);
    EXPECT_FALSE(mallShown.pan_10pet->mVisible);
    EXPECT_EQ(boxes, Boxes().size());
    Post(750);
    ASSERT_EQ(boxes + 1, Boxes().size());
    EXPECT_EQ(Text(VeyGame::kTextBuyFailed), Boxes().back().texts.at(0));
    // The sample player has a gift box ready: the gift message's confirm opens another one.
    auto* confirm = VeyGame::FindControl<ZoGUIButton>(
        VeyGame::PopupGUI::self->GetMessageBox()->GetMessagePanel(VeyGame::GiftController::kOpenPanel),
        "btn_ConfirmCon");
    ASSERT_NE(nullptr, confirm);
    // Emptied first, so that the "1" found afterwards can only have been written by the event.
    confirm->mUserText.clear();
    Post(482);
    EXPECT_EQ("1", confirm->mUserText);
    // The level map pages' events, each seen by what it changes on its page: the ranking's loading
    // marks gone (151), the next map's friends or the line that there are none (173), the lock's
    // effects of a shown unlock (652), a refused unlock's text (653), and a failed (158) and a sent
    // heart (157) on the scroll map's stage 3.
    for (ZoGUIControl* row : {sendShown.GiveHeartList->mHeadItem, sendShown.GiveHeartList->mTailItem}) {
        ASSERT_NE(nullptr, row);
        PageTest::ControlOrFail<ZoGUIControl>(row, "pic_Loading")->mVisible = true;
    }
    Post(151);
    for (ZoGUIControl* row : {sendShown.GiveHeartList->mHeadItem, sendShown.GiveHeartList->mTailItem}) {
        EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIControl>(row, "pic_Loading")->mVisible);
    }
    // Both lines start hidden and the check asks for them to differ afterwards, so exactly one
    // must appear. Which one depends on the sample's friends and is left open.
    unlockShown.lab_friendtips->mVisible = false;
    unlockShown.lab_nofriend->mVisible = false;
    Post(173);
    EXPECT_NE(unlockShown.lab_friendtips->mVisible, unlockShown.lab_nofriend->mVisible);
    unlock->Show(false);
    unlockShown.pic_lock->mVisible = true;
    Post(652);
    EXPECT_FALSE(unlockShown.pic_lock->mVisible);
    EXPECT_TRUE(unlockShown.pic_AniShake->mVisible);
    unlock->Hide(false);
    Post(653);
    ASSERT_FALSE(Boxes().empty());
    // The box from the refused package may still be waiting, so the newest one is read from the
    // back of the list.
    EXPECT_EQ(Text(VeyGame::kTextUnlockRefused), Boxes().back().texts.at(0));
    while (!Boxes().empty()) ASSERT_TRUE(AnswerBox(0));
    VeyGame::StageUI* stage3 = nullptr;
    // The maps are taken by reference because the address of a stage found in them is kept. From a
    // copy, stage3 would point into an object that ends with the loop step, and its button could
    // no longer be followed through the events below.
    for (auto& map : scroll->GetSmallMapUIs()) {
        auto found = map.second.m_StageUIs.find(3);
        if (found != map.second.m_StageUIs.end()) stage3 = &found->second;
    }
    ASSERT_NE(nullptr, stage3) << "a friend stands on stage 3";
    // Each heart event starts from a disabled button. It is disabled again between the two, or the
    // second check would merely see what the first event did.
    VeyGame::SetControlActive(stage3->m_btn_giveheart, false);
    Post(158, std::string("FRIEND0001"));
    EXPECT_TRUE(stage3->m_btn_giveheart->mEnable) << "a failed heart frees the button";
    VeyGame::SetControlActive(stage3->m_btn_giveheart, false);
    // Values travel with the events that carry them: the mailbox's receipt shows the count.
    auto* mail = Page<VeyGame::MailBoxWnd>(VeyGame::PanelType_MailBox);
    ASSERT_NE(nullptr, mail);
    VeyGame::VeyUI_MailBoxBinder mailShown;
    ASSERT_TRUE(mailShown.Bind(mail));
    // Four different numbers, so the label tells which one was taken: "4" is the last value sent.
    Post(163, 1, 2, 3, 4);
    EXPECT_TRUE(mailShown.MailReceiveTipPanel->mVisible);
    EXPECT_EQ("4", mailShown.lab_RewardItemNum->GetTextA());
    mail->ShowMainPanel();
    Post(157, std::string("FRIEND0001"), std::int32_t(0));
    EXPECT_TRUE(stage3->m_btn_giveheart->mEnable) << "the scroll map is shown: a sent heart frees the button too";
    bool locked = true;
    // The event holds the address of locked, not its value. The same object can therefore be sent
    // twice: changing the variable in between turns the lock into an unlock. The variable has to
    // outlive both sends.
    VeyGame::CommonEvent lock(Talum::kEventTypeEntity, 456, &locked, false);
    Talum::GUIManager::self->OnEvent(&lock);
    ASSERT_NE(nullptr, Find("pic_Passuntouch"));
    EXPECT_TRUE(Find("pic_Passuntouch")->mVisible);
    VeyGame::LevelCommon_GiftBinder giftShown;
    ASSERT_TRUE(giftShown.Bind(gift));
    EXPECT_TRUE(giftShown.pic_Passuntouch->mVisible) << "the gift box is locked with the map";
    locked = false;
    Talum::GUIManager::self->OnEvent(&lock);
    ASSERT_NE(nullptr, Find(VeyGame::PanelType_PuzzleCommonDown, "pic_Passuntouch"));
    EXPECT_FALSE(Find(VeyGame::PanelType_PuzzleCommonDown, "pic_Passuntouch")->mVisible);

    // A page the component does not hold is skipped.
    mComp->mMailBox = nullptr;
    mComp->mMapUnlock = nullptr;
    Post(163, 1, 2, 3, 9);
    // The page is shown and its lock made visible, the very state in which event 652 took the lock
    // away earlier. The lock staying now can only come from the cleared pointer.
    unlock->Show(false);
    unlockShown.pic_lock->mVisible = true;
    Post(652);
    EXPECT_EQ("4", mailShown.lab_RewardItemNum->GetTextA());
    EXPECT_TRUE(unlockShown.pic_lock->mVisible) << "the unlock page let go is left alone";
    unlock->Hide(false);
}

// The item page's and the top bar's events, each seen in what it changes on the shown item page.
TEST_F(WindowStack, TheItemPageAndTheTopBarTakeTheirEvents) {
    auto* prop = Page<VeyGame::PuzzlePropImpl>(VeyGame::PanelType_PuzzleProp);
    // The page is entered through the component here, not planted with Start, so that it is filled
    // and shown as in play before the events arrive.
    mComp->EnterPuzzleProp(true);
    Frames(2);
    ASSERT_TRUE(prop->mVisible);
    auto control = [this](const char* name) { return Find(VeyGame::PanelType_PuzzleProp, name); };
    auto bar = [this](const char* name) { return Find(VeyGame::PanelType_PuzzleCommonHead, name); };

    // The start accepted or refused: the start button is pressed again.
    VeyGame::SetControlActive(control("btn_start"), false);
    Post(619);
    EXPECT_TRUE(control("btn_start")->mEnable);
    // The activity's boxes: two ready show the gift.
    VeyGame::SignedInPlayer()->GetActivitySystem()->mReadyBoxes = 2;
    Post(493);
    EXPECT_TRUE(control("pic_gift")->mVisible);
    EXPECT_FALSE(control("pic_nogift")->mVisible);
    // The ticket purchase: refused, its panel goes and a box says so; bought, outside an activity,
    // the diamonds are asked for.
    VeyGame::SetVisibleAtOnce(control("pan_buyflower"), true);
    Post(650);
    // The panel may hide at once or by an animation, so a running animation is accepted too.
    EXPECT_TRUE(!control("pan_buyflower")->mVisible || control("pan_buyflower")->mAnimKeyCtrl->mPlay);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(Text(VeyGame::kTextSomethingWentWrong), Boxes().front().texts.at(0));
    ASSERT_TRUE(AnswerBox(0));
    // Earlier parts of the session may have asked for attributes already, so the purchase is
    // judged by one more request than before. The two frames after the event give the request time
    // to reach the fake server.
    const std::size_t asked = Sent(PkgCS::kCmdGetAttrByKeywordReq).size();
    Post(649);
    Frames(2);
    EXPECT_EQ(asked + 1, Sent(PkgCS::kCmdGetAttrByKeywordReq).size());
    EXPECT_TRUE(Boxes().empty());
    // The random item's draw: its answer turns the draw panel to its second face; its close event
    // closes the panel for the list.
    VeyGame::SetVisibleAtOnce(control("ItemSP_Panel"), true);
    VeyGame::SetVisibleAtOnce(control("ItemSPFirst_Panel"), true);
    std::int32_t item = 7;
    // The drawn item travels as a pointer to a local variable, so item must stay alive until
    // OnEvent returns. The panel is checked straight afterwards, without a frame in between.
    VeyGame::CommonEvent random(Talum::kEventTypeEntity, 765, &item, false);
    Talum::GUIManager::self->OnEvent(&random);
    EXPECT_FALSE(control("ItemSPFirst_Panel")->mVisible);
    EXPECT_TRUE(control("ItemSPSecond_Panel")->mVisible);
    // The page's own close button is hidden as it would be during a draw, so that its return with
    // event 766 can be seen.
    control("btn_close")->Hide(false);
    Post(766);
    EXPECT_FALSE(control("ItemSP_Panel")->mVisible);
    EXPECT_TRUE(control("btn_close")->mVisible);
    // The top bar's buy buttons follow the heart state.
    Post(664);
    EXPECT_FALSE(bar("btn_addheart")->mEnable);
    EXPECT_FALSE(bar("btn_addcoin")->mEnable);
    Post(753);
    EXPECT_TRUE(bar("btn_addheart")->mEnable);
    EXPECT_TRUE(bar("btn_adddiamond")->mEnable);
}

TEST_F(WindowStack, ThePromptsForDiamondsAndGoldOfferTheShops) {
    // Nine and ten sit on either side of the prompt's limit. With 9 diamonds the box is the offer
    // of type 14 and its answer leads to the gold shop; with 10 the text is the plain 100035.
    VeyGame::SignedInPlayer()->SetDiamond(9);
    mComp->ShowNotEnoughMoney();
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(14u, Boxes().front().type);
    // Not finding the placeholder means that a real amount was put in its place before the box was
    // shown.
    EXPECT_EQ(std::string::npos, Boxes().front().texts.at(0).find("$coin$")) << "the shop's offer is quoted";
    ASSERT_TRUE(AnswerBox(0));
    EXPECT_EQ(PuzzleWindowComp::kWndBuyGold, mComp->mCurWndType) << "any button opens the gold shop";
    VeyGame::SignedInPlayer()->SetDiamond(10);
    mComp->ShowNotEnoughMoney();
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(100035), Boxes().front().texts.at(0));
    ASSERT_TRUE(AnswerBox(0));

    // The diamond prompt comes by event here, while the gold prompt was called directly. Its box
    // has another type, 8, and its answer opens the diamond shop over the gold one.
    Post(287);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(8u, Boxes().front().type);
    ASSERT_TRUE(AnswerBox(0));
    EXPECT_EQ(PuzzleWindowComp::kWndBuyDiamond, mComp->mCurWndType);
}

TEST_F(WindowStack, FeedbackOfOneLineFeedIsEmptyAndASentOneStepsBack) {
    ASSERT_NE(nullptr, Page<VeyGame::PuzzleFeedBackImpl>(VeyGame::PanelType_PuzzleFeedBack));
    Start({PuzzleWindowComp::kWndScrollMap, PuzzleWindowComp::kWndSetting, PuzzleWindowComp::kWndFeedBack});
    ZoGUIControl* send = Find(VeyGame::PanelType_PuzzleFeedBack, "btn_Send");
    ASSERT_NE(nullptr, send);
    ZoGUIControl* contact = Find(VeyGame::PanelType_PuzzleFeedBack, "pan_Contact");
    ASSERT_NE(nullptr, contact);
    // As a press of send leaves the page: its button pressed, the contact panel open.
    VeyGame::SetControlActive(send, false);
    VeyGame::SetVisibleAtOnce(contact, true);
    // A lone line feed counts as an empty message. It is refused with a box, the contact panel
    // stays open and the button is freed, so the player can go on writing where they were.
    mComp->Feedback("\n");
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(Text(100044), Boxes().front().texts.at(0));
    EXPECT_TRUE(send->mEnable) << "send can be pressed again";
    EXPECT_TRUE(contact->mVisible);
    ASSERT_TRUE(AnswerBox(0));
    VeyGame::SetControlActive(send, false);
    // Blanks around real text do not make a message empty, so this one is sent.
    mComp->Feedback("  the map is nice  ");
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(100042), Boxes().front().texts.at(0));
    ASSERT_TRUE(AnswerBox(0));
    EXPECT_TRUE(send->mEnable);
    EXPECT_FALSE(contact->mVisible) << "a sent message closes the contact panel";
    // One step back in all: three entries became two. Had the refused message stepped back as
    // well, only the scroll map would be left.
    EXPECT_EQ((Stack{PuzzleWindowComp::kWndScrollMap, PuzzleWindowComp::kWndSetting}), mComp->mWndStack);
}

TEST_F(WindowStack, AnUnlockGoesOutWhenTheDiamondsCoverTheMissingStars) {
    // The sample's first map needs 20 stars and holds 12: 8 are missing.
    VeyGame::PuzzleSystem& world = VeyGame::SignedInPlayer()->GetPuzzleSystem();
    auto* unlock = Page<VeyGame::PuzzleMapUnlockImpl>(VeyGame::PanelType_PuzzleMapUnlock);
    VeyGame::LevellockBinder unlockShown;
    ASSERT_TRUE(unlockShown.Bind(unlock));
    // The map number is checked before it is used to look anything up. -1 lies before the list and
    // 4 behind its end, and both return false.
    world.mCurMapID = VeyGame::MapIDStruct{0, -1};
    EXPECT_FALSE(mComp->UnlockSmallMap()) << "the model's starting map -1 has nothing to unlock";
    world.mCurMapID = VeyGame::MapIDStruct{0, 4};
    EXPECT_FALSE(mComp->UnlockSmallMap()) << "past the list";
    world.mCurMapID = VeyGame::MapIDStruct{0, 1};
    // One below the 8 missing stars, each of which costs one diamond: 7 < 8, so nothing is sent
    // and the diamond shop opens instead.
    VeyGame::SignedInPlayer()->SetDiamond(7);
    unlockShown.pic_Passuntouch->mVisible = true;
    EXPECT_FALSE(mComp->UnlockSmallMap());
    EXPECT_FALSE(unlockShown.pic_Passuntouch->mVisible) << "the page is free again";
    // Other boxes may be open and are allowed; only the refusal text must not be among them.
    for (const auto& box : Boxes()) {
        EXPECT_NE(Text(VeyGame::kTextUnlockRefused), box.texts.at(0)) << "short diamonds say nothing";
    }
    EXPECT_EQ(PuzzleWindowComp::kWndBuyDiamond, mComp->mCurWndType) << "one star short: the diamond shop";
    // The frames come before the check for emptiness: a request wrongly sent would otherwise still
    // be on its way and go unnoticed.
    Frames(2);
    EXPECT_TRUE(Sent(PkgCS::kCmdStageSmallMapUnlockReq).empty());
    // Exactly the price is enough, so the comparison must accept equality: 8 diamonds for 20 - 12
    // = 8 stars. The single request counted below also shows that none of the earlier calls sent
    // one.
    VeyGame::SignedInPlayer()->SetDiamond(8);
    EXPECT_TRUE(mComp->UnlockSmallMap());
    Frames(3);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdStageSmallMapUnlockReq).size())
        << "as many missing stars as diamonds: the request goes out";
}

TEST_F(WindowStack, TheActivityMapMailPetHomeAndSwipesMoveTheBars) {
    using W = PuzzleWindowComp;
    auto* down = Page<VeyGame::PuzzleCommonDownImpl>(VeyGame::PanelType_PuzzleCommonDown);
    ASSERT_NE(nullptr, down);
    auto* gift = Page<VeyGame::CommonGiftBoxImpl>(VeyGame::PanelType_CommonGiftBox);
    // A closed activity steps back with its text.
    Start({W::kWndScrollMap, W::kWndSetting});
    // The closed activity is never pushed. The settings entry goes instead, so the player lands on
    // the scroll map with the text on top.
    mComp->EnterActivityMap(9, 1, 0, false, true);
    EXPECT_EQ((Stack{W::kWndScrollMap}), mComp->mWndStack);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(530344), Boxes().front().texts.at(0));
    ASSERT_NE(nullptr, Page<VeyGame::PuzzleScrollMapImpl>(VeyGame::PanelType_PuzzleScrollMap));
    EXPECT_TRUE(Page<VeyGame::PuzzleScrollMapImpl>(VeyGame::PanelType_PuzzleScrollMap)->mVisible);
    Frames(1);
    EXPECT_TRUE(BoxInFront()) << "the scroll map shown again stays behind the box";
    EXPECT_TRUE(AnswerBox(0));
    // The sample's activity 6 is open: its map with the activity's bottom bar.
    auto bar = [this](const char* name) { return Find(VeyGame::PanelType_PuzzleCommonDown, name); };
    // The activity is opened by its event here, and the component works out the activity and its
    // map itself. Entry 0 marks a first visit, in contrast to the 2 of a return.
    Post(656);
    EXPECT_EQ((Stack{W::kWndScrollMap, W::kWndActivityMap}), mComp->mWndStack);
    EXPECT_EQ(6, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID.activityId);
    ASSERT_NE(nullptr, mComp->mMonsterMap);
    EXPECT_TRUE(mComp->mMonsterMap->mVisible);
    EXPECT_EQ(0, mComp->mMonsterMap->mWorldType);
    EXPECT_EQ(1, down->mStarReward->mSmallMapId);
    EXPECT_EQ(6, down->mStarReward->mActivityId) << "the star boxes of the activity's map";
    EXPECT_TRUE(bar("pan_shop")->mVisible) << "the activity's shop in place of the mail";
    EXPECT_FALSE(bar("btn_mailbox")->mVisible);
    EXPECT_TRUE(bar("pic_BG")->mVisible) << "the activity's time and plays";
    EXPECT_TRUE(bar("pan_LeftDate")->mVisible);
    EXPECT_FALSE(mComp->ReqStageBestRank(VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID))
        << "no ranks for an activity map";
    // Leaving the activity has to undo three things: the stack entry, the bar's activity parts,
    // and the current map. The map falls back to the one in view on the scroll map, so that later
    // requests do not still name activity 6.
    mComp->RollBack();
    EXPECT_EQ((Stack{W::kWndScrollMap}), mComp->mWndStack);
    EXPECT_FALSE(bar("pic_BG")->mVisible) << "the activity's time goes with its map";
    EXPECT_FALSE(bar("pan_LeftDate")->mVisible);
    EXPECT_EQ(0, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID.activityId)
        << "leaving the activity map forgets it";
    EXPECT_EQ(1, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurMapID.mapId)
        << "the scroll map's map in view is current again";

    // Mail without any mail: the empty list event.
    ClearEvents();
    mComp->EnterMail(true);
    EXPECT_EQ(W::kWndMail, mComp->mCurWndType);
    EXPECT_TRUE(PageShown(VeyGame::PanelType_MailBox));
    mComp->RollBack();
    // The pet home: not pushed, the scene changes by GameEvent_PetHomeFromLevelMode. Level mode hides its top bar
    // before the pet pages take it over (and show it as theirs): a probe counts the hides.
    auto* head = Page<VeyGame::PuzzleCommonHeadImpl>(VeyGame::PanelType_PuzzleCommonHead);
    // Looking at the bar afterwards would not do, since the pet pages show it again at once.
    // Counting the hide events catches the short moment in between.
    struct HideProbe {
        int hides = 0;
        void Seen(ZoGUIEventArgs&) { ++hides; }
    } probe;
    head->RegisterCtrlHandler(ZoGUIEvent_Hide, head, new ZoGUIEventHandlerMem<HideProbe>(&probe, &HideProbe::Seen));
    ClearEvents();
    mComp->EnterPetHome();
    // The handler points at the local probe while the bar outlives this test, so it is taken off
    // once the call is over. Left in place, a later hide would call into an object that no longer
    // exists.
    head->RegisterCtrlHandler(ZoGUIEvent_Hide, head, nullptr);
    EXPECT_EQ(W::kWndPetHome, mComp->mCurWndType);
    // The front type and the last stack entry part ways here: the pet home is in front but was not
    // pushed, so the scroll map is still what a return leads to.
    EXPECT_EQ((Stack{W::kWndScrollMap}), mComp->mWndStack);
    EXPECT_TRUE(Heard(424));
    EXPECT_EQ(1, probe.hides) << "level mode hid its top bar";
    EXPECT_NE(nullptr, head->mPetHomeWindowComp) << "the pet pages of the scene took the bar over";
    EXPECT_EQ(nullptr, head->mPuzzleWindowComp);
    // A swipe to map 2: the bars and the gift box shown without coming to the front.
    auto* scroll = Page<VeyGame::PuzzleScrollMapImpl>(VeyGame::PanelType_PuzzleScrollMap);
    // All three pages start from the opposite of what the swipe should do: the bar hidden and at
    // the very back, the gift box hidden. A swipe that pulled either to the front would then fail
    // the order checks.
    down->Hide(false);
    down->BringToBack();
    gift->Hide(false);
    // A lambda, because the desktop's order changes when pages are raised, and the front child has
    // to be read anew for each check.
    auto inFront = [] { return ZoGUIDesktop::sInstance->mChildren.front(); };
    ZoGUIControl* front = inFront();
    ASSERT_NE(front, gift);
    mComp->SwipSmallMap(2);
    EXPECT_EQ(2, mComp->mShownSmallMap);
    EXPECT_TRUE(gift->mVisible);
    EXPECT_NE(gift, inFront()) << "shown without coming to the front";
    EXPECT_EQ(2, down->mStarReward->mSmallMapId);
    EXPECT_EQ(0, down->mStarReward->mActivityId);
    EXPECT_FALSE(bar("pan_shop")->mVisible);
    EXPECT_TRUE(down->mVisible) << "the bottom bar shown";
    EXPECT_TRUE(Behind(down, scroll)) << "without coming before the map";
    EXPECT_TRUE(PageShown(VeyGame::PanelType_PuzzleCommonHead));
    // The pet pages still held the bar before the swipe, so level mode has to claim it again;
    // otherwise its buttons would go on reaching the wrong owner.
    EXPECT_EQ(mComp, head->mPuzzleWindowComp) << "and level mode takes it back";
    EXPECT_TRUE(mComp->ReqStageBestRank(VeyGame::MapIDStruct{0, 2}));
}

TEST_F(WindowStack, LeavingForTheLevelGameLeavesNoPageOrBoxNamingTheComponent) {
    // The stage's configuration, as the server sends it with an accepted start: the start leaves
    // for the level scene only with a configuration the rules take.
    ReadableStage stage;
    std::string error;
    ASSERT_TRUE(stage.Load(std::string(VEYGAME_TESTDATA_DIR) + "/removelogic/short_stage.txt", &error)) << error;
    // The stage number has to match the 6 in the pushed configuration, since the start looks for
    // the configuration of the current stage.
    VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID = VeyGame::StageIDStruct{0, 6};
    Server().Send(FakeReplies::Push(751, [&](PkgCS::CSPKGBody& body) {
        body.CSStageConfigNewDataNtf.stageId = 6;
        stage.FillConfig(body.CSStageConfigNewDataNtf.config, 0);
    }));
    // The push travels like any server message, so it needs frames to arrive before the start is
    // attempted.
    Frames(2);
    // A box whose button calls back into the component waits in the queue.
    mComp->Feedback("queued");
    ASSERT_FALSE(Boxes().empty());
    mComp->StartPuzzleGame();
    // Pending is 0 once the loader has taken up the request, and the scene is then found in the
    // current type. Reading both makes the check independent of how far the load has come.
    EXPECT_EQ(VeyGame::LOAD_PUZZLEGAME,
              Loader().GetPendingType() != 0 ? Loader().GetPendingType() : Loader().GetCurrentType());
    Frames(1);
    // The component is looked up by name because mComp now points at an object that is gone.
    // Nothing after StartPuzzleGame and its frame may use mComp.
    ASSERT_EQ(nullptr, ComponentOf<PuzzleWindowComp>("PuzzleWindow")) << "the scene's entity went";
    // The pages live on in the registry, none naming the gone component.
    auto* head = Page<VeyGame::PuzzleCommonHeadImpl>(VeyGame::PanelType_PuzzleCommonHead);
    ASSERT_NE(nullptr, head);
    auto* down = Page<VeyGame::PuzzleCommonDownImpl>(VeyGame::PanelType_PuzzleCommonDown);
    auto* feedback = Page<VeyGame::PuzzleFeedBackImpl>(VeyGame::PanelType_PuzzleFeedBack);
    ASSERT_NE(nullptr, feedback);
    ASSERT_NE(nullptr, down);
    EXPECT_EQ(nullptr, head->mPuzzleWindowComp);
    EXPECT_EQ(nullptr, down->mPuzzleWindowComp);
    EXPECT_EQ(nullptr, feedback->mPuzzleWindowComp);
    // A bar without an owner ignores its buttons.
    down->Show(false);
    // The sounds heard so far are cleared, so that the check for 298 speaks of this click alone.
    ClearEvents();
    ZoGUIEventArgs click(Find(VeyGame::PanelType_PuzzleCommonDown, "btn_setting"), 0, 0);
    // The click is handed straight to the bar's handler. It must return without using its null
    // owner, and without the button's sound.
    down->OnEventButtonClick(click);
    EXPECT_FALSE(Heard(298));
    // The box still closes, without reaching the gone component.
    ASSERT_FALSE(Boxes().empty());
    // The box was made with a callback into the component that has since gone. Answering it shows
    // that the callback was cut when the component went, while the box itself can still be closed.
    EXPECT_TRUE(AnswerBox(0));
}

}  // namespace
}  // namespace LevelModeTest
