// The lobby controller's side of asynchronous challenges and real-time matches: the PvP event
// table, the moves between the lobby and the PvP pages, and the PvP messages whose answers bring
// the lobby or the match lobby back.

#include <string>
#include <vector>

#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "CommonEvent.h"
#include "ControlLookup.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerChallenge.h"
#include "GameNetHandlerMatch.h"
#include "GameNetHandlerSession.h"
#include "LabelText.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "MainWindowCompPages.h"
#include "MatchSystem.h"
#include "MessageBoxGUIImpl.h"
#include "PVPScoreAccountsImpl.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "PuzzleCommonHeadImpl.h"
#include "PvpNewMatchImpl.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "WorldData.h"
#include "WorldHooks.h"
#include "ZoGUILabel.h"
#include "ZoMemberSlot.h"
#include "ZoStringUtil.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Match refusals and the challenge limit.
constexpr int kCodeChallengeTooMany = -1009;
constexpr int kCodeMatchTooMany = -117;
// This refusal gets a text filled in with the match system's entry conditions; see
// ShowStartMatchFailedMsgBox.
constexpr int kCodeMatchEntry = -103;
constexpr int kCodeMatchClosed = -111;
constexpr int kCodeMatchBusy = -115;
// A finished challenge won or lost by this many points or more is a clear result.
constexpr int kClearMargin = 100001;
// Events to the entity manager: back to the PvP result page, a match given up.
constexpr std::int32_t kLoadLobby = 6;

// An event without values reads as 0, which the list-loaded events take as a failure.
std::int32_t FirstInt(const CommonEvent* values) { return values != nullptr ? values->Get<std::int32_t>(0) : 0; }
// An event without values reads as an empty text, which ShowRewardChallResult takes as a failed
// reward.
std::string FirstText(const CommonEvent* values) {
    return values != nullptr ? values->Get<std::string>(0) : std::string();
}

// Takes over the callback: it is handed on with the message or, when there is no popup layer,
// deleted here. Callers can pass a new slot inline and must not use it afterwards. Null means the
// answer has no effect here.
void Box(int text, MessageSlot* callback) {
    if (PopupGUI::self == nullptr) {
        delete callback;
        return;
    }
    PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(text)}, kMessageButtonOk, callback);
}

void PostToEntities(std::int32_t id) {
    if (Talum::EntityManager::self == nullptr) return;
    // The event lives on the stack, so it is valid only until OnEvent returns.
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    Talum::EntityManager::self->OnEvent(&event);
}

// Looks the head up without building it, and leaves a hidden one alone.
void HeartButtonOn() {
    auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(
        PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false) : nullptr);
    if (head != nullptr && head->mVisible) head->SetHeartButton(true);
}

}  // namespace

bool MainWindowComp::InLobbyWorld() {
    // The message answers and the round start test this because they can come after the game has
    // left the lobby, when its pages must not be moved.
    return WorldHooks::Get() != nullptr && WorldHooks::Get()->CurrentType() == kLoadLobby;
}

// ---- The PvP event table ----

