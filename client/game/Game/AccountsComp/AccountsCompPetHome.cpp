/*
 * Opens the pet home over the result: the buy shop's owner and the head's heart button are set
 * before the two events go out, so whatever answers them finds both in place. Hiding posts one
 * event and changes nothing else.
 */
#include "AccountsComp.h"
#include "BuyShopImpl.h"
#include "GameEvent.h"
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
    PostEvent(GameEvent_PetHomeFromResult);
    PostEvent(GameEvent_PetSkillMatchMarkSet);
}

void AccountsComp::HidePetHome() { PostEvent(GameEvent_PetPagesShopOpening); }

}  // namespace VeyGame
