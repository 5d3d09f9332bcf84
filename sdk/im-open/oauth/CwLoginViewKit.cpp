/*
 * Builds the authorisation page's address, opens it in the window or the browser, and sorts the
 * answer. Both openings go through PageParams, which sets a new mState. TakeRedirect matches a
 * window answer against mState; handleOpenURL matches a browser answer against the copy kept in
 * mLoginDict under its serial. For a window redirect the navigation hook stores tokens and flags,
 * and webViewKitDidFinishedWithError turns them into the delegate call. handleOpenURL reports
 * browser answers itself, while mIsUseSafari keeps the window's callbacks silent. A serial must be
 * set before a browser opening.
 */
#include "CwLoginViewKit.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <json/writer.h>
#include <openssl/rand.h>

#include "CorvaneRequest.h"
#include "CwApiTool.h"
#include "CwOpenSettings.h"
#include "DeviceSettings.h"
#include "MainQueue.h"
#include "URLTools.h"
#include "UrlOpener.h"
#include "ubxDebug.h"

namespace {

double Now() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

// A fresh value no page can guess, for the answer to echo.
std::string RandomState() {
    // 16 random bytes become 32 hex digits, a byte of 10 giving "0a". If the random source fails
    // the state is empty, which TakeRedirect and handleOpenURL refuse, so no answer is taken
    // without a real one.
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof(bytes)) != 1) return std::string();
    std::string state;
    char hex[3];
    for (unsigned char b : bytes) {
        std::snprintf(hex, sizeof(hex), "%02x", b);
        state += hex;
    }
    return state;
}

// Replaces the value where the name already stands, so its place in the query is kept and the name
// is not sent twice; a new name goes to the end.
void Set(CwLoginViewKit::OrderedParams* params, const std::string& name, const std::string& value) {
    for (auto& entry : *params) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    params->emplace_back(name, value);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// A script function name of the page: letters, digits, "_", "$" and "." only.
bool IsPlainName(const std::string& name) {
    // handleOpenURL puts the name before "(" in a script, so quotes, brackets and spaces must stay
    // out: "app.onLogin" passes, "1a" and "f()" do not. The casts matter because a negative char
    // is undefined for the ctype calls.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$' && c != '.') return false;
    }
    return true;
}

std::string Param(const URLTools::Params& params, const char* name) {
    const auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
}

}  // namespace

CwLoginViewKit::CwLoginViewKit(const std::string& appId, const std::string& redirectURI,
                               const std::vector<std::string>& permissions, CwLoginViewDelegate* loginDelegate)
    : mAppId(appId), mRedirectURI(redirectURI), mPermissions(permissions), mLoginDelegate(loginDelegate) {}

CwLoginViewKit::~CwLoginViewKit() = default;

// Change these between log-ins: RedirectHost and getOwnBaseUrl are worked out anew for each
// navigation, so a page already open would redirect to an address that no longer matches.
void CwLoginViewKit::setAuthorData(const std::string& appId, const std::string& redirectURI,
                                   const std::vector<std::string>& permissions) {
    mAppId = appId;
    mRedirectURI = redirectURI;
    mPermissions = permissions;
}

void CwLoginViewKit::clearData() {
    cleanUp();
    mErrorUrl.clear();
    mNewloginDelegate = nullptr;
    mPermissions.clear();
    mRedirectURI.clear();
}

void CwLoginViewKit::cleanUp() {
    mAccessToken.clear();
    mOpenId.clear();
    mExpirationDate = 0.0;
}

std::string CwLoginViewKit::RedirectHost() const {
    std::string host = mRedirectURI.empty() ? "https://" + CwOpenSettings::WebHost() : mRedirectURI;
    const std::string::size_type scheme = host.find("://");
    if (scheme != std::string::npos) host = host.substr(scheme + 3);
    return host;
}

std::string CwLoginViewKit::getOwnBaseUrl() const { return "corvane" + mAppId + "://" + mRedirectURI; }

