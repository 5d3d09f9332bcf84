/*
 * Runs the result page: it fills the score, level, experience and combo labels, replays their show
 * animations, draws two particle effects and turns clicks into calls on mAccountsComp. GUI events
 * arrive with a sender; a handler runs the ScoreAccountsDesign version first and then compares the
 * sender with the page's controls. Button clicks go to the share handler, then the studio handler,
 * and only then to the page's own buttons. OnLoadChildren prepares the particles, stage maps and
 * slide keys that the later handlers use. mIsBonusStage decides which panels a round may show.
 */
#include "ScoreAccountsImpl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AccountsComp.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/EntityManager.h"
#include "GameEvent.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "ParticleAnchor.h"
#include "PetAttackQueue.h"
#include "PetSystem.h"
#include "PhotoCreator.h"
#include "Player.h"
#include "PuzzleGameSources.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRemotePicture.h"
#include "ZoImageReaderJPG.h"
#include "ZoParticleSFX.h"
#include "ZoPixelBuffer.h"
#include "ZoStream.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Compared with the log-in platform in SetButtonState: a match brings up m_btn_CpShare, any other
// value m_btn_KoShare.
constexpr std::int32_t kChatPlatform = 1;

// The photo creator's bytes as a stream for the image reader.
class ScoreAccountsPhotoStream : public ZoStream {
public:
    // Keeps the pointer without copying, so the bytes must outlive the stream. ShowPolaroid meets
    // this by using it as a local for one decode.
    ScoreAccountsPhotoStream(const unsigned char* data, unsigned long size) : mData(data), mSize(size) {}
    using ZoStream::Read;
    using ZoStream::Write;
    // The using lines keep the base class's other Read and Write overloads visible, which these
    // overrides would otherwise hide. A request past the end is cut short: with 10 bytes and mPos
    // at 8, asking for 4 copies 2 and returns 2, and the next read returns 0.
    unsigned long Read(void* buffer, unsigned long count) override {
        // mPos never passes mSize, because Read and Skip both clamp to what is left, so this
        // unsigned subtraction cannot wrap.
        const unsigned long n = std::min(count, mSize - mPos);
        if (n > 0) std::memcpy(buffer, mData + mPos, n);
        mPos += n;
        return n;
    }
    // The source is read-only, so a write takes nothing and reports 0 bytes.
    unsigned long Write(void*, unsigned long) override { return 0; }
    // Clamped like Read: skipping past the end leaves mPos at mSize.
    unsigned long Skip(unsigned long count) override {
        mPos += std::min(count, mSize - mPos);
        return 0;
    }

private:
    const unsigned char* mData;
    unsigned long mSize;
    unsigned long mPos = 0;
};

// Without a config the top level is 0, which makes RefreshCurrentLevel show 0 for any positive
// level.
int TopLevel() {
    const VeyGameConfig* config = VeyRound::Config();
    return config != nullptr ? config->GetMaxLevel() : 0;
}

void ShowIf(ZoGUIControl* control, bool show) { ShowControlIf(control, show, true); }

// Hiding first gives a control that is already visible a fresh Show, so its show animation can run
// again.
void Restart(ZoGUIControl* control) {
    if (control == nullptr) return;
    control->Hide(true);
    control->Show(true);
}

}  // namespace

// The page owns both particles that CreateParticle made; deleting a null pointer does nothing.
ScoreAccountsImpl::~ScoreAccountsImpl() {
    delete mEffectParticle;
    delete mRibbonParticle;
}

// The event is a local passed by address, so a receiver must not keep the pointer after OnEvent
// returns. Without an entity manager the post is dropped.
void ScoreAccountsImpl::Post(std::int32_t id) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    Talum::EntityManager::self->OnEvent(&event);
}

