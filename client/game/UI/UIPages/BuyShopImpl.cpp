#include "BuyShopImpl.h"

#include "PetHomeWindowComp.h"

namespace VeyGame {

const ZoRTTI BuyShopImpl::sRTTI("BuyShopImpl", &BuyShopDesign::sRTTI);

void BuyShopImpl::OnOpenBuyHeart() {
    ++mBuyHeartOpens;
    Open(kTabHeart, "OnOpenBuyHeart");
}

void BuyShopImpl::OnOpenBuyCoin() { Open(kTabGold, "OnOpenBuyCoin"); }

void BuyShopImpl::OnOpenBuyDiamond() { Open(kTabDiamond, "OnOpenBuyDiamond"); }

void BuyShopImpl::Open(std::int32_t tab, const char* call) {
    Record(call);
    mShownTab = tab;
    Show(true);
    BringToFront();
}

void BuyShopImpl::CloseShop() {
    Record("CloseShop");
    mShownTab = kTabNone;
    Hide(true);
    const bool onlyPets = mPetHomeWindowComp != nullptr && mMainWindowComp == nullptr && mPuzzleWindowComp == nullptr &&
                          mAccountsComp == nullptr && mPuzzleAccountsComp == nullptr;
    if (onlyPets) mPetHomeWindowComp->RollBack();
}

}  // namespace VeyGame
