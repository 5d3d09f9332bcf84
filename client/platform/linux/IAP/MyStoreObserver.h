#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "StoreProducts.h"

class CIapControl;

// The store's delegate: runs the product request with a 20-second time-out and feeds the answer
// to the purchase control. Transaction updates are ignored: the payment SDK finishes them.
class MyStoreObserver {
public:
    static constexpr std::int64_t kProductTimeoutMicros = 20 * 1000 * 1000;

    static MyStoreObserver* sGetInstance();
    // Once per run: makes the shared observer for control and says whether payments are possible.
    static void initIap(CIapControl* control);
    static CIapControl* getS_pIapControlObject();
    static bool checkCanMakePurchases();

    void setMyIapControl(CIapControl* control);
    void requestProductData(const std::set<std::string>& ids);
    void handleProductListTimerOut();
    void productsRequest_didReceiveResponse(const StoreProducts::Response& response);

    bool IsRequestPending() const { return mPending; }
    // Forgets the controller, the timer and the pending request (tests).
    void Reset();

private:
    CIapControl* mControl = nullptr;
    std::uint64_t mTimer = 0;
    bool mPending = false;
    bool mStarted = false;
};
