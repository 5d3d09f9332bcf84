/*
 * Shows the result of a puzzle stage or of the weekly contest and turns the player's clicks into
 * the next step. RefreshUI fills the page from the finished game's data, Update then rolls a won
 * stage's score up, and OnReqStageReportRes settles which panel and buttons a normal stage ends
 * with. Button handlers mostly note an entry value on the world loader before they leave, and
 * leaving goes to the overtaking page, an item offer or another world. The same page object serves
 * successive results, so each refresh has to undo what the one before it showed.
 */
#include "PuzzleAccountImpl.h"

#include <cstdlib>
#include <vector>

#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "Game.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "PanelCenter.h"
#include "PetGrids.h"
#include "PetSystem.h"
#include "Player.h"
#include "PuzzleAccountsComp.h"
#include "PuzzleSystem.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "UIText.h"
#include "WorldLoader.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

constexpr std::int32_t kChatPlatform = 1;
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
    // The control is shown first, then its bound animation 0 is restarted, so a label already used
    // by an earlier result plays again from the beginning.
    ShowPlaying(control);
    RestartBoundAnim(control, ShowBoundAnim(control, 0), true);
}

}  // namespace

const char* const PuzzleAccountImpl::PETHOMEWINDOW_ENTITY = "PetHomeWindow";

// The callback is a plain function pointer without a page argument, which is why UserImageCallBack
// looks the page up again through the panel centre.
PuzzleAccountImpl::PuzzleAccountImpl() { mRankHelper.m_pfnImageCallBack = &PuzzleAccountImpl::UserImageCallBack; }

bool PuzzleAccountImpl::IsWeekGame() { return PuzzleGameData::GetInstance()->mIsWeekGame; }
bool PuzzleAccountImpl::IsWin() { return PuzzleGameData::GetInstance()->IsWin(); }

// The event lives on the stack and carries no data, so it is valid only during the OnEvent call.
// Without an entity manager the post is dropped.
void PuzzleAccountImpl::Post(std::int32_t id) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    Talum::EntityManager::self->OnEvent(&event);
}

void PuzzleAccountImpl::SetEntry(std::int32_t value) {
    // The level map reads the loader's entry value when its world has loaded.
    if (Game::self != nullptr && Game::self->GetWorldLoader() != nullptr)
        Game::self->GetWorldLoader()->SetEntryReason(value);
}

void PuzzleAccountImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    // The base binding comes first: m_pan_levelfriend and the two result panels used below are
    // filled by it.
    PuzzleAccountDesign::OnLoadChildren(args);
    // The friends of the stage, or of the weekly contest, below the result's friends panel.
    mRankHelper.OnLoadChildren(m_pan_levelfriend);
    const bool weekly = IsWeekGame();
    ShowControlIf(m_WeekGame.m_pan_WeeklyAni, weekly);
    ShowControlIf(m_NormalGame.m_pan_LevelAni, !weekly);
}

void PuzzleAccountImpl::ControlShow() {
    Show(true);
    RefreshUI();
}

void PuzzleAccountImpl::ResetUI() {
    for (ZoGUILabel* star : m_NormalGame.m_Success.m_lab_AniSucceds) HideControl(star);
    // For mode 0 this hides only the two result panels and leaves the button panels alone, so
    // those are hidden separately below. In the weekly contest it does nothing at all.
    SwitchSuccessAndFailPan(0);
    HideControl(m_pan_succeedBtn);
    HideControl(m_pan_FailureBtn);
}

