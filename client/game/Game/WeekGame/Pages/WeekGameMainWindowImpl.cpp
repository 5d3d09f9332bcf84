/*
 * Drives the contest page by passing the bound controls and the screen component to three
 * controllers it creates on demand and owns. Show fills the ranking, ticket panel and star boxes,
 * and chooses between the start button and the buy-and-start panel. Engine events reach the base
 * page first, then the controller concerned: row events go to the list, frame updates and
 * animation ends to the reward boxes. Clicks run through one comparison chain, which acts only
 * while the start button is enabled, so that button's state doubles as the page's lock.
 */
#include "WeekGameMainWindowImpl.h"

#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "GameNetHandlerUtil.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleSystem.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "WeekGameGetTicketUIController.h"
#include "WeekGameListUIController.h"
#include "WeekGameSystem.h"
#include "WeekGameUIComp.h"
#include "WeekGameWeeklyRewardUIController.h"
#include "WorldHooks.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

// The page owns the controllers. They are deleted in this body, while the inherited mUi they hold
// by reference still exists. A controller that was not created is null, and deleting null does
// nothing.
WeekGameMainWindowImpl::~WeekGameMainWindowImpl() {
    delete mListController;
    delete mGetTicketController;
    delete mWeeklyRewardController;
}

// Created on first use. The component pointer is written again on every call, because
// mWeekGameUIComp is a public field that may be set or changed after the controller was built; the
// constructor argument alone could go stale. The other two getters work the same way.
WeekGameListUIController* WeekGameMainWindowImpl::ListController() {
    if (mListController == nullptr) mListController = new WeekGameListUIController(mUi, mWeekGameUIComp);
    mListController->mComp = mWeekGameUIComp;
    return mListController;
}

WeekGameGetTicketUIController* WeekGameMainWindowImpl::TicketController() {
    if (mGetTicketController == nullptr) mGetTicketController = new WeekGameGetTicketUIController(mUi, mWeekGameUIComp);
    mGetTicketController->mComp = mWeekGameUIComp;
    return mGetTicketController;
}

WeekGameWeeklyRewardUIController* WeekGameMainWindowImpl::RewardController() {
    if (mWeeklyRewardController == nullptr) {
        mWeeklyRewardController = new WeekGameWeeklyRewardUIController(mUi, mWeekGameUIComp);
    }
    mWeeklyRewardController->mComp = mWeekGameUIComp;
    return mWeeklyRewardController;
}

void WeekGameMainWindowImpl::Show() {
    // The qualified call is needed: this class's own Show() without parameters hides the base
    // overload that takes a bool.
    ZoGUIControl::Show(true);
    // Called for its side effect. The InitRankList call below uses mListController directly and
    // needs it to exist.
    ListController();
    PlayShowKeys(mUi.pan_Ani);
    mListController->InitRankList();
    TicketController()->InitGetTicketPanel();
    ShowControlIf(mUi.btn_start, true);
    // Start button and buy-and-start panel exclude each other. The button is shown first and
    // hidden again when the panel applies, so both outcomes are set explicitly whatever the
    // previous visit left behind.
    if (IsDiamondBuyTicketAndStartGamePanShow()) {
        InitDiamondBuyTicketAndStartGamePanShow();
        HideControl(mUi.btn_start);
    } else {
        // A ticket or a free way is back: the buy-and-start panel gives way to the start button.
        HideControl(mUi.pan_notimes);
    }
    RewardController()->InitWeeklyRewardUIItem();
    // Lifts the click lock that a start made on an earlier visit may have left on.
    SetStartGameBtnEnable(true);
}

bool WeekGameMainWindowImpl::IsDiamondBuyTicketAndStartGamePanShow() const {
    const WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    // All three conditions must hold: no ticket in hand, and both the share and the adventure
    // counter different from zero. With 0 tickets, 1 shared and 0 from adventure the answer is
    // false, and the normal start button stays. Without a signed-in player it is false too.
    return week != nullptr && week->mTicketCount == 0 && week->mShareTicketCount != 0 &&
           week->mAdventureTicketCount != 0;
}

void WeekGameMainWindowImpl::InitDiamondBuyTicketAndStartGamePanShow() {
    ShowControlIf(mUi.pan_notimes, true);
    ShowControlIf(mUi.btn_startnotimes, true);
    ShowControlIf(mUi.lab_WeeklyCost, true);
    if (const WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer(); week != nullptr) {
        mUi.lab_WeeklyCost->SetTextA(std::to_string(week->GetCurrentDiamondPriceForTicket()));
    }
}

void WeekGameMainWindowImpl::HideTicketPanel() { PlayHideKeys(mUi.pan_times); }

void WeekGameMainWindowImpl::SetStartGameBtnEnable(bool enable) { SetControlActive(mUi.btn_start, enable); }

void WeekGameMainWindowImpl::InitTicketTips() { RewardController()->InitTicketTips(); }

void WeekGameMainWindowImpl::InitRankList() { ListController()->InitRankList(); }

// Static, so the callback carries no page pointer that could outlive the page. The page is looked
// up on every call, and an avatar that arrives when the page or its list controller does not exist
// is dropped.
void WeekGameMainWindowImpl::UserImage_CallBack(const char* openId, int) {
    if (PanelCenter::self == nullptr) return;
    auto* page =
        ZoDynamicCast<WeekGameMainWindowImpl>(PanelCenter::self->GetPanel(PanelType_WeekGameMainWindow, false));
    if (page != nullptr && page->mListController != nullptr) page->mListController->SetRankUserPic(openId);
}

void WeekGameMainWindowImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // Show events with another control as sender also pass through here; only the page's own one
    // may reset the panels.
    if (args.mSender != this) return;
    const WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week != nullptr && week->mTicketCount != 0) ShowControlIf(mUi.pan_times, false, true);
    TicketController()->InitGetTicketPanel();
    RewardController()->InitTicketTips();
    // The direct pointer is valid here because RewardController() on the line before has created
    // the controller.
    mWeeklyRewardController->InitBoxAnimation();
    SetControlActive(mUi.btn_start, true);
}

void WeekGameMainWindowImpl::OnEventMouseDown(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseDown(args);
    // A touch anywhere closes the box result.
    if (mWeeklyRewardController != nullptr && mWeeklyRewardController->IsResultShown()) {
        mWeeklyRewardController->HideWeelyRewardResult();
        // The box picture is chosen again after closing, since the opening may have used up the
        // last box that could be opened.
        mWeeklyRewardController->InitBoxAnimation();
    }
}

void WeekGameMainWindowImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    // Frames and animation ends can arrive before the first Show has created the controller, hence
    // the null test here and in OnEventAnimStop.
    if (mWeeklyRewardController != nullptr) mWeeklyRewardController->Update(seconds);
}

void WeekGameMainWindowImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    if (mWeeklyRewardController != nullptr) mWeeklyRewardController->CheckAniOver(args.mSender);
}

void WeekGameMainWindowImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    if (mListController != nullptr) mListController->OnEventListBoxItemShow(args);
}

void WeekGameMainWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    // A start waiting for the server locks the page.
    if (sender == nullptr || !mUi.btn_start->mEnable) return;
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    // The controllers exist before any of their buttons is handled.
    ListController();
    TicketController();
    RewardController();
    if (sender == mUi.btn_Back) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        if (WorldHooks::Get() == nullptr) return;
        WorldHooks* loader = WorldHooks::Get();
        // Leaving goes back to the puzzle map when BackToLevelMap reports 1, and to the main scene
        // for any other value.
        if (loader->BackToLevelMap() == 1) {
            loader->EnterPuzzle();
        } else {
            loader->EnterMain();
        }
    } else if (sender == mUi.btn_start) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        // Starting needs a ticket. Without one, or without a player's contest data, the click
        // opens the get-ticket panel and refreshes it instead.
        if (week != nullptr && week->mTicketCount > 0) {
            if (mWeekGameUIComp != nullptr) mWeekGameUIComp->StartWeekGame();
            // From here the mEnable test at the top swallows further clicks, so a second tap
            // cannot start the contest twice. Show, OnEventShow or SetStartGameBtnEnable(true)
            // unlocks the page again.
            SetStartGameBtnEnable(false);
        } else {
            PlayShowKeys(mUi.pan_times);
            mGetTicketController->InitGetTicketPanel();
        }
    } else if (mListController->CheckMouseClick(sender) == 1) {
        PostPetEntityEvent(GameEvent_UiClickSound);
    } else if (sender == mUi.btn_Closed) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        PlayHideKeys(mUi.pan_times);
    } else if (sender == mUi.pan_play_btn_method1) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        Player* player = SignedInPlayer();
        // With mEnterPuzzle set, the component can enter the puzzle directly. Otherwise the stage
        // list has to be requested from the server first.
        if (player != nullptr && player->GetPuzzleSystem().mEnterPuzzle) {
            if (mWeekGameUIComp != nullptr) mWeekGameUIComp->EnterPuzzle(0);
        } else if (player != nullptr) {
            // The map opens on its own page once the stage list is in: no page is pending.
            player->GetPuzzleSystem().mRequestMap[0] = 0;
            player->GetPuzzleSystem().mRequestMap[1] = 0;
            // A scope object: it has to be constructed before the request and stays alive until
            // the branch ends, so it covers the call.
            const PageAsking asking(PanelType_WeekGameMainWindow);
            GameNetHandler::GetInstance()->ReqStageGetStageList(0);
        }
    } else if (sender == mUi.pan_buy_btn_method2 || sender == mUi.btn_startnotimes) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        if (week != nullptr) week->BuyTicketWithDiamond();
    } else if (sender == mUi.pan_share_btn_method1 || sender == mUi.pan_share_btn_method2) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        if (week != nullptr) week->ShareActionUsingNexo();
    } else if (sender == mUi.btn_box) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        OnBoxButton();
    } else if (sender == mUi.btn_rule) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        PostPetEntityEvent(GameEvent_WeekRankTips);
    }
}

// Relies on OnEventButtonClick having created the reward controller. There are three outcomes:
// with at least one openable box it sends the request, with none openable but some not yet taken
// it shows a message, and with all taken it does nothing.
void WeekGameMainWindowImpl::OnBoxButton() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return;
    if (week->GetCurrentCanOpenWeeklyRewardBoxTotalNumber() >= 1) {
        mWeeklyRewardController->ReqOpenGiftBox();
        PostPetEntityEvent(GameEvent_BoxSound);
    } else if (!week->IsAllBoxesHavenBeenGet() && PopupGUI::self != nullptr) {
        PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {GameNetHandlerUtil::Text(kTextNoBoxYet)});
    }
}

}  // namespace VeyGame
