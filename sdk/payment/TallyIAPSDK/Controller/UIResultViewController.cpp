/*
 * Hosts one native result view inside a child controller and passes its two button events up to
 * the container. The resolve and product are kept here as well as in the view, so they can be set
 * before the view exists. The setters and reload first call view(), which makes loadView build the
 * result view from the stored values.
 */
#include "UIResultViewController.h"

#include "CommonUtility.h"
#include "DeviceSettings.h"

namespace Corvane {
namespace Tally {
namespace IAP {

std::shared_ptr<UIResultViewController> UIResultViewController::resultViewControllerWithGoodsResolve(
    const std::shared_ptr<PayGoodsResovle>& goodsResolve, const std::shared_ptr<GameProductModel>& productModel,
    int orientation) {
    return std::make_shared<UIResultViewController>(goodsResolve, productModel, orientation);
}

UIResultViewController::UIResultViewController(const std::shared_ptr<PayGoodsResovle>& goodsResolve,
                                               const std::shared_ptr<GameProductModel>& gameProductModel,
                                               int orientation)
    : mOrientation(orientation), mProduct(gameProductModel), mPendingRe(goodsResolve) {}

std::shared_ptr<ui::View> UIResultViewController::loadView() {
    std::shared_ptr<ui::View> view = ui::ViewController::loadView();
    view->backgroundColor = ui::Color::Clear();
    // The frame inside the controller's view, on the systems this runs as: below the status bar.
    const ui::Size pad = CommonUtility::isPad() ? ui::Size{100, 100} : [this]() {
        const ui::Size ratio = CommonUtility::getSizeRatio(mOrientation);
        return ui::Size{10 * ratio.width, 10 * ratio.height};
    }();
    const float bar = DeviceSettings::Get()->statusBarHeight();
    const ui::Rect b = view->bounds();
    // The bar is taken off twice, unlike on the web page: a height of 800 with a bar of 20 and a
    // padding of 10 gives y = 30 and a height of 740.
    const ui::Rect frame{pad.width, pad.height + bar, b.width - 2 * pad.width, b.height - 2 * bar - 2 * pad.height};
    mResultView = std::make_shared<UIResultView>(frame, mPendingRe, mProduct, mOrientation);
    mResultView->delegate = this;
    mResultView->tag = 1;
    view->addSubview(mResultView);
    return view;
}

void UIResultViewController::setProduct(const std::shared_ptr<GameProductModel>& product) {
    // Compares pointers, so a model changed in place goes unnoticed here and needs reload.
    if (product == mProduct) return;
    mProduct = product;
    view();
    mResultView->setProduct(product);
}

void UIResultViewController::setRe(const std::shared_ptr<PayGoodsResovle>& re) {
    // Stored before view(), so a view loaded by that call is already built with the new value.
    mPendingRe = re;
    view();
    mResultView->setRe(re);
}

const std::shared_ptr<PayGoodsResovle>& UIResultViewController::re() const { return mPendingRe; }

void UIResultViewController::reload() {
    view();
    mResultView->reload();
}

uint32_t UIResultViewController::supportedInterfaceOrientations() const {
    // The mask has the bit of the orientation's number: 3 gives 8. A value outside 1 to 4 falls
    // back to portrait, which is 2.
    return mOrientation >= 1 && mOrientation <= 4 ? 1u << mOrientation : 1u << 1;
}

void UIResultViewController::onReturnToGame() {
    if (delegate) delegate->onReturnToGame();
}

void UIResultViewController::onContinueToBuy() {
    if (delegate) delegate->onContinueToBuy();
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
