#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PayEntities.h"
#include "VqGlobalInfoManager.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// One product of the mall, filled from the goods reply.
class GameProductModel {
public:
    static std::shared_ptr<GameProductModel> gameProductModel(const VqText& name, const VqText& productId,
                                                              const VqText& price, const VqText& coinCount,
                                                              const VqText& exCoinCount, const VqText& sendExt);

    VqText name;
    VqText productId;
    VqText price;
    VqText coinCount;    // the pay item when the product is bought
    VqText exCoinCount;  // extra currency of a promotion
    VqText sendExt;
    std::vector<std::shared_ptr<MpGoodsInfo>> gamePropertiesPresented;

    // Orders by the integer part of the prices: -1, 0 or 1.
    int myCompare(const GameProductModel& other) const;
    std::shared_ptr<GameProductModel> mutableCopy() const;
};

// The mall's product list.
class GameProductsModel {
public:
    static std::shared_ptr<GameProductsModel> gameProductsModel(const VqText& name, const VqText& promotionMessage);

    VqText name;
    VqText promotionMessage;
    std::vector<std::shared_ptr<GameProductModel>> products;  // in server order
    std::shared_ptr<Utpmpinfo> firstChargeInfo;               // the first-purchase promotion, or none

    std::shared_ptr<GameProductsModel> mutableCopy() const;
};

// What the store purchase tool reads out of a receipt.
class ReceiptInfo {
public:
    VqText ProductId;
    VqText Transactionid;  // the original transaction's id
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
