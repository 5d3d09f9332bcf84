#include "TutorialUIImpl.h"

namespace VeyGame {

namespace {

constexpr TutorialAction kPetBattle = 25;
constexpr TutorialAction kPetVersion = 26;
constexpr TutorialAction kPetSynthesis = 33;

}  // namespace

const ZoRTTI TutorialUIImpl::sRTTI("TutorialUIImpl", &TutorialUIDesign::sRTTI);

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
    Show(false);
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
