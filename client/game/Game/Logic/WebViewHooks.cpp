#include "WebViewHooks.h"

#include <algorithm>
#include <cctype>

namespace VeyGame {

namespace {
WebViewHooks* sWebView = nullptr;
}  // namespace

std::string WebViewHooks::HostOf(const std::string& url) {
    // The scheme is the URL's first part: a letter, then letters, digits, "+", "-" or ".", up to
    // the first ":". Only http and https, followed at once by "//" and an authority, name a host.
    std::size_t colon = 0;
    while (colon < url.size() && (std::isalnum(static_cast<unsigned char>(url[colon])) || url[colon] == '+' ||
                                  url[colon] == '-' || url[colon] == '.')) {
        ++colon;
    }
    if (colon == 0 || colon >= url.size() || url[colon] != ':' || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return std::string();
    }
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if ((scheme != "http" && scheme != "https") || url.compare(colon + 1, 2, "//") != 0) {
        return std::string();
    }
    const std::size_t begin = colon + 3;
    // A web view reads a backslash as a slash: it ends the authority too.
    const std::size_t end = url.find_first_of("/?#\\", begin);
    std::string authority = url.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    for (unsigned char c : authority) {
        if (c <= 0x20 || c == 0x7f) return std::string();
    }
    const std::size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        authority.erase(0, at + 1);
    }
    std::string host;
    if (!authority.empty() && authority[0] == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string::npos) return std::string();
        host = authority.substr(0, close + 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return host;
}

void WebViewHooks::Register(WebViewHooks* hooks) { sWebView = hooks; }

WebViewHooks* WebViewHooks::Get() { return sWebView; }

}  // namespace VeyGame
