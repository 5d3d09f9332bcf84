#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Corvane {
namespace Tally {
namespace IAP {

// The payment request handed to every observer handler.
struct VqTallyIAPRequestInfo {
    std::string openId;
    std::string openKey;
    std::string sessionId;
    std::string sessionType;
    std::string payItem;
    std::string productId;
    std::string pf;
    std::string pfKey;
    bool isDepositGameCoin = false;
    std::int32_t productType = 0;
    std::string zoneId;
    std::string varItem;       // the extra item
    std::string billNo;
    std::string transactionId;
};

// The payment observer: seventeen handlers in the SDK's slot order. The SDK may call them from
// any thread. Not deleted through this interface.
class VqTallyInterfaceObserver {
public:
    virtual void onOrderSuccess(const std::string& billNo, const VqTallyIAPRequestInfo& request) = 0;
    virtual void onOrderFailure(const VqTallyIAPRequestInfo& request, const std::string& text, int code) = 0;
    virtual void onIAPPaySuccess(const VqTallyIAPRequestInfo& request) = 0;
    virtual void onIAPPayFailure(const VqTallyIAPRequestInfo& request, const std::string& text, int code) = 0;
    virtual void onDistributeGoodsSuccess(const VqTallyIAPRequestInfo& request) = 0;
    virtual void onDistributeGoodsFailure(const VqTallyIAPRequestInfo& request, const std::string& text, int code) = 0;
    virtual void onRestorableProductRestoreSuccess(const VqTallyIAPRequestInfo& request) = 0;
    virtual void onRestorableProductRestoreFailure(const VqTallyIAPRequestInfo& request, const std::string& text,
                                                   int code) = 0;
    virtual void onGetRestorableProductFailure(const std::string& text, int code) = 0;
    virtual void onLaunMpSuccess(const VqTallyIAPRequestInfo& request, const std::string& promotion) = 0;
    virtual void onLaunMpFailure(const VqTallyIAPRequestInfo& request, const std::string& text, int code) = 0;
    virtual void onGetProductInfoFailure(const VqTallyIAPRequestInfo& request, const std::string& text, int code) = 0;
    virtual void onNetWorkError(int code, const VqTallyIAPRequestInfo& request) = 0;
    virtual void onLoginExpiry(const VqTallyIAPRequestInfo& request) = 0;
    virtual void onGetRecommendedListSucceeded(const VqTallyIAPRequestInfo& request, const std::string& text) = 0;
    virtual void onGetRecommendedListFailure(const VqTallyIAPRequestInfo& request, const std::string& text,
                                             int code) = 0;
    virtual void onUIVisableStatusChanged(bool visible) = 0;

protected:
    ~VqTallyInterfaceObserver() = default;
};

// The payment facade. This build has no payment service behind it: it keeps the registered
// session and answers each purchase with a scripted outcome, through the observers, from a thread
// of its own as the service's callbacks would come.
class VqTallyInterface {
public:
    // How a scripted purchase ends.
    enum class Outcome {
        kDelivered,        // order, store payment, delivery
        kDeliveredTwice,   // as above, the delivery reported twice
        kOrderFailed,
        kPayFailed,
        kDeliveryFailed,
        kNetworkError,
        kLoginExpiry,
        kSilent,           // no answer at all
    };

    // The registered session (what RegisterPay was given).
    struct Session {
        std::string offerId, openId, openKey, sessionId, sessionType, pf, pfKey, env;
        bool registered = false;
    };

    static VqTallyInterface* GetInstance();

    bool IsSupprotIapPay();
    void RegisterPay(const std::string& offerId, const std::string& openId, const std::string& openKey,
                     const std::string& sessionId, const std::string& sessionType, const std::string& pf,
                     const std::string& pfKey, const std::string& env, const void* extra);
    void RegisterCallbackHandler(VqTallyInterfaceObserver* observer);
    void UnRegisterCallbackHandler(VqTallyInterfaceObserver* observer);
    void SetIapEnalbeLog(bool enabled);
    void SetParentViewController(void* controller);
    void Pay(const std::string& offerId, const std::string& openId, const std::string& openKey,
             const std::string& sessionId, const std::string& sessionType, const std::string& payItem,
             const std::string& productId, const std::string& pf, const std::string& pfKey, bool isDepositGameCoin,
             std::int32_t productType, const std::string& zoneId, const std::string& varItem,
             const std::string& customPf);

    // The stand-in's script and record.
    void SetSupportIapPay(bool supported);
    void SetOutcome(Outcome outcome);
    // Waits for the answering thread of the last purchase.
    void WaitIdle();
    // Back to the first state: nothing registered, purchases possible, outcome kDelivered.
    void Reset();
    Session GetSession();
    std::vector<VqTallyIAPRequestInfo> GetPays();
    std::vector<std::string> GetCustomPfs();
    std::size_t GetObserverCount();
    bool GetLogEnabled();

private:
    VqTallyInterface() = default;
    void Answer(VqTallyIAPRequestInfo request, Outcome outcome);

    std::mutex mLock;  // everything below
    Session mSession;
    std::vector<VqTallyInterfaceObserver*> mObservers;
    bool mSupported = true;
    bool mLogEnabled = true;
    void* mParent = nullptr;
    Outcome mOutcome = Outcome::kDelivered;
    std::vector<VqTallyIAPRequestInfo> mPays;
    std::vector<std::string> mCustomPfs;
    std::thread mAnswer;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
