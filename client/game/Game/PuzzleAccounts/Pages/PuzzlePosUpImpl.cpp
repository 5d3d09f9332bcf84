/*
 * Ties the passed-a-friend page to the result component: it hands the two cards' controls to the
 * shared page steps, passes shares on to the component and, on leaving, picks the next scene.
 */
#include "PuzzlePosUpImpl.h"

#include "PuzzleAccountsComp.h"
#include "WorldHooks.h"

namespace VeyGame {

void PuzzlePosUpImpl::OnBound() {
    BindSteps(
        {mUi.pan_UpRank, mUi.lab_UPName, mUi.lab_UPScore, mUi.lab_UPRank, mUi.lab_UPRankL, mUi.pan_UpRank_pic_User,
         mUi.pan_UpRank_pic_Defaule, mUi.pan_UpRank_pic_RichIcon, mUi.pan_UpRank_picc_bordercover, nullptr},
        {mUi.pan_DownRank, mUi.lab_DownName, mUi.lab_DownScore, mUi.lab_DownRank, mUi.lab_DownRankL,
         mUi.pan_DownRank_pic_User, mUi.pan_DownRank_pic_Defaule, mUi.pan_DownRank_pic_RichIcon,
         mUi.pan_DownRank_picc_bordercover, nullptr});
}

Talum::Entity* PuzzlePosUpImpl::OwnerEntity() const {
    return mPuzzleAccountsComp != nullptr ? mPuzzleAccountsComp->GetEntity() : nullptr;
}

void PuzzlePosUpImpl::Leave() {
    // Read before the component is told to leave the page, so the choice of scene below cannot
    // depend on what that call changes.
    const bool weekly = mPuzzleAccountsComp->IsWeekGame();
    mPuzzleAccountsComp->OutPuzzlePosUpPage();
    WorldHooks* loader = WorldHooks::Get();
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
