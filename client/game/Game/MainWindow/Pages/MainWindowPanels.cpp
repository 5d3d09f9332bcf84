// The lobby page's swiper and panels, the deferred actions run after a panel's hide animation,
// and the start of a round from the item page.

#include <vector>

#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "FreeSkillController.h"
#include "GameEvent.h"
#include "GameNetHandlerChallenge.h"
#include "GameNetHandlerMatch.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerShop.h"
#include "LobbyAction.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "MatchSystem.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PlayerData.h"
#include "PuzzleCommonHeadImpl.h"
#include "PvpConfigTables.h"
#include "RateSystem.h"
#include "ShoppingMallSystem.h"
#include "SignedInPlayer.h"
#include "WorldHooks.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUISwiper.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Without hooks the game counts as not stand-alone, so the usual checks apply.
bool StandAlone() { return WorldHooks::Get() != nullptr && WorldHooks::Get()->StandAlone(); }

// The currency bar; null when the registry has none (the lobby then goes without it).
PuzzleCommonHeadImpl* CommonHead() {
    if (PanelCenter::self == nullptr) return nullptr;
    // The bar is looked up on each call and never stored, so every caller has to test the result
    // for null.
    return ZoDynamicCast<PuzzleCommonHeadImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true));
}

void StartRating(Player& player) {
    if (RateSystem* rate = player.GetRateSystem()) rate->StartRate();
}

// Makes a hidden control visible and plays its show animation.
void PlayShow(ZoGUIControl* control) { PlayShowKeys(control); }

// Match status of a rematch and of a match left.
constexpr PkgCS::PVPMATCH_STATUS kStatusAgain = PkgCS::PVPMATCH_AGAIN;

}  // namespace

// ---- Helpers ----

ZoGUIControl* MainWindow::CurrentPagePanel() const {
    // m_ChallengeListBK depends on the mode and is only as current as the last bindSPChild call. A
    // page index other than 0 and 1 gives null, which both callers take as nothing to animate.
    if (mUi.swip_main->mCurrPage == 1) return m_ChallengeListBK;
    if (mUi.swip_main->mCurrPage == 0) return mUi.pan_ChallengeList;
    return nullptr;
}

void MainWindow::HideCurrentPanel() {
    // The end of this animation is what leads to AfterSwiperChildrenHideAnim, so a deferred action
    // must be recorded before this call.
    if (ZoGUIControl* panel = CurrentPagePanel()) panel->SetHideAnimPlay();
}

void MainWindow::PlaySound(std::int32_t sound) const { PostPetEntityEvent(sound); }

void MainWindow::ShowCommonHead(bool show) const {
    PuzzleCommonHeadImpl* head = CommonHead();
    if (head == nullptr) return;
    if (show) {
        // The heart button is switched on again with every showing, since a round start switches
        // it off.
        head->SetHeartButton(true);
        head->Show(true);
    } else {
        head->Hide(true);
    }
}

void MainWindow::SetCommonHeadFollow(bool follow) const {
    PuzzleCommonHeadImpl* head = CommonHead();
    // A bar that is not on screen keeps its flag, so a call made while it is hidden has no later
    // effect.
    if (head != nullptr && head->mVisible) head->mTrackPlayerValues = follow;
}

void MainWindow::DropPendingChallenge(Player& player) {
    ChallengeSystem* challenges = player.GetChallengeSystem();
    if (challenges == nullptr) return;
    LocalRecord& pending = challenges->GetPendingAction();
    // This comparison needs the record's openId, so it has to come before the record is cleared. A
    // rival that belongs to some other challenge is kept.
    if (pending.openId == challenges->mPendingRival) challenges->mPendingRival.clear();
    pending.value = 0;
    // A kind of -1 marks the record as empty; StartBattle and OnEventSwiperChanged test for it.
    pending.kind = -1;
    pending.openId.clear();
}

// ---- Swiper and panels ----

