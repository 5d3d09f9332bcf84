#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "Entity/Component/GUI/GUIComponent.h"
#include "Event/Event.h"
#include "LobbyPageHost.h"
#include "PanelType.h"
#include "PetInfoDesignHelper.h"

class ZoGUIControl;

namespace PkgCS {
struct achievementdata;
// The nearby rank's filter (as the request hub declares it).
using LBSRANKTYPE = std::uint32_t;
}  // namespace PkgCS

namespace VeyGame {

class AboutUIImpl;
class AchievementSpecialShowImpl;
class BackFlowImpl;
class BoardCastImpl;
class BulletinImpl;
class CallBackWindowImpl;
class ChallengeRankImpl;
class CpCardGiftImpl;
class EveryDayAwardImpl;
class LBSRankCallYouImp;
class MailBoxWnd;
class MainWindow;
class MainWindowBG;
class MainWindowLBSRank;
class MarketingCenterImpl;
class MasterWindowImpl;
class MonsterMapImpl;
class Player;
class PveWindowImpl;
class PVPScoreAccountsImpl;
class PvpNewMatchImpl;
class QAGuideImpl;
class ShoppingMallUIImpl;
class StatisticImpl;
class StyleSelectionUIImpl;
class VeyGameSettingUIImpl;

class MainWindowComp;

// A page of the lobby that the controller sets up at its first use when the page registry does
// not hold it yet at the lobby's start: the first look at it builds it and sets it up as the start
// would have (linked to the controller, in its starting state), so that a page the player never
// opens is never built. A page the registry holds already is set up at the start, as every page.
// Reads like the page's pointer; Built() looks without building.
template <class T>
class LobbyPage {
public:
    // Builds (or takes) the page and sets it up for lobby; null when the registry has none.
    using SetUp = T* (*)(MainWindowComp& lobby);

    LobbyPage& operator=(T* page) {
        mPage = page;
        mLobby = nullptr;
        return *this;
    }
    // From now on the page is set up by setUp for lobby at its first use.
    void Defer(MainWindowComp* lobby, SetUp setUp) {
        mPage = nullptr;
        mLobby = lobby;
        mSetUp = setUp;
    }
    T* get() const {
        if (mPage == nullptr && mLobby != nullptr) {
            MainWindowComp* lobby = mLobby;
            mLobby = nullptr;
            mPage = mSetUp(*lobby);
        }
        return mPage;
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    // The page once set up; null, and nothing built, while it waits for its first use.
    T* Built() const { return mPage; }
    bool Deferred() const { return mLobby != nullptr; }

private:
    mutable T* mPage = nullptr;
    mutable MainWindowComp* mLobby = nullptr;
    SetUp mSetUp = nullptr;
};

// The controller of the lobby scene, a component of the world entity "MainWindow". It draws
// nothing: when the entity is finalised it takes the lobby's pages from the page registry, links
// each back to itself and puts it in its starting state, runs the start-up prompt chain, and then
// keeps the lobby's back stack, shows and hides pages for them and reacts to game events.
//
// The pages belong to the registry and live for the whole run; the controller only borrows them.
// A page the registry cannot give is skipped with a log line. When the controller goes it clears
// itself from every page it linked and from the message boxes still queued. Main thread only.
class MainWindowComp : public Talum::GUIComponent, public LobbyPageHost {
public:
    static const Talum::RTTI sRTTI;

    // An item chosen and taken back on the item page; the heart burst; the round start asked.
    // The gold a stand-alone start gives a player who has none.
    static constexpr std::uint32_t kStandAloneGold = 500000;

