/*
 * Drives the result page: AccountsComp feeds it figures through the Refresh and Show methods, and
 * the page sends the player's choices back to it. Binding groups the gold panels and hides what
 * the count-up reveals later; each showing then blanks the texts, picks the figure and lays the
 * page out by mIsBonusStage. Animation ends move some steps forward, such as the combo number
 * after its figure. Events from child controls arrive at the same handlers as the page's own, so
 * these sort them by sender, and sharing and the photo studio have handlers of their own.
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

// The login platform that gets btn_CpShare in SetButtonState; any other gets btn_KoShare.
constexpr std::int32_t kChatPlatform = 1;

// The photo creator's bytes as a stream for the image reader.
class ScoreAccountsPhotoStream : public ZoStream {
public:
    // Borrows the bytes without copying them, so the buffer must outlive the stream.
    ScoreAccountsPhotoStream(const unsigned char* data, unsigned long size) : mData(data), mSize(size) {}
    using ZoStream::Read;
    using ZoStream::Write;
    unsigned long Read(void* buffer, unsigned long count) override {
        // mPos never passes mSize, so the unsigned subtraction cannot wrap. With 10 bytes and mPos
        // at 8, a request for 4 copies 2, and the next one returns 0.
        const unsigned long n = std::min(count, mSize - mPos);
        if (n > 0) std::memcpy(buffer, mData + mPos, n);
        mPos += n;
        return n;
    }
    unsigned long Write(void*, unsigned long) override { return 0; }
    unsigned long Skip(unsigned long count) override {
        mPos += std::min(count, mSize - mPos);
        return 0;
    }

private:
    const unsigned char* mData;
    unsigned long mSize;
    unsigned long mPos = 0;
};

// With no configuration the cap is 0, so RefreshCurrentLevel then shows 0 for a positive level.
int TopLevel() {
    const VeyGameConfig* config = VeyRound::Config();
    return config != nullptr ? config->GetMaxLevel() : 0;
}

void ShowIf(ZoGUIControl* control, bool show) { ShowControlIf(control, show, true); }

void Restart(ZoGUIControl* control) {
    // Hiding before showing sends a control that is already visible through a new show, which is
    // what starts its animation again.
    if (control == nullptr) return;
    control->Hide(true);
    control->Show(true);
}

}  // namespace

ScoreAccountsImpl::~ScoreAccountsImpl() {
    delete mEffectParticle;
    delete mRibbonParticle;
}

void ScoreAccountsImpl::Post(std::int32_t id) {
    if (Talum::EntityManager::self == nullptr) return;
    // The event lives on the stack and carries a null payload, so a listener must not keep its
    // address after OnEvent returns.
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    Talum::EntityManager::self->OnEvent(&event);
}

void ScoreAccountsImpl::OnBound() {
    // The braces fill GoldPanel's fields in order; fields further on are assigned by name below so
    // that the ones skipped need no placeholders.
    mNotKoVip = {mUi.pan_notKoVip, mUi.pan_notKoVip_pic_getcoin, mUi.pan_notKoVip_lab_getcoinPlus,
                 mUi.pan_notKoVip_lab_getcoin};
    mNotKoVip.lab_MoneyAdd = mUi.pan_notKoVip_lab_MoneyAdd;
    mKoVip = {mUi.pan_KoVip, mUi.pan_KoVip_pic_getcoin, mUi.pan_KoVip_lab_getcoinPlus, mUi.pan_KoVip_lab_getcoin,
              mUi.pan_KoVip_picc_KoVIPIcon};
    mKoVip.lab_VipAddtips = mUi.pan_KoVip_lab_VipAddtips;
    mKoVip.lab_VipAddNum = mUi.pan_KoVip_lab_VipAddNum;
    mKoVip.lab_MoneyAdd = mUi.pan_KoVip_lab_MoneyAdd;
    // Here the whole list is written out, with a null where the other panel has its KoVip icon. A
    // field added in the middle of GoldPanel would shift these entries.
    mChirpy = {mUi.pan_Chirpy,
               mUi.pan_Chirpy_pic_getcoin,
               mUi.pan_Chirpy_lab_getcoinPlus,
               mUi.pan_Chirpy_lab_getcoin,
               nullptr,
               mUi.pan_Chirpy_pic_VipLogo,
               mUi.pic_ChirpyLogo,
               mUi.pan_Chirpy_lab_VipAddtips,
               mUi.pan_Chirpy_lab_VipAddNum,
               mUi.pan_Chirpy_lab_MoneyAdd};
    // mActionIndex counts along this list, not by the numbers in the names: index 1 is
    // lab_AccBG03.
    mActionLabels = {mUi.lab_AccBG01, mUi.lab_AccBG03, mUi.lab_AccBG04, mUi.lab_AccBG06, mUi.lab_AccBG07};
    // The count-up's later parts, the leaving buttons, the figure's tips and the optional panels
    // wait until the count-up reaches them; every hide of the page is animated.
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.lab_GetEXP), static_cast<ZoGUIControl*>(mUi.pan_Ani_EXP),
          static_cast<ZoGUIControl*>(mUi.pan_AniCombo), static_cast<ZoGUIControl*>(mUi.pan_ComboNum),
          static_cast<ZoGUIControl*>(mUi.picc_hightitle), static_cast<ZoGUIControl*>(mUi.pan_noshare),
          static_cast<ZoGUIControl*>(mUi.btn_Confirm), static_cast<ZoGUIControl*>(mUi.btn_Restart1),
          static_cast<ZoGUIControl*>(mUi.btn_Confirm1), static_cast<ZoGUIControl*>(mUi.btn_Restart2),
          static_cast<ZoGUIControl*>(mUi.pan_Combo), static_cast<ZoGUIControl*>(mUi.lab_tips),
          static_cast<ZoGUIControl*>(mUi.pan_notKoVip), static_cast<ZoGUIControl*>(mUi.pan_KoVip),
          static_cast<ZoGUIControl*>(mUi.pan_Chirpy), static_cast<ZoGUIControl*>(mUi.PVEMap_Button),
          static_cast<ZoGUIControl*>(mUi.pic_CoinPicture), static_cast<ZoGUIControl*>(mUi.pan_mycoin)}) {
        ShowIf(control, false);
    }
    CreateParticle();
    InitSharePanelMap();
    SetSelectPanelAnim();
    SetDownPanelAnim();
}

void ScoreAccountsImpl::CreateParticle() {
    // The tests make repeated calls harmless: an effect that exists is kept, and one that could
    // not be made is tried again.
    if (mEffectParticle == nullptr) mEffectParticle = MakeParticleAt(kEffectParticle, mUi.pan_EffectBack);
    if (mRibbonParticle == nullptr) mRibbonParticle = MakeParticleAt(kRibbonParticle, mUi.pic_AniDownFlower);
}

void ScoreAccountsImpl::Update(float seconds) {
    ZoGUIControl::Update(seconds);
    if (mEffectParticle != nullptr) mEffectParticle->Update(seconds);
    if (mRibbonParticle != nullptr) mRibbonParticle->Update(seconds);
    UpdateAutoHide(seconds);
}

void ScoreAccountsImpl::OnShow(ZoGUIEventArgs& args) {
    BoundPage::OnShow(args);
    if (mEffectParticle != nullptr) mEffectParticle->Active();
    // -1 selects no action label, so at this point only an equipped pet can appear as the figure.
    RefreshPlayerAction(-1);
    // Clears the last round's figures before the count-up writes new ones.
    resertAllText();
    // In a bonus stage pan_noshare is left as it is, so buttons already set up there survive the
    // showing.
    if (!mIsBonusStage) ShowIf(mUi.pan_noshare, false);
    ShowIf(mUi.pan_share, false);
    ShowIf(mUi.picc_hightitle, false);
    Post(GameEvent_ResultPageShown);
}

void ScoreAccountsImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // A child's show event ends up here too. Without this test, showing a child would reset the
    // sharing state and lay the page out again.
    if (args.mSender != this) {
        OnStudioShow(args.mSender);
        return;
    }
    ResetShare();
    // An ordinary stage has to undo FillMoneyPanel's hiding explicitly, as the same page may have
    // shown a bonus stage before.
    if (mIsBonusStage) {
        FillMoneyPanel();
    } else {
        ShowIf(mUi.pan_myscore, true);
        ShowIf(mUi.pan_bonus, true);
        ShowIf(mUi.pan_mycoin, false);
    }
}

void ScoreAccountsImpl::OnEventRenderBack(ZoGUIEventArgs& args) {
    BoundPage::OnEventRenderBack(args);
    // The ribbons are drawn with the sparks on this panel and again on their own host below, while
    // Update advances them only once per call.
    if (args.mSender == mUi.pan_EffectBack && mEffectParticle != nullptr) {
        mEffectParticle->Render();
        if (mRibbonParticle != nullptr) mRibbonParticle->Render();
        mUi.pan_EffectBack->Redraw();
    } else if (args.mSender == mUi.pic_AniDownFlower && mRibbonParticle != nullptr) {
        mRibbonParticle->Render();
        mUi.pic_AniDownFlower->Redraw();
    }
}

void ScoreAccountsImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.pan_Skip) {
        if (mAccountsComp != nullptr) mAccountsComp->ForceScoreEnd();
    } else if (sender == mUi.btn_PetAnim) {
        mPetBonusShown = !mPetBonusShown;
        ShowPetBonus(mPetBonusShown);
    } else if (sender == mUi.pan_PetAdd) {
        ShowPetBonus(false);
    } else if (sender != mUi.pan_TaskBonus && IsWithin(sender, mUi.pan_TaskBonus)) {
        SkipDailyQuestAnim();
    }
    // Runs after the chain above for any non-null sender, including one that a branch has already
    // dealt with.
    HandleFrameClick(sender);
}

void ScoreAccountsImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    // The page's own hide needs nothing more; only a child's hide concerns the studio.
    if (args.mSender != this) OnStudioHide(args.mSender);
}

void ScoreAccountsImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    // Goes first because it claims the show animations of lab_Ani, which none of the tests below
    // should see.
    if (OnDailyQuestAnimStop(args)) return;
    if (args.mSender == mUi.lab_SaveTips) {
        // The saved note goes once it has shown.
        ShowIf(mUi.lab_SaveTips, false);
        return;
    }
    if (args.mSender != mUi.pan_AniCombo) return;
    // SetGirlShow hid the combo number while the figure played; it returns here, except in a bonus
    // stage, where the combo panel is not used.
    ShowIf(mUi.pan_ComboNum, !mIsBonusStage);
    // Lets the controller know that the combo step is over.
    if (mAccountsComp != nullptr) mAccountsComp->mComboShown = true;
    ShowIf(mUi.pan_Combo, AccountsComp::GetHaveComboPrompt());
}

void ScoreAccountsImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    // Posted before the checks below, so a click that is then ignored still sounds.
    Post(GameEvent_UiClickSound);
    BoundPage::OnEventButtonClick(args);
    for (ZoGUIControl* sliding :
         {static_cast<ZoGUIControl*>(mUi.pan_DownAni), static_cast<ZoGUIControl*>(mUi.pan_Opiton),
          static_cast<ZoGUIControl*>(mUi.lab_SaveTips)}) {
        // While one of these controls is still playing its keys the click is dropped, so a button
        // cannot act on a layout that is halfway through a change.
        if (sliding != nullptr && sliding->mAnimKeyCtrl != nullptr && sliding->mAnimKeyCtrl->mPlay) return;
    }
    ZoGUIControl* sender = args.mSender;
    // The share and studio handlers are asked in turn, and the first to return true ends the
    // click.
    if (sender == nullptr || HandleShareClick(sender) || HandleStudioClick(sender)) return;
    // Comes before the owner test because closing the notice needs no controller; only marking the
    // commit as done does.
    if (sender == mUi.btn_Bonus) {
        ShowIf(mUi.pan_TaskBonus, false);
        if (mAccountsComp != nullptr) mAccountsComp->mCommitStatus = AccountsComp::kDone;
        return;
    }
    if (mAccountsComp == nullptr) return;
    if (sender == mUi.pan_noshare_btn_Back || sender == mUi.btn_Confirm || sender == mUi.btn_Confirm1 ||
        sender == mUi.btn_Back1) {
        // The argument separates the two ways out: true for going on or back, false for playing
        // the round again.
        mAccountsComp->OutAccountsPage(true);
    } else if (sender == mUi.btn_Restart1 || sender == mUi.btn_Restart2) {
        mAccountsComp->OutAccountsPage(false);
    } else if (sender == mUi.PVEMap_Button) {
        mAccountsComp->SwitchToMonsterMap();
    }
}

void ScoreAccountsImpl::RefreshScore(int score) { SetLabelText(mUi.lab_Score, addSplit(score, 3)); }

void ScoreAccountsImpl::RefreshBonusNum(int percent) { SetLabelText(mUi.lab_BonusNum, std::to_string(percent) + "%"); }

void ScoreAccountsImpl::RefreshComboNum(int combo) { SetLabelText(mUi.lab_ComboNum, std::to_string(combo)); }

void ScoreAccountsImpl::RefreshCurrentLevel(int level) {
    // With a maximum of 50, a level of 53 is shown as 50. RefreshExpBar later reads this capped
    // text back.
    SetLabelText(mUi.lab_CurLevel, std::to_string(std::min(level, TopLevel())));
}

void ScoreAccountsImpl::RefreshNewExp(int exp, int percent) {
    ShowIf(mUi.lab_GetEXP, true);
    SetLabelText(mUi.lab_GetEXP, "+" + addSplit(exp, 3));
    // The bar takes its level from lab_CurLevel, so RefreshCurrentLevel must have run for the new
    // level before this call.
    RefreshExpBar(percent);
}

void ScoreAccountsImpl::RefreshExpBar(int percent) {
    // An empty or non-numeric level label counts as level 0.
    const int level = std::atoi(mUi.lab_CurLevel->GetTextA().c_str());
    ShowIf(mUi.PBar_EXP, true);
    // The bar is pinned full only at the top level with 100 or more. Below the top, 45 gives "45%"
    // and a progress of 0.45, and 100 is drawn the same way without the flourish.
    if (level < TopLevel() || percent < 100) {
        SetLabelText(mUi.PBar_EXP, std::to_string(percent) + "%");
        mUi.PBar_EXP->SetProgress(static_cast<float>(percent / 100.0));
        return;
    }
    SetLabelText(mUi.PBar_EXP, "100%");
    mUi.PBar_EXP->SetProgress(1.0f);
    // Exactly 100 plays the flourish. A larger value, such as 130 at the top level, shows "100%"
    // without it.
    if (percent == 100) Restart(mUi.pan_Ani_EXP);
}

void ScoreAccountsImpl::ShowFullExpAction() { Restart(mUi.pan_Ani_EXP); }

void ScoreAccountsImpl::RefreshBestScore(int best, bool) {
    // The title picture waits for ShowBestScoreAction, so showing the best score alone does not
    // announce a record.
    ShowIf(mUi.picc_hightitle, false);
    ShowIf(mUi.lab_ScoreTip, true);
    ShowIf(mUi.lab_ScoreNum, true);
    SetLabelText(mUi.lab_ScoreNum, addSplit(best, 3));
}

void ScoreAccountsImpl::ShowBestScore(bool show) {
    ShowIf(mUi.lab_ScoreTip, show);
    ShowIf(mUi.lab_ScoreNum, show);
}

void ScoreAccountsImpl::ShowBestScoreAction(bool, bool record) {
    // The picture is chosen before the restart, so the animation does not begin with the previous
    // result's title.
    mUi.picc_hightitle->SetIndex(record ? 1 : 0);
    Restart(mUi.picc_hightitle);
    mUi.picc_hightitle->SetShowAnimPlay();
}

void ScoreAccountsImpl::ActiveParticleBestScore() {
    if (mRibbonParticle != nullptr) mRibbonParticle->Active();
}

void ScoreAccountsImpl::SetGirlShow() {
    // The number stays hidden while the figure animates; OnEventAnimStop shows it when
    // pan_AniCombo stops.
    ShowIf(mUi.pan_ComboNum, false);
    Restart(mUi.pan_AniCombo);
}

void ScoreAccountsImpl::ShowNoAction() {
    ShowIf(mUi.pan_AniCombo, false);
    // Reaches the same end state as the finished combo animation, but leaves mComboShown
    // untouched.
    ShowIf(mUi.pan_ComboNum, !mIsBonusStage);
    ShowIf(mUi.pan_Combo, AccountsComp::GetHaveComboPrompt());
}

void ScoreAccountsImpl::RefreshPlayerAction(int index) {
    // All labels are hidden before the index changes, because ShowPlayerAction touches only the
    // label of the current index and would leave the old one showing.
    for (ZoGUILabel* label : mActionLabels) ShowIf(label, false);
    ShowIf(mUi.pic_PetAnim, false);
    mActionIndex = index;
    ShowPlayerAction(true);
}

void ScoreAccountsImpl::ShowPlayerAction(bool show) {
    Player* me = SignedInPlayer();
    PetSystem* pets = me != nullptr ? me->GetPetSystem() : nullptr;
    const std::int32_t equipped = pets != nullptr ? PetAttackQueue(pets->GetAttackQueue()).GetEquiptPet(0) : -1;
    // An equipped pet takes the figure's place, and the action labels are then not used at all.
    if (equipped != -1) {
        if (!show) {
            ShowIf(mUi.pic_PetAnim, false);
            return;
        }
        const PetInfo* info = pets->FindPetInfo(equipped);
        ShowIf(mUi.pic_PetAnim, true);
        // A pet that is equipped but unknown to the pet system still animates, with type 0.
        pets->SetAnimationWithPetAvatar(mUi.pic_PetAnim, 1, info != nullptr ? info->typeId : 0, 1.0f);
        return;
    }
    // The range test comes before the cast because -1, the value OnShow passes, would become a
    // huge index.
    if (mActionIndex >= 0 && mActionIndex < static_cast<std::int32_t>(mActionLabels.size()))
        ShowIf(mActionLabels[static_cast<std::size_t>(mActionIndex)], show);
}

void ScoreAccountsImpl::SayNotBelieve(bool show) {
    if (show) {
        PlayShowKeys(mUi.lab_tips250);
    } else {
        ShowIf(mUi.lab_tips250, false);
    }
}

void ScoreAccountsImpl::SetSayToPlayer(bool, const std::string&) {}

void ScoreAccountsImpl::SetButtonState(int state) {
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.pan_noshare), static_cast<ZoGUIControl*>(mUi.pan_share),
          static_cast<ZoGUIControl*>(mUi.btn_Confirm), static_cast<ZoGUIControl*>(mUi.btn_Confirm1),
          static_cast<ZoGUIControl*>(mUi.btn_Restart1), static_cast<ZoGUIControl*>(mUi.btn_Restart2),
          static_cast<ZoGUIControl*>(mUi.btn_CpShare), static_cast<ZoGUIControl*>(mUi.btn_KoShare),
          static_cast<ZoGUIControl*>(mUi.pic_AniShare)}) {
        // Everything is hidden first, so the cases below name only what they show, and a state
        // that matches none leaves the page without these buttons.
        ShowIf(control, false);
    }
    Player* me = SignedInPlayer();
    const bool sharingOff = me != nullptr && me->mLoginSwitch8;
    // With sharing off the share states keep their own end button: go on for 2, play again for 3.
    if (sharingOff && state == BtnConfirmShare) state = BtnConfirm;
    if (sharingOff && state == BtnRestartShare) state = BtnRestart;
    switch (state) {
        case BtnConfirm:
            ShowIf(mUi.pan_noshare, true);
            ShowIf(mUi.btn_Confirm, true);
            ShowIf(mUi.pan_noshare_btn_Back, false);
            break;
        case BtnRestart:
            ShowIf(mUi.pan_noshare, true);
            ShowIf(mUi.btn_Restart1, true);
            ShowIf(mUi.pan_noshare_btn_Back, true);
            break;
        case BtnConfirmShare:
        case BtnRestartShare: {
            ShowIf(mUi.pan_share, true);
            // The two share states differ only in this button; the panel and the share button are
            // common to both.
            ShowIf(state == BtnConfirmShare ? mUi.btn_Confirm1 : mUi.btn_Restart2, true);
            ShowIf(mUi.btn_Back1, false);
            ZoGUIButton* share =
                CvPlatformUtil::GetIns()->GetLoginPlatform() == kChatPlatform ? mUi.btn_CpShare : mUi.btn_KoShare;
            if (share != nullptr) {
                share->Show(true);
                share->SetShowAnimPlay();
            }
            break;
        }
        default:
            break;
    }
}

void ScoreAccountsImpl::resertAllText() {
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.lab_ScoreNum), static_cast<ZoGUIControl*>(mUi.lab_BonusNum),
          static_cast<ZoGUIControl*>(mUi.lab_ComboNum), static_cast<ZoGUIControl*>(mUi.lab_CurLevel),
          static_cast<ZoGUIControl*>(mUi.PBar_EXP), static_cast<ZoGUIControl*>(mUi.lab_GetEXP),
          static_cast<ZoGUIControl*>(mUi.lab_Score), static_cast<ZoGUIControl*>(mUi.lab_tips)}) {
        // Blanking lab_CurLevel also means that RefreshExpBar reads level 0 until
        // RefreshCurrentLevel writes a new one.
        SetLabelText(control, "");
    }
    mUi.PBar_EXP->SetProgress(0.0f);
    ShowIf(mUi.pan_Combo, false);
    ShowIf(mUi.lab_tips, false);
    ShowIf(mUi.lab_tips250, false);
}

ZoRect ScoreAccountsImpl::GetMonsterPhotoFrameRect() const {
    // The control's client size is resolved against the size it accepts, giving pixels. The
    // rectangle starts at 0,0, so it holds the frame's size and not its place on the page, with
    // fractions cut off.
    const ZoVector2 size = mUi.remotepic_Polaroid->mClientSZ.ToReal(mUi.remotepic_Polaroid->mAcceptSZLS);
    return ZoRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
}

void ScoreAccountsImpl::ShowMonsterMapButton() { ShowIf(mUi.PVEMap_Button, true); }

void ScoreAccountsImpl::SetMonsterScreenshot() {
    // The map button appears whether or not a photo exists; only the polaroid depends on one.
    ShowMonsterMapButton();
    const PhotoCreator* photo = PhotoCreator::sInstance;
    if (photo != nullptr && photo->GetPhoto().GetLength() > 0) {
        ShowPolaroid(photo->GetPhoto().GetData(), static_cast<std::size_t>(photo->GetPhoto().GetLength()));
    }
}

bool ScoreAccountsImpl::ShowPolaroid(const unsigned char* jpeg, std::size_t length) {
    // Empty input returns early and leaves the current picture alone, without the log line that a
    // failed decode writes.
    if (jpeg == nullptr || length == 0) return false;
    ScoreAccountsPhotoStream bytes(jpeg, static_cast<unsigned long>(length));
    ZoImageReaderJPG reader;
    ZoPixelBuffer* pixels = reader.ReadFile(&bytes);
    // The size and format are checked before mData is passed on, since CreateTexture is told to
    // read the bytes as RGBA8888.
    const bool decoded = pixels != nullptr && pixels->mFormat == ZoPixelFormat::RGBA8888 && pixels->GetWidth() > 0 &&
                         pixels->GetHeight() > 0;
    if (decoded) {
        mUi.remotepic_Polaroid->CreateTexture(pixels->GetWidth(), pixels->GetHeight(), ZoPixelFormat::RGBA8888,
                                              pixels->mData, "");
        // The source rectangle is set to the whole new picture, as its size may differ from that
        // of the one shown before.
        mUi.remotepic_Polaroid->SetSrcRT(
            ZoRect(0, 0, static_cast<int>(pixels->GetWidth()), static_cast<int>(pixels->GetHeight())));
    } else {
        ubxLog("ScoreAccountsImpl: the monster map's picture does not decode; the polaroid keeps its placeholder\n");
    }
    // The buffer belongs to this method once ReadFile returns it. It is released on both paths,
    // and only after CreateTexture has been given its pixels.
    if (pixels != nullptr) pixels->DeleteThis();
    return decoded;
}

}  // namespace VeyGame
