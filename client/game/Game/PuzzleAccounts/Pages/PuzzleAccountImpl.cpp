/*
 * Drives the result page from its provisional view to the exit the player picks. RefreshUI fills
 * the page from PuzzleGameData and starts the score roll, which Update advances;
 * OnReqStageReportRes later brings up the final panel with its buttons. Clicks go through
 * OnEventButtonClick to the Pressed methods, which store an entry value for the level map before
 * leaving. A weekly contest uses its own area and skips the roll, the pet and the success and
 * failure panels. The daily quest notice runs beside this as a chain of two animations linked by
 * OnEventAnimStop.
 */
#include "PuzzleAccountImpl.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "PanelCenter.h"
#include "PetGrids.h"
#include "PetSystem.h"
#include "Player.h"
#include "PuzzleAccountsComp.h"
#include "PuzzleSystem.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "ResultShareSteps.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "UIText.h"
#include "WorldHooks.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// The pet's picture: the frame of the picture's animation it takes, and its scale.
constexpr std::int32_t kPetFrameSlot = 1;
constexpr float kPetScale = 1.58f;

// Shows a control and starts its show animation from the start.
void ShowPlaying(ZoGUIControl* control) {
    if (control == nullptr) return;
    control->Show(false);
    control->SetShowAnimPlay();
}

// Shows an animated label and plays its first animation from the start.
void ShowFirstAnimPlaying(ZoGUIControl* control) {
    ShowPlaying(control);
    RestartBoundAnim(control, ShowBoundAnim(control, 0), true);
}

}  // namespace

const char* const PuzzleAccountImpl::PETHOMEWINDOW_ENTITY = "PetHomeWindow";

// The helper takes a plain function pointer, so the callback is static and has to find the page
// again through PanelCenter.
PuzzleAccountImpl::PuzzleAccountImpl() { mRankHelper.m_pfnImageCallBack = &PuzzleAccountImpl::UserImageCallBack; }

bool PuzzleAccountImpl::IsWeekGame() { return PuzzleGameData::GetInstance()->mIsWeekGame; }
bool PuzzleAccountImpl::IsWin() { return PuzzleGameData::GetInstance()->IsWin(); }

// The event lives on the stack and carries no payload, so its address is valid only during the
// OnEvent call.
void PuzzleAccountImpl::Post(std::int32_t id) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    Talum::EntityManager::self->OnEvent(&event);
}

// The order matters: RefreshUI picks the entry at the star count minus one.
std::array<ZoGUILabel*, 3> PuzzleAccountImpl::StarAnims() const {
    return {mUi.pan_LevelAni.pan_success.lab_AniSucced01, mUi.pan_LevelAni.pan_success.lab_AniSucced02,
            mUi.pan_LevelAni.pan_success.lab_AniSucced03};
}

void PuzzleAccountImpl::SetEntry(std::int32_t value) {
    // The level map reads the loader's entry value when its world has loaded.
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->SetEntryReason(value);
}

void PuzzleAccountImpl::OnBound() {
    // The friends of the stage, or of the weekly contest, below the result's friends panel.
    mRankHelper.Bind(mUi, PanelType_PuzzleAccount);
    const bool weekly = IsWeekGame();
    ShowControlIf(mUi.pan_WeeklyAni.self, weekly);
    ShowControlIf(mUi.pan_LevelAni.self, !weekly);
}

void PuzzleAccountImpl::ControlShow() {
    Show(true);
    RefreshUI();
}

// Clears what an earlier result left on the page, such as a three-star animation before a one-star
// result. The button panels are hidden here separately because mode 0 does not touch them, and in
// a weekly game SwitchSuccessAndFailPan returns at once.
void PuzzleAccountImpl::ResetUI() {
    for (ZoGUILabel* star : StarAnims()) HideControl(star);
    SwitchSuccessAndFailPan(0);
    HideControl(mUi.pan_succeedBtn);
    HideControl(mUi.pan_FailureBtn);
}

