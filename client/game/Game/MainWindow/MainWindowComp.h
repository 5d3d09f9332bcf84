#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "Entity/Component/GUI/GUIComponent.h"
#include "Event/Event.h"
#include "PageCallLog.h"
#include "PanelType.h"
#include "PetInfoDesignHelper.h"

class ZoGUIControl;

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

// The controller of the lobby scene, a component of the world entity "MainWindow". It draws
// nothing: when the entity is finalised it takes the lobby's pages from the page registry, links
// each back to itself and puts it in its starting state, runs the start-up prompt chain, and then
// keeps the lobby's back stack, shows and hides pages for them and reacts to game events.
//
// The pages belong to the registry and live for the whole run; the controller only borrows them.
// A page the registry cannot give is skipped with a log line. When the controller goes it clears
// itself from every page it linked and from the message boxes still queued. Main thread only.
class MainWindowComp : public Talum::GUIComponent {
public:
    static const Talum::RTTI sRTTI;

    // Game events the controller posts.
    static constexpr std::int32_t kEventRankRefresh = 159;
    static constexpr std::int32_t kEventLobbyEntered = 198;
    static constexpr std::int32_t kEventGiftBoxes = 493;
    static constexpr std::int32_t kEventPropUnlocked = 108;
    static constexpr std::int32_t kEventRandomPropUnlocked = 109;
    static constexpr std::int32_t kEventRandomItemClosed = 231;
    static constexpr std::int32_t kEventMailEmpty = 153;
    static constexpr std::int32_t kEventNameIconSet = 137;
    static constexpr std::int32_t kEventPetHome = 420;
    static constexpr std::int32_t kEventPetSkill = 787;
    static constexpr std::int32_t kEventPetSummon = 841;
    static constexpr std::int32_t kEventPetPagesClose = 430;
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
    // the start-up prompts and posts events 159, 198 and 493.
    void OnFinalize() override;
    // Clears this controller from every page it linked and from the queued message boxes.
    void OnDestroy() override;
    void OnUpdate(float seconds) override { GUIComponent::OnUpdate(seconds); }
    // Game events (kind 10) go through the lobby table, then the PvP table.
    void OnEvent(Talum::Event* event) override;

    // ---- Lobby show state ----
    void ControlMainWin(bool show);
    void SetPanelAnimPlay(bool play);
    void SetMainWin(bool shown) { mMainWinShown = shown; }
    bool GetMainWin() const { return mMainWinShown; }
    // The background cat by the lobby page's current panel: 2 or 3 on, 1 off, else unchanged.
    void CheckCatAnim();
    void SetCatAnim(bool on);
    void SetMainWindowBGShow();
    void SetShowCommonHeart(bool show);
    // Stores a deferred action in the lobby page, run when its panel's hide animation ends.
    void SetShowType(int action);
    void ResetMainState();

    // ---- Back stack ----
    void PushUIStatus(UIStatus status) { mUIStatus.push_back(status); }
    // Removes the top; nothing when the stack is empty.
    void PopUIStatus();
    // The top; the lobby (0) when the stack is empty.
    UIStatus TopUIStatus() const { return mUIStatus.empty() ? kUIStatusMain : mUIStatus.back(); }
    const std::deque<UIStatus>& GetUIStatus() const { return mUIStatus; }

    // ---- Navigation ----
    void EnterPuzzle(int page);
    void EnterPetHome();
    void EnterPetSkill();
    void EnterPetSummon();
    void HidePetHome();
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
    void BackSetting(int from);
    void EnterQA();
    void EnterQAPVP();
    void ExitQA();
    void EnterFeedBack();
    void EnterStyleSelect();
    void EnterAbout();
    void EnterNetData();
    void Feedback(std::string text);
    void OnSendMailSuccess(int button, void* data);
    void BackMainWindow();
    void OpenMailBox();
    void GetMailList(int start, int count, int type);
    void UpdateNewMailCount();
    // Buy tabs: 3 hearts, 4 coins, 5 diamonds.
    void OnlyForShowBuy(int tab);
    bool HideMailBoxForBuy(int tab);
    bool HideCallBackWndForBuy(int tab);
    bool HideChallengeForBuy(int tab);
    bool HideShoppingMallForBuy(int tab);
    bool HideMatchForBuy(int tab);
    bool HideRandomItemPanelForBuy();
    bool HidePetHomeForBuy(int tab);
    void JumpUI(unsigned long long target);
    void OnPayLoginInvalid();

    // ---- Start-up prompt chain and tutorials; each check returns non-zero when it showed something ----
    int CheckPreRank();
    int CheckPetTutorial();
    int CheckGetMedal();
    int CheckWeekRankInfo();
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

