#pragma once

#include <cstdint>
#include <memory>

#include "UIGameCoinPromotionView.h"
#include "UIViewController.h"

class Picture;

namespace Corvane {
namespace Tally {
namespace IAP {

class PayGoodsResovle;

// The container's side of the native mall.
class GameCoinPromotionViewControllerDelegate {
public:
    // kNoProduct when the chosen row holds no valid product.
    virtual void onRequstPay(uint32_t index) = 0;
    virtual void onGameCoinPromotionViewClosed() = 0;

protected:
    ~GameCoinPromotionViewControllerDelegate() = default;
};

// The native mall: a child controller whose view lists the products of the goods reply.
class GameCoinPromotionViewController : public ui::ViewController,
                                        public UIGameCoinPromotionViewDelegate,
                                        public UIGameCoinPromotionViewDatasource {
public:
    static constexpr uint32_t kNoProduct = 0xFFFFFFFFu;

    static std::shared_ptr<GameCoinPromotionViewController> gameCoinPromotionControllerWithOrientation(
        int orientation, const std::shared_ptr<Picture>& gameCoinIcon);
    GameCoinPromotionViewController(int orientation, const std::shared_ptr<Picture>& gameCoinIcon);

    void update();
    void setGoodsResolve(const std::shared_ptr<PayGoodsResovle>& goodsResolve) { mGoodsResolve = goodsResolve; }
    const std::shared_ptr<PayGoodsResovle>& goodsResolve() const { return mGoodsResolve; }
    UIGameCoinPromotionView* promotionView() const { return mPromotionView.get(); }
    // 1 shifted by the orientation (1 to 4), else the portrait mask.
    uint32_t supportedInterfaceOrientations() const;
    bool shouldAutorotateToInterfaceOrientation(int orientation) const { return orientation == mOrientation; }
    GameCoinPromotionViewControllerDelegate* delegate = nullptr;  // not owned: the container

    uint32_t productCount() override;
    VqText produceName() override;
    std::shared_ptr<Picture> gameCoinIcon() override { return mIcon; }
    std::shared_ptr<GameProductModel> gameProductModelAtIndex(uint32_t index) override;
    VqText promotionMessege() override;
    void onRequestPay(uint32_t index) override;
    void onClose() override;

protected:
    std::shared_ptr<ui::View> loadView() override { return mPromotionView; }

private:
    std::shared_ptr<UIGameCoinPromotionView> mPromotionView;
    std::shared_ptr<Picture> mIcon;
    int mOrientation;
    std::shared_ptr<PayGoodsResovle> mGoodsResolve;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