// Builds the view that stands until the server answers. The buttons of a level stay hidden
// meanwhile, since only SwitchSuccessAndFailPan with a nonzero mode shows their panels.
void PuzzleAccountImpl::RefreshUI() {
    ResetUI();
    Player* player = SignedInPlayer();
    const std::int32_t stage = player != nullptr ? player->GetPuzzleSystem().mCurStageID.stageId : 0;
    const std::string stageText = std::to_string(stage);
    PuzzleGameData* data = PuzzleGameData::GetInstance();
    if (IsWeekGame()) {
        for (ZoGUILabel* label : {mUi.pan_WeeklyAni.lab_AniFailure, mUi.pan_WeeklyAni.lab_AniSuccess1,
                                  mUi.pan_WeeklyAni.lab_AniSuccess2, mUi.pan_WeeklyAni.lab_AniCheat})
            HideControl(label);
        // State 0 selects picture 1 and one of two success animations at random, state 2 selects
        // picture 2 and its own animation, and other states keep picture 0 and the failure
        // animation.
        const std::int32_t state = data->mPassGameState;
        ZoGUILabel* shown = mUi.pan_WeeklyAni.lab_AniFailure;
        std::uint32_t pass = 0;
        if (state == 0) {
            pass = 1;
            shown = std::rand() % 2 == 0 ? mUi.pan_WeeklyAni.lab_AniSuccess1 : mUi.pan_WeeklyAni.lab_AniSuccess2;
        } else if (state == 2) {
            pass = 2;
            shown = mUi.pan_WeeklyAni.lab_AniCheat;
        }
        mUi.pan_WeeklyAni.picc_pass->SetIndex(pass);
        ShowFirstAnimPlaying(shown);
        ShowControlIf(mUi.pan_WeeklyAni.self, true);
        HideControl(mUi.pan_WeeklyAni.pan_keymore);
        SetLabelText(mUi.pan_WeeklyAni.lab_getkey1, std::to_string(data->mBossAddKeyNum));
        SetLabelText(mUi.pan_WeeklyAni.lab_getkey2, std::to_string(data->mScoreBonusKeyNum));
        SetLabelText(mUi.pan_WeeklyAni.lab_keymore, std::to_string(data->mCurrentPassStage));
        SetLabelText(mUi.pan_WeeklyAni.lab_getkey, std::to_string(data->mTotalKeyNum));
        // The displayed level is one higher when the run stopped: with mCurrentPassStage at 4,
        // state 1 shows 5, while states 0 and 2 show 4. lab_keymore above shows the count without
        // this step.
        const bool stopped = state != 0 && state != 2;
        SetLabelText(mUi.pan_WeeklyAni.lab_levelnum, std::to_string(data->mCurrentPassStage + (stopped ? 1 : 0)));
        SetLabelText(mUi.pan_WeeklyAni.lab_WeeklyScore, addSplit(data->mTotalScore, 3));
        mRankHelper.Refresh(true, state != 2, true);
        mUi.picc_AccountBG->SetIndex(1);
        // The rest concerns a single level, so the score roll, the stars and the pet are not set
        // up for a weekly game.
        return;
    }
    if (IsWin()) {
        ShowControlIf(mUi.pan_LevelAni.pan_success.self, true);
        // The label starts at 0 and the roll ends at the final score after kScoreRollSteps steps.
        // Clearing mScoreRollDone lets a departure in mid-roll still post the end event.
        mScoreScroll.Init(0, static_cast<std::int32_t>(data->GetScore()), kScoreRollSteps);
        SetScoreBySplit(0);
        Post(GameEvent_ScoreRollStart);
        mScoreRollDone = false;
        Post(GameEvent_SuccessPanelSound);
        ShowControlIf(mUi.pan_LevelAni.pan_success.lab_AniSuccedShine, true);
        SetLabelText(mUi.pan_LevelAni.pan_success.lab_levelnum, stageText);
        const std::int32_t stars = data->GetStar();
        // The range check guards the array index and the event id. Three stars give index 2 and
        // GameEvent_OneStarSound + 2, so the star sound events must keep consecutive ids; zero
        // stars show and play nothing.
        if (stars >= 1 && stars <= 3) {
            ShowFirstAnimPlaying(StarAnims()[static_cast<std::size_t>(stars - 1)]);
            Post(GameEvent_OneStarSound + stars - 1);
        }
        ShowStageCoins();
        InitPetAdd();
    } else {
        ShowControlIf(mUi.pan_LevelAni.pan_failure.self, true);
        Post(GameEvent_FailurePanelSound);
        mUi.pan_LevelAni.pan_failure.pan_levelnum->SetShowAnimPlay();
        SetLabelText(mUi.pan_LevelAni.pan_failure.lab_levelnum, stageText);
        // A first reason from local data, with animation; the server's answer may replace it.
        SetFailPassReason(false, 0, false);
    }
    ShowPet();
    mUi.picc_AccountBG->SetIndex(0);
}