void MainWindow::SetCurrPage(long page, bool animate) {
    // With nobody signed in the page falls back to the ordinary item panel.
    Player* player = SignedInPlayer();
    const bool pvp = player != nullptr && player->IsPVP();
    // Binding comes first because ResetFruitShow, at the end of this method, writes the shield
    // figures through the pointers chosen here. In the other order they would land in the panel of
    // the previous mode.
    bindSPChild(!pvp);
    SetVisibleAtOnce(mUi.ZoGUIPage2_pan_item, !pvp);
    SetVisibleAtOnce(mUi.pan_item_PVP, pvp);
    if (mComponent != nullptr) mComponent->SetShowCommonHeart(false);
    // The currency bar follows the lobby; without one the lobby goes on without it.
    if (PuzzleCommonHeadImpl* head = CommonHead()) {
        // The bar serves several pages, one at a time. The other owners are cleared before the
        // lobby is entered as its owner, so that it does not answer to two of them.
        head->mPuzzleWindowComp = nullptr;
        head->mPetHomeWindowComp = nullptr;
        head->mAccountsComp = nullptr;
        head->mMainWindowComp = mComponent;
        head->BringToFront();
        head->SetHeartButton(true);
        head->Show(true);
    }
    mUi.swip_main->SetCurrPage(page, animate);
    ResetFruitShow();
}

void MainWindow::SetSwiperCanMove(bool canMove) { mUi.swip_main->mCanMove = canMove; }

void MainWindow::SetSwiperChildAnimPlay(bool show) {
    // Only the panel of the page the swiper is on is animated; during a page change, call this
    // after the swiper has its new page.
    ZoGUIControl* panel = CurrentPagePanel();
    if (panel == nullptr) return;
    if (show) {
        PlayShow(panel);
    } else {
        panel->SetHideAnimPlay();
    }
}

// The ordinary and the PVP item panel hold matching controls, and the m_ pointers stand for
// whichever is in use, so the rest of the page need not ask for the mode. Both branches must set
// the same pointers: one missing from a branch would go on pointing into the panel that was just
// hidden. A new control therefore needs a line in each.
void MainWindow::bindSPChild(bool itemPanel) {
    const MainWindowBinder& ui = mUi;
    if (itemPanel) {
        m_ChallengeListBK = ui.pan_item_ChallengeListBK;
        m_pan_itemtips = ui.pan_item_pan_itemtips;
        m_btn_itemhelp = ui.pan_item_btn_itemhelp;
        m_piccon_item = ui.pan_item_piccon_item;
        m_piccon_itemSP = ui.pan_item_piccon_itemSP;
        m_pan_Sheld = ui.pan_item_pan_Sheld;
        m_pic_Sheld = ui.pan_item_pan_Sheld_pic_Sheld;
        m_lab_Sheld = ui.pan_item_pan_Sheld_lab_Sheld;
        m_lab_Sheldnum = ui.pan_item_pan_Sheld_lab_Sheldnum;
        m_spSelectitem = ui.pan_item_pan_itemSP_pan_Selectitem;
        m_pic_Anilock = ui.pan_item_pan_itemSP_pic_Anilock;
        m_pan_itemlocked = ui.pan_item_pan_itemSP_pan_itemlocked;
        m_lab_newitem = ui.pan_item_pan_itemSP_lab_newitem;
        m_pan_seleced = ui.pan_item_pan_itemSP_pan_Selectitem_pan_seleced;
        m_lab_itemSPname = ui.pan_item_pan_itemSP_pan_Selectitem_lab_itemSPname;
        m_pan_price = ui.pan_item_pan_itemSP_pan_Selectitem_pan_price;
        m_spPricenum = ui.pan_item_pan_itemSP_pan_Selectitem_pan_price_lab_pricenum;
        m_spItemselect = ui.pan_item_pan_itemSP_pan_Selectitem_picc_itemselect;
        m_pic_AniGotShine = ui.pan_item_pan_itemSP_pan_Selectitem_pic_AniGotShine;
        m_pic_AniSai = ui.pan_item_pan_itemSP_pan_Selectitem_pic_AniSai;
        m_pic_Shadow = ui.pan_item_pan_itemSP_pan_Selectitem_pic_Shadow;
        m_spFree = ui.pan_item_pan_itemSP_pan_Selectitem_pan_price_pic_free;
        m_spChosenPrice = ui.pan_item_pan_itemSP_pan_Selectitem_pan_price_lab_pricenumse;
        m_spDiamond = ui.pan_item_pan_itemSP_pan_Selectitem_pan_price_pic_dia;
    } else {
        m_ChallengeListBK = ui.pan_item_PVP_ChallengeListBK;
        m_pan_itemtips = ui.pan_item_PVP_pan_itemtips;
        m_btn_itemhelp = ui.pan_item_PVP_btn_itemhelp;
        m_piccon_item = ui.pan_item_PVP_piccon_item;
        m_piccon_itemSP = ui.pan_item_PVP_piccon_itemSP;
        m_pan_Sheld = ui.pan_item_PVP_pan_Sheld;
        m_pic_Sheld = ui.pan_item_PVP_pan_Sheld_pic_Sheld;
        m_lab_Sheld = ui.pan_item_PVP_pan_Sheld_lab_Sheld;
        m_lab_Sheldnum = ui.pan_item_PVP_pan_Sheld_lab_Sheldnum;
        m_spSelectitem = ui.pan_item_PVP_pan_itemSP_pan_Selectitem;
        m_pic_Anilock = ui.pan_item_PVP_pan_itemSP_pic_Anilock;
        m_pan_itemlocked = ui.pan_item_PVP_pan_itemSP_pan_itemlocked;
        m_lab_newitem = ui.pan_item_PVP_pan_itemSP_lab_newitem;
        m_pan_seleced = ui.pan_item_PVP_pan_itemSP_pan_Selectitem_pan_seleced;
        m_lab_itemSPname = ui.pan_item_PVP_pan_itemSP_pan_Selectitem_lab_itemSPname;
        m_pan_price = ui.pan_item_PVP_pan_itemSP_pan_Selectitem_pan_price;
        m_spPricenum = ui.pan_item_PVP_pan_itemSP_pan_Selectitem_pan_price_lab_pricenum;
        m_spItemselect = ui.pan_item_PVP_pan_itemSP_pan_Selectitem_picc_itemselect;
        m_pic_AniGotShine = ui.pan_item_PVP_pan_itemSP_pan_Selectitem_pic_AniGotShine;
        m_pic_AniSai = ui.pan_item_PVP_pan_itemSP_pan_Selectitem_pic_AniSai;
        m_pic_Shadow = ui.pan_item_PVP_pan_itemSP_pan_Selectitem_pic_Shadow;
        m_spFree = ui.pan_item_PVP_pan_itemSP_pan_Selectitem_pan_price_pic_free;
        m_spChosenPrice = ui.pan_item_PVP_pan_itemSP_pan_Selectitem_pan_price_lab_pricenumse;
        m_spDiamond = ui.pan_item_PVP_pan_itemSP_pan_Selectitem_pan_price_pic_dia;
    }
    // These are shown after the binding, so the calls reach the controls of the panel now in use.
    ShowControlIf(m_pan_itemtips, true);
    ShowControlIf(m_btn_itemhelp, true);
    SetVisibleAtOnce(m_piccon_itemSP, true);
}