    MainWindowComp() = default;
    ~MainWindowComp() override = default;
    MainWindowComp(const MainWindowComp&) = delete;
    MainWindowComp& operator=(const MainWindowComp&) = delete;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new MainWindowComp(); }
    void OnCreate(Json::Value* settings) override { GUIComponent::OnCreate(settings); }
    void OnCreate(TiXmlNode*) override {}
    // Resets the round's purchases and the back stack; with a player, sets the pages up, runs
    // the start-up prompts and posts GameEvent_RanksMerged, GameEvent_LobbyEntered and GameEvent_GiftBoxesChanged.
    void OnFinalize() override;
    // Clears this controller from every page it linked and from the queued message boxes.
    void OnDestroy() override;
    void OnUpdate(float seconds) override { GUIComponent::OnUpdate(seconds); }
    // Game events (kind 10) go through the lobby table, then the PvP table.
    void OnEvent(Talum::Event* event) override;
    // The lobby's entity, for the pages it opens.
    Talum::Entity* HostEntity() override { return GetEntity(); }
    // The buy shop closed over the lobby: back to the page its back stack names.
    void CloseBuyShop() override;

    // ---- Lobby show state ----
    void ControlMainWin(bool show) override;
    void SetPanelAnimPlay(bool play) override;
    void SetMainWin(bool shown) { mMainWinShown = shown; }
    bool GetMainWin() const { return mMainWinShown; }
    // The background cat by the lobby page's current panel: 2 or 3 on, 1 off, else unchanged.
    void CheckCatAnim();
    void SetCatAnim(bool on);
    void SetMainWindowBGShow() override;
    void SetShowCommonHeart(bool show) override;
    // Stores a deferred action in the lobby page, run when its panel's hide animation ends.
    void SetShowType(int action) override;
    void ResetMainState();

    // ---- Back stack ----
    void PushUIStatus(UIStatus status) override { mUIStatus.push_back(status); }
    // Removes the top; nothing when the stack is empty.
    void PopUIStatus() override;
    // The top; the lobby (0) when the stack is empty.
    UIStatus TopUIStatus() const { return mUIStatus.empty() ? kUIStatusMain : mUIStatus.back(); }
    const std::deque<UIStatus>& GetUIStatus() const { return mUIStatus; }

    // ---- Navigation ----
    void EnterPuzzle(int page) override;
    void EnterPetHome() override;
    void EnterPetSkill();
    void EnterPetSummon();
    void HidePetHome() override;
    void ShowShoppingMallWindow();
    void EnterActivityCenter();
    void EnterCallBackWnd();
    void EnterAchievementSpecialShow();
    void ShowMonsterWindow();
    // The lobby has no PvE window: it logs and shows nothing.
    void ShowPveWindow();
    void ShowAchievement(int kind);
    void EnterSetting();
    // from: 2 after a feedback, 4 from the help page, other values from the settings' sub-pages.
    void BackSetting(int from) override;
    void EnterQA() override;
    void EnterQAPVP();
    void ExitQA() override;
    void EnterFeedBack() override;
    void EnterStyleSelect() override;
    void EnterAbout() override;
    void EnterNetData() override;
    void Feedback(std::string text);
    void OnSendMailSuccess(int button, void* data);
    void BackMainWindow() override;
    void OpenMailBox();
    void GetMailList(int start, int count, int type);
    void UpdateNewMailCount();
    // Buy tabs: 3 hearts, 4 coins, 5 diamonds.
    void OnlyForShowBuy(int tab) override;
    bool HideMailBoxForBuy(int tab) override;
    bool HideCallBackWndForBuy(int tab) override;
    bool HideChallengeForBuy(int tab) override;
    bool HideShoppingMallForBuy(int tab) override;
    bool HideMatchForBuy(int tab) override;
    bool HideRandomItemPanelForBuy() override;
    bool HidePetHomeForBuy(int tab) override;
    void JumpUI(unsigned long long target);
    void OnPayLoginInvalid();

    // ---- Start-up prompt chain and tutorials; each check returns non-zero when it showed something ----
    int CheckPreRank();
    int CheckPetTutorial();
    int CheckGetMedal();
    int CheckWeekRankInfo() override;
    int CheckEveryDay();
    int CheckBackFlowFlag();
    int CheckCpCard();
    int CheckNewPlayer7Reward();
    int CheckBulletin();
    void ProcessRankGot();
    void TryInviteTalk();
    void OnTutorialActionOver(int action);
    void OnPropUnlockTutorialOver(int slot);
    void OnRankGotTutorialOver();
    void OnPuzzleTutorialOver();

