#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace VeyGame {

// The top-up promotion the diamond shop shows, as the payment bridge holds it: known, a plain
// bonus count, top-up amount to bonus amount, and its end as "Y-M-D h-m-s" in local time.
struct StorePromotion {
    bool mPromotionReady = false;
    std::int32_t mPromotionCount = 0;
    std::map<std::int32_t, std::int32_t> mPromotionTable;
    std::string mPromotionEndTime;
};

// What the buy shop asks of the store control and the payment bridge, which sit above the page
// framework: the app implements it and registers it when it makes the game object. With none
// registered the shop asks nothing and shows no promotion. Main thread only.
class StorePayments {
public:
    virtual ~StorePayments() = default;

    // Asks the store for its product list, with a message when that fails; the prices arrive later
    // and refresh the shop.
    virtual void RequesetProductList(bool showError) = 0;
    // Buys one product of the store by its id.
    virtual void PayforOneTypeProduct(const std::string& productId) = 0;
    // The payment bridge's top-up of that many diamonds and its promotion's launch.
    virtual void GoPay(std::int32_t diamonds) = 0;
    virtual void LaunchMp() = 0;
    // The promotion as the bridge holds it now, and its end (the bridge forgets it).
    virtual StorePromotion Promotion() const = 0;
    virtual void ClearPromotion() = 0;

    // The registered hooks (not owned), or null for none.
    static void Register(StorePayments* payments);
    static StorePayments* Get();
};

}  // namespace VeyGame
