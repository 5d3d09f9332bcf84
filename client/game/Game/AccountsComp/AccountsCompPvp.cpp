// The timed result's challenge and match rounds: they commit on the first frame and end on the PvP
// result page, whose stage follows the server's answers: waiting, won or lost by a little or a lot,
// and a draw. The follow-up requests (accept or start the challenge, report the match score) go
// after the commit; a failure gives the stake back and leads to the lobby.
#include "AccountsComp.h"
#include "AchievementUnlockImpl.h"
#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "GameEvent.h"
#include "GameNetHandlerChallenge.h"
#include "GameNetHandlerMatch.h"
#include "GameNetHandlerSession.h"
#include "MainWindow.h"
#include "MatchSystem.h"
#include "PVPScoreAccountsImpl.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PosUpImpl.h"
#include "PuzzleGameSources.h"
#include "PvpConfigTables.h"
#include "PvpMatchStatus.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The challenge's stages of the PvP result page.
constexpr int kStageChallengeStarted = 1;
constexpr int kStageChallengeOpen = 2;
constexpr int kStageChallengeWon = 4;
constexpr int kStageChallengeWonBig = 5;
constexpr int kStageChallengeLost = 6;
constexpr int kStageChallengeLostBig = 7;
// The match's stages.
constexpr int kStageMatchWaiting = 10;
constexpr int kStageMatchWonBig = 11;
constexpr int kStageMatchWon = 12;
constexpr int kStageMatchLost = 13;
constexpr int kStageMatchDraw = 15;
// Kinds of the challenge system's pending action.
constexpr std::int32_t kPvpPendingStart = 0;
constexpr std::int32_t kPvpPendingAnswer = 1;

// Null stands for three cases here: no panel center, no such panel, or a panel of another class.
// With make false a missing panel is not asked for.
template <class Page>
Page* PvpResultPageOf(PanelType type, bool make) {
    return PanelCenter::self != nullptr ? ZoDynamicCast<Page>(PanelCenter::self->GetPanel(type, make)) : nullptr;
}

// Hands out a copy, so changing the result leaves the challenge system as it was; code that edits
// the pending action takes GetPendingAction's reference instead. With nobody signed in it is a
// default record.
LocalRecord PvpPendingOf(const Player* me) {
    return me != nullptr ? me->GetChallengeSystem()->GetPendingAction() : LocalRecord{};
}

// The panel is stored on the lobby window ahead of time, so callers set it before they leave the
// result.
void SetLobbyPanelAfterPvp(std::int32_t panel) {
    if (auto* lobby = PvpResultPageOf<MainWindow>(PanelType_MainWindow, true)) lobby->mCurPanel = panel;
}

}  // namespace

bool AccountsComp::sAccountEndShown = false;

PVPScoreAccountsImpl* AccountsComp::PvpPage(bool make) {
    return PvpResultPageOf<PVPScoreAccountsImpl>(PanelType_PVPScoreAccounts, make);
}

// The kind decides first: a started challenge gives stage 1 whatever the outcome, and an unknown
// kind gives -1, on which the caller leaves the page alone. For an answered one, outcome 2 gives
// stage 5 and -1 gives stage 6.
int AccountsComp::ChallengeStage(int kind, int outcome) {
    if (kind == kPvpPendingStart) return kStageChallengeStarted;
    if (kind != kPvpPendingAnswer) return -1;
    switch (outcome) {
        case 1:
            return kStageChallengeWon;
        case 2:
            return kStageChallengeWonBig;
        case -1:
            return kStageChallengeLost;
        case -2:
            return kStageChallengeLostBig;
        // Outcome 0, where neither side has been found the winner, keeps the waiting stage.
        default:
            return kStageChallengeOpen;
    }
}

// The margin must be passed, not just reached: a lead of 100000 gives stage 12 and 100001 gives
// stage 11. Losses are not graded, so -1 and -250000 both give stage 13, and equal scores give 15.
int AccountsComp::MatchStage(std::int32_t diff) {
    if (diff > kBigMargin) return kStageMatchWonBig;
    if (diff > 0) return kStageMatchWon;
    if (diff < 0) return kStageMatchLost;
    return kStageMatchDraw;
}

