/*
 * Fills in what the timed round's page adds to the shared overtaking steps: the player's and the
 * friend's card controls, and an owner, mAccountsComp, that hears the sounds and handles leaving
 * and sharing.
 */
#include "PosUpImpl.h"

#include "AccountsComp.h"

namespace VeyGame {

void PosUpImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    PosUpDesign::OnLoadChildren(args);
    BindSteps({m_pan_UpRank, m_lab_UPName, m_lab_UPScore, m_lab_UPRank, m_lab_UPRankL, m_pic_User, m_pic_Defaule,
               m_pic_UpRichIcon, m_picc_Upbordercover, m_picc_UpKoVIPIcon},
              {m_pan_DownRank, m_lab_DownName, m_lab_DownScore, m_lab_DownRank, m_lab_DownRankL, m_pic_OtherUser,
               m_pic_OtherDefaule, m_pic_DownRichIcon, m_picc_Downbordercover, m_picc_DownKoVIPIcon});
}

Talum::Entity* PosUpImpl::OwnerEntity() const {
    return mAccountsComp != nullptr ? mAccountsComp->GetEntity() : nullptr;
}

// Needs a non-null mAccountsComp, so callers check for an owner first.
void PosUpImpl::Leave() { mAccountsComp->OutPosUpPage(); }

void PosUpImpl::SendShare(const std::string& openId, const std::string& name) {
    mAccountsComp->BringSurpassDialog(openId, name);
}

}  // namespace VeyGame
