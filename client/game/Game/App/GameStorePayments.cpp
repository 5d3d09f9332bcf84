/*
 * Forwards the buy shop's requests to the store control and the payment bridge, holding no state
 * of its own.
 */
#include "GameStorePayments.h"

#include "CIapControl.h"
#include "CvPayUtil.h"

namespace VeyGame {

GameStorePayments& GameStorePayments::Instance() {
    static GameStorePayments payments;
    return payments;
}

void GameStorePayments::RequesetProductList(bool showError) {
    if (CIapControl* store = CIapControl::getInstance()) store->RequesetProductList(showError);
}

void GameStorePayments::PayforOneTypeProduct(const std::string& productId) {
    if (CIapControl* store = CIapControl::getInstance()) store->PayforOneTypeProduct(productId);
}

void GameStorePayments::GoPay(std::int32_t diamonds) { CvPayUtil::GetIns()->GoPay(diamonds); }

void GameStorePayments::LaunchMp() { CvPayUtil::GetIns()->LaunchMp(); }

// Gathers the bridge's four promotion fields into one object returned by value, so the shop needs
// no access to CvPayUtil itself. Call it again to see later changes, such as those after
// ClearPromotion.
StorePromotion GameStorePayments::Promotion() const {
    const CvPayUtil* pay = CvPayUtil::GetIns();
    StorePromotion promotion;
    promotion.mPromotionReady = pay->mPromotionReady;
    promotion.mPromotionCount = pay->mPromotionCount;
    promotion.mPromotionTable = pay->mPromotionTable;
    promotion.mPromotionEndTime = pay->mPromotionEndTime;
    return promotion;
}

void GameStorePayments::ClearPromotion() { CvPayUtil::GetIns()->Clear(); }

}  // namespace VeyGame
