// The lobby's navigation: the pages ask the controller to switch, and it hides and shows pages in a
// fixed order, pushing the back stack where the page needs it. Also the buy-page routing, the
// settings and mail pages, and the activity centre's jumps.

#include "AboutUIImpl.h"
#include "AchievementImpl.h"
#include "AchievementImplLBS.h"
#include "AchievementSpecialShowImpl.h"
#include "BuyShopImpl.h"
#include "CallBackWindowImpl.h"
#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "CvPlatformUtil.h"
#include "GameEvent.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "LobbyAction.h"
#include "MailBoxWnd.h"
#include "MailSystem.h"
#include "MainWindow.h"
#include "MainWindowBG.h"
#include "MainWindowComp.h"
#include "MainWindowCompPages.h"
#include "MainWindowLBSRank.h"
#include "MarketingCenterImpl.h"
#include "MatchSystem.h"
#include "MonsterMapImpl.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleCommonHeadImpl.h"
#include "PvpNewMatchImpl.h"
#include "QAGuideImpl.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "StatisticImpl.h"
#include "StringHelpers.h"
#include "StyleSelectionUIImpl.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameSettingUIImpl.h"
#include "WorldHooks.h"
#include "ZoMemberSlot.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The product name the feedback is sent under.
constexpr const char* kFeedbackProduct = "Tollika";
// Buy tabs.
constexpr int kTabHeart = 3;
constexpr int kTabCoin = 4;
constexpr int kTabDiamond = 5;

void ShowPage(ZoGUIControl* page) {
    if (page != nullptr) page->Show(true);
}

void HidePage(ZoGUIControl* page) {
    if (page != nullptr) page->Hide(true);
}

// A page still waiting for its first use is hidden already: hiding it builds nothing.
template <class T>
void HidePage(const LobbyPage<T>& page) {
    // Built() yields a plain pointer, so this picks the overload above, whose null check covers a
    // page that has not been built yet.
    HidePage(page.Built());
}

}  // namespace

// Hides just the lobby page and clears its mShowsNext flag. The background control is separate: a
// page that must cover it as well, like the one EnterAchievementSpecialShow opens, hides
// mMainWindowBG itself.
void MainWindowComp::HideMainWindow() {
    HidePage(mMainWindow);
    if (mMainWindow != nullptr) mMainWindow->mShowsNext = false;
}

void MainWindowComp::ShowSubPageFront(ZoGUIControl* page) {
    if (page == nullptr) return;
    page->BringToFront();
    page->Show(true);
}

// ---- Leaving the lobby ----

void MainWindowComp::EnterPuzzle(int page) {
    // The flag stays set after leaving. JumpUI reads it for target 3 to choose between entering
    // the puzzle directly and asking for the stage list first.
    if (Player* player = SignedInPlayer()) player->GetPuzzleSystem().mEnterPuzzle = true;
    PushUIStatus(kUIStatusPuzzle);
    HideMainWindow();
    if (WorldHooks::Get() == nullptr) return;
    // The reason has to be in place before the hook's EnterPuzzle runs. JumpUI passes 0 for target
    // 2 and 6 for target 3.
    WorldHooks::Get()->SetEntryReason(page);
    WorldHooks::Get()->EnterPuzzle();
}

// Shared route to the home, skill and summon pages; the event alone selects which one opens. All
// three push kUIStatusPetHome, so the checks on that status in HidePetHome, CloseBuyShop and
// HidePetHomeForBuy hold for the three alike.
void MainWindowComp::EnterPetPages(std::int32_t event) {
    PushUIStatus(kUIStatusPetHome);
    HideMainWindow();
    SetShowCommonHeart(true);
    SetCatAnim(true);
    PostPetEntityEvent(event);
}

void MainWindowComp::EnterPetHome() { EnterPetPages(GameEvent_PetHomeFromLobby); }
void MainWindowComp::EnterPetSkill() { EnterPetPages(GameEvent_PetSkillOpen); }
void MainWindowComp::EnterPetSummon() { EnterPetPages(GameEvent_PetSummonOpen); }

// The status is tested but not popped. CloseBuyShop still finds it on top afterwards and can send
// the player back to the pets.
void MainWindowComp::HidePetHome() {
    if (TopUIStatus() == kUIStatusPetHome) PostPetEntityEvent(GameEvent_PetPagesShopOpening);
}

