// The lobby's start-up prompt chain and its tutorial hooks. Each check that shows something
// consumes what it showed in the player model and stops the chain; the page it opened calls
// CheckPreRank again when it closes, so the chain goes on with the next item.

#include <algorithm>
#include <ctime>

#include "BackFlowImpl.h"
#include "BulletinImpl.h"
#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CpCardGiftImpl.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "EveryDayAwardImpl.h"
#include "GameEvent.h"
#include "GameNetHandlerBattleReport.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "GameNetHandlerStage.h"
#include "GetMedalImpl.h"
#include "MainWindow.h"
#include "MainWindowBG.h"
#include "MainWindowComp.h"
#include "MainWindowCompPages.h"
#include "MatchSystem.h"
#include "NewPlayerRewardWindowImpl.h"
#include "NoticeSystem.h"
#include "PanelCenter.h"
#include "PetAttackQueue.h"
#include "PetEvents.h"
#include "PetSystem.h"
#include "Player.h"
#include "Random.h"
#include "SignedInPlayer.h"
#include "SmallConfigTables.h"
#include "VeyGameConfig.h"
#include "VeyTutorial.h"
#include "WeekRankImpl.h"

namespace VeyGame {

namespace {

// The log-in kind of a guest.
constexpr std::int32_t kGuestLogin = 5;
// The invite limit is asked again once the last answer is older than this.
constexpr std::int64_t kInviteRecheckSeconds = 86401;
// The achievement value that counts the games played.
constexpr int kGamesPlayedValue = 4;
// New-player flag bits of the rank-list tutorials.
constexpr int kFlagRankTutorialLevel2 = 12;
// These flag numbers equal the tutorial actions that ProcessRankGot starts for levels 2, 3 and 4:
// 12, 21 and 22.
constexpr int kFlagRankTutorialLevel3 = 21;
constexpr int kFlagRankTutorialLevel4 = 22;

// Does nothing while there is no tutorial object. CheckPetTutorial still reports 1 in that case,
// so its answer means a tutorial was due, not that one is running.
void StartTutorial(TutorialAction action) {
    if (VeyTutorial::self != nullptr) VeyTutorial::self->StartAction(action);
}

bool IsGuest() { return CvPlatformUtil::GetIns()->GetLoginPlatform() == kGuestLogin; }

}  // namespace

// Returns 1 when a check stopped the chain and 0 when it ran to its end, where the lobby is left
// either on the match lobby or on its own page.
int MainWindowComp::CheckPreRank() {
    // The order is the priority: || stops at the first non-zero check, so the later ones are not
    // run and what they would show waits in the model for the next call.
    if (CheckPetTutorial() != 0 || CheckGetMedal() != 0 || CheckEveryDay() != 0 || CheckBackFlowFlag() != 0 ||
        CheckCpCard() != 0 || CheckNewPlayer7Reward() != 0 || CheckBulletin() != 0) {
        return 1;
    }
    Player* player = SignedInPlayer();
    ChallengeSystem* challenges = player != nullptr ? player->GetChallengeSystem() : nullptr;
    // The flag is cleared after the match lobby opens, so the next call passes this branch and
    // reaches the normal lobby page. It comes after the prompts, which therefore go first.
    if (challenges != nullptr && challenges->mPendingDropped) {
        PushUIStatus(kUIStatusMatch);
        // The match lobby shows in place of the lobby page (the hearts bar stays).
        ShowMainWinAtOnce(false);
        OpenPVPMatch();
        challenges->mPendingDropped = false;
        return 0;
    }
    ControlMainWin(true);
    const MatchSystem* match = player != nullptr ? player->GetMatchSystem() : nullptr;
    // Choosing means that a challenge is pending with kind 0 or that the bet state is 0.
    // BackPVPMatch sets the bet state to 1, which ends the match half of this test.
    const bool choosing = (challenges != nullptr && challenges->GetPendingAction().kind == 0) ||
                          (match != nullptr && match->mBetState == 0);
    if (player != nullptr && choosing) {
        // The pages must not be swiped away while the player prepares a challenge or match;
        // BackPVPMatch and BackFriendList allow swiping again.
        if (mMainWindow != nullptr) mMainWindow->SetSwiperCanMove(false);
        ControlStartGameBtn(true);
    } else {
        ControlStartGameBtn(false);
    }
    // Runs last, with the lobby page already shown. A tutorial started there does not change the
    // result, which stays 0.
    ProcessRankGot();
    return 0;
}

// Unlike the prompts that clear a mark, nothing is consumed here: the answer follows the pet
// system's stage, so the same tutorial is due again on each pass until that stage moves on.
int MainWindowComp::CheckPetTutorial() {
    Player* player = SignedInPlayer();
    PetSystem* pets = player != nullptr ? player->GetPetSystem() : nullptr;
    if (pets == nullptr) return 0;
    int result = 0;
    switch (pets->GetNewbieStage()) {
        case kNewbieStage2:
            StartTutorial(35);
            result = 1;
            break;
        case kNewbieStage1: {
            PetAttackQueue queue = pets->GetAttackQueue();
            // The stage 1 tutorial needs a known pet in attack slot 0 and at least two pets. With
            // one pet the result stays 0 and the chain goes on to the medal.
            if (pets->FindPetInfo(queue.GetEquiptPet(0)) != nullptr && pets->GetPetCount() >= 2) {
                StartTutorial(30);
                result = 1;
            }
            break;
        }
        default:
            if (!pets->IsSentNewbiePet()) {
                StartTutorial(26);
                result = 1;
            }
            break;
    }
    // The pet button is hidden exactly when a tutorial was due. Without a pet system the method
    // has returned earlier and the button keeps its state.
    if (mMainWindow != nullptr) mMainWindow->SetPetButtonShow(result == 0);
    return result;
}

int MainWindowComp::CheckGetMedal() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return 0;
    int kind = -1;
    // Without a medal the weekly rank gets this place in the chain, and its result becomes this
    // check's result.
    if (!player->GetMedalInfo(kind)) return CheckWeekRankInfo();
    if (auto* medal = Link<GetMedalImpl>(PanelType_GetMedal)) {
        medal->SetMedalInfo(kind);
        medal->Hide(false);
        medal->Show(true);
        // Kept over the lobby's pages that open behind it until it is hidden.
        medal->mAlwaysTop = true;
        medal->BringToFront();
    }
    return 1;
}

