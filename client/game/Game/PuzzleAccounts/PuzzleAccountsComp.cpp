/*
 * Runs the level result scene. At the start it attaches itself to its three pages, sends the
 * result to the server and raises the result page; from then on OnEvent turns game events, such as
 * the server's answers and arriving ranks, into calls on that page. Whether the run was a weekly
 * contest is read once into mIsWeekGame and decides how the result is sent, sent again and left.
 * Counters stored with the player track failures per stage and offers made, and together they
 * decide when the tool offer appears.
 */
#include "PuzzleAccountsComp.h"

#include <cstdlib>
#include <string>

#include "CommonEvent.h"
#include "ControlLookup.h"
#include "Entity/EntityManager.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStageReport.h"
#include "KestrelWindow.h"
#include "MainWindowBG.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleAccountImpl.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzlePosUpImpl.h"
#include "PuzzleSystem.h"
#include "PuzzleToolTipsImpl.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "WorldHooks.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

namespace {

// A stored counter: decimal text; missing or not a number reads as 0.
std::int32_t ReadCounter(Player& player, const std::string& key) {
    const std::string text = player.GetPlayerPersistentInfoByKey(key);
    if (text.empty()) return 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole text has to be a number: "12" reads as 12, but "12x" reads as 0.
    return end != nullptr && *end == '\0' ? static_cast<std::int32_t>(value) : 0;
}

// The stage number is part of the key, so each stage counts its own failures.
std::string FailedCountKey(std::int32_t stage) { return Player::kFailedStagePrefix + std::to_string(stage); }

bool WonStage() { return PuzzleGameData::GetInstance()->IsWin(); }

}  // namespace

const Talum::RTTI PuzzleAccountsComp::sRTTI("PuzzleAccountsComp", &Talum::GUIComponent::sRTTI);

void PuzzleAccountsComp::OnFinalize() {
    GUIComponent::OnFinalize();
    // Without a player or the panels nothing is reported and the page pointers stay unset, which
    // is why the methods below test them.
    if (SignedInPlayer() == nullptr || PanelCenter::self == nullptr) return;
    mAccountPage = ZoDynamicCast<PuzzleAccountImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleAccount, true));
    if (mAccountPage != nullptr) mAccountPage->mPuzzleAccountsComp = this;
    // Kept for the scene's lifetime, so a later resend or exit goes the same way as the first
    // report.
    mIsWeekGame = PuzzleGameData::GetInstance()->mIsWeekGame;
    if (mIsWeekGame) {
        SignedInPlayer()->GetWeekGameSystem().CommintBattleResult();
    } else {
        ReportPuzzleStage();
    }
    mPosUpPage = ZoDynamicCast<PuzzlePosUpImpl>(PanelCenter::self->GetPanel(PanelType_PuzzlePosUp, true));
    if (mPosUpPage != nullptr) {
        mPosUpPage->mPuzzleAccountsComp = this;
        // Both side pages start hidden; they are raised later, when there is a passed friend or a
        // tool to show.
        mPosUpPage->Hide(false);
    }
    mToolTips = ZoDynamicCast<PuzzleToolTipsImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleToolTips, true));
    if (mToolTips != nullptr) {
        mToolTips->mPuzzleAccountsComp = this;
        SetVisibleAtOnce(mToolTips, false);
    }
    EnterPuzzleAccount(false);
}

void PuzzleAccountsComp::OnDestroy() {
    // The pages outlive the result scene: none may keep calling into it.
    if (PanelCenter::self != nullptr) {
        auto* page = ZoDynamicCast<PuzzleAccountImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleAccount, false));
        // A page is detached only while it still points to this component. If the next result
        // scene has already attached itself, its pointer is left alone.
        if (page != nullptr && page->mPuzzleAccountsComp == this) page->mPuzzleAccountsComp = nullptr;
        auto* tips = ZoDynamicCast<PuzzleToolTipsImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleToolTips, false));
        if (tips != nullptr && tips->mPuzzleAccountsComp == this) tips->mPuzzleAccountsComp = nullptr;
        auto* posUp = ZoDynamicCast<PuzzlePosUpImpl>(PanelCenter::self->GetPanel(PanelType_PuzzlePosUp, false));
        if (posUp != nullptr && posUp->mPuzzleAccountsComp == this) posUp->mPuzzleAccountsComp = nullptr;
    }
    mAccountPage = nullptr;
    mPosUpPage = nullptr;
    mToolTips = nullptr;
    // The retry box holds a callback bound to this component, so it has to be dropped before the
    // component is gone.
    if (PopupGUI::self != nullptr) PopupGUI::self->ForgetCallbacksOf(this);
    GUIComponent::OnDestroy();
}