// Both nonzero modes set all four panels, so the page can go from either outcome to the other.
// Mode 1 or more also fills in rewards, experience and buttons.
void PuzzleAccountImpl::SwitchSuccessAndFailPan(int mode) {
    if (IsWeekGame()) return;
    ZoGUIPanel* success = mUi.pan_LevelAni.pan_success.self;
    ZoGUIPanel* failure = mUi.pan_LevelAni.pan_failure.self;
    if (mode >= 1) {
        ShowControlIf(success, true);
        ShowControlIf(mUi.pan_succeedBtn, true);
        HideControl(failure);
        HideControl(mUi.pan_FailureBtn);
        SetRewardAndSpecialUI();
        SetExpUI();
        ShowSuccessButton();
    } else if (mode == 0) {
        HideControl(success);
        HideControl(failure);
    } else {
        HideControl(success);
        HideControl(mUi.pan_succeedBtn);
        ShowControlIf(failure, true);
        ShowControlIf(mUi.pan_FailureBtn, true);
    }
}

// Makes two choices in turn: back or sharing, then next or the single back button. With an
// activity of 10 stages, stage 9 shows back and next, and stage 10 only the single back button. An
// ordinary stage shows a share button and next, unless mLoginSwitch8 replaces sharing with back.
void PuzzleAccountImpl::ShowSuccessButton() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    PuzzleSystem& world = player->GetPuzzleSystem();
    const std::int32_t activity = world.mCurStageID.activityId;
    // The page serves every result: what an earlier result showed of the other branch goes.
    if (activity > 0 || player->mLoginSwitch8) {
        ShowControlIf(mUi.pan_succeedBtn_btn_Back, true);
        HideControl(mUi.pic_AniShare);
        HideControl(mUi.btn_CpShare);
        HideControl(mUi.btn_KoShare);
    } else {
        HideControl(mUi.pan_succeedBtn_btn_Back);
        ShowControlIf(mUi.pic_AniShare, true);
        const bool chat = CvPlatformUtil::GetIns()->GetLoginPlatform() == ResultShareSteps::kChatPlatform;
        // One share button fits the log-in platform, and the other is hidden in case an earlier
        // call showed it.
        HideControl(chat ? mUi.btn_KoShare : mUi.btn_CpShare);
        ShowPlaying(chat ? mUi.btn_CpShare : mUi.btn_KoShare);
    }
    // Must follow the choice above, which has just shown the ordinary back button for every
    // activity stage; on the last one it is taken away again.
    if (activity >= 1 && world.mCurStageID.stageId == world.GetActivityStageNum(activity)) {
        HideControl(mUi.pan_succeedBtn_btn_Back);
        HideControl(mUi.btn_Next);
        ShowControlIf(mUi.pan_succeedBtn_btn_BackSingle, true);
    } else {
        HideControl(mUi.pan_succeedBtn_btn_BackSingle);
        ShowControlIf(mUi.btn_Next, true);
    }
    HideControl(mUi.pan_succeedBtn_btn_Restart);
}

// The pass panel needs both a win and an accepted report. A won stage whose report fails with code
// 7 gets mode -1, so the failure panel appears with 7 formatted into the report text.
void PuzzleAccountImpl::OnReqStageReportRes(bool ok, int errorCode) {
    SwitchSuccessAndFailPan(IsWin() && ok ? 1 : -1);
    SetFailPassReason(!ok, errorCode, true);
    // The third argument tells the ranking whether this is a weekly game; without an attached
    // component it counts as a level.
    mRankHelper.Refresh(true, IsWin(), mPuzzleAccountsComp != nullptr && mPuzzleAccountsComp->IsWeekGame());
}

void PuzzleAccountImpl::SetScoreBySplit(int score) {
    SetLabelText(mUi.pan_LevelAni.pan_success.lab_PuzzleScore, addSplit(score, 3));
}

