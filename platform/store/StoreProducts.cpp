#include "StoreProducts.h"

#include <cstdlib>

#include "AppConfiguration.h"
#include "MainQueue.h"

StoreProducts* StoreProducts::Get() {
    static StoreProducts sInstance;
    return &sInstance;
}

void StoreProducts::EnsureLoaded() {
    if (mLoaded) return;
    mLoaded = true;
    AppConfiguration* bundle = AppConfiguration::Get();
    const Json::Value products = bundle->objectForInfoDictionaryKey("StoreProducts");
    if (products.isObject()) {
        for (const std::string& id : products.getMemberNames()) {
            const Json::Value& price = products[id];
            mProducts.push_back(
                {id, price.isNumeric() ? price.asDouble() : std::atof(price.asString().c_str()), std::string()});
        }
    }
    const Json::Value canPay = bundle->objectForInfoDictionaryKey("StoreCanMakePayments");
    mCanPay = canPay.isNull() || canPay.asBool();
}

bool StoreProducts::CanMakePayments() {
    std::lock_guard<std::mutex> lock(mLock);
    EnsureLoaded();
    return mCanPay;
}

void StoreProducts::RequestProducts(const std::vector<std::string>& ids, Handler handler) {
    std::lock_guard<std::mutex> lock(mLock);
    EnsureLoaded();
    ++mRequests;
    Response response;
    if (mFailureCode != 0) {
        response.failed = true;
        response.errorCode = mFailureCode;
        response.errorDescription = mFailureText;
    }
    for (const std::string& id : response.failed ? std::vector<std::string>() : ids) {
        bool found = false;
        for (const Product& product : mProducts) {
            if (product.id == id) {
                response.products.push_back(product);
                found = true;
                break;
            }
        }
        if (!found) response.invalidIds.push_back(id);
    }
    auto answer = [handler, response] {
        if (handler) handler(response);
    };
    if (mAnswer == Answer::kNextPump) {
        MainQueue::Get()->post(answer);
    } else if (mAnswer == Answer::kHeld) {
        mHeld.push_back(answer);
    }
}

void StoreProducts::SetProduct(const std::string& id, double price, const std::string& priceLocaleIdentifier) {
    std::lock_guard<std::mutex> lock(mLock);
    EnsureLoaded();
    for (Product& product : mProducts) {
        if (product.id == id) {
            product.price = price;
            product.priceLocaleIdentifier = priceLocaleIdentifier;
            return;
        }
    }
    mProducts.push_back({id, price, priceLocaleIdentifier});
}

void StoreProducts::ClearProducts() {
    std::lock_guard<std::mutex> lock(mLock);
    EnsureLoaded();
    mProducts.clear();
}

void StoreProducts::SetCanMakePayments(bool can) {
    std::lock_guard<std::mutex> lock(mLock);
    EnsureLoaded();
    mCanPay = can;
}

void StoreProducts::SetAnswer(Answer answer) {
    std::lock_guard<std::mutex> lock(mLock);
    mAnswer = answer;
}

void StoreProducts::ReleaseHeld() {
    std::vector<std::function<void()>> held;
    {
        std::lock_guard<std::mutex> lock(mLock);
        held.swap(mHeld);
    }
    for (auto& answer : held) MainQueue::Get()->post(answer);
}

void StoreProducts::SetRequestFailure(long code, const std::string& description) {
    std::lock_guard<std::mutex> lock(mLock);
    mFailureCode = code;
    mFailureText = description;
}

int StoreProducts::RequestCount() {
    std::lock_guard<std::mutex> lock(mLock);
    return mRequests;
}

void StoreProducts::Reset() {
    std::lock_guard<std::mutex> lock(mLock);
    mLoaded = false;
    mProducts.clear();
    mCanPay = true;
    mAnswer = Answer::kNextPump;
    mHeld.clear();
    mRequests = 0;
    mFailureCode = 0;
    mFailureText.clear();
}