// Shared by the two panel switches: the item panel of the mode, the feedback panel away, the
// buttons back.
void MainWindow::ShowItemPanelOfMode(const Player& player) {
    // The two item panels exclude each other: whatever the mode, one is shown and the other hidden
    // in the same call.
    const bool pvp = player.IsPVP();
    SetVisibleAtOnce(mUi.ZoGUIPage2_pan_item, !pvp);
    SetVisibleAtOnce(mUi.pan_item_PVP, pvp);
    SetVisibleAtOnce(mUi.pan_FeedBack, false);
}

// Brings back the first page's list together with its buttons. The swiper and the list appear even
// with nobody signed in, but the method then ends early, leaving mCurPanel and the buttons as they
// were.
int MainWindow::ShowChallengeListPanel() {
    SetVisibleAtOnce(mUi.swip_main, true);
    SetVisibleAtOnce(mUi.pan_ChallengeList, true);
    Player* player = SignedInPlayer();
    if (player == nullptr) return 0;
    ShowItemPanelOfMode(*player);
    SetVisibleAtOnce(mUi.pan_itemhelp, false);
    for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(mPages[0].start), static_cast<ZoGUIControl*>(mUi.btn_startPVP),
                            static_cast<ZoGUIControl*>(m_btn_setting[0]), static_cast<ZoGUIControl*>(m_btn_setting[1]),
                            static_cast<ZoGUIControl*>(mUi.pan_mailbox)}) {
        SetVisibleAtOnce(c, true);
    }
    // Players with mLoginSwitch8 set do not get btn_more here, so a caller that shows it itself
    // would undo this.
    SetVisibleAtOnce(mUi.btn_more, !player->mLoginSwitch8);
    if (mComponent != nullptr) mComponent->SetShowCommonHeart(true);
    // BackMainWindow reads this number to choose the panel to restore: 1 for the list, 2 for the
    // items.
    mCurPanel = 1;
    return 0;
}