CwLoginViewKit::OrderedParams CwLoginViewKit::PageParams(const OrderedParams& extraParams, bool browser,
                                                         const std::string& tokenKey) {
    // Call once per opening: the new state replaces the last one, so an answer to an earlier
    // window page no longer matches.
    mState = RandomState();
    OrderedParams params = {
        {"response_type", "token"}, {"client_id", mAppId}, {"redirect_uri", "auth://" + RedirectHost()},
        {"display", "mobile"},      {"state", mState},     {"switch", "1"}};
    if (browser) {
        params.emplace_back("browser", "1");
        params.emplace_back("token_key", tokenKey);
        params.emplace_back("serial", mSerial);
    }
    // Later settings win: an extra replaces an SDK value of the same name, and the scope, set
    // last, cannot be replaced by either. Permissions "a" and "b" give "a,b".
    for (const auto& info : CwApiTool::SDKInfo()) Set(&params, info.first, info.second);
    for (const auto& extra : extraParams) Set(&params, extra.first, extra.second);
    std::string scope;
    for (size_t i = 0; i < mPermissions.size(); ++i) scope += (i ? "," : "") + mPermissions[i];
    Set(&params, "scope", scope);
    return params;
}

bool CwLoginViewKit::openWithExtraParams(const OrderedParams& extraParams) {
    mIsUseSafari = false;
    if (mAppId.empty()) {
        mIsBrowserError = false;
        return false;
    }
    OrderedParams params = PageParams(extraParams, false, std::string());
    // The flag marks one opening only; it is dropped here, and also above when the app id is
    // missing.
    if (mIsBrowserError) {
        Set(&params, "browser_error", "1");
        mIsBrowserError = false;
    }
    std::string query;
    for (const auto& entry : params) {
        query += (query.empty() ? "" : "&") + entry.first + "=" + URLExtend::stringByEncodeUrl(entry.second);
    }
    mStateRefused = false;
    loadURL(CwOpenSettings::OAuthBaseUrl() + "m_authorize?" + query, std::string(), this);
    return true;
}

bool CwLoginViewKit::openWithUrl(const std::string& url, const std::string& webTitle) {
    // A token and date left from an earlier log-in would make webViewKitDidFinishedWithError
    // report success when this page ends. The base class is named below because this two-argument
    // form hides its three-argument one.
    cleanUp();
    return CwWebViewKit::openWithUrl(url, webTitle, this);
}

bool CwLoginViewKit::openWithSafariAndExtraParams(const OrderedParams& extraParams) {
    if (mAppId.empty() || mSerial.empty()) return false;
    const std::string tokenKey = CwApiTool::random16Str();
    OrderedParams params = PageParams(extraParams, true, tokenKey);
    if (!CwApiTool::isRegistSchemeInfoPlistFile("corvane" + mAppId) ||
        !DeviceSettings::Get()->isMultitaskingSupported()) {
        return false;
    }
    Json::Value entry(Json::objectValue);
    entry["token_key"] = tokenKey;
    entry["state"] = mState;
    // Recorded before the browser opens and taken back if it does not. A second opening under the
    // same serial overwrites the entry, so the earlier page's return is then refused by its state.
    mLoginDict[mSerial] = entry;
    Set(&params, "redirect_uri", getOwnBaseUrl());
    CorvaneParams get;
    for (const auto& p : params) get[p.first] = CorvaneParam(p.second);
    const std::string url = CorvaneRequest::serializeURL(CwOpenSettings::OAuthBaseUrl() + "m_authorize", get);
    UrlOpener* opener = UrlOpener::Get();
    mIsUseSafari = opener->canOpenURL(url) && opener->openURL(url, std::string());
    if (!mIsUseSafari) mLoginDict.erase(mSerial);
    return mIsUseSafari;
}

// Leaves no token or date behind, so the window's finish callback cannot report success. It tells
// no delegate: handleOpenURL does that itself, and TakeRedirect sets mStateRefused for the finish
// callback.
void CwLoginViewKit::Refuse(const std::string& why) {
    ubxLog("KoApi: a log-in answer is refused: %s", why.c_str());
    cleanUp();
    mPayToken.clear();
    mEncryToken.clear();
    mPassData = Json::Value();
}