// Sends the stage result and updates the stage's failure count. Only a loss without chosen items
// counts: after two such losses the count is 2, and a win or a loss with an item sets it back to
// 0.
void PuzzleAccountsComp::ReportPuzzleStage() {
    GameNetHandler::GetInstance()->ReqStageReport();
    Player* player = SignedInPlayer();
    const bool withItems = player != nullptr && !player->GetPuzzleSystem().mChooseItems.empty();
    if (!WonStage() && !withItems) {
        IncreaseFailedCountInfo();
    } else {
        SaveFailedCountInfo(0);
    }
}

// Brings up the result page, and does nothing if the page was not found at the start.
void PuzzleAccountsComp::EnterPuzzleAccount(bool) {
    if (mAccountPage == nullptr) return;
    // Taken before the page shows: its weekly ranking puts the run's score in at once, and the
    // place before the run is what the passed friends are counted from.
    SaveOldPosInfo();
    mAccountPage->BringToFront();
    mAccountPage->ControlShow();
    mAccountPage->SetShowAnimPlay();
    mAccountPage->Refresh();
}

// Without a player or with a negative stage the count reads as 0, so no offer can follow from it.
std::int32_t PuzzleAccountsComp::GetFailedCountInfo() const {
    Player* player = SignedInPlayer();
    if (player == nullptr) return 0;
    const std::int32_t stage = player->GetPuzzleSystem().mCurStageID.stageId;
    return stage < 0 ? 0 : ReadCounter(*player, FailedCountKey(stage));
}

void PuzzleAccountsComp::SaveFailedCountInfo(std::int32_t n) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const std::int32_t stage = player->GetPuzzleSystem().mCurStageID.stageId;
    // A negative stage number has no counter, matching the read above.
    if (stage < 0) return;
    player->SavePlayerPersistentInfo(FailedCountKey(stage), std::to_string(n));
}

// A stage without a stored count reads as 0, so its first failure stores 1.
void PuzzleAccountsComp::IncreaseFailedCountInfo() { SaveFailedCountInfo(GetFailedCountInfo() + 1); }

// The offer needs three things: enough failures on the current stage, fewer than kMostOffers
// offers so far, and a list from which a tool can be drawn.
bool PuzzleAccountsComp::NeedPuzzlePropertyGuid() const {
    Player* player = SignedInPlayer();
    if (player == nullptr || GetFailedCountInfo() < kFailuresBeforeOffer) return false;
    // This key has no stage number, so the limit covers the offers on all stages together.
    if (ReadCounter(*player, Player::kPropGuideTipsKey) >= kMostOffers) return false;
    // An offer without a tool to offer would show an empty card.
    return mToolTips != nullptr && mToolTips->CanOffer();
}

void PuzzleAccountsComp::ShowPuzzleToolTips() {
    if (mToolTips != nullptr) {
        // The card is drawn and filled before it is shown, so it does not appear with an earlier
        // tool.
        mToolTips->RefreshToolTipsPropUI();
        mToolTips->BringToFront();
        mToolTips->ControlShow();
    }
    if (Player* player = SignedInPlayer()) {
        // Counts this offer towards the limit that NeedPuzzlePropertyGuid tests.
        player->SavePlayerPersistentInfo(Player::kPropGuideTipsKey,
                                         std::to_string(ReadCounter(*player, Player::kPropGuideTipsKey) + 1));
    }
}

