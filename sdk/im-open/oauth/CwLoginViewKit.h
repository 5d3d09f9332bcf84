#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <json/value.h>

#include "CwWebViewKit.h"

class CorvaneLoginDelegate;
class CwLoginViewKit;

// Hears the outcome of a web authorisation under its login serial (the OAuth client). Not owned.
class CwLoginViewDelegate {
public:
    virtual ~CwLoginViewDelegate() = default;
    virtual void loginViewKitDidSucceedLogin(CwLoginViewKit* kit, const std::string& serial) = 0;
    // error null: the user cancelled.
    virtual void loginViewKitDidFailuredWithError(CwLoginViewKit* kit, const CwWebError* error,
                                                  const std::string& serial) = 0;
};

// The IM service's mobile OAuth page ("m_authorize", a token grant) in the SDK's web window, or in
// the browser when the page asks for it. It watches the page's navigations for the redirect that
// carries the token, reads the browser's return URL, and hands the outcome to its login delegate
// under the login serial. Each page opening carries a fresh random "state" that the answer must
// echo. Owned by the OAuth client; main thread.
class CwLoginViewKit : public CwWebViewKit, public CwWebViewKitDelegate {
public:
    // Parameters in the order they are written.
    using OrderedParams = std::vector<std::pair<std::string, std::string>>;
    // The error a refused answer (its "state" not ours) is reported with.
    static constexpr int32_t kStateRefusedCode = 10;

    CwLoginViewKit(const std::string& appId, const std::string& redirectURI,
                   const std::vector<std::string>& permissions, CwLoginViewDelegate* loginDelegate);
    ~CwLoginViewKit() override;

    void setAuthorData(const std::string& appId, const std::string& redirectURI,
                       const std::vector<std::string>& permissions);
    void clearData();
    void cleanUp();
    // Shows the page; false without an app id.
    bool openWithExtraParams(const OrderedParams& extraParams);
    bool open() override { return openWithExtraParams(OrderedParams()); }
    // Opens the page in the browser; whether it was opened.
    bool openWithSafariAndExtraParams(const OrderedParams& extraParams);
    bool openWithSafari() { return openWithSafariAndExtraParams(OrderedParams()); }
    // Shows any page in the window with the kit as delegate.
    bool openWithUrl(const std::string& url, const std::string& webTitle);
    // Whether url was the browser's return.
    bool handleOpenURL(const std::string& url);
    std::string getOwnBaseUrl() const;

    void setSerial(const std::string& serial) { mSerial = serial; }
    const std::string& serial() const { return mSerial; }
    void setNewloginDelegate(CorvaneLoginDelegate* delegate) { mNewloginDelegate = delegate; }
    CorvaneLoginDelegate* newloginDelegate() const { return mNewloginDelegate; }
    void setExtraParams(const OrderedParams& params) { mExtraParams = params; }
    const std::string& accessToken() const { return mAccessToken; }
    const std::string& openId() const { return mOpenId; }
    double expirationDate() const { return mExpirationDate; }
    const std::string& payToken() const { return mPayToken; }
    const std::string& encryToken() const { return mEncryToken; }
    const Json::Value& passData() const { return mPassData; }
    bool isUseSafari() const { return mIsUseSafari; }
    const std::string& redirectURI() const { return mRedirectURI; }
    // The "state" of the page shown last (tests play the service with it).
    const std::string& pageState() const { return mState; }
    // The browser authorisations waiting for their return, by serial: "token_key", "state".
    const std::map<std::string, Json::Value>& loginDict() const { return mLoginDict; }

    void webViewKitDidFinishedWithError(CwWebViewKit*, const CwWebError* error) override;
    void webViewKitDidLoadWithNetworkError(CwWebViewKit*, const CwWebError& error) override;
    bool webViewKitShouldStartLoadWithRequest(CwWebViewKit*, const std::string& url,
                                              WebViewNavigationType type) override;

private:
    OrderedParams PageParams(const OrderedParams& extraParams, bool browser, const std::string& tokenKey);
    std::string RedirectHost() const;
    void TakeRedirect(const std::string& url);
    void Refuse(const std::string& why);

    std::string mAccessToken;
    std::string mOpenId;
    double mExpirationDate = 0.0;
    std::string mPayToken;
    std::string mEncryToken;
    Json::Value mPassData;
    bool mIsUseSafari = false;
    bool mIsBrowserError = false;
    bool mIsUserCancel = false;
    bool mStateRefused = false;
    std::string mAppId;
    std::string mRedirectURI;
    std::vector<std::string> mPermissions;
    CwLoginViewDelegate* mLoginDelegate = nullptr;
    OrderedParams mExtraParams;
    CorvaneLoginDelegate* mNewloginDelegate = nullptr;
    std::string mSerial;
    std::string mErrorUrl;
    std::string mState;
    std::map<std::string, Json::Value> mLoginDict;
};
