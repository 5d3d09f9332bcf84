/*
 * Shows the head bar and turns clicks on its three buy buttons into shop pages. The clicks go
 * through mPetHomeWindowComp and open nothing while it is null.
 */
#include "PuzzleCommonHeadImpl.h"

#include <string>

#include "ControlLookup.h"
#include "PetHomeWindowComp.h"
#include "ZoGUIButton.h"

namespace VeyGame {

const ZoRTTI PuzzleCommonHeadImpl::sRTTI("PuzzleCommonHeadImpl", &PuzzleCommonHeadDesign::sRTTI);

void PuzzleCommonHeadImpl::ControlShow(std::int32_t activityId) {
    Record("ControlShow(" + std::to_string(activityId) + ")");
    mActivityId = activityId;
    Show(true);
    BringToFront();
}

// Switches the gold and diamond buttons along with the heart button, so a caller can't block one
// purchase alone.
void PuzzleCommonHeadImpl::SetHeartButton(bool enabled) {
    Record(enabled ? "SetHeartButton(1)" : "SetHeartButton(0)");
    for (ZoGUIButton* button : {m_btn_AddHeart, m_btn_AddGold, m_btn_AddDiamond}) SetControlActive(button, enabled);
}

void PuzzleCommonHeadImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PuzzleCommonHeadDesign::OnEventButtonClick(args);
    // The base class has handled the click by now; a sender other than the three buttons falls
    // through without effect.
    if (mPetHomeWindowComp == nullptr || args.mSender == nullptr) return;
    if (args.mSender == m_btn_AddHeart) {
        mPetHomeWindowComp->EnterPuzzleBuyShop(kWndShopHeart, true);
    } else if (args.mSender == m_btn_AddGold) {
        mPetHomeWindowComp->EnterPuzzleBuyShop(kWndShopGold, true);
    } else if (args.mSender == m_btn_AddDiamond) {
        mPetHomeWindowComp->EnterPuzzleBuyShop(kWndShopDiamond, true);
    }
}

}  // namespace VeyGame
