/*
 * Receives the pay flow's events and passes them on to the game's observers. Most handlers first
 * copy the request into a flat record, then give broadcast a lambda that calls one observer
 * operation. The lambdas capture locals by reference, which works because broadcast runs them
 * before it returns. Failure events carry a log line, while success events pass null and log
 * nothing. The observer list and the log listener are process-wide and shared with the facade,
 * which edits them through the returned references.
 */
#include "VqTallyDelegateObserver.h"

#include <algorithm>

#include "ubxDebug.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

// An absent text and an empty one both become "", so observers can't tell them apart.
std::string Text(const VqText& text) { return text && !text->empty() ? *text : std::string(); }

std::string ErrorText(const StoreError& error) {
    return "Domain:" + error.domain + ", description:" + error.description;
}

// A null request leaves the record at its defaults, so the handlers still notify the observers
// instead of dropping the event.
VqTallyIAPRequestInfo Record(const VqRequest& request) {
    VqTallyIAPRequestInfo record;
    VqTallyDelegateObserver::convert(request, record);
    return record;
}

}  // namespace

VqTallyDelegateObserver* VqTallyDelegateObserver::shared() {
    // Initialised once and never deleted, so the pay flow's raw delegate pointers to it stay valid
    // until the process ends.
    static VqTallyDelegateObserver* bridge = new VqTallyDelegateObserver();
    return bridge;
}

std::vector<VqTallyInterfaceObserver*>& VqTallyDelegateObserver::observers() {
    // Built on first use, so registration does not depend on the order in which static objects are
    // initialised.
    static std::vector<VqTallyInterfaceObserver*> list;
    return list;
}

std::function<void(const std::string&)>& VqTallyDelegateObserver::listener() {
    static std::function<void(const std::string&)> heard;
    return heard;
}

void VqTallyDelegateObserver::log(const char* text) {
    // The text goes in as an argument, not as the format, so a percent sign in a server message is
    // printed as it is.
    ubxLog("%s:%s", "VqTallyInterface", text);
    // Calling an empty std::function throws, so the listener is tested first.
    if (listener()) listener()(text);
}

void VqTallyDelegateObserver::convert(const VqRequest& request, VqTallyIAPRequestInfo& record) {
    if (!request) return;
    const RequestInfo& info = *request;
    record.openId = info.Openid;
    record.openKey = info.OpenKey;
    record.sessionId = info.Session_id;
    record.sessionType = info.Session_type;
    record.payItem = Text(info.Payitem);
    record.productId = Text(info.Productid);
    record.pf = Text(info.Pf);
    record.pfKey = Text(info.Pfkey);
    record.isDepositGameCoin = info.IsDepositGameCoin;
    record.productType = static_cast<std::uint32_t>(info.ProductType);
    record.zoneId = Text(info.Zoneid);
    record.varItem = Text(info.VarItem);
    record.billno = Text(info.Billno);
    // Until the request has a store transaction the identifier stays empty; the test also keeps a
    // null transaction from being dereferenced.
    record.transactionId = info.SkpaymentTransaction ? info.SkpaymentTransaction->transactionIdentifier : std::string();
    record.isReprovide = info.isReprovide;
}

void VqTallyDelegateObserver::convert(const MpInfo& mp, VqTallyIAPMpInfo& record) {
    record.rate = mp.Rate;
    record.mpList = mp.Mplist;
    record.mpValueList = mp.MpValueList;
    record.mpPresentList = mp.MpPresentList;
    record.firstPresentCount = mp.Frist_present_count;
    record.beginTime = mp.BeginTime;
    record.endTime = mp.EndTime;
}

void VqTallyDelegateObserver::broadcast(const char* line, const std::function<void(VqTallyInterfaceObserver*)>& call) {
    if (line) log(line);
    // An observer may unregister itself or others from inside its callback. That erases from the
    // real list and would invalidate an iterator over it, so the loop walks a copy.
    const std::vector<VqTallyInterfaceObserver*> snapshot = observers();
    for (VqTallyInterfaceObserver* observer : snapshot) {
        const auto& live = observers();
        // The live list is searched again before every call because the previous callback may have
        // changed it. With A, B and C registered, if A removes B, then B is skipped and C is still
        // called. Only pointer values are compared, so a B that was destroyed after unregistering
        // is never dereferenced.
        if (!observer || std::find(live.begin(), live.end(), observer) == live.end()) continue;
        call(observer);
    }
}

void VqTallyDelegateObserver::parameterWrong(const std::string& text) {
    // Logged, and told to the observers: a purchase refused here never reaches a server, so no other
    // answer follows and a caller waiting for one would wait for ever.
    broadcast(text.c_str(), [&](VqTallyInterfaceObserver* o) { o->onParameterWrong(text.c_str()); });
}

// The delegate's string form goes through the static form, so pay-flow lines reach the listener as
// well.
void VqTallyDelegateObserver::log(const std::string& text) { log(text.c_str()); }

void VqTallyDelegateObserver::onOrderFinish(const std::string& billno, const VqRequest& request) {
    const VqTallyIAPRequestInfo record = Record(request);
    // billno.c_str() stays valid for the whole broadcast because the caller's string outlives this
    // call; an observer that needs it later must copy it.
    broadcast(nullptr, [&](VqTallyInterfaceObserver* o) { o->onOrderSuccess(billno.c_str(), record); });
}

