/*
 * Keeps the product list and the record of each payment until its goods are delivered. A payment
 * enters through processPaymentSuccess, which stores it by key, and leaves through
 * processShipmentSuccess; RecheckTransactionInfo runs the undelivered ones again. The map owns its
 * records, and the derived control supplies the user, the messages and the store request.
 */
#include "IIapControl.h"

#include "ubxDebug.h"

IIapControl::~IIapControl() { cleanTransactionInfo(); }

bool IIapControl::RequesetProductList(bool showError) {
    mShowListError = showError;
    if (mStoreProductIds.empty()) {
        // The names must be loaded before the request, which takes its ids from them.
        SetProductNameList();
        clearAppStoreProductInfo();
        RequestStoreProducts(showError);
    } else {
        // The store answered before: only the known prices are applied again.
        DynamicSetPrice();
    }
    return true;
}

void IIapControl::clearAppStoreProductInfo() { mStoreProductIds.clear(); }

void IIapControl::insertAppStoreProductInfo(const char* id, const char* price) {
    if (!id) return;
    // The id is recorded even without a price, and that alone makes the product purchasable.
    mStoreProductIds.push_back(id);
    if (!price) return;
    for (prdouctInfo& product : mProducts) {
        if (product.productId == id) product.price = price;
    }
}

void IIapControl::processPaymentSuccess(const char* receipt, const char* key, void* transaction, bool remember) {
    const std::string user = getCurrentGameUserID();
    // Turns away a missing key, a user id shorter than two characters, and a key recorded for
    // another user.
    if (user.size() < 2 || !key || !CheckIsVaildTransaction(key, user)) {
        ubxDebug("processPaymentSuccess userid is NULL");
        return;
    }
    processPaymentSuccess_forGame(receipt, key, transaction);
    if (remember) insertOneTransactionInfo(key, new TransactionInfo{user, transaction, receipt ? receipt : ""});
    WriteTransactionToFile("allTransactionInfo.txt");
    ubxDebug("CIapControl::processPaymentSuccess ");
}

void IIapControl::processShipmentSuccess(const char* key) {
    auto found = key ? mTransactions.find(key) : mTransactions.end();
    if (found == mTransactions.end()) {
        ExceptionMessage();
        return;
    }
    // A record without a transaction is kept, and no shipment is processed for it.
    if (found->second->transaction) {
        processShipmentSuccess_forGame();
        delete found->second;
        mTransactions.erase(found);
    }
}

void IIapControl::RecheckTransactionInfo() {
    const std::string user = getCurrentGameUserID();
    // The keys are gathered first because each payment runs overridable code that may change the
    // map. For the same reason the record is looked up again and copied before use.
    std::vector<std::string> keys;
    for (const auto& entry : mTransactions) {
        const TransactionInfo* info = entry.second;
        if (info->transaction && !info->receipt.empty() && info->userId == user) keys.push_back(entry.first);
    }
    for (const std::string& key : keys) {
        auto found = mTransactions.find(key);
        if (found == mTransactions.end()) continue;
        const TransactionInfo info = *found->second;
        processPaymentSuccess(info.receipt.c_str(), key.c_str(), info.transaction, false);
    }
}

// An unknown key is valid for any user; a known one must belong to the same user.
bool IIapControl::CheckIsVaildTransaction(const char* key, std::string userId) {
    auto found = key ? mTransactions.find(key) : mTransactions.end();
    return found == mTransactions.end() || found->second->userId == userId;
}

// Takes ownership of the record. For a known key the old record keeps its user and receipt and
// takes over just the transaction, and the new record is deleted.
void IIapControl::insertOneTransactionInfo(std::string key, TransactionInfo* info) {
    if (!info) return;
    auto found = mTransactions.find(key);
    if (found == mTransactions.end()) {
        mTransactions[key] = info;
        return;
    }
    found->second->transaction = info->transaction;
    delete info;
}

void IIapControl::cleanTransactionInfo() {
    for (auto& entry : mTransactions) delete entry.second;
    mTransactions.clear();
}

// Null past the end. The text belongs to the list, so the pointer is good until the products
// change.
const char* IIapControl::getGameServerProductInfo(unsigned i) const {
    return i < mProducts.size() ? mProducts[i].productId.c_str() : nullptr;
}