// Pushes no status itself. CloseBuyShop comes back to the mall only while kUIStatusShoppingMall is
// on top of the stack, so that entry has to come from elsewhere.
void MainWindowComp::ShowShoppingMallWindow() {
    HideMainWindow();
    if (mShoppingMall != nullptr) {
        // The mall is initialised before it becomes visible, and its opening animation starts only
        // once it is shown.
        mShoppingMall->InitShoppingMall();
        mShoppingMall->BringToFront();
        mShoppingMall->Show(true);
        mShoppingMall->ShowInitAni();
    }
    SetShowCommonHeart(true);
}

void MainWindowComp::EnterActivityCenter() {
    HideMainWindow();
    ShowPage(mMarketingCenter);
    SetShowCommonHeart(false);
}

void MainWindowComp::EnterCallBackWnd() {
    PushUIStatus(kUIStatusCallBack);
    HideMainWindow();
    SetShowCommonHeart(true);
    if (mCallBackWindow != nullptr) {
        mCallBackWindow->Show(true);
        mCallBackWindow->SettingShowPlay();
    }
}

void MainWindowComp::EnterAchievementSpecialShow() {
    HidePage(mMainWindowBG);
    HideMainWindow();
    if (mSpecialShow != nullptr) {
        mSpecialShow->LoadAchievementConfig();
        ShowSubPageFront(mSpecialShow);
    }
}

// Opens over whatever is on screen: the lobby page is not hidden and no status is pushed.
void MainWindowComp::ShowMonsterWindow() {
    if (mMonsterMap == nullptr) return;
    mMonsterMap->ControlShow(kMonsterMapBrowse);
    mMonsterMap->BringToFront();
}

void MainWindowComp::ShowPveWindow() {
    // No page type builds a PvE window, so the lobby has none to show.
    ubxLog("MainWindowComp::ShowPveWindow: the lobby has no PvE window\n");
}

// Kind 0 opens the player's AchievementImpl panel and kind 1 the AchievementImplLBS one. Other
// kinds, or a panel that cannot be had, do nothing.
void MainWindowComp::ShowAchievement(int kind) {
    if (kind == 1) {
        if (auto* nearby = Panel<AchievementImplLBS>(PanelType_AchievementLBS)) nearby->ShowAnim();
    } else if (kind == 0) {
        if (auto* profile = Panel<AchievementImpl>(PanelType_Achievement)) profile->ShowAnim();
    }
}

// ---- Settings ----

void MainWindowComp::EnterSetting() {
    HideMainWindow();
    if (mSettingUI == nullptr) return;
    // The configuration is loaded while the page is still out of sight, so it does not appear with
    // old values; the play call follows once it is visible.
    mSettingUI->LoadSettingConfig();
    ShowSubPageFront(mSettingUI);
    mSettingUI->SettingShowPlay();
}

// Return to the settings from one of their sub-pages; the argument tells which way the player
// came. From 4, as ExitQA passes, the page is shown without SettingShowPlay. From 2, as
// OnSendMailSuccess passes, it plays and the feedback contact panel is closed too. The lobby page
// is hidden first because EnterFeedBack shows it to carry its panel.
void MainWindowComp::BackSetting(int from) {
    HideMainWindow();
    ShowPage(mSettingUI);
    HidePage(mQAGuide);
    HidePage(mStyleSelection);
    HidePage(mAboutUI);
    if (from != 4 && from != 5 && mSettingUI != nullptr) mSettingUI->SettingShowPlay();
    if (from == 2 && mMainWindow != nullptr) mMainWindow->SetFeedBackContactPanel(false);
}

// Pushes no status, so the top entry still names the page the help was opened from. ExitQA depends
// on that to find the way back.
void MainWindowComp::EnterQA() {
    HideMainWindow();
    HidePage(mSettingUI);
    ShowSubPageFront(mQAGuide);
}

void MainWindowComp::EnterQAPVP() {
    // ExitQA has no case for this status and does nothing while it is on top. It must be popped
    // first for the entry beneath to decide where the player returns.
    PushUIStatus(kUIStatusQAPVP);
    EnterQA();
    // The entry is chosen after EnterQA has brought the help page up.
    if (mQAGuide != nullptr) mQAGuide->SetShowIndex(10);
}

// Chooses the page to return to from the top status and leaves the stack as it is. For example,
// with kUIStatusSetting on top it calls BackSetting(4), which hides the help page and shows the
// settings.
void MainWindowComp::ExitQA() {
    switch (TopUIStatus()) {
        case kUIStatusMain:
            BackMainWindow();
            break;
        case kUIStatusSetting:
            BackSetting(4);
            break;
        case kUIStatusMatch:
        case kUIStatusChallenge:
            HideMainWindow();
            // The two pages have different types, so both are cast to the common base to give the
            // conditional expression one type.
            ShowPage(TopUIStatus() == kUIStatusMatch ? static_cast<ZoGUIControl*>(mPvpNewMatch)
                                                     : static_cast<ZoGUIControl*>(mChallengeRank));
            HidePage(mQAGuide);
            break;
        default:
            break;
    }
}

