// The lobby's game-event table: what the controller does with each game event of kind 10 that it
// reacts to, whether a reply or notification of the request hub, a game system, a bridge, the
// tutorial runner or a page posted it.

#include "AchievementImpl.h"
#include "AchievementImplLBS.h"
#include "BuyShopImpl.h"
#include "CallBackWindowImpl.h"
#include "ChallengeRankImpl.h"
#include "CommonEvent.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "EveryDayAwardImpl.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "GiftController.h"
#include "KoVipUIImpl.h"
#include "LBSRankCallYouImp.h"
#include "LBSSystem.h"
#include "MailBoxWnd.h"
#include "MailSystem.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "MainWindowCompPages.h"
#include "MainWindowLBSRank.h"
#include "MarketingCenterImpl.h"
#include "MatchSystem.h"
#include "MonsterMapImpl.h"
#include "NewPlayerRewardWindowImpl.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "PuzzleCommonHeadImpl.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TutorialUIImpl.h"
#include "UIText.h"
#include "WorldHooks.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

namespace {

// The int the event's data points to; 0 without data.
std::int32_t IntData(const Talum::Event* event) {
    // A missing payload and a payload of zero read the same here, and some cases act on 0:
    // GameEvent_PayDelivered asks the hub about diamonds, and GameEvent_LocationFailed with 0
    // shows the location settings box. The cast checks nothing, so use this only for ids whose
    // payload is a 32-bit integer.
    return event->mData != nullptr ? *static_cast<const std::int32_t*>(event->mData) : 0;
}

// Value i of a common event as an int32 (0 when of another type or missing).
std::int32_t IntValue(const CommonEvent* event, std::size_t i) {
    return event != nullptr ? event->Get<std::int32_t>(i) : 0;
}

// Value i of a common event as text, returned as a copy. A null event gives an empty string, so
// the result of CommonEvent::From can be passed in unchecked.
std::string TextValue(const CommonEvent* event, std::size_t i) {
    return event != nullptr ? event->Get<std::string>(i) : std::string();
}

// A message box of kind with the texts of the translation ids and one or two buttons.
void ShowBox(std::uint32_t kind, std::vector<int> texts, int button1, int button2, MessageSlot* callback) {
    // Callers allocate the callback with new and give it up here. Without a popup system nobody
    // would take it, so it is deleted on the spot; otherwise it goes on to ShowMessage. Either way
    // the caller must not use it after this call.
    if (PopupGUI::self == nullptr) {
        delete callback;
        return;
    }
    std::vector<std::string> lines;
    for (int id : texts) lines.push_back(UIText(id));
    PopupGUI::self->ShowMessage(kind, lines, button1, button2, callback);
}

}  // namespace

void MainWindowComp::OnEvent(Talum::Event* event) {
    GUIComponent::OnEvent(event);
    // Past this line the event is non-null and of the entity kind, which the four tables and
    // ProcessEvent rely on when they read its id without another check.
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    // The tables are tried in this order and the first that returns true ends the search, so an id
    // listed in two of them would only reach the earlier one. The combined result is dropped on
    // purpose: ProcessEvent runs next whether or not a table claimed the event, so one id may be
    // handled both here and there.
    OnLobbyEvent(event) || OnMailEvent(event) || OnNearbyEvent(event) || OnShopEvent(event);
    ProcessEvent(event);
}