// The base call stays first, since the steps after it use child controls such as m_pan_EffectBack
// and m_pan_Opiton.
void ScoreAccountsImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    ScoreAccountsDesign::OnLoadChildren(args);
    CreateParticle();
    InitSharePanelMap();
    SetSelectPanelAnim();
    SetDownPanelAnim();
    // The choice between the two photo panels is fixed, with no platform test: pan_iosPhoto is
    // shown and pan_AndroidPhoto hidden.
    ShowControlIf(FindControl<ZoGUIPanel>(this, "pan_AndroidPhoto"), false, true);
    ShowControlIf(FindControl<ZoGUIPanel>(this, "pan_iosPhoto"), true, true);
    ShowIf(m_btn_CameraChan, true);
}

// The null tests let this run again without leaking a particle that already exists, and give one
// that is still null another try.
void ScoreAccountsImpl::CreateParticle() {
    if (mEffectParticle == nullptr) mEffectParticle = MakeParticleAt(kEffectParticle, m_pan_EffectBack);
    if (mRibbonParticle == nullptr) mRibbonParticle = MakeParticleAt(kRibbonParticle, m_pic_AniDownFlower);
}

// The particles advance even when nothing draws them. UpdateAutoHide counts down the studio's
// camera bar and returns at once outside the camera stage.
void ScoreAccountsImpl::Update(float seconds) {
    ZoGUIControl::Update(seconds);
    if (mEffectParticle != nullptr) mEffectParticle->Update(seconds);
    if (mRibbonParticle != nullptr) mRibbonParticle->Update(seconds);
    UpdateAutoHide(seconds);
}

void ScoreAccountsImpl::OnShow(ZoGUIEventArgs& args) {
    ScoreAccountsDesign::OnShow(args);
    if (mEffectParticle != nullptr) mEffectParticle->Active();
    // Index -1 matches no action label, so all of them stay hidden and only an equipped pet can
    // appear.
    RefreshPlayerAction(-1);
    resertAllText();
    if (!mIsBonusStage) ShowIf(m_pan_noshare, false);
    ShowIf(m_pan_share, false);
    ShowIf(m_picc_hightitle, false);
    // Posted last, so that labels filled by a listener in response are not wiped by resertAllText.
    Post(GameEvent_ResultPageShown);
}

void ScoreAccountsImpl::OnEventShow(ZoGUIEventArgs& args) {
    ScoreAccountsDesign::OnEventShow(args);
    // Show events of child controls arrive here too; they belong to the studio and must not reset
    // the share state.
    if (args.mSender != this) {
        OnStudioShow(args.mSender);
        return;
    }
    ResetShare();
    if (mIsBonusStage) {
        FillMoneyPanel();
    } else {
        ShowIf(m_pan_myscore, true);
        ShowIf(m_pan_bonus, true);
        ShowIf(m_pan_mycoin, false);
    }
}

void ScoreAccountsImpl::OnEventRenderBack(ZoGUIEventArgs& args) {
    ScoreAccountsDesign::OnEventRenderBack(args);
    // The null tests on the controls matter: a null sender would otherwise equal a null member.
    // The ribbon is rendered on this panel together with the effect, and also on its own when the
    // flower picture is the sender.
    if (args.mSender == m_pan_EffectBack && m_pan_EffectBack != nullptr && mEffectParticle != nullptr) {
        mEffectParticle->Render();
        if (mRibbonParticle != nullptr) mRibbonParticle->Render();
        m_pan_EffectBack->Redraw();
    } else if (args.mSender == m_pic_AniDownFlower && m_pic_AniDownFlower != nullptr && mRibbonParticle != nullptr) {
        mRibbonParticle->Render();
        m_pic_AniDownFlower->Redraw();
    }
}

// Handles clicks on panels as well as buttons. A null sender stops here, because the comparisons
// below would match it with a null member.
void ScoreAccountsImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    ScoreAccountsDesign::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == m_pan_Skip) {
        if (mAccountsComp != nullptr) mAccountsComp->ForceScoreEnd();
    } else if (sender == m_btn_PetAnim) {
        mPetBonusShown = !mPetBonusShown;
        ShowPetBonus(mPetBonusShown);
    } else if (sender == m_pan_PetAdd) {
        ShowPetBonus(false);
    } else if (sender != m_pan_TaskBonus && IsWithin(sender, m_pan_TaskBonus)) {
        // Only a click on something inside the task panel skips the animation; a click on the
        // panel itself does not.
        SkipDailyQuestAnim();
    }
    // Runs after any branch above, since the frame icons are list items rather than buttons with a
    // branch of their own. It ignores senders outside the icon row.
    HandleFrameClick(sender);
}