void PuzzleAccountImpl::RefreshUI() {
    ResetUI();
    Player* player = SignedInPlayer();
    // Without a signed-in player the stage number falls back to 0, and the page still fills.
    const std::int32_t stage = player != nullptr ? player->GetPuzzleSystem().mCurStageID.stageId : 0;
    const std::string stageText = std::to_string(stage);
    PuzzleGameData* data = PuzzleGameData::GetInstance();
    if (IsWeekGame()) {
        WeekGameAccountPanUIModel& w = m_WeekGame;
        for (ZoGUILabel* label : {w.m_lab_AniFailure, w.m_lab_AniSuccess1, w.m_lab_AniSuccess2, w.m_lab_AniCheat})
            HideControl(label);
        // State 0 shows one of the two success labels, state 2 the cheat label, and every other
        // value keeps the failure label and pass frame 0.
        const std::int32_t state = data->mPassGameState;
        ZoGUILabel* shown = w.m_lab_AniFailure;
        std::uint32_t pass = 0;
        if (state == 0) {
            pass = 1;
            // Picks either success label at random, purely for variety; the pass frame is the same
            // for both.
            shown = std::rand() % 2 == 0 ? w.m_lab_AniSuccess1 : w.m_lab_AniSuccess2;
        } else if (state == 2) {
            pass = 2;
            shown = w.m_lab_AniCheat;
        }
        if (w.m_picc_pass != nullptr) w.m_picc_pass->SetIndex(pass);
        ShowFirstAnimPlaying(shown);
        ShowControlIf(w.m_pan_WeeklyAni, true);
        HideControl(w.m_pan_keymore);
        SetLabelText(w.m_lab_getkey1, std::to_string(data->mBossAddKeyNum));
        SetLabelText(w.m_lab_getkey2, std::to_string(data->mScoreBonusKeyNum));
        SetLabelText(w.m_lab_keymore, std::to_string(data->mCurrentPassStage));
        SetLabelText(w.m_lab_getkey, std::to_string(data->mTotalKeyNum));
        // A run that stopped shows the stage after the last one passed: with mCurrentPassStage 5
        // it shows 6, while states 0 and 2 show 5.
        const bool stopped = state != 0 && state != 2;
        SetLabelText(w.m_lab_levelnum, std::to_string(data->mCurrentPassStage + (stopped ? 1 : 0)));
        SetLabelText(w.m_lab_WeeklyScore, addSplit(data->mTotalScore, 3));
        mRankHelper.Refresh(true, state != 2, true);
        // Both kinds of result set the background, frame 1 here and frame 0 for a normal stage,
        // because the page may last have shown the other kind.
        if (m_picc_AccountBG != nullptr) m_picc_AccountBG->SetIndex(1);
        return;
    }
    NormalGameAccountSuccessPanUIModel& s = m_NormalGame.m_Success;
    NormalGameAccountFailedPanUIModel& f = m_NormalGame.m_Failed;
    if (IsWin()) {
        // Only the panel appears here. ResetUI has hidden the button panels, and they come back
        // through SwitchSuccessAndFailPan when the stage report is answered.
        ShowControlIf(s.m_pan_success, true);
        mScoreScroll.Init(0, static_cast<std::int32_t>(data->GetScore()), kScoreRollSteps);
        SetScoreBySplit(0);
        Post(GameEvent_ScoreRollStart);
        // Marks the roll as running, so that EnterPuzzleOrPosUp can send the end event itself if
        // the player leaves before the score is complete.
        mScoreRollDone = false;
        Post(GameEvent_SuccessPanelSound);
        ShowControlIf(s.m_lab_AniSuccedShine, true);
        SetLabelText(s.m_lab_levelnum, stageText);
        const std::int32_t stars = data->GetStar();
        // A star count outside 1 to 3 would index past the label array, so it shows no label and
        // plays no sound.
        if (stars >= 1 && stars <= 3) {
            ShowFirstAnimPlaying(s.m_lab_AniSucceds[static_cast<std::size_t>(stars - 1)]);
            // Relies on the three star sounds having consecutive ids: two stars take label index 1
            // and the id OneStarSound + 1.
            Post(GameEvent_OneStarSound + stars - 1);
        }
        ShowStageCoins();
        InitPetAdd();
    } else {
        ShowControlIf(f.m_pan_failure, true);
        Post(GameEvent_FailurePanelSound);
        if (f.m_pan_levelnum != nullptr) f.m_pan_levelnum->SetShowAnimPlay();
        SetLabelText(f.m_lab_levelnum, stageText);
        // No report has been answered yet, so the reason is filled with neutral values;
        // OnReqStageReportRes calls this again with the real outcome.
        SetFailPassReason(false, 0, false);
    }
    ShowPet();
    if (m_picc_AccountBG != nullptr) m_picc_AccountBG->SetIndex(0);
}