// Driven by mStep: step 0 shows the opening stage once, kStepWaitToLeave looks up the outcome and
// shows it, and kStepFinished resets the flags. Other steps do nothing.
void AccountsComp::UpdatePVPAccounts(float) {
    PVPScoreAccountsImpl* page = PvpPage();
    if (page == nullptr) return;
    Player* me = SignedInPlayer();
    // Flag 0, no text; the number tells whether more pages follow the result.
    const int more = (mNewBest || mLevelUpDue || mMedalDue || mRankUp) ? 1 : 0;
    switch (mStep) {
        case 0: {
            // Sent on every frame of step 0, ahead of the mChallengeShown check, so the page
            // follows changes in the round's numbers although its stage is set once.
            page->SetAccountData({mRoundScore, mFinalScore, mPvpAttackScore, mLevelBonusPercent, mGoldGained});
            if (mChallengeShown) break;
            const LocalRecord pending = PvpPendingOf(me);
            if (pending.kind == kPvpPendingAnswer) {
                // The flag is static and so outlives this component. When it is still set, the
                // break also skips the score refresh, UpdateRecCall and mChallengeShown, so this
                // branch is tried again on the next frame.
                if (sAccountEndShown) break;
                page->ControlModule(kStageChallengeOpen);
                sAccountEndShown = true;
            } else if (pending.kind == kPvpPendingStart) {
                page->ControlModule(kStageChallengeStarted);
            }
            page->RefreshPVPScoreInfo(0, "", more);
            if (me != nullptr) me->GetChallengeSystem()->UpdateRecCall(pending.openId);
            mChallengeShown = true;
            break;
        }
        case kStepWaitToLeave: {
            const LocalRecord pending = PvpPendingOf(me);
            // Stays 0 for a started challenge, without a player, or when the lookup names no
            // winner.
            int outcome = 0;
            if (pending.kind == kPvpPendingAnswer && me != nullptr) {
                ChallengeSystem* challenges = me->GetChallengeSystem();
                const int winner = challenges->GetFinishChallengeResult(pending.openId, me->GetOpenId());
                const LocalChallengeInfo& record = challenges->GetChallResultInfoByUin(pending.openId, me->GetOpenId());
                // The player who answered is the receiver, so winner 1 means an own win and 0 a
                // loss. With receiver 350000 and sender 200000 the lead of 150000 passes
                // kBigMargin and gives 2, hence stage 5; a loss by 30000 gives -1, hence stage 6.
                if (winner == 1) {
                    outcome = record.receiverScore - record.senderScore > kBigMargin ? 2 : 1;
                } else if (winner == 0) {
                    outcome = record.senderScore - record.receiverScore > kBigMargin ? -2 : -1;
                }
            }
            // A started, won or lost stage already on the page is final here and is not drawn
            // again; the waiting stage is among those that can still be replaced.
            const int shown = page->GetCurStage();
            if (shown != kStageChallengeStarted && shown != kStageChallengeWon && shown != kStageChallengeWonBig &&
                shown != kStageChallengeLost && shown != kStageChallengeLostBig) {
                const int stage = ChallengeStage(pending.kind, outcome);
                if (stage >= 0) page->ControlModule(stage);
                page->RefreshPVPScoreInfo(0, "", more);
            }
            if (me != nullptr) me->GetChallengeSystem()->UpdateRecCall(pending.openId);
            mChallengeShown = true;
            // The next frame enters kStepFinished, which clears mChallengeShown again and lets a
            // later challenge show its waiting stage.
            mStep = kStepFinished;
            break;
        }
        case kStepFinished:
            mChallengeShown = false;
            sAccountEndShown = false;
            break;
        default:
            break;
    }
}

// Shows the waiting stage once and then idles. The outcome does not come from here:
// ShowMatchResult sets it when GameEvent_MatchRewarded arrives, while GameEvent_MatchScoreReported
// moves mStep on.
void AccountsComp::UpdateMatchAccounts(float) {
    switch (mStep) {
        case 0:
            if (PVPScoreAccountsImpl* page = PvpPage()) {
                page->SetAccountData({mRoundScore, mFinalScore, mPvpAttackScore, mLevelBonusPercent, mGoldGained});
                if (!mMatchShown) {
                    page->ControlModule(kStageMatchWaiting);
                    page->RefreshMatchScoreInfo(0, "", 0);
                    mMatchShown = true;
                }
            }
            break;
        case kStepWaitToLeave:
            mMatchShown = true;
            mStep = kStepFinished;
            break;
        default:
            break;
    }
}