// Reads the arrival mark and clears it before opening anything, so one arrival leads to one
// showing.
int MainWindowComp::CheckWeekRankInfo() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return 0;
    const bool arrived = player->mMedalArrived;
    player->mMedalArrived = false;
    if (!arrived) return 0;
    // CheckGetMedal marks the medal page as always on top, so it has to be hidden before the rank
    // page can be seen in front.
    if (auto* medal = Panel<GetMedalImpl>(PanelType_GetMedal)) medal->Hide(true);
    if (auto* rank = Link<WeekRankImpl>(PanelType_WeekRank)) {
        // The page opens in its list state each time, also after it showed the award.
        rank->ShowRankListPanel();
        rank->Hide(false);
        rank->Show(true);
        rank->BringToFront();
        rank->InitListItem(static_cast<int>(player->GetMedalPlayers().size()));
    }
    return 1;
}

int MainWindowComp::CheckEveryDay() {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->mDailySignIn[Player::kSignInDay] == 0) return 0;
    // The award opens only over a visible lobby page, but the day is cleared below in either case.
    if (mMainWindow != nullptr && mMainWindow->mVisible) {
        if (mEveryDayAward != nullptr) {
            mEveryDayAward->SetLoginDay(player->mDailySignIn[Player::kSignInDay]);
            mEveryDayAward->Show(true);
        }
        HideMainWinUnderPrompt();
    }
    player->mDailySignIn[Player::kSignInDay] = 0;
    return 1;
}