void PuzzleAccountImpl::SwitchSuccessAndFailPan(int mode) {
    // The weekly contest has its own panel, so a stage report must not bring up the normal success
    // or failure panels over it.
    if (IsWeekGame()) return;
    ZoGUIPanel* success = m_NormalGame.m_Success.m_pan_success;
    ZoGUIPanel* failure = m_NormalGame.m_Failed.m_pan_failure;
    // 1 or more means passed, 0 clears both panels, and a negative value means failed.
    if (mode >= 1) {
        ShowControlIf(success, true);
        ShowControlIf(m_pan_succeedBtn, true);
        HideControl(failure);
        HideControl(m_pan_FailureBtn);
        SetRewardAndSpecialUI();
        SetExpUI();
        ShowSuccessButton();
    } else if (mode == 0) {
        HideControl(success);
        HideControl(failure);
    } else {
        HideControl(success);
        HideControl(m_pan_succeedBtn);
        ShowControlIf(failure, true);
        ShowControlIf(m_pan_FailureBtn, true);
    }
}

void PuzzleAccountImpl::ShowSuccessButton() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    PuzzleSystem& world = player->GetPuzzleSystem();
    const std::int32_t activity = world.mCurStageID.activityId;
    // The page serves every result: what an earlier result showed of the other branch goes.
    if (activity > 0 || player->mLoginSwitch8) {
        ShowControlIf(m_btn_SucceedBack, true);
        HideControl(m_pic_AniShare);
        HideControl(m_btn_CpShare);
        HideControl(m_btn_KoShare);
    } else {
        HideControl(m_btn_SucceedBack);
        ShowControlIf(m_pic_AniShare, true);
        const bool chat = CvPlatformUtil::GetIns()->GetLoginPlatform() == kChatPlatform;
        // Only the share button of the log-in platform is shown; the other is hidden in case it
        // was left visible.
        HideControl(chat ? m_btn_KoShare : m_btn_CpShare);
        ShowPlaying(chat ? m_btn_CpShare : m_btn_KoShare);
    }
    // The last stage of an activity has no next one, so a single back button replaces both others:
    // with 12 stages, stage 12 shows it and stage 11 still offers next. This must follow the block
    // above, which has just shown m_btn_SucceedBack for activities.
    if (activity >= 1 && world.mCurStageID.stageId == world.GetActivityStageNum(activity)) {
        HideControl(m_btn_SucceedBack);
        HideControl(m_btn_Next);
        ShowControlIf(m_btn_BackSingle, true);
    } else {
        HideControl(m_btn_BackSingle);
        ShowControlIf(m_btn_Next, true);
    }
    // Whichever branch ran, a passed stage does not offer restart.
    HideControl(m_btn_SucceedRestart);
}

void PuzzleAccountImpl::OnReqStageReportRes(bool ok, int errorCode) {
    // Success needs both a won stage and an accepted report. A win whose report failed switches to
    // the failure panel, and the error code then supplies the reason.
    SwitchSuccessAndFailPan(IsWin() && ok ? 1 : -1);
    SetFailPassReason(!ok, errorCode, true);
    mRankHelper.Refresh(true, IsWin(), mPuzzleAccountsComp != nullptr && mPuzzleAccountsComp->IsWeekGame());
}

void PuzzleAccountImpl::SetScoreBySplit(int score) {
    SetLabelText(m_NormalGame.m_Success.m_lab_PuzzleScore, addSplit(score, 3));
}

void PuzzleAccountImpl::Update(float seconds) {
    PuzzleAccountDesign::Update(seconds);
    // Only a visible, won, normal stage rolls a score; the other results never start the scroll.
    if (!mVisible || IsWeekGame() || !IsWin()) return;
    // The scroll is stepped before its value is read, so the label also shows the final score on
    // the step that finishes.
    const bool finished = mScoreScroll.Update() != 0;
    SetScoreBySplit(mScoreScroll.GetCurrent());
    if (finished) {
        Post(GameEvent_ScoreRollEnd);
        mScoreRollDone = true;
    }
}

