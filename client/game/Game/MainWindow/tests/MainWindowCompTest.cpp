#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AboutUIImpl.h"
#include "AchievementImpl.h"
#include "AchievementSpecialShowImpl.h"
#include "BackFlowImpl.h"
#include "BoardCastImpl.h"
#include "BulletinImpl.h"
#include "BuyShopImpl.h"
#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "ControlLookup.h"
#include "CpCardGiftImpl.h"
#include "EveryDayAwardImpl.h"
#include "LobbyTestSupport.h"
#include "MailBoxWnd.h"
#include "MainWindowLBSRank.h"
#include "MonsterMapImpl.h"
#include "PVPScoreAccountsImpl.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "PuzzleCommonHeadImpl.h"
#include "PvpNewMatchImpl.h"
#include "QAGuideImpl.h"
#include "SignedInPlayer.h"
#include "StatisticImpl.h"
#include "StyleSelectionUIImpl.h"
#include "VeyGameSettingUIImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPicture.h"

namespace {

using namespace VeyGame;
using LobbyTest::LobbyBinds;
using LobbyTest::LobbyScene;
using LobbyTest::LobbyShown;
using LobbyTest::RegistryAccess;

constexpr unsigned kCmdNotice = 481;
constexpr unsigned kCmdMailCount = 210;
constexpr unsigned kCmdBattleTips = 610;

// The pages the controller links when it starts, with the page type.
const PanelType kLinkedPages[] = {PanelType_MainWindowBG,     PanelType_MainWindow,   PanelType_LBSRank,
                                  PanelType_LBSCallYou,       PanelType_MailBox,      PanelType_Achievement,
                                  PanelType_AchievementLBS,   PanelType_BuyShop,      PanelType_BoardCast,
                                  PanelType_PuzzleCommonHead, PanelType_MasterWindow, PanelType_CallBackWindow,
                                  PanelType_MarketingCenter};
// The pages that start hidden and wait for their first use when the registry has none yet.
const PanelType kFirstUsePages[] = {PanelType_QAGuide,      PanelType_ChallengeRank,    PanelType_PvpNewMatch,
                                    PanelType_ShoppingMall, PanelType_PVPScoreAccounts, PanelType_StyleSelection,
                                    PanelType_About,        PanelType_SpecialShow,      PanelType_Statistic,
                                    PanelType_CpCardGift,   PanelType_Bulletin,         PanelType_EveryDayAward,
                                    PanelType_Setting,      PanelType_BackFlow,         PanelType_MonsterMap};

class MainWindowCompTest : public LobbyScene {};

TEST_F(MainWindowCompTest, WithoutAPlayerOnlyThePurchasesAndTheBackStackAreReset) {
    ClearEvents();
    EnterLobby();
    EXPECT_EQ(std::vector<UIStatus>{kUIStatusMain}, Stack(*mLobby));
    EXPECT_EQ(nullptr, mLobby->mMainWindow);
    EXPECT_EQ(nullptr, mLobby->mMainWindowBG);
    EXPECT_TRUE(HeardOf({159, 198}).empty());
    EXPECT_EQ(0u, SentCount(kCmdNotice));
}

TEST_F(MainWindowCompTest, WithAPlayerThePagesAreLinkedTheRequestsSentAndTheEventsPosted) {
    SignIn();
    const std::size_t noticesBefore = Sent(kCmdNotice).size();
    ClearEvents();
    EnterLobby();
    for (PanelType type : kLinkedPages) {
        SCOPED_TRACE(type);
        EXPECT_NE(nullptr, PanelCenter::self->GetPanel(type, false));
    }
    for (PanelType type : kFirstUsePages) {
        SCOPED_TRACE(type);
        EXPECT_EQ(nullptr, PanelCenter::self->GetPanel(type, false)) << "not built before its first use";
    }
    ASSERT_NE(nullptr, mLobby->mMainWindow);
    EXPECT_EQ(mLobby, Lobby().GetComponent());
    EXPECT_EQ(mLobby, mLobby->mLBSRank->GetComponent());
    EXPECT_EQ(mLobby, mLobby->mMainWindowBG->mMainWindowComp);
    EXPECT_EQ(mLobby, mLobby->mMailBox->mMainWindowComp);
    ASSERT_NE(nullptr, Page<BuyShopImpl>(PanelType_BuyShop));
    EXPECT_EQ(mLobby, Page<BuyShopImpl>(PanelType_BuyShop)->mMainWindowComp);
    EXPECT_EQ(BuyShopImpl::kPageNone, Page<BuyShopImpl>(PanelType_BuyShop)->mOpenPage);
    ASSERT_NE(nullptr, Page<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead));
    EXPECT_EQ(mLobby, Page<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead)->mMainWindowComp);

    // The background behind everything and shown; the lobby page in front and shown.
    EXPECT_TRUE(PageShown(PanelType_MainWindowBG));
    EXPECT_TRUE(PageShown(PanelType_MainWindow));
    ASSERT_NE(nullptr, mLobby->mBoardCast);
    EXPECT_EQ(mLobby, mLobby->mBoardCast->mMainWindowComp);
    EXPECT_TRUE(mLobby->mBoardCast->mEnable) << "enabled by the lobby";
    EXPECT_FALSE(PageShown(PanelType_Setting));
    EXPECT_EQ(1, Lobby().mCurPanel) << "the first entry after log-in starts on the rank list";
    EXPECT_FALSE(WorldData::self->mMainEntered);
    // The page was prepared: the player's gold and diamonds taken from the server's, the start
    // buttons on and the friends' rank list laid out.
    EXPECT_EQ(SignedInPlayer()->GetServerGold(), SignedInPlayer()->GetGold());
    EXPECT_EQ(SignedInPlayer()->GetServerDiamond(), SignedInPlayer()->GetDiamond());
    EXPECT_TRUE(Lobby().mPages[0].start->mEnable);
    ASSERT_TRUE(LobbyBinds(Lobby()));
    EXPECT_TRUE(LobbyShown(Lobby()).btn_startPVP->mEnable);
    EXPECT_LT(0ul, LobbyShown(Lobby()).ChallengeList->GetItemCount());
    EXPECT_EQ(std::to_string(LobbyShown(Lobby()).ChallengeList->GetItemCount()),
              LobbyShown(Lobby()).ChallengeList->mUserText);

    // Notices of kind 0, the mail counts and the battle tips, in this order.
    Frames(3);
    const auto notices = Sent(kCmdNotice);
    ASSERT_EQ(noticesBefore + 1, notices.size());
    EXPECT_EQ(0u, notices.back()->body.CSNoticeReq.noticeKind);
    std::vector<std::uint32_t> order;
    for (const auto& received : Server().ReceivedPackages()) {
        const std::uint32_t command = received.head.command;
        if (command == kCmdNotice || command == kCmdMailCount || command == kCmdBattleTips) order.push_back(command);
    }
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ((std::vector<std::uint32_t>{kCmdNotice, kCmdMailCount, kCmdBattleTips}),
              std::vector<std::uint32_t>(order.end() - 3, order.end()));

    const std::vector<std::int32_t> posted = HeardOf({159, 198, 493});
    ASSERT_GE(posted.size(), 3u);
    EXPECT_EQ((std::vector<std::int32_t>{159, 198, 493}),
              std::vector<std::int32_t>(posted.begin(), posted.begin() + 3));
    EXPECT_TRUE(GameNetHandler::GetInstance()->mLobbyMark) << "the first 159 only sets the mark";
    ZoGUIListBoxCol& list = *LobbyShown(Lobby()).ChallengeList;
    EXPECT_EQ(0, list.mVScrollValue) << "the list stays at its top";
    Post(159);
    EXPECT_LT(0, list.mVScrollValue) << "the list scrolled to the own row";
}

