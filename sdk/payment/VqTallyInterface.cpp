/*
 * Takes the game's calls as C strings, turns them into optional texts and forwards them to the pay
 * flow singleton. Nearly every forwarding call goes through Helper, which puts the bridge back as
 * delegate before the pay flow is used. Observers and the log listener are held by the bridge, so
 * registering works on its list directly. Results don't come back as return values from
 * RegisterPay or Pay but through those observers, so they should be registered first.
 */
#include "VqTallyInterface.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "IAPPayHelper.h"
#include "VqTallyDelegateObserver.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

std::atomic<VqTallyInterface*> sInstance{nullptr};
std::mutex sCreation;

// Null becomes nullopt while "" stays a present, empty text, so the pay flow can tell a missing
// argument from an empty one.
VqText Text(const char* text) { return text ? VqText(std::string(text)) : std::nullopt; }

// The pay flow singleton with the bridge as its delegates. Installed again at every use, since the
// pay flow may have been made anew (tests start each case with a fresh SDK).
IAPPayHelper* Helper() {
    IAPPayHelper* helper = IAPPayHelper::getIntanceIapHelp();
    VqTallyDelegateObserver* bridge = VqTallyDelegateObserver::shared();
    helper->Delegate = bridge;
    helper->uiDelegate = bridge;
    helper->GetProductDelagate = bridge;
    return helper;
}

// Pf with the extra after a hyphen, when there is an extra.
VqText JoinedPf(const char* pf, const char* pfExtra) {
    // "a" with extra "b" gives "a-b", and a null pf with extra "b" gives "-b". An empty but
    // non-null extra still adds the hyphen.
    if (!pfExtra) return Text(pf);
    return std::string(pf ? pf : "") + "-" + pfExtra;
}

void WarnWithoutObservers() {
    // Only a hint in the log; the call that follows goes on regardless.
    if (VqTallyDelegateObserver::observers().empty())
        VqTallyDelegateObserver::log("Please call RegisterCallbackHanlder first");
}

}  // namespace

VqTallyInterface* VqTallyInterface::GetInstance() {
    // The acquire load pairs with the release store below, so a thread that sees the pointer also
    // sees the finished object without taking the lock.
    VqTallyInterface* instance = sInstance.load(std::memory_order_acquire);
    if (instance) return instance;
    std::lock_guard<std::mutex> lock(sCreation);
    // Looked up again because another thread may have made the instance while this one waited; the
    // mutex already gives the ordering, so relaxed is enough.
    instance = sInstance.load(std::memory_order_relaxed);
    if (!instance) {
        instance = new VqTallyInterface();
        VqTallyDelegateObserver::shared();
        Helper();
        // Published last, so a caller on the lock-free path finds the delegates already installed.
        sInstance.store(instance, std::memory_order_release);
    }
    return instance;
}

VqTallyInterface* VqTallyInterface::InstanceIfMade() { return sInstance.load(std::memory_order_acquire); }

bool VqTallyInterface::IsSupprotIapPay() {
    // Called for its effect, since the check itself is static and would not install the delegates.
    Helper();
    return IAPPayHelper::judgeIsCanPay();
}

void VqTallyInterface::SetIapEnalbeLog(bool enable) {
    Helper();
    IAPPayHelper::setIsEnLog(enable);
}

void VqTallyInterface::RegisterCallbackHandler(VqTallyInterfaceObserver* observer) {
    if (!observer) return;
    auto& list = VqTallyDelegateObserver::observers();
    // A second entry would make broadcast call the observer twice for each event.
    if (std::find(list.begin(), list.end(), observer) == list.end()) list.push_back(observer);
}

void VqTallyInterface::UnRegisterCallbackHandler(VqTallyInterfaceObserver* observer) {
    if (!observer) return;
    auto& list = VqTallyDelegateObserver::observers();
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
}

void VqTallyInterface::RegisterPay(const char* offerId, const char* openId, const char* openKey, const char* sessionId,
                                   const char* sessionType, const char* pf, const char* pfKey, const char* env,
                                   const char* pfExtra) {
    WarnWithoutObservers();
    if (!Helper()->registerPay(Text(offerId), Text(openId), Text(openKey), Text(sessionId), Text(sessionType),
                               JoinedPf(pf, pfExtra), Text(pfKey), Text(env)))
        VqTallyDelegateObserver::log("VqTally RegisterPay fail");
}

bool VqTallyInterface::TakesAPayNow() { return Helper()->takesALaunchNow(); }

void VqTallyInterface::Pay(const char* offerId, const char* openId, const char* openKey, const char* sessionId,
                           const char* sessionType, const char* payItem, const char* productId, const char* pf,
                           const char* pfKey, bool isDepositGameCoin, std::uint32_t productType, const char* zoneId,
                           const char* varItem, const char* pfExtra) {
    WarnWithoutObservers();
    // The order differs from this method's own: payItem and productId follow pfKey here. Most
    // arguments share one type, so a swap would still compile.
    Helper()->pay(Text(offerId), Text(openId), Text(openKey), Text(sessionId), Text(sessionType), JoinedPf(pf, pfExtra),
                  Text(pfKey), Text(payItem), Text(productId), isDepositGameCoin, static_cast<int>(productType),
                  Text(zoneId), Text(varItem));
}

void VqTallyInterface::SetParentViewController(void* controller) {
    if (!controller) {
        VqTallyDelegateObserver::log("parent不能是NULL");
        return;
    }
    // A static_cast from void* checks nothing: the caller must have converted exactly a
    // ui::ViewController pointer.
    Helper()->setParentViewController(static_cast<ui::ViewController*>(controller));
}

void VqTallyInterface::SetLogListener(std::function<void(const std::string&)> listener) {
    // An empty function switches listening off.
    VqTallyDelegateObserver::listener() = std::move(listener);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
