#pragma once

#include <cstdint>
#include <string>

#include "StorePayments.h"

namespace VeyGame {

// The app's answers to what the buy shop asks: the store control and the payment bridge. The game
// object registers the one instance when it is made and takes it back when it goes.
class GameStorePayments : public StorePayments {
public:
    static GameStorePayments& Instance();

    void RequesetProductList(bool showError) override;
    void PayforOneTypeProduct(const std::string& productId) override;
    void GoPay(std::int32_t diamonds) override;
    void LaunchMp() override;
    StorePromotion Promotion() const override;
    void ClearPromotion() override;
};

}  // namespace VeyGame
