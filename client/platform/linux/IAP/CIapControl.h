#pragma once

#include <string>

#include "IIapControl.h"

// The game's store purchase control: products and prices from the store into the product table,
// purchases through the payment bridge, and the purchase messages. Main thread only.
class CIapControl : public IIapControl {
public:
    // The purchase's loading indicator and its text.
    static constexpr unsigned kLoadingId = 77777;

    static CIapControl* getInstance();
    ~CIapControl() override;

    void processPaymentSuccess_forGame(const char* receipt, const char* key, void* transaction) override;
    void processShipmentSuccess_forGame() override {}
    std::string getCurrentGameUserID() override;
    void WriteTransactionToFile(const char*) override {}
    void ReadTransactionInfoFromFile(const char*) override {}
    void DynamicSetPrice() override;
    void SetProductNameList() override;
    void FailedMessage() override;
    // The payment service's key could not be had (at log-in or before an order): nothing was bought.
    void PayKeyFailedMessage();
    void ComplietMessage() override;
    void ExceptionMessage() override;
    void GetListErrorMessage() override;
    void OpenIAPMessage() override;
    virtual void Message(std::string text);
    virtual void PayforOneTypeProduct(std::string productId);

    // Starts the store side once per run.
    void initIapContext();
    // The fullwidth yen sign, then price as "###,##0.00".
    static std::string FormatPrice(double price);
    // Forgets the store's answer and the products (tests, a new run).
    void Reset();

protected:
    void RequestStoreProducts(bool showLoading) override;

private:
    CIapControl() = default;
};
