#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "JqPlatformObserver.h"
#include "JqPlatformRecords.h"
#include "VqTallyInterface.h"

namespace VeyGame {

// The observer the platform bridge hands to the SDK. The SDK may call it from any thread: each
// handler only copies the answer into a queue under a lock. The main thread's per-frame poll
// (OnDataPolling) delivers one queued answer per call, in arrival order; every state change and
// game event happens there. Its payment half likewise only stores the payment SDK's results;
// the payment bridge's poll takes them (TakePayResult) in arrival order.
class CvPlatformObserver : public JqPlatformObserver, public Corvane::Tally::IAP::VqTallyInterfaceObserver {
public:
    using PayRequest = Corvane::Tally::IAP::VqTallyIAPRequestInfo;

    // Which payment handler a stored result came from, in the SDK's slot order.
    enum PayEvent : std::int32_t {
        kPayOrderSuccess,
        kPayOrderFailure,
        kPayIapSuccess,
        kPayIapFailure,
        kPayDeliverySuccess,
        kPayDeliveryFailure,
        kPayRestoreSuccess,
        kPayRestoreFailure,
        kPayRestorableFailure,
        kPayMpSuccess,
        kPayMpFailure,
        kPayProductInfoFailure,
        kPayNetworkError,
        kPayLoginExpiry,
        kPayRecommendedSuccess,
        kPayRecommendedFailure,
        kPayUIVisible,
        kPayParameterWrong,
    };
    // One stored payment result.
    struct PayResult {
        PayEvent event = kPayOrderSuccess;
        PayRequest request;
        std::string text;  // the bill number, promotion or failure text
        int code = 0;
    };

    // Kind of a queued result.
    enum RetType : std::int32_t { kRetNone = 0, kRetLogin = 1, kRetShare = 2, kRetWakeup = 3 };

    CvPlatformObserver();
    ~CvPlatformObserver() override;

    void OnLoginNotify(LoginRet& loginRet) override;
    void OnShareNotify(ShareRet& shareRet) override;
    void OnWakeupNotify(WakeupRet& wakeupRet) override;
    void OnRelationNotify(RelationRet& relationRet) override;
    void OnLocationNotify(RelationRet& relationRet) override;
    void OnLocationGotNotify(LocationRet& locationRet) override;
    void OnFeedbackNotify(int flag, std::string desc) override;
    std::string OnCrashExtMessageNotify() override;

    void onOrderSuccess(const char* billNo, const PayRequest& request) override;
    void onOrderFailure(const PayRequest& request, const char* text, int code) override;
    void onIAPPaySuccess(const PayRequest& request) override;
    void onIAPPayFailure(const PayRequest& request, const char* text, int code) override;
    void onDistributeGoodsSuccess(const PayRequest& request) override;
    void onDistributeGoodsFailure(const PayRequest& request, const char* text, int code) override;
    void onRestorableProductRestoreSuccess(const PayRequest& request) override;
    void onRestorableProductRestoreFailure(const PayRequest& request, const char* text, int code) override;
    void onGetRestorableProductFailure(const char* text, int code) override;
    void onLaunMpSuccess(const PayRequest& request, const Corvane::Tally::IAP::VqTallyIAPMpInfo& promotion) override;
    void onLaunMpFailure(const PayRequest& request, const char* text, int code) override;
    void onGetProductInfoFailure(const PayRequest& request, const char* text, int code) override;
    void onNetWorkError(int code, const PayRequest& request) override;
    void onLoginExpiry(const PayRequest& request) override;
    void onGetRecommendedListSucceeded(const PayRequest& request, const char* text) override;
    void onGetRecommendedListFailure(const PayRequest& request, const char* text, int code) override;
    void onUIVisableStatusChanged(bool visible) override;
    void onParameterWrong(const char* text) override;

    // Main thread: the oldest stored payment result, if any.
    bool TakePayResult(PayResult& out);

    // Main thread, once per frame: delivers the oldest queued result, if any.
    void OnDataPolling();
    // The log-in answer of platform kind is awaited from now on.
    void WaitLoginBack(std::int32_t kind);
    // The SDK stays silent: an awaited log-in fails at the next poll; an accepted, unsettled one
    // fails at once.
    void KillWait();
    // Number of results waiting for a poll.
    std::size_t PendingCount();
    // Number of payment results waiting for the payment bridge's poll.
    std::size_t PendingPayCount();

    // Platform kind whose log-in answer is awaited; 0 none. Main thread.
    std::int32_t mAwaitedPlatform = 0;
    // Platform kind of an accepted log-in answer not yet settled. Main thread.
    std::int32_t mLoginPlatform = 0;
    // Copies of the result being delivered; valid during its game event.
    LoginRet mLoginRet;
    ShareRet mShareRet;
    WakeupRet mWakeupRet;

private:
    struct Pending {
        RetType type = kRetNone;
        LoginRet login;
        ShareRet share;
        WakeupRet wakeup;
    };

    void Queue(Pending pending);
    // A null text is stored empty (the product-information failure carries none).
    void StorePay(PayEvent event, const PayRequest& request, const char* text, int code);
    void NotifyLoginReally();
    void NotifyShareReally();
    void NotifyWakeupReally();

    std::mutex mLock;
    std::deque<Pending> mQueue;       // guarded by mLock
    std::deque<PayResult> mPayQueue;  // guarded by mLock
};

}  // namespace VeyGame
