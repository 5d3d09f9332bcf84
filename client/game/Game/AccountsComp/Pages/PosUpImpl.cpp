/*
 * Connects the shared overtaking page to this design's controls and to AccountsComp: binding hands
 * over the two cards, and the page's exits and shares are forwarded to the controller.
 */
#include "PosUpImpl.h"

#include "AccountsComp.h"

namespace VeyGame {

void PosUpImpl::OnBound() {
    BindSteps(
        {mUi.pan_UpRank, mUi.lab_UPName, mUi.lab_UPScore, mUi.lab_UPRank, mUi.lab_UPRankL, mUi.pic_User,
         mUi.pic_Defaule, mUi.pan_UpRank_pic_RichIcon, mUi.pan_UpRank_picc_bordercover, mUi.pan_UpRank_picc_KoVIPIcon},
        {mUi.pan_DownRank, mUi.lab_DownName, mUi.lab_DownScore, mUi.lab_DownRank, mUi.lab_DownRankL, mUi.pic_OtherUser,
         mUi.pic_OtherDefaule, mUi.pan_DownRank_pic_RichIcon, mUi.pan_DownRank_picc_bordercover,
         mUi.pan_DownRank_picc_KoVIPIcon});
}

Talum::Entity* PosUpImpl::OwnerEntity() const {
    return mAccountsComp != nullptr ? mAccountsComp->GetEntity() : nullptr;
}

// Needs mAccountsComp to be set, as SendShare does; HasOwner tells whether it is.
void PosUpImpl::Leave() { mAccountsComp->OutPosUpPage(); }

void PosUpImpl::SendShare(const std::string& openId, const std::string& name) {
    mAccountsComp->BringSurpassDialog(openId, name);
}

}  // namespace VeyGame
