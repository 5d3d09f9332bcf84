#include "GameCoinPromotionViewController.h"

#include "GameProductModel.h"
#include "PayMallCommands.h"

namespace Corvane {
namespace Tally {
namespace IAP {

std::shared_ptr<GameCoinPromotionViewController>
GameCoinPromotionViewController::gameCoinPromotionControllerWithOrientation(
    int orientation, const std::shared_ptr<Picture>& gameCoinIcon) {
    return std::make_shared<GameCoinPromotionViewController>(orientation, gameCoinIcon);
}

GameCoinPromotionViewController::GameCoinPromotionViewController(int orientation,
                                                                 const std::shared_ptr<Picture>& gameCoinIcon)
    : mPromotionView(std::make_shared<UIGameCoinPromotionView>(orientation)),
      mIcon(gameCoinIcon),
      mOrientation(orientation) {
    mPromotionView->delegate = this;
    mPromotionView->datasource = this;
}

void GameCoinPromotionViewController::update() { mPromotionView->update(); }

uint32_t GameCoinPromotionViewController::supportedInterfaceOrientations() const {
    return mOrientation >= 1 && mOrientation <= 4 ? 1u << mOrientation : 1u << 1;
}

uint32_t GameCoinPromotionViewController::productCount() {
    return mGoodsResolve && mGoodsResolve->Products ? uint32_t(mGoodsResolve->Products->products.size()) : 0;
}

VqText GameCoinPromotionViewController::produceName() {
    return mGoodsResolve && mGoodsResolve->Products ? mGoodsResolve->Products->name : VqText();
}

VqText GameCoinPromotionViewController::promotionMessege() {
    return mGoodsResolve && mGoodsResolve->Products ? mGoodsResolve->Products->promotionMessage : VqText();
}

std::shared_ptr<GameProductModel> GameCoinPromotionViewController::gameProductModelAtIndex(uint32_t index) {
    if (index >= productCount()) return nullptr;
    return mGoodsResolve->Products->products[index];
}

void GameCoinPromotionViewController::onRequestPay(uint32_t index) {
    if (!delegate) return;
    std::shared_ptr<GameProductModel> product = gameProductModelAtIndex(index);
    const bool valid = product && product->productId && !product->productId->empty();
    delegate->onRequstPay(valid ? index : kNoProduct);
}

void GameCoinPromotionViewController::onClose() {
    if (delegate) delegate->onGameCoinPromotionViewClosed();
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
