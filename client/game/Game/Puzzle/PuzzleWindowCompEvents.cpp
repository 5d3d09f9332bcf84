// The level-mode window component's game events: each event of level mode becomes calls on its pages.

#include <string>

#include "BuyShopImpl.h"
#include "CommonEvent.h"
#include "CommonGiftBoxImpl.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "GiftController.h"
#include "MailBoxWnd.h"
#include "PetEvents.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleCommonDownImpl.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzleDetailImpl.h"
#include "PuzzleMapUnlockImpl.h"
#include "PuzzleMonsterMapImpl.h"
#include "PuzzlePropImpl.h"
#include "PuzzleRankHelper.h"
#include "PuzzleScrollMapImpl.h"
#include "PuzzleSendHeartImpl.h"
#include "PuzzleWindowComp.h"
#include "PuzzleWindowCompPages.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "WorldHooks.h"
#include "ZoGUIButton.h"

namespace VeyGame {

namespace {

// An event without a value list reads as 0, so the handlers can pass the list on without testing
// it for null.
std::int32_t IntValue(const CommonEvent* values, std::size_t i) {
    return values != nullptr ? values->Get<std::int32_t>(i) : 0;
}
std::string TextValue(const CommonEvent* values, std::size_t i) {
    return values != nullptr ? values->Get<std::string>(i) : std::string();
}
// The int the event's data points to; 0 without data.
std::int32_t IntData(const Talum::Event* event) {
    // The data is cast without a check of its type. Use this only for events whose sender attaches
    // a 32-bit int.
    return event->mData != nullptr ? *static_cast<const std::int32_t*>(event->mData) : 0;
}

// For pages that need an update only while the player can see them; a null page counts as hidden.
bool Shown(const ZoGUIControl* page) { return page != nullptr && page->mVisible; }

void Say(const std::string& text) {
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {text}, kMessageButtonOk);
}

}  // namespace

// The base class sees each event first. Events of the entity type then go to OnPageEvent, and to
// OnStageEvent only if that one didn't know the id, so an id handled in both switches would never
// reach the second.
void PuzzleWindowComp::OnEvent(Talum::Event* event) {
    GUIComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    if (OnPageEvent(event)) return;
    OnStageEvent(event);
}