void MainWindowComp::ProcessEvent(Talum::Event* event) {
    // The values can be null for an event that carries none, so each use below tests them or goes
    // through FirstInt or FirstText. The event itself must not be null.
    const CommonEvent* values = CommonEvent::From(event);
    Player* player = SignedInPlayer();
    // Asked for without building it: most of these events may come before the PvP page was ever
    // opened, and then there is nothing to refresh.
    auto* rank = Panel<ChallengeRankImpl>(PanelType_ChallengeRank, false);
    switch (event->mID) {
        case GameEvent_ChallengePreStarted:
        case GameEvent_ChallengePreAccepted:
            if (mMainWindow != nullptr) mMainWindow->RealStartBattle();
            break;
        case GameEvent_ChallengeError: {
            if (FirstInt(values) == kCodeChallengeTooMany) {
                ShowMatchTooManey();
            } else {
                ShowChallengeErrorPopUp();
            }
            // Runs whichever message was shown. If the lobby had stopped taking input for the
            // request, it would stay blocked without this.
            if (mMainWindow != nullptr) mMainWindow->mInputEnabled = true;
            break;
        }
        case GameEvent_ChallengeAcceptFailed:
            // Accepting a challenge failed: the lobby takes input again and tells it.
            ShowChallengeErrorPopUp();
            if (mMainWindow != nullptr) mMainWindow->mInputEnabled = true;
            break;
        case GameEvent_ChallengePreAcceptFailed:
            ShowChallengeErrorPopUp();
            if (mMainWindow != nullptr) mMainWindow->mInputEnabled = true;
            break;
        case GameEvent_ChallengeRivalStatus:
            if (player != nullptr && values != nullptr && rank != nullptr) {
                rank->UpdatePVPListStatus(FirstText(values), 5);
                rank->UpdatePVPRankStatus(FirstText(values), 2);
            }
            break;
        case GameEvent_ChallengeInfoChanged:
            if (rank != nullptr) rank->RefreshChallInfo();
            break;
        case GameEvent_ChallengeRejected:
            RejectChallengeMsgBox();
            break;
        case GameEvent_ChallengeRewarded:
            if (values != nullptr) OnChallengeRewarded(FirstText(values));
            break;
        case GameEvent_ChallengeRewardFailed:
            // The empty rival alone selects the failure message; the other two arguments are not
            // used on that path.
            ShowRewardChallResult(false, std::string(), 1);
            break;
        case GameEvent_SentChallengesArrived:
        case GameEvent_ReceivedChallengesArrived:
            if (rank != nullptr) {
                rank->RefreshChallInfo();
                rank->RefreshRankInfo();
            }
            break;
        case GameEvent_SentChallengesFailed:
        case GameEvent_ReceivedChallengesFailed:
        case GameEvent_PvpRanksFailed:
            ShowGetChallengeListFailedMsgBox();
            break;
        case GameEvent_PvpRanksArrived:
            if (rank != nullptr) {
                rank->RefreshRankInfo();
                // Marks part 0, the ranks, as loaded; the sent list is part 1 and the received
                // list part 2. Each arrival then calls CheckPvpData, so the lists may come in any
                // order.
                rank->SetChallengeData(0);
            }
            CheckPvpData();
            break;
        case GameEvent_RanksReloaded:
            if (rank != nullptr) rank->ClearRankList();
            break;
        case GameEvent_SentChallengesCleared:
        case GameEvent_ReceivedChallengesCleared:
            if (rank != nullptr) rank->ClearChallInfo();
            break;
        case GameEvent_LobbyEntered:
            if (mMainWindow != nullptr) mMainWindow->RefreshNewPvpFlag();
            break;
        case GameEvent_ReceivedChallengesLoaded:
        case GameEvent_SentChallengesLoaded:
            // A non-zero first value is success. The kind of that list then goes back to 0, and
            // ReqPvpServerInfo sends this 0 with its next request.
            if (FirstInt(values) != 0) {
                if (rank != nullptr) rank->SetChallengeData(event->mID == GameEvent_ReceivedChallengesLoaded ? 2 : 1);
                if (player != nullptr && player->GetChallengeSystem() != nullptr) {
                    (event->mID == GameEvent_ReceivedChallengesLoaded ? player->GetChallengeSystem()->mRecvListKind
                                                                      : player->GetChallengeSystem()->mSendListKind) =
                        0;
                }
            } else {
                ShowGetChallengeListFailedMsgBox();
            }
            // Also reached after a failure; CheckPvpData itself decides whether the data is
            // complete.
            CheckPvpData();
            break;
        case GameEvent_MatchFound: {
            if (values == nullptr) break;
            if (player != nullptr && player->GetMatchSystem() != nullptr)
                player->GetMatchSystem()->StartMatch(true, FirstInt(values));
            // Builds the result page if it doesn't exist yet, since a found match has to be shown;
            // the later match events that only forward to it do not build it.
            if (auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts)) {
                result->ControlModule(8);
                result->RefreshMatchScoreInfo(0, "", 0);
            }
            RestoreLobbyAfterMatch();
            break;
        }
        case GameEvent_MatchRefused: {
            const std::int32_t code = FirstInt(values);
            // Both messages lead to OnMatchError when answered; they differ in their text.
            if (code == kCodeMatchTooMany) {
                ShowMatchTooManey();
            } else {
                ShowStartMatchFailedMsgBox(code);
            }
            RestoreLobbyAfterMatch();
            break;
        }
        case GameEvent_MatchRivalChanged:
            if (auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts)) result->RefreshRivalInfo();
            break;
        case GameEvent_MatchFailed:
            HeartButtonOn();
            // The match system leaves its started state before the message opens, and
            // OnMatchFailed then either searches again or goes back to the match lobby.
            if (player != nullptr && player->GetMatchSystem() != nullptr)
                player->GetMatchSystem()->StartMatch(false, 0);
            ShowMatchFailedMsgBox();
            break;
        case GameEvent_MatchRoundStart:
            // The same event in another world must not start a battle from the lobby.
            if (InLobbyWorld() && mMainWindow != nullptr) mMainWindow->RealStartBattle();
            break;
        case GameEvent_MatchHeartBeatFailed:
            ShowMatchHeartBeatError();
            if (mMainWindow != nullptr) mMainWindow->ControlStartGameBtn(false);
            break;
        case GameEvent_MatchRivalLeft:
            OnUpdateRivalLeaveStatus();
            // With the rival gone there is nobody left to poll for.
            if (player != nullptr && player->GetMatchSystem() != nullptr) player->GetMatchSystem()->mIdlePollOn = false;
            break;
        case GameEvent_MatchRivalWantsRematch:
            OnUpdateRivalReadyStatus();
            break;
        case GameEvent_MatchRematchAsked:
            OnUpdateMyReadyStatus();
            break;
        case GameEvent_MatchChat:
            OnUpdateRivalChat();
            break;
        case GameEvent_RematchStart:
            if (auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts)) result->RefreshRivalInfoAgain();
            break;
        case GameEvent_MatchRivalGone:
            ShowRivalLeave();
            break;
        case GameEvent_MatchAgainTooOften:
            OnUpdateAgainMatchTooMuch();
            break;
        case GameEvent_MatchClosed:
            OnCloseReturn();
            break;
        case GameEvent_AppBecameActive: {
            auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts, false);
            // On return to the foreground the search is announced again only if the player is in a
            // match and the result page is open; otherwise there is nothing to resume.
            if (player != nullptr && player->IsMatch() && result != nullptr && result->mVisible) {
                PostToEntities(GameEvent_MatchSearching);
            }
            break;
        }
        default:
            break;
    }
}