    // ---- Challenges and real-time matches ----
    // The PvP event table: every game event reaches it after the lobby table.
    void ProcessEvent(Talum::Event* event);
    void OpenPVPMatch();
    void OpenChallengeRank();
    void EnterMatchRoom();
    void BackPVPMatch() override;
    void BackShoppingMallWnd();
    void BackFriendList();
    void ChallToItemPage();
    void MatchToItemPage();
    // Challenges the rival of the finished challenge last shown again.
    void ChallengeAgain() override;
    void ReqPvpServerInfo();
    void CheckRewardChallenge() override;
    void SetPvpBtnOpen();
    void HidePvpMatch() override;
    void ShowGetChallengeListFailedMsgBox();
    void ShowMatchTooManey();
    void ShowChallengeErrorPopUp();
    // type 1 or 2: how far the round was won or lost (2 by less than 100001 points when won).
    void ShowRewardChallResult(bool won, const std::string& rival, int type);
    void RejectChallengeMsgBox();
    void ShowStartMatchFailedMsgBox(int code);
    void ShowMatchFailedMsgBox();
    void ShowMatchHeartBeatError();
    void ShowRivalLeave();
    void OnUpdateAgainMatchTooMuch();
    // Offers the finished challenge against rival (its name cut to the box).
    void ShowRewardChallMsgBox(const std::string& rival);
    void OnUpdateRivalChat();
    void OnUpdateRivalLeaveStatus();
    void OnUpdateRivalReadyStatus();
    void OnUpdateMyReadyStatus();
    void OnCloseReturn();
    void OnGetChallengeError(int button, void* data);
    void OnMatchError(int button, void* data);
    void OnMatchFailed(int button, void* data);
    void OnCheckRewardResult(int button, void* data);

    // ---- Invites, shares and achievement values ----
    // Asks the server whether the player may invite (answered by GameEvent_InvitePermitted and
    // GameEvent_InviteRefused).
    void TryInviteFriend();
    // Sends the invitation through the platform; reported as shared only when the platform took it.
    void StartInviteFriend();
    void OnRefuseInviteFriend();
    // Tells what the invite reward of the key brought; nothing for an unknown key or no amount.
    void ShowInviteRewardBox(int key);
    // result: the share result, its second 32-bit value the platform's code; not owned.
    void OnShareFailed(void* result);
    void Share2Chirpy(int kind, bool flag);
    void Share2Ko(int kind, bool flag);
    std::int64_t GetNumberBySpecialAchType(int kind);
    static std::string GetAchievementValueStr(int type, int value, int flag);
    // The highest unlocked grade, -1 none.
    static int GetAchievementUnlockLevel(const PkgCS::achievementdata& data);
    // True when the achievement shows (its bit of mask is clear).
    static bool CheckAchievementHideFlag(int mask, int bit);
    static int GetPveResult(int index);
    static int GetPveHighestLevel();

    // ---- Operations of the PvP, nearby and invite parts of the lobby ----
    // Hands the start button's state to the lobby page's start group.
    void ControlStartGameBtn(bool enable);
    // Hides the lobby's panel; its end opens the nearby page (action 8).
    void OpenNearbyAfterPanel();
    void OnClearLBSSuccess(int button, void* data);
    void OnClearLBSFail(int button, void* data);
    void OnLocationTimeOut(int button, void* data);
    void OnLocateFail(int button, void* data);
    void OnNoEnoughDiamond(int button, void* data);
    // ---- Pre-game items and the round start ----
    // Recounts the unlocked slots and the stock of each slot's item into the round's purchases.
    void RefreshItemPanel();
    // Redraws the item page from the round's purchases; the first set-up of a visit restores
    // last round's items.
    void InitItemUI();
    // Reserves the chosen items' gold while the item page is open; 0.
    int OnEnterItemUI();
    void OnExitItemUI();
    // The discounted total of the chosen items; payable (which the caller zeroes) gets what the
    // player pays: the repeat price when last round's set is chosen again, else the total.
    int GetTotalCost(int& payable);
    // The gold one toggle of the item charges or refunds (toggle true), or its plain price.
    int GetItemCost(int item, bool toggle);
    void SetItemCost();
    void ReturnItemCost();
    void RefreshItemCost(bool flag);
    // -1 locked, 1 already chosen, -2 three items chosen, 0 free.
    int CheckPropTouchType(int slot);
    // Chooses or takes back the slot's item, paying or refunding its gold.
    void AddProp(int slot);
    void ClearSelectedProps();
    void SelectUnlockProp(int slot);
    // The item discount in percent: 100 without the discount activity.
    int GetPropDiscount() const;
    // The item tutorial action due at the player's level; 0 none.
    int GetPropTutorial() const;
    void OpenRandomItemGetPanel();
    void StartRollRandomItem();
    void ShowNotEnoughMoney();
    void OnBuyCoin(int button, void* data);
    void OnBuyDiamond(int button, void* data);
    void StartGame();
    void RealStartGame() override;
    // Sends the round's start request (600, or 1269 for a pending bonus stage).
    void StartBattle();
    void OnStartBattleFailed(int code);
    // Posts the heart-burst event (300) to the lobby entity.
    void PlayHeartExplode();

