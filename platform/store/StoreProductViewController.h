#pragma once

#include <functional>
#include <string>

#include "UIViewController.h"

class StoreProductViewController;

// Hears that the user closed a product sheet.
class StoreProductViewControllerDelegate {
public:
    virtual ~StoreProductViewControllerDelegate() {}
    virtual void productViewControllerDidFinish(StoreProductViewController* controller) = 0;
};

// Stands in for the store's in-app product sheet: it records the product it was asked to load and
// answers at the next pump of the main queue (with an error when a test set one). There is no
// store page to show; tests close the sheet with finish(). Main thread.
class StoreProductViewController : public ui::ViewController {
public:
    using LoadCompletion = std::function<void(bool loaded, const std::string& error)>;

    // Whether the system offers the sheet (tests turn it off; on by default).
    static bool IsAvailable();
    static void SetAvailableForTests(bool available);
    // Later loads fail with this error text (empty: they succeed).
    static void SetLoadErrorForTests(const std::string& error);

    // Not owned; null hears nothing.
    StoreProductViewControllerDelegate* delegate = nullptr;
    // Records itemId and runs completion at the next pump.
    void loadProductWithParameters(const std::string& itemId, LoadCompletion completion);
    // The product id of the last load; empty before one.
    const std::string& productId() const { return mProductId; }
    // Tests: the user taps the sheet's close button.
    void finish();

private:
    std::string mProductId;
};