// The roll moves one step per call and is not given the elapsed seconds, so its length depends on
// the frame rate. It stands still while the page is hidden.
void PuzzleAccountImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    if (!mVisible || IsWeekGame() || !IsWin()) return;
    const bool finished = mScoreScroll.Update() != 0;
    SetScoreBySplit(mScoreScroll.GetCurrent());
    if (finished) {
        Post(GameEvent_ScoreRollEnd);
        mScoreRollDone = true;
    }
}

// The common way out for back and next. Ending the roll first gives every GameEvent_ScoreRollStart
// its matching end when the player leaves early; a weekly game starts no roll and posts nothing
// here.
void PuzzleAccountImpl::EnterPuzzleOrPosUp() {
    if (!mScoreRollDone) {
        Post(GameEvent_ScoreRollEnd);
        mScoreRollDone = true;
    }
    // The overtaking page takes precedence: if it opens, this page only hides and no world is
    // entered yet.
    if (mPuzzleAccountsComp != nullptr && mPuzzleAccountsComp->EnterPuzzlePosUpPage()) {
        if (PanelCenter::self != nullptr) {
            if (ZoGUIControl* page = PanelCenter::self->GetPanel(PanelType_PuzzleAccount, false)) page->Hide(true);
        }
        return;
    }
    if (WorldHooks::Get() == nullptr) return;
    if (IsWeekGame()) {
        WorldHooks::Get()->EnterWeekGame();
    } else {
        WorldHooks::Get()->EnterPuzzle();
    }
}

// Needs an attached component; OnEventButtonClick checks that before any Pressed method runs.
void PuzzleAccountImpl::OfferOrLeave() {
    if (mPuzzleAccountsComp->NeedPuzzlePropertyGuid()) {
        mPuzzleAccountsComp->ShowPuzzleToolTips();
    } else if (WorldHooks::Get() != nullptr) {
        WorldHooks::Get()->EnterPuzzle();
    }
}

void PuzzleAccountImpl::PressedBack() {
    Post(GameEvent_UiClickSound);
    Player* player = SignedInPlayer();
    // The entry value has to be stored before the page leaves, because the level map reads it once
    // its world has loaded. A first pass gives 3, a repeated one 1.
    SetEntry(player != nullptr && player->GetPuzzleSystem().IsCurStageFirstPass() ? kEntryBackFirstPass : kEntryBack);
    EnterPuzzleOrPosUp();
}

void PuzzleAccountImpl::PressedConfirm() {
    Post(GameEvent_UiClickSound);
    // With the share panel open, this press only closes it and brings the friends' list back; the
    // page is left on a press without it.
    if (mUi.pan_shareto.self->mVisible) {
        ShowControlIf(mUi.pan_levelfriend, true);
        HideControl(mUi.pan_shareto.self);
        // The pass buttons as they were before the panel showed its back.
        ShowSuccessButton();
        return;
    }
    SetEntry(kEntryBack);
    OfferOrLeave();
}

void PuzzleAccountImpl::PressedNext() {
    Post(GameEvent_UiClickSound);
    Player* player = SignedInPlayer();
    SetEntry(player != nullptr && player->GetPuzzleSystem().IsCurStageFirstPass() ? kEntryNextFirstPass : kEntryNext);
    EnterPuzzleOrPosUp();
}

void PuzzleAccountImpl::PressedRestart() {
    Post(GameEvent_UiClickSound);
    SetEntry(kEntryRestart);
    OfferOrLeave();
}

// The window entity is created before the component opens a pet page, and later presses reuse it.
// The target follows the same fail reason that picks the boss hint: 2 opens evolution, 3 change,
// and anything else, including no player, the pet home.
void PuzzleAccountImpl::PressedMyPet() {
    if (mPetHomeEntity == nullptr && Talum::EntityManager::self != nullptr)
        mPetHomeEntity = Talum::EntityManager::self->CreateEntity(PETHOMEWINDOW_ENTITY, PETHOMEWINDOW_ENTITY, true);
    Post(GameEvent_UiClickSound);
    Player* player = SignedInPlayer();
    switch (player != nullptr ? player->GetPuzzleSystem().GetCurStageFailReason() : 0) {
        case 2:
            mPuzzleAccountsComp->EnterPetEvolution();
            break;
        case 3:
            mPuzzleAccountsComp->EnterPetChange();
            break;
        default:
            mPuzzleAccountsComp->EnterPetHome();
            break;
    }
    Hide(true);
}