TEST_F(MainWindowCompTest, ASecondLobbyEntryKeepsTheCurrentPanel) {
    SignIn();
    EnterLobby();
    EXPECT_EQ(1, Lobby().mCurPanel);
    Lobby().mCurPanel = 2;
    LeaveLobby();
    EnterLobbyAgain();
    EXPECT_EQ(2, Lobby().mCurPanel);
}

TEST_F(MainWindowCompTest, OtherKindsReachNoTableAndGameEventsReachTheLobbyAndThePvpTables) {
    Sample().challengesReceived = 1;
    SignIn();
    EnterLobby();
    // 137 lays the rank list out (the lobby's table), 198 shows the PvP badge (the PvP table).
    ASSERT_LT(0, SignedInPlayer()->GetChallengeSystem()->GetRecvCount());
    ASSERT_TRUE(LobbyBinds(Lobby()));
    ZoGUIListBoxCol& list = *LobbyShown(Lobby()).ChallengeList;
    const std::string kUntouched = "untouched";
    list.mUserText = kUntouched;
    HideControl(LobbyShown(Lobby()).Pane_PVP_lab_PVPTips);
    for (std::int32_t id : {137, 198}) {
        Talum::Event other(3, id, nullptr);
        mLobby->OnEvent(&other);
    }
    EXPECT_EQ(kUntouched, list.mUserText);
    EXPECT_FALSE(LobbyShown(Lobby()).Pane_PVP_lab_PVPTips->mVisible);
    Post(137);
    EXPECT_NE(kUntouched, list.mUserText);
    Post(198);
    EXPECT_TRUE(LobbyShown(Lobby()).Pane_PVP_lab_PVPTips->mVisible);
}

