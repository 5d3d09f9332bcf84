/*
 * Pairs a view with the web view it owns; geometry and visibility set through the setWeb methods
 * reach both, keeping them equal.
 */
#include "WebViewHost.h"

WebViewHost::WebViewHost(const ui::Rect& frame)
    : ui::View(frame), mWebView(new WebView(WebViewFrame{frame.x, frame.y, frame.width, frame.height})) {
    mWebView->setSuperview(this);
}

void WebViewHost::setWebFrame(const ui::Rect& frame) {
    setFrame(frame);
    mWebView->setFrame(WebViewFrame{frame.x, frame.y, frame.width, frame.height});
}

void WebViewHost::setWebHidden(bool hidden) {
    setHidden(hidden);
    mWebView->setHidden(hidden);
}
