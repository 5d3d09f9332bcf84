/*
 * Declares the controller that wraps the native result view, together with the interface through
 * which its container hears that the user wants to leave or buy again. The controller is itself
 * the delegate of its result view and forwards those events.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "UIResultView.h"
#include "UIViewController.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// The container's side of the native result.
class UIResultViewControllerDelegate {
public:
    virtual void onReturnToGame() = 0;
    virtual void onContinueToBuy() = 0;

protected:
    // Protected, so the container can't be destroyed through this interface.
    ~UIResultViewControllerDelegate() = default;
};

// The native result: a child controller holding one result view (tag 1).
class UIResultViewController : public ui::ViewController, public UIResultViewDelegate {
public:
    static std::shared_ptr<UIResultViewController> resultViewControllerWithGoodsResolve(
        const std::shared_ptr<PayGoodsResovle>& goodsResolve, const std::shared_ptr<GameProductModel>& productModel,
        int orientation);
    UIResultViewController(const std::shared_ptr<PayGoodsResovle>& goodsResolve,
                           const std::shared_ptr<GameProductModel>& gameProductModel, int orientation);

    void setProduct(const std::shared_ptr<GameProductModel>& product);
    const std::shared_ptr<GameProductModel>& product() const { return mProduct; }
    // Loads the view if needed, as do reload and a setProduct that changes the product.
    void setRe(const std::shared_ptr<PayGoodsResovle>& re);
    const std::shared_ptr<PayGoodsResovle>& re() const;
    void reload();
    // Null until the view has loaded; it does not load it, unlike the setters.
    UIResultView* resultView() const { return mResultView.get(); }
    uint32_t supportedInterfaceOrientations() const;
    UIResultViewControllerDelegate* delegate = nullptr;  // not owned: the container

    void onReturnToGame() override;
    void onContinueToBuy() override;

protected:
    std::shared_ptr<ui::View> loadView() override;

private:
    int mOrientation;
    std::shared_ptr<GameProductModel> mProduct;
    // What loadView builds the result view from, and what re() returns.
    std::shared_ptr<PayGoodsResovle> mPendingRe;
    std::shared_ptr<UIResultView> mResultView;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