void ScoreAccountsImpl::OnEventHide(ZoGUIEventArgs& args) {
    ScoreAccountsDesign::OnEventHide(args);
    if (args.mSender != this) OnStudioHide(args.mSender);
}

void ScoreAccountsImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    ScoreAccountsDesign::OnEventAnimStop(args);
    // The daily quest gets the first look and may consume the event, in which case the combo steps
    // below do not run.
    if (OnDailyQuestAnimStop(args)) return;
    if (args.mSender == m_lab_SaveTips && m_lab_SaveTips != nullptr) {
        // The saved note goes once it has shown.
        ShowIf(m_lab_SaveTips, false);
        return;
    }
    if (args.mSender != m_pan_AniCombo || m_pan_AniCombo == nullptr) return;
    // The number was hidden by SetGirlShow while the combo animation played, and comes back now
    // unless this is a bonus stage.
    ShowIf(m_pan_ComboNum, !mIsBonusStage);
    // Lets the component know that the combo animation has finished.
    if (mAccountsComp != nullptr) mAccountsComp->mComboShown = true;
    ShowIf(m_pan_Combo, AccountsComp::GetHaveComboPrompt());
}

void ScoreAccountsImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    // The sound is posted before any test, so a click that is then ignored is still heard.
    Post(GameEvent_UiClickSound);
    ScoreAccountsDesign::OnEventButtonClick(args);
    // Clicks are ignored while one of these three animates. A second click during the option bar's
    // slide could change mShareStage before OnOptionBarHidden reads it, and the wrong stage would
    // open.
    for (ZoGUIControl* sliding : {static_cast<ZoGUIControl*>(m_pan_DownAni), static_cast<ZoGUIControl*>(m_pan_Opiton),
                                  static_cast<ZoGUIControl*>(m_lab_SaveTips)}) {
        if (sliding != nullptr && sliding->mAnimKeyCtrl != nullptr && sliding->mAnimKeyCtrl->mPlay) return;
    }
    ZoGUIControl* sender = args.mSender;
    // A handler that returns true has consumed the click, so the page's own buttons are not tried.
    if (sender == nullptr || HandleShareClick(sender) || HandleStudioClick(sender)) return;
    // Stands before the null test on mAccountsComp, so the bonus panel closes even without a
    // component.
    if (sender == m_btn_Bonus) {
        ShowIf(m_pan_TaskBonus, false);
        if (mAccountsComp != nullptr) mAccountsComp->mCommitStatus = AccountsComp::kDone;
        return;
    }
    if (mAccountsComp == nullptr) return;
    if (sender == m_btn_Back || sender == m_btn_Confirm || sender == m_btn_Confirm1 || sender == m_btn_Back1) {
        // The flag tells the two ways out apart: true for the back and confirm buttons, false for
        // the restart buttons.
        mAccountsComp->OutAccountsPage(true);
    } else if (sender == m_btn_Restart1 || sender == m_btn_Restart2) {
        mAccountsComp->OutAccountsPage(false);
    } else if (sender == m_PVEMap_Button) {
        mAccountsComp->SwitchToMonsterMap();
    }
}

void ScoreAccountsImpl::RefreshScore(int score) { SetLabelText(m_lab_Score, addSplit(score, 3)); }

void ScoreAccountsImpl::RefreshBonusNum(int percent) { SetLabelText(m_lab_BonusNum, std::to_string(percent) + "%"); }

void ScoreAccountsImpl::RefreshComboNum(int combo) { SetLabelText(m_lab_ComboNum, std::to_string(combo)); }

