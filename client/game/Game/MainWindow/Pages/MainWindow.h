#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "LobbyAction.h"
#include "LobbyPromptsPage.h"
#include "MainWindowUI.h"
#include "PanelType.h"
#include "ZoVector2.h"

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUILabelCondition;
class ZoGUIListBoxAdvItem;
class ZoGUIListBoxCol;
class ZoGUIMultiEditBox;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUISwiper;

namespace VeyGame {

class FreeSkillController;
class GiftController;
class MainWindowComp;
class Player;

// The lobby page (page type 6): a swiper of two pages (the main page with the friends' rank list
// and the lobby's entries, the item page with the pre-game items) and the panels over it. The
// page lives for the whole run; its controller (MainWindowComp) attaches itself and receives
// every request the page makes. Main thread only.
class MainWindow : public MainWindowUI, public LobbyPromptsPage {
public:
    inline static const ZoRTTI sRTTI{"MainWindow", &VeyWindow::sRTTI};

    void CheckPreRankOnShow() override { mCheckPreRankOnShow = true; }

    static constexpr PanelType kPanelType = PanelType_MainWindow;
    // Slots of the item panel and of the PvP item panel.
    static constexpr int kItemSlots = 5;
    static constexpr int kPvpItemSlots = 7;
    // Game events of the lobby's sounds, played by its audio component.
    static constexpr std::int32_t kSoundStart = 293;
    static constexpr std::int32_t kSoundGiveHeart = 294;
    static constexpr std::int32_t kSoundGiveOwnHeart = 295;
    static constexpr std::int32_t kSoundSend = 296;
    static constexpr std::int32_t kSoundClose = 297;
    static constexpr std::int32_t kSoundButton = 298;
    // Seconds of hearts between two heart splashes; milliseconds a random-item roll runs at least
    // (the result shows once more have passed).
    static constexpr float kHeartSplashPeriod = 2.0f;
    static constexpr std::int64_t kRollMs = 1500;

