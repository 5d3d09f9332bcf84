// The level-mode window component's game events: each event of level mode becomes calls on its pages.

#include <string>

#include "BuyShopImpl.h"
#include "CommonEvent.h"
#include "CommonGiftBoxImpl.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "Game.h"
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
#include "UIText.h"
#include "WorldLoader.h"
#include "ZoGUIButton.h"

namespace VeyGame {

namespace {

constexpr std::int32_t kTextRefused = 100013;
constexpr std::int32_t kTextActivityClosed = 530344;
constexpr std::int32_t kTextNoDiamondsTitle = 100130;
constexpr std::int32_t kTextNoDiamonds = 100129;
// Game event the GM replies turn into.
constexpr std::int32_t kEventNameIconSet = 137;

std::int32_t IntValue(const CommonEvent* values, std::size_t i) {
    return values != nullptr ? values->Get<std::int32_t>(i) : 0;
}
std::string TextValue(const CommonEvent* values, std::size_t i) {
    return values != nullptr ? values->Get<std::string>(i) : std::string();
}
// The int the event's data points to; 0 without data.
std::int32_t IntData(const Talum::Event* event) {
    return event->mData != nullptr ? *static_cast<const std::int32_t*>(event->mData) : 0;
}

bool Shown(const ZoGUIControl* page) { return page != nullptr && page->mVisible; }

void Say(const std::string& text) {
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(0, {text}, 0);
}

}  // namespace

void PuzzleWindowComp::OnEvent(Talum::Event* event) {
    GUIComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    if (OnPageEvent(event)) return;
    OnStageEvent(event);
}

bool PuzzleWindowComp::OnPageEvent(Talum::Event* event) {
    const CommonEvent* values = CommonEvent::From(event);
    switch (event->mID) {
        case 138:
            if (mSendHeart != nullptr) mSendHeart->RefreshRankList();
            return true;
        case 151:
            if (mSendHeart != nullptr) {
                mSendHeart->SetRankLoad(0, false);
                mSendHeart->SetRankLoad(1, false);
            }
            return true;
        case 153:
            if (mMailBox != nullptr) mMailBox->RefreshMailListInfo();
            return true;
        case 154:
            if (mMailBox != nullptr) mMailBox->ShowMailLoading(false);
            return true;
        case 155:
            if (mMailBox != nullptr) mMailBox->RefreshMailListInfo();
            UpdateNewMailCount();
            return true;
        case 157: {
            const std::string openId = TextValue(values, 0);
            const std::int32_t status = IntValue(values, 1);
            if (mSendHeart != nullptr) mSendHeart->UpdateRankStatus(openId, status);
            if (Shown(mDetail)) mDetail->UpdateRankStatus(openId, status);
            if (Shown(mScrollMap)) mScrollMap->UpdateRankStatus(openId, status);
            return true;
        }
        case 158:
            // The send-hearts page's row waits for this too, or it keeps its loading mark for good.
            if (mSendHeart != nullptr) mSendHeart->UpdateRankStatusError(TextValue(values, 0));
            if (mScrollMap != nullptr) mScrollMap->UpdateRankStatusError(TextValue(values, 0));
            return true;
        case 160:
            UpdateNewMailCount();
            return true;
        case 162:
            if (mSendHeart != nullptr) mSendHeart->mListReady = true;
            return true;
        case 163:
            if (mMailBox != nullptr) {
                mMailBox->RecvSystemMailConfirm(IntValue(values, 0), IntValue(values, 1), IntValue(values, 2),
                                                IntValue(values, 3));
            }
            return true;
        case 164:
            if (mMailBox != nullptr) mMailBox->RecvSystemMailFail();
            return true;
        case 165:
            if (mMailBox != nullptr) mMailBox->SetSystemMailInfoDirty(true);
            return true;
        case 167:
            if (mMailBox != nullptr) mMailBox->RecvAllMailConfirm(IntValue(values, 0));
            return true;
        case 168:
            if (mMailBox != nullptr) {
                mMailBox->ResetRecvAllMailConfirm();
                mMailBox->ResetButtonState();
            }
            return true;
        case 173:
            if (mMapUnlock != nullptr) mMapUnlock->ReqSmallMapFriendsSuccess();
            return true;
        case 174:
            if (mMapUnlock != nullptr) mMapUnlock->ReqSmallMapFriendsFail();
            return true;
        case 253:
            Say("GM success");
            return true;
        case 254:
            Say("GM fail");
            return true;
        case 258:
            PostPetGuiPlainEvent(kEventNameIconSet);
            return true;
        case 456: {
            const bool lock = event->mData != nullptr && *static_cast<const bool*>(event->mData);
            if (mCommonDown != nullptr) mCommonDown->LockUI(lock);
            if (mGiftBox != nullptr) mGiftBox->LockUI(lock);
            return true;
        }
        case 482:
            if (mGiftBox != nullptr) mGiftBox->UpdateGiftBoxButtonState(GiftController::CanContinue(1) ? 1 : 2);
            return true;
        case 493:
            if (mProp != nullptr) mProp->RefreshGiftBox();
            return true;
        case 610:
            if (!Shown(mDetail)) return true;
            if (values != nullptr && values->Count() > 0 && values->mArgs[0].is<std::int32_t>()) {
                PuzzleRankHelper::UpdateFetchRankTime(IntValue(values, 0));
            }
            mDetail->InitBaseRank();
            return true;
        case 611:
        case 612:
            if (mScrollMap != nullptr) mScrollMap->RefreshStageUI(false, true);
            return true;
        case 617:
            if (Shown(mDetail)) mDetail->InitDetailRank();
            return true;
        case 618:
            if (Shown(mProp)) mProp->PlaySubHeartAct();
            return true;
        case 619:
            StageStartNotAccepted();
            return true;
        case 649:
        case 650:
            if (mProp != nullptr) mProp->BuyActivityCoinResult(event->mID == 649);
            return true;
        case 652:
            if (mMapUnlock != nullptr) mMapUnlock->UnlockSmallMapSuccess();
            return true;
        case 653:
            if (mMapUnlock != nullptr) mMapUnlock->UnlockSmallMapFail(true);
            return true;
        case 664:
            if (mCommonHead != nullptr) mCommonHead->SetHeartButton(false);
            if (mCommonDown != nullptr) mCommonDown->OpenRewardSuccess();
            return true;
        case 665:
            if (mCommonDown != nullptr) mCommonDown->OpenRewardFailed();
            return true;
        case 743:
            if (mShoppingMall != nullptr) mShoppingMall->SetHadEnterShoppingMall(true);
            EnterShoppingMall(true);
            return true;
        case 745:
        case 746:
        case 747:
        case 748:
        case 749:
        case 750: {
            if (mShoppingMall == nullptr) return true;
            mShoppingMall->HandleMallEvent(event);
            return true;
        }
        case 753:
            if (mCommonHead != nullptr) mCommonHead->SetHeartButton(true);
            return true;
        case 765:
            if (mProp != nullptr) mProp->ShowRandomItemResultAni(IntData(event));
            return true;
        case 766:
            if (mProp != nullptr) mProp->CloseGetRandomItemPanel();
            return true;
        default:
            return false;
    }
}

bool PuzzleWindowComp::OnStageEvent(Talum::Event* event) {
    Player* player = GameNetHandler::GetInstance()->GetPlayer();
    switch (event->mID) {
        case 20:
            ControlAdaptor::InitializeMaskLayer(false);
            ControlAdaptor::SetMaskLayerUsed(true);
            EnterPuzzleScrollMap(Game::self != nullptr ? Game::self->GetWorldLoader()->GetEntryReason() : 0, true);
            return true;
        case 287:
            if (PopupGUI::self != nullptr) {
                PopupGUI::self->ShowMessage(
                    8, {UIText(kTextNoDiamondsTitle), UIText(kTextNoDiamonds)}, 0,
                    new ZoMemberSlot2<PuzzleWindowComp, int, void*>(this, &PuzzleWindowComp::OnNoEnoughDiamond));
            }
            return true;
        case 288:
            ShowNotEnoughMoney();
            return true;
        case 374:
            if (IntData(event) == 0) GameNetHandler::GetInstance()->ReqWhetherDiamondChanged();
            return true;
        case 427: {
            const bool normal = player == nullptr || player->GetPuzzleSystem().mCurMapID.activityId < 1;
            if (normal) {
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
                for (ZoGUIButton* button :
                     {mCommonHead->m_btn_addcoin, mCommonHead->m_btn_adddiamond, mCommonHead->m_btn_addheart}) {
                    ShowControlIf(button, true);
                    SetControlActive(button, true);
                }
            }
            Own<BuyShopImpl>(PanelType_BuyShop);
            SetShowCommonHead(true);
            if (mProp != nullptr) mProp->ControlShow();
            return true;
        }
        case 620:
            StageStartRefused();
            return true;
        case 651:
            if (player != nullptr) {
                player->GetPuzzleSystem().mCurMapID = MapIDStruct{0, 0};
                player->GetPuzzleSystem().mCurStageID = StageIDStruct{0, 0};
            }
            Say(UIText(kTextActivityClosed));
            RollBack(kWndBigMap);
            if (mProp != nullptr) mProp->Leave();
            return true;
        case 654:
            GameNetHandler::GetInstance()->ReqActivityInfo();
            return true;
        case 656:
            EnterActivityMap(6, 1, 0, false, true);
            return true;
        case 790:
            if (event->mData != nullptr)
                EnterPuzzleDetail(static_cast<const StageIDStruct*>(event->mData)->stageId, 1, true);
            return true;
        default:
            return false;
    }
}

void PuzzleWindowComp::StageStartNotAccepted() {
    if (mCommonHead != nullptr) mCommonHead->mTrackPlayerValues = true;
    if (mProp != nullptr) mProp->EnableStartGameBtn(true);
}

void PuzzleWindowComp::StageStartRefused() {
    Say(UIText(kTextRefused));
    Player* player = GameNetHandler::GetInstance()->GetPlayer();
    if (player != nullptr) {
        PuzzleSystem& model = player->GetPuzzleSystem();
        if (model.mCurMapID.activityId < 1) {
            model.mCurStageID = StageIDStruct{0, 0};
            RollBack(kWndSmallMap);
        } else {
            model.mCurStageID = StageIDStruct{model.mCurMapID.activityId, 0};
            RollBack(kWndActivityMap);
        }
    } else {
        RollBack(kWndSmallMap);
    }
    if (mProp != nullptr) mProp->Leave();
}

}  // namespace VeyGame