int MainWindowComp::CheckBackFlowFlag() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return 0;
    // Accepts 1 up to the last gift day. The clamp to 0 comes before the unsigned cast: a last day
    // of -1 would otherwise turn into 4294967295 and let any value through. With a last day of 7,
    // the value 8 shows nothing.
    const std::uint32_t value = player->mReturningWord;
    // The table answers for the page, so the page is built only when it shows.
    if (value == 0 || value > std::uint32_t(std::max(BackFlowImpl::LastGiftDay(), 0))) return 0;
    BackFlowImpl* page = mBackFlow;
    // When the page can't be had, the word is kept and a later pass tries again.
    if (page == nullptr) return 0;
    if (mMainWindow != nullptr && mMainWindow->mVisible) HideMainWinUnderPrompt();
    page->OnInit();
    page->Show(true);
    player->mReturningWord = 0;
    return 1;
}

int MainWindowComp::CheckCpCard() {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->mChatCard == 0) return 0;
    if (mMainWindow != nullptr && mMainWindow->mVisible) HideMainWinUnderPrompt();
    if (mCpCardGift != nullptr) {
        // The amount goes to the page before the model's copy is set to 0 below; the other order
        // would show a gift of 0.
        mCpCardGift->SetGiftMoney(player->mChatCard);
        mCpCardGift->Show(true);
    }
    player->mChatCard = 0;
    return 1;
}

int MainWindowComp::CheckNewPlayer7Reward() {
    const NewPlayerConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetNewPlayerConfig() : nullptr;
    // The config decides alone, and nothing is cleared here; whether the page opens again on the
    // next pass depends on what the config answers then.
    if (config == nullptr || !config->GetNewPlayerGiftNeedAutoShow()) return 0;
    ControlMainWin(true);
    if (auto* reward = Link<NewPlayerRewardWindowImpl>(PanelType_NewPlayerReward)) {
        reward->Show();
        reward->BringToFront();
    }
    return 1;
}

int MainWindowComp::CheckBulletin() {
    Player* player = SignedInPlayer();
    NoticeSystem* notices = player != nullptr ? player->GetNoticeSystem() : nullptr;
    // An empty announcement ends the check before the word is cleared, so the word still counts
    // once a text is there.
    if (notices == nullptr || notices->GetWord() == 0 || notices->GetAnnouncement().empty()) return 0;
    notices->SetWord(0);
    ControlMainWin(true);
    if (mBulletin != nullptr) {
        mBulletin->AddNotice();
        mBulletin->BringToFront();
        mBulletin->Display();
    }
    return 1;
}

// Acts only while the lobby page is on panel 1. Levels 2 to 4 each have one tutorial, guarded by a
// new-player flag; other levels go straight to the invite talk.
void MainWindowComp::ProcessRankGot() {
    Player* player = SignedInPlayer();
    if (player == nullptr || mMainWindow == nullptr || mMainWindow->mCurPanel != 1) return;
    switch (player->GetLevel()) {
        case 2:
            if (!player->GetNewPlayerFlag(kFlagRankTutorialLevel2)) {
                StartTutorial(12);
                return;
            }
            break;
        case 3:
            if (!player->GetNewPlayerFlag(kFlagRankTutorialLevel3)) {
                // A guest gets no tutorial at this level, yet the return still holds the invite
                // talk back for as long as the flag is unset.
                if (!IsGuest()) StartTutorial(21);
                return;
            }
            break;
        case 4:
            if (!player->GetNewPlayerFlag(kFlagRankTutorialLevel4)) {
                if (!IsGuest()) StartTutorial(22);
                return;
            }
            break;
        default:
            break;
    }
    TryInviteTalk();
}

