#include "AccountsComp.h"
#include "BuyShopImpl.h"
#include "PanelCenter.h"
#include "PuzzleCommonHeadImpl.h"

namespace VeyGame {

void AccountsComp::EnterPetHome() {
    if (PanelCenter::self != nullptr) {
        if (auto* shop = ZoDynamicCast<BuyShopImpl>(PanelCenter::self->GetPanel(PanelType_BuyShop, true))) {
            shop->ForgetOwners();
            shop->mAccountsComp = this;
        }
        if (auto* head =
                ZoDynamicCast<PuzzleCommonHeadImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true))) {
            head->SetHeartButton(true);
        }
    }
    PostEvent(kEventPetHomeFromResult);
    PostEvent(kEventPetHomeMatchMark);
}

void AccountsComp::HidePetHome() { PostEvent(kEventPetHomeClose); }

}  // namespace VeyGame
