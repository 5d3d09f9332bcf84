// The pay flow's steps on the mall container. Every step does nothing while no container is open.
#include "CommonUtility.h"
#include "IAPPayHelper.h"
#include "MainQueue.h"
#include "PayMallCommands.h"
#include "UITotalViewController.h"
#include "VqGlobalInfoManager.h"
#include "VqSingleton.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {
// The main queue's timers count in microseconds, so a delay of 2 seconds is passed as 2,000,000.
constexpr int64_t kSecondMicros = 1000 * 1000;
}  // namespace

// The container's delegate: hands every choice of the user to the pay flow.
class IAPPayHelper::ContainerDelegate final : public UITotalViewControllerDelegate {
public:
    explicit ContainerDelegate(IAPPayHelper* helper) : mHelper(helper) {}

    void onRequstPay(const std::shared_ptr<GameProductModel>& product) override { mHelper->onRequstPay(product); }
    // The texts turn into present VqText values, so an empty one reaches the pay flow as empty,
    // not as absent.
    void onH5RequestPayProduct(const std::string& productId, const std::string& itemCount, const std::string& zoneId,
                               bool deposit, const std::string& productType) override {
        mHelper->onH5RequestPayProduct(productId, itemCount, zoneId, deposit, productType);
    }
    void onRefreshRepay() override { mHelper->onRefreshRepay(); }
    void onUITotalViewWillOpened() override { mHelper->onUITotalViewWillOpened(); }
    void onUITotalViewDidClosed() override { mHelper->onUITotalViewDidClosed(); }
    void onH5LoadSucess(const std::string& page) override { mHelper->onH5LoadSucess(page); }
    // Both page errors end in onH5Page; the flag keeps apart a page that answered with an error
    // (false) and one that could not be loaded (true).
    void onH5PageError(const std::string& page, const VqError& error) override {
        mHelper->onH5Page(page, error, false);
    }
    void onH5PageLoadError(const std::string& page, const VqError& error) override {
        mHelper->onH5Page(page, error, true);
    }

private:
    // Not owned: the helper owns this object, so a counted pointer back would form a cycle.
    IAPPayHelper* mHelper;
};

bool IAPPayHelper::uiCreate(const std::shared_ptr<Picture>& icon, const std::string& name, const VqRequest& info) {
    // Made once and shared by later containers. A container gets only a raw pointer to it, so the
    // helper must hold it for as long as a container may call back.
    if (!mContainerDelegate) mContainerDelegate = std::make_shared<ContainerDelegate>(this);
    _payListViewCtrler = UITotalViewController::totalControllerWithGameCoinIcon(icon, name);
    _payListViewCtrler->delegate = mContainerDelegate.get();
    // A mall opened without a request skips this and gets its data later through uiSetGoods.
    if (info) _payListViewCtrler->setInfo(info);
    return true;
}

// With no container open, onScreen is dropped and never runs, so nothing that must happen may
// depend on it.
void IAPPayHelper::uiPresent(std::function<void()> onScreen) {
    if (_payListViewCtrler) _payListViewCtrler->presentViewController(std::move(onScreen));
}

void IAPPayHelper::uiShowMessage(const VqText& text, const VqText& detail) {
    if (_payListViewCtrler)
        _payListViewCtrler->showMessageHud(true, text.value_or(std::string()), detail.value_or(std::string()));
}

void IAPPayHelper::uiHide(bool animated) {
    if (_payListViewCtrler) _payListViewCtrler->hideHud(animated);
}

void IAPPayHelper::uiHideLater(double seconds) {
    if (_payListViewCtrler) _payListViewCtrler->hideHud(true, seconds);
}

void IAPPayHelper::uiWait(const std::string& text) {
    if (_payListViewCtrler) _payListViewCtrler->showWaitingHud(true, text, std::string());
}

// The callback is handed to the alert even when no container is open.
void IAPPayHelper::uiLoginExpiryAlert(const std::string& title, std::function<void()> closed) {
    // A title only: the alert's one button closes it.
    CommonUtility::showAlert(title, std::string(), std::string(), std::move(closed), _payListViewCtrler.get());
}

bool IAPPayHelper::uiHoldsGoods() const { return _payListViewCtrler && _payListViewCtrler->goodsResolve(); }

void IAPPayHelper::uiSetGoods(BaseHttpResovle* reply) {
    auto* goods = dynamic_cast<PayGoodsResovle*>(reply);
    if (!_payListViewCtrler || !goods) return;
    // The container keeps the reply after its handler has returned, so it needs shared ownership
    // and not the raw pointer. This requires that the reply is already managed by a shared_ptr.
    // The static cast is sound because the dynamic_cast above has checked the type.
    _payListViewCtrler->setGoodsResolve(std::static_pointer_cast<PayGoodsResovle>(goods->shared_from_this()));
}

void IAPPayHelper::uiShowMall(bool show) {
    if (_payListViewCtrler) _payListViewCtrler->showMall(show);
}

void IAPPayHelper::uiSetPaySucceded() {
    if (_payListViewCtrler) _payListViewCtrler->setPaySucceded();
}

void IAPPayHelper::uiAlertNotAllowed() {
    // Held by the lambda so that closing the alert dismisses the container it was shown on, even
    // if a new one has replaced it by then. With no container the alert still appears and closing
    // it does nothing more.
    std::shared_ptr<UITotalViewController> container = _payListViewCtrler;
    CommonUtility::showAlert(
        "不允许支付", std::string(), std::string(),
        [container] {
            if (container) container->dismiss(nullptr);
        },
        container.get());
}

const VqRequest& IAPPayHelper::uiMallRequest() const {
    // Gives the function a null request to refer to when there is no mall or no goods yet. Callers
    // who need the result beyond the container's next change should copy it.
    static const VqRequest none;
    if (!_payListViewCtrler || !_payListViewCtrler->goodsResolve()) return none;
    return _payListViewCtrler->goodsResolve()->Info;
}

void IAPPayHelper::uiCloseLater() {
    if (!_payListViewCtrler) return;
    MainQueue::Get()->addTimer(2 * kSecondMicros, 0, [] {
        // Looks the singleton up when the timer fires instead of capturing this, because
        // releaseInstance may have destroyed it within the 2 seconds. The container open at that
        // moment is the one dismissed.
        if (IAPPayHelper* helper = VqInstanceSlot<IAPPayHelper>()) helper->dismiss();
    });
}

void IAPPayHelper::dismiss() {
    // The pointer is kept, so the screen steps still find a container after this call.
    if (_payListViewCtrler) _payListViewCtrler->dismiss(nullptr);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