// The feedback panel belongs to the lobby page, so the settings give way and the lobby page is
// shown again to display it. BackSetting(2) undoes this.
void MainWindowComp::EnterFeedBack() {
    HidePage(mSettingUI);
    ShowPage(mMainWindow);
    if (mMainWindow != nullptr) mMainWindow->ShowFeedbackPanel();
}

void MainWindowComp::EnterStyleSelect() {
    HidePage(mSettingUI);
    if (mStyleSelection == nullptr) return;
    // Loaded before the page is shown, as in EnterSetting and EnterAbout.
    mStyleSelection->LoadStyleConfig();
    ShowSubPageFront(mStyleSelection);
}

void MainWindowComp::EnterAbout() {
    HidePage(mSettingUI);
    if (mAboutUI == nullptr) return;
    mAboutUI->LoadBaseInfo();
    ShowSubPageFront(mAboutUI);
}

void MainWindowComp::EnterNetData() {
    HidePage(mSettingUI);
    if (mStatistic != nullptr) mStatistic->RefreshStatistic();
}

// Takes the text by value because trimming changes it. Blank text is refused with a message and
// the send button is enabled again at once. After a real send the button comes back through
// OnSendMailSuccess, which is the callback of the confirmation popup.
void MainWindowComp::Feedback(std::string text) {
    TrimString(text);
    if (text.empty() || text == "\n") {
        if (PopupGUI::self != nullptr)
            PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(kTextFeedbackEmpty)}, kMessageButtonOk);
        if (mMainWindow != nullptr) mMainWindow->SetSendFeedbackBtnEnable();
        return;
    }
    CvPlatformUtil::GetIns()->SendFeedback(kFeedbackProduct, text);
    if (PopupGUI::self == nullptr) return;
    PopupGUI::self->ShowMessage(
        kMessageTypePopUpQu, {UIText(kTextFeedbackSent)}, kMessageButtonOk,
        new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnSendMailSuccess));
}

void MainWindowComp::OnSendMailSuccess(int, void*) {
    if (mMainWindow != nullptr) mMainWindow->SetSendFeedbackBtnEnable();
    BackSetting(2);
}

// Shows the lobby page first and then hides the sub-pages, whichever of them is open. The status
// stack is not touched, so popping the entry of the page being left is up to the caller.
void MainWindowComp::BackMainWindow() {
    if (mMainWindow != nullptr) {
        mMainWindow->CheckActivityDot();
        mMainWindow->Show(true);
        mMainWindow->BackMainWindow();
    }
    // The pages still waiting for their first use are hidden already and stay unbuilt.
    for (ZoGUIControl* page :
         {static_cast<ZoGUIControl*>(mAboutUI.Built()), static_cast<ZoGUIControl*>(mMailBox),
          static_cast<ZoGUIControl*>(mLBSRank), static_cast<ZoGUIControl*>(mQAGuide.Built()),
          static_cast<ZoGUIControl*>(mSettingUI.Built()), static_cast<ZoGUIControl*>(mStyleSelection.Built()),
          static_cast<ZoGUIControl*>(mStatistic.Built()), static_cast<ZoGUIControl*>(mSpecialShow.Built()),
          static_cast<ZoGUIControl*>(mShoppingMall.Built())}) {
        HidePage(page);
    }
}

