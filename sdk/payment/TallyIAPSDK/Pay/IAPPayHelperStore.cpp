// What the pay flow does with the store tool's results and the mall's choices.
#include <chrono>
#include <cstdio>

#include "GameProductModel.h"
#include "HttpClientHelper.h"
#include "IAPPayHelper.h"
#include "IAPPaySupport.h"
#include "MainQueue.h"
#include "TextCoding.h"
#include "UIH5ViewController.h"
#include "VqGlobalInfoManager.h"
#include "VqTextUtil.h"

namespace Corvane {
namespace Tally {
namespace IAP {

using namespace iappay;

namespace {

std::shared_ptr<const VqBytes> Base64Receipt(const VqBytes& receipt) {
    const std::string text = TextCoding::Base64Encode(receipt);
    return std::make_shared<const VqBytes>(text.begin(), text.end());
}

const char* const kProductTypeNames[] = {"Consumable", "NonConsumable", "AutoRenewableSubscriptions",
                                         "FreeSubscription", "NonRenewingSubscription"};

}  // namespace

void IAPPayHelper::receiveProducts(const std::vector<StoreProducts::Product>& products) {
    VqGlobalInfoManager* global = Global();
    const VqRequest current = global->Info;
    if (products.empty() || !current) {
        uiShowMessage(std::string(kNetworkFailed), std::nullopt);
        uiHideLater();
        if (Delegate) Delegate->onGetProductInfoFailue(current);
        post(kEndNotification);
        return;
    }
    for (const StoreProducts::Product& product : products) {
        auto request = std::make_shared<RequestInfo>();
        request->Appid = current->Appid;
        request->OpenKey = current->OpenKey;
        request->Openid = current->Openid;
        request->Session_id = current->Session_id;
        request->Session_type = current->Session_type;
        request->Pf = current->Pf;
        request->Pfkey = current->Pfkey;
        request->Productid = current->Productid;
        request->Payitem = current->Payitem;
        request->IsDepositGameCoin = current->IsDepositGameCoin;
        request->ProductType = current->ProductType;
        request->Zoneid = current->Zoneid;
        request->VarItem = current->VarItem;
        request->IsChangeKey = false;

        char amount[64];
        std::snprintf(amount, sizeof amount, "%.2f",
                      static_cast<double>(static_cast<float>(product.price) * static_cast<float>(current->Quantity())));
        request->Amt = current->Amt = global->amt = std::string(amount);
        global->quantity = current->Quantity();

        // The price locale's identifier carries the currency code after its "=".
        const std::vector<std::string> parts = VqSplit(product.priceLocaleIdentifier, '=');
        if (parts.size() >= 2) request->CurrencyType = current->CurrencyType = parts[1];

        const unsigned long long millis = static_cast<unsigned long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        global->Currtime = std::to_string(millis);
        request->Ts = static_cast<double>(millis);

        request->ProductIdentifier = product.id;
        payOrder(request);
    }
}

void IAPPayHelper::receiveProductsFail(const StoreError& error) {
    if (Delegate) Delegate->onIAPPayFailue(Global()->Info, error);
    failWithNetworkText(static_cast<int>(error.code));
    post(kEndNotification);
}

void IAPPayHelper::completeTransaction(const std::shared_ptr<StoreTransaction>& transaction, const VqBytes& receipt) {
    VqGlobalInfoManager* global = Global();
    const ReceiptInfo info = AppIAPPayTool::resloveReceipt(receipt);
    auto request = std::make_shared<RequestInfo>();
    request->Receipt = Base64Receipt(receipt);
    request->OpenKey = global->OpenKey;
    request->Openid = global->OpenId;
    request->Appid = global->OfferID();
    request->Session_id = Text(global->SessionID);
    request->Session_type = global->SessionType;
    request->Pf = global->PfStr;
    request->Pfkey = global->PfKeyStr;
    request->SkpaymentTransaction = transaction;
    request->Productid = info.ProductId;
    if (const VqRequest& current = global->Info) {
        if (current->Amt) request->Amt = current->Amt;
        if (current->CurrencyType) request->CurrencyType = current->CurrencyType;
    }
    if (SystemFrom7() && transaction && !transaction->applicationUsername.empty())
        request->ApplicationUserName = transaction->applicationUsername;
    report("sdk.iap.paysuccess", request->ApplicationUserName, info.Transactionid);
    // A purchase this process did not order was left unfinished by an earlier launch.
    request->isReprovide = !_hasOrder;
    if (keyHeld()) {
        distributeGoods(request);
    } else {
        request->ChangeKeyType = 2;
        VqKeyManager::sharedInstance()->updateKeyWithRequestInfo(request, 2);
    }
    if (Delegate) Delegate->onIAPPaymentSucess(request);
}

void IAPPayHelper::failedTransaction(const std::shared_ptr<StoreTransaction>& transaction) {
    const StoreError error = transaction ? transaction->error : StoreError();
    const VqRequest current = Global()->Info;
    if (error.code == StoreError::kCancelled) {
        uiShowMessage(std::string("支付取消"), std::nullopt);
        if (Delegate) Delegate->onIAPPayFailue(current, error);
    } else {
        // The store's network failures are the platform's URL errors.
        if (error.domain == StoreError::kNetworkDomain) {
            if (Delegate) Delegate->onNetWorkEorror(2, current);
        } else {
            if (Delegate) Delegate->onIAPPayFailue(current, error);
        }
        uiShowMessage(WithCode(kNetworkFailed, error.code), std::nullopt);
    }
    report("sdk.iap.payfailure", std::to_string(error.code), error.description);
    uiHideLater();
    post(kEndNotification);
}

void IAPPayHelper::restoreTransaction(const std::shared_ptr<StoreTransaction>& transaction, const VqBytes& receipt) {
    VqRequest request = createRequestInfo();
    request->Receipt = Base64Receipt(receipt);
    if (transaction) {
        request->Productid = transaction->productIdentifier;
        if (SystemFrom7()) request->ApplicationUserName = transaction->applicationUsername;
    }
    restoreGoods(request);
}

void IAPPayHelper::restoreTransactionFail(const StoreError& error) {
    if (Delegate) Delegate->getrestoreInfoFailue(error);
    post(kEndNotification);
}

void IAPPayHelper::onRequstPay(const std::shared_ptr<GameProductModel>& product) {
    if (!product) {
        uiShowMessage(std::string(kNetworkFailed), std::nullopt);
        uiHideLater();
        return;
    }
    if (Empty(product->productId)) return;
    const VqRequest& mall = uiMallRequest();
    if (!mall) return;
    uiWait("正在支付...");
    VqGlobalInfoManager* global = Global();
    AppIAPPayTool::pay(global->OfferID(), global->OpenId, global->OpenKey, Text(global->SessionID), global->SessionType,
                       Text(global->PfStr), Text(global->PfKeyStr), Text(product->coinCount), Text(product->productId),
                       mall->IsDepositGameCoin, mall->ProductType, Text(mall->Zoneid), Text(mall->VarItem));
}

void IAPPayHelper::onH5RequestPayProduct(const VqText& productId, const VqText& itemCount, const VqText& zoneId,
                                         bool deposit, const VqText& productType) {
    if (Empty(productId) || Empty(itemCount) || Empty(zoneId) || Empty(productType)) return;
    int type = -1;
    for (int i = 0; i < 5; ++i) {
        if (*productType == kProductTypeNames[i]) type = i;
    }
    if (type < 0) return;
    const VqRequest& mall = uiMallRequest();
    uiWait("正在支付...");
    VqGlobalInfoManager* global = Global();
    AppIAPPayTool::pay(global->OfferID(), global->OpenId, global->OpenKey, Text(global->SessionID), global->SessionType,
                       Text(global->PfStr), Text(global->PfKeyStr), *itemCount, *productId, deposit, type, *zoneId,
                       mall ? Text(mall->VarItem) : std::string());
}

void IAPPayHelper::onRefreshRepay() {
    const VqRequest& mall = uiMallRequest();
    if (!mall) return;
    uiWait("努力加载中...");
    requestGoodsList(Global()->OfferID(), mall->Openid, mall->OpenKey, mall->Session_id, mall->Session_type, mall->Pf,
                     mall->Pfkey, mall->Zoneid, std::string(), mall->VarItem, mall->IsDepositGameCoin,
                     mall->ProductType, true);
}

void IAPPayHelper::onH5LoadSucess(const std::string& page) {
    uiHideLater(0.5);
    if (page == "list") report("sdk.iap.mallpage.h5.loadsucess", std::nullopt, std::nullopt);
    if (page == "result") report("sdk.iap.resultpage.h5.loadsucess", std::nullopt, std::nullopt);
}

void IAPPayHelper::onH5Page(const std::string& page, const VqError& error, bool loadError) {
    failWithNetworkText(error.code);
    uiShowMall(false);
    if (page != "list" && page != "result") return;
    const std::string which = page == "list" ? "sdk.iap.mallpage.h5." : "sdk.iap.resultpage.h5.";
    if (loadError) {
        auto description = error.userInfo.find("description");
        report(which + "loadfailure", std::to_string(error.code),
               "domain:" + error.domain +
                   ", desc:" + (description == error.userInfo.end() ? std::string() : description->second));
    } else {
        report(which + "pageerror", std::to_string(error.code), error.domain);
    }
}

void IAPPayHelper::onUITotalViewWillOpened() {
    if (uiDelegate) uiDelegate->onUIPageVisableStateChanged(true);
    if (!Global()->Mall_url || Global()->Mall_url->empty())
        report("sdk.iap.mallpage.native.loadsucess", std::nullopt, std::nullopt);
}

void IAPPayHelper::onUITotalViewDidClosed() {
    if (uiDelegate) uiDelegate->onUIPageVisableStateChanged(false);
    // The container is still finishing its dismissal: it is let go at the next pump.
    std::shared_ptr<UITotalViewController> closed = std::move(_payListViewCtrler);
    if (closed) DispatchMainAsync([closed] {});
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