// Waits until the page reports its data complete, which it does with 1. Rewards are then offered
// and the player's own row is placed, which need the loaded lists.
void MainWindowComp::CheckPvpData() {
    auto* rank = Panel<ChallengeRankImpl>(PanelType_ChallengeRank, false);
    if (rank == nullptr || rank->CheckChallengeDataSuccess() != 1) return;
    rank->CheckRewardChallenge();
    rank->PositionMyItem();
}

void MainWindowComp::RestoreLobbyAfterMatch() {
    if (mMainWindow != nullptr) SetControlActive(mMainWindow, true);
    HeartButtonOn();
}

// ---- Finished challenges ----

void MainWindowComp::OnChallengeRewarded(const std::string& rival) {
    Player* player = SignedInPlayer();
    ChallengeSystem* challenges = player != nullptr ? player->GetChallengeSystem() : nullptr;
    if (challenges == nullptr) return;
    // Looked up by the player's own id and the rival's. The margins below count the sender's
    // points as the player's.
    const LocalChallengeInfo& finished = challenges->GetChallResultInfoByUin(player->GetOpenId(), rival);
    // Any other winner, an empty one included, counts as lost. With 350000 against 250000 points
    // the margin is 100000 and gives type 1; one more point gives type 2.
    if (finished.winner == player->GetOpenId()) {
        const int margin = finished.senderScore - finished.receiverScore;
        // As for a lost one: only a clear margin is the big result.
        ShowRewardChallResult(true, rival, margin < kClearMargin ? 1 : 2);
    } else {
        const int margin = finished.receiverScore - finished.senderScore;
        ShowRewardChallResult(false, rival, margin < kClearMargin ? 1 : 2);
    }
}