// The order of the tests is part of the logic, as some controls match more than one of them. Share
// clicks are taken first, and nothing is handled while the page is hidden or has no component.
void PuzzleAccountImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    if (mPuzzleAccountsComp == nullptr || !mVisible) return;
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || HandleShareClick(sender)) return;
    // The share panel's back is the same control as the pass buttons' back while they share a name.
    const bool shareOpen = mUi.pan_shareto.self->mVisible;
    if ((sender == mUi.pan_succeedBtn_btn_Back && !shareOpen) || sender == mUi.pan_succeedBtn_btn_BackSingle) {
        PressedBack();
    } else if (sender == mUi.pan_WeeklyAni.btn_BackSingle) {
        Post(GameEvent_UiClickSound);
        // The weekly exit stores no entry value, since it does not lead to the level map's stages.
        EnterPuzzleOrPosUp();
    } else if (sender == mUi.btn_Confirm || sender == mUi.pan_succeedBtn_btn_Back) {
        // The ordinary back button arrives here only with the share panel open, so PressedConfirm
        // closes that panel instead of leaving.
        PressedConfirm();
    } else if (sender == mUi.btn_Next) {
        PressedNext();
    } else if (sender == mUi.pan_succeedBtn_btn_Restart || sender == mUi.pan_FailureBtn_btn_Restart) {
        PressedRestart();
    } else if (mRankHelper.HandleButtonClick(args)) {
        return;
    } else if (sender == mUi.btn_Mypet) {
        PressedMyPet();
    } else if (sender == mUi.pan_TaskBonus.btn_Bonus) {
        mUi.pan_TaskBonus.self->Hide(true);
    } else if (IsWithin(sender, mUi.pan_TaskBonus.self)) {
        // The bonus button belongs to the same panel, so its own test has to come before this
        // wider one.
        SkipDailyQuestAnim();
    } else if (sender == mUi.pan_WeeklyAni.btn_keymore) {
        ShowPlaying(mUi.pan_WeeklyAni.pan_keymore);
        ShowControlIf(mUi.pan_WeeklyAni.btn_finishkeymore, true);
    } else if (sender == mUi.pan_WeeklyAni.btn_finishkeymore) {
        mUi.pan_WeeklyAni.pan_keymore->Hide(true);
        HideControl(mUi.pan_WeeklyAni.btn_finishkeymore);
    }
}

void PuzzleAccountImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    if (args.mSender != nullptr && args.mSender == mUi.btn_PetAnim && !IsWeekGame() && IsWin()) ShowPetAdd();
    // While the notice's first animation plays no button of it is shown: a tap on the panel skips.
    if (mVisible && IsWithin(args.mSender, mUi.pan_TaskBonus.self)) SkipDailyQuestAnim();
}

void PuzzleAccountImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    // Other kinds of stop event give null here and are ignored, as are those of other controls and
    // of animations not bound to showing.
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    ZoGUILabel* notice = mUi.pan_TaskBonus.lab_Ani;
    if (anim == nullptr || anim->mSender != notice || anim->mEventID != ZoGUIEvent_Show) return;
    if (anim->mAnim == ShowBoundAnim(notice, 0)) {
        DailyQuestSecondAnim();
    } else if (anim->mAnim != nullptr && anim->mAnim == ShowBoundAnim(notice, 1)) {
        // The end of the second animation reveals the bonus; after a skip it is already visible
        // and this changes nothing.
        ShowDailyQuestBonus(true);
    }
}

// Reached when the first animation ends or is skipped. The first is reset without playing before
// the second starts, so the two do not run together.
void PuzzleAccountImpl::DailyQuestSecondAnim() {
    ZoGUILabel* notice = mUi.pan_TaskBonus.lab_Ani;
    notice->Hide(false);
    notice->Show(true);
    RestartBoundAnim(notice, ShowBoundAnim(notice, 0), false);
    RestartBoundAnim(notice, ShowBoundAnim(notice, 1), true);
}

