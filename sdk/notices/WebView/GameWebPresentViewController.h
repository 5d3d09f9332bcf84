#pragma once

#include <memory>
#include <string>

#include "StoreProductViewController.h"
#include "UIBars.h"

// The browser's store product sheet: loads the product whose id a store link carries and closes
// itself when the user is done with it. Main thread.
class GameWebPresentViewController : public StoreProductViewController, public StoreProductViewControllerDelegate {
public:
    // The product id of a store link: the digits of its first "id" + 8 to 20 digits (any letter
    // case); empty when it has none.
    static std::string ProductIdOf(const std::string& url);

    // Loads the product of url; an empty address or one without product id leaves the sheet empty.
    void openApp(const std::string& url);
    void productViewControllerDidFinish(StoreProductViewController* controller) override;
    void close();
    void viewDidAppear(bool animated) override;

    std::string urlStr;
    std::shared_ptr<ui::ActivityIndicatorView> waittingView;
};