void MainWindowComp::ShowRewardChallResult(bool won, const std::string& rival, int type) {
    if (rival.empty()) {
        Box(kTextRewardFailed, nullptr);
        return;
    }
    if (auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts)) {
        // A win shows module 4, or 5 when it is clear; a loss shows 6, or 7 when it is clear. So a
        // win of type 2 picks 5.
        result->ControlModule(won ? (type == 2 ? 5 : 4) : (type == 1 ? 6 : 7));
        result->RefreshPVPScoreInfo(1, rival, 0);
    }
    if (Player* player = SignedInPlayer(); player != nullptr && player->GetChallengeSystem() != nullptr) {
        // Done even when the result page could not be had, so the challenge system's record does
        // not depend on the display.
        player->GetChallengeSystem()->UpdateSendCall(rival);
    }
}

void MainWindowComp::ShowRewardChallMsgBox(const std::string& rival) {
    Player* player = SignedInPlayer();
    // The popup layer is tested before the prompt is marked open: without a box no answer would
    // come to clear the mark, and later rewards would be held back.
    if (player == nullptr || player->GetChallengeSystem() == nullptr || PopupGUI::self == nullptr) return;
    // One prompt at a time. A second call would also overwrite mRewardRival, which the open box
    // points to.
    if (mRewardPromptOpen) return;
    mRewardPromptOpen = true;
    // Kept as a member because the box holds its address until it is answered, long after the
    // parameter may be gone. ChallengeAgain reads it as well.
    mRewardRival = rival;
    std::string name = player->GetChallengeSystem()->GetChallResultInfoByUin(player->GetOpenId(), rival).name;
    MessageBoxGUIImpl* box = PopupGUI::self->GetMessageBox();
    // The name is shortened to the width of the text control in which it will appear. Without that
    // control it goes in at full length.
    if (ZoGUILabel* text = box != nullptr ? box->GetMessageTextControl(kMessageTypePVPTips, 0) : nullptr) {
        const unsigned width = static_cast<unsigned>(text->GetOwnRealRTAbs().Width());
        name = ZoStringUtil::UnicodeToUTF8(AddDotStringSet(text, name, width, 3));
    }
    MessageInfo info;
    info.type = kMessageTypePVPTips;
    info.texts = {name};
    info.kind1 = kMessageButtonOk;
    info.kind2 = kMessageButtonLater;
    info.imageName = rival;
    info.userData = &mRewardRival;
    info.buttonCallback = new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnCheckRewardResult);
    PopupGUI::self->ShowMessage(info);
}

void MainWindowComp::OnCheckRewardResult(int button, void* data) {
    // Cleared first, for either button, so that the next finished challenge can ask again.
    mRewardPromptOpen = false;
    if (button == 0) {
        // The data is the address of mRewardRival given with the message; a null falls back to the
        // same member.
        const std::string* rival = static_cast<const std::string*>(data);
        const PageAsking asking(PanelType_ChallengeRank);
        GameNetHandler::GetInstance()->ReqChallengeReward(rival != nullptr ? *rival : mRewardRival);
    } else if (button == 1) {
        // "Later": back to the lobby; the reward is offered again the next time the PvP page's lists come.
        LeaveChallengeRank();
    }
}

// Order matters: the status stack is unwound first, then the lobby page is restored, and the PvP
// page closes last, over a lobby that is already in place.
void MainWindowComp::LeaveChallengeRank() {
    PopUIStatus();
    // The lobby window comes back: the match lobby that led to the PvP page is left too, or its
    // entry would send the next page's way back there.
    if (TopUIStatus() == kUIStatusMatch) PopUIStatus();
    ResetMainState();
    ControlMainWin(true);
    // The lobby's current panel played its hide animation when the lobby was left for the PvP
    // pages and ended transparent; showing the lobby page alone would leave it so. It comes
    // back with its show animation, as on the match lobby's way back.
    SetPanelAnimPlay(true);
    if (mChallengeRank != nullptr) {
        mChallengeRank->CloseAnim();
        mChallengeRank->Hide(false);
    }
}