// The counterpart of ShowChallengeListPanel for the item page. It brings back the start buttons of
// both pages and the two close buttons, shows the currency bar, and ends by telling the
// controller. It does not turn the swiper; callers follow it with SetCurrPage.
int MainWindow::ShowPropPanel() {
    SetVisibleAtOnce(mUi.swip_main, true);
    SetVisibleAtOnce(mUi.pan_ChallengeList, true);
    Player* player = SignedInPlayer();
    if (player == nullptr) return 0;
    ShowItemPanelOfMode(*player);
    // Help fades out with its animation here, and only if it is open; ShowChallengeListPanel
    // removes it at once.
    if (mUi.pan_itemhelp->mVisible) mUi.pan_itemhelp->SetHideAnimPlay();
    for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(mPages[0].start), static_cast<ZoGUIControl*>(mPages[1].start),
                            static_cast<ZoGUIControl*>(mUi.btn_startPVP), static_cast<ZoGUIControl*>(m_btn_setting[0]),
                            static_cast<ZoGUIControl*>(m_btn_setting[1]), static_cast<ZoGUIControl*>(m_itemClose[0]),
                            static_cast<ZoGUIControl*>(m_itemClose[1]), static_cast<ZoGUIControl*>(mUi.pan_mailbox)}) {
        SetVisibleAtOnce(c, true);
    }
    SetVisibleAtOnce(mUi.btn_more, !player->mLoginSwitch8);
    ShowCommonHead(true);
    // Set before the controller is called, so OnEnterItemUI already finds the item panel as the
    // current one.
    mCurPanel = 2;
    return mComponent != nullptr ? mComponent->OnEnterItemUI() : 0;
}

void MainWindow::ShowPropHelp() {
    for (ZoGUIControl* c :
         {static_cast<ZoGUIControl*>(mUi.swip_main), static_cast<ZoGUIControl*>(mUi.pan_ChallengeList),
          static_cast<ZoGUIControl*>(mUi.ZoGUIPage2_pan_item), static_cast<ZoGUIControl*>(mUi.pan_item_PVP),
          static_cast<ZoGUIControl*>(mUi.pan_FeedBack)}) {
        SetVisibleAtOnce(c, false);
    }
    SetVisibleAtOnce(mUi.pan_itemhelp, true);
    // The start and settings buttons, the mailbox and both sub-menu panels would otherwise lie
    // over the help.
    for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(mPages[0].start), static_cast<ZoGUIControl*>(mUi.btn_startPVP),
                            static_cast<ZoGUIControl*>(m_btn_setting[0]), static_cast<ZoGUIControl*>(m_btn_setting[1]),
                            static_cast<ZoGUIControl*>(mUi.pan_mailbox), static_cast<ZoGUIControl*>(mMenus[0].panel),
                            static_cast<ZoGUIControl*>(mMenus[1].panel)}) {
        SetVisibleAtOnce(c, false);
    }
    // BackMainWindow has no branch for 3, so coming back while help is open restores neither the
    // list nor the item panel.
    mCurPanel = 3;
    if (mComponent != nullptr) mComponent->SetShowCommonHeart(false);
}

void MainWindow::showClassicItem() {
    // Remembers that the start button led to the item page. OnEventSwiperChanged clears it on a
    // swiper change, so it describes one entry only.
    mEnteredByStart = true;
    ShowPropPanel();
    SetCurrPage(1, true);
}

void MainWindow::ChallToItemPage() {
    ShowPropPanel();
    SetCurrPage(1, true);
    // Comes after SetCurrPage, whose bindSPChild call decides which shield panel m_pan_Sheld is.
    // Called earlier, it could show the shield of the other mode.
    ControlStartGameBtn(true);
}

void MainWindow::MatchToItemPage() { ChallToItemPage(); }

