#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Corvane {
namespace Tally {
namespace IAP {

// One payment request as observers see it; valid only during the call. A fresh record has empty
// texts, false flags and type 0. Texts are UTF-8.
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
    // 0 Consumable, 1 NonConsumable, 2 AutoRenewableSubscriptions, 3 FreeSubscription,
    // 4 NonRenewingSubscription.
    std::uint32_t productType = 0;
    std::string zoneId;
    std::string varItem;
    std::string billno;
    std::string transactionId;  // the store transaction's identifier
    bool isReprovide = false;   // a delivery of a purchase an earlier run left unfinished
};

// The promotion information handed to onLaunMpSuccess; valid only during the call.
struct VqTallyIAPMpInfo {
    std::string rate;
    std::vector<std::string> mpList;
    std::vector<std::string> mpValueList;
    std::vector<std::string> mpPresentList;
    std::string firstPresentCount;
    std::string beginTime;
    std::string endTime;
};

// The game's payment observer: seventeen operations in this slot order, called on the main thread.
// C strings live only during the call. Not deleted through this interface.
class VqTallyInterfaceObserver {
public:
    virtual void onOrderSuccess(const char* billno, const VqTallyIAPRequestInfo& request) = 0;
    virtual void onOrderFailure(const VqTallyIAPRequestInfo& request, const char* message, int code) = 0;
    virtual void onIAPPaySuccess(const VqTallyIAPRequestInfo& request) = 0;
    virtual void onIAPPayFailure(const VqTallyIAPRequestInfo& request, const char* message, int code) = 0;
    virtual void onDistributeGoodsSuccess(const VqTallyIAPRequestInfo& request) = 0;
    virtual void onDistributeGoodsFailure(const VqTallyIAPRequestInfo& request, const char* message, int code) = 0;
    virtual void onRestorableProductRestoreSuccess(const VqTallyIAPRequestInfo& request) = 0;
    virtual void onRestorableProductRestoreFailure(const VqTallyIAPRequestInfo& request, const char* message,
                                                   int code) = 0;
    virtual void onGetRestorableProductFailure(const char* message, int code) = 0;
    virtual void onLaunMpSuccess(const VqTallyIAPRequestInfo& request, const VqTallyIAPMpInfo& mpInfo) = 0;
    virtual void onLaunMpFailure(const VqTallyIAPRequestInfo& request, const char* message, int code) = 0;
    // The message is a null pointer.
    virtual void onGetProductInfoFailure(const VqTallyIAPRequestInfo& request, const char* message, int code) = 0;
    virtual void onNetWorkError(int code, const VqTallyIAPRequestInfo& request) = 0;
    virtual void onLoginExpiry(const VqTallyIAPRequestInfo& request) = 0;
    virtual void onGetRecommendedListSucceeded(const VqTallyIAPRequestInfo& request, const char* json) = 0;
    virtual void onGetRecommendedListFailure(const VqTallyIAPRequestInfo& request, const char* message, int code) = 0;
    virtual void onUIVisableStatusChanged(bool visible) = 0;
    // The pay flow refused its arguments before anything was sent ("|"-joined reasons): whatever
    // the caller showed while waiting must close. Ignored unless overridden.
    virtual void onParameterWrong(const char* text) { (void)text; }

protected:
    ~VqTallyInterfaceObserver() = default;
};

// The payment SDK's facade: plain C strings in, checked lightly and handed to the pay flow;
// results come back to every registered observer, in registration order. No state of its own.
// Strings are UTF-8 and may be null (the pay flow reports a missing one). Main thread, apart from
// GetInstance; an entry called from another thread is refused with a log line.
class VqTallyInterface {
public:
    // The facade, made (with the bridge to the pay flow) on the first call; any thread.
    static VqTallyInterface* GetInstance();
    // The facade if a call has made it, else null; never makes it.
    static VqTallyInterface* InstanceIfMade();

    // Whether the store allows payments; true after an alert when no session is registered.
    bool IsSupprotIapPay();
    void SetIapEnalbeLog(bool enable);
    // Observers are not owned and must stay alive while registered; null is ignored, a second
    // registration of one changes nothing.
    void RegisterCallbackHandler(VqTallyInterfaceObserver* observer);
    void UnRegisterCallbackHandler(VqTallyInterfaceObserver* observer);
    // env: "release", "dev" or "test". A pf extra is joined to pf with a hyphen.
    void RegisterPay(const char* offerId, const char* openId, const char* openKey, const char* sessionId,
                     const char* sessionType, const char* pf, const char* pfKey, const char* env, const char* pfExtra);
    // Whether a Pay now would be taken: one within a second of the last is ignored without a callback.
    bool TakesAPayNow();
    void Pay(const char* offerId, const char* openId, const char* openKey, const char* sessionId,
             const char* sessionType, const char* payItem, const char* productId, const char* pf, const char* pfKey,
             bool isDepositGameCoin, std::uint32_t productType, const char* zoneId, const char* varItem,
             const char* pfExtra);
    // The controller the payment screens are presented on: a ui::ViewController, not owned. It is
    // forgotten at the end of every payment process.
    void SetParentViewController(void* controller);

    // Tests: hears every line the facade and its bridge log (besides the system log).
    static void SetLogListener(std::function<void(const std::string&)> listener);

private:
    VqTallyInterface() = default;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