void VqTallyDelegateObserver::onOrderFailue(const VqRequest& request, const std::string& message, int code) {
    const VqTallyIAPRequestInfo record = Record(request);
    broadcast("下单失败", [&](VqTallyInterfaceObserver* o) { o->onOrderFailure(record, message.c_str(), code); });
}

void VqTallyDelegateObserver::onIAPPaymentSucess(const VqRequest& request) {
    const VqTallyIAPRequestInfo record = Record(request);
    broadcast(nullptr, [&](VqTallyInterfaceObserver* o) { o->onIAPPaySuccess(record); });
}

void VqTallyDelegateObserver::onIAPPayFailue(const VqRequest& request, const StoreError& error) {
    const VqTallyIAPRequestInfo record = Record(request);
    // Domain and description are joined once into a local that outlives the broadcast, so every
    // observer gets a valid pointer to the same text.
    const std::string text = ErrorText(error);
    const int code = static_cast<int>(error.code);
    broadcast("IAP支付失败", [&](VqTallyInterfaceObserver* o) { o->onIAPPayFailure(record, text.c_str(), code); });
}

void VqTallyDelegateObserver::onDistributeGoodsFinish(const VqRequest& request) {
    const VqTallyIAPRequestInfo record = Record(request);
    broadcast(nullptr, [&](VqTallyInterfaceObserver* o) { o->onDistributeGoodsSuccess(record); });
}

void VqTallyDelegateObserver::onDistributeGoodsFailue(const VqRequest& request, const std::string& message, int code) {
    const VqTallyIAPRequestInfo record = Record(request);
    broadcast("发货失败",
              [&](VqTallyInterfaceObserver* o) { o->onDistributeGoodsFailure(record, message.c_str(), code); });
}

void VqTallyDelegateObserver::onRestorNon_ConsumableFinish(const VqRequest& request) {
    const VqTallyIAPRequestInfo record = Record(request);
    broadcast(nullptr, [&](VqTallyInterfaceObserver* o) { o->onRestorableProductRestoreSuccess(record); });
}

void VqTallyDelegateObserver::onRestorNon_ConsumableFailue(const VqRequest& request, const std::string& message,
                                                           int code) {
    const VqTallyIAPRequestInfo record = Record(request);
    broadcast("恢复商品失败", [&](VqTallyInterfaceObserver* o) {
        o->onRestorableProductRestoreFailure(record, message.c_str(), code);
    });
}

// This event comes without a request, so observers get only the error text and the code.
void VqTallyDelegateObserver::getrestoreInfoFailue(const StoreError& error) {
    const std::string text = ErrorText(error);
    const int code = static_cast<int>(error.code);
    broadcast("读取可恢复型商品信息失败",
              [&](VqTallyInterfaceObserver* o) { o->onGetRestorableProductFailure(text.c_str(), code); });
}

void VqTallyDelegateObserver::onLaunMpFinish(const VqRequest& request, const MpInfo& mp) {
    const VqTallyIAPRequestInfo record = Record(request);
    VqTallyIAPMpInfo info;
    // Converted once, then handed to all observers by const reference.
    convert(mp, info);
    broadcast(nullptr, [&](VqTallyInterfaceObserver* o) { o->onLaunMpSuccess(record, info); });
}

void VqTallyDelegateObserver::onLaunMpFailue(const VqRequest& request, const std::string& message, int code) {
    const VqTallyIAPRequestInfo record = Record(request);
    broadcast("拉取营销信息失败",
              [&](VqTallyInterfaceObserver* o) { o->onLaunMpFailure(record, message.c_str(), code); });
}

void VqTallyDelegateObserver::onGetProductInfoFailue(const VqRequest& request) {
    const VqTallyIAPRequestInfo record = Record(request);
    // The pay flow gives no error detail for this event, so each observer gets a null message and
    // the fixed code -1. An observer must test the message before using it as a string.
    broadcast("拉取苹果商品信息失败",
              [&](VqTallyInterfaceObserver* o) { o->onGetProductInfoFailure(record, nullptr, -1); });
}

void VqTallyDelegateObserver::onNetWorkEorror(int code, const VqRequest& request) {
    const VqTallyIAPRequestInfo record = Record(request);
    broadcast("网络错误", [&](VqTallyInterfaceObserver* o) { o->onNetWorkError(code, record); });
}

void VqTallyDelegateObserver::onLoginExpiry(const VqRequest& request) {
    const VqTallyIAPRequestInfo record = Record(request);
    broadcast("登陆态失效", [&](VqTallyInterfaceObserver* o) { o->onLoginExpiry(record); });
}

void VqTallyDelegateObserver::onLaunProductListFinish(const VqRequest& request, const std::string& jsonText) {
    const VqTallyIAPRequestInfo record = Record(request);
    // The JSON text is passed on unparsed; reading it is left to the observer.
    broadcast(nullptr,
              [&](VqTallyInterfaceObserver* o) { o->onGetRecommendedListSucceeded(record, jsonText.c_str()); });
}

void VqTallyDelegateObserver::onLaunProductListFailue(const VqRequest& request, const std::string& message, int code) {
    const VqTallyIAPRequestInfo record = Record(request);
    broadcast("拉取推荐商品列表失败",
              [&](VqTallyInterfaceObserver* o) { o->onGetRecommendedListFailure(record, message.c_str(), code); });
}

void VqTallyDelegateObserver::onUIPageVisableStateChanged(bool visible) {
    broadcast(nullptr, [&](VqTallyInterfaceObserver* o) { o->onUIVisableStatusChanged(visible); });
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