void MainWindow::BackMainWindow() {
    // Takes back what StartBattle and RealStartBattle did to the bar, so it follows the player's
    // values again.
    SetCommonHeadFollow(true);
    if (!StandAlone()) {
        // Only the panel noted in mCurPanel is restored, and the swiper stays on its page. A
        // stand-alone game skips this.
        if (mCurPanel == 2) {
            ShowPropPanel();
        } else if (mCurPanel == 1) {
            ShowChallengeListPanel();
        }
    }
    if (Player* player = SignedInPlayer()) SetAchieveSpBtnVisible(player->mSpecialAchievement);
}

// Switches between two sets of controls: the PVP start group with the shield for a challenge or
// match, or the pet number for an ordinary round. Each branch hides what the other shows.
void MainWindow::ControlStartGameBtn(bool pvp) {
    if (!pvp) {
        HideControl(mUi.pan_startPVP);
        ShowControlIf(mUi.pan_petnum, true);
        HideControl(m_pan_Sheld);
        return;
    }
    ShowControlIf(mUi.pan_startPVP, true);
    // Hidden first because PlayShow works from a hidden control; a second challenge in a row thus
    // plays the animation again.
    HideControl(mUi.pan_Ani);
    Player* player = SignedInPlayer();
    // The end of the group's show animation fills in the rival's name or the stake.
    if (player != nullptr && (player->IsChallenge() || player->IsMatch())) PlayShow(mUi.pan_Ani);
    // Emptied so that the name of an earlier rival is not seen until the animation's end fills in
    // the new one.
    mUi.lab_name->SetTextA("");
    HideControl(mUi.pan_petnum);
    ShowControlIf(m_pan_Sheld, true);
}

void MainWindow::SetStartBtnStatus(bool on) {
    // The start buttons of both modes change together, so it does not matter which item panel is
    // on screen. RealStartBattle switches the same pair off.
    SetControlActive(mPages[0].start, on);
    SetControlActive(mUi.btn_startPVP, on);
}

void MainWindow::showBuyHeartUI() {
    // The action is noted before the animation begins, because the end of the animation looks for
    // it. The purchase itself opens only then, in AfterSwiperChildrenHideAnim.
    mPendingAction = kLobbyActionBuyHeart;
    HideCurrentPanel();
}

void MainWindow::RealOpenPVPMatch() {
    // Deferred in the same way as showBuyHeartUI, except that the controller starts the animation.
    // Without a controller none starts here, and the action stays noted.
    mPendingAction = kLobbyActionMatch;
    if (mComponent != nullptr) mComponent->SetPanelAnimPlay(false);
}

void MainWindow::OnEventSwiperChanged(ZoGUIEventArgs& args) {
    BoundPage::OnEventSwiperChanged(args);
    // Cleared before the sender is checked, so a change of any swiper on this page ends the entry
    // by the start button.
    mEnteredByStart = false;
    if (args.mSender != mUi.swip_main) return;
    Player* player = SignedInPlayer();
    GameNetHandler* hub = GameNetHandler::GetInstance();
    if (mUi.swip_main->mCurrPage == 1) {
        // The item page needs the player's base information; without it, ask again and go back.
        if (!StandAlone() && !hub->GetBaseInfoFlag(1)) {
            hub->ReGetBaseInfofacade();
            SetCurrPage(0, true);
            return;
        }
        mCurPanel = 2;
        if (mComponent != nullptr) {
            mComponent->OnEnterItemUI();
            mComponent->SetCatAnim(true);
        }
        ShowAtFullScale(m_ChallengeListBK);
        if (mFreeSkill != nullptr) mFreeSkill->RefreshFreeSkillUI();
        if (player == nullptr) return;
        StartRating(*player);
        const ChallengeSystem* challenges = player->GetChallengeSystem();
        const MatchSystem* match = player->GetMatchSystem();
        // The ordinary start button returns only when no challenge is pending and no bet is open;
        // a missing system counts as having none. StartBattle tests the same two values, so button
        // and action agree. A pending kind of 0 with mBetState 1, for instance, keeps the PVP
        // group.
        if ((challenges == nullptr || challenges->GetPendingAction().kind == -1) &&
            (match == nullptr || match->mBetState == 1))
            ControlStartGameBtn(false);
    } else if (mUi.swip_main->mCurrPage == 0) {
        mCurPanel = 1;
        if (mComponent != nullptr) {
            mComponent->OnExitItemUI();
            mComponent->SetCatAnim(false);
        }
        ShowAtFullScale(mUi.pan_ChallengeList);
        if (player != nullptr) {
            StartRating(*player);
            // Going back to the first page gives up a challenge not yet started. If the record
            // stayed, the next press of start on the item page would send it.
            DropPendingChallenge(*player);
        }
        if (mComponent != nullptr) mComponent->TryInviteTalk();
    }
}

