/*
 * Turns a marked URL into a command and carries it out. AnalysisURL is the way in: it cuts out the
 * text after the marker, splits it at underscores, checks the page's host and then picks the
 * action by the first piece. The command and its pieces are members that each AnalysisURL call
 * clears, so they describe the latest URL only. Share texts travel as Base64 and are decoded under
 * a size limit before the platform call gets them.
 */
#include "WebRequestProcessor.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "CvPlatformUtil.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerUtil.h"
#include "JqPlatform.h"
#include "SignedInPlayer.h"
#include "WebViewHooks.h"
#include "ubxDebug.h"

namespace {

constexpr std::int32_t kGuestLogin = 5;

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The 6-bit value of a Base64 character: 'A' is 0, 'a' is 26, '0' is 52. The result is -1 for
// everything else, "=" included, which base64_decode handles before it calls this.
int Sextet(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Decodes a Base64 parameter into a terminated text of at most max bytes; false (logged) when it
// does not decode or does not fit.
bool DecodeText(const std::string& encoded, unsigned long max, const char* what, std::string* text) {
    std::vector<unsigned char> buffer(max + 4, 0);
    // The decoder wants room for whole groups. A 512-byte text takes 684 characters, for which it
    // asks 684 / 4 * 3 = 513 bytes, one more than max.
    unsigned long size = max + 1;
    if (WebRequestProcessor::base64_decode(reinterpret_cast<const unsigned char*>(encoded.data()), encoded.size(),
                                           buffer.data(), &size) != 0 ||
        size > max) {
        ubxDebug("web share refused: the %s does not decode into %lu bytes\n", what, max);
        return false;
    }
    // The text ends at the first zero byte of the decoded data, or at size when there is none.
    text->assign(reinterpret_cast<const char*>(buffer.data()),
                 strnlen(reinterpret_cast<const char*>(buffer.data()), size));
    return true;
}

}  // namespace

// Either of two hosts is enough: the web view's own or the signed-in player's activity site. Hosts
// are compared whole, so a subdomain does not match, and an empty host on either side matches
// nothing.
bool WebRequestProcessor::IsTrustedUrl(const std::string& url) {
    const std::string host = VeyGame::WebViewHooks::HostOf(url);
    if (host.empty()) return false;
    const VeyGame::WebViewHooks* view = VeyGame::WebViewHooks::Get();
    // HostOf returns lower case, so the web view's host has to be lowered before the two are
    // compared.
    const std::string trusted = view != nullptr ? Lower(view->GetTrustedHost()) : std::string();
    if (!trusted.empty() && host == trusted) return true;
    const VeyGame::Player* player = VeyGame::SignedInPlayer();
    if (player == nullptr) return false;
    const std::string site = VeyGame::WebViewHooks::HostOf(player->GetActivityWebSite());
    return !site.empty() && host == site;
}

WebRequestProcessor& WebRequestProcessor::Instance() {
    static WebRequestProcessor processor;
    return processor;
}

void WebRequestProcessor::AnalysisURL(const char* url) {
    mCommand.clear();
    mParameters.clear();
    if (url == nullptr) return;
    Interception(url);
    SplitParameter();
    if (mParameters.empty()) return;
    if (!IsTrustedUrl(url)) {
        // Any page could otherwise share or close in the game's name.
        ubxDebug("web command from an untrusted page ignored: %s\n", url);
        return;
    }
    if (mParameters[0] == "Share") {
        ShareBehavior();
    } else if (mParameters[0] == "Close") {
        if (VeyGame::WebViewHooks* view = VeyGame::WebViewHooks::Get()) view->ShowWebView(false);
    }
}

// Leaves the command untouched when the marker is absent. AnalysisURL clears it beforehand, so an
// unmarked URL yields no parameters and ends there.
void WebRequestProcessor::Interception(const char* url) {
    if (url == nullptr) return;
    const char* marker = std::strstr(url, VeyGame::WebViewHooks::kMarker);
    if (marker == nullptr) return;
    const char* begin = marker + std::strlen(VeyGame::WebViewHooks::kMarker);
    const char* end = std::strchr(begin, '&');
    mCommand.assign(begin, end != nullptr ? end : begin + std::strlen(begin));
}

void WebRequestProcessor::SplitParameter() {
    std::size_t start = 0;
    while (start <= mCommand.size()) {
        const std::size_t cut = mCommand.find('_', start);
        const std::size_t end = cut == std::string::npos ? mCommand.size() : cut;
        // Dropping an empty piece moves the later ones down: "Share_1__x" gives "Share", "1", "x".
        // The underscore is not in the standard Base64 alphabet, so an encoded text is not cut.
        if (end > start) mParameters.push_back(mCommand.substr(start, end - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
}

void WebRequestProcessor::ShareBehavior() {
    // A share with an empty title, description or link arrives with fewer than six pieces and ends
    // here.
    if (mParameters.size() != 6) return;
    VeyGame::CvPlatformUtil* bridge = VeyGame::CvPlatformUtil::GetIns();
    const std::int32_t login = bridge->GetLoginPlatform();
    if (login == kGuestLogin) return;
    std::string title, desc, link;
    if (!DecodeText(mParameters[3], kTitleMax, "title", &title) ||
        !DecodeText(mParameters[4], kDescMax, "description", &desc) ||
        !DecodeText(mParameters[5], kUrlMax, "link", &link)) {
        return;
    }
    const std::vector<std::uint8_t> image = VeyGame::GameNetHandlerUtil::ReadSharePicture();
    // An empty vector's data() need not be null, so a missing picture is passed explicitly as null
    // with size 0.
    const std::uint8_t* bytes = image.empty() ? nullptr : image.data();
    const std::int32_t size = static_cast<std::int32_t>(image.size());
    bridge->mSharePurpose = 1;
    const bool toOne = mParameters[1] == "1";
    // The two platform calls number the scene differently: for parameter "1" the first takes 0 and
    // the second 2, and both take 1 otherwise.
    if (login == 1) {
        JqPlatform::GetInstance()->JqSendToChirpixWithUrl(toOne ? 0 : 1, title, desc, link, "MSG_INVITE", bytes, size,
                                                          "WebShare");
    } else if (login == 2) {
        JqPlatform::GetInstance()->JqSendToKo(toOne ? 2 : 1, title, desc, link, bytes, size);
    }
}

int WebRequestProcessor::base64_decode(const unsigned char* in, unsigned long len, unsigned char* out,
                                       unsigned long* outLen) {
    if (outLen == nullptr || (in == nullptr && len != 0)) return -1;
    // An upper bound on the output, since only complete groups of four produce bytes and skipped
    // characters merely lower the total. It is checked before anything is written.
    const unsigned long need = len / 4 * 3;
    if (*outLen < need || (out == nullptr && need != 0)) {
        *outLen = need;
        return -1;
    }
    unsigned long written = 0;
    unsigned long counted = 0;
    unsigned int pads = 0;
    unsigned int group = 0;
    unsigned long bits = 0;
    for (unsigned long i = 0; i < len; ++i) {
        const unsigned char c = in[i];
        int value = 0;
        if (c == '=') {
            // Padding enters the group as the value 0, so the bits of the real characters keep
            // their places.
            if (++pads > 3) return -1;
        } else {
            value = Sextet(c);
            if (value < 0) continue;  // outside the alphabet
            if (pads > 0) return -1;  // data after padding
        }
        ++counted;
        bits = (bits << 6) | static_cast<unsigned long>(value);
        if (++group == 4) {
            // A group with p padding characters carries 3 - p bytes (one byte at most for p = 3).
            const unsigned int bytes = pads >= 2 ? 1 : 3 - pads;
            // For "TWE=" the values 19, 22, 4 and 0 make 24 bits; with one padding character the
            // top two bytes are written, "Ma".
            const unsigned char decoded[3] = {static_cast<unsigned char>(bits >> 16),
                                              static_cast<unsigned char>(bits >> 8), static_cast<unsigned char>(bits)};
            for (unsigned int b = 0; b < bytes; ++b) {
                if (written >= *outLen) return -1;
                out[written++] = decoded[b];
            }
            group = 0;
            bits = 0;
        }
    }
    // Skipped characters such as line breaks are not counted, so they do not disturb the grouping
    // by four.
    if (counted % 4 != 0) return -1;
    *outLen = written;
    return 0;
}
