#include "StorePaymentQueue.h"

#include <algorithm>
#include <cstdio>

#include <json/value.h>

#include "AppConfiguration.h"
#include "MainQueue.h"
#include "PlistJson.h"
#include "TextCoding.h"
#include "ubxFile.h"

namespace {

std::string FilePath() {
    char root[1024];
    if (ubxGetUserDirectory(nullptr, root, sizeof root) != 0) return std::string();
    return std::string(root) + "/Store/PaymentQueue.plist";
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// The receipt text of a transaction.
std::vector<uint8_t> Receipt(const StoreTransaction& t) {
    const std::string info = "{\n\t\"original-transaction-id\" = \"" + t.originalTransactionIdentifier +
                             "\";\n\t\"product-id\" = \"" + t.productIdentifier + "\";\n\t\"quantity\" = \"" +
                             std::to_string(t.quantity) + "\";\n\t\"transaction-id\" = \"" + t.transactionIdentifier +
                             "\";\n\t\"bid\" = \"" + AppConfiguration::Get()->stringForKey("CFBundleIdentifier") +
                             "\";\n}";
    const std::string receipt = "{\n\t\"signature\" = \"" +
                                TextCoding::Base64Encode(Bytes("unsigned " + t.transactionIdentifier)) +
                                "\";\n\t\"purchase-info\" = \"" + TextCoding::Base64Encode(Bytes(info)) +
                                "\";\n\t\"environment\" = \"Sandbox\";\n\t\"pod\" = \"100\";\n}";
    return Bytes(receipt);
}

Json::Value ToJson(const StoreTransaction& t) {
    Json::Value value;
    value["id"] = t.transactionIdentifier;
    value["original"] = t.originalTransactionIdentifier;
    value["product"] = t.productIdentifier;
    value["quantity"] = t.quantity;
    value["user"] = t.applicationUsername;
    value["state"] = int(t.state);
    value["errorCode"] = Json::Int64(t.error.code);
    value["errorDomain"] = t.error.domain;
    value["errorText"] = t.error.description;
    value["receipt"] = std::string(t.transactionReceipt.begin(), t.transactionReceipt.end());
    return value;
}

std::shared_ptr<StoreTransaction> FromJson(const Json::Value& value) {
    if (!value.isObject()) return nullptr;
    auto t = std::make_shared<StoreTransaction>();
    t->transactionIdentifier = value["id"].asString();
    t->originalTransactionIdentifier = value["original"].asString();
    t->productIdentifier = value["product"].asString();
    t->quantity = value["quantity"].isInt() ? value["quantity"].asInt() : 1;
    t->applicationUsername = value["user"].asString();
    const int state = value["state"].isInt() ? value["state"].asInt() : 0;
    t->state = state >= 0 && state <= 3 ? StoreTransaction::State(state) : StoreTransaction::kPurchasing;
    t->error.code = value["errorCode"].isInt64() ? long(value["errorCode"].asInt64()) : 0;
    t->error.domain = value["errorDomain"].asString();
    t->error.description = value["errorText"].asString();
    t->transactionReceipt = Bytes(value["receipt"].asString());
    return t;
}

}  // namespace

StorePaymentQueue* StorePaymentQueue::defaultQueue() {
    static StorePaymentQueue queue;
    return &queue;
}

StorePaymentQueue::StorePaymentQueue() = default;

void StorePaymentQueue::ensureLoaded() {
    if (mLoaded) return;
    mLoaded = true;
    mQueue.clear();
    mPurchases.clear();
    bool damaged = false;
    plist_t root = ReadPlistFile(FilePath(), &damaged);
    if (!root) return;
    const Json::Value state = PlistToJson(root);
    plist_free(root);
    if (!state.isObject()) return;
    for (const Json::Value& item : state["queue"]) {
        if (auto t = FromJson(item)) mQueue.push_back(t);
    }
    for (const Json::Value& item : state["purchases"]) {
        if (auto t = FromJson(item)) mPurchases.push_back(t);
    }
    if (state["next"].isString()) mNextNumber = std::stoull("0" + state["next"].asString());
}

void StorePaymentQueue::save() {
    const std::string path = FilePath();
    if (path.empty()) return;
    Json::Value state;
    state["queue"] = Json::Value(Json::arrayValue);
    state["purchases"] = Json::Value(Json::arrayValue);
    for (const auto& t : mQueue) state["queue"].append(ToJson(*t));
    for (const auto& t : mPurchases) state["purchases"].append(ToJson(*t));
    state["next"] = std::to_string(mNextNumber);
    plist_t root = JsonToPlist(state);
    WritePlistFile(path, root, 0600);
    plist_free(root);
}

void StorePaymentQueue::deliver(const std::vector<std::shared_ptr<StoreTransaction>>& list,
                                StorePaymentObserver* only) {
    if (list.empty()) return;
    MainQueue::Get()->post([this, list, only] {
        const std::vector<StorePaymentObserver*> observers = mObservers;
        for (StorePaymentObserver* observer : observers) {
            if (only && observer != only) continue;
            if (std::find(mObservers.begin(), mObservers.end(), observer) == mObservers.end()) continue;
            observer->paymentQueueUpdatedTransactions(list);
        }
    });
}

void StorePaymentQueue::addTransactionObserver(StorePaymentObserver* observer) {
    ensureLoaded();
    if (!observer || std::find(mObservers.begin(), mObservers.end(), observer) != mObservers.end()) return;
    mObservers.push_back(observer);
    deliver(mQueue, observer);
}

void StorePaymentQueue::removeTransactionObserver(StorePaymentObserver* observer) {
    mObservers.erase(std::remove(mObservers.begin(), mObservers.end(), observer), mObservers.end());
}

std::shared_ptr<StoreTransaction> StorePaymentQueue::makeTransaction(const Payment& payment,
                                                                     StoreTransaction::State state,
                                                                     const std::string& original) {
    auto t = std::make_shared<StoreTransaction>();
    t->transactionIdentifier = std::to_string(mNextNumber++);
    t->originalTransactionIdentifier = original.empty() ? t->transactionIdentifier : original;
    t->productIdentifier = payment.productIdentifier;
    t->quantity = payment.quantity;
    t->applicationUsername = payment.applicationUsername;
    t->state = state;
    if (state != StoreTransaction::kFailed) t->transactionReceipt = Receipt(*t);
    return t;
}

void StorePaymentQueue::addPayment(const Payment& payment) {
    ensureLoaded();
    const bool failed = mOutcome != Outcome::kPurchased;
    auto t = makeTransaction(payment, failed ? StoreTransaction::kFailed : StoreTransaction::kPurchased, "");
    if (mOutcome == Outcome::kCancelled) {
        t->error = StoreError{StoreError::kCancelled, StoreError::kStoreDomain, "The payment was cancelled"};
    } else if (mOutcome == Outcome::kNetworkError) {
        t->error = StoreError{StoreError::kNotConnected, StoreError::kNetworkDomain, "The network is unreachable"};
    }
    mQueue.push_back(t);
    save();
    deliver({t}, nullptr);
}

void StorePaymentQueue::finishTransaction(const std::shared_ptr<StoreTransaction>& transaction) {
    ensureLoaded();
    if (!transaction) return;
    auto found = std::find_if(mQueue.begin(), mQueue.end(), [&](const auto& t) {
        return t->transactionIdentifier == transaction->transactionIdentifier;
    });
    if (found == mQueue.end()) return;
    if ((*found)->state == StoreTransaction::kPurchased) mPurchases.push_back(*found);
    mQueue.erase(found);
    save();
    MainQueue::Get()->post([this, transaction] {
        const std::vector<StorePaymentObserver*> observers = mObservers;
        for (StorePaymentObserver* observer : observers) observer->paymentQueueRemovedTransactions({transaction});
    });
}

void StorePaymentQueue::restoreCompletedTransactions(const std::string& applicationUsername) {
    ensureLoaded();
    if (mRestoreFails) {
        const StoreError error{StoreError::kNotConnected, StoreError::kNetworkDomain, "The network is unreachable"};
        MainQueue::Get()->post([this, error] {
            const std::vector<StorePaymentObserver*> observers = mObservers;
            for (StorePaymentObserver* observer : observers) {
                observer->paymentQueueRestoreCompletedTransactionsFailed(error);
            }
        });
        return;
    }
    std::vector<std::shared_ptr<StoreTransaction>> restored;
    for (const auto& purchase : mPurchases) {
        if (!applicationUsername.empty() && purchase->applicationUsername != applicationUsername) continue;
        Payment payment{purchase->productIdentifier, purchase->quantity, purchase->applicationUsername};
        restored.push_back(makeTransaction(payment, StoreTransaction::kRestored, purchase->transactionIdentifier));
    }
    mQueue.insert(mQueue.end(), restored.begin(), restored.end());
    save();
    deliver(restored, nullptr);
    MainQueue::Get()->post([this] {
        const std::vector<StorePaymentObserver*> observers = mObservers;
        for (StorePaymentObserver* observer : observers) {
            observer->paymentQueueRestoreCompletedTransactionsFinished();
        }
    });
}

void StorePaymentQueue::reload() {
    mLoaded = false;
    mObservers.clear();
    mOutcome = Outcome::kPurchased;
    mRestoreFails = false;
    ensureLoaded();
}

void StorePaymentQueue::reset() {
    std::remove(FilePath().c_str());
    mNextNumber = 1000000000000001ULL;
    reload();
}
