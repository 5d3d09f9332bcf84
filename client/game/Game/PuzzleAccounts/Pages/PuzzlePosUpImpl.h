#pragma once

#include <string>

#include "PosUpPage.h"
#include "PuzzlePosInfo.h"
#include "PuzzlePosUpDesign.h"

namespace VeyGame {

class PuzzleAccountsComp;

// The level mode's passed-a-friend page (page type 171): the overtaking page on its binder. The
// result component fills the rows and owns it (mPuzzleAccountsComp, not owned); after the last
// friend the result scene ends for the level map or the weekly contest. The player's own card shows
// rank -1 blank. Main thread only.
class PuzzlePosUpImpl : public PosUpPage<PuzzlePosUpDesign, PanelType_PuzzlePosUp> {
public:
    inline static const ZoRTTI sRTTI{"PuzzlePosUpImpl", &VeyWindow::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    PuzzleAccountsComp* mPuzzleAccountsComp = nullptr;

protected:
    // The two cards to the steps.
    void OnBound() override;
    bool HasOwner() const override { return mPuzzleAccountsComp != nullptr; }
    Talum::Entity* OwnerEntity() const override;
    void Leave() override;
    void SendShare(const std::string& openId, const std::string& name) override;
    bool OwnRankMayBeBlank() const override { return true; }
};

}  // namespace VeyGame
