/*
 * Ties the passed-a-friend page to its result component: it binds the controls of the two cards
 * and hands share and leave orders on. Leave and SendShare need mPuzzleAccountsComp to be set.
 */
#include "PuzzlePosUpImpl.h"

#include "Game.h"
#include "PuzzleAccountsComp.h"
#include "WorldLoader.h"

namespace VeyGame {

void PuzzlePosUpImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    PuzzlePosUpDesign::OnLoadChildren(args);
    // Both lists name the same parts in the same order, so a change in one needs its counterpart
    // in the other.
    BindSteps({m_pan_UpRank, m_lab_UPName, m_lab_UPScore, m_lab_UPRank, m_lab_UPRankL, m_pic_UpUser, m_pic_UpDefaule,
               m_pic_UpRichIcon, m_picc_Upbordercover, nullptr},
              {m_pan_DownRank, m_lab_DownName, m_lab_DownScore, m_lab_DownRank, m_lab_DownRankL, m_pic_DownUser,
               m_pic_DownDefaule, m_pic_DownRichIcon, m_picc_Downbordercover, nullptr});
}

Talum::Entity* PuzzlePosUpImpl::OwnerEntity() const {
    return mPuzzleAccountsComp != nullptr ? mPuzzleAccountsComp->GetEntity() : nullptr;
}

void PuzzlePosUpImpl::Leave() {
    // Read before OutPuzzlePosUpPage, so the choice of scene does not depend on the component's
    // state after that call.
    const bool weekly = mPuzzleAccountsComp->IsWeekGame();
    mPuzzleAccountsComp->OutPuzzlePosUpPage();
    WorldLoader* loader = Game::self != nullptr ? Game::self->GetWorldLoader() : nullptr;
    if (loader == nullptr) return;
    if (weekly) {
        loader->EnterWeekGame();
    } else {
        loader->EnterPuzzle();
    }
}

void PuzzlePosUpImpl::SendShare(const std::string& openId, const std::string& name) {
    mPuzzleAccountsComp->BringSurpassDialog(openId, name);
}

}  // namespace VeyGame
