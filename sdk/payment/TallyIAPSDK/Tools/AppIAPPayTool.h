#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameProductModel.h"
#include "RequestInfo.h"
#include "StorePaymentQueue.h"
#include "StoreProducts.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// Receives every result of the store purchase tool (the pay flow); each operation is optional.
class IAppIAPPayDelegate {
public:
    virtual void receiveProducts(const std::vector<StoreProducts::Product>&) {}
    virtual void receiveProductsFail(const StoreError&) {}
    virtual void receiveProductFinish() {}
    virtual void completeTransaction(const std::shared_ptr<StoreTransaction>&, const VqBytes&) {}
    virtual void failedTransaction(const std::shared_ptr<StoreTransaction>&) {}
    virtual void restoreTransaction(const std::shared_ptr<StoreTransaction>&, const VqBytes&) {}
    virtual void restoreTransactionFail(const StoreError&) {}

protected:
    ~IAppIAPPayDelegate() = default;
};

// The SDK's only user of the store: product requests, payments, the payment queue's
// transactions (also those an earlier launch left unfinished), restores and receipts. It decides
// nothing: every result goes to the delegate. Main thread.
class AppIAPPayTool final : public StorePaymentObserver {
public:
    static AppIAPPayTool* sharedInstance();
    // Stops observing the queue and forgets the tool.
    static void releaseInstance();

    IAppIAPPayDelegate* delegate = nullptr;  // not owned
    bool registered() const { return _bRegistered; }

    // Starts a store purchase of one product: the purchase's record becomes the global one, and
    // the product is asked for.
    static void pay(const std::string& offerId, const std::string& openId, const std::string& openKey,
                    const std::string& sessionId, const std::string& sessionType, const std::string& pf,
                    const std::string& pfKey, const std::string& payItem, const std::string& productId,
                    bool isDepositGameCoin, int productType, const std::string& zoneId, const std::string& varItem);
    // Asks the store for the products; an empty list sends nothing.
    static void requestProductData(const std::vector<std::string>& identifiers);
    // Adds a payment for the record's store product, when the device may pay.
    static void payWithProduct(const std::shared_ptr<RequestInfo>& request);
    static bool judgeCanPay();
    static void restoreCompletedTransactions();
    static void restoreCompletedTransactionsWithApplicationUsername(const std::string& userName);
    static VqBytes getTransactionReceipt(const std::shared_ptr<StoreTransaction>& transaction);
    // The product id and original transaction id inside a receipt's "purchase-info".
    static ReceiptInfo resloveReceipt(const VqBytes& receipt);

    // Observes the store's queue once; from then on unfinished transactions arrive too.
    void registerPayment();
    void unRegisterPayment();

    void productsRequestDidReceiveResponse(const StoreProducts::Response& response);
    void requestDidFailWithError(const StoreError& error);
    void requestDidFinish();
    void paymentQueueUpdatedTransactions(const std::vector<std::shared_ptr<StoreTransaction>>& list) override;
    void paymentQueueRestoreCompletedTransactionsFailed(const StoreError& error) override;

private:
    AppIAPPayTool() = default;

    bool _bRegistered = false;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
