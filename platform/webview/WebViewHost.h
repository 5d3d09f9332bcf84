#pragma once

#include <memory>

#include "UIView.h"
#include "WebView.h"

// A view that shows a web view in a view tree: its frame and its hidden state are the web view's.
// The web view is owned by it. Main thread.
class WebViewHost : public ui::View {
public:
    explicit WebViewHost(const ui::Rect& frame);

    WebView* webView() const { return mWebView.get(); }
    // Sets the view's and the web view's frame (in the superview's points).
    void setWebFrame(const ui::Rect& frame);
    void setWebHidden(bool hidden);

private:
    std::unique_ptr<WebView> mWebView;
};
