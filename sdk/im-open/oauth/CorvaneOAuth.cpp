#include "CorvaneOAuth.h"

#include <chrono>
#include <cstdlib>

#include "AlertView.h"
#include "ConfigManager.h"
#include "CvAppidConvert.h"
#include "CwDataReport.h"
#include "CwOpenSettings.h"
#include "CwUiKit.h"
#include "CwWebViewLoadJs.h"
#include "KoApi.h"
#include "OpenApi.h"
#include "Reachability.h"
#include "SdkJson.h"
#include "ubxDebug.h"

namespace {

std::function<double()>& Clock() {
    static std::function<double()> clock;
    return clock;
}

bool ParseJson(const std::string& text, Json::Value* out) { return SdkJson::Parse(text, out); }

// The dictionary of an "m_me" answer: its JSON, or the JSON inside a "callback( ... );" wrapper.
Json::Value MeAnswer(const Json::Value& parsed, const std::vector<uint8_t>& raw) {
    if (parsed.isObject() && !parsed.empty()) return parsed;
    const std::string text = CorvaneRequest::DecodeText(raw);
    if (text.compare(0, 8, "callback") != 0) return parsed.isObject() ? parsed : Json::Value(Json::objectValue);
    Json::Value unwrapped;
    if (!ParseJson(CorvaneOAuth::UnwrapCallback(text), &unwrapped) || !unwrapped.isObject()) {
        return Json::Value(Json::objectValue);
    }
    return unwrapped;
}

constexpr const char* kNetworkAlertTitle = "网络错误";
constexpr const char* kNetworkAlertText = "网络连接不可用。";
constexpr const char* kAlertButton = "我知道啦";

}  // namespace