// The rival is the one stored by ShowRewardChallMsgBox, so this continues from the last reward
// prompt.
void MainWindowComp::ChallengeAgain() {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetChallengeSystem() == nullptr) return;
    if (mChallengeRank != nullptr) mChallengeRank->Hide(false);
    // The challenge is pending before the item page opens, so that it opens on the PvP panel.
    player->GetChallengeSystem()->GetPendingAction() = LocalRecord{0, 0, mRewardRival};
    ChallToItemPage();
    // Follows ChallToItemPage, which shows the lobby page; the start button is then switched to
    // its choosing state, as CheckPreRank does.
    if (mMainWindow != nullptr) mMainWindow->ControlStartGameBtn(true);
}

// ---- Page moves ----

void MainWindowComp::OpenPVPMatch() {
    HideMainWindow();
    if (mPvpNewMatch != nullptr) mPvpNewMatch->Show(true);
}

void MainWindowComp::OpenChallengeRank() {
    HideMainWindow();
    if (mChallengeRank != nullptr) mChallengeRank->ShowAnim();
}

void MainWindowComp::EnterMatchRoom() {
    // Pushed on top of the match lobby's entry, so that leaving the PvP page can find the way
    // back; LeaveChallengeRank takes both entries off.
    PushUIStatus(kUIStatusChallenge);
    if (mChallengeRank != nullptr) mChallengeRank->Show(true);
    if (mPvpNewMatch != nullptr) mPvpNewMatch->Hide(true);
}

void MainWindowComp::BackPVPMatch() {
    SetMainWin(false);
    // The lobby page is switched off at once in addition to SetMainWin, so that it does not linger
    // under the page that opens next.
    SetVisibleAtOnce(mMainWindow, false);
    if (mPvpNewMatch != nullptr) mPvpNewMatch->Show(true);
    if (mMainWindow != nullptr) mMainWindow->SetSwiperCanMove(true);
    Player* player = SignedInPlayer();
    if (MatchSystem* match = player != nullptr ? player->GetMatchSystem() : nullptr) {
        // The bet is cancelled before the fields are reset. State 1 keeps CheckPreRank from
        // treating the lobby as choosing, and the cleared rematch fields keep the next match from
        // continuing this one.
        match->CancelABet();
        match->mBetState = 1;
        match->mChosenType = 0;
        match->mRematch = false;
        match->mRematchStage = -1;
    }
}

// Changes pages only: a pending challenge or bet is left as it is, unlike in BackPVPMatch and
// BackFriendList.
void MainWindowComp::BackShoppingMallWnd() {
    SetMainWin(false);
    SetVisibleAtOnce(mMainWindow, false);
    ShowShoppingMallWindow();
    if (mMainWindow != nullptr) mMainWindow->SetSwiperCanMove(true);
}

void MainWindowComp::BackFriendList() {
    SetMainWin(false);
    SetVisibleAtOnce(mMainWindow, false);
    if (mChallengeRank != nullptr) mChallengeRank->ShowAnim();
    if (mMainWindow != nullptr) mMainWindow->SetSwiperCanMove(true);
    Player* player = SignedInPlayer();
    if (ChallengeSystem* challenges = player != nullptr ? player->GetChallengeSystem() : nullptr) {
        // Compared before the pending action is emptied on the next line; afterwards its rival
        // would be gone and the match could not be seen. A pending rival with another id is kept.
        if (challenges->GetPendingAction().openId == challenges->mPendingRival) challenges->mPendingRival.clear();
        challenges->GetPendingAction() = LocalRecord{0, -1, ""};
    }
}

void MainWindowComp::ChallToItemPage() {
    // Takes off the entry of the PvP page that is being left. MatchToItemPage has no such step, so
    // its callers keep their stack.
    PopUIStatus();
    ControlMainWin(true);
    if (mMainWindow != nullptr) {
        mMainWindow->ChallToItemPage();
        // Locks swiping while the player picks items for the challenge; BackFriendList undoes it.
        mMainWindow->SetSwiperCanMove(false);
    }
}

