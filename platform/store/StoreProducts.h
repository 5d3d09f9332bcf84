#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Stands in for the phone's store: product requests with their prices and whether the device may
// pay. The products come from the bundle's "StoreProducts" key (product id to price) unless a test
// sets them; "StoreCanMakePayments" (default true) says whether payments are possible. Answers
// are posted to the main queue, as the store calls its delegate on the main run loop.
class StoreProducts {
public:
    struct Product {
        std::string id;
        double price = 0.0;
        // The price locale's identifier, such as "zh_CN@currency=CNY"; empty when unknown.
        std::string priceLocaleIdentifier;
    };
    struct Response {
        std::vector<Product> products;        // known ids, in request order
        std::vector<std::string> invalidIds;  // the others
        // The request failed (SetRequestFailure): no products, this error instead.
        bool failed = false;
        long errorCode = 0;
        std::string errorDescription;
    };
    using Handler = std::function<void(const Response&)>;
    // When an answer comes: at the next pump, when a test releases it, or never.
    enum class Answer { kNextPump, kHeld, kNever };

    static StoreProducts* Get();

    bool CanMakePayments();
    void RequestProducts(const std::vector<std::string>& ids, Handler handler);

    // Tests.
    void SetProduct(const std::string& id, double price, const std::string& priceLocaleIdentifier = std::string());
    // The store knows no product.
    void ClearProducts();
    void SetCanMakePayments(bool can);
    void SetAnswer(Answer answer);
    // Later requests fail with this network error (code 0 turns failing off).
    void SetRequestFailure(long code, const std::string& description);
    // Posts the held answers.
    void ReleaseHeld();
    int RequestCount();
    // Back to the bundle's settings, nothing held, answers at the next pump.
    void Reset();

private:
    void EnsureLoaded();

    std::mutex mLock;  // everything below
    bool mLoaded = false;
    std::vector<Product> mProducts;
    bool mCanPay = true;
    Answer mAnswer = Answer::kNextPump;
    std::vector<std::function<void()>> mHeld;
    int mRequests = 0;
    long mFailureCode = 0;
    std::string mFailureText;
};