void CwLoginViewKit::TakeRedirect(const std::string& url) {
    // The fragment comes first, as a token grant returns its answer there; the query is read only
    // when the fragment gives nothing.
    URLTools::Params params = URLTools::dictionaryByParseUrlFromSeparator(url, "#");
    if (params.empty()) params = URLTools::dictionaryByParseUrlFromSeparator(url, "?");
    if (mState.empty() || Param(params, "state") != mState) {
        mStateRefused = true;
        Refuse("its state is not the page's");
        return;
    }
    mAccessToken = Param(params, "access_token");
    mOpenId = Param(params, "openid");
    // A lifetime becomes a moment: 7200 received at second 1000 is stored as 8200. Without the
    // field the date is not touched.
    if (params.count("expires_in")) mExpirationDate = Now() + double(std::atoll(params["expires_in"].c_str()));
    mEncryToken = Param(params, "encrytoken");
    mPayToken = Param(params, "pay_token");
    for (const char* used :
         {"access_token", "openid", "expires_in", "encrytoken", "pay_token", "page_type", "auth_time", "state"}) {
        params.erase(used);
    }
    mPassData = Json::Value(Json::objectValue);
    for (const auto& rest : params) mPassData[rest.first] = rest.second;
}

bool CwLoginViewKit::webViewKitShouldStartLoadWithRequest(CwWebViewKit*, const std::string& url,
                                                          WebViewNavigationType) {
    if (url == requestUrl()) return true;
    // Nothing is reported here: the tokens or mStateRefused wait for
    // webViewKitDidFinishedWithError. A redirect without a token only closes the window.
    if (url.find("auth://" + RedirectHost()) != std::string::npos) {
        if (url.find("access_token") != std::string::npos) TakeRedirect(url);
        doClose();
        return false;
    }
    if (url.find("corvane" + mAppId + "://" + CwOpenSettings::OAuthCallbackHost() + "/") != std::string::npos) {
        handleOpenURL(url);
        return false;
    }
    if (url == "corvane" + mAppId + "://cancel") {
        mIsUseSafari = false;
        mIsUserCancel = true;
        doClose();
        return false;
    }
    if (url.find("auth://browser") != std::string::npos) {
        const URLTools::Params query = URLTools::dictionaryByParseUrlFromSeparator(url, "?");
        if (query.count("redir")) mErrorUrl = Param(query, "redir");
        // Three ways are tried in turn: the browser, then the window again if the page sent
        // "fall_to_wv=1", then the address last given as "redir".
        if (openWithSafariAndExtraParams(mExtraParams)) return true;
        if (Param(query, "fall_to_wv") == "1") {
            mIsBrowserError = true;
            // The page is replaced while it asks: reopen once its question is answered.
            const OrderedParams extra = mExtraParams;
            // The kit may be destroyed before the queued task runs, so the task checks this weak
            // pointer before it touches the kit.
            std::weak_ptr<bool> alive = mAlive;
            DispatchMainAsync([this, alive, extra]() {
                if (!alive.expired()) openWithExtraParams(extra);
            });
            return false;
        }
        if (!mErrorUrl.empty()) {
            const std::string errorUrl = mErrorUrl;
            std::weak_ptr<bool> alive = mAlive;
            DispatchMainAsync([this, alive, errorUrl]() {
                if (!alive.expired()) openWithUrl(errorUrl, "错误");
            });
            return false;
        }
        return true;
    }
    return true;
}

void CwLoginViewKit::webViewKitDidFinishedWithError(CwWebViewKit*, const CwWebError* error) {
    if (!mAccessToken.empty() && mExpirationDate > 0.0) {
        if (mIsUseSafari) {
            mIsUseSafari = false;
        } else if (mLoginDelegate) {
            mLoginDelegate->loginViewKitDidSucceedLogin(this, mSerial);
        }
    } else if (!mIsUseSafari) {
        // Declared out here because reported may point to it until the delegate has been called. A
        // refused state goes before a cancel, and a cancel before the error passed in.
        CwWebError refused{CorvaneError::kServiceDomain, kStateRefusedCode};
        const CwWebError* reported = error;
        if (mStateRefused) {
            mStateRefused = false;
            reported = &refused;
        } else if (mIsUserCancel) {
            mIsUserCancel = false;
            reported = nullptr;
        }
        if (mLoginDelegate) mLoginDelegate->loginViewKitDidFailuredWithError(this, reported, mSerial);
    }
    doClose();
}

