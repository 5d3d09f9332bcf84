#include "WebView.h"

#include <cctype>

bool WebView::CanLoad(const std::string& url) {
    const std::string::size_type colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https" || scheme == "file";
}

void WebView::LoadRequest(const std::string& url) {
    if (mDelegate && !mDelegate->shouldStartLoadWithRequest(this, url)) return;
    mURL = url;
    if (!mDelegate) return;
    if (CanLoad(url)) {
        mDelegate->webViewDidFinishLoad(this);
    } else {
        mDelegate->didFailLoadWithError(this, kErrorUnsupportedScheme);
    }
}