// Returns true for each id it lists, even when the page concerned is missing and nothing was done;
// only an unlisted id gives false and lets the next table look. A new case must therefore return
// true as well.
bool MainWindowComp::OnLobbyEvent(Talum::Event* event) {
    // Payloads come in two shapes: some cases read numbered values through this pointer, others
    // read mData directly as an integer or a string. Cases that need the numbered values check the
    // pointer for null first.
    const CommonEvent* values = CommonEvent::From(event);
    Player* player = SignedInPlayer();
    switch (event->mID) {
        case GameEvent_WorldLoaded:
            ControlAdaptor::InitializeMaskLayer(false);
            // A calendar not built yet has shown no award to animate.
            if (EveryDayAwardImpl* award = mEveryDayAward.Built()) award->TriggerAnimation();
            return true;
        case GameEvent_PropUnlocked:
            if (mMainWindow != nullptr) mMainWindow->UnlockProp(IntData(event));
            return true;
        case GameEvent_RandomPropUnlocked:
            if (mMainWindow != nullptr) mMainWindow->UnlockRandomProp();
            return true;
        case GameEvent_RankRowsAdded:
            if (values != nullptr && mMainWindow != nullptr) {
                mMainWindow->AddRankList(unsigned(IntValue(values, 0)), unsigned(IntValue(values, 1)));
            }
            return true;
        case GameEvent_FriendRanksReady:
            if (mMainWindow != nullptr) mMainWindow->RefreshRankList();
            return true;
        case GameEvent_RankListEnd:
            if (mMainWindow != nullptr) {
                mMainWindow->SetRankLoad(0, false);
                mMainWindow->SetRankLoad(1, false);
            }
            return true;
        case GameEvent_RanksCleared:
            if (mMainWindow != nullptr) mMainWindow->ClearRankList();
            return true;
        case GameEvent_ItemsChanged:
            // While a round start is awaited, a stock change is ignored, so the round's purchases
            // are not recounted under the pending request. GameEvent_BattleStarted and
            // GameEvent_StartButtonOn lift this again. The recount must come before InitItemUI,
            // which draws from the purchases it fills in.
            if (!mBattleRequested) {
                RefreshItemPanel();
                InitItemUI();
            }
            return true;
        case GameEvent_HeartStateChanged:
            if (values == nullptr) return true;
            if (mMainWindow != nullptr) mMainWindow->UpdateRankStatus(TextValue(values, 0), IntValue(values, 1));
            // Only status 1 is passed on to the challenge page. Comparing mChallengeRank with null
            // goes through LobbyPage's pointer conversion, so a page still waiting for its first
            // use is built here; Built() would look without building.
            if (IntValue(values, 1) == 1 && mChallengeRank != nullptr) {
                mChallengeRank->UpdatePVPRankStatus(TextValue(values, 0), 1);
            }
            return true;
        case GameEvent_HeartFailed:
            if (values != nullptr && mMainWindow != nullptr) mMainWindow->UpdateRankStatusError(TextValue(values, 0));
            return true;
        case GameEvent_RanksMerged: {
            GameNetHandler* hub = GameNetHandler::GetInstance();
            // The mark lives in the request hub, not in this controller. When it is still clear,
            // the event only sets it and the list stays where it is; a later event calls
            // PositionMyItem, provided it carries values.
            if (!hub->mLobbyMark) {
                hub->mLobbyMark = true;
            } else if (values != nullptr && mMainWindow != nullptr) {
                mMainWindow->PositionMyItem();
            }
            return true;
        }
        case GameEvent_RankPageEnd:
            if (mMainWindow != nullptr) mMainWindow->mRankListReady = true;
            return true;
        case GameEvent_Rated:
            // Panel builds a missing page unless told otherwise, so this call can create the shop.
            // Cases that pass false as the second argument only touch a page that already exists.
            if (auto* shop = Panel<BuyShopImpl>(PanelType_BuyShop)) shop->ControlRateBtn(false);
            return true;
        case GameEvent_ProfileClose:
            if (auto* profile = Panel<AchievementImpl>(PanelType_Achievement)) profile->Close();
            return true;
        case GameEvent_RandomItemRollStarted:
            if (mMainWindow != nullptr) mMainWindow->StartRandomItemRoll();
            return true;
        case GameEvent_RandomItemRolled:
            if (mMainWindow != nullptr) mMainWindow->SetRandomProp(IntData(event));
            return true;
        case GameEvent_RandomItemRollEnded:
            if (mMainWindow != nullptr) mMainWindow->CloseRandomItemPanel();
            if (GetEntity() != nullptr) {
                // The event lives on the stack and is delivered by a direct call, so handlers may
                // use it only until they return. It goes out after CloseRandomItemPanel, so
                // listeners hear of the closing once the lobby page has been told to close the
                // panel.
                Talum::Event closed(Talum::kEventTypeEntity, GameEvent_RandomItemPanelClosed, nullptr);
                GetEntity()->OnEvent(&closed);
            }
            return true;
        case GameEvent_PveRewardHidden:
            // The lobby has no PvE window to refresh; only the message remains.
            if (IntData(event) == 0) ShowBox(0, {kTextPveNoReward}, 0, -1, nullptr);
            return true;
        case GameEvent_GMDone:
        case GameEvent_GMFailed:
            if (PopupGUI::self != nullptr)
                PopupGUI::self->ShowMessage(
                    kMessageTypePopUpQu, {event->mID == GameEvent_GMDone ? "GM success" : "GM fail"}, kMessageButtonOk);
            return true;
        case GameEvent_NameIconSet:
            // Passed on as GameEvent_FriendRanksReady, the id on which this table redraws the rank
            // list.
            PostPetGuiPlainEvent(GameEvent_FriendRanksReady);
            return true;
        case GameEvent_BattleStarted:
            // With the pet home on top of the back stack the reply is claimed but none of the
            // steps below run: no gold is returned, no battle id is stored and mBattleRequested
            // keeps its value.
            if (TopUIStatus() == kUIStatusPetHome) return true;
            ReturnItemCost();
            // Returned here, so leaving the item page later must not return it a second time.
            mItemCostReserved = false;
            if (player != nullptr && player->GetMatchSystem() != nullptr) player->GetMatchSystem()->CancelABet();
            // Stored before either way into the round below, so the id is already in place when
            // EnterGame runs.
            if (PlayerData::self != nullptr) PlayerData::self->userGameVO.battleId = IntData(event);
            mBattleRequested = false;
            // With the lobby page showing, only its heart animation is started and this handler
            // does not enter the round itself. Without a visible page there is nothing to animate,
            // so the round is entered at once through the world hooks.
            if (mMainWindow != nullptr && mMainWindow->mVisible) {
                mMainWindow->PlaySubHeartAct();
            } else if (WorldHooks::Get() != nullptr) {
                WorldHooks::Get()->EnterGame();
            }
            return true;
        case GameEvent_BattleStartFailed:
            OnStartBattleFailed(IntData(event));
            return true;
        case GameEvent_StartButtonOn:
            // The false argument keeps a head bar that was never built from being created just to
            // enable its button; one that exists but is hidden is left alone too.
            if (auto* head = Panel<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead, false); head && head->mVisible) {
                head->SetHeartButton(true);
            }
            if (mMainWindow != nullptr) {
                // The start button, the page's input and the swiper are all released together,
                // since the page stays unusable if one of them remains off. Clearing
                // mBattleRequested below also lets GameEvent_ItemsChanged redraw the item page
                // again.
                mMainWindow->SetStartBtnStatus(true);
                mMainWindow->mInputEnabled = true;
                mMainWindow->SetSwiperCanMove(true);
            }
            mBattleRequested = false;
            return true;
        case GameEvent_TutorialActionOver:
            OnTutorialActionOver(IntData(event));
            return true;
        case GameEvent_SpaceShareSucceeded:
        case GameEvent_SpaceShareFailed:
            if (PanelCenter::self != nullptr) {
                PanelCenter::self->Notify(event->mID == GameEvent_SpaceShareSucceeded ? KestrelCtrlMsg_ShareSucceeded
                                                                                      : KestrelCtrlMsg_ShareFailed,
                                          nullptr);
            }
            return true;
        case GameEvent_InvitePermitted:
            // The waiting state is ended before the invitation goes out. GameEvent_InviteFailed
            // ends it in the same way but sends nothing.
            mInviteWaiting = false;
            if (mMainWindow != nullptr) mMainWindow->ShowInviteWaittingStyle(false);
            StartInviteFriend();
            return true;
        case GameEvent_InviteRefused:
            OnRefuseInviteFriend();
            return true;
        case GameEvent_InviteFailed:
            mInviteWaiting = false;
            if (mMainWindow != nullptr) mMainWindow->ShowInviteWaittingStyle(false);
            return true;
        case GameEvent_InviteRewarded:
            if (values != nullptr) ShowInviteRewardBox(IntValue(values, 0));
            return true;
        case GameEvent_ShareSucceeded:
            if (mMainWindow != nullptr) mMainWindow->EnableSharePerformance(true);
            if (PanelCenter::self != nullptr) PanelCenter::self->Notify(KestrelCtrlMsg_ShareSucceeded, nullptr);
            return true;
        case GameEvent_ShareFailed:
            OnShareFailed(event->mData);
            return true;
        case GameEvent_PayDelivered:
            // Only a result of 0 makes the hub ask whether the diamonds changed; any other value
            // is claimed without action.
            if (IntData(event) == 0) GameNetHandler::GetInstance()->ReqWhetherDiamondChanged();
            return true;
        case GameEvent_VipOpened:
        case GameEvent_VipOpenFailed: {
            if (event->mData == nullptr) return true;
            // Here the payload is a std::string rather than an integer, and the reference points
            // into the event's data, so it must not be kept past this call.
            const std::string& kind = *static_cast<const std::string*>(event->mData);
            auto* vip = Panel<KoVipUIImpl>(PanelType_KoVip);
            if (vip == nullptr) return true;
            const bool success = event->mID == GameEvent_VipOpened;
            // The kind picks the purchase and the event id picks the outcome. For example, kind
            // "6" with GameEvent_VipOpenFailed calls OnOpenKoSuperVipFail. A kind other than "4",
            // "6" or "7" matches none of the three tests and changes nothing.
            if (kind == "4") success ? vip->OnOpenKoVipSuccess() : vip->OnOpenKoVipFail();
            if (kind == "6") success ? vip->OnOpenKoSuperVipSuccess() : vip->OnOpenKoSuperVipFail();
            if (kind == "7") success ? vip->OnUpgradeKoVipSuccess() : vip->OnUpgradeKoVipFail();
            return true;
        }
        case GameEvent_PayLoginInvalid:
            OnPayLoginInvalid();
            return true;
        case GameEvent_PetEquipped:
            if (mMainWindow != nullptr) mMainWindow->OnPlayerPetChanged();
            return true;
        case GameEvent_FruitLevelUpFailed:
        case GameEvent_BoxReceived:
            // Nothing is read from the event: the button state is worked out afresh, 1 when
            // CanContinue(1) holds and 2 otherwise.
            GiftController::UpdateGiftBoxButtonState(GiftController::CanContinue(1) ? 1 : 2);
            return true;
        case GameEvent_PetPagesClosed:
            // This removes whatever entry is on top, so it relies on the pet pages' own entry
            // being there when they report closing. On an empty stack it does nothing.
            PopUIStatus();
            SetPanelAnimPlay(true);
            SetMainWindowBGShow();
            return true;
        case GameEvent_PetBack:
            if (TopUIStatus() != kUIStatusMonsterMap) return true;
            PopUIStatus();
            // Built() is used because a map that was never opened needs no hiding and should not
            // be created for it.
            if (MonsterMapImpl* map = mMonsterMap.Built()) map->ControlHide();
            // The top is read again after the pop, to find the page below the map. With friend
            // rank below, ShowAchievement(0) reopens the profile. If the map was the only entry,
            // the stack is now empty, TopUIStatus gives the lobby and the panel animation plays.
            if (TopUIStatus() == kUIStatusFriendRank) ShowAchievement(0);
            if (TopUIStatus() == kUIStatusMain) SetPanelAnimPlay(true);
            return true;
        case GameEvent_MailBoxRelinked:
            // The mail box is fetched again and its owner switched: it points to this controller
            // and its puzzle window link is cleared, so its callbacks have one owner. If the
            // registry has none, mMailBox becomes null and the mail cases skip it.
            if ((mMailBox = Panel<MailBoxWnd>(PanelType_MailBox)) != nullptr) {
                mMailBox->mMainWindowComp = this;
                mMailBox->mPuzzleWindowComp = nullptr;
            }
            PopUIStatus();
            SetPanelAnimPlay(true);
            SetMainWindowBGShow();
            if (mMainWindow != nullptr) mMainWindow->OnPlayerPetChanged();
            return true;
        case GameEvent_GiftBoxesChanged:
            if (mMainWindow != nullptr) mMainWindow->RefreshGiftBoxInMainWindow();
            return true;
        case GameEvent_StageSummaryArrived:
            EnterPuzzle(WorldHooks::Get() != nullptr ? WorldHooks::Get()->EntryReason() : 0);
            return true;
        case GameEvent_StageListArrived: {
            int stage = 0;
            // The request needs a stage id, which GetMaxStageId writes into stage. When it reports
            // none, or nobody is signed in, nothing is asked.
            if (player != nullptr && player->GetPuzzleSystem().GetMaxStageId(stage)) {
                // It has a name so that it lives to the end of this block and spans the request;
                // an unnamed temporary would be destroyed before the request is made.
                const PageAsking asking(PanelType_MainWindow);
                GameNetHandler::GetInstance()->ReqStageSimpleInfo(1, stage);
            }
            return true;
        }
        case GameEvent_TutorialSkipped:
            if (auto* tutorial = Panel<TutorialUIImpl>(PanelType_Tutorial, false)) tutorial->SkipAll();
            if (mMainWindow != nullptr) {
                mMainWindow->SetPetButtonShow(true);
                mMainWindow->ResetFruitShow();
                mMainWindow->RefreshRankList();
            }
            return true;
        case GameEvent_GotoPetSkill:
            EnterPetSkill();
            return true;
        case GameEvent_FriendVip:
            if (mMainWindow != nullptr) mMainWindow->OnPlayerVipInfoChanged();
            return true;
        case GameEvent_WeekFreeSkill:
            if (mMainWindow != nullptr) mMainWindow->RefreshPetSkill();
            return true;
        case GameEvent_RedPoint:
            if (player != nullptr && mMainWindow != nullptr)
                mMainWindow->ShowActivityCenterTip(player->mActivityCenterRedPoint);
            return true;
        case GameEvent_ActivityJump:
            // The step through an unsigned 32-bit value prevents sign extension. A payload of -1
            // becomes 4294967295, where a direct conversion would fill the upper 32 bits as well
            // and give a different target.
            JumpUI(static_cast<unsigned long long>(static_cast<std::uint32_t>(IntData(event))));
            return true;
        case GameEvent_RewardTaken:
        case GameEvent_RewardUsedUp:
            if (auto* reward = Panel<NewPlayerRewardWindowImpl>(PanelType_NewPlayerReward, false)) {
                if (event->mID == GameEvent_RewardTaken) {
                    // Linked before the success call, so the page can already reach this
                    // controller while it handles the reward.
                    reward->mMainWindowComp = this;
                    reward->GetNewPlayerRewardSuccess(IntData(event));
                } else {
                    reward->GetNewPlayerRewardFailed(IntData(event));
                }
            }
            return true;
        default:
            return false;
    }
}

