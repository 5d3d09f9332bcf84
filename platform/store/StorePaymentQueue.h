#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An error of the store stand-in.
struct StoreError {
    static constexpr const char* kStoreDomain = "StoreErrorDomain";
    static constexpr const char* kNetworkDomain = "NetworkErrorDomain";
    static constexpr long kCancelled = 2;  // the player cancelled the payment
    static constexpr long kNotConnected = -1009;

    long code = 0;
    std::string domain;
    std::string description;
};

// One payment of the queue.
class StoreTransaction {
public:
    enum State { kPurchasing = 0, kPurchased = 1, kFailed = 2, kRestored = 3 };

    std::string transactionIdentifier;
    std::string originalTransactionIdentifier;  // the purchase a restored transaction restores
    std::string productIdentifier;
    int32_t quantity = 1;
    std::string applicationUsername;
    State state = kPurchasing;
    StoreError error;  // of a failed transaction
    // The receipt in the store's text form: quoted keys and values, the transaction's own values
    // Base64-encoded under "purchase-info".
    std::vector<uint8_t> transactionReceipt;
};

// Hears the queue's transactions; each operation but the first is optional.
class StorePaymentObserver {
public:
    virtual void paymentQueueUpdatedTransactions(const std::vector<std::shared_ptr<StoreTransaction>>& list) = 0;
    virtual void paymentQueueRemovedTransactions(const std::vector<std::shared_ptr<StoreTransaction>>&) {}
    virtual void paymentQueueRestoreCompletedTransactionsFailed(const StoreError&) {}
    virtual void paymentQueueRestoreCompletedTransactionsFinished() {}

protected:
    ~StorePaymentObserver() = default;
};

// Stands in for the store's payment queue. A payment ends as a test scripted it (purchased,
// cancelled or a network failure); transactions stay in the queue until finished, also across
// restarts ("Store/PaymentQueue.plist" under the data root, owner-only), and every observer added
// is handed the unfinished ones. Finished purchases can be restored, all of them or those of one
// application user name. Answers come on the main queue, at the next pump. Main thread.
class StorePaymentQueue {
public:
    struct Payment {
        std::string productIdentifier;
        int32_t quantity = 1;
        std::string applicationUsername;
    };
    enum class Outcome { kPurchased, kCancelled, kNetworkError };

    static StorePaymentQueue* defaultQueue();

    // Observers are not owned; adding one twice does nothing.
    void addTransactionObserver(StorePaymentObserver* observer);
    void removeTransactionObserver(StorePaymentObserver* observer);
    void addPayment(const Payment& payment);
    // Takes the transaction out of the queue for good.
    void finishTransaction(const std::shared_ptr<StoreTransaction>& transaction);
    // Restores the finished purchases (of one application user name when it is not empty).
    void restoreCompletedTransactions(const std::string& applicationUsername = std::string());
    // The unfinished transactions, oldest first.
    std::vector<std::shared_ptr<StoreTransaction>> transactions() const { return mQueue; }

    // Tests.
    void setNextOutcome(Outcome outcome) { mOutcome = outcome; }
    void setRestoreFails(bool fails) { mRestoreFails = fails; }
    // Forgets what is in memory and reads the file again, as a new launch of the app would.
    void reload();
    // Forgets everything, the file included.
    void reset();

private:
    StorePaymentQueue();
    void ensureLoaded();
    void save();
    std::shared_ptr<StoreTransaction> makeTransaction(const Payment& payment, StoreTransaction::State state,
                                                      const std::string& original);
    void deliver(const std::vector<std::shared_ptr<StoreTransaction>>& list, StorePaymentObserver* only);

    bool mLoaded = false;
    std::vector<StorePaymentObserver*> mObservers;
    std::vector<std::shared_ptr<StoreTransaction>> mQueue;
    std::vector<std::shared_ptr<StoreTransaction>> mPurchases;  // finished purchases, for restores
    uint64_t mNextNumber = 1000000000000001ULL;
    Outcome mOutcome = Outcome::kPurchased;
    bool mRestoreFails = false;
};
