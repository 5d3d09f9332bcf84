#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameCoinPromotionViewController.h"
#include "NamedNotificationCenter.h"
#include "UIH5ViewController.h"
#include "UIResultViewController.h"
#include "UIViewController.h"
#include "VqGlobalInfoManager.h"

class Picture;

namespace ui {
class ImageView;
class ProgressHud;
}  // namespace ui

namespace Corvane {
namespace Tally {
namespace IAP {

class GameProductModel;
class PayGoodsResovle;
class RequestInfo;
class UITallyLoadingView;
class Utpmpinfo;

// The pay flow's side of the mall container. The optional operations do nothing by default.
class UITotalViewControllerDelegate {
public:
    // A product of the native mall was chosen; null when the chosen row holds no valid product.
    virtual void onRequstPay(const std::shared_ptr<GameProductModel>& product) = 0;
    // The H5 mall asked to pay for a product; itemCount is the product's coin count.
    virtual void onH5RequestPayProduct(const std::string& productId, const std::string& itemCount,
                                       const std::string& zoneId, bool deposit, const std::string& productType) = 0;
    virtual void onRefreshRepay() = 0;
    virtual void onUITotalViewWillOpened() {}
    virtual void onUITotalViewDidClosed() {}
    virtual void onH5LoadSucess(const std::string&) {}
    virtual void onH5PageError(const std::string&, const VqError&) {}
    virtual void onH5PageLoadError(const std::string&, const VqError&) {}

protected:
    ~UITotalViewControllerDelegate() = default;
};

// The payment SDK's one modal screen: presented over the game's controller (from
// VqGlobalInfoManager's parentVc) on a dimmed background, it hosts one child at a time - the
// native mall, the native result or an H5 page - slides between them, shows the waiting and
// message overlays and reports every choice of the user to its delegate. Main thread.
class UITotalViewController : public ui::ViewController,
                              public GameCoinPromotionViewControllerDelegate,
                              public UIResultViewControllerDelegate,
                              public UIH5ViewControllerDelegate {
public:
    // Child types, also the tags of the children's views.
    enum ChildType { kNone = 0, kNativeMall = 1, kNativeResult = 2, kH5Mall = 3, kH5Result = 4 };
    static constexpr double kSlideSeconds = 0.4;

    static std::shared_ptr<UITotalViewController> totalControllerWithGameCoinIcon(const std::shared_ptr<Picture>& icon,
                                                                                  const std::string& productName);
    UITotalViewController(const std::shared_ptr<Picture>& icon, const std::string& productName);
    ~UITotalViewController() override;

    void setInfo(const std::shared_ptr<RequestInfo>& info) { mInfo = info; }
    const std::shared_ptr<RequestInfo>& info() const { return mInfo; }
    void setGoodsResolve(const std::shared_ptr<PayGoodsResovle>& goodsResolve);
    const std::shared_ptr<PayGoodsResovle>& goodsResolve() const { return mGoodsResolve; }
    // Presents the container over the parent controller; without one it logs and does nothing
    // (completion never runs).
    using ui::ViewController::presentViewController;
    void presentViewController(std::function<void()> completion);
    void showMall(bool show);
    // The currency was delivered: shows the result of the product being bought.
    void setPaySucceded();
    void showWaitingHud(bool animated, const std::string& message, const std::string& detailMessage);
    void showMessageHud(bool animated, const std::string& message, const std::string& detailMessage);
    void hideHud(bool animated);
    void hideHud(bool animated, double afterDelay);
    void dismiss(std::function<void()> completion);
    void onJbCancelWithOfferId(const std::string& offerId, const std::string& productId);
    void onJbPaySuccessWithOfferId(const std::string& offerId, const std::string& productId,
                                   const std::string& saveNumber, const std::string& saveType);

    bool isRepaying() const { return mIsRepaying; }
    void setIsRepaying(bool repaying) { mIsRepaying = repaying; }
    int32_t currentProductModelIndexToPay() const { return mCurrentProductModelIndexToPay; }
    void setCurrentProductModelIndexToPay(int32_t index) { mCurrentProductModelIndexToPay = index; }
    const std::shared_ptr<Picture>& icon() const { return mIcon; }
    void setIcon(const std::shared_ptr<Picture>& icon) { mIcon = icon; }
    const std::string& productName() const { return mProductName; }
    void setProductName(const std::string& name) { mProductName = name; }
    UITotalViewControllerDelegate* delegate = nullptr;  // not owned: the pay flow

    // State the pay flow and tests read.
    int32_t currentType() const { return mCurrentType; }
    bool isShowing() const { return mShow; }
    bool isResultShowing() const { return mResultShow; }
    bool isPaying() const { return mIsPaying; }
    ui::ProgressHud* hud() const { return mHud.get(); }
    UITallyLoadingView* loadingView() const { return mLoadingView.get(); }
    // The cached child of a type (made on first use).
    std::shared_ptr<ui::ViewController> getViewController(int32_t type);
    size_t cachedChildren() const { return mChildren.size(); }
    uint32_t supportedInterfaceOrientations() const;
    bool shouldAutorotateToInterfaceOrientation(int orientation) const;
    bool shouldAutorotate() const { return false; }
    // The screen's frame of the children.
    ui::Rect getFrame() const;
    void resignActive();
    void becomeActive();

    // The first-purchase text of a promotion tier; empty without one.
    static std::string constructFirstChargePromotionString(const std::shared_ptr<Utpmpinfo>& info,
                                                           const std::string& productName);

    // Children's events.
    void onRequstPay(uint32_t index) override;
    void onGameCoinPromotionViewClosed() override;
    void onReturnToGame() override;
    void onContinueToBuy() override;
    void onClose() override;
    void onH5RequestPayProduct(const std::string& productId, const std::string& zoneId, bool deposit,
                               const std::string& productType) override;
    void onPageError(const std::string& page, const VqError& error) override;
    void onPageLoadError(const std::string& page, const VqError& error) override;
    void onPageRefresh(const std::string& page) override;
    void onPageLoadSucess(const std::string& page) override;
    void onRepay() override;

    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

protected:
    std::shared_ptr<ui::View> loadView() override;
    void viewDidLoad() override;

private:
    ui::ViewController* CurrentChild();
    void SetChildTouches(bool enabled);
    void Attach(const std::shared_ptr<ui::ViewController>& child);
    void Detach(ui::ViewController* child);
    void showRepayUI();
    void SlideTo(int32_t type, float x, bool left, int32_t typeAfter, bool resultShowAfter);
    void animateInController(ui::ViewController* in, ui::ViewController* out, bool left);
    void LoadH5(int32_t type, const std::string& path);
    bool Landscape(int orientation) const { return orientation == 3 || orientation == 4; }
    static int StatusBarOrientation();
    std::shared_ptr<GameProductModel> ProductAt(int32_t index) const;

    std::shared_ptr<PayGoodsResovle> mGoodsResolve;
    int32_t mCurrentProductModelIndexToPay = -1;
    int32_t mCurrentType = kNone;
    std::vector<std::shared_ptr<ui::ViewController>> mChildren;
    std::shared_ptr<ui::ProgressHud> mHud;
    std::shared_ptr<UITallyLoadingView> mLoadingView;
    std::shared_ptr<ui::ImageView> mInfoImageView;
    bool mShow = false;
    bool mResultShow = false;
    bool mIsPaying = false;
    int mInitialOrientation = 1;
    int mLastOrientation = 1;
    ui::ViewController* mTop = nullptr;  // not owned
    bool mIsRepaying = false;
    std::shared_ptr<Picture> mIcon;
    std::string mProductName;
    std::shared_ptr<RequestInfo> mInfo;
    NamedNotificationCenter::ObserverId mResignObserver = 0;
    NamedNotificationCenter::ObserverId mActiveObserver = 0;
    std::shared_ptr<bool> mAlive;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
