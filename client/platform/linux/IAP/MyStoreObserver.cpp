/*
 * Sends product requests to StoreProducts and passes the prices to the purchase control, with a
 * one-shot timer on the main queue as the limit. A request arms the timer and sets mPending. The
 * answer clears the flag, while a timer that fires with the flag still set hides the loading
 * indicator and reports the list error. An answer that comes after the time-out is handled like
 * any other. initIap or setMyIapControl has to supply the control first, because without one
 * neither prices nor messages go anywhere.
 */
#include "MyStoreObserver.h"

#include <vector>

#include "CIapControl.h"
#include "MainQueue.h"
#include "PopupGUI.h"
#include "ubxDebug.h"

MyStoreObserver* MyStoreObserver::sGetInstance() {
    static MyStoreObserver sInstance;
    return &sInstance;
}

void MyStoreObserver::initIap(CIapControl* control) {
    MyStoreObserver* observer = sGetInstance();
    if (observer->mStarted) return;
    observer->mStarted = true;
    // Set before the check below, which reports closed payments through this control.
    observer->setMyIapControl(control);
    ubxDebug(checkCanMakePurchases() ? "SkpaymentQueue canMakePayments" : "SkpaymentQueue close makePayments");
}

CIapControl* MyStoreObserver::getS_pIapControlObject() { return sGetInstance()->mControl; }

bool MyStoreObserver::checkCanMakePurchases() {
    if (StoreProducts::Get()->CanMakePayments()) return true;
    if (CIapControl* control = getS_pIapControlObject()) control->OpenIAPMessage();
    return false;
}

// A null control is refused and the former one stays; only Reset clears it.
void MyStoreObserver::setMyIapControl(CIapControl* control) {
    if (!control) {
        ubxDebug("setMyIapControl have error pIapControlObject == NULL");
        return;
    }
    mControl = control;
}

void MyStoreObserver::requestProductData(const std::set<std::string>& ids) {
    ubxDebug("requestProductData");
    MainQueue* queue = MainQueue::Get();
    // A new request restarts the 20 seconds; id 0 means that no timer is running.
    if (mTimer != 0) queue->cancelTimer(mTimer);
    mTimer = queue->addTimer(kProductTimeoutMicros, 0, [this] {
        mTimer = 0;
        handleProductListTimerOut();
    });
    // Set before the request goes out, so an answer given within the call could not be marked
    // pending again.
    mPending = true;
    StoreProducts::Get()->RequestProducts(
        std::vector<std::string>(ids.begin(), ids.end()),
        [this](const StoreProducts::Response& response) { productsRequest_didReceiveResponse(response); });
}

void MyStoreObserver::handleProductListTimerOut() {
    // The answer does not cancel the timer, so the timer of an answered request ends here without
    // a message.
    if (!mPending) return;
    if (VeyGame::PopupGUI* popup = Talum::Singleton<VeyGame::PopupGUI>::self)
        popup->HideNetworkLoad(CIapControl::kLoadingId);
    if (mControl) mControl->GetListErrorMessage();
}

void MyStoreObserver::productsRequest_didReceiveResponse(const StoreProducts::Response& response) {
    mPending = false;
    if (VeyGame::PopupGUI* popup = Talum::Singleton<VeyGame::PopupGUI>::self)
        popup->HideNetworkLoad(CIapControl::kLoadingId);
    ubxDebug("ProductsRequest did receiveResponse");
    ubxDebug("the count of products is %d", static_cast<int>(response.products.size()));
    for (const StoreProducts::Product& product : response.products) {
        if (!mControl) break;
        const std::string price = CIapControl::FormatPrice(product.price);
        ubxDebug("product %s costs %s", product.id.c_str(), price.c_str());
        mControl->insertAppStoreProductInfo(product.id.c_str(), price.c_str());
    }
    for (const std::string& id : response.invalidIds) ubxDebug("Invalid product id: %s", id.c_str());
    if (!mControl) return;
    // One valid product is enough to set prices; the list error is for an answer with none.
    if (!response.products.empty()) {
        mControl->DynamicSetPrice();
    } else {
        mControl->GetListErrorMessage();
    }
}

void MyStoreObserver::Reset() {
    if (mTimer != 0) MainQueue::Get()->cancelTimer(mTimer);
    mTimer = 0;
    mPending = false;
    mControl = nullptr;
    mStarted = false;
}
