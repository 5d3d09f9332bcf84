#include "PuzzleAccountsComp.h"

#include "ControlLookup.h"
#include "PanelCenter.h"
#include "PuzzleToolTipsImpl.h"

namespace VeyGame {

const Talum::RTTI PuzzleAccountsComp::sRTTI("PuzzleAccountsComp", &Talum::GUIComponent::sRTTI);

void PuzzleAccountsComp::OnFinalize() {
    GUIComponent::OnFinalize();
    if (PanelCenter::self == nullptr) return;
    mToolTips =
        ZoDynamicCast<PuzzleToolTipsImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleToolTips, true));
    if (mToolTips == nullptr) return;
    mToolTips->mPuzzleAccountsComp = this;
    SetVisibleAtOnce(mToolTips, false);
}

void PuzzleAccountsComp::OnDestroy() {
    if (PanelCenter::self != nullptr) {
        auto* page =
            ZoDynamicCast<PuzzleToolTipsImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleToolTips, false));
        if (page != nullptr && page->mPuzzleAccountsComp == this) page->mPuzzleAccountsComp = nullptr;
    }
    mToolTips = nullptr;
    GUIComponent::OnDestroy();
}

bool PuzzleAccountsComp::NeedPuzzlePropertyGuid() const {
    return mLost && mFailCount >= kFailuresBeforeOffer && mToolTipsShown < kMostOffers &&
           mToolTips != nullptr && mToolTips->CanOffer();
}

void PuzzleAccountsComp::ShowPuzzleToolTips() {
    if (mToolTips == nullptr) return;
    mToolTips->RefreshToolTipsPropUI();
    mToolTips->BringToFront();
    mToolTips->ControlShow();
    ++mToolTipsShown;
}

}  // namespace VeyGame