void MainWindowComp::TryInviteTalk() {
    Player* player = SignedInPlayer();
    if (mInviteTalkTried || player == nullptr) return;
    // Set before the conditions below, so a try that ends early, by a lost draw or a missing
    // config, also counts and is not repeated on the next pass.
    mInviteTalkTried = true;
    // The mark's first word says whether inviting is allowed now; its time is when that was last asked.
    if (player->mInviteMark.value1 == 0) {
        // An age of 86400 seconds does not ask again, 86401 does. A negative age, from a clock
        // that was set back, asks too; otherwise the old answer could hold for very long.
        const std::int64_t since = std::int64_t(std::time(nullptr)) - std::int64_t(player->mInviteMark.inviteTime);
        if (since >= kInviteRecheckSeconds || since < 0) GameNetHandler::GetInstance()->ReqInviteLimitStatus();
        return;
    }
    const VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    if (config == nullptr) return;
    // Players at or under the limit are passed over by chance: with a skip percent of 30, draws 0
    // to 29 leave. Above the limit no draw is made here.
    if (player->GetAchValue(kGamesPlayedValue) <= config->inviteTalkValueLimit &&
        Rand() % 100 < config->inviteTalkSkipPercent) {
        return;
    }
    const std::int64_t friends = player->mFriendRankTotal;
    // One draw serves all bands. A band excludes its lower bound and includes its upper one, and
    // -1 means no upper end: for 0 to 10, 10 friends match and 0 do not. With 20 percent, a draw
    // of 19 shows the talk and 20 goes on to the next band.
    const int draw = Rand() % 100;
    for (const VeyGameConfig::InviteTalkInterval& band : config->inviteTalkIntervals) {
        const bool inBand = band.lowerBound < friends && (band.upperBound == -1 || friends <= band.upperBound);
        if (inBand && draw < band.percent) {
            if (mMainWindow != nullptr) mMainWindow->ShowInviteTalk();
            return;
        }
    }
}

// The case numbers are tutorial actions: 21 and 22 come from ProcessRankGot, 26, 30 and 35 from
// CheckPetTutorial. A number without a case needs no follow-up.
void MainWindowComp::OnTutorialActionOver(int action) {
    switch (action) {
        case 1:
            GameNetHandler::GetInstance()->ReqSkipNewPlayerTutorial();
            break;
        case 14:
            StartInviteFriend();
            break;
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
            // Actions 15 to 19 become slots 0 to 4, so 17 gives slot 2; action 24 below stands
            // apart as slot 5.
            OnPropUnlockTutorialOver(action - 15);
            break;
        case 21:
        case 22:
            OnRankGotTutorialOver();
            break;
        case 24:
            OnPropUnlockTutorialOver(5);
            break;
        case 26:
        case 30:
        case 35:
            // The pet tutorial goes on in the pet pages.
            PushUIStatus(kUIStatusPetHome);
            if (mMainWindow != nullptr) mMainWindow->Hide(true);
            SetShowCommonHeart(true);
            SetCatAnim(true);
            break;
        case 38:
            OnPuzzleTutorialOver();
            break;
        default:
            break;
    }
}

// Slots 0 to 4 are sent with the slot as the event's value; slot 5 sends the random-prop event
// without one. The value is a local, so a receiver may read it only during OnEvent.
void MainWindowComp::OnPropUnlockTutorialOver(int slot) {
    if (GetEntity() == nullptr) return;
    std::int32_t value = slot;
    Talum::Event event(Talum::kEventTypeEntity, slot <= 4 ? GameEvent_PropUnlocked : GameEvent_RandomPropUnlocked,
                       slot <= 4 ? &value : nullptr);
    GetEntity()->OnEvent(&event);
}

void MainWindowComp::OnRankGotTutorialOver() {
    // The lobby page must not come up over an open challenge page, so it is shown only when that
    // page is not visible.
    if (mChallengeRank == nullptr || !mChallengeRank->mVisible) SetVisibleAtOnce(mMainWindow, true);
    if (mMainWindowBG != nullptr) mMainWindowBG->BringToBack();
}

void MainWindowComp::OnPuzzleTutorialOver() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    PuzzleSystem& puzzle = player->GetPuzzleSystem();
    if (puzzle.mEnterPuzzle) {
        EnterPuzzle(0);
        return;
    }
    // Both request words are reset before the stage list is asked for. When the puzzle is to be
    // entered at once, the method has left above and they keep their values.
    puzzle.mRequestMap[0] = 0;
    puzzle.mRequestMap[1] = 0;
    const PageAsking asking(PanelType_MainWindow);
    GameNetHandler::GetInstance()->ReqStageGetStageList(0);
}

}  // namespace VeyGame