// ---- Deferred actions ----

void MainWindow::AfterSwiperChildrenHideAnim() {
    const std::int32_t action = mPendingAction;
    if (action == kLobbyActionNone) return;
    // The action is copied and reset before it runs. One that notes a follow-up action is then not
    // overwritten, and a second animation end does nothing. As the reset also precedes the
    // controller test, an action that meets no controller is dropped and not kept for later.
    mPendingAction = kLobbyActionNone;
    MainWindowComp* lobby = mComponent;
    if (lobby == nullptr) return;
    switch (action) {
        case kLobbyActionSettings:
            // Where a case pushes a UI status it does so before opening its page; keep that order
            // when adding a case.
            lobby->PushUIStatus(kUIStatusSetting);
            lobby->EnterSetting();
            break;
        case kLobbyActionMailBox:
            lobby->OpenMailBox();
            break;
        case kLobbyActionBuyHeart:
        case kLobbyActionBuyCoin:
        case kLobbyActionBuyDiamond:
            // The three purchases share this path. The sub-menu is closed first, and the action
            // value itself tells the controller which purchase is meant.
            CloseSubMenuButtons();
            lobby->OnlyForShowBuy(action);
            break;
        case kLobbyActionProfile:
            lobby->PushUIStatus(kUIStatusFriendRank);
            lobby->ControlMainWin(false);
            lobby->ShowAchievement(0);
            break;
        case kLobbyActionPve:
            lobby->PushUIStatus(kUIStatusPve);
            lobby->ShowPveWindow();
            break;
        case kLobbyActionNearby:
            lobby->PushUIStatus(kUIStatusLBSRank);
            lobby->ControlMainWin(false);
            lobby->ShowLBSWindow(1);
            break;
        case kLobbyActionSpecialShow:
            lobby->PushUIStatus(kUIStatusSpecialShow);
            lobby->EnterAchievementSpecialShow();
            break;
        case kLobbyActionMatch:
            lobby->PushUIStatus(kUIStatusMatch);
            lobby->OpenPVPMatch();
            break;
        case kLobbyActionPetHome:
            lobby->EnterPetHome();
            break;
        case kLobbyActionMonsterMap:
            lobby->PushUIStatus(kUIStatusMonsterMap);
            lobby->ShowMonsterWindow();
            break;
        case kLobbyActionPuzzle:
            lobby->EnterPuzzle(0);
            break;
        case kLobbyActionScoreShop: {
            // The score shop opens once its goods list is here; the first press only asks for it.
            Player* player = SignedInPlayer();
            const ShoppingMallSystem* mall = player != nullptr ? player->GetShoppingMallSystem() : nullptr;
            // Both conditions are needed: a list that has a version but no goods has already been
            // answered, and the shop opens empty instead of asking again.
            if (mall != nullptr && mall->GetGoodsListVersion() == 0 && mall->GetGoods().empty()) {
                // The object needs a name: it then lives to the end of this block and is still
                // there while the request is sent. An unnamed temporary would be gone before the
                // call.
                const PageAsking asking(PanelType_MainWindow);
                GameNetHandler::GetInstance()->ReqStoreList();
                // Leaves the switch without pushing a status, so the lobby stays as it is and the
                // player presses again.
                break;
            }
            lobby->PushUIStatus(kUIStatusShoppingMall);
            lobby->ShowShoppingMallWindow();
            break;
        }
        case kLobbyActionActivityCenter:
            lobby->EnterActivityCenter();
            break;
        default:
            break;
    }
}

// ---- Round start ----