    // ---- Nearby players (MainWindowCompNearby.cpp) ----
    // The lobby's nearby button: the consent message once per account, then the nearby page.
    void EnterLBS();
    // True while this account has not confirmed the consent on this device (Documents/LBSCfg.dat).
    bool CheckFirstLBS();
    // Remembers this account's consent; the file then holds this account alone.
    void WriteLBSConfig();
    void OnFirstEnterLBS(int button, void* data);
    // 0 after the lobby's panel hides, 1 open and locate, 2 open without locating.
    void ShowLBSWindow(int kind);
    // Sends the last fix and asks the nearby messages and the mail counts; false without a player.
    bool RequestLBS(bool flag);
    void LBSSearch(PkgCS::LBSRANKTYPE type);
    void ClearLBS();
    void BackLBS();
    void ShowCallYou();
    // The consent file's path; empty without a home folder.
    static std::string LBSConfigPath();

    // Pages, borrowed from the registry; null until taken or when the registry has none.
    MainWindowBG* mMainWindowBG = nullptr;
    MainWindow* mMainWindow = nullptr;
    MainWindowLBSRank* mLBSRank = nullptr;
    LBSRankCallYouImp* mLBSCallYou = nullptr;
    LobbyPage<VeyGameSettingUIImpl> mSettingUI;
    MailBoxWnd* mMailBox = nullptr;
    LobbyPage<EveryDayAwardImpl> mEveryDayAward;
    LobbyPage<QAGuideImpl> mQAGuide;
    LobbyPage<StyleSelectionUIImpl> mStyleSelection;
    LobbyPage<AboutUIImpl> mAboutUI;
    LobbyPage<StatisticImpl> mStatistic;
    BoardCastImpl* mBoardCast = nullptr;
    // The lobby has no PvE window; it stays null.
    PveWindowImpl* mPveWindow = nullptr;
    MasterWindowImpl* mMasterWindow = nullptr;
    LobbyPage<AchievementSpecialShowImpl> mSpecialShow;
    LobbyPage<ChallengeRankImpl> mChallengeRank;
    LobbyPage<PvpNewMatchImpl> mPvpNewMatch;
    LobbyPage<CpCardGiftImpl> mCpCardGift;
    // True from OnFinalize until the item page is first set up.
    bool mFirstItemInit = false;
    bool mMainWinShown = false;
    // The nearby rank type last asked for, mirrored in the request hub.
    std::int32_t mLBSRankType = 0;
    // True from the start-of-round request until its reply.
    bool mBattleRequested = false;
    // Set by the nearby rank page's message button: the message page opens when the mails arrive.
    bool mOpenMessagesOnMail = false;
    // The back stack; its last element is the current state.
    std::deque<UIStatus> mUIStatus;
    // The invite prompt was considered once in this lobby visit.
    bool mInviteTalkTried = false;
    bool mInviteWaiting = false;
    std::string mRewardRival;
    // A reward prompt is queued or shown: the lists' next arrivals on a page that stayed do not
    // queue it again.
    bool mRewardPromptOpen = false;
    bool mItemCostReserved = false;
    LobbyPage<MonsterMapImpl> mMonsterMap;
    CallBackWindowImpl* mCallBackWindow = nullptr;
    LobbyPage<ShoppingMallUIImpl> mShoppingMall;
    MarketingCenterImpl* mMarketingCenter = nullptr;
    LobbyPage<BackFlowImpl> mBackFlow;
    LobbyPage<BulletinImpl> mBulletin;

private:
    // How to clear this controller from a linked page: the page type and the clearing function.
    using Unlinker = void (*)(ZoGUIControl* page, const MainWindowComp* lobby);

