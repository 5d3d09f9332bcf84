#include "AppIAPPayTool.h"

#include <cstdio>

#include "DeviceSettings.h"
#include "HttpClientHelper.h"
#include "PayTool.h"
#include "TextCoding.h"
#include "VqGlobalInfoManager.h"
#include "VqSingleton.h"
#include "VqTextUtil.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

AppIAPPayTool*& Instance() { return VqInstanceSlot<AppIAPPayTool>(); }

// The quoted value after a part's first "=": the first piece between quotation marks that is not
// blank, its spaces kept.
VqText QuotedValue(const std::string& part) {
    const size_t equals = part.find('=');
    if (equals == std::string::npos) return std::nullopt;
    for (const std::string& piece : VqSplit(part.substr(equals + 1), '"')) {
        if (piece.find_first_not_of(' ') != std::string::npos) return piece;
    }
    return std::nullopt;
}

double SystemVersion() { return std::atof(DeviceSettings::Get()->systemVersion().c_str()); }

}  // namespace

AppIAPPayTool* AppIAPPayTool::sharedInstance() {
    if (!Instance()) Instance() = new AppIAPPayTool();
    return Instance();
}

void AppIAPPayTool::releaseInstance() {
    if (!Instance()) return;
    Instance()->unRegisterPayment();
    Instance()->delegate = nullptr;
    VqReleaseInstance<AppIAPPayTool>();
}

void AppIAPPayTool::pay(const std::string& offerId, const std::string& openId, const std::string& openKey,
                        const std::string& sessionId, const std::string& sessionType, const std::string& pf,
                        const std::string& pfKey, const std::string& payItem, const std::string& productId,
                        bool isDepositGameCoin, int productType, const std::string& zoneId,
                        const std::string& varItem) {
    auto info = std::make_shared<RequestInfo>();
    info->Appid = offerId;
    info->OpenKey = openKey;
    info->Openid = openId;
    info->Session_id = sessionId;
    info->Session_type = sessionType;
    info->Pf = pf;
    info->Pfkey = pfKey;
    info->Productid = productId;
    info->Payitem = payItem;
    info->IsDepositGameCoin = isDepositGameCoin;
    info->ProductType = productType;
    info->Zoneid = zoneId;
    info->VarItem = varItem;
    info->IsChangeKey = false;
    VqGlobalInfoManager::singleton()->Info = info;
    HttpClientHelper::reportOneRequest("sdk.iap.start", std::nullopt, std::nullopt);
    requestProductData({productId});
    HttpClientHelper::reportOneRequest("sdk.iap.getproductinfo.begin", std::string(), productId);
}

void AppIAPPayTool::requestProductData(const std::vector<std::string>& identifiers) {
    if (identifiers.empty()) return;
    StoreProducts::Get()->RequestProducts(identifiers, [](const StoreProducts::Response& response) {
        // The tool may have gone since the request left.
        AppIAPPayTool* tool = Instance();
        if (!tool) return;
        if (response.failed) {
            tool->requestDidFailWithError(
                StoreError{response.errorCode, StoreError::kNetworkDomain, response.errorDescription});
            return;
        }
        tool->productsRequestDidReceiveResponse(response);
        if (Instance() == tool) tool->requestDidFinish();
    });
}

void AppIAPPayTool::productsRequestDidReceiveResponse(const StoreProducts::Response& response) {
    PayTool::singleton()->AppleLog("-----------收到产品反馈信息--------------");
    if (delegate) delegate->receiveProducts(response.products);
    if (!response.products.empty()) {
        HttpClientHelper::reportOneRequest("sdk.iap.getproductinfo.success", std::string(),
                                           response.products.front().id);
    } else {
        HttpClientHelper::reportOneRequest("sdk.iap.getproductinfo.invalid", std::string(),
                                           response.invalidIds.empty() ? std::string() : response.invalidIds.front());
    }
}

void AppIAPPayTool::requestDidFailWithError(const StoreError& error) {
    HttpClientHelper::reportOneRequest("sdk.iap.getproductinfo.failure", std::string(),
                                       std::to_string(error.code) + "," + error.description);
    PayTool::singleton()->AppleLog("-----------产品失败信息--------------");
    if (delegate) delegate->receiveProductsFail(error);
}

