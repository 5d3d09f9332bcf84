// The pay flow's steps on the mall container. Every step does nothing while no container is open.
#include "IAPPayHelper.h"
#include "MainQueue.h"
#include "VqGlobalInfoManager.h"
#include "VqSingleton.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {
constexpr int64_t kSecondMicros = 1000 * 1000;
}  // namespace

// This build has no payment screens: no container is ever made, so a purchase runs without them
// and the mall entry stops before it shows anything.
class IAPPayHelper::ContainerDelegate {};

bool IAPPayHelper::uiCreate(const std::shared_ptr<Picture>&, const std::string&, const VqRequest&) {
    PayTool::singleton()->AppleLog("VqTally Log: no payment screens in this build");
    return false;
}

void IAPPayHelper::uiPresent(std::function<void()>) {}
void IAPPayHelper::uiShowMessage(const VqText&, const VqText&) {}
void IAPPayHelper::uiHide(bool) {}
void IAPPayHelper::uiHideLater(double) {}
void IAPPayHelper::uiWait(const std::string&) {}
void IAPPayHelper::uiLoginExpiryAlert(const std::string&, std::function<void()>) {}
bool IAPPayHelper::uiHoldsGoods() const { return false; }
void IAPPayHelper::uiSetGoods(BaseHttpResovle*) {}
void IAPPayHelper::uiShowMall(bool) {}
void IAPPayHelper::uiSetPaySucceded() {}
void IAPPayHelper::uiAlertNotAllowed() {}

const VqRequest& IAPPayHelper::uiMallRequest() const {
    static const VqRequest none;
    return none;
}

void IAPPayHelper::uiCloseLater() {
    if (!_payListViewCtrler) return;
    MainQueue::Get()->addTimer(2 * kSecondMicros, 0, [] {
        if (IAPPayHelper* helper = VqInstanceSlot<IAPPayHelper>()) helper->dismiss();
    });
}

void IAPPayHelper::dismiss() {}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