// Works like the lobby table: a listed id is claimed even without a mail box. mMailBox is a plain
// borrowed pointer, so unlike the LobbyPage members, testing it never builds a page.
bool MainWindowComp::OnMailEvent(Talum::Event* event) {
    const CommonEvent* values = CommonEvent::From(event);
    switch (event->mID) {
        case GameEvent_MailBoxEmpty:
            if (mMailBox != nullptr) mMailBox->RefreshMailListInfo();
            return true;
        case GameEvent_FriendMailDone:
            if (mMailBox != nullptr) mMailBox->ShowMailLoading(false);
            return true;
        case GameEvent_MailChanged:
            if (mMailBox != nullptr) mMailBox->RefreshMailListInfo();
            // Runs without a mail box too, because the count is also needed while that page does
            // not exist.
            UpdateNewMailCount();
            return true;
        case GameEvent_MailCounted:
            if (Player* player = SignedInPlayer()) {
                UpdateNewMailCount();
                ShowSenderCounts(*player);
            }
            return true;
        case GameEvent_SystemMailOpened:
            if (values != nullptr && mMailBox != nullptr) {
                mMailBox->RecvSystemMailConfirm(IntValue(values, 0), IntValue(values, 1), IntValue(values, 2),
                                                IntValue(values, 3));
            }
            return true;
        case GameEvent_SystemMailFailed:
            if (mMailBox != nullptr) mMailBox->RecvSystemMailFail();
            return true;
        case GameEvent_MailRead:
            if (mMailBox != nullptr) mMailBox->SetSystemMailInfoDirty(true);
            return true;
        case GameEvent_MailsOpened:
            if (values != nullptr && mMailBox != nullptr) mMailBox->RecvAllMailConfirm(IntValue(values, 0));
            return true;
        case GameEvent_MailsOpenFailed:
            if (mMailBox != nullptr) {
                mMailBox->ResetRecvAllMailConfirm();
                mMailBox->ResetButtonState();
            }
            return true;
        default:
            return false;
    }
}

