#pragma once

#include <map>
#include <string>
#include <vector>

// One purchasable product of the game: its store id, the store's price text ("0.0" until the store
// answers) and the decimal text of its pay-item number in the product table.
struct prdouctInfo {
    std::string productId;
    std::string price;
    std::string payItem;
};

// A store transaction waiting for delivery.
struct TransactionInfo {
    std::string userId;
    void* transaction = nullptr;  // opaque store transaction
    std::string receipt;
};

// The store side of a purchase: the product list, the store's answer and a table of transactions.
class IIapControl {
public:
    virtual ~IIapControl();
    virtual bool RequesetProductList(bool showError);
    virtual void clearAppStoreProductInfo();
    virtual void insertAppStoreProductInfo(const char* id, const char* price);
    virtual void processPaymentSuccess(const char* receipt, const char* key, void* transaction, bool remember);
    virtual void processShipmentSuccess(const char* key);
    virtual void RecheckTransactionInfo();
    virtual void processPaymentSuccess_forGame(const char* receipt, const char* key, void* transaction) = 0;
    virtual void processShipmentSuccess_forGame() = 0;
    virtual std::string getCurrentGameUserID() = 0;
    virtual void WriteTransactionToFile(const char* fileName) = 0;
    virtual void ReadTransactionInfoFromFile(const char* fileName) = 0;
    virtual void DynamicSetPrice() = 0;
    virtual void SetProductNameList() = 0;
    virtual void FailedMessage() = 0;
    virtual void ComplietMessage() = 0;
    virtual void ExceptionMessage() = 0;
    virtual void GetListErrorMessage() = 0;
    virtual void OpenIAPMessage() = 0;
    virtual bool CheckIsVaildTransaction(const char* key, std::string userId);
    virtual void insertOneTransactionInfo(std::string key, TransactionInfo* info);
    virtual void cleanTransactionInfo();

    std::size_t getGameServerProductCount() const { return mProducts.size(); }
    // The product id of entry i; null when out of range.
    const char* getGameServerProductInfo(unsigned i) const;
    bool GetShowProductListError() const { return mShowListError; }

    std::vector<std::string> mStoreProductIds;
    std::vector<prdouctInfo> mProducts;
    std::map<std::string, TransactionInfo*> mTransactions;  // owns the records
    bool mShowListError = false;

protected:
    // Asks the store for the products of mProducts; the indicator shows when showLoading is set.
    virtual void RequestStoreProducts(bool showLoading) = 0;
};