double CorvaneOAuth::Now() {
    if (Clock()) return Clock()();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void CorvaneOAuth::SetClockForTests(std::function<double()> clock) { Clock() = std::move(clock); }

std::string CorvaneOAuth::UnwrapCallback(const std::string& text) {
    // "callback( " before the JSON and " );" after it; a text no longer than those has none.
    if (text.size() <= 13) return std::string();
    return text.substr(10, text.size() - 13);
}

CorvaneOAuth::CorvaneOAuth(const std::string& appId, CorvaneSessionDelegate* delegate) {
    CvAppidConvert convert;
    if (!convert.InitWithAppId(appId)) {
        ubxLog("KoApi: the app id is in neither form; the client stays unregistered");
        return;
    }
    mAppId = convert.GetConnectionAppId();
    const std::string rvoAppId = convert.GetRvoAppId();
    setSessionDelegate(delegate);
    mRedirectURI = CwOpenSettings::WebHost();
    mUserGetUserInfo = true;
    OpenApi::registerApp(mAppId, delegate, this);
    KoApi::registerKoConnectAppId(mAppId);
    KoApi::registerPluginWithId(rvoAppId);
    ConfigManager::GetInstance()->setAppid(appId);
    ConfigManager::GetInstance()->requestConfig();
    CwDataReport::ybsStart(appId);
    OpenApi::setCorvaneAuthorizeState(OpenApi::kStateIdle);
    std::weak_ptr<bool> alive = mAlive;
    mActiveObserver = NamedNotificationCenter::defaultCenter()->addObserver(NamedNotificationCenter::kDidBecomeActive,
                                                                            [this, alive](const NamedNotification&) {
                                                                                if (!alive.expired()) appBecomeActive();
                                                                            });
}

CorvaneOAuth::~CorvaneOAuth() {
    *mAlive = false;
    if (OpenApi::registeredClient() == this) OpenApi::clearParam();
    StopNotifyNetWork();
    MainQueue::Get()->cancelTimer(mTimer);
    for (auto& call : mApiRequests) call.second->cancel();
    for (auto& lookup : mOpenIdRequests) lookup.second->cancel();
    if (mRequest) mRequest->cancel();
    CwWebViewLoadJs::clear();
    if (mActiveObserver) NamedNotificationCenter::defaultCenter()->removeObserver(mActiveObserver);
    for (auto& alert : mAlerts) alert->dismiss();
}

int32_t CorvaneOAuth::authorizeState() { return OpenApi::corvaneAuhorizeState(); }

int CorvaneOAuth::iphoneKoVersion() { return OpenApi::koVersion(); }

bool CorvaneOAuth::HandleOpenURL(const std::string& url) { return OpenApi::handleOpenURL(url); }

bool CorvaneOAuth::handleOpenURL(const std::string& url) {
    return mLoginViewKit ? mLoginViewKit->handleOpenURL(url) : false;
}

std::string CorvaneOAuth::getOwnBaseUrl() const { return "corvane" + mAppId + "://" + mRedirectURI; }

void CorvaneOAuth::setSessionDelegate(CorvaneSessionDelegate* delegate) {
    mSessionDelegate = delegate;
    if (!mAppId.empty()) OpenApi::registerApp(mAppId, delegate, this);
}

void CorvaneOAuth::setOpenId(const std::string& openId) {
    mOpenId = openId;
    if (!openId.empty()) KoApi::registerKoConnectOpenId(openId);
}

void CorvaneOAuth::setUin(const std::string& uin) {
    mUin = uin;
    KoApi::registerKoUin(uin);
}

void CorvaneOAuth::setEncryToken(const std::string& token) {
    mEncryToken = token;
    if (!token.empty()) CwWebViewLoadJs::getInstance()->loadJS(mAppId, mOpenId, token);
}

bool CorvaneOAuth::isSessionValid() const {
    if (!mSkey.empty() && !mUin.empty()) return true;
    return !mAccessToken.empty() && mExpirationDate > Now();
}

bool CorvaneOAuth::isOpenIdValid() const {
    if (!mSkey.empty() && !mUin.empty()) return true;
    return !mOpenId.empty();
}

bool CorvaneOAuth::authorize(const std::vector<std::string>& permissions, bool inSafari) {
    return authorize(permissions, std::string(), inSafari);
}

bool CorvaneOAuth::authorize(const std::vector<std::string>& permissions, const std::string& localAppId,
                             bool inSafari) {
    mLocalAppId = localAppId;
    mPermissions = permissions;
    mUserNick.clear();
    return authorizeWithPermissions(mPermissions, CwLoginViewKit::OrderedParams(), this, inSafari);
}

bool CorvaneOAuth::authorizeWithPermissions(const std::vector<std::string>& permissions,
                                            const CwLoginViewKit::OrderedParams& extra, CorvaneLoginDelegate* delegate,
                                            bool inSafari) {
    std::vector<std::string> chosen = permissions;
    if (delegate) {
        Json::Value extraJson(Json::objectValue);
        for (const auto& entry : extra) extraJson[entry.first] = entry.second;
        std::vector<std::string> replaced;
        if (delegate->getAuthorizedPermissions(chosen, extraJson, &replaced)) chosen = replaced;
    }
    if (OpenApi::authorizeWithPermission(chosen, delegate, true)) {
        CwDataReport::reportData(false, "10786", mAppId, std::string());
        OpenApi::setCorvaneAuthorizeState(OpenApi::kStateWaitingForKo);
        return true;
    }
    // A pending incremental report belongs to the IM-app way only.
    if (delegate && delegate->hasReportAction()) delegate->setReportAction(std::string());
    if (authorizeWithCorvaneAppAuthInSafari(inSafari, chosen, extra, delegate)) {
        OpenApi::setCorvaneAuthorizeState(OpenApi::kStateWebPage);
    }
    return true;
}

bool CorvaneOAuth::authorizeWithCorvaneAppAuthInSafari(bool inSafari, const std::vector<std::string>& permissions,
                                                       const CwLoginViewKit::OrderedParams& extra,
                                                       CorvaneLoginDelegate* delegate) {
    (void)inSafari;  // the page always opens in the web window first
    if (!StartNotifyNetWork()) {
        if (delegate) delegate->corvaneDidNotNetWork();
        return false;
    }
    if (mLoginViewKit) {
        mLoginViewKit->clearData();
        mLoginViewKit->setAuthorData(mAppId, mRedirectURI, permissions);
    } else {
        mLoginViewKit.reset(new CwLoginViewKit(mAppId, mRedirectURI, permissions, this));
    }
    const std::string serial = std::to_string(APIBase::getApiBaseSeq());
    mLoginViewKit->setSerial(serial);
    mLoginViewKit->setNewloginDelegate(delegate);
    mLoginViewKit->setExtraParams(extra);
    const bool opened = mLoginViewKit->openWithExtraParams(extra);
    if (opened && delegate) mLoginDict[serial] = delegate;
    return opened;
}

bool CorvaneOAuth::incrAuthWithPermissions(const std::vector<std::string>& permissions) {
    if (permissions.empty() || mAccessToken.empty()) return false;
    mIncrLogics.emplace_back(new CorvaneIncrAuthLogic(this, "10788"));
    const CwLoginViewKit::OrderedParams extra = {{"isadd", "1"}, {"access_token", mAccessToken}};
    return authorizeWithPermissions(permissions, extra, mIncrLogics.back().get(), false);
}

bool CorvaneOAuth::reauthorizeWithPermissions(const std::vector<std::string>& permissions) {
    mPermissions = permissions;
    mUserNick.clear();
    mIncrLogics.emplace_back(new CorvaneIncrAuthLogic(this, std::string()));
    return authorizeWithPermissions(permissions, CwLoginViewKit::OrderedParams(), mIncrLogics.back().get(), false);
}

void CorvaneOAuth::logout(CorvaneSessionDelegate* delegate) {
    mAccessToken.clear();
    mOpenId.clear();
    mExpirationDate = 0.0;
    mPermissions.clear();
    OpenApi::clearParam();
    if (mSessionDelegate) {
        mSessionDelegate->corvaneDidLogout();
    } else if (delegate) {
        delegate->corvaneDidLogout();
    }
}

void CorvaneOAuth::corvaneDidLogin() {
    OpenApi::setCorvaneAuthorizeState(OpenApi::kStateIdle);
    if (mSessionDelegate) mSessionDelegate->corvaneDidLogin();
    if (!mOpenId.empty()) CwDataReport::ybsSetAccount(mOpenId);
}

void CorvaneOAuth::corvaneDidNotLogin(bool cancelled) {
    OpenApi::setCorvaneAuthorizeState(OpenApi::kStateIdle);
    if (mSessionDelegate) mSessionDelegate->corvaneDidNotLogin(cancelled);
}

void CorvaneOAuth::corvaneDidNotNetWork() {
    OpenApi::setCorvaneAuthorizeState(OpenApi::kStateIdle);
    if (mSessionDelegate) mSessionDelegate->corvaneDidNotNetWork();
}

void CorvaneOAuth::corvaneDidUpdate(CorvaneOAuth* oauth) {
    OpenApi::setCorvaneAuthorizeState(OpenApi::kStateIdle);
    if (mSessionDelegate) mSessionDelegate->corvaneDidUpdate(oauth);
}

void CorvaneOAuth::corvaneFailedUpdate(int32_t reason) {
    if (mSessionDelegate) mSessionDelegate->corvaneFailedUpdate(reason);
}

bool CorvaneOAuth::corvaneNeedPerformIncrAuth(CorvaneOAuth* oauth, const std::vector<std::string>& permissions) {
    if (permissions.empty()) return true;
    return mSessionDelegate ? mSessionDelegate->corvaneNeedPerformIncrAuth(oauth, permissions) : true;
}

bool CorvaneOAuth::corvaneNeedPerformReAuth(CorvaneOAuth* oauth) {
    return mSessionDelegate ? mSessionDelegate->corvaneNeedPerformReAuth(oauth) : true;
}

CorvaneLoginDelegate* CorvaneOAuth::TakeWaiting(const std::string& serial) {
    const auto it = mLoginDict.find(serial);
    if (it == mLoginDict.end()) return nullptr;
    CorvaneLoginDelegate* delegate = it->second;
    mLoginDict.erase(it);
    return delegate;
}

void CorvaneOAuth::loginViewKitDidSucceedLogin(CwLoginViewKit* kit, const std::string& serial) {
    StopNotifyNetWork();
    if (serial.empty() || !mLoginDict.count(serial) || kit != mLoginViewKit.get()) return;
    mAccessToken = kit->accessToken();
    mExpirationDate = kit->expirationDate();
    mEncryToken = kit->encryToken();
    mPayToken = kit->payToken();
    mPassData = kit->passData();
    if (!kit->openId().empty()) {
        setOpenId(kit->openId());
        if (!mEncryToken.empty()) setEncryToken(mEncryToken);
        TakeWaiting(serial)->corvaneDidLogin();
        return;
    }
    getOpenId(serial);  // the delegate waits for the lookup's answer
}

void CorvaneOAuth::loginViewKitDidFailuredWithError(CwLoginViewKit* kit, const CwWebError* error,
                                                    const std::string& serial) {
    StopNotifyNetWork();
    if (serial.empty() || !mLoginDict.count(serial)) return;
    CorvaneLoginDelegate* delegate = TakeWaiting(serial);
    if (kit != mLoginViewKit.get()) return;
    if (error && error->code == -1009) {
        delegate->corvaneDidNotNetWork();
        ShowNetworkAlert();
        return;
    }
    delegate->corvaneDidNotLogin(error == nullptr);
}

void CorvaneOAuth::getOpenId(const std::string& serial) {
    const int32_t seq = std::atoi(serial.c_str());
    if (!isSessionValid() || seq == 0) return;
    CorvaneParams params;
    params["format"] = "json";
    params["oauth_consumer_key"] = mAppId;
    params["access_token"] = mAccessToken;
    if (!mOpenId.empty()) params["openid"] = mOpenId;
    auto request = CorvaneRequest::getRequestWithParams(params, "GET", this, CwOpenSettings::OAuthBaseUrl() + "m_me");
    mOpenIdRequests[seq] = request;
    request->connect();
}

void CorvaneOAuth::getOpenIdResponse(const Json::Value& json, int32_t seq) {
    CorvaneLoginDelegate* delegate = TakeWaiting(std::to_string(seq));
    if (!json.isObject() || json.empty() || !delegate) return;
    const std::string openId = json["openid"].isString() ? json["openid"].asString() : std::string();
    if (openId.empty()) {
        delegate->corvaneDidNotLogin(false);
        return;
    }
    setOpenId(openId);
    if (!mEncryToken.empty()) setEncryToken(mEncryToken);
    delegate->corvaneDidLogin();
}

void CorvaneOAuth::corvaneDialogLogin(const std::string& token, double expirationDate) {
    mAccessToken = token;
    mExpirationDate = expirationDate;
    CorvaneParams params;
    params["access_token"] = token;
    requestWithGraphPath("m_me", params, this);
}

void CorvaneOAuth::request(CorvaneRequest* request, const Json::Value& result, const std::vector<uint8_t>& raw) {
    for (auto it = mOpenIdRequests.begin(); it != mOpenIdRequests.end(); ++it) {
        if (it->second.get() != request) continue;
        const int32_t seq = it->first;
        // Released on the next pump: the request is still telling us.
        std::shared_ptr<CorvaneRequest> done = it->second;
        DispatchMainAsync([done]() {});
        mOpenIdRequests.erase(it);
        getOpenIdResponse(MeAnswer(result, raw), seq);
        return;
    }
    if (request != mRequest.get()) return;
    const Json::Value json = MeAnswer(result, raw);
    if (json.empty()) {
        if (mSessionDelegate) mSessionDelegate->corvaneDidNotLogin(false);
        return;
    }
    if (json["openid"].isString()) setOpenId(json["openid"].asString());
    if (mSessionDelegate) mSessionDelegate->corvaneDidLogin();
}

void CorvaneOAuth::appBecomeActive() {
    // Back from the IM app without its answer: the sign-in is over, as one the player cancelled, so
    // that the game takes its log-in buttons back (a silent end left them waiting for good).
    if (OpenApi::corvaneAuhorizeState() == OpenApi::kStateWaitingForKo) {
        OpenApi::setCorvaneAuthorizeState(OpenApi::kStateIdle);
        if (mSessionDelegate) mSessionDelegate->corvaneDidNotLogin(true);
    }
}

bool CorvaneOAuth::StartNotifyNetWork() {
    StopNotifyNetWork();
    mReachHost.reset(new Reachability(CwOpenSettings::WebHost()));
    if (mReachHost->currentReachabilityStatus() == DeviceSettings::kNotReachable) return false;
    std::weak_ptr<bool> alive = mAlive;
    mTimer = MainQueue::Get()->addTimer(1000000, 1000000, [this, alive]() {
        if (!alive.expired() && mReachHost &&
            mReachHost->currentReachabilityStatus() == DeviceSettings::kNotReachable) {
            ShowNetworkAlert();
        }
    });
    return mReachHost->startNotifier([this, alive](Reachability* monitor) {
        if (alive.expired() || monitor->currentReachabilityStatus() != DeviceSettings::kNotReachable) return;
        ShowNetworkAlert();
        StopNotifyNetWork();
    });
}

void CorvaneOAuth::StopNotifyNetWork() {
    MainQueue::Get()->cancelTimer(mTimer);
    mTimer = 0;
    if (!mReachHost) return;
    mReachHost->stopNotifier();
    // A change notice may be running on this monitor: let it go on the next pump.
    std::shared_ptr<Reachability> monitor(mReachHost.release());
    DispatchMainAsync([monitor]() {});
}

void CorvaneOAuth::ShowNetworkAlert() {
    std::vector<std::unique_ptr<AlertView>> shown;
    for (auto& alert : mAlerts) {
        if (alert->isVisible()) shown.push_back(std::move(alert));
    }
    mAlerts.swap(shown);
    mAlerts.emplace_back(new AlertView(kNetworkAlertTitle, kNetworkAlertText, kAlertButton, {}));
    mAlerts.back()->show();
}

void CorvaneIncrAuthLogic::corvaneDidLogin() {
    if (!mReportAction.empty()) CwDataReport::reportData(false, mReportAction, mCorvaneOAuth->appId(), std::string());
    mCorvaneOAuth->corvaneDidUpdate(mCorvaneOAuth);
}

void CorvaneIncrAuthLogic::corvaneDidNotLogin(bool cancelled) { mCorvaneOAuth->corvaneFailedUpdate(cancelled ? 2 : 1); }

void CorvaneIncrAuthLogic::corvaneDidNotNetWork() { mCorvaneOAuth->corvaneFailedUpdate(3); }