// With ok true it sends the follow-up request that fits the pending kind, and a kind that is
// neither sends nothing. With ok false it drops the pending challenge and opens a box that leads
// to the lobby.
void AccountsComp::OnChallenge(bool ok) {
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    ChallengeSystem* challenges = me->GetChallengeSystem();
    // A reference, so the reset further down clears the challenge system's own record.
    LocalRecord& pending = challenges->GetPendingAction();
    GameNetHandler* hub = GameNetHandler::GetInstance();
    if (ok) {
        if (pending.kind == kPvpPendingAnswer) {
            hub->AcceptChallenge(pending.openId);
        } else if (pending.kind == kPvpPendingStart) {
            // The stake is the second value of the reward row selected by the player's value2; a
            // missing config or row makes it 0 and the challenge is still started.
            const ChallengeConfig* config =
                ConfigCenter::self != nullptr ? ConfigCenter::self->GetChallengeConfig() : nullptr;
            const PkgCS::PvpReward* reward =
                config != nullptr ? config->GetServerPvpReward(static_cast<std::int32_t>(me->GetPvpData().value2))
                                  : nullptr;
            hub->StartChallenge(pending.openId, reward != nullptr ? static_cast<int>(reward->values[1]) : 0);
        }
        return;
    }
    // Must come before the reset of pending, which overwrites the openId compared here. A
    // mPendingRival that names someone else is kept.
    if (challenges->mPendingRival == pending.openId) challenges->mPendingRival.clear();
    pending = LocalRecord{};
    QueueBox(UIText(kTextPokeQuestion), &AccountsComp::ChallengeFailePopUp);
}

void AccountsComp::ChallengeFailePopUp(int, void*) {
    SetLobbyPanelAfterPvp(kLobbyRankPanel);
    EnterMain();
}

// Called with ok true it reports the score; otherwise it undoes the stake, clears the rematch
// marks and queues the box. networkFailure matters for the box's text alone.
void AccountsComp::OnMatch(bool ok, bool networkFailure) {
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    MatchSystem* match = me->GetMatchSystem();
    if (ok) {
        // State 1 is also what the failure path below sets, so once a match has failed a later
        // successful call sends no report unless the state has changed in between.
        if (match->mBetState != 1) {
            ubxDebug("AccountsComp::OnMatch\n");
            GameNetHandler::GetInstance()->MatchHeartBeat(PkgCS::PVPMATCH_REPORT_SCORE);
        }
        return;
    }
    ubxDebug("AccountsComp::OnMatch !bSuccess\n");
    // Cancelled while mChosenType still holds the match type; the fields are reset afterwards.
    match->CancelABet();
    match->mBetState = 1;
    match->mChosenType = 0;
    match->mRematch = false;
    // -1 means no stage is remembered, the same value a restart stores when there is no result
    // page.
    match->mRematchStage = -1;
    QueueBox(UIText(networkFailure ? kTextMatchNetworkFailed : kTextMatchUnfinished), &AccountsComp::MatchFailePopUp);
}

void AccountsComp::MatchFailePopUp(int, void*) {
    SetLobbyPanelAfterPvp(kLobbyRankPanel);
    EnterMain();
}

// Turns the final scores into the outcome stage. The rank page is refreshed first, and that
// happens even when the result page can't be had.
void AccountsComp::ShowMatchResult() {
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    // Sorted before the refresh below so that the rank page reads the new order.
    me->GetChallengeSystem()->SortRankInfo();
    if (auto* rank = PvpResultPageOf<ChallengeRankImpl>(PanelType_ChallengeRank, true)) {
        rank->RefreshRankInfo();
        rank->RefreshChallInfo();
    }
    PVPScoreAccountsImpl* page = PvpPage();
    if (page == nullptr) return;
    // Clears the controls of the waiting stage before the outcome stage is put up.
    page->ResetAllControl();
    MatchSystem* match = me->GetMatchSystem();
    // Own score minus the rival's: 420000 against 300000 gives 120000, more than kBigMargin, so
    // stage 11.
    page->ControlModule(MatchStage(match->GetMine().score - match->GetRival().rivalScore));
    page->RefreshMatchScoreInfo(0, "", 0);
}

// This and the next three handlers ask for the page with make false, so an event that comes after
// the page is gone does not create it again.
void AccountsComp::OnUpdateRivalLeaveStatus() {
    if (PVPScoreAccountsImpl* page = PvpPage(false)) page->UpdateRivalLeaveStatus();
}

void AccountsComp::OnUpdateRivalReadyStatus() {
    if (PVPScoreAccountsImpl* page = PvpPage(false)) page->UpdateRivalReadyStatus();
}