// Leaves the shop for the page it was opened over, which is read from the top status without
// popping it. A status with no case of its own leads to the lobby page.
void MainWindowComp::CloseBuyShop() {
    Player* player = SignedInPlayer();
    switch (TopUIStatus()) {
        case kUIStatusMatch:
            // This branch and the next each clear the other mode's leftovers: going back to the
            // match drops the challenge's pending action, and going back to the challenge cancels
            // the match's bet.
            if (player != nullptr && player->GetChallengeSystem() != nullptr)
                player->GetChallengeSystem()->DropPendingAction();
            BackPVPMatch();
            SetShowCommonHeart(true);
            break;
        case kUIStatusChallenge:
            if (player != nullptr && player->GetMatchSystem() != nullptr) {
                // The stake goes back and no match type stays chosen.
                MatchSystem* match = player->GetMatchSystem();
                // The bet is cancelled before the choice and rematch fields are reset by hand, so
                // CancelABet still sees them as they were.
                match->CancelABet();
                match->mBetState = 1;
                match->mChosenType = 0;
                match->mRematch = false;
                match->mRematchStage = -1;
            }
            BackFriendList();
            SetShowCommonHeart(true);
            break;
        case kUIStatusPetHome:
            SetShowCommonHeart(true);
            // Counterpart of GameEvent_PetPagesShopOpening, which HidePetHome and
            // HidePetHomeForBuy post when the shop takes over.
            PostPetEntityEvent(GameEvent_BackToPets);
            break;
        case kUIStatusShoppingMall:
            BackShoppingMallWnd();
            SetShowCommonHeart(true);
            break;
        default: {
            auto* page = PanelCenter::self != nullptr
                             ? ZoDynamicCast<MainWindow>(PanelCenter::self->GetPanel(PanelType_MainWindow, true))
                             : nullptr;
            // This is the lobby page's own BackMainWindow, not the controller's, so the loop that
            // hides the sub-pages does not run here.
            if (page != nullptr) page->BackMainWindow();
            SetPanelAnimPlay(true);
            break;
        }
    }
}

// ---- Mail ----

void MainWindowComp::OpenMailBox() {
    // The mailbox opens whether or not mail data is at hand; only the requests below need the
    // MailSystem.
    HideMainWindow();
    if (mMailBox != nullptr) {
        mMailBox->Show(true);
        mMailBox->ResetButtonState();
    }
    Player* player = SignedInPlayer();
    const MailSystem* mail = player != nullptr ? player->GetMailSystem() : nullptr;
    if (mail == nullptr) return;
    // The stored totals decide what is asked for, and each list is fetched whole in one request.
    // With 3 mails of type 1 and none of type 2, only GetMailList(0, 3, 1) goes out. With none of
    // either no request is made, so the empty event is posted instead.
    const int hearts = mail->GetMailCountInfoByType(1).totalCount;
    const int system = mail->GetMailCountInfoByType(2).totalCount;
    if (hearts > 0) GetMailList(0, hearts, 1);
    if (system > 0) GetMailList(0, system, 2);
    if (hearts == 0 && system == 0) PostPetGuiPlainEvent(GameEvent_MailBoxEmpty);
}

void MainWindowComp::GetMailList(int start, int count, int type) {
    // Checked before the loading sign appears, so the sign is not raised for a request that never
    // goes out. It also keeps negative values from the casts to unsigned below, which would turn
    // them into huge numbers.
    if (count < 1 || start < 0) return;
    if (mMailBox != nullptr) mMailBox->ShowMailLoading(true);
    // The lists are the mailbox's: a failure's message goes with the mailbox.
    const PageAsking asking(PanelType_MailBox);
    // The asking object above must be a named local: it lives until the function returns and so
    // covers this call. An unnamed temporary would be gone before the request.
    GameNetHandler::GetInstance()->GetMailList(unsigned(start), unsigned(count), unsigned(type));
}

void MainWindowComp::UpdateNewMailCount() {
    Player* player = SignedInPlayer();
    const MailSystem* mail = player != nullptr ? player->GetMailSystem() : nullptr;
    if (mail == nullptr || mMainWindow == nullptr) return;
    // One figure for both mail types: 2 unread of type 1 and 3 of type 2 show as 5.
    mMainWindow->SetNewMailCount(mail->GetMailCountInfoByType(1).unreadCount +
                                 mail->GetMailCountInfoByType(2).unreadCount);
}

// ---- Buy routing ----

void MainWindowComp::OnlyForShowBuy(int tab) {
    // An unknown tab leaves everything untouched, including the common heart, which is otherwise
    // shown even when the shop panel cannot be had.
    if (tab != kTabHeart && tab != kTabCoin && tab != kTabDiamond) return;
    if (auto* shop = Panel<BuyShopImpl>(PanelType_BuyShop)) {
        shop->BringToFront();
        if (tab == kTabHeart) shop->OnOpenBuyHeart();
        if (tab == kTabCoin) shop->OnOpenBuyCoin();
        if (tab == kTabDiamond) shop->OnOpenBuyDiamond();
    }
    SetShowCommonHeart(true);
}

// Like the other functions of this group, returns true only if its page was open and has been
// closed for the shop; false means nothing changed. The shop is not opened here: the tab is left
// in mShowType for the mailbox.
bool MainWindowComp::HideMailBoxForBuy(int tab) {
    if (mMailBox == nullptr || !mMailBox->mVisible) return false;
    mMailBox->HideMailBox(true);
    mMailBox->mShowType = tab;
    return true;
}