// Caps the level at the top level: with a top of 60, level 62 shows as 60. RefreshExpBar reads
// this label back, so set the level before the experience.
void ScoreAccountsImpl::RefreshCurrentLevel(int level) {
    SetLabelText(m_lab_CurLevel, std::to_string(std::min(level, TopLevel())));
}

void ScoreAccountsImpl::RefreshNewExp(int exp, int percent) {
    ShowIf(m_lab_GetEXP, true);
    SetLabelText(m_lab_GetEXP, "+" + addSplit(exp, 3));
    RefreshExpBar(percent);
}

// Takes the level from the label's text, not from a field, so the result depends on what
// RefreshCurrentLevel last wrote.
void ScoreAccountsImpl::RefreshExpBar(int percent) {
    if (m_PBar_EXP == nullptr) return;
    // An empty or non-numeric level label counts as level 0.
    const int level = m_lab_CurLevel != nullptr ? std::atoi(m_lab_CurLevel->GetTextA().c_str()) : 0;
    ShowIf(m_PBar_EXP, true);
    // Only the top level with 100 percent or more takes the full-bar path. Below it, 45 gives the
    // text "45%" and a progress of 0.45.
    if (level < TopLevel() || percent < 100) {
        SetLabelText(m_PBar_EXP, std::to_string(percent) + "%");
        m_PBar_EXP->SetProgress(static_cast<float>(percent / 100.0));
        return;
    }
    SetLabelText(m_PBar_EXP, "100%");
    m_PBar_EXP->SetProgress(1.0f);
    // At the top level, exactly 100 replays the full-bar animation; 130 still shows "100%" but
    // without it.
    if (percent == 100) Restart(m_pan_Ani_EXP);
}

void ScoreAccountsImpl::ShowFullExpAction() { Restart(m_pan_Ani_EXP); }

// Hides the title picture, which ShowBestScoreAction brings back. The second argument is not used.
void ScoreAccountsImpl::RefreshBestScore(int best, bool) {
    ShowIf(m_picc_hightitle, false);
    ShowIf(m_lab_ScoreTip, true);
    ShowIf(m_lab_ScoreNum, true);
    SetLabelText(m_lab_ScoreNum, addSplit(best, 3));
}

void ScoreAccountsImpl::ShowBestScore(bool show) {
    ShowIf(m_lab_ScoreTip, show);
    ShowIf(m_lab_ScoreNum, show);
}

void ScoreAccountsImpl::ShowBestScoreAction(bool, bool record) {
    if (m_picc_hightitle == nullptr) return;
    // Picture 1 is for a new record, 0 for any other result. It is set before the restart so that
    // the animation opens with the right one.
    m_picc_hightitle->SetIndex(record ? 1 : 0);
    Restart(m_picc_hightitle);
    m_picc_hightitle->SetShowAnimPlay();
}

// OnShow activates only the effect particle; the ribbon waits for this call.
void ScoreAccountsImpl::ActiveParticleBestScore() {
    if (mRibbonParticle != nullptr) mRibbonParticle->Active();
}

// Starts the combo animation with its number hidden; OnEventAnimStop reveals the number when the
// animation ends.
void ScoreAccountsImpl::SetGirlShow() {
    ShowIf(m_pan_ComboNum, false);
    Restart(m_pan_AniCombo);
}

// Goes straight to the panels that OnEventAnimStop would leave on screen, for when no combo
// animation plays.
void ScoreAccountsImpl::ShowNoAction() {
    ShowIf(m_pan_AniCombo, false);
    ShowIf(m_pan_ComboNum, !mIsBonusStage);
    ShowIf(m_pan_Combo, AccountsComp::GetHaveComboPrompt());
}

// Hides every label and the pet before storing the new index, so the previous action cannot stay
// visible beside the new one. ShowPlayerAction reads mActionIndex, so it must come last.
void ScoreAccountsImpl::RefreshPlayerAction(int index) {
    for (ZoGUILabel* label : mActionLabels) ShowIf(label, false);
    ShowIf(m_pic_PetAnim, false);
    mActionIndex = index;
    ShowPlayerAction(true);
}