void PuzzleAccountImpl::EnterPuzzleOrPosUp() {
    // Leaving in the middle of the roll still sends the end event, so whatever the start event set
    // going is told to stop; the flag keeps it from being sent again here.
    if (!mScoreRollDone) {
        Post(GameEvent_ScoreRollEnd);
        mScoreRollDone = true;
    }
    // When the overtaking page takes over, this page only hides and no world is loaded; moving on
    // is then left to that page.
    if (mPuzzleAccountsComp != nullptr && mPuzzleAccountsComp->EnterPuzzlePosUpPage()) {
        if (PanelCenter::self != nullptr) {
            if (ZoGUIControl* page = PanelCenter::self->GetPanel(PanelType_PuzzleAccount, false)) page->Hide(true);
        }
        return;
    }
    if (Game::self == nullptr || Game::self->GetWorldLoader() == nullptr) return;
    if (IsWeekGame()) {
        Game::self->GetWorldLoader()->EnterWeekGame();
    } else {
        Game::self->GetWorldLoader()->EnterPuzzle();
    }
}

void PuzzleAccountImpl::OfferOrLeave() {
    // The component is used unchecked here; OnEventButtonClick turns clicks away while it is null.
    // When an item offer is due, the tool tips are shown and the page stays.
    if (mPuzzleAccountsComp->NeedPuzzlePropertyGuid()) {
        mPuzzleAccountsComp->ShowPuzzleToolTips();
    } else if (Game::self != nullptr && Game::self->GetWorldLoader() != nullptr) {
        Game::self->GetWorldLoader()->EnterPuzzle();
    }
}

void PuzzleAccountImpl::PressedBack() {
    Post(GameEvent_UiClickSound);
    Player* player = SignedInPlayer();
    // The entry value is set before leaving because the map reads it once its world has loaded. A
    // first pass gets its own value, as it does in PressedNext.
    SetEntry(player != nullptr && player->GetPuzzleSystem().IsCurStageFirstPass() ? kEntryBackFirstPass : kEntryBack);
    EnterPuzzleOrPosUp();
}