// The tab is ignored: the call-back window stores nothing about the purchase and does not open the
// shop.
bool MainWindowComp::HideCallBackWndForBuy(int) {
    if (mCallBackWindow == nullptr || !mCallBackWindow->mVisible) return false;
    mCallBackWindow->HideCallBackWnd();
    return true;
}

bool MainWindowComp::HideChallengeForBuy(int tab) {
    if (mChallengeRank == nullptr || !mChallengeRank->mVisible) return false;
    // The page is hidden before the shop comes up. Unlike the mailbox and the mall, this route
    // opens the shop itself, as HideMatchForBuy does.
    mChallengeRank->HideChallengeWnd();
    OnlyForShowBuy(tab);
    return true;
}

bool MainWindowComp::HideShoppingMallForBuy(int tab) {
    if (mShoppingMall == nullptr || !mShoppingMall->mVisible) return false;
    mShoppingMall->HideShoppingMallWnd();
    // The mall keeps the wanted tab in mBackTarget; the shop is not opened from here.
    mShoppingMall->mBackTarget = tab;
    return true;
}

bool MainWindowComp::HideMatchForBuy(int tab) {
    if (mPvpNewMatch == nullptr || !mPvpNewMatch->mVisible) return false;
    mPvpNewMatch->HideMatchWnd();
    OnlyForShowBuy(tab);
    return true;
}

// The panel is part of the lobby page, so that page is asked about it instead of testing a
// control's mVisible.
bool MainWindowComp::HideRandomItemPanelForBuy() {
    if (mMainWindow == nullptr || !mMainWindow->IsRandomItemPanelShow()) return false;
    mMainWindow->CloseRandomItemPanel();
    return true;
}

// The controller holds no pet page whose visibility it could test, so the top status stands in for
// it. The shop is opened first and the pet side is then told by event.
bool MainWindowComp::HidePetHomeForBuy(int tab) {
    if (TopUIStatus() != kUIStatusPetHome) return false;
    OnlyForShowBuy(tab);
    PostPetEntityEvent(GameEvent_PetPagesShopOpening);
    return true;
}

// ---- Jumps of the activity centre ----

void MainWindowComp::JumpUI(unsigned long long target) {
    // Targets 8 to 11: the lobby page's deferred action (coin tab, heart tab, diamond tab, score shop).
    static constexpr LobbyAction kDeferredActions[] = {kLobbyActionBuyCoin, kLobbyActionBuyHeart,
                                                       kLobbyActionBuyDiamond, kLobbyActionScoreShop};
    // Numbers without a case are ignored, so an unknown target leaves the player where they are.
    switch (target) {
        case 1:
            if (mMainWindow != nullptr) mMainWindow->showClassicItem();
            break;
        case 2:
            EnterPuzzle(0);
            break;
        case 3: {
            Player* player = SignedInPlayer();
            if (player == nullptr) break;
            PuzzleSystem& puzzle = player->GetPuzzleSystem();
            // The request map is filled before the choice below, so both ways into the puzzle find
            // the same values.
            puzzle.mRequestMap[0] = 6;
            puzzle.mRequestMap[1] = 0;
            // Needed for the stage list branch, which does not pass through EnterPuzzle here; the
            // direct branch sets the same reason again.
            if (WorldHooks::Get() != nullptr) WorldHooks::Get()->SetEntryReason(6);
            if (puzzle.mEnterPuzzle) {
                EnterPuzzle(6);
            } else {
                const PageAsking asking(PanelType_MainWindow);
                GameNetHandler::GetInstance()->ReqStageGetStageList(0);
            }
            break;
        }
        case 4:
            if (mMainWindow != nullptr) mMainWindow->RealOpenPVPMatch();
            break;
        case 5:
            EnterPetHome();
            break;
        case 6:
            EnterPetSkill();
            break;
        case 7:
            EnterPetSummon();
            break;
        case 8:
        case 9:
        case 10:
        case 11:
            if (mMainWindow != nullptr) {
                // The case labels keep the index within the four entries: target 8 gives index 0,
                // the coin tab, and target 11 gives index 3, the score shop. The page is not
                // opened here, only noted as the lobby page's pending action.
                mMainWindow->mPendingAction = kDeferredActions[target - 8];
                mMainWindow->SetSwiperChildAnimPlay(false);
            }
            SetCatAnim(true);
            break;
        default:
            break;
    }
}

// Ends both sessions, the platform's and then the game server's.
void MainWindowComp::OnPayLoginInvalid() {
    CvPlatformUtil::GetIns()->LogoutPlatform();
    GameNetHandler::GetInstance()->Logout();
}

}  // namespace VeyGame