    // The page of type cast to T, built when create is set; null (with a log line when it was
    // to be built) when the registry has none.
    template <class T>
    static T* Panel(PanelType type, bool create = true);
    // Panel, then this controller linked to the page, remembered for OnDestroy.
    template <class T>
    T* Link(PanelType type);
    void Remember(PanelType type, Unlinker unlink);
    // Link, then the page hidden: the set-up of a page that waits for its first use.
    template <class T, PanelType type>
    static T* LinkHidden(MainWindowComp& lobby);
    // Link, then the level-mode link cleared, the page brought to the front and hidden.
    template <class T>
    T* LinkFrontHidden(PanelType type);

    // Sets page up now when the registry holds it, else at its first use (LobbyPage).
    template <class T>
    void SetUpOnFirstUse(LobbyPage<T>& page, PanelType type, typename LobbyPage<T>::SetUp setUp);
    // SetUpOnFirstUse for a page that shows where it stands in the window order: the page, or the
    // registry's place holder for it, comes to the front now, and the page built later takes the
    // holder's place, so it stacks as if it had been built now. setUp must not move the page.
    template <class T>
    void SetUpInPlace(LobbyPage<T>& page, PanelType type, typename LobbyPage<T>::SetUp setUp);
    // The page of type, or while the registry holds none the registry's place holder for it, comes
    // to the front now: the page the registry builds later takes the holder's place in the window
    // order, so it stacks as if it had been built now.
    void HoldPlaceAtFront(PanelType type);
    // Links the page of type and sets it up by setUp now when the registry holds it, and again
    // whenever the registry builds it while this controller is there, whoever asks for it first:
    // for a page the controller reaches only through the registry.
    template <class T>
    void SetUpWhenBuilt(PanelType type, void (*setUp)(T& page));
    void SetUpPages(Player& player);
    void SetUpMainWindow(Player& player);
    // Hides the lobby page and the other pages a sub-page covers, as the navigation steps do.
    void HideMainWindow();
    // Hides the lobby page under a start-up prompt, marked to show next: it shows again when the
    // prompt chain ends, so a lobby built behind its loading cover draws it there as well and loads
    // its textures before that frame. Any other show or hide of the page clears the mark.
    void HideMainWinUnderPrompt();
    // Shows or hides the lobby page at once, its show-next mark cleared; the hearts bar as it is.
    void ShowMainWinAtOnce(bool show);
    void ShowSubPageFront(ZoGUIControl* page);
    void ShowSenderCounts(Player& player);
    void EnterPetPages(std::int32_t event);
    // A plain game event to the lobby entity.
    void PostToLobby(std::int32_t id);
    bool OnLobbyEvent(Talum::Event* event);
    bool OnMailEvent(Talum::Event* event);
    bool OnNearbyEvent(Talum::Event* event);
    bool OnShopEvent(Talum::Event* event);
    // The finished challenge's result (event 187).
    void OnChallengeRewarded(const std::string& rival);
    // After the PvP page's lists arrived: its reward check once they all are in.
    void CheckPvpData();
    // The lobby page active again and the currency bar's heart button on.
    void RestoreLobbyAfterMatch();
    // True while the lobby world is loaded.
    static bool InLobbyWorld();
    // Back from the PvP page (and the match lobby that led there) to the lobby page, its current
    // panel shown again.
    void LeaveChallengeRank();

    std::vector<std::pair<PanelType, Unlinker>> mLinked;
};

}  // namespace VeyGame