bool PuzzleAccountsComp::PageShown() const { return mAccountPage != nullptr && mAccountPage->mVisible; }

// Asks whether to send an unsent win again or go back; the answer arrives in OnNetworkReConnect.
void PuzzleAccountsComp::OpenRetryBox() {
    if (PopupGUI::self == nullptr) return;
    MessageInfo info;
    info.type = kMessageTypePopUpQu;
    info.texts = {UIText(kTextWeeklyResultUnsent)};
    info.kind1 = kMessageButtonResend;
    info.kind2 = kMessageButtonBack;
    info.buttonCallback =
        new ZoMemberSlot2<PuzzleAccountsComp, int, void*>(this, &PuzzleAccountsComp::OnNetworkReConnect);
    PopupGUI::self->ShowMessage(info);
}

// Repeats only the request. Calling ReportPuzzleStage here would also touch the failure count, and
// one run could then be counted twice.
void PuzzleAccountsComp::Resend() {
    if (mIsWeekGame) {
        if (Player* player = SignedInPlayer()) player->GetWeekGameSystem().CommintBattleResult();
    } else {
        GameNetHandler::GetInstance()->ReqStageReport();
    }
}

void PuzzleAccountsComp::OnNetworkReConnect(int button, void*) {
    if (SignedInPlayer() == nullptr) return;
    WorldHooks* loader = WorldHooks::Get();
    // Button 0 sends again. In the weekly contest any other button returns to the contest, while
    // after a level only button 1 leaves for the map and other values do nothing.
    if (button == 0) {
        Resend();
    } else if (mIsWeekGame) {
        if (loader != nullptr) loader->EnterWeekGame();
    } else if (button == 1 && loader != nullptr) {
        // Set before EnterPuzzle so that the reason is already in place when the map is entered.
        loader->SetEntryReason(1);
        loader->EnterPuzzle();
    }
}

void PuzzleAccountsComp::SetShowCommonHead(bool show) {
    if (PanelCenter::self == nullptr) return;
    auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, show));
    if (head == nullptr) return;
    if (!show) {
        head->Hide(true);
        return;
    }
    // The head can carry pointers to three other windows. They are cleared so that it keeps no
    // link to them while it stands over the result.
    head->mPuzzleWindowComp = nullptr;
    head->mPetHomeWindowComp = nullptr;
    head->mMainWindowComp = nullptr;
    Player* player = SignedInPlayer();
    head->ControlShow(player != nullptr ? player->GetPuzzleSystem().mCurStageID.activityId : 0);
}

void PuzzleAccountsComp::CheckStageQuest() {
    Player* player = SignedInPlayer();
    DailyQuest* quest = player != nullptr ? player->GetDailyQuest(1) : nullptr;
    if (quest == nullptr || quest->mCompletedTaskId < 0) return;
    // Marked as taken before anything is shown, so the same finished task is not announced again
    // by the next event. This happens even when there is no page to show it on.
    quest->mCompletedTaskId = -1;
    if (mAccountPage == nullptr) return;
    mAccountPage->SetDailyQuestBonus(quest->mCompletedRewardKind, quest->mCompletedRewardAmount,
                                     quest->mCompletedTaskText);
    mAccountPage->ShowDailyQuestComplete(true);
}

// The event lives on this method's stack, and EnterPetHome passes the address of a local too, so a
// receiver that needs the data later has to copy it during the call.
void PuzzleAccountsComp::PostEvent(std::int32_t id, void* data) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    Talum::EntityManager::self->OnEvent(&event);
}

void PuzzleAccountsComp::EnterPetHome() {
    std::int32_t one = 1;
    PostEvent(GameEvent_PetHomeFromLevelMode, &one);
}

void PuzzleAccountsComp::EnterPetEvolution() { PostEvent(GameEvent_PetEvolutionFromLevelMode, nullptr); }

void PuzzleAccountsComp::EnterPetChange() { PostEvent(GameEvent_PetChangeFromLevelMode, nullptr); }