// A page that waits for its first use is built then and set up as the start would have: linked
// to the controller, its level-mode link cleared, hidden; once built, the next lobby visit sets it
// up at its start.
TEST_F(MainWindowCompTest, APageWaitingForItsFirstUseIsBuiltAndLinkedThen) {
    SignIn();
    EnterLobby();
    ASSERT_EQ(nullptr, PanelCenter::self->GetPanel(PanelType_QAGuide, false));
    EXPECT_TRUE(mLobby->mQAGuide.Deferred());
    EXPECT_EQ(nullptr, mLobby->mQAGuide.Built());
    mLobby->EnterQA();
    QAGuideImpl* help = Page<QAGuideImpl>(PanelType_QAGuide);
    ASSERT_NE(nullptr, help);
    EXPECT_EQ(help, mLobby->mQAGuide.Built());
    EXPECT_EQ(mLobby, help->mMainWindowComp);
    EXPECT_EQ(nullptr, help->mPuzzleWindowComp);
    Frames(20);
    EXPECT_TRUE(help->mVisible) << "shown by the entry that built it";
    // The controller clears its link when it goes, as for every page it linked.
    LeaveLobby();
    EXPECT_EQ(nullptr, help->mMainWindowComp);

    // The next visit finds it built and sets it up at once.
    EnterLobbyAgain();
    EXPECT_FALSE(mLobby->mQAGuide.Deferred());
    EXPECT_EQ(help, mLobby->mQAGuide.Built());
    EXPECT_EQ(mLobby, help->mMainWindowComp);
}