void AppIAPPayTool::requestDidFinish() {
    PayTool::singleton()->AppleLog("----------反馈信息结束--------------");
    if (delegate) delegate->receiveProductFinish();
}

void AppIAPPayTool::payWithProduct(const std::shared_ptr<RequestInfo>& request) {
    if (!judgeCanPay() || !request) return;
    PayTool::singleton()->AppleLog("---------发送购买请求------------");
    if (request->ProductIdentifier.empty()) return;  // no store product: no payment
    StorePaymentQueue::Payment payment;
    payment.productIdentifier = request->ProductIdentifier;
    payment.quantity = request->Quantity();
    if (SystemVersion() >= 7.0) payment.applicationUsername = request->ApplicationUserName.value_or(std::string());
    StorePaymentQueue::defaultQueue()->addPayment(payment);
    HttpClientHelper::reportOneRequest("sdk.iap.pay", request->ApplicationUserName, std::nullopt);
}

bool AppIAPPayTool::judgeCanPay() { return StoreProducts::Get()->CanMakePayments(); }

void AppIAPPayTool::restoreCompletedTransactions() {
    StorePaymentQueue::defaultQueue()->restoreCompletedTransactions();
}

void AppIAPPayTool::restoreCompletedTransactionsWithApplicationUsername(const std::string& userName) {
    StorePaymentQueue::defaultQueue()->restoreCompletedTransactions(userName);
}

VqBytes AppIAPPayTool::getTransactionReceipt(const std::shared_ptr<StoreTransaction>& transaction) {
    return transaction ? transaction->transactionReceipt : VqBytes();
}

ReceiptInfo AppIAPPayTool::resloveReceipt(const VqBytes& receipt) {
    ReceiptInfo info;
    for (const std::string& part : VqSplit(std::string(receipt.begin(), receipt.end()), ';')) {
        if (part.find("purchase-info") == std::string::npos) continue;
        const size_t equals = part.find('=');
        if (equals == std::string::npos || part.size() < equals + 3) return info;
        const std::string value = part.substr(equals + 2, part.size() - equals - 3);
        const VqBytes decoded = TextCoding::Base64Decode(value);
        for (const std::string& item : VqSplit(std::string(decoded.begin(), decoded.end()), ';')) {
            if (item.find("\"product-id\"") != std::string::npos) {
                if (VqText id = QuotedValue(item)) info.ProductId = id;
            }
            if (item.find("\"original-transaction-id\"") != std::string::npos) {
                if (VqText id = QuotedValue(item)) info.Transactionid = id;
            }
        }
        return info;
    }
    return info;
}

void AppIAPPayTool::registerPayment() {
    if (_bRegistered) return;
    _bRegistered = true;
    StorePaymentQueue::defaultQueue()->addTransactionObserver(this);
}

void AppIAPPayTool::unRegisterPayment() {
    if (!_bRegistered) return;
    _bRegistered = false;
    StorePaymentQueue::defaultQueue()->removeTransactionObserver(this);
}

void AppIAPPayTool::paymentQueueUpdatedTransactions(const std::vector<std::shared_ptr<StoreTransaction>>& list) {
    StorePaymentQueue* queue = StorePaymentQueue::defaultQueue();
    for (const auto& transaction : list) {
        switch (transaction->state) {
            case StoreTransaction::kRestored:
                queue->finishTransaction(transaction);
                if (delegate) delegate->restoreTransaction(transaction, getTransactionReceipt(transaction));
                break;
            case StoreTransaction::kFailed:
                queue->finishTransaction(transaction);
                if (delegate) delegate->failedTransaction(transaction);
                break;
            case StoreTransaction::kPurchased:
                // Finished by the pay flow once delivery is decided.
                if (delegate) delegate->completeTransaction(transaction, getTransactionReceipt(transaction));
                break;
            default:
                break;
        }
    }
}

void AppIAPPayTool::paymentQueueRestoreCompletedTransactionsFailed(const StoreError& error) {
    if (delegate) delegate->restoreTransactionFail(error);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
