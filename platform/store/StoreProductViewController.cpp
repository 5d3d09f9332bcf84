#include "StoreProductViewController.h"

#include <memory>

#include "MainQueue.h"

namespace {

bool gAvailable = true;
std::string gLoadError;

}  // namespace

bool StoreProductViewController::IsAvailable() { return gAvailable; }

void StoreProductViewController::SetAvailableForTests(bool available) { gAvailable = available; }

void StoreProductViewController::SetLoadErrorForTests(const std::string& error) { gLoadError = error; }

void StoreProductViewController::loadProductWithParameters(const std::string& itemId, LoadCompletion completion) {
    mProductId = itemId;
    if (!completion) return;
    const std::string error = gLoadError;
    std::weak_ptr<ViewController> sheet = weak_from_this();  // sheets live in shared pointers
    DispatchMainAsync([sheet, completion, error]() {
        if (sheet.lock()) completion(error.empty(), error);
    });
}

void StoreProductViewController::finish() {
    if (delegate) delegate->productViewControllerDidFinish(this);
}