// The settings' sub-pages and the special-achievement show wait for the button that opens them:
// that press builds the page, linked to the controller, its level-mode link cleared; the page
// closes back the way it came, to a lobby whose buttons answer; going back to the lobby builds
// none of the pages still waiting.
TEST_F(MainWindowCompTest, TheSettingsSubPagesAndTheSpecialShowAreBuiltByTheButtonThatOpensThem) {
    SignIn();
    EnterLobby();
    ASSERT_TRUE(Settle());
    // The special-achievement show, from the lobby's more-menu, and its back button; its first-show
    // guide was dismissed for good on an earlier day.
    std::ofstream(AchievementSpecialShowImpl::SPConfigPath(Sample().openId), std::ios::binary)
        << Sample().openId << " 4\n";
    ASSERT_TRUE(Press("btn_more"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_Speical"));
    ASSERT_TRUE(Settle());
    auto* show = Page<AchievementSpecialShowImpl>(PanelType_SpecialShow);
    ASSERT_NE(nullptr, show);
    EXPECT_EQ(mLobby, show->mMainWindowComp);
    EXPECT_TRUE(show->mVisible);
    // Clicks count from the second frame after the opening.
    Frames(2);
    ASSERT_TRUE(Press(PanelType_SpecialShow, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(show->mVisible);
    EXPECT_TRUE(Lobby().mVisible);
    EXPECT_EQ(std::vector<UIStatus>{kUIStatusMain}, Stack(*mLobby));
    EXPECT_EQ(nullptr, PanelCenter::self->GetPanel(PanelType_QAGuide, false)) << "not built by going back";

    // Back in the lobby, its buttons answer: the settings, and from them their sub-pages.
    const auto pressSettings = [this] {
        // The settings button stands on the lobby's item page.
        Lobby().SetCurrPage(1, false);
        Frames(1);
        EXPECT_TRUE(Press("btn_setting"));
        EXPECT_TRUE(Settle());
        EXPECT_TRUE(PageShown(PanelType_Setting));
    };
    const struct {
        PanelType type;
        // Pressed on the settings page, then the page's own close button.
        const char* open;
        const char* close;
    } kCases[] = {{PanelType_About, "btn_About", "btn_close"}, {PanelType_StyleSelection, "btn_Change", "btn_Back"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.open);
        ASSERT_EQ(nullptr, PanelCenter::self->GetPanel(c.type, false));
        pressSettings();
        ASSERT_TRUE(Press(c.open));
        ASSERT_TRUE(Settle());
        ZoGUIControl* page = PanelCenter::self->GetPanel(c.type, false);
        ASSERT_NE(nullptr, page) << "built by its button";
        if (c.type == PanelType_About) {
            ASSERT_NE(nullptr, Page<AboutUIImpl>(c.type));
            EXPECT_EQ(mLobby, Page<AboutUIImpl>(c.type)->mMainWindowComp);
            EXPECT_EQ(nullptr, Page<AboutUIImpl>(c.type)->mPuzzleWindowComp);
        } else {
            ASSERT_NE(nullptr, Page<StyleSelectionUIImpl>(c.type));
            EXPECT_EQ(mLobby, Page<StyleSelectionUIImpl>(c.type)->mMainWindowComp);
            EXPECT_EQ(nullptr, Page<StyleSelectionUIImpl>(c.type)->mPuzzleWindowComp);
        }
        ASSERT_TRUE(page->mVisible);
        ASSERT_TRUE(Press(c.type, c.close));
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(page->mVisible);
        ASSERT_TRUE(PageShown(PanelType_Setting)) << "back to the settings";
        ASSERT_TRUE(Press("btn_Closed"));
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(Lobby().mVisible);
        EXPECT_FALSE(PageShown(PanelType_Setting));
    }
    for (PanelType waiting : {PanelType_QAGuide, PanelType_ShoppingMall}) {
        EXPECT_EQ(nullptr, PanelCenter::self->GetPanel(waiting, false)) << "not built by going back: " << waiting;
    }

    // The controller clears its links when it goes, and the next visit links the built pages at once.
    LeaveLobby();
    EXPECT_EQ(nullptr, show->mMainWindowComp);
    ASSERT_NE(nullptr, Page<AboutUIImpl>(PanelType_About));
    EXPECT_EQ(nullptr, Page<AboutUIImpl>(PanelType_About)->mMainWindowComp);
    EnterLobbyAgain();
    EXPECT_FALSE(mLobby->mSpecialShow.Deferred());
    EXPECT_EQ(show, mLobby->mSpecialShow.Built());
    EXPECT_EQ(mLobby, show->mMainWindowComp);
    ASSERT_NE(nullptr, Page<StyleSelectionUIImpl>(PanelType_StyleSelection));
    EXPECT_EQ(mLobby, Page<StyleSelectionUIImpl>(PanelType_StyleSelection)->mMainWindowComp);
}

// The PvP result page, which the lobby reaches only through the registry, is built by whoever asks
// for it first and linked to the controller then; the controller's leaving clears the link and
// its hook, so that a page built after it is nobody's; a visit that finds it built links it at once.
TEST_F(MainWindowCompTest, ThePvpResultPageIsBuiltAtItsFirstAskAndLinkedThen) {
    SignIn();
    EnterLobby();
    ASSERT_EQ(nullptr, PanelCenter::self->GetPanel(PanelType_PVPScoreAccounts, false));
    auto* result = ZoDynamicCast<PVPScoreAccountsImpl>(PanelCenter::self->GetPanel(PanelType_PVPScoreAccounts, true));
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(mLobby, result->mMainWindowComp);
    EXPECT_FALSE(result->mVisible);
    Frames(2);
    EXPECT_EQ(result, Page<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts)) << "built once";

    LeaveLobby();
    EXPECT_EQ(nullptr, result->mMainWindowComp);
    PanelCenter::self->DelPanel(PanelType_PVPScoreAccounts);
    Frames(1);
    result = ZoDynamicCast<PVPScoreAccountsImpl>(PanelCenter::self->GetPanel(PanelType_PVPScoreAccounts, true));
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(nullptr, result->mMainWindowComp) << "no lobby is there to link it";

    EnterLobbyAgain();
    EXPECT_EQ(mLobby, result->mMainWindowComp);
}

TEST_F(MainWindowCompTest, ExitQaGoesBackByTheTopOfTheStack) {
    SignIn();
    EnterLobby();
    QAGuideImpl* help = mLobby->mQAGuide;
    const struct {
        UIStatus top;
        bool helpStays;
        PanelType shown;
    } kCases[] = {{kUIStatusMain, false, PanelType_MainWindow},   {kUIStatusSetting, false, PanelType_Setting},
                  {kUIStatusMatch, false, PanelType_PvpNewMatch}, {kUIStatusChallenge, false, PanelType_ChallengeRank},
                  {kUIStatusPetHome, true, PanelType_QAGuide},    {kUIStatusLBSRank, true, PanelType_QAGuide}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.top);
        mLobby->mUIStatus = {kUIStatusMain};
        if (c.top != kUIStatusMain) mLobby->PushUIStatus(c.top);
        mLobby->EnterQA();
        Frames(20);
        ASSERT_TRUE(help->mVisible);
        mLobby->ExitQA();
        Frames(20);
        EXPECT_EQ(c.helpStays, help->mVisible);
        EXPECT_TRUE(PageShown(c.shown));
        help->Hide(false);
    }
}

TEST_F(MainWindowCompTest, BackStackEventsPopAndThePetPagesKeepTheirs) {
    SignIn();
    EnterLobby();
    // 450 pops the monster map, then shows the profile under it or the lobby.
    mLobby->mUIStatus = {kUIStatusMain, kUIStatusFriendRank, kUIStatusMonsterMap};
    Post(450);
    EXPECT_EQ((std::vector<UIStatus>{kUIStatusMain, kUIStatusFriendRank}), Stack(*mLobby));
    EXPECT_TRUE(PageShown(PanelType_Achievement));
    mLobby->mUIStatus = {kUIStatusMain, kUIStatusMonsterMap};
    SetVisibleAtOnce(mLobby->mMainWindow, false);
    Post(450);
    EXPECT_EQ(std::vector<UIStatus>{kUIStatusMain}, Stack(*mLobby));
    EXPECT_TRUE(Lobby().mVisible);
    // Any other top: nothing.
    mLobby->mUIStatus = {kUIStatusMain, kUIStatusCallBack};
    Post(450);
    EXPECT_EQ(2u, Stack(*mLobby).size());

    // 427 and 455 pop one state whatever it is.
    for (std::int32_t id : {427, 455}) {
        mLobby->mUIStatus = {kUIStatusMain, kUIStatusCallBack};
        Post(id);
        EXPECT_EQ(std::vector<UIStatus>{kUIStatusMain}, Stack(*mLobby)) << id;
    }

    // With the pet pages on top the round start and 450 are theirs.
    mLobby->mUIStatus = {kUIStatusMain, kUIStatusPetHome};
    mLobby->mBattleRequested = true;
    ASSERT_NE(nullptr, PlayerData::self);
    PlayerData::self->BuyProp(PlayerData::GetPropIdOfSlot(0), PropBuy::kPaidWithGold);
    const std::uint32_t gold = SignedInPlayer()->GetGold();
    PostInt(262, 7);
    Post(450);
    EXPECT_TRUE(mLobby->mBattleRequested);
    EXPECT_EQ(gold, SignedInPlayer()->GetGold()) << "no item cost given back";
    EXPECT_EQ(2u, Stack(*mLobby).size());
}

TEST_F(MainWindowCompTest, TheCatShowsOnAnySetCatAnimAndCheckCatAnimFollowsThePanel) {
    SignIn();
    EnterLobby();
    ZoGUIPicture* cat = Cat();
    ASSERT_NE(nullptr, cat);
    EXPECT_TRUE(cat->mVisible) << "the lobby page's show checked the cat";
    cat->mVisible = false;
    mLobby->SetCatAnim(false);
    EXPECT_TRUE(cat->mVisible);
    cat->mVisible = false;
    Lobby().mCurPanel = 0;
    mLobby->CheckCatAnim();
    EXPECT_FALSE(cat->mVisible) << "panel 0 changes nothing";
    Lobby().mCurPanel = 3;
    mLobby->CheckCatAnim();
    EXPECT_TRUE(cat->mVisible);
}

TEST_F(MainWindowCompTest, LeavingClearsEveryLinkAndTheQueuedBoxesForgetTheLobby) {
    SignIn();
    EnterLobby();
    MainWindowComp* gone = mLobby;
    mLobby->CheckGetMedal();  // links nothing without a medal
    // A page built after the lobby's start is linked too.
    ASSERT_NE(nullptr, mLobby->mSettingUI.get());
    ASSERT_NE(nullptr, mLobby->mMonsterMap.get());
    // A box whose button calls back into the lobby, queued behind another.
    PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {"first"}, kMessageButtonOk);
    Post(236);
    ASSERT_EQ(2u, PopupGUI::self->GetQueue().size());
    LeaveLobby();
    ASSERT_NE(nullptr, Page<MainWindow>(PanelType_MainWindow));
    EXPECT_EQ(nullptr, Page<MainWindow>(PanelType_MainWindow)->GetComponent());
    ASSERT_NE(nullptr, Page<MainWindowLBSRank>(PanelType_LBSRank));
    EXPECT_EQ(nullptr, Page<MainWindowLBSRank>(PanelType_LBSRank)->GetComponent());
    ASSERT_NE(nullptr, Page<MainWindowBG>(PanelType_MainWindowBG));
    EXPECT_EQ(nullptr, Page<MainWindowBG>(PanelType_MainWindowBG)->mMainWindowComp);
    ASSERT_NE(nullptr, Page<MailBoxWnd>(PanelType_MailBox));
    EXPECT_EQ(nullptr, Page<MailBoxWnd>(PanelType_MailBox)->mMainWindowComp);
    ASSERT_NE(nullptr, Page<VeyGameSettingUIImpl>(PanelType_Setting));
    EXPECT_EQ(nullptr, Page<VeyGameSettingUIImpl>(PanelType_Setting)->mMainWindowComp);
    ASSERT_NE(nullptr, Page<BuyShopImpl>(PanelType_BuyShop));
    EXPECT_EQ(nullptr, Page<BuyShopImpl>(PanelType_BuyShop)->mMainWindowComp);
    ASSERT_NE(nullptr, Page<MonsterMapImpl>(PanelType_MonsterMap));
    EXPECT_NE(VeyGame::MonsterMapOwner::kLobby, Page<MonsterMapImpl>(PanelType_MonsterMap)->mOwnerKind);
    ASSERT_NE(nullptr, Page<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead));
    EXPECT_EQ(nullptr, Page<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead)->mMainWindowComp);
    // Both boxes close; the second one's callback is gone with the lobby.
    PopupGUI::self->OnConfirmClicked(0);
    PopupGUI::self->OnConfirmClicked(0);
    EXPECT_TRUE(PopupGUI::self->GetQueue().empty());
    (void)gone;
}