void MainWindow::StartBattle() {
    // Stops the bar from following before anything is sent, so values that change during the start
    // do not show on it. BackMainWindow turns it on again.
    SetCommonHeadFollow(false);
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    ChallengeSystem* challenges = player->GetChallengeSystem();
    MatchSystem* match = player->GetMatchSystem();
    GameNetHandler* hub = GameNetHandler::GetInstance();
    // The match and challenge starts belong to the lobby page whose start button sent them.
    const PageAsking asking(PanelType_MainWindow);
    // Gives the reference below something to bind to when there is no challenge system.
    LocalRecord none;
    LocalRecord& pending = challenges != nullptr ? challenges->GetPendingAction() : none;
    // The pending kind picks the route: -1 means no challenge, leaving an ordinary round or a
    // match, 1 accepts a challenge, and 0 starts one.
    if (pending.kind == -1) {
        // No match system, or a bet state of 1, means that nothing is staked, and the round starts
        // right here without a request to the server.
        if (match == nullptr || match->mBetState == 1) {
            RealStartBattle();
            return;
        }
        std::vector<unsigned> items;
        bool old = false;
        if (PlayerData::self != nullptr) {
            // The props bought for this round go along with the match request. Without player data
            // the list stays empty and the flag false, and the request is still sent.
            for (const PropBuy& prop : PlayerData::self->userGameVO.boughtProps)
                items.push_back(static_cast<unsigned>(prop.propId));
            old = PlayerData::self->IsBuyOldProps();
        }
        // A rematch reports the "again" status and places the bet on the existing match; the props
        // gathered above are used only by a new match request.
        if (match->mRematch) {
            PostPetGuiEvent(GameEvent_RematchStart);
            hub->MatchHeartBeat(kStatusAgain);
            match->MakeABet();
        } else {
            hub->ReqMatch(match->mChosenType, items, old ? 1 : 0);
            // The page and the heart button are switched off once the request is out, so a second
            // press does not send another.
            mEnable = false;
            if (PuzzleCommonHeadImpl* head = CommonHead(); head != nullptr && head->mVisible)
                head->SetHeartButton(false);
        }
        return;
    }
    // pending refers to the challenge system's own record, not to a copy. If the accept turns its
    // kind from 1 to 0 during the call, the next test sees it and the start follows in the same
    // press; an else between the two would lose that step.
    if (pending.kind == 1) {
        hub->PreAcceptChallenge(pending.openId);
        mInputEnabled = false;
    }
    // An accept the server turned into a start goes on here as well.
    if (pending.kind == 0) {
        const ChallengeConfig* config =
            ConfigCenter::self != nullptr ? ConfigCenter::self->GetChallengeConfig() : nullptr;
        // The reward entry is looked up by the player's value2, and its first value goes into the
        // request. Without a configuration or a matching entry nothing is sent and input is not
        // switched off here.
        const PkgCS::PvpReward* reward =
            config != nullptr ? config->GetServerPvpReward(static_cast<std::int32_t>(player->GetPvpData().value2))
                              : nullptr;
        if (reward != nullptr) {
            hub->PreStartChallenge(pending.openId, static_cast<int>(reward->values[0]));
            mInputEnabled = false;
        }
    }
}

void MainWindow::RealStartBattle() {
    // The flag is set and both start buttons are off before the controller starts the round, so
    // another press cannot start it twice.
    mBattleStarting = true;
    SetControlActive(mPages[0].start, false);
    SetControlActive(mUi.btn_startPVP, false);
    if (mComponent != nullptr) mComponent->StartBattle();
    if (Player* player = SignedInPlayer()) StartRating(*player);
    // A hidden bar is left untouched. On a visible one the heart button goes off and the values
    // stop following, which matters when this method is called without StartBattle.
    if (PuzzleCommonHeadImpl* head = CommonHead(); head != nullptr && head->mVisible) {
        head->SetHeartButton(false);
        head->mTrackPlayerValues = false;
    }
}

bool MainWindow::TryBattleTips() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    PlayerTips& tips = player->GetPlayerTips();
    // An id of 0 means that no tip is waiting. The result tells the caller whether one was put on
    // screen.
    if (tips.mWaitingId == 0) return false;
    mUi.lab_HighTips->SetTextA(tips.mText);
    PlayShow(mUi.pan_HighTips);
    // The id is copied before it is cleared, so the tip is on record as shown. With the waiting id
    // at 0 the next call returns false, and each waiting tip appears once.
    tips.mLastShownId = tips.mWaitingId;
    tips.mWaitingId = 0;
    return true;
}

}  // namespace VeyGame
