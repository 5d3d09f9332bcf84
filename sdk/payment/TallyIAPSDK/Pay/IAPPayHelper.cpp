#include "IAPPayHelper.h"

#include <cstdlib>

#include "CommonUtility.h"
#include "HttpClientHelper.h"
#include "IAPPaySupport.h"
#include "MainQueue.h"
#include "NamedNotificationCenter.h"
#include "UIH5ViewController.h"
#include "VqConfigManager.h"
#include "VqGlobalInfoManager.h"
#include "VqSingleton.h"
#include "ubxDebug.h"

namespace Corvane {
namespace Tally {
namespace IAP {

using namespace iappay;

namespace {

IAPPayHelper*& Instance() { return VqInstanceSlot<IAPPayHelper>(); }

constexpr int64_t kRepeatGuardMicros = 1000 * 1000;
constexpr const char* kBusy = "系统繁忙，请稍后再试。";

void VersionLog(const char* what) {
    PayTool::singleton()->AppleLog("TallyIAPSDK version " + Global()->Version + " " + what);
}

void Alert(const std::string& title, const std::string& message, std::function<void()> closed) {
    CommonUtility::showAlert(title, message, "确认", std::move(closed), Global()->parentVc);
}

}  // namespace

IAPPayHelper* IAPPayHelper::getIntanceIapHelp() {
    if (!Instance()) Instance() = new IAPPayHelper();
    VersionLog("getInstance");
    return Instance();
}

void IAPPayHelper::releaseInstance() { VqReleaseInstance<IAPPayHelper>(); }

IAPPayHelper::IAPPayHelper() {
    NamedNotificationCenter* center = NamedNotificationCenter::defaultCenter();
    mNotices.push_back(
        center->addObserver(kStartNotification, [this](const NamedNotification&) { onPayProcessBegin(); }));
    mNotices.push_back(center->addObserver(kEndNotification, [this](const NamedNotification&) { onPayProcessEnd(); }));
    auto request = [](const NamedNotification& notice) {
        auto info = std::make_shared<RequestInfo>();
        auto appid = notice.userInfo.find(kNoticeAppId);
        if (appid != notice.userInfo.end()) info->Appid = appid->second;
        auto product = notice.userInfo.find(kNoticeProductId);
        if (product != notice.userInfo.end()) info->Productid = product->second;
        return info;
    };
    mNotices.push_back(center->addObserver(
        kJbH5CancelNotification, [this, request](const NamedNotification& notice) { onJbH5Cancel(request(notice)); }));
    mNotices.push_back(center->addObserver(
        kJbH5PayOkNotification, [this, request](const NamedNotification& notice) { onJbH5PayOk(request(notice)); }));
    CommonUtility::registerInitVid();
    CommonUtility::registerUid();
    CommonUtility::registerAppUid();
    SingalHttpSubject::getIntanceHttpSubject()->registerObserver(this);
    AppIAPPayTool::sharedInstance()->delegate = this;
    PayTool::singleton()->LogDelegate = this;
    VqKeyManager::sharedInstance()->observer = this;
    CommonUtility::deleteOldCfgFiles();
}

IAPPayHelper::~IAPPayHelper() {
    for (uint64_t id : mNotices) NamedNotificationCenter::defaultCenter()->removeObserver(id);
    SingalHttpSubject::releaseInstance();
    AppIAPPayTool::releaseInstance();
    PayTool::releaseInstance();
    if (VqInstanceSlot<VqKeyManager>() && VqKeyManager::sharedInstance()->observer == this)
        VqKeyManager::sharedInstance()->observer = nullptr;
    _payListViewCtrler.reset();
    uiDelegate = nullptr;
    _lastLaunchUITime.reset();
}

bool IAPPayHelper::judgeIsCanPay() {
    VersionLog("judgeIsCanPay");
    if (Instance() && Instance()->_registered) return AppIAPPayTool::judgeCanPay();
    Alert("提示", "请先调用注册接口", nullptr);
    return true;
}

void IAPPayHelper::setLocal(const std::string& local) {
    VersionLog("setLocal");
    Global()->local = local;
}

std::string IAPPayHelper::getVersion() {
    VersionLog("getVersion");
    return Global()->Version;
}

void IAPPayHelper::setIsEnLog(bool enable) {
    VersionLog("setIsEnLog");
    Global()->IsPrintLog = enable;
}

bool IAPPayHelper::keyHeld() { return !VqKeyManager::sharedInstance()->getProcessor().getPayKey().empty(); }

void IAPPayHelper::post(const char* name) { NamedNotificationCenter::defaultCenter()->postNotification(name); }

void IAPPayHelper::report(const std::string& event, const VqText& from, const VqText& extends) {
    HttpClientHelper::reportOneRequest(event, from, extends);
}

bool IAPPayHelper::checkMainThreadAndRegister(bool needRegister) {
    if (!MainQueue::Get()->isMainThread()) {
        // The house raises nothing: the call is refused and said so in the log.
        const std::string line = "VqTally Exception: VqTally pay interface only support call from main thread";
        ubxLog("%s", line.c_str());
        if (Delegate) Delegate->log(line);
        return false;
    }
    if (needRegister && !_registered) {
        Alert("提示", "请先调用注册接口", nullptr);
        return false;
    }
    return true;
}

bool IAPPayHelper::checkParameterOfProductType(int productType, const VqText& offerId, const VqText& openId,
                                               const VqText& openKey, const VqText& sessionId,
                                               const VqText& sessionType, const VqText& pf, const VqText& pfKey,
                                               const std::string& env, const VqText& zoneId, bool ignoreProductType) {
    std::string wrong;
    if (static_cast<unsigned>(productType) > 4 && !ignoreProductType) wrong += "|product type invalid";
    if (Empty(offerId)) wrong += "|offerid cannot be null or empty";
    if (Empty(sessionId)) wrong += "|sessionid cannot be null or empty";
    if (Empty(sessionType)) wrong += "|session_type cannot be null or empty";
    if (Empty(pf)) wrong += "|pf cannot be null or empty";
    if (Empty(pfKey)) wrong += "|pfkey cannot be null or empty";
    if (env != "release" && env != "test" && env != "dev") wrong += "|env wrong";
    if (Empty(openId)) wrong += "|openid cannot be null or empty";
    if (Empty(openKey)) wrong += "|OpenKey cannot be null or empty";
    if (Empty(zoneId)) wrong += "|zoneid cannot be null or empty";
    if (wrong.empty()) return true;
    uiHide(true);
    if (Delegate) Delegate->parameterWrong(wrong);
    return false;
}

void IAPPayHelper::showSandboxAlert(std::function<void()> then) {
    if (Global()->CurrentSetting() == "release") {
        then();
        return;
    }
    if (CommonUtility::checkGUIDService()) {
        Alert("提示",
              std::string("您正在进入测试环境，任何充值将无法在真实游戏中使用。若您不是测试人员，请勿充值。") + "版本" +
                  ":" + Global()->Version,
              std::move(then));
        return;
    }
    Alert("提示", "请参阅文档正确设置KeyChain的共享属性", nullptr);
}

bool IAPPayHelper::storeIds(const VqText& offerId, const VqText& openId) {
    VqGlobalInfoManager* global = Global();
    const bool changed = Text(offerId) != global->OfferID() || Text(openId) != global->OpenId;
    global->setOfferID(Text(offerId));
    global->OpenId = Text(openId);
    return changed;
}

VqRequest IAPPayHelper::sessionRequest(const VqText& offerId, const VqText& openId, const VqText& openKey,
                                       const VqText& sessionId, const VqText& sessionType, const VqText& pf,
                                       const VqText& pfKey) {
    VqGlobalInfoManager* global = Global();
    auto request = std::make_shared<RequestInfo>();
    request->Appid = Text(offerId);
    request->OpenKey = global->OpenKey = Text(openKey);
    request->Openid = Text(openId);
    request->Session_id = Text(sessionId);
    global->SessionID = sessionId;
    request->Session_type = global->SessionType = Text(sessionType);
    request->Pf = global->PfStr = pf;
    request->Pfkey = global->PfKeyStr = pfKey;
    return request;
}

void IAPPayHelper::reloadPlayer() {
    VqGlobalInfoManager* global = Global();
    VqKeyManager::sharedInstance()->loadKeyByOfferid(global->OfferID(), global->OpenId);
    VqConfigManager::sharedInstance()->loadByOfferId(global->OfferID(), global->OpenId);
}

bool IAPPayHelper::registerPay(const VqText& offerId, const VqText& openId, const VqText& openKey,
                               const VqText& sessionId, const VqText& sessionType, const VqText& pf,
                               const VqText& pfKey, const VqText& env) {
    const std::string setting = Text(env);
    if (setting != "release" && setting != "dev" && setting != "test") return false;
    VqGlobalInfoManager* global = Global();
    global->setCurrentSetting(setting);
    global->setOfferID(Text(offerId));
    global->SessionID = sessionId;
    global->SessionType = Text(sessionType);
    global->PfStr = pf;
    global->PfKeyStr = pfKey;
    global->OpenId = Text(openId);
    global->OpenKey = Text(openKey);
    reloadPlayer();
    global->dictExtra = Json::Value();
    AppIAPPayTool::sharedInstance()->registerPayment();
    _registered = true;
    Json::Value scene(Json::objectValue);
    scene[kUploadDeviceInfoScene] = "login";
    uploadDeviceInfo(scene);
    return true;
}

bool IAPPayHelper::registerPay(const VqText& offerId, const VqText& openId, const VqText& openKey,
                               const VqText& sessionId, const VqText& sessionType, const VqText& pf,
                               const VqText& pfKey, const VqText& env, const Json::Value& extra) {
    if (!registerPay(offerId, openId, openKey, sessionId, sessionType, pf, pfKey, env)) return false;
    Global()->dictExtra = extra;
    return true;
}

bool IAPPayHelper::takesALaunchNow() const {
    const int64_t now = MainQueue::Get()->nowMicros();
    return !_lastLaunchUITime || std::llabs(now - *_lastLaunchUITime) >= kRepeatGuardMicros;
}

void IAPPayHelper::pay(const VqText& offerId, const VqText& openId, const VqText& openKey, const VqText& sessionId,
                       const VqText& sessionType, const VqText& pf, const VqText& pfKey, const VqText& payItem,
                       const VqText& productId, bool isDepositGameCoin, int productType, const VqText& zoneId,
                       const VqText& varItem) {
    if (!checkMainThreadAndRegister(true)) return;
    if (!takesALaunchNow()) return;
    _lastLaunchUITime = MainQueue::Get()->nowMicros();
    if (VqKeyManager::sharedInstance()->updating()) {
        if (Delegate) Delegate->onOrderFailue(nullptr, kBusy, 900);
        return;
    }
    if (!checkParameterOfProductType(productType, offerId, openId, openKey, sessionId, sessionType, pf, pfKey,
                                     Global()->CurrentSetting(), zoneId, false))
        return;
    std::string wrong;
    if (Empty(productId)) wrong += "|productId cannot be null or empty";
    if (Empty(payItem)) wrong += "|payItem cannot be null or empty";
    if (!Global()->parentVc) wrong += "|please set parent view controller";
    if (!wrong.empty()) {
        if (Delegate) Delegate->parameterWrong(wrong);
        return;
    }
    post(kStartNotification);
    _payListViewCtrler.reset();
    showSandboxAlert([=] {
        const bool changed = storeIds(offerId, openId);
        VqGlobalInfoManager* global = Global();
        global->OpenKey = Text(openKey);
        global->SessionID = sessionId;
        global->SessionType = Text(sessionType);
        global->PfStr = pf;
        global->PfKeyStr = pfKey;
        global->productID = productId;
        global->ZoneId = zoneId;
        if (changed) reloadPlayer();
        auto request = std::make_shared<RequestInfo>();
        request->VarItem = varItem;
        request->Payitem = payItem;
        request->IsDepositGameCoin = isDepositGameCoin;
        request->ProductType = productType;
        request->Productid = productId;
        request->IsUi = true;
        getConfig(request, 1);
    });
}

void IAPPayHelper::LaunchPay(const VqText& offerId, const VqText& openId, const VqText& openKey,
                             const VqText& sessionId, const VqText& sessionType, const VqText& pf, const VqText& pfKey,
                             const VqText& zoneId, const VqText& varItem, bool isDepositGameCoin, int productType,
                             const std::shared_ptr<Picture>& productIcon, const VqText& productName) {
    if (!checkMainThreadAndRegister(true)) return;
    if (VqKeyManager::sharedInstance()->updating()) {
        if (Delegate) Delegate->onOrderFailue(nullptr, kBusy, 900);
        return;
    }
    const int64_t now = MainQueue::Get()->nowMicros();
    if (_lastLaunchUITime && std::llabs(now - *_lastLaunchUITime) < kRepeatGuardMicros) return;
    _lastLaunchUITime = now;
    if (!checkParameterOfProductType(productType, offerId, openId, openKey, sessionId, sessionType, pf, pfKey,
                                     Global()->CurrentSetting(), zoneId, true))
        return;
    std::string wrong;
    if (!Global()->parentVc) wrong += "|please set parent view controller";
    if (productType != 0) wrong += "|only support Consumable product";
    if (!wrong.empty()) {
        uiHide(true);
        if (Delegate) Delegate->parameterWrong(wrong);
        return;
    }
    if (!uiCreate(productIcon, Text(productName), nullptr)) return;
    showSandboxAlert([=] {
        auto onScreen = [=] {
            if (!judgeIsCanPay()) {
                uiAlertNotAllowed();
                return;
            }
            VqGlobalInfoManager* global = Global();
            global->productID = std::string();
            storeIds(offerId, openId);
            global->OpenKey = Text(openKey);
            global->SessionID = sessionId;
            global->SessionType = Text(sessionType);
            global->PfStr = pf;
            global->PfKeyStr = pfKey;
            global->ZoneId = zoneId;
            auto request = std::make_shared<RequestInfo>();
            request->VarItem = varItem;
            request->Payitem = std::string();
            request->IsDepositGameCoin = isDepositGameCoin;
            request->ProductType = productType;
            request->Productid = std::string();
            request->IsUi = true;
            getConfig(request, 0);
        };
        uiPresent(onScreen);
    });
}

void IAPPayHelper::LaunchGoodsList(const VqText& offerId, const VqText& openId, const VqText& openKey,
                                   const VqText& sessionId, const VqText& sessionType, const VqText& pf,
                                   const VqText& pfKey, const VqText& zoneId, const VqText& varItem,
                                   bool isDepositGameCoin, int productType) {
    if (!checkMainThreadAndRegister(false)) return;
    _payListViewCtrler.reset();
    if (!checkParameterOfProductType(productType, offerId, openId, openKey, sessionId, sessionType, pf, pfKey,
                                     Global()->CurrentSetting(), zoneId, true))
        return;
    if (productType != 0) {
        uiHide(true);
        if (Delegate) Delegate->parameterWrong("|only support Consumable product");
        return;
    }
    Global()->productID = std::string();
    requestGoodsList(offerId, openId, openKey, sessionId, sessionType, pf, pfKey, zoneId, std::string(), varItem,
                     isDepositGameCoin, productType, false);
}

void IAPPayHelper::launchMpInfo(const VqText& offerId, const VqText& openId, const VqText& openKey,
                                const VqText& sessionId, const VqText& sessionType, const VqText& pf,
                                const VqText& pfKey, const VqText& zoneId, const VqText& varItem) {
    if (!checkMainThreadAndRegister(false)) return;
    const bool changed = storeIds(offerId, openId);
    VqGlobalInfoManager* global = Global();
    VqRequest request = sessionRequest(offerId, openId, openKey, sessionId, sessionType, pf, pfKey);
    request->RequestKey = "mp";
    request->Url = global->RequestMpUrl();
    request->Zoneid = zoneId;
    request->VarItem = varItem;
    if (!checkParameterOfProductType(0, offerId, openId, openKey, sessionId, sessionType, pf, pfKey,
                                     global->CurrentSetting(), zoneId, true))
        return;
    if (changed) reloadPlayer();
    HttpClientHelper::startRequest(request);
    report("sdk.iap.mplaunch", std::nullopt, std::nullopt);
}

void IAPPayHelper::restoreCompletedTransactions(const VqText& offerId, const VqText& openId, const VqText& openKey,
                                                const VqText& sessionId, const VqText& sessionType, const VqText& pf,
                                                const VqText& pfKey, const VqText& zoneId, const VqText& varItem) {
    if (!checkMainThreadAndRegister(true)) return;
    if (VqKeyManager::sharedInstance()->updating()) {
        if (Delegate) Delegate->onRestorNon_ConsumableFailue(nullptr, "网络异常，恢复失败。", 0);
        return;
    }
    const bool changed = storeIds(offerId, openId);
    VqGlobalInfoManager* global = Global();
    if (!checkParameterOfProductType(0, offerId, openId, openKey, sessionId, sessionType, pf, pfKey,
                                     global->CurrentSetting(), zoneId, true))
        return;
    VqRequest request = sessionRequest(offerId, openId, openKey, sessionId, sessionType, pf, pfKey);
    request->Zoneid = zoneId;
    request->VarItem = varItem;
    if (changed) reloadPlayer();
    post(kStartNotification);
    if (SystemFrom7()) {
        request->ChangeKeyType = 1;
        if (keyHeld()) {
            request->RequestKey = "get_username";
            request->Url = global->GetUsernameUrl();
            HttpClientHelper::startRequest(request);
        } else {
            request->RequestKey = "changekey";
            VqKeyManager::sharedInstance()->updateKeyWithRequestInfo(request, 1);
        }
    } else {
        AppIAPPayTool::restoreCompletedTransactions();
    }
    report("sdk.iap.repay", std::nullopt, std::nullopt);
}

void IAPPayHelper::setParentViewController(ui::ViewController* controller) {
    if (!checkMainThreadAndRegister(false)) return;
    // The controller type is checked by the compiler here; any pointer it takes is a controller.
    Global()->parentVc = controller;
}

void IAPPayHelper::uploadDeviceInfo(const Json::Value& extra) {
    auto request = std::make_shared<RequestInfo>();
    request->context = extra;
    request->Url = Global()->OrderAndDistUrl();
    request->Appid = Global()->OfferID();
    doUploadDeviceInfo(request);
}

void IAPPayHelper::doUploadDeviceInfo(const VqRequest& request) {
    if (!request) return;
    request->ChangeKeyType = 9;
    if (keyHeld()) {
        request->RequestKey = "report_record";
        request->Url = Global()->ReportRecordUrl();
        HttpClientHelper::startRequest(request);
    } else {
        VqKeyManager::sharedInstance()->updateKeyWithRequestInfo(request, 9);
    }
}

void IAPPayHelper::getConfig(const VqRequest& request, int status) {
    _getCfgStatus = status;
    request->ChangeKeyType = 8;
    if (!keyHeld()) {
        VqKeyManager::sharedInstance()->updateKeyWithRequestInfo(request, 8);
        return;
    }
    request->RequestKey = "pay_get_config";
    request->Url = Global()->GetConfigUrl();
    HttpClientHelper::startRequest(request);
    report("sdk.iap.getcfg.begin", std::string(), std::string());
}

void IAPPayHelper::requestGoodsList(const VqText& offerId, const VqText& openId, const VqText& openKey,
                                    const VqText& sessionId, const VqText& sessionType, const VqText& pf,
                                    const VqText& pfKey, const VqText& zoneId, const VqText& payItem,
                                    const VqText& varItem, bool isDepositGameCoin, int productType, bool isUi) {
    const bool changed = storeIds(offerId, openId);
    VqRequest request = sessionRequest(offerId, openId, openKey, sessionId, sessionType, pf, pfKey);
    request->IsUi = isUi;
    request->Zoneid = Global()->ZoneId = zoneId;
    request->IsDepositGameCoin = isDepositGameCoin;
    request->ProductType = productType;
    request->VarItem = varItem;
    request->Payitem = payItem;
    request->IsChangeKey = false;
    if (changed) reloadPlayer();
    post(kStartNotification);
    if (keyHeld()) {
        requestGoodsInfo(request);
    } else {
        request->ChangeKeyType = 0;
        VqKeyManager::sharedInstance()->updateKeyWithRequestInfo(request, 0);
    }
}

void IAPPayHelper::requestGoodsInfo(const VqRequest& request) {
    request->RequestKey = "pay_goodsinfo";
    request->Url = Global()->RequestMpUrl();
    request->Appid = Global()->OfferID();
    HttpClientHelper::startRequest(request);
}

void IAPPayHelper::payOrder(const VqRequest& request) {
    request->ChangeKeyType = 5;
    if (!keyHeld()) {
        VqKeyManager::sharedInstance()->updateKeyWithRequestInfo(request, 5);
        return;
    }
    request->RequestKey = "order";
    request->Url = Global()->OrderAndDistUrl();
    request->Appid = Global()->OfferID();
    HttpClientHelper::startRequest(request);
}

void IAPPayHelper::distributeGoods(const VqRequest& request) {
    request->Url = Global()->OrderAndDistUrl();
    request->RequestKey = "provide";
    HttpClientHelper::startRequest(request);
    report("sdk.iapprovide.providebegin", request->ApplicationUserName, request->Billno);
}

void IAPPayHelper::restoreGoods(const VqRequest& request) {
    VqGlobalInfoManager* global = Global();
    request->Appid = global->OfferID();
    request->OpenKey = global->OpenKey;
    request->Openid = global->OpenId;
    request->Session_id = Text(global->SessionID);
    request->Session_type = global->SessionType;
    request->Pf = global->PfStr;
    request->Pfkey = global->PfKeyStr;
    request->RequestKey = "check";
    request->Url = global->CheckUrl();
    HttpClientHelper::startRequest(request);
    report("sdk.iap.restorebegin", request->ApplicationUserName, std::nullopt);
}

VqRequest IAPPayHelper::createRequestInfo() {
    VqGlobalInfoManager* global = Global();
    auto request = std::make_shared<RequestInfo>();
    request->Openid = global->OpenId;
    request->OpenKey = global->OpenKey;
    request->Session_id = Text(global->SessionID);
    request->Session_type = global->SessionType;
    request->Pf = global->PfStr;
    request->Pfkey = global->PfKeyStr;
    request->ProductType = 1;
    request->RequestKey = "check";
    return request;
}

void IAPPayHelper::logwithMessage(const std::string& text) {
    if (Delegate) Delegate->log(text);
}

void IAPPayHelper::onUpdateSecKey(const std::string&, const std::string&, const std::string&, const VqRequest& original,
                                  const std::string& offerId, const std::string& openId) {
    VqGlobalInfoManager* global = Global();
    if (offerId != global->OfferID() || openId != global->OpenId) {
        uiShowMessage(std::string(kNetworkFailed), std::nullopt);
        uiHideLater();
        return;
    }
    if (!original) return;
    switch (original->ChangeKeyType) {
        case 0:
            requestGoodsInfo(original);
            break;
        case 1:
            original->RequestKey = "get_username";
            original->Url = global->GetUsernameUrl();
            original->Appid = global->OfferID();
            original->OpenKey = global->OpenKey;
            HttpClientHelper::startRequest(original);
            break;
        case 6:
            original->Url = global->CheckUrl();
            original->RequestKey = "check";
            HttpClientHelper::startRequest(original);
            report("sdk.iap.restorebegin", original->ApplicationUserName, std::nullopt);
            break;
        case 7:
            HttpClientHelper::startRequest(original);
            report("sdk.iap.mplaunch", std::nullopt, std::nullopt);
            break;
        case 2:
            distributeGoods(original);
            break;
        case 5:
            payOrder(original);
            break;
        case 8:
            getConfig(original, _getCfgStatus);
            break;
        case 9:
            doUploadDeviceInfo(original);
            break;
        default:
            break;
    }
}

void IAPPayHelper::onPayProcessBegin() { _changeKeyStateLastTime = -1; }

void IAPPayHelper::onPayProcessEnd() {
    _changeKeyStateLastTime = -1;
    _hasOrder = false;
    Global()->reset();
}

void IAPPayHelper::onJbH5Cancel(const VqRequest& request) {
    dismiss();
    if (Delegate) Delegate->onIAPPayFailue(request, StoreError{2, "VqTally", std::string()});
}

void IAPPayHelper::onJbH5PayOk(const VqRequest& request) {
    if (Delegate) Delegate->onIAPPaymentSucess(request);
    dismiss();
    if (Delegate) Delegate->onDistributeGoodsFinish(request);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