void PuzzleAccountImpl::PressedConfirm() {
    Post(GameEvent_UiClickSound);
    // With the share panel open this button only closes it and returns to the friends list,
    // without setting an entry value or leaving.
    if (m_Share.m_pan_shareto != nullptr && m_Share.m_pan_shareto->mVisible) {
        ShowControlIf(m_pan_levelfriend, true);
        HideControl(m_Share.m_pan_shareto);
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

void PuzzleAccountImpl::PressedMyPet() {
    // Created on the first press and reused afterwards. If there is no entity manager yet, the
    // pointer stays null and the next press tries again.
    if (mPetHomeEntity == nullptr && Talum::EntityManager::self != nullptr)
        mPetHomeEntity = Talum::EntityManager::self->CreateEntity(PETHOMEWINDOW_ENTITY, PETHOMEWINDOW_ENTITY, true);
    Post(GameEvent_UiClickSound);
    Player* player = SignedInPlayer();
    // The page opened depends on why the stage failed: 2 leads to evolution, 3 to changing the
    // pet, and any other reason, or no player, to the pet home.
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

void PuzzleAccountImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    // The base handler runs even when the page has no component or is hidden; only the page's own
    // reactions below are held back.
    PuzzleAccountDesign::OnEventButtonClick(args);
    if (mPuzzleAccountsComp == nullptr || !mVisible) return;
    ZoGUIControl* sender = args.mSender;
    // The share panel gets the first look at a click, and what it handles goes no further down
    // this chain.
    if (sender == nullptr || HandleShareClick(sender)) return;
    // The share panel's back is the same control as the pass buttons' back while they share a name.
    const bool shareOpen = m_Share.m_pan_shareto != nullptr && m_Share.m_pan_shareto->mVisible;
    if ((sender == m_btn_SucceedBack && !shareOpen) || sender == m_btn_BackSingle) {
        PressedBack();
    } else if (sender == m_WeekGame.m_btn_BackSingle) {
        Post(GameEvent_UiClickSound);
        EnterPuzzleOrPosUp();
    } else if (sender == m_btn_Confirm || sender == m_Share.m_btn_Back) {
        PressedConfirm();
    } else if (sender == m_btn_Next) {
        PressedNext();
    } else if (sender == m_btn_SucceedRestart || sender == m_btn_FailureRestart) {
        PressedRestart();
    } else if (mRankHelper.HandleButtonClick(args)) {
        return;
    } else if (sender == m_btn_Mypet) {
        PressedMyPet();
    } else if (sender == m_DailyReward.m_btn_Bonus) {
        if (m_DailyReward.m_pan_TaskBonus != nullptr) m_DailyReward.m_pan_TaskBonus->Hide(true);
    } else if (IsWithin(sender, m_DailyReward.m_pan_TaskBonus)) {
        SkipDailyQuestAnim();
    } else if (sender == m_WeekGame.m_btn_keymore) {
        ShowPlaying(m_WeekGame.m_pan_keymore);
        ShowControlIf(m_WeekGame.m_btn_finishkeymore, true);
    } else if (sender == m_WeekGame.m_btn_finishkeymore) {
        if (m_WeekGame.m_pan_keymore != nullptr) m_WeekGame.m_pan_keymore->Hide(true);
        HideControl(m_WeekGame.m_btn_finishkeymore);
    }
}

void PuzzleAccountImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    PuzzleAccountDesign::OnEventMouseClick(args);
    // The null test on the sender matters: m_btn_PetAnim may itself be null, and two nulls would
    // otherwise count as a match.
    if (args.mSender != nullptr && args.mSender == m_btn_PetAnim && !IsWeekGame() && IsWin()) ShowPetAdd();
    // While the notice's first animation plays no button of it is shown: a tap on the panel skips.
    if (mVisible && IsWithin(args.mSender, m_DailyReward.m_pan_TaskBonus)) SkipDailyQuestAnim();
}

void PuzzleAccountImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    PuzzleAccountDesign::OnEventAnimStop(args);
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    ZoGUILabel* notice = m_DailyReward.m_lab_Ani;
    // Only animations of the notice's show event count; stops of other controls or other events
    // must not advance the sequence.
    if (anim == nullptr || notice == nullptr || anim->mSender != notice || anim->mEventID != ZoGUIEvent_Show) return;
    // The notice runs in two stages: the stop of animation 0 starts animation 1, and the stop of
    // animation 1 reveals the bonus.
    if (anim->mAnim == ShowBoundAnim(notice, 0)) {
        DailyQuestSecondAnim();
    } else if (anim->mAnim != nullptr && anim->mAnim == ShowBoundAnim(notice, 1)) {
        ShowDailyQuestBonus(true);
    }
}

void PuzzleAccountImpl::DailyQuestSecondAnim() {
    ZoGUILabel* notice = m_DailyReward.m_lab_Ani;
    if (notice == nullptr) return;
    // Hidden and shown again to restart the notice, after which animation 0 is reset without
    // playing and animation 1 plays. The resets come after Show so that they have the last word on
    // which one runs.
    notice->Hide(false);
    notice->Show(true);
    RestartBoundAnim(notice, ShowBoundAnim(notice, 0), false);
    RestartBoundAnim(notice, ShowBoundAnim(notice, 1), true);
}

void PuzzleAccountImpl::SkipDailyQuestAnim() {
    ZoGUIActorRef* first = ShowBoundAnim(m_DailyReward.m_lab_Ani, 0);
    // Taps can arrive at any time, so a skip counts only if the first animation exists and reports
    // that it was played.
    if (first == nullptr || !first->WasPlay()) return;
    DailyQuestSecondAnim();
    // A skip shows the bonus at once instead of waiting for the second animation to stop. That
    // later stop shows it again, which changes nothing.
    ShowDailyQuestBonus(true);
}