// Acts only while the first animation reports WasPlay, so taps at other times do not restart the
// second. The bonus appears at once instead of waiting for the second to stop.
void PuzzleAccountImpl::SkipDailyQuestAnim() {
    ZoGUIActorRef* first = ShowBoundAnim(mUi.pan_TaskBonus.lab_Ani, 0);
    if (first == nullptr || !first->WasPlay()) return;
    DailyQuestSecondAnim();
    ShowDailyQuestBonus(true);
}

void PuzzleAccountImpl::ShowPet() {
    Player* player = SignedInPlayer();
    PetSystem* pets = player != nullptr ? player->GetPetSystem() : nullptr;
    if (pets == nullptr || !PetUtil::HavePet()) {
        HideControl(mUi.pic_PetAnim);
        return;
    }
    ShowControlIf(mUi.pic_PetAnim, true);
    pets->SetAnimationWithPetAvatar(mUi.pic_PetAnim, kPetFrameSlot, PetUtil::GetCurPetTypeID(), 1.0f);
    // Without an animation in the list there is nothing to place, and front() below needs a
    // non-empty list.
    if (mUi.pic_PetAnim->mFireAnimList.empty()) return;
    // The pet stands on the picture's bottom edge, centred, at its display size.
    const ZoRect own = mUi.pic_PetAnim->GetOwnRealRTAbs();
    // The rectangle is in absolute size while LocalTrans is in the picture's own units, so the
    // render scale is divided out. A 300 by 300 area at scale 1.5 gives 200 by 200, placing the
    // pet at x 100, y 200. A scale of zero gives 0 instead of a division by zero.
    const ZoVector2 scale = mUi.pic_PetAnim->GetRenderRealScale();
    const float width = scale.x > 0.0f ? static_cast<float>(own.Width()) / scale.x : 0.0f;
    const float height = scale.y > 0.0f ? static_cast<float>(own.Height()) / scale.y : 0.0f;
    ZoGUIActorRef* pet = mUi.pic_PetAnim->mFireAnimList.front();
    pet->LocalTrans = ZoVector3(width * 0.5f, height, 0.0f);
    pet->LocalScale = ZoVector3(kPetScale, kPetScale, 1.0f);
    // Marks the transform as changed after the direct writes to its fields.
    pet->mLocalChanged = true;
}

void PuzzleAccountImpl::SetDailyQuestBonus(int icon, int amount, const std::string& text) {
    mUi.pan_TaskBonus.picc_Bonus->SetIndex(static_cast<std::uint32_t>(icon));
    SetLabelText(mUi.pan_TaskBonus.lab_Bonus, "+" + std::to_string(amount));
    SetLabelText(mUi.pan_TaskBonus.lab_ExplainText, text);
}

void PuzzleAccountImpl::ShowDailyQuestComplete(bool show) {
    if (!show) {
        HideControl(mUi.pan_TaskBonus.self);
        return;
    }
    ShowControlIf(mUi.pan_TaskBonus.self, true);
    ZoGUILabel* notice = mUi.pan_TaskBonus.lab_Ani;
    notice->Hide(false);
    notice->Show(true);
    // The first animation, then the second (started when the first stops).
    RestartBoundAnim(notice, ShowBoundAnim(notice, 0), true);
    RestartBoundAnim(notice, ShowBoundAnim(notice, 1), false);
    // Hides the bonus left from an earlier notice until the second animation stops or a tap skips
    // ahead.
    ShowDailyQuestBonus(false);
}

// The button goes with the picture and the amount because pressing it closes the notice, which
// should not be possible before the bonus is seen.
void PuzzleAccountImpl::ShowDailyQuestBonus(bool show) {
    ShowControlIf(mUi.pan_TaskBonus.picc_Bonus, show);
    ShowControlIf(mUi.pan_TaskBonus.lab_Bonus, show);
    ShowControlIf(mUi.pan_TaskBonus.btn_Bonus, show);
}

// An avatar can arrive after the page is gone, so the page is looked up on each call and a missing
// one, or a panel of another type, is ignored.
void PuzzleAccountImpl::UserImageCallBack(const char* openId, int) {
    if (PanelCenter::self == nullptr || openId == nullptr) return;
    auto* page = ZoDynamicCast<PuzzleAccountImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleAccount, false));
    if (page != nullptr) page->mRankHelper.SetRankImageContent(openId);
}

}  // namespace VeyGame
