#include "TutorialUIImpl.h"

#include "ControlLookup.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

namespace {

constexpr TutorialAction kPetBattle = 25;
constexpr TutorialAction kPetVersion = 26;
constexpr TutorialAction kPetSynthesis = 33;

}  // namespace

const ZoRTTI TutorialUIImpl::sRTTI("TutorialUIImpl", &TutorialUIDesign::sRTTI);

void TutorialUIImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    TutorialUIDesign::OnLoadChildren(args);
    m_pan_FirstSendHeart = FindControl<ZoGUIPanel>(this, "pan_FirstSendHeart");
    m_btn_Continue = m_pan_FirstSendHeart != nullptr ? FindControl<ZoGUIButton>(m_pan_FirstSendHeart, "btn_Continue")
                                                     : nullptr;
}

void TutorialUIImpl::Update(float seconds) {
    TutorialUIDesign::Update(seconds);
    mDisplayTime += seconds;
}

void TutorialUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    TutorialUIDesign::OnEventButtonClick(args);
    if (mInputLocked || mDisplayTime < kMinDisplayTime || mCurrentAction == 0) return;
    if (args.mSender == nullptr || args.mSender != m_btn_Continue || mCurrentAction != kSendHeart) return;
    // One click ends the action; the director records it and hides the page.
    mInputLocked = true;
    if (m_pan_FirstSendHeart != nullptr) m_pan_FirstSendHeart->Hide(false);
    ActionEvent done;
    done.mFirst = mCurrentAction;
    mCurrentAction = 0;
    if (VeyTutorial::self != nullptr) VeyTutorial::self->FinishAction(&done);
}

void TutorialUIImpl::SkipAll() {
    ++mSkipAllCalls;
    mCurrentAction = 0;
    Hide(false);
}

void TutorialUIImpl::ShowAction(TutorialAction id) {
    mDisplayTime = 0.0f;
    mCurrentAction = id;
    mInputLocked = false;
    if (id == kPetBattle) {
        // The board below takes the moves until the first step.
        mAcceptHits = false;
        mPrevMoveTipsShown = true;
        mPostMoveTipsShown = false;
    }
    if (m_pan_FirstSendHeart != nullptr) {
        if (id == kSendHeart) {
            m_pan_FirstSendHeart->Show(false);
        } else {
            m_pan_FirstSendHeart->Hide(false);
        }
    }
    Show(false);
    BringToFront();
}

void TutorialUIImpl::StepAction() {
    if (mCurrentAction == 0 || !mVisible) return;
    switch (mCurrentAction) {
        case kPetBattle:
            StepPetBattleAction();
            break;
        case kPetVersion:
            StepPetVersionAction();
            break;
        case kPetSynthesis:
            StepPetSynAAction();
            break;
        default:
            break;
    }
}

void TutorialUIImpl::StepPetBattleAction() {
    mInputLocked = false;
    if (mPrevMoveTipsShown) {
        mAcceptHits = true;
        mPrevMoveTipsShown = false;
    } else if (mAcceptHits) {
        mPostMoveTipsShown = true;
        mDisplayTime = 0.0f;
    }
}

}  // namespace VeyGame
