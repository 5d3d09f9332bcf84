#pragma once

#include <string>

#include "PosUpDesign.h"
#include "PosUpPage.h"

namespace VeyGame {

class AccountsComp;

// The timed round's rank-up page (page type 17): the overtaking page on its binder. The result
// controller fills the rows and owns it (mAccountsComp, not owned); after the last friend it moves
// on to the medal page or the lobby. Main thread only.
class PosUpImpl : public PosUpPage<PosUpDesign, PanelType_PosUp> {
public:
    inline static const ZoRTTI sRTTI{"PosUpImpl", &VeyWindow::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    AccountsComp* mAccountsComp = nullptr;

protected:
    // The two cards to the steps.
    void OnBound() override;
    bool HasOwner() const override { return mAccountsComp != nullptr; }
    Talum::Entity* OwnerEntity() const override;
    void Leave() override;
    void SendShare(const std::string& openId, const std::string& name) override;
};

}  // namespace VeyGame