    // ---- Operations of the item, PvP, nearby and invite parts of the lobby ----
    // So far each records that it was asked (mLaterCalls); the start button control is the one
    // the chain needs.
    // Records the call and hands it to the lobby page's start group.
    void ControlStartGameBtn(bool enable);
    void OpenPVPMatch() { mLaterCalls.RecordCall("OpenPVPMatch"); }
    void ReturnItemCost() { mLaterCalls.RecordCall("ReturnItemCost"); }
    void RefreshItemPanel() { mLaterCalls.RecordCall("RefreshItemPanel"); }
    void InitItemUI() { mLaterCalls.RecordCall("InitItemUI"); }
    void RefreshItemCost(bool shown) { mLaterCalls.RecordCall("RefreshItemCost", shown); }
    void ShowNotEnoughMoney() { mLaterCalls.RecordCall("ShowNotEnoughMoney"); }
    void OnStartBattleFailed(int code) { mLaterCalls.RecordCall("OnStartBattleFailed", code); }
    void RequestLBS(bool detail) { mLaterCalls.RecordCall("RequestLBS", detail); }
    void OnClearLBSSuccess(int button, void* data);
    void OnClearLBSFail(int button, void* data);
    void OnLocationTimeOut(int button, void* data);
    void OnLocateFail(int button, void* data);
    void OnNoEnoughDiamond(int button, void* data);
    void StartInviteFriend() { mLaterCalls.RecordCall("StartInviteFriend"); }
    void OnRefuseInviteFriend() { mLaterCalls.RecordCall("OnRefuseInviteFriend"); }
    void ShowInviteRewardBox(int value) { mLaterCalls.RecordCall("ShowInviteRewardBox", value); }
    void OnShareFailed(void* result) { mLaterCalls.RecordCall("OnShareFailed", result != nullptr); }
    // The PvP event table: every game event reaches it after the lobby table.
    void ProcessEvent(Talum::Event* event) { mLaterCalls.RecordCall("ProcessEvent", event->mID); }
    // What the lobby page asks: the item page and the round start, the random item, the PvP pages,
    // the nearby players and the invites. So far each records that it was asked; the item page's
    // entry answers 0.
    int OnEnterItemUI() {
        mLaterCalls.RecordCall("OnEnterItemUI");
        return 0;
    }
    void OnExitItemUI() { mLaterCalls.RecordCall("OnExitItemUI"); }
    void StartBattle() { mLaterCalls.RecordCall("StartBattle"); }
    void StartGame() { mLaterCalls.RecordCall("StartGame"); }
    void AddProp(int slot) { mLaterCalls.RecordCall("AddProp", slot); }
    // 1 when a press on the slot while the page slides counts as choosing it.
    int CheckPropTouchType(int slot) {
        mLaterCalls.RecordCall("CheckPropTouchType", slot);
        return 0;
    }
    void SelectUnlockProp(int slot) { mLaterCalls.RecordCall("SelectUnlockProp", slot); }
    void StartRollRandomItem() { mLaterCalls.RecordCall("StartRollRandomItem"); }
    void OpenRandomItemGetPanel() { mLaterCalls.RecordCall("OpenRandomItemGetPanel"); }
    void BackPVPMatch() { mLaterCalls.RecordCall("BackPVPMatch"); }
    void BackFriendList() { mLaterCalls.RecordCall("BackFriendList"); }
    void BackShoppingMallWnd() { mLaterCalls.RecordCall("BackShoppingMallWnd"); }
    void HidePvpMatch() { mLaterCalls.RecordCall("HidePvpMatch"); }
    void EnterLBS() { mLaterCalls.RecordCall("EnterLBS"); }
    void ShowLBSWindow(int kind) { mLaterCalls.RecordCall("ShowLBSWindow", kind); }
    void TryInviteFriend() { mLaterCalls.RecordCall("TryInviteFriend"); }

    // Pages, borrowed from the registry; null until taken or when the registry has none.
    MainWindowBG* mMainWindowBG = nullptr;
    MainWindow* mMainWindow = nullptr;
    MainWindowLBSRank* mLBSRank = nullptr;
    LBSRankCallYouImp* mLBSCallYou = nullptr;
    VeyGameSettingUIImpl* mSettingUI = nullptr;
    MailBoxWnd* mMailBox = nullptr;
    EveryDayAwardImpl* mEveryDayAward = nullptr;
    QAGuideImpl* mQAGuide = nullptr;
    StyleSelectionUIImpl* mStyleSelection = nullptr;
    AboutUIImpl* mAboutUI = nullptr;
    StatisticImpl* mStatistic = nullptr;
    BoardCastImpl* mBoardCast = nullptr;
    // The lobby has no PvE window; it stays null.
    PveWindowImpl* mPveWindow = nullptr;
    MasterWindowImpl* mMasterWindow = nullptr;
    AchievementSpecialShowImpl* mSpecialShow = nullptr;
    PVPScoreAccountsImpl* mPVPScoreAccounts = nullptr;
    ChallengeRankImpl* mChallengeRank = nullptr;
    PvpNewMatchImpl* mPvpNewMatch = nullptr;
    CpCardGiftImpl* mCpCardGift = nullptr;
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
    bool mItemCostReserved = false;
    MonsterMapImpl* mMonsterMap = nullptr;
    CallBackWindowImpl* mCallBackWindow = nullptr;
    ShoppingMallUIImpl* mShoppingMall = nullptr;
    MarketingCenterImpl* mMarketingCenter = nullptr;
    BackFlowImpl* mBackFlow = nullptr;
    BulletinImpl* mBulletin = nullptr;

    PageCallLog mLaterCalls;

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

    void SetUpPages(Player& player);
    void SetUpMainWindow(Player& player);
    // Hides the lobby page and the other pages a sub-page covers, as the navigation steps do.
    void HideMainWindow();
    void ShowSubPageFront(ZoGUIControl* page);
    void ShowSenderCounts(Player& player);
    void EnterPetPages(std::int32_t event);
    bool OnLobbyEvent(Talum::Event* event);
    bool OnMailEvent(Talum::Event* event);
    bool OnNearbyEvent(Talum::Event* event);
    bool OnShopEvent(Talum::Event* event);

    std::vector<std::pair<PanelType, Unlinker>> mLinked;
};

}  // namespace VeyGame