// An equipped pet takes the place of the action label. Without a player, a pet system or a pet in
// slot 0, equipped is -1 and the label chosen by mActionIndex is used.
void ScoreAccountsImpl::ShowPlayerAction(bool show) {
    Player* me = SignedInPlayer();
    PetSystem* pets = me != nullptr ? me->GetPetSystem() : nullptr;
    const std::int32_t equipped = pets != nullptr ? PetAttackQueue(pets->GetAttackQueue()).GetEquiptPet(0) : -1;
    if (equipped != -1) {
        if (!show) {
            ShowIf(m_pic_PetAnim, false);
            return;
        }
        // A pet with no info entry is still animated, with type id 0.
        const PetInfo* info = pets->FindPetInfo(equipped);
        ShowIf(m_pic_PetAnim, true);
        if (m_pic_PetAnim != nullptr)
            pets->SetAnimationWithPetAvatar(m_pic_PetAnim, 1, info != nullptr ? info->typeId : 0, 1.0f);
        return;
    }
    // An index of -1 or one past the last label shows nothing.
    if (mActionIndex >= 0 && mActionIndex < static_cast<std::int32_t>(mActionLabels.size()))
        ShowIf(mActionLabels[static_cast<std::size_t>(mActionIndex)], show);
}

// Showing plays the label's keys, while hiding takes effect at once.
void ScoreAccountsImpl::SayNotBelieve(bool show) {
    if (m_lab_tips250 == nullptr) return;
    if (show) {
        PlayShowKeys(m_lab_tips250);
    } else {
        ShowIf(m_lab_tips250, false);
    }
}

// Accepts the call and changes nothing on the page.
void ScoreAccountsImpl::SetSayToPlayer(bool, const std::string&) {}

// Hides both strips and their buttons first, so two states never overlap. A state outside the four
// cases leaves them all hidden.
void ScoreAccountsImpl::SetButtonState(int state) {
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(m_pan_noshare), static_cast<ZoGUIControl*>(m_pan_share),
          static_cast<ZoGUIControl*>(m_btn_Confirm), static_cast<ZoGUIControl*>(m_btn_Confirm1),
          static_cast<ZoGUIControl*>(m_btn_Restart1), static_cast<ZoGUIControl*>(m_btn_Restart2),
          static_cast<ZoGUIControl*>(m_btn_CpShare), static_cast<ZoGUIControl*>(m_btn_KoShare),
          static_cast<ZoGUIControl*>(m_pic_AniShare)}) {
        ShowIf(control, false);
    }
    Player* me = SignedInPlayer();
    // With no signed-in player, sharing counts as on.
    const bool sharingOff = me != nullptr && me->mLoginSwitch8;
    // With sharing off the share states keep their own end button: go on for 2, play again for 3.
    if (sharingOff && state == BtnConfirmShare) state = BtnConfirm;
    if (sharingOff && state == BtnRestartShare) state = BtnRestart;
    switch (state) {
        case BtnConfirm:
            ShowIf(m_pan_noshare, true);
            ShowIf(m_btn_Confirm, true);
            ShowIf(m_btn_Back, false);
            break;
        case BtnRestart:
            ShowIf(m_pan_noshare, true);
            ShowIf(m_btn_Restart1, true);
            ShowIf(m_btn_Back, true);
            break;
        case BtnConfirmShare:
        case BtnRestartShare: {
            ShowIf(m_pan_share, true);
            ShowIf(state == BtnConfirmShare ? m_btn_Confirm1 : m_btn_Restart2, true);
            ShowIf(m_btn_Back1, false);
            // Just one of the two share buttons appears, chosen by the log-in platform; the loop
            // above has hidden both.
            ZoGUIButton* share =
                CvPlatformUtil::GetIns()->GetLoginPlatform() == kChatPlatform ? m_btn_CpShare : m_btn_KoShare;
            if (share != nullptr) {
                // The button's show event reaches OnStudioShow, which brings back m_pic_AniShare
                // if the button is enabled.
                share->Show(true);
                share->SetShowAnimPlay();
            }
            break;
        }
        default:
            break;
    }
}