void MainWindowComp::MatchToItemPage() {
    ControlMainWin(true);
    if (mMainWindow != nullptr) {
        mMainWindow->MatchToItemPage();
        mMainWindow->SetSwiperCanMove(false);
    }
}

void MainWindowComp::HidePvpMatch() {
    if (mPvpNewMatch != nullptr && mPvpNewMatch->mVisible) mPvpNewMatch->Hide(true);
}

void MainWindowComp::ReqPvpServerInfo() {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetChallengeSystem() == nullptr) return;
    // A new round of requests may report a failure again. Within the round the mark holds the
    // message to one, even if all three requests fail.
    if (mChallengeRank != nullptr) mChallengeRank->mListFailShown = false;
    GameNetHandler* hub = GameNetHandler::GetInstance();
    const PageAsking asking(PanelType_ChallengeRank);
    hub->ReqPVPRank(7, static_cast<unsigned>(-1));
    // The list kinds come from the challenge system, which the loaded events set back to 0 once a
    // list has arrived.
    hub->ReqSendChallengeRank(static_cast<PkgCS::PVPINFO_GET_MACRO>(player->GetChallengeSystem()->mSendListKind));
    hub->ReqRecChallengeRank(static_cast<PkgCS::PVPINFO_GET_MACRO>(player->GetChallengeSystem()->mRecvListKind));
}

void MainWindowComp::CheckRewardChallenge() {
    if (mChallengeRank != nullptr) mChallengeRank->CheckRewardChallenge();
}

void MainWindowComp::SetPvpBtnOpen() {
    if (mChallengeRank != nullptr) mChallengeRank->mOpenedFromButton = true;
}

// ---- Messages ----

void MainWindowComp::ShowGetChallengeListFailedMsgBox() {
    auto* rank = Panel<ChallengeRankImpl>(PanelType_ChallengeRank, false);
    if (rank != nullptr) {
        // The type is reset on each failure, also when the message itself is skipped as already
        // shown.
        rank->ResetType();
        if (rank->mListFailShown) return;
        rank->mListFailShown = true;
    }
    Box(kTextListsFailed, new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnGetChallengeError));
}

void MainWindowComp::ShowMatchTooManey() {
    Box(kTextMatchTooMany, new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnMatchError));
}

void MainWindowComp::ShowChallengeErrorPopUp() {
    // No callback, so closing this message leaves the pages as they are, unlike the match
    // messages, which return to the match lobby.
    if (SignedInPlayer() != nullptr) Box(kTextPokeQuestion, nullptr);
}

void MainWindowComp::RejectChallengeMsgBox() { Box(kTextChallengeRefused, nullptr); }

// Chooses the text by the refusal code; an unlisted code gets the general refusal. The answer goes
// to OnMatchError in each case.
void MainWindowComp::ShowStartMatchFailedMsgBox(int code) {
    std::string text;
    switch (code) {
        case kCodeMatchClosed:
            text = UIText(kTextMatchClosed);
            break;
        case kCodeMatchEntry: {
            text = UIText(kTextMatchNeeds);
            Player* player = SignedInPlayer();
            // The values go in as minimum level, gold and diamonds, in that order. Without a match
            // system the text stays unfilled.
            if (MatchSystem* match = player != nullptr ? player->GetMatchSystem() : nullptr) {
                // The translation is data: only the three values given reach it.
                text = SafeFormat(text, {FormatArg::Text(std::to_string(match->mMinLevel)),
                                         FormatArg::Text(std::to_string(match->mMinGold)),
                                         FormatArg::Text(std::to_string(match->mMinDiamonds))});
            }
            break;
        }
        case kCodeMatchBusy:
            text = UIText(kTextMatchBusy);
            break;
        default:
            text = UIText(kTextMatchRefused);
            break;
    }
    // Tested before the slot is created, so there is no callback to free on this path.
    if (PopupGUI::self == nullptr) return;
    PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {text}, kMessageButtonOk,
                                new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnMatchError));
}

