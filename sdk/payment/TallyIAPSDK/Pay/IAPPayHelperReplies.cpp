// What the pay flow does when a payment-server request ends, and when a key update fails.
#include <cstdio>
#include <cstdlib>

#include "HttpClientHelper.h"
#include "IAPPayHelper.h"
#include "IAPPaySupport.h"
#include "PayMallCommands.h"
#include "PayOrderCommands.h"
#include "VqGlobalInfoManager.h"

namespace Corvane {
namespace Tally {
namespace IAP {

using namespace iappay;

namespace {

// The key step of a command whose key expired; any other command keeps its own.
int KeyStepFor(const std::string& key, int current) {
    // The numbers must stay distinct, because replyError tells a repeated expiry by comparing them
    // with _changeKeyStateLastTime; if two commands shared one, the second command's first expiry
    // would count as a repeat and fail. 4 is left out here because onFinish uses it for updates
    // that a reply asks for.
    static const struct {
        const char* key;
        int step;
    } steps[] = {{"order", 5}, {"getbalance", 3},    {"provide", 2},        {"check", 6},        {"get_username", 1},
                 {"mp", 7},    {"pay_goodsinfo", 0}, {"pay_get_config", 8}, {"report_record", 9}};
    for (const auto& entry : steps) {
        if (key == entry.key) return entry.step;
    }
    return current;
}

// Takes the transaction off the store's queue, so it may run only once no further delivery attempt
// is wanted. A null request, or one without a transaction, is ignored.
void FinishTransaction(const VqRequest& request) {
    if (request && request->SkpaymentTransaction)
        StorePaymentQueue::defaultQueue()->finishTransaction(request->SkpaymentTransaction);
}

void KillLog(int code) {
    char line[96];
    std::snprintf(line, sizeof line, "errorcode=%d kill Transaction  is finish!!!!!!", code);
    PayTool::singleton()->AppleLog(line);
}

// A missing or empty Mall_url means the native mall, so the event name tells which of the two
// kinds of mall failed to open.
void MallPageFailureReport() {
    HttpClientHelper::reportOneRequest(Global()->Mall_url && !Global()->Mall_url->empty()
                                           ? "sdk.iap.mallpage.h5.loadfailure"
                                           : "sdk.iap.mallpage.native.loadfailure",
                                       std::nullopt, std::nullopt);
}

}  // namespace

// Shows the general network text with the code added, not the server's own message, and takes it
// down after uiHideLater's default of 2 seconds. With no container open nothing is shown, so
// callers inform the delegate separately.
void IAPPayHelper::failWithNetworkText(int code) {
    uiShowMessage(WithCode(kNetworkFailed, code), std::nullopt);
    uiHideLater();
}

// Without a container the delegate hears of the expiry at once. With one, it hears only after the
// user has closed the alert and the container has been told to dismiss, so the game's login screen
// need not compete with the payment screen.
void IAPPayHelper::loginExpired(const VqRequest& request, int code) {
    if (!_payListViewCtrler) {
        if (Delegate) Delegate->onLoginExpiry(request);
        return;
    }
    uiHide(false);
    // The lambda holds the request by shared pointer, which keeps it alive until the alert is
    // closed, long after the reply is gone.
    uiLoginExpiryAlert(WithCode("登陆授权失效，请重新登陆。", code), [this, request] {
        dismiss();
        if (Delegate) Delegate->onLoginExpiry(request);
    });
}

void IAPPayHelper::onFinish(BaseHttpResovle* reply) {
    if (!reply || !reply->Info) return;
    // A copy, since handling a reply can pass the same request on to the next command, while the
    // branches must go on testing the key this reply answered.
    const std::string key = reply->Info->RequestKey;
    if (key == "changekey") return;  // the key manager reads its own replies
    if (reply->IsEorror) {
        replyError(reply, key);
        return;
    }
    // Held across the handling: a delegate may start the next command.
    const std::string needChangeKey = reply->needChaneKey;
    replySuccess(reply, key);
    // atoi turns an empty or non-numeric text into 0, so only a text with a non-zero number, such
    // as "1", starts an update. It runs after the handling and carries no request, so
    // onKeyUpdateError must accept a null one.
    if (std::atoi(needChangeKey.c_str()) != 0) VqKeyManager::sharedInstance()->updateKeyWithRequestInfo(nullptr, 4);
}

// The checks run from general to particular: silent reports first, then login expiry and key
// expiry, which are treated alike for the remaining commands, and last the command's own failure.
// A new command without a branch of its own ends in the final else.
void IAPPayHelper::replyError(BaseHttpResovle* reply, const std::string& key) {
    const VqRequest request = reply->Info;
    const int code = reply->EorrorCode;
    const std::string& message = reply->EorrorMessage;
    // Failed reports stay silent; telling the user or the delegate would make a statistics call
    // look like a failed payment.
    if (key == "report" || key == "report_record") return;
    if (code == 1002 || code == 1018) {
        post(kEndNotification);
        loginExpired(request, code);
        return;
    }
    if (code == 1094 || code == 1099) {
        request->ChangeKeyType = KeyStepFor(key, request->ChangeKeyType);
        // One update is tried for each run of expiries at the same step. An "order" that expires
        // gives step 5 against the initial -1, so 5 is stored and the key is updated; if "order"
        // expires again, 5 equals 5 and the purchase fails instead of looping. Only the last step
        // is remembered, so a "provide" (2) in between lets "order" update once more.
        if (request->ChangeKeyType != _changeKeyStateLastTime) {
            _changeKeyStateLastTime = request->ChangeKeyType;
            VqKeyManager::sharedInstance()->updateKeyWithRequestInfo(request, request->ChangeKeyType);
            return;
        }
        report("sdk.iapchangekey.failure", std::to_string(request->ChangeKeyType), std::to_string(request->KeyType));
        failWithNetworkText(code);
        // 901 goes to the delegate only; the screen shows the server's code.
        if (Delegate) Delegate->onNetWorkEorror(901, request);
        post(kEndNotification);
        return;
    }
    if (key == "order") {
        if (Delegate) Delegate->onOrderFailue(request, message, code);
        failWithNetworkText(code);
        post(kEndNotification);
    } else if (key == "provide" && code == 5004) {
        // Already delivered: as good as a delivery.
        if (Delegate) Delegate->onDistributeGoodsFinish(request);
        // Without this the store would keep offering a purchase that the server has already
        // delivered.
        FinishTransaction(request);
        KillLog(code);
        report("sdk.iapprovide.success", std::nullopt, request->Billno);
        uiShowMessage(std::string("支付成功"), std::nullopt);
        uiHideLater();
        post(kEndNotification);
    } else if (key == "provide") {
        if (code == 10001 || code == 5002) {
            // The transaction stays in the store's queue and is delivered again at the next launch.
            uiShowMessage(std::nullopt, WithCode("当前网络较慢，到帐可能延迟，建议退出帐号重新登录。", code));
        } else {
            // With any other code the purchase leaves the queue and is not delivered again from
            // there. The screen speaks of the payment, which did succeed, while the delegate below
            // hears that the delivery failed.
            FinishTransaction(request);
            KillLog(code);
            uiShowMessage(std::string("支付成功"), std::nullopt);
        }
        uiHideLater();
        if (Delegate) Delegate->onDistributeGoodsFailue(request, message, code);
        report("sdk.iapprovide.failure", message, request->Billno);
        post(kEndNotification);
    } else if (key == "mp") {
        if (Delegate) Delegate->onLaunMpFailue(request, message, code);
        report("sdk.iap.mpfailure", std::to_string(code), message);
    } else if (key == "check" || key == "get_username") {
        // A restore takes two commands, the user name and then the check, and the game gets the
        // same callback whichever of them fails.
        if (Delegate) Delegate->onRestorNon_ConsumableFailue(request, message, code);
        report("sdk.iap.restorefailure", std::to_string(code), message);
        post(kEndNotification);
    } else if (key == "pay_goodsinfo" && request->IsUi) {
        failWithNetworkText(code);
        uiCloseLater();
        MallPageFailureReport();
        if (Delegate) Delegate->onOrderFailue(request, message, code);
        post(kEndNotification);
    } else if (key == "pay_goodsinfo") {
        // A list fetched without screens touches neither the container nor the end notice; its own
        // delegate is the only one told.
        if (GetProductDelagate) GetProductDelagate->onLaunProductListFailue(request, message, code);
    } else if (key == "pay_get_config") {
        report("sdk.iap.getcfg.failure", std::string(), std::to_string(_getCfgStatus));
        // The config is fetched ahead of three different steps: 2 a delivery, 1 a store payment, 0
        // the mall. The failure is reported as that step's failure. The status is a member, not
        // part of the request, so it is read as it stands when the reply arrives.
        switch (_getCfgStatus) {
            case 2:
                // The transaction is not finished here, so the purchase stays in the store's
                // queue.
                if (Delegate) Delegate->onDistributeGoodsFailue(request, message, code);
                report("sdk.iapprovide.failure", message, request->Billno);
                break;
            case 1:
                if (Delegate) Delegate->onOrderFailue(request, message, code);
                post(kEndNotification);
                break;
            case 0:
                failWithNetworkText(code);
                uiCloseLater();
                MallPageFailureReport();
                if (Delegate) Delegate->onOrderFailue(request, message, code);
                post(kEndNotification);
                break;
            default:
                PayTool::singleton()->AppleLog("VqTally Log: wrong switch 1");
                break;
        }
    } else {
        failWithNetworkText(code);
        uiCloseLater();
        if (Delegate) Delegate->onNetWorkEorror(-1, request);
        post(kEndNotification);
    }
}

void IAPPayHelper::replySuccess(BaseHttpResovle* reply, const std::string& key) {
    const VqRequest request = reply->Info;
    VqGlobalInfoManager* global = Global();
    if (key == "order") {
        auto* order = dynamic_cast<PayOrderResovle*>(reply);
        // The bill number must be on the request before the store payment starts, as the delegate,
        // the reports and the later delivery read it from there.
        if (order) request->Billno = order->Billno;
        _hasOrder = true;
        AppIAPPayTool::payWithProduct(request);
        if (Delegate) Delegate->onOrderFinish(Text(request->Billno), request);
        report("sdk.iap.order", std::nullopt, request->Billno);
    } else if (key == "provide") {
        if (Delegate) Delegate->onDistributeGoodsFinish(request);
        // Finished only now that the server has confirmed the delivery; finishing earlier would
        // lose the purchase if the delivery then failed.
        FinishTransaction(request);
        PayTool::singleton()->AppleLog("provide is sucess kill Transaction  is finish!!!!!!");
        report("sdk.iapprovide.success", std::nullopt, request->Billno);
        if (uiHoldsGoods()) uiSetPaySucceded();
        // With a Result_url the HUD is left up here; without one nothing more is to be loaded, so
        // it goes at once.
        if (!global->Result_url || global->Result_url->empty()) uiHide(true);
        _hasOrder = false;
        post(kEndNotification);
    } else if (key == "get_username") {
        auto* user = dynamic_cast<PayGetusernameResovle*>(reply);
        AppIAPPayTool::restoreCompletedTransactionsWithApplicationUsername(user ? Text(user->Application)
                                                                                : std::string());
    } else if (key == "check") {
        if (Delegate) Delegate->onRestorNon_ConsumableFinish(request);
        report("sdk.iap.restoresuccess", std::nullopt, request->Billno);
        post(kEndNotification);
    } else if (key == "mp") {
        if (auto* mp = dynamic_cast<PayMpResovle*>(reply)) {
            const MpInfo info = *mp;  // the promotion's values, apart from the reply
            if (Delegate) Delegate->onLaunMpFinish(request, info);
        }
        report("sdk.iap.mpsuccess", std::nullopt, std::nullopt);
    } else if (key == "pay_goodsinfo" && request->IsUi) {
        // The goods go into the container before the mall is shown, since uiMallRequest and
        // uiHoldsGoods read them from there. For a web mall (Mall_url set) the waiting HUD stays
        // up at this point.
        uiSetGoods(reply);
        if (!global->Mall_url || global->Mall_url->empty()) uiHide(false);
        uiShowMall(true);
    } else if (key == "pay_goodsinfo") {
        // The game gets the body of the reply unparsed, built from the byte range so that its full
        // length is kept.
        if (GetProductDelagate)
            GetProductDelagate->onLaunProductListFinish(request,
                                                        std::string(reply->content.begin(), reply->content.end()));
    } else if (key == "pay_get_config") {
        report("sdk.iap.getcfg.success", std::string(), std::to_string(_getCfgStatus));
        switch (_getCfgStatus) {
            case 2:
                distributeGoods(request);
                break;
            case 1:
                // The channel page needs a product, a path and a controller to present on; if one
                // of them is missing the purchase goes to the store.
                if (global->productID && !global->productID->empty() && global->otherPath &&
                    !global->otherPath->empty() && global->parentVc) {
                    // The server routes this purchase to its channel page instead of the store.
                    if (Delegate) Delegate->onOrderFinish("fake order", request);
                    if (uiCreate(nullptr, std::string(), request)) uiPresent([this] { uiShowMall(true); });
                } else {
                    // Session values and zone come from the global store, while pay item, deposit
                    // flag, product type and varItem belong to this purchase and come from its
                    // request.
                    AppIAPPayTool::pay(global->OfferID(), global->OpenId, global->OpenKey, Text(global->SessionID),
                                       global->SessionType, Text(global->PfStr), Text(global->PfKeyStr),
                                       Text(request->Payitem), Text(global->productID), request->IsDepositGameCoin,
                                       request->ProductType, Text(global->ZoneId), Text(request->VarItem));
                }
                break;
            case 0:
                // The last argument marks the request as one with screens, which sends its reply
                // to the IsUi branch of "pay_goodsinfo".
                requestGoodsList(global->OfferID(), global->OpenId, global->OpenKey, global->SessionID,
                                 global->SessionType, global->PfStr, global->PfKeyStr, global->ZoneId, std::string(),
                                 request->VarItem, request->IsDepositGameCoin, request->ProductType, true);
                break;
            default:
                PayTool::singleton()->AppleLog("wrong switch 0");
                break;
        }
    }
}

// Handles requests that failed without a usable server answer. Unlike several branches of
// replyError, it leaves the container open and only shows the text.
void IAPPayHelper::onError(BaseHttpResovle* reply) {
    if (!reply || !reply->Info) return;
    const VqRequest request = reply->Info;
    const std::string& key = request->RequestKey;
    if (key == "report" || key == "changekey" || key == "report_record") return;
    // The delegate's code names the command that failed: 3 for "provide", 4 for "check", 5 for
    // "mp" and 1 for the rest, so "get_username" gives 1 although it belongs to a restore.
    const int code = key == "provide" ? 3 : key == "check" ? 4 : key == "mp" ? 5 : 1;
    // With a list delegate set, the failure ends there. A goods list with screens calls no
    // delegate at all and goes straight to the text and the end notice.
    if (key == "pay_goodsinfo" && !request->IsUi) {
        if (GetProductDelagate) {
            GetProductDelagate->onLaunProductListFailue(request, kNetworkFailed, 0);
            return;
        }
    } else if (key != "pay_goodsinfo") {
        if (Delegate) Delegate->onNetWorkEorror(code, request);
    }
    failWithNetworkText(reply->EorrorCode);
    post(kEndNotification);
}

void IAPPayHelper::onKeyUpdateError(int code, const std::string& message, const VqRequest& requestInfo,
                                    const std::string& offerId, const std::string& openId) {
    // The ids are those the update was started for. If the player has changed since, the result
    // concerns the earlier one, so neither the delegate nor the end notice is triggered for the
    // current player.
    if (offerId != Global()->OfferID() || openId != Global()->OpenId) {
        failWithNetworkText(code);
        return;
    }
    if (requestInfo && requestInfo->RequestKey == "report_record") return;
    if (code == 1002 || code == 1018) {
        loginExpired(requestInfo, code);
    } else {
        // The request may be null here, when the update was started by a reply's needChaneKey and
        // not by a failed command.
        if (Delegate) Delegate->onOrderFailue(requestInfo, message, code);
        failWithNetworkText(code);
    }
    post(kEndNotification);
}

void IAPPayHelper::onUpdateKeyNetworkError(int code, BaseHttpResovle* reply, const std::string& offerId,
                                           const std::string& openId) {
    // Two codes are in play: the screen shows the reply's own code when there is a reply, while
    // the delegate gets the key manager's code.
    const int replyCode = reply ? reply->EorrorCode : code;
    if (offerId != Global()->OfferID() || openId != Global()->OpenId) {
        failWithNetworkText(replyCode);
        return;
    }
    const VqRequest request = reply ? reply->Info : nullptr;
    if (request && request->RequestKey == "report_record") return;
    if (Delegate) Delegate->onNetWorkEorror(code, request);
    failWithNetworkText(replyCode);
    post(kEndNotification);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
