#include "CwWebViewLoadJs.h"

#include <cstdlib>

#include <json/writer.h>

#include "CwOpenSettings.h"
#include "DeviceSettings.h"
#include "MainQueue.h"
#include "UIViewController.h"
#include "UIWindow.h"

namespace {

std::unique_ptr<CwWebViewLoadJs>& Instance() {
    static std::unique_ptr<CwWebViewLoadJs> instance;
    return instance;
}

// Systems before 5.0 run the script once the page has loaded; later ones as each load starts.
bool ScriptsAtStart() { return std::atof(DeviceSettings::Get()->systemVersion().c_str()) >= 5.0; }

}  // namespace

CwWebViewLoadJs* CwWebViewLoadJs::getInstance() {
    if (!Instance()) Instance().reset(new CwWebViewLoadJs());
    return Instance().get();
}

void CwWebViewLoadJs::clear() { Instance().reset(); }

CwWebViewLoadJs::~CwWebViewLoadJs() {
    if (mWebView) mWebView->setDelegate(nullptr);
}

void CwWebViewLoadJs::loadJS(const std::string& appId, const std::string& openId, const std::string& key) {
    if (appId.empty() || openId.empty() || key.empty()) return;
    mAppId = appId;
    mOpenId = openId;
    mKey = key;
    RemoveWebView();
    mWebView.reset(new WebView(WebViewFrame{}));
    mWebView->setDelegate(this);
    ui::Window* keyWindow = ui::Window::keyWindow();
    ui::ViewController* root = keyWindow ? keyWindow->rootViewController() : nullptr;
    if (root) mWebView->setSuperview(root->view().get());
    // The view may be dropped inside its own load callbacks: keep a handle to check it.
    WebView* loading = mWebView.get();
    loading->LoadRequest("https://" + CwOpenSettings::SocialWebHost() + "/");
}

void CwWebViewLoadJs::RemoveWebView() {
    if (!mWebView) return;
    mWebView->setSuperview(nullptr);
    mWebView->setDelegate(nullptr);
    // The view may be in the middle of telling its delegate: release it on the next pump.
    std::shared_ptr<WebView> dying(mWebView.release());
    DispatchMainAsync([dying]() {});
}

std::string CwWebViewLoadJs::Script() const {
    const std::string storageKey = mOpenId + "_" + mAppId;
    return "if(!!window.localStorage){try{document.domain = " +
           Json::valueToQuotedString(CwOpenSettings::SocialWebHost().c_str()) + ";localStorage[" +
           Json::valueToQuotedString(storageKey.c_str()) + "] = encodeURIComponent(" +
           Json::valueToQuotedString(mKey.c_str()) + ");}catch(e){}}";
}

bool CwWebViewLoadJs::shouldStartLoadWithRequest(WebView* webView, const std::string& url) {
    (void)url;
    if (ScriptsAtStart()) webView->stringByEvaluatingJavaScriptFromString(Script());
    return true;
}

void CwWebViewLoadJs::webViewDidFinishLoad(WebView* webView) {
    if (!ScriptsAtStart()) webView->stringByEvaluatingJavaScriptFromString(Script());
    if (webView == mWebView.get()) RemoveWebView();
}

void CwWebViewLoadJs::didFailLoadWithError(WebView* webView, int32_t code) {
    (void)code;
    if (webView == mWebView.get()) RemoveWebView();
}