bool PuzzleWindowComp::OnPageEvent(Talum::Event* event) {
    // Holds the argument list for the events that carry one. Others, such as GameEvent_MapLock,
    // are read straight from the event's data.
    const CommonEvent* values = CommonEvent::From(event);
    switch (event->mID) {
        case GameEvent_StageRanks:
            if (mSendHeart != nullptr) mSendHeart->RefreshRankList();
            return true;
        case GameEvent_AllRanksEnd:
            if (mSendHeart != nullptr) {
                // The end of the ranks clears the loading state of both lists, 0 and 1.
                mSendHeart->SetRankLoad(0, false);
                mSendHeart->SetRankLoad(1, false);
            }
            return true;
        case GameEvent_MailBoxEmpty:
            // EnterMail posts this event itself when there is no mail to ask for, so the page is
            // refreshed without an answer from the server.
            if (mMailBox != nullptr) mMailBox->RefreshMailListInfo();
            return true;
        case GameEvent_FriendMailDone:
            // Ends the loading mark that GetMailList put up.
            if (mMailBox != nullptr) mMailBox->ShowMailLoading(false);
            return true;
        case GameEvent_MailChanged:
            if (mMailBox != nullptr) mMailBox->RefreshMailListInfo();
            // A change in the mail can alter the unread number too, so the count on the bottom bar
            // is worked out again after the list.
            UpdateNewMailCount();
            return true;
        case GameEvent_HeartStateChanged: {
            const std::string openId = TextValue(values, 0);
            const std::int32_t status = IntValue(values, 1);
            // The send-hearts page is updated even while hidden, so its row is right when it is
            // next opened. The level card and the scroll map are updated only while visible.
            if (mSendHeart != nullptr) mSendHeart->UpdateRankStatus(openId, status);
            if (Shown(mDetail)) mDetail->UpdateRankStatus(openId, status);
            if (Shown(mScrollMap)) mScrollMap->UpdateRankStatus(openId, status);
            return true;
        }
        case GameEvent_HeartFailed:
            // The send-hearts page's row waits for this too, or it keeps its loading mark for good.
            if (mSendHeart != nullptr) mSendHeart->UpdateRankStatusError(TextValue(values, 0));
            if (mScrollMap != nullptr) mScrollMap->UpdateRankStatusError(TextValue(values, 0));
            return true;
        case GameEvent_MailCounted:
            UpdateNewMailCount();
            return true;
        case GameEvent_AllRanksDone:
            if (mSendHeart != nullptr) mSendHeart->mListReady = true;
            return true;
        case GameEvent_SystemMailOpened:
            if (mMailBox != nullptr) {
                mMailBox->RecvSystemMailConfirm(IntValue(values, 0), IntValue(values, 1), IntValue(values, 2),
                                                IntValue(values, 3));
            }
            return true;
        case GameEvent_SystemMailFailed:
            if (mMailBox != nullptr) mMailBox->RecvSystemMailFail();
            return true;
        case GameEvent_MailRead:
            if (mMailBox != nullptr) mMailBox->SetSystemMailInfoDirty(true);
            // Only marks the page's data as out of date; nothing is redrawn at this point.
            return true;
        case GameEvent_MailsOpened:
            if (mMailBox != nullptr) mMailBox->RecvAllMailConfirm(IntValue(values, 0));
            return true;
        case GameEvent_MailsOpenFailed:
            if (mMailBox != nullptr) {
                mMailBox->ResetRecvAllMailConfirm();
                mMailBox->ResetButtonState();
            }
            return true;
        case GameEvent_MapFriendsAsked:
            if (mMapUnlock != nullptr) mMapUnlock->ReqSmallMapFriendsSuccess();
            return true;
        case GameEvent_MapFriendsFailed:
            if (mMapUnlock != nullptr) mMapUnlock->ReqSmallMapFriendsFail();
            return true;
        case GameEvent_GMDone:
            Say("GM success");
            return true;
        case GameEvent_GMFailed:
            Say("GM fail");
            return true;
        case GameEvent_NameIconSet:
            PostPetGuiPlainEvent(GameEvent_FriendRanksReady);
            return true;
        case GameEvent_MapLock: {
            // The data is read as a bool, and an event without data counts as an unlock. The
            // bottom bar and the gift box get the same value, so they lock and unlock together.
            const bool lock = event->mData != nullptr && *static_cast<const bool*>(event->mData);
            if (mCommonDown != nullptr) mCommonDown->LockUI(lock);
            if (mGiftBox != nullptr) mGiftBox->LockUI(lock);
            return true;
        }
        case GameEvent_BoxReceived:
            if (mGiftBox != nullptr) mGiftBox->UpdateGiftBoxButtonState(GiftController::CanContinue(1) ? 1 : 2);
            return true;
        case GameEvent_GiftBoxesChanged:
            if (mProp != nullptr) mProp->RefreshGiftBox();
            return true;
        case GameEvent_StageRanksArrived:
            // A hidden card needs no ranks. The event still counts as handled, and the fetch time
            // is not updated.
            if (!Shown(mDetail)) return true;
            // The fetch time is updated only when the first argument really is an int, the stage
            // it belongs to. Without it the ranks are still drawn.
            if (values != nullptr && values->Count() > 0 && values->mArgs[0].is<std::int32_t>()) {
                PuzzleRankHelper::UpdateFetchRankTime(IntValue(values, 0));
            }
            mDetail->InitBaseRank();
            return true;
        case GameEvent_StageBestRanksArrived:
        case GameEvent_StageBestRanksEnded:
            // The arrival and the end of the best ranks both lead to the same refresh, so the map
            // is brought up to date whichever comes.
            if (mScrollMap != nullptr) mScrollMap->RefreshStageUI(false, true);
            return true;
        case GameEvent_FriendInfo:
            if (Shown(mDetail)) mDetail->InitDetailRank();
            return true;
        case GameEvent_StageStarted:
            if (Shown(mProp)) mProp->PlaySubHeartAct();
            return true;
        case GameEvent_StageStartEnded:
            StageStartNotAccepted();
            return true;
        case GameEvent_ActivityCoinBought:
        case GameEvent_ActivityCoinBuyFailed:
            // Both results share one handler, and the event id supplies the flag: true for the
            // purchase, false for its failure.
            if (mProp != nullptr) mProp->BuyActivityCoinResult(event->mID == GameEvent_ActivityCoinBought);
            return true;
        case GameEvent_SmallMapUnlocked:
            if (mMapUnlock != nullptr) mMapUnlock->UnlockSmallMapSuccess();
            return true;
        case GameEvent_SmallMapUnlockFailed:
            // True says that the failure came back as an event. UnlockSmallMap passes false when
            // it finds too few diamonds itself.
            if (mMapUnlock != nullptr) mMapUnlock->UnlockSmallMapFail(true);
            return true;
        case GameEvent_StarRewardOpened:
            // The heart button is off while the reward is being shown. GameEvent_BoxResultClosed
            // turns it on again, so the two events have to stay a pair.
            if (mCommonHead != nullptr) mCommonHead->SetHeartButton(false);
            if (mCommonDown != nullptr) mCommonDown->OpenRewardSuccess();
            return true;
        case GameEvent_StarRewardFailed:
            if (mCommonDown != nullptr) mCommonDown->OpenRewardFailed();
            return true;
        case GameEvent_StoreListed:
            // The flag is set before the mall is entered, so the page already has it when
            // EnterShoppingMall fills and shows it.
            if (mShoppingMall != nullptr) mShoppingMall->SetHadEnterShoppingMall(true);
            EnterShoppingMall(true);
            return true;
        case GameEvent_LotteryDrawn:
        case GameEvent_LotteryFailed:
        case GameEvent_ScoreBought:
        case GameEvent_ScoreBuyFailed:
        case GameEvent_DiamondBought:
        case GameEvent_DiamondBuyFailed: {
            if (mShoppingMall == nullptr) return true;
            // The mall gets the whole event and tells the six ids apart itself, so a new mall
            // event needs a case here and handling there.
            mShoppingMall->HandleMallEvent(event);
            return true;
        }
        case GameEvent_BoxResultClosed:
            if (mCommonHead != nullptr) mCommonHead->SetHeartButton(true);
            return true;
        case GameEvent_StageRandomItemRolled:
            if (mProp != nullptr) mProp->ShowRandomItemResultAni(IntData(event));
            return true;
        case GameEvent_StageRandomItemEnded:
            if (mProp != nullptr) mProp->CloseGetRandomItemPanel();
            return true;
        default:
            // False hands the event on to OnStageEvent.
            return false;
    }
}