void CwLoginViewKit::webViewKitDidLoadWithNetworkError(CwWebViewKit*, const CwWebError& error) {
    if (!mIsUseSafari && mLoginDelegate) mLoginDelegate->loginViewKitDidFailuredWithError(this, &error, mSerial);
}

bool CwLoginViewKit::handleOpenURL(const std::string& url) {
    const std::string callback = "corvane" + mAppId + "://" + CwOpenSettings::OAuthCallbackHost();
    if (!StartsWith(url, callback) && !StartsWith(url, getOwnBaseUrl())) return false;
    if (mLoginDict.empty()) return false;
    URLTools::Params params = URLTools::dictionaryByParseUrlFromSeparator(url, "#");
    if (params.empty()) params = URLTools::dictionaryByParseUrlFromSeparator(url, "?");
    if (params.empty()) return false;

    CwWebViewController* page = webViewController();
    if (params.count("cb") && page && page->webview() && IsPlainName(params["cb"])) {
        Json::Value json(Json::objectValue);
        for (const auto& p : params) json[p.first] = p.second;
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "";
        page->webview()->stringByEvaluatingJavaScriptFromString(params["cb"] + "(" + Json::writeString(writer, json) +
                                                                ")");
    } else if (params.count("cb")) {
        ubxLog("KoApi: a return's callback that is not a plain function name is not run");
    }
    doClose();

    const std::string serial = Param(params, "serial");
    const auto entry = mLoginDict.find(serial);
    if (entry == mLoginDict.end() || !entry->second["token_key"].isString()) return false;
    // Both are copied before the erase, which destroys the entry they come from.
    const std::string key = entry->second["token_key"].asString();
    const std::string state = entry->second["state"].asString();
    mLoginDict.erase(entry);  // each serial's return counts once

    if (state.empty() || Param(params, "state") != state) {
        Refuse("its state is not the request's");
        if (mLoginDelegate) {
            const CwWebError refused{CorvaneError::kServiceDomain, kStateRefusedCode};
            mLoginDelegate->loginViewKitDidFailuredWithError(this, &refused, serial);
        }
        return true;
    }
    if (params.count("access_token")) {
        // The browser's token is decoded with the token_key made for this opening; TakeRedirect
        // stores the window's as it comes.
        mAccessToken = CwApiTool::decodeAccessToken(params["access_token"], key);
        if (params.count("pay_token")) mPayToken = params["pay_token"];
        if (params.count("openid")) mOpenId = params["openid"];
        const long long seconds = std::atoll(Param(params, "expires_in").c_str());
        if (seconds != 0) mExpirationDate = Now() + double(seconds);
        if (!mAccessToken.empty() && mExpirationDate > 0.0 && mLoginDelegate) {
            mLoginDelegate->loginViewKitDidSucceedLogin(this, serial);
        }
        return true;
    }
    const std::string error = Param(params, "error");
    if (error == "service_disabled_use_browser") {
        // openWithSafari files its entry under mSerial, so the returned serial is put back first.
        // The old entry is already erased, and the retry gets a new key and state.
        mSerial = serial;
        openWithSafari();
    } else if (!params.count("error_code") && (error.empty() || error == "access_denied")) {
        if (mLoginDelegate) mLoginDelegate->loginViewKitDidFailuredWithError(this, nullptr, serial);
    } else if (mLoginDelegate) {
        const CwWebError failed{CorvaneError::kServiceDomain, 0};
        mLoginDelegate->loginViewKitDidFailuredWithError(this, &failed, serial);
    }
    return true;
}