void PuzzleAccountImpl::ShowPet() {
    Player* player = SignedInPlayer();
    PetSystem* pets = player != nullptr ? player->GetPetSystem() : nullptr;
    // Without a pet the picture is hidden, since an earlier result may have left one showing.
    if (pets == nullptr || m_pic_PetAnim == nullptr || !PetUtil::HavePet()) {
        HideControl(m_pic_PetAnim);
        return;
    }
    ShowControlIf(m_pic_PetAnim, true);
    pets->SetAnimationWithPetAvatar(m_pic_PetAnim, kPetFrameSlot, PetUtil::GetCurPetTypeID(), 1.0f);
    // The avatar call fills this list; when it is empty there is no animation to place, and
    // front() below would be invalid.
    if (m_pic_PetAnim->mFireAnimList.empty()) return;
    // The pet stands on the picture's bottom edge, centred, at its display size.
    const ZoRect own = m_pic_PetAnim->GetOwnRealRTAbs();
    const ZoVector2 scale = m_pic_PetAnim->GetRenderRealScale();
    // Dividing by the render scale turns the on-screen size into the picture's own units: 300 wide
    // at scale 1.5 gives 200, so the pet stands at x 100. A scale of zero gives 0 instead of a
    // division by zero.
    const float width = scale.x > 0.0f ? static_cast<float>(own.Width()) / scale.x : 0.0f;
    const float height = scale.y > 0.0f ? static_cast<float>(own.Height()) / scale.y : 0.0f;
    ZoGUIActorRef* pet = m_pic_PetAnim->mFireAnimList.front();
    pet->LocalTrans = ZoVector3(width * 0.5f, height, 0.0f);
    pet->LocalScale = ZoVector3(kPetScale, kPetScale, 1.0f);
    // The transform fields were written directly, so the change has to be flagged by hand.
    pet->mLocalChanged = true;
}

void PuzzleAccountImpl::SetDailyQuestBonus(int icon, int amount, const std::string& text) {
    if (m_DailyReward.m_picc_Bonus != nullptr) m_DailyReward.m_picc_Bonus->SetIndex(static_cast<std::uint32_t>(icon));
    // The amount is shown as a gain, so 50 reads "+50".
    SetLabelText(m_DailyReward.m_lab_Bonus, "+" + std::to_string(amount));
    SetLabelText(m_DailyReward.m_lab_ExplainText, text);
}

void PuzzleAccountImpl::ShowDailyQuestComplete(bool show) {
    if (!show) {
        HideControl(m_DailyReward.m_pan_TaskBonus);
        return;
    }
    ShowControlIf(m_DailyReward.m_pan_TaskBonus, true);
    ZoGUILabel* notice = m_DailyReward.m_lab_Ani;
    if (notice != nullptr) {
        notice->Hide(false);
        notice->Show(true);
        // The first animation, then the second (started when the first stops).
        RestartBoundAnim(notice, ShowBoundAnim(notice, 0), true);
        RestartBoundAnim(notice, ShowBoundAnim(notice, 1), false);
    }
    // The bonus stays hidden until the second animation stops or a tap skips ahead.
    ShowDailyQuestBonus(false);
}

void PuzzleAccountImpl::ShowDailyQuestBonus(bool show) {
    ShowControlIf(m_DailyReward.m_picc_Bonus, show);
    ShowControlIf(m_DailyReward.m_lab_Bonus, show);
    ShowControlIf(m_DailyReward.m_btn_Bonus, show);
}

void PuzzleAccountImpl::UserImageCallBack(const char* openId, int) {
    if (PanelCenter::self == nullptr || openId == nullptr) return;
    // Passing false asks only for a page that already exists, so a picture arriving late does not
    // build one. A panel of another class yields null and the picture is ignored.
    auto* page = ZoDynamicCast<PuzzleAccountImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleAccount, false));
    if (page != nullptr) page->mRankHelper.SetRankImageContent(openId);
}

}  // namespace VeyGame