void MainWindowComp::ShowMatchFailedMsgBox() {
    if (PopupGUI::self == nullptr) return;
    // The second button, back, arrives in OnMatchFailed as 1; try again is the other answer.
    PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(kTextNoRivalFound)}, kMessageButtonTryAgain,
                                kMessageButtonBack,
                                new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnMatchFailed));
}

void MainWindowComp::ShowMatchHeartBeatError() {
    Box(kTextPokeQuestion, new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnMatchError));
}

void MainWindowComp::ShowRivalLeave() {
    Box(kTextRivalLeft, new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnMatchError));
}

void MainWindowComp::OnUpdateAgainMatchTooMuch() {
    Box(kTextAgainTooMany, new ZoMemberSlot2<MainWindowComp, int, void*>(this, &MainWindowComp::OnMatchError));
}

// ---- Result-page forwards: only a page the registry has already made ----

void MainWindowComp::OnUpdateRivalChat() {
    if (auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts, false)) result->UpdateRivalChat();
}
void MainWindowComp::OnUpdateRivalLeaveStatus() {
    if (auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts, false))
        result->UpdateRivalLeaveStatusMain();
}
void MainWindowComp::OnUpdateRivalReadyStatus() {
    if (auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts, false)) result->UpdateRivalReadyStatus();
}
void MainWindowComp::OnUpdateMyReadyStatus() {
    if (auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts, false)) result->UpdateMyReadyStatus();
}
void MainWindowComp::OnCloseReturn() {
    if (auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts, false)) result->CloseReturn();
}

// ---- Message answers ----

void MainWindowComp::OnGetChallengeError(int, void*) {
    // The message may be answered after signing out or outside the lobby; its pages are then left
    // alone.
    if (SignedInPlayer() == nullptr || !InLobbyWorld()) return;
    LeaveChallengeRank();
}

void MainWindowComp::OnMatchError(int, void*) {
    if (SignedInPlayer() == nullptr || !InLobbyWorld()) return;
    auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts, false);
    // The result page is closed before the match lobby opens, and the match entry is pushed so
    // that the status agrees with the page shown. BackPVPMatch then clears the bet and the
    // rematch.
    if (result != nullptr && result->mVisible) result->Hide(false);
    PushUIStatus(kUIStatusMatch);
    HeartButtonOn();
    BackPVPMatch();
}

void MainWindowComp::OnMatchFailed(int button, void*) {
    if (!InLobbyWorld()) return;
    Player* player = SignedInPlayer();
    auto* result = Panel<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts, false);
    if (button == 1) {
        HeartButtonOn();
        if (player == nullptr) return;
        if (result != nullptr) result->Hide(false);
        PushUIStatus(kUIStatusMatch);
        BackPVPMatch();
        // Sent after the match lobby is back and the bet is cancelled, so receivers find the
        // search already ended.
        PostToEntities(GameEvent_MatchSearchEnded);
        return;
    }
    // Signed out, there is nobody to search for: the result page is closed and no request goes
    // out.
    if (player == nullptr) {
        if (result != nullptr) result->Hide(false);
        return;
    }
    // A new search repeats the old one: it sends the props already bought for this game and the
    // type chosen before. That type is still set because BackPVPMatch, which clears it, runs only
    // for the back button.
    std::vector<unsigned> items;
    bool repeat = false;
    if (PlayerData::self != nullptr) {
        for (const PropBuy& entry : PlayerData::self->userGameVO.boughtProps)
            items.push_back(static_cast<unsigned>(entry.propId));
        repeat = PlayerData::self->IsBuyOldProps();
    }
    // Without a match system the request falls back to type 0, the value BackPVPMatch also resets
    // to.
    const int type = player->GetMatchSystem() != nullptr ? player->GetMatchSystem()->mChosenType : 0;
    const PageAsking asking(PanelType_MainWindow);
    GameNetHandler::GetInstance()->ReqMatch(type, items, repeat ? 1 : 0);
}

}  // namespace VeyGame
