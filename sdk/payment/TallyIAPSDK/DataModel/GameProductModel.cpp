/*
 * Builds, compares and copies the mall's products and the list that holds them. Copying a list
 * copies its products, which copy their presented goods in turn, so changing a product or gift in
 * the copy leaves the original alone.
 */
#include "GameProductModel.h"

namespace Corvane {
namespace Tally {
namespace IAP {

std::shared_ptr<GameProductModel> GameProductModel::gameProductModel(const VqText& name, const VqText& productId,
                                                                     const VqText& price, const VqText& coinCount,
                                                                     const VqText& exCoinCount, const VqText& sendExt) {
    auto product = std::make_shared<GameProductModel>();
    product->name = name;
    product->productId = productId;
    product->price = price;
    product->coinCount = coinCount;
    product->exCoinCount = exCoinCount;
    product->sendExt = sendExt;
    return product;
}

int GameProductModel::myCompare(const GameProductModel& other) const {
    // An absent price is compared as an empty text.
    return VqCompareIntegers(price.value_or(std::string()), other.price.value_or(std::string()));
}

std::shared_ptr<GameProductModel> GameProductModel::mutableCopy() const {
    auto copy = std::make_shared<GameProductModel>();
    copy->name = name;
    copy->price = price;
    copy->coinCount = coinCount;
    copy->exCoinCount = exCoinCount;
    copy->productId = productId;
    // An empty sendExt becomes absent in the copy, so code that tells the two apart may see a
    // difference from the source.
    if (sendExt && !sendExt->empty()) copy->sendExt = sendExt;
    for (const auto& gift : gamePropertiesPresented) {
        // A null gift becomes a default MpGoodsInfo, which keeps the number and positions of the
        // gifts.
        auto item = std::make_shared<MpGoodsInfo>();
        if (gift) *item = *gift;
        copy->gamePropertiesPresented.push_back(item);
    }
    return copy;
}

std::shared_ptr<GameProductsModel> GameProductsModel::gameProductsModel(const VqText& name,
                                                                        const VqText& promotionMessage) {
    auto list = std::make_shared<GameProductsModel>();
    list->name = name;
    list->promotionMessage = promotionMessage;
    return list;
}

std::shared_ptr<GameProductsModel> GameProductsModel::mutableCopy() const {
    auto copy = std::make_shared<GameProductsModel>();
    copy->name = name;
    copy->promotionMessage = promotionMessage;
    for (const auto& product : products) {
        // Null products are left out, so positions can shift: a list of A, null, B is copied as A,
        // B.
        if (product) copy->products.push_back(product->mutableCopy());
    }
    if (firstChargeInfo) copy->firstChargeInfo = firstChargeInfo->mutableCopy();
    return copy;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