bool PuzzleWindowComp::OnStageEvent(Talum::Event* event) {
    // May be null. The cases that use the player test for it, since some events are handled
    // without one.
    Player* player = SignedInPlayer();
    switch (event->mID) {
        case GameEvent_WorldLoaded:
            // The mask layer is set up before it is put to use. StartPuzzleGame switches it off
            // when the player leaves for a level.
            ControlAdaptor::InitializeMaskLayer(false);
            ControlAdaptor::SetMaskLayerUsed(true);
            // Pushes the first window of level mode: on a fresh component the stack goes from
            // empty to [13]. The entry reason becomes the way the map is entered, with 0, from the
            // lobby, when there are no world hooks.
            EnterPuzzleScrollMap(WorldHooks::Get() != nullptr ? WorldHooks::Get()->EntryReason() : 0, true);
            return true;
        case GameEvent_NotEnoughDiamonds:
            if (PopupGUI::self != nullptr) {
                PopupGUI::self->ShowMessage(
                    kMessageTypeNotEnough, {UIText(kTextGetMoreDiamonds), UIText(kTextNoDiamonds)}, kMessageButtonOk,
                    new ZoMemberSlot2<PuzzleWindowComp, int, void*>(this, &PuzzleWindowComp::OnNoEnoughDiamond));
            }
            return true;
        case GameEvent_NotEnoughGold:
            ShowNotEnoughMoney();
            return true;
        case GameEvent_PayDelivered:
            // Only a value of 0, which an event without data gives as well, makes the component
            // ask the server whether the diamonds changed.
            if (IntData(event) == 0) GameNetHandler::GetInstance()->ReqWhetherDiamondChanged();
            return true;
        case GameEvent_PetPagesClosed: {
            // Activity ids below 1 count as normal maps, so 0 and -1 bring back the scroll map and
            // 6 the activity map. Without a player the normal map is assumed.
            const bool normal = player == nullptr || player->GetPuzzleSystem().mCurMapID.activityId < 1;
            if (normal) {
                // The map is raised first, then the bottom bar with its dark background, then the
                // item page and last the top bar. Each step lands in front of the one before, so
                // the order decides what covers what.
                if (mScrollMap != nullptr && mProp != nullptr && mCommonHead != nullptr && mCommonDown != nullptr) {
                    mScrollMap->BringToFront();
                    mScrollMap->ControlShow(2);
                }
            } else if (mMonsterMap != nullptr && mProp != nullptr && mCommonHead != nullptr && mCommonDown != nullptr) {
                mMonsterMap->BringToFront();
                mMonsterMap->ControlShow(false, 0);
            }
            SetShowCommonDown(true);
            if (mCommonDown != nullptr) mCommonDown->SetBlackBgVisible(true);
            if (mProp != nullptr) mProp->BringToFront();
            mCommonHead = Own<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead);
            if (mCommonHead != nullptr) {
                mCommonHead->ShowBuyButtons();
            }
            // The result is dropped on purpose: the call matters because it names this component
            // as the shop page's owner again.
            Own<BuyShopImpl>(PanelType_BuyShop);
            SetShowCommonHead(true);
            if (mProp != nullptr) mProp->ControlShow();
            return true;
        }
        case GameEvent_StageStartRefused:
            StageStartRefused();
            return true;
        case GameEvent_ActivityEnded:
            if (player != nullptr) {
                // Both ids are cleared before the roll-back, because the bars read the current
                // map's activity when they are shown and would otherwise come up for the activity
                // that has ended.
                player->GetPuzzleSystem().mCurMapID = MapIDStruct{0, 0};
                player->GetPuzzleSystem().mCurStageID = StageIDStruct{0, 0};
            }
            Say(UIText(kTextActivityClosed));
            RollBack(kWndBigMap);
            // The item page is left after the roll-back, in the same order as in
            // StageStartRefused.
            if (mProp != nullptr) mProp->Leave();
            return true;
        case GameEvent_ActivityInfoAsked:
            GameNetHandler::GetInstance()->ReqActivityInfo();
            return true;
        case GameEvent_ActivityInfoArrived:
            // EnterActivityMap tests by itself whether activity 6 is running. If it isn't, the
            // player gets the closed message and a roll-back instead of the map.
            EnterActivityMap(6, 1, 0, false, true);
            return true;
        case GameEvent_PickStage:
            // Only the stage number is taken from the data. The activity comes from the map the
            // player is on, as EnterPuzzleDetail works it out.
            if (event->mData != nullptr)
                EnterPuzzleDetail(static_cast<const StageIDStruct*>(event->mData)->stageId, 1, true);
            return true;
        default:
            return false;
    }
}