void AccountsComp::OnUpdateMyReadyStatus() {
    if (PVPScoreAccountsImpl* page = PvpPage(false)) page->UpdateMyReadyStatus();
}

void AccountsComp::OnUpdateRivalChat() {
    if (PVPScoreAccountsImpl* page = PvpPage(false)) page->UpdateRivalChat();
}

// True means the event was dealt with here, even where the case does little more than log. The
// player may be null, so the cases that use it check first.
bool AccountsComp::OnPvpEvent(std::int32_t id) {
    Player* me = SignedInPlayer();
    switch (id) {
        case GameEvent_ChallengeStartFailed:
        case GameEvent_ChallengeAcceptFailed:
            OnChallenge(false);
            return true;
        case GameEvent_MatchScoreReported:
            ubxDebug("AccountsComp::OnEvent EVT_ENT_MatchReportScoreSuccess\n");
            // Marks the commit done and moves the step, so the next UpdateMatchAccounts call
            // finishes the match flow.
            mCommitStatus = kDone;
            mStep = kStepWaitToLeave;
            return true;
        // The two heartbeat events share the same clean-up and differ in the message: this one
        // says the match is unfinished, the next one that the network failed.
        case GameEvent_MatchHeartBeatFailed:
            ubxDebug("AccountsComp::OnEvent EVT_ENT_MatchReportScoreFailed\n");
            OnMatch(false, false);
            return true;
        case GameEvent_MatchHeartBeatLost:
            OnMatch(false, true);
            return true;
        case GameEvent_MatchRewarded:
            ShowMatchResult();
            return true;
        case GameEvent_MatchRivalLeft:
            OnUpdateRivalLeaveStatus();
            if (me != nullptr) me->GetMatchSystem()->mIdlePollOn = false;
            return true;
        case GameEvent_MatchRivalWantsRematch:
            OnUpdateRivalReadyStatus();
            return true;
        case GameEvent_MatchLeft:
            if (me != nullptr) {
                MatchSystem* match = me->GetMatchSystem();
                // Both sides are cleared in place through the references, which also wipes the
                // scores ShowMatchResult reads.
                match->GetMine() = LocalMyInfo();
                match->GetRival().Reset();
            }
            return true;
        case GameEvent_MatchRematchAsked:
            OnUpdateMyReadyStatus();
            return true;
        case GameEvent_MatchChat:
            OnUpdateRivalChat();
            return true;
        case GameEvent_MatchRivalGone:
            ubxDebug("AccountsComp::OnEvent EVT_ENT_RIVALLEAVE\n");
            return true;
        case GameEvent_PetPagesClosed:
            // The page is told to come back only if it exists, but the mark is cleared either way.
            if (PVPScoreAccountsImpl* page = PvpPage(false)) page->BackFromPetHome();
            PostEvent(GameEvent_PetSkillMatchMarkCleared);
            return true;
        default:
            return false;
    }
}

// The lobby panel is chosen before LeaveByCommit, which may go straight on to the lobby. Leaving
// by the button leads to the rank panel, otherwise to the item panel.
void AccountsComp::OutPVPAccountsPage(bool fromButton) {
    if (auto* unlocked = PvpResultPageOf<AchievementUnlockImpl>(PanelType_AchievementUnlock, true))
        unlocked->Hide(false);
    SetLobbyPanelAfterPvp(fromButton ? kLobbyRankPanel : kLobbyItemPanel);
    LeaveByCommit(PvpPage());
}

void AccountsComp::OutPVPAccountsPageRestart(const std::string& rivalId, bool challenge) {
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    if (auto* unlocked = PvpResultPageOf<AchievementUnlockImpl>(PanelType_AchievementUnlock, true))
        unlocked->Hide(false);
    if (challenge) {
        // Rewritten through the reference as a new challenge to the same rival, replacing whatever
        // action was pending.
        LocalRecord& pending = me->GetChallengeSystem()->GetPendingAction();
        pending.value = 0;
        pending.kind = kPvpPendingStart;
        pending.openId = rivalId;
    } else {
        MatchSystem* match = me->GetMatchSystem();
        // The rematch flag and the stage shown now are stored before MakeABet, so they are in
        // place when the new stake is made.
        match->mRematch = true;
        PVPScoreAccountsImpl* page = PvpPage(false);
        match->mRematchStage = page != nullptr ? page->GetCurStage() : -1;
        match->MakeABet();
    }
    SetLobbyPanelAfterPvp(kLobbyItemPanel);
    LeaveByCommit(PvpPage());
}

}  // namespace VeyGame