// Takes the player by reference, so callers check for a signed-in player first. The lobby page and
// the nearby page can receive different numbers, because only the lobby falls back to the mail
// system.
void MainWindowComp::ShowSenderCounts(Player& player) {
    LBSSystem& nearby = player.GetLBSSystem();
    const int messages = nearby.GetNewUserMsgCnt();
    if (mMainWindow != nullptr) {
        const MailSystem* mail = player.GetMailSystem();
        // Nearby messages win as soon as there are user groups. With groups, 3 new messages and 7
        // unread mails of type 5, both pages get 3. Without groups the lobby shows the 7, or 0
        // when there is no mail system, while the nearby page still gets the message count.
        const int count = !nearby.GetUserGroups().empty() ? messages
                          : mail != nullptr               ? mail->GetMailCountInfoByType(5).unreadCount
                                                          : 0;
        mMainWindow->SetMailSenderCount(count);
    }
    if (mLBSRank != nullptr) mLBSRank->SetMailSenderCount(messages);
}

bool MainWindowComp::OnNearbyEvent(Talum::Event* event) {
    const CommonEvent* values = CommonEvent::From(event);
    switch (event->mID) {
        case GameEvent_NearbyListed:
            if (values != nullptr && mLBSRank != nullptr) {
                mLBSRank->HideLoading();
                mLBSRank->AddRankList(unsigned(IntValue(values, 0)), unsigned(IntValue(values, 1)));
                mLBSRank->mListLoaded = true;
            }
            return true;
        case GameEvent_PositionCleared:
            // The follow-up does not run here but through the slot given to the box, whose
            // ownership passes to ShowBox.
            ShowBox(0, {kTextPositionCleared}, 0, -1,
                    new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnClearLBSSuccess));
            return true;
        case GameEvent_PositionNotCleared:
            ShowBox(0, {kTextPositionClearFailed}, 0, -1,
                    new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnClearLBSFail));
            return true;
        case GameEvent_PositionClearFailed:
            OnClearLBSSuccess(0, nullptr);
            return true;
        case GameEvent_MessagesListed:
            if (values == nullptr) return true;
            // The same reply can arrive for a plain refresh of the counts, so the message page
            // opens only when the player asked for it. Its list is filled before Show, and the
            // pushed status lets the back step find its way.
            if (mOpenMessagesOnMail) {
                if (mLBSRank != nullptr) mLBSRank->Hide(true);
                if (mLBSCallYou != nullptr) mLBSCallYou->AddPeopleList();
                PushUIStatus(kUIStatusLBSMessage);
                if (mLBSCallYou != nullptr) {
                    mLBSCallYou->Show();
                    mLBSCallYou->BringToFront();
                }
            }
            // The counts are updated whether or not the message page was opened.
            if (Player* player = SignedInPlayer()) ShowSenderCounts(*player);
            return true;
        case GameEvent_MessagesFailed:
            if (mLBSRank != nullptr) mLBSRank->SetCanTouch();
            return true;
        case GameEvent_StrangersArrived:
            if (values != nullptr && mLBSCallYou != nullptr) mLBSCallYou->RefreshAchivement();
            return true;
        case GameEvent_NearbyFailed:
            if (mLBSRank != nullptr) mLBSRank->HideLoading();
            return true;
        case GameEvent_MessageSent:
        case GameEvent_MessageRefused:
        case GameEvent_MessageFailed: {
            auto* profile = Panel<AchievementImplLBS>(PanelType_AchievementLBS);
            if (profile == nullptr) return true;
            if (event->mID == GameEvent_MessageSent) profile->MessageSendSuccess();
            if (event->mID == GameEvent_MessageRefused) profile->MessageSendRefused(IntData(event));
            if (event->mID == GameEvent_MessageFailed) profile->MessageSendFailure();
            return true;
        }
        case GameEvent_LocationFound:
            // Any non-zero payload becomes true. The result is not looked at: the nearby button is
            // enabled even when RequestLBS returns false for lack of a player.
            RequestLBS(IntData(event) != 0);
            if (mMainWindow != nullptr) mMainWindow->SetLBSBtnEnable();
            return true;
        case GameEvent_LocationFailed: {
            if (mLBSRank != nullptr) mLBSRank->HideLoading();
            const std::int32_t code = IntData(event);
            // Code 1 offers a choice after a timeout, and code 0, or no payload, shows the
            // three-line box about the settings. Any other code only ends the loading display
            // above.
            if (code == 1) {
                ShowBox(0, {kTextLocateTimedOut}, 1, 3,
                        new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnLocationTimeOut));
            } else if (code == 0) {
                ShowBox(4, {kTextLocateFailedTitle, kTextLocateFailed, kTextLocateSettings}, 1, 4,
                        new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnLocateFail));
            }
            return true;
        }
        default:
            return false;
    }
}