// Undoes the waiting state of a stage start: the top bar follows the player's values again, which
// EnterPuzzleSelect had stopped, and the start button works again. StartPuzzleGame calls it too,
// when the level rules refuse the stage's configuration.
void PuzzleWindowComp::StageStartNotAccepted() {
    if (mCommonHead != nullptr) mCommonHead->mTrackPlayerValues = true;
    if (mProp != nullptr) mProp->EnableStartGameBtn(true);
}

void PuzzleWindowComp::StageStartRefused() {
    Say(UIText(kTextSomethingWentWrong));
    Player* player = SignedInPlayer();
    if (player != nullptr) {
        PuzzleSystem& model = player->GetPuzzleSystem();
        // The map decides where the player goes back to. On a normal map the stage becomes {0, 0}
        // and the target is the small map. On an activity 6 map it becomes {6, 0}, which keeps the
        // activity, and the target is the activity map.
        if (model.mCurMapID.activityId < 1) {
            model.mCurStageID = StageIDStruct{0, 0};
            RollBack(kWndSmallMap);
        } else {
            model.mCurStageID = StageIDStruct{model.mCurMapID.activityId, 0};
            RollBack(kWndActivityMap);
        }
    } else {
        // Without a player there is no model to clear, but the window path is still taken back to
        // the small map.
        RollBack(kWndSmallMap);
    }
    // Runs on each path, with or without a player, and after the roll-back, so the item page gives
    // back what it took once the map is on its way back.
    if (mProp != nullptr) mProp->Leave();
}

}  // namespace VeyGame
