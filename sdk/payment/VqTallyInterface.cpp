#include "VqTallyInterface.h"

#include <algorithm>

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {
// Answer codes of the scripted failures.
constexpr int kFailCode = 1001;
constexpr int kNetworkCode = 2001;
}  // namespace

VqTallyInterface* VqTallyInterface::GetInstance() {
    static VqTallyInterface sInstance;
    return &sInstance;
}

bool VqTallyInterface::IsSupprotIapPay() {
    std::lock_guard<std::mutex> lock(mLock);
    return mSupported;
}

void VqTallyInterface::RegisterPay(const std::string& offerId, const std::string& openId, const std::string& openKey,
                                   const std::string& sessionId, const std::string& sessionType, const std::string& pf,
                                   const std::string& pfKey, const std::string& env, const void*) {
    std::lock_guard<std::mutex> lock(mLock);
    mSession = Session{offerId, openId, openKey, sessionId, sessionType, pf, pfKey, env, true};
}

void VqTallyInterface::RegisterCallbackHandler(VqTallyInterfaceObserver* observer) {
    std::lock_guard<std::mutex> lock(mLock);
    if (observer && std::find(mObservers.begin(), mObservers.end(), observer) == mObservers.end())
        mObservers.push_back(observer);
}

void VqTallyInterface::UnRegisterCallbackHandler(VqTallyInterfaceObserver* observer) {
    std::lock_guard<std::mutex> lock(mLock);
    mObservers.erase(std::remove(mObservers.begin(), mObservers.end(), observer), mObservers.end());
}

void VqTallyInterface::SetIapEnalbeLog(bool enabled) {
    std::lock_guard<std::mutex> lock(mLock);
    mLogEnabled = enabled;
}

void VqTallyInterface::SetParentViewController(void* controller) {
    std::lock_guard<std::mutex> lock(mLock);
    mParent = controller;
}

void VqTallyInterface::Pay(const std::string&, const std::string& openId, const std::string& openKey,
                           const std::string& sessionId, const std::string& sessionType, const std::string& payItem,
                           const std::string& productId, const std::string& pf, const std::string& pfKey,
                           bool isDepositGameCoin, std::int32_t productType, const std::string& zoneId,
                           const std::string& varItem, const std::string& customPf) {
    VqTallyIAPRequestInfo request{openId, openKey, sessionId, sessionType, payItem, productId, pf,
                                  pfKey, isDepositGameCoin, productType, zoneId, varItem, "", ""};
    WaitIdle();
    std::lock_guard<std::mutex> lock(mLock);
    mPays.push_back(request);
    mCustomPfs.push_back(customPf);
    mAnswer = std::thread(&VqTallyInterface::Answer, this, request, mOutcome);
}

void VqTallyInterface::Answer(VqTallyIAPRequestInfo request, Outcome outcome) {
    std::vector<VqTallyInterfaceObserver*> observers;
    {
        std::lock_guard<std::mutex> lock(mLock);
        observers = mObservers;
    }
    request.billNo = "bill-" + request.productId;
    for (VqTallyInterfaceObserver* o : observers) {
        switch (outcome) {
            case Outcome::kSilent:
                break;
            case Outcome::kOrderFailed:
                o->onOrderFailure(request, "order refused", kFailCode);
                break;
            case Outcome::kNetworkError:
                o->onNetWorkError(kNetworkCode, request);
                break;
            case Outcome::kLoginExpiry:
                o->onLoginExpiry(request);
                break;
            default:
                o->onOrderSuccess(request.billNo, request);
                if (outcome == Outcome::kPayFailed) {
                    o->onIAPPayFailure(request, "payment refused", kFailCode);
                    break;
                }
                request.transactionId = "txn-" + request.productId;
                o->onIAPPaySuccess(request);
                if (outcome == Outcome::kDeliveryFailed) {
                    o->onDistributeGoodsFailure(request, "delivery failed", kFailCode);
                    break;
                }
                o->onDistributeGoodsSuccess(request);
                if (outcome == Outcome::kDeliveredTwice) o->onDistributeGoodsSuccess(request);
                break;
        }
    }
}

void VqTallyInterface::SetSupportIapPay(bool supported) {
    std::lock_guard<std::mutex> lock(mLock);
    mSupported = supported;
}

void VqTallyInterface::SetOutcome(Outcome outcome) {
    std::lock_guard<std::mutex> lock(mLock);
    mOutcome = outcome;
}

void VqTallyInterface::WaitIdle() {
    std::thread answer;
    {
        std::lock_guard<std::mutex> lock(mLock);
        answer.swap(mAnswer);
    }
    if (answer.joinable()) answer.join();
}

void VqTallyInterface::Reset() {
    WaitIdle();
    std::lock_guard<std::mutex> lock(mLock);
    mSession = Session();
    mObservers.clear();
    mSupported = true;
    mLogEnabled = true;
    mParent = nullptr;
    mOutcome = Outcome::kDelivered;
    mPays.clear();
    mCustomPfs.clear();
}

VqTallyInterface::Session VqTallyInterface::GetSession() {
    std::lock_guard<std::mutex> lock(mLock);
    return mSession;
}

std::vector<VqTallyIAPRequestInfo> VqTallyInterface::GetPays() {
    std::lock_guard<std::mutex> lock(mLock);
    return mPays;
}

std::vector<std::string> VqTallyInterface::GetCustomPfs() {
    std::lock_guard<std::mutex> lock(mLock);
    return mCustomPfs;
}

std::size_t VqTallyInterface::GetObserverCount() {
    std::lock_guard<std::mutex> lock(mLock);
    return mObservers.size();
}

bool VqTallyInterface::GetLogEnabled() {
    std::lock_guard<std::mutex> lock(mLock);
    return mLogEnabled;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