void PuzzleAccountsComp::OnEvent(Talum::Event* event) {
    GUIComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    const CommonEvent* values = CommonEvent::From(event);
    // Reads the data as a single integer, with 0 for none. It has meaning only for events that
    // carry one, such as the contest's commit failure; events with several values are read through
    // the list above.
    const std::int32_t intData = event->mData != nullptr ? *static_cast<const std::int32_t*>(event->mData) : 0;
    switch (event->mID) {
        case GameEvent_WorldLoaded:
            if (PanelCenter::self != nullptr) {
                if (auto* bg =
                        ZoDynamicCast<MainWindowBG>(PanelCenter::self->GetPanel(PanelType_MainWindowBG, false))) {
                    // The background may still point to the main window's component, so that link
                    // is cut before it is put behind the result.
                    bg->mMainWindowComp = nullptr;
                    bg->BringToBack();
                    bg->Show(false);
                }
            }
            break;
        case GameEvent_WeekCommitFailed:
            // Only a time-out is handled here. A win opens the retry box, while a loss goes on as
            // if the report had been accepted.
            if (intData != kWeekCommitTimeOut || SignedInPlayer() == nullptr) break;
            if (WonStage()) {
                OpenRetryBox();
            } else if (PageShown()) {
                mAccountPage->OnReqStageReportRes(true, 0);
            }
            break;
        case GameEvent_HeartStateChanged:
            if (PageShown() && values != nullptr) {
                mAccountPage->mRankHelper.UpdateRankStatus(values->Get<std::string>(0),
                                                           static_cast<SwitchStatus>(values->Get<std::int32_t>(1)));
            }
            break;
        case GameEvent_QuestCompleted:
            CheckStageQuest();
            break;
        case GameEvent_SendResultShare:
            Send2Server(intData);
            break;
        case GameEvent_FriendShareSucceeded:
        case GameEvent_FriendShareFailed:
            if (PanelCenter::self != nullptr)
                PanelCenter::self->Notify(event->mID == GameEvent_FriendShareSucceeded ? KestrelCtrlMsg_ShareSucceeded
                                                                                       : KestrelCtrlMsg_ShareFailed,
                                          nullptr);
            break;
        case GameEvent_PayDelivered:
            // Missing data also reads as 0 in intData, so the pointer test is what tells a real 0
            // from no answer.
            if (event->mData != nullptr && intData == 0) GameNetHandler::GetInstance()->ReqWhetherDiamondChanged();
            break;
        case GameEvent_PetPagesClosed:
            // The head is hidden and the result page shown again once the pet pages are closed.
            SetShowCommonHead(false);
            if (mAccountPage != nullptr) mAccountPage->Show(true);
            break;
        case GameEvent_StageRanksArrived:
            // Ranks that arrive while the page is hidden are dropped, and their fetch time is not
            // recorded either.
            if (!PageShown()) break;
            if (values != nullptr && values->Count() > 0)
                PuzzleRankHelper::UpdateFetchRankTime(values->Get<std::int32_t>(0));
            mAccountPage->mRankHelper.InitBaseRank();
            break;
        case GameEvent_FriendInfo:
            if (PageShown()) mAccountPage->mRankHelper.InitDetailRank();
            break;
        case GameEvent_StageReportAccepted:
            if (PageShown()) mAccountPage->OnReqStageReportRes(true, 0);
            break;
        case GameEvent_StageReportFailed: {
            // The event has to carry both a kind and a code; a shorter one is ignored.
            if (values == nullptr || values->Count() < 2) break;
            const std::int32_t kind = values->Get<std::int32_t>(0);
            const std::int32_t code = values->Get<std::int32_t>(1);
            // Kind 1 is treated like the contest's time-out: retry box for a win, carry on for a
            // loss. Kind 0 passes the failure and its code to the page, and other kinds do
            // nothing.
            if (kind == 1) {
                if (SignedInPlayer() == nullptr) break;
                if (WonStage()) {
                    OpenRetryBox();
                } else if (PageShown()) {
                    mAccountPage->OnReqStageReportRes(true, 0);
                }
            } else if (kind == 0 && PageShown()) {
                mAccountPage->OnReqStageReportRes(false, code);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace VeyGame