bool MainWindowComp::OnShopEvent(Talum::Event* event) {
    switch (event->mID) {
        case GameEvent_ActivitiesAdded:
        case GameEvent_ActivitiesChanged:
            if (auto* shop = Panel<BuyShopImpl>(PanelType_BuyShop)) shop->RefreshAllShop();
            if (mMainWindow != nullptr) mMainWindow->RefreshItemActivity();
            // The item discount depends on the running activities, so prices already shown have to
            // be refreshed when these change.
            RefreshItemCost(true);
            return true;
        case GameEvent_NotEnoughDiamonds:
            ShowBox(8, {kTextGetMoreDiamonds, kTextNoDiamonds}, 0, 3,
                    new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnNoEnoughDiamond));
            return true;
        case GameEvent_NotEnoughGold:
            if (mMarketingCenter != nullptr && mMarketingCenter->mVisible) mMarketingCenter->Hide(true);
            ShowNotEnoughMoney();
            return true;
        case GameEvent_PackChanged:
            if (auto* shop = Panel<BuyShopImpl>(PanelType_BuyShop)) shop->ResetShopData();
            return true;
        case GameEvent_QuestChanged:
            if (mMarketingCenter != nullptr) mMarketingCenter->UpdateTaskContent();
            return true;
        case GameEvent_QuestDone:
            if (mMarketingCenter != nullptr) mMarketingCenter->EnableRefreshButton(true);
            return true;
        case GameEvent_PromotionGot:
            if (auto* shop = Panel<BuyShopImpl>(PanelType_BuyShop)) shop->RefreshMpData();
            return true;
        case GameEvent_Recalled:
            if (mCallBackWindow != nullptr)
                mCallBackWindow->OnCallBackFriendSuc(static_cast<const std::string*>(event->mData));
            return true;
        case GameEvent_RecallFailed:
            if (mCallBackWindow != nullptr) mCallBackWindow->OnCallBackFriendFailed();
            return true;
        case GameEvent_RecallBonus:
            if (mCallBackWindow != nullptr) {
                mCallBackWindow->OnCallBackFriendBonus(static_cast<CallBackRewardInfo*>(event->mData));
            }
            return true;
        case GameEvent_StoreListed:
            // The status is pushed before the mall is shown, so the entry below it is the page to
            // return to. The null test on the next line builds the mall if it was still waiting
            // for its first use.
            PushUIStatus(kUIStatusShoppingMall);
            if (mShoppingMall != nullptr) mShoppingMall->SetHadEnterShoppingMall(true);
            ShowShoppingMallWindow();
            return true;
        case GameEvent_StoreListFailed:
            // No mall entry was pushed for a list that failed, so the back stack needs no pop
            // here.
            if (mMainWindow != nullptr) mMainWindow->BackMainWindow();
            return true;
        case GameEvent_LotteryDrawn:
        case GameEvent_LotteryFailed:
        case GameEvent_ScoreBought:
        case GameEvent_ScoreBuyFailed:
        case GameEvent_DiamondBought:
        case GameEvent_DiamondBuyFailed:
            // The six ids share one path: the whole event is handed over, and the mall can tell
            // them apart by its id. This test, too, builds a mall that was not set up yet.
            if (mShoppingMall == nullptr) return true;
            mShoppingMall->HandleMallEvent(event);
            return true;
        default:
            return false;
    }
}

void MainWindowComp::OnNoEnoughDiamond(int button, void*) {
    // Button 0 opens the buy page on the diamond tab; any other answer leaves the player where
    // they are.
    if (button == 0) OnlyForShowBuy(5);
}

}  // namespace VeyGame