    MainWindow();
    ~MainWindow() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // ---- Window hooks ----
    void Update(float seconds) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventSwiperChanged(ZoGUIEventArgs& args) override;
    void OnEventCheckBoxChanged(ZoGUIEventArgs& args) override;
    void OnEventVScrollChanged(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // ---- Structure and life cycle ----
    // The lobby's controller (not owned, null when none); puts the panel back to 1 unless it is 1 or 2.
    void SetComponent(MainWindowComp* component);
    MainWindowComp* GetComponent() const { return mComponent; }
    // Prepares the page before the controller shows it.
    void InitMainWindowUI();
    void RefreshPetSkill();
    // Measures every label text of the swiper, so that the fonts have their glyphs before a slide.
    void PrepareSwiperMain();
    // Whether the week's free pet skill is new to this player; stores it when it is.
    bool CheckWhetherNewWeekFreeSkillID();

    // ---- Swiper, panels, deferred actions and round start ----
    // page 0 the main page, 1 the item page.
    void SetCurrPage(long page, bool animate);
    void SetSwiperCanMove(bool canMove);
    // The current swiper page's panel plays its show (true) or hide (false) animation.
    void SetSwiperChildAnimPlay(bool show);
    // Binds the random-item slot and its neighbours from the item panel (true) or the PvP one.
    void bindSPChild(bool itemPanel);
    int ShowPropPanel();
    int ShowChallengeListPanel();
    void ShowPropHelp();
    void showClassicItem();
    void BackMainWindow();
    void ChallToItemPage();
    void MatchToItemPage();
    void ControlStartGameBtn(bool pvp);
    void SetStartBtnStatus(bool on);
    void StartBattle();
    void RealStartBattle();
    bool TryBattleTips();
    void RealOpenPVPMatch();
    void showBuyHeartUI();
    // Runs the deferred action (mPendingAction) and clears it.
    void AfterSwiperChildrenHideAnim();

    // ---- Badges, marks, sub-menu and side panels ----
    void SetNewMailCount(int count);
    void SetMailSenderCount(int count);
    void CheckActivityDot();
    void ShowActivityCenterTip(bool on);
    void RefreshNewPvpFlag();
    bool CheckShowInviteBonusRedPoint();
    void SetPetButtonShow(bool on);
    void SetDropHeartPanStatus(bool on);
    void SetLBSBtnEnable();
    void EnableSharePerformance(bool on);
    void ShowInviteWaittingStyle(bool waiting);
    void ShowInviteTalk();
    void OpenSubMenuButtons();
    void CloseSubMenuButtons();
    void ShowFeedbackPanel();
    void SetFeedBackContactPanel(bool on);
    void SetSendFeedbackBtnEnable();
    void ResetFruitShow();
    // Whether a contact link may go to the system browser: only http and https addresses do.
    static bool IsWebAddress(const std::string& address);

    // ---- Item panels (the controller decides, the page draws; slots index the panel in use) ----
    // Draws one slot of the PvP panel (true) or the item page from scratch.
    void SetPropItem(bool pvpPanel, int slot);
    // Switches a slot of the visible panel between the chosen and the normal look.
    void PressItem(int slot, bool chosen, bool animate);
    void SetSelectNum(bool added);
    void InitSelectNum(int count);
    // Writes both cost bars and stores total as the round's reserved item cost.
    void SetItemCostUI(int total, int otherTotal, bool flag);
    void RefreshItemActivity();
    void SetPropInfoList();
    void ShowItemIntroList(ZoGUIEventArgs& args);
    void CalItemIntroList();
    void UnlockProp(int slot);
    // True when the animation that ended is a slot's unlock; slot is set then.
    bool CheckPropUnlockAnim(ZoGUIEventArgs& args, int& slot);
    void ProcessPropTutorial();
    void InitWeekGameTicketNumber();
    // Changes nothing that is shown.
    void SetPropShortInfo(int) {}

    // ---- Hearts ----
    // Hearts plus golden hearts; 0 without a player.
    int GetHeartNum() const;
    // Seconds to the next heart (at most the interval) and the interval (at least 1); both left
    // as they are without a player.
    void GetHeartTime(int& seconds, int& interval) const;
    void RefreshHeartView(const std::vector<ZoGUILabel*>& hearts, const std::vector<ZoGUILabel*>& splashes,
                          bool playSplash);
    void RefreshHeartStatus(const std::vector<ZoGUILabel*>& hearts, const std::vector<ZoGUILabel*>& splashes,
                            ZoGUILabel* timeLabel, bool playSplash);
    void RandOneHeartSplash(int heartCount);
    // Starts the heart's flight from the currency bar's counter onto the item page's start button.
    void PlaySubHeartAct();
    // The currency bar's heart counter in absolute pixels; the last known one when the bar is hidden.
    ZoVector2 GetHeartPos();
    void UpdateDropHeart(float seconds);
    void SetAchieveSpBtnVisible(bool) {}

    // ---- Random item ----
    // Opens the panel on the offer, or on the drawn item when there is one.
    void ShowRandomItemPanel();
    // Sends the roll request: again 0 from the offer, 1 to roll again.
    void ReqRandomItem(int again);
    void StartRandomItemRoll();
    // The server accepted the roll; the value is not used.
    void SetRandomProp(int value);
    void ShowSelectRandomItem();
    void CloseRandomItemPanel();
    // Draws the item page's random slot.
    void SetRandomItem();
    void ClearRandomProp() { SetRandomItem(); }
    void UnlockRandomProp();
    void OpenRandomItemTutorial();
    void CloseRandomItemTutorial();
    bool IsRandomItemPanelShow() const;

    // ---- The friends' rank list (MainWindowRank.cpp) ----
    // Rows of a rank page; the page's rows are followed by the invite row.
    static constexpr unsigned kRankPageRows = 30;
    // Lays out the current rank page from the player model.
    void RefreshRankList();
    void ClearRankList();
    // Inserts empty rows from start, one per rank entry past it (none when start is past the entries).
    void AddRankList(unsigned start, unsigned unused);
    // Fills the row the list asks for (args: the row index and the row control).
    void ShowRankList(ZoGUIEventArgs& args);
    // Row clicks: true when the click was consumed.
    bool RankListButtonClick(ZoGUIEventArgs& args);
    bool RankAchievementButton(ZoGUIListBoxCol* list, ZoGUIEventArgs& args);
    // A heart request's result (status 0 the heart went out or the option changed) and its failure.
    void UpdateRankStatus(const std::string& openId, int status);
    void UpdateRankStatusError(const std::string& openId);
    // Per-frame heart states and countdowns of the rows on screen; the weekly reset text.
    void UpdateChallengeList();
    void RefreshRankTimeReset();
    // which 0 the head row, 1 the tail row: the loading look (true) or the button.
    void SetRankLoad(int which, bool loading);
    // Scrolls the list to the player's own row.
    void PositionMyItem();
    // The avatar manager's completion callback; hands the key to the lobby when it exists.
    static void UserImage_CallBack(const char* key, int result);
    void SetRankImageContent(const std::string& key);
    // The own row's heart-switch confirmation: the first button switches receiving hearts off.
    void UnAcceptHeartConform(int button, void* data);
    void OnPlayerPetChanged();
    void UpdatePetHeadIcon(ZoGUIListBoxAdvItem* row);
    void OnPlayerVipInfoChanged();
    void RefreshGiftBoxInMainWindow();
    // The weekly reset text for the own score time and the server clock (empty: a week or more).
    static std::string RankResetText(std::uint64_t scoreTime, std::uint64_t serverTime);
    // Hours, minutes and seconds of a countdown, "1:02:05".
    static std::string CountdownText(std::uint64_t seconds);

    // ---- State ----
    // The deferred action (a LobbyAction) run when the current swiper page's panel ends its hide animation.
    std::int32_t mPendingAction = kLobbyActionNone;
    bool mStartAnimRunning = false;
    std::int32_t mInviteRowIndex = 0;
    // Invite friends when the invite prompt's hide animation ends.
    bool mInviteOnClose = false;
    // 1 the rank-list panel, 2 the item panel, 3 the item help list.
    std::int32_t mCurPanel = 1;
    bool mInputEnabled = true;
    bool mFeedbackBackToSetting = false;
    // The item page was opened by a button rather than a swipe.
    bool mEnteredByStart = false;
    bool mBattleStarting = false;
    // Cleared while another page of the friends' rank list is on its way.
    bool mRankListReady = true;
    // Game-clock milliseconds at which the random-item roll started; -1 none.
    std::int64_t mRandomRollStartTime = -1;
    // The server accepted the roll; the roll started from the offer (not a roll again).
    bool mRandomRollArrived = false;
    bool mRandomRollFirst = false;
    // The next show of the main page asks the controller to check the previous rank.
    bool mCheckPreRankOnShow = false;
    // The items of the slots last drawn available, in drawing order; the controller empties it.
    std::vector<int> mUnlockedItems;
    // The glittering heart; the heart in flight, its seconds and its absolute start and end.
    int mSplashHeart = 0;
    bool mDropHeartPlaying = false;
    float mDropHeartTime = 0.0f;
    ZoVector2 mDropHeartFrom;
    ZoVector2 mDropHeartTo;

    // ---- Controls the page groups or switches (the others are read from mUi) ----
    // The item panel in use (bindSPChild): the item page's or the PvP one's.
    ZoGUIPanel* m_ChallengeListBK = nullptr;
    ZoGUIPanel* m_pan_itemtips = nullptr;
    ZoGUIButton* m_btn_itemhelp = nullptr;
    std::array<ZoGUIPictureCondition*, 3> m_piccon_item{};
    ZoGUIPictureCondition* m_piccon_itemSP = nullptr;
    ZoGUIPanel* m_pan_Sheld = nullptr;
    ZoGUIPicture* m_pic_Sheld = nullptr;
    ZoGUILabel* m_lab_Sheld = nullptr;
    ZoGUILabel* m_lab_Sheldnum = nullptr;
    ZoGUIPanel* m_spSelectitem = nullptr;
    ZoGUIPanel* m_pan_seleced = nullptr;
    ZoGUILabel* m_lab_itemSPname = nullptr;
    ZoGUIPanel* m_pan_price = nullptr;
    ZoGUILabel* m_spPricenum = nullptr;
    ZoGUIPictureCondition* m_spItemselect = nullptr;
    ZoGUIPicture* m_pic_AniGotShine = nullptr;
    ZoGUIPicture* m_pic_AniSai = nullptr;
    ZoGUIPicture* m_pic_Shadow = nullptr;
    ZoGUIPicture* m_spFree = nullptr;
    ZoGUILabel* m_spChosenPrice = nullptr;
    ZoGUIPicture* m_spDiamond = nullptr;
    ZoGUIPicture* m_pic_Anilock = nullptr;
    ZoGUIPanel* m_pan_itemlocked = nullptr;
    ZoGUILabel* m_lab_newitem = nullptr;
    // The contact links in their order, and the two item panels' settings, close and pet buttons
    // (the item page's first).
    std::array<ZoGUIButton*, 5> m_webButtons{};
    std::array<ZoGUIButton*, 2> m_btn_setting{};
    std::array<ZoGUIButton*, 2> m_itemClose{};
    std::array<ZoGUIButton*, 2> m_btn_Mypet{};
    // The sub-menu: variant 1 (normal), 2 (switch 8 on) and 3 (membership); null where a variant
    // has no such control.
    struct SubMenu {
        ZoGUIPanel* panel = nullptr;
        ZoGUIPanel* lbsPanel = nullptr;
        ZoGUIButton* lbs = nullptr;
        ZoGUILabel* lbsTips = nullptr;
        ZoGUIPanel* addPanel = nullptr;
        ZoGUIButton* recall = nullptr;
        ZoGUILabel* addTips = nullptr;
        ZoGUIControl* line1 = nullptr;
        ZoGUIControl* line2 = nullptr;
        ZoGUIControl* line3 = nullptr;
        ZoGUIControl* background = nullptr;
        ZoGUIButton* special = nullptr;
        ZoGUIPanel* vipPanel = nullptr;
        ZoGUIButton* vip = nullptr;
        ZoGUILabel* vipTips = nullptr;
    };
    std::array<SubMenu, 3> mMenus{};
    // The parts of an item slot (named as in the description), of the item page and of the PvP
    // panel, from the binder's slot rows.
    struct SlotParts {
        ZoGUIPanel* seleced = nullptr;
        ZoGUILabel* lab_newitem = nullptr;
        ZoGUILabel* lab_Activityitem = nullptr;
        ZoGUILabel* lab_locked = nullptr;
        ZoGUILabel* lab_itemname = nullptr;
        ZoGUIPanel* pan_price = nullptr;
        ZoGUIPicture* pic_coin = nullptr;
        ZoGUILabel* lab_pricenum = nullptr;
        ZoGUILabel* lab_Strikey = nullptr;
        ZoGUILabel* lab_discount = nullptr;
        ZoGUILabel* lab_pricenumse = nullptr;
        ZoGUILabel* lab_Strikew = nullptr;
        ZoGUILabel* lab_ItemNum = nullptr;
        ZoGUIPicture* pic_free = nullptr;
        ZoGUIPicture* pic_Anilock = nullptr;
        ZoGUIPictureCondition* picc_itemlock = nullptr;
        ZoGUIPictureCondition* picc_itemunlock = nullptr;
        ZoGUIPictureCondition* picc_itemselect = nullptr;
    };
    std::array<SlotParts, kItemSlots> mItemSlots{};
    std::array<SlotParts, kPvpItemSlots> mPvpSlots{};
    // The rank list's paging buttons, in its head and tail rows.
    ZoGUIButton* m_btn_Up = nullptr;
    ZoGUIButton* m_btn_Down = nullptr;
    // Each swiper page's controls: 0 the main page, 1 the item page.
    struct SwiperPage {
        ZoGUIButton* addHeart = nullptr;
        ZoGUIButton* start = nullptr;
        ZoGUIButton* mailbox = nullptr;
        ZoGUILabel* mailTips = nullptr;
        ZoGUILabel* time = nullptr;
        ZoGUIPanel* gift = nullptr;
        std::vector<ZoGUILabel*> hearts;
        std::vector<ZoGUILabel*> goldenHearts;
    };
    std::array<SwiperPage, 2> mPages{};

    // Owned: the two gift-box controllers (main page, item page) and the free pet-skill panel
    // (only when a player existed at loading).
    std::array<std::unique_ptr<GiftController>, 2> mGifts;
    std::unique_ptr<FreeSkillController> mFreeSkill;

protected:
    // Groups the controls the code loops over, sets up the item slots, the gift boxes and the free
    // pet-skill panel, and what the description cannot say.
    void OnBound() override;

private:
    // The current swiper page's panel: ChallengeListBK on page 1, pan_ChallengeList on page 0.
    ZoGUIControl* CurrentPagePanel() const;
    // The current page's panel plays its hide animation; its end runs the deferred action.
    void HideCurrentPanel();
    // A button that leaves the lobby: its sound, then the action once the panel has hidden.
    void LeaveAfterPanel(std::int32_t action);
    // Shows a panel with its scale put back to 1.0 (a hide animation may have shrunk it).
    static void ShowAtFullScale(ZoGUIControl* panel);
    void PlaySound(std::int32_t sound) const;
    void ShowCommonHead(bool show) const;
    void SetCommonHeadFollow(bool follow) const;
    // Drops the challenge system's prepared action as a swipe to the main page does.
    static void DropPendingChallenge(Player& player);
    // The item panel of the mode, the feedback panel away.
    void ShowItemPanelOfMode(const Player& player);
    void OnItemPanelClose();
    void OnRecallClicked();
    void OnPvpStartGroupShown();
    void OnSubMenuPartShown(ZoGUIControl* sender);
    // Main-page controls that the dispatch needs but the Parts bind elsewhere.
    bool IsStartButton(const ZoGUIControl* control) const;
    int GetPropDiscount() const;
    bool IsPvpPanelShown() const;
    // The slot control of the visible panel (the item page first); null out of its range.
    ZoGUIControl* VisibleSlot(int slot) const;
    // The parts of that slot; null out of its range.
    const SlotParts* VisibleSlotParts(int slot) const;
    int VisibleSlotCount() const;
    int RandomItemCost() const;
    // The currency bar's heart button, when the bar is shown.
    void SetMapHeartButton(bool on) const;
    // Hides (or shows again) what the random-item panel covers.
    void ShowRandomPanelCovered(bool covered);
    // Ends the roll animation after its time; a result already there is shown.
    void UpdateRandomItemRoll();

    MainWindowComp* mComponent = nullptr;
};

}  // namespace VeyGame