// Clearing m_lab_CurLevel also means that RefreshExpBar sees level 0 until RefreshCurrentLevel
// runs again.
void ScoreAccountsImpl::resertAllText() {
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(m_lab_ScoreNum), static_cast<ZoGUIControl*>(m_lab_BonusNum),
          static_cast<ZoGUIControl*>(m_lab_ComboNum), static_cast<ZoGUIControl*>(m_lab_CurLevel),
          static_cast<ZoGUIControl*>(m_PBar_EXP), static_cast<ZoGUIControl*>(m_lab_GetEXP),
          static_cast<ZoGUIControl*>(m_lab_Score), static_cast<ZoGUIControl*>(m_lab_tips)}) {
        SetLabelText(control, "");
    }
    // The bar's fill is separate from its text, so clearing the text above does not empty it.
    if (m_PBar_EXP != nullptr) m_PBar_EXP->SetProgress(0.0f);
    ShowIf(m_pan_Combo, false);
    ShowIf(m_lab_tips, false);
    ShowIf(m_lab_tips250, false);
}

// Only the size matters: the rectangle starts at 0, 0 and fractions are cut, so 199.8 becomes 199.
// Without the picture control it is empty.
ZoRect ScoreAccountsImpl::GetMonsterPhotoFrameRect() const {
    if (m_remotepic_Polaroid == nullptr) return ZoRect(0, 0, 0, 0);
    const ZoVector2 size = m_remotepic_Polaroid->mClientSZ.ToReal(m_remotepic_Polaroid->mAcceptSZLS);
    return ZoRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
}

void ScoreAccountsImpl::ShowMonsterMapButton() { ShowIf(m_PVEMap_Button, true); }

void ScoreAccountsImpl::SetMonsterScreenshot() {
    // The button appears even when there is no photo to show.
    ShowMonsterMapButton();
    const PhotoCreator* photo = PhotoCreator::sInstance;
    if (photo != nullptr && photo->GetPhoto().GetLength() > 0) {
        ShowPolaroid(photo->GetPhoto().GetData(), static_cast<std::size_t>(photo->GetPhoto().GetLength()));
    }
}

// Decodes the JPEG into the polaroid picture and returns whether it worked. The bytes are only
// borrowed for the call.
bool ScoreAccountsImpl::ShowPolaroid(const unsigned char* jpeg, std::size_t length) {
    if (m_remotepic_Polaroid == nullptr || jpeg == nullptr || length == 0) return false;
    ScoreAccountsPhotoStream bytes(jpeg, static_cast<unsigned long>(length));
    ZoImageReaderJPG reader;
    ZoPixelBuffer* pixels = reader.ReadFile(&bytes);
    // The texture below is created as RGBA8888 straight from mData, so a buffer in another format,
    // or with a zero side, counts as not decoded.
    const bool decoded = pixels != nullptr && pixels->mFormat == ZoPixelFormat::RGBA8888 && pixels->GetWidth() > 0 &&
                         pixels->GetHeight() > 0;
    if (decoded) {
        m_remotepic_Polaroid->CreateTexture(pixels->GetWidth(), pixels->GetHeight(), ZoPixelFormat::RGBA8888,
                                            pixels->mData, "");
        // The source rectangle must follow the new texture's size, or the one set for an earlier
        // picture would still apply.
        m_remotepic_Polaroid->SetSrcRT(
            ZoRect(0, 0, static_cast<int>(pixels->GetWidth()), static_cast<int>(pixels->GetHeight())));
    } else {
        ubxLog("ScoreAccountsImpl: the monster map's picture does not decode; the polaroid keeps its placeholder\n");
    }
    // Released on both paths, and only after CreateTexture has been given its pixels.
    if (pixels != nullptr) pixels->DeleteThis();
    return decoded;
}

}  // namespace VeyGame