// The calendar, the card gift, the traffic page and the announcement show where they stand: each
// is built at its first show, linked then, in the place the lobby kept for it at its start, so the
// desktop's pages stand in the same order as when the lobby built them at its start.
TEST_F(MainWindowCompTest, PagesBuiltAtTheirFirstShowStackAsIfBuiltAtTheLobbysStart) {
    const PanelType kInPlace[] = {PanelType_EveryDayAward, PanelType_Statistic, PanelType_CpCardGift,
                                  PanelType_Bulletin, PanelType_Setting};
    const auto visit = [this, &kInPlace](bool eager, std::vector<PanelType>& order) {
        SignIn();
        if (eager) {
            for (PanelType type : kInPlace) PanelCenter::self->GetPanel(type, true);
        }
        EnterLobby();
        for (PanelType type : kInPlace) {
            SCOPED_TRACE(type);
            EXPECT_EQ(eager, PanelCenter::self->GetPanel(type, false) != nullptr) << "built only at its first show";
        }
        Player* player = SignedInPlayer();
        player->mChatCard = 50;
        EXPECT_EQ(1, mLobby->CheckCpCard());
        mLobby->OpenMailBox();  // a page brought to the front between the first shows
        mLobby->EnterSetting();
        // The returning-player page, which the lobby's load drops when built before it, is built here.
        player->mReturningWord = 1;
        EXPECT_EQ(1, mLobby->CheckBackFlowFlag());
        mLobby->EnterNetData();
        mLobby->ControlMainWin(true);
        player->mDailySignIn[Player::kSignInDay] = 2;
        EXPECT_EQ(1, mLobby->CheckEveryDay());
        EXPECT_NE(nullptr, mLobby->mBulletin.get());
        Frames(2);
        for (PanelType type : kInPlace) {
            SCOPED_TRACE(type);
            auto* page = ZoDynamicCast<KestrelWindow>(PanelCenter::self->GetPanel(type, false));
            ASSERT_NE(nullptr, page);
            EXPECT_FALSE(PanelCenter::self->HoldsPlace(type));
        }
        ASSERT_NE(nullptr, Page<CpCardGiftImpl>(PanelType_CpCardGift));
        EXPECT_EQ(mLobby, Page<CpCardGiftImpl>(PanelType_CpCardGift)->mMainWindowComp);
        ASSERT_NE(nullptr, Page<EveryDayAwardImpl>(PanelType_EveryDayAward));
        EXPECT_EQ(mLobby, Page<EveryDayAwardImpl>(PanelType_EveryDayAward)->mMainWindowComp);
        ASSERT_NE(nullptr, Page<StatisticImpl>(PanelType_Statistic));
        EXPECT_EQ(mLobby, Page<StatisticImpl>(PanelType_Statistic)->mMainWindowComp);
        EXPECT_EQ(nullptr, Page<StatisticImpl>(PanelType_Statistic)->mPuzzleWindowComp);
        ASSERT_NE(nullptr, Page<BulletinImpl>(PanelType_Bulletin));
        EXPECT_EQ(mLobby, Page<BulletinImpl>(PanelType_Bulletin)->mMainWindowComp);
        ASSERT_NE(nullptr, Page<VeyGameSettingUIImpl>(PanelType_Setting));
        EXPECT_EQ(mLobby, Page<VeyGameSettingUIImpl>(PanelType_Setting)->mMainWindowComp);
        EXPECT_EQ(nullptr, Page<VeyGameSettingUIImpl>(PanelType_Setting)->mPuzzleWindowComp);
        ASSERT_NE(nullptr, Page<BackFlowImpl>(PanelType_BackFlow));
        EXPECT_EQ(mLobby, Page<BackFlowImpl>(PanelType_BackFlow)->mMainWindowComp);
        EXPECT_TRUE(PageShown(PanelType_CpCardGift));
        EXPECT_TRUE(PageShown(PanelType_EveryDayAward));
        for (const ZoGUIControl* window : ZoGUIDesktop::sInstance->mChildren) {
            const PanelType type = PanelCenter::self->TypeOf(window);
            if (type != PanelType_None) order.push_back(type);
        }
    };
    std::vector<PanelType> lazy;
    visit(false, lazy);
    LeaveLobby();
    TearDown();
    SetUp();
    std::vector<PanelType> eager;
    visit(true, eager);
    ASSERT_FALSE(eager.empty());
    EXPECT_EQ(eager, lazy);
}

TEST_F(MainWindowCompTest, AMissingPageIsSkippedAndTheOthersAreSetUp) {
    SignIn();
    EnterLobby();
    LeaveLobby();
    // On the next visit the registry holds no settings page and cannot build one.
    RegistryAccess::Pages(*PanelCenter::self)[PanelType_Setting] = nullptr;
    EnterLobbyAgain();
    EXPECT_EQ(nullptr, mLobby->mSettingUI);
    ASSERT_NE(nullptr, mLobby->mMailBox);
    mLobby->EnterSetting();
    mLobby->BackSetting(3);
    EXPECT_FALSE(Lobby().mVisible);
    RegistryAccess::Pages(*PanelCenter::self).erase(PanelType_Setting);
}

}  // namespace
