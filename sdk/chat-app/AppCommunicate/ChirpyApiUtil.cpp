#include "ChirpyApiUtil.h"

#include <cctype>
#include <cstdlib>

#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "Pasteboard.h"
#include "UrlOpener.h"

namespace {

double gSystemVersion = 0.0;
int gDoubleScale = -1;  // -1 not decided yet

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ChirpyApiUtil::isiOS7plus() {
    // A version that did not read stays unknown and is read again next time.
    if (gSystemVersion < 0.1) gSystemVersion = std::strtod(DeviceSettings::Get()->systemVersion().c_str(), nullptr);
    return gSystemVersion > 6.9;
}

bool ChirpyApiUtil::is2xScreen() {
    if (gDoubleScale < 0) gDoubleScale = DeviceSettings::Get()->screenScale() == 2.0f ? 1 : 0;
    return gDoubleScale == 1;
}

void ChirpyApiUtil::ResetForTests() {
    gSystemVersion = 0.0;
    gDoubleScale = -1;
}

PlistValue ChirpyApiUtil::propertyListFromData(const std::vector<uint8_t>& bytes) {
    PlistValue value;
    PlistValue::FromBytes(bytes, &value);
    return value;
}

std::vector<uint8_t> ChirpyApiUtil::dataFromPropertyList(const PlistValue& value) { return value.toBinary(); }

std::string ChirpyApiUtil::getChirpyUrl(const std::string& appId) {
    if (appId.empty()) return std::string();
    return "chirpix://app/" + appId + "/";
}

std::string ChirpyApiUtil::getChirpyUrl(const std::string& appId, const std::string& extra) {
    const std::string url = getChirpyUrl(appId);
    return url.empty() ? url : url + extra;
}

std::string ChirpyApiUtil::getAppUrl(const std::string& appId) { return appId.empty() ? std::string() : appId + "://"; }

bool ChirpyApiUtil::isAppOpenUrl(const std::string& url, const std::string& appId) {
    const std::string own = getAppUrl(appId);
    return !own.empty() && url.compare(0, own.size(), own) == 0;
}

bool ChirpyApiUtil::isAppInstalledWithCatchException(const std::string& appId) {
    // The stand-in's can-open check raises nothing, so both forms answer alike.
    return isAppInstalledWithoutCatchException(appId);
}

bool ChirpyApiUtil::isAppInstalledWithoutCatchException(const std::string& appId) {
    const std::string url = getAppUrl(appId);
    return !url.empty() && UrlOpener::Get()->canOpenURL(url);
}

bool ChirpyApiUtil::launchApp(const std::string& appId) {
    const std::string url = getAppUrl(appId);
    return !url.empty() && UrlOpener::Get()->openURL(url, bundleIdentifier());
}

std::string ChirpyApiUtil::getAppUrlWithPlatformId(const std::string& appId) {
    const std::string url = getAppUrl(appId);
    return url.empty() ? url : url + "platformId=chirpy";
}

std::string ChirpyApiUtil::getAppUrlWithPlatformId(const std::string& appId, const std::string& otherArgs) {
    const std::string url = getAppUrlWithPlatformId(appId);
    if (url.empty() || otherArgs.empty()) return url;
    return url + "/" + otherArgs;
}

bool ChirpyApiUtil::isCpAppSupportApi() { return UrlOpener::Get()->canOpenURL(kSupportScheme); }

std::string ChirpyApiUtil::_internal_getSDKVersion() {
    Pasteboard* board = Pasteboard::pasteboardWithName(kSDKInfoPasteboard, false);
    if (board == nullptr) return std::string();
    const PlistValue root = propertyListFromData(board->dataForPasteboardType("content"));
    return root["version"].string();
}

std::string ChirpyApiUtil::getSDKVersion() {
    const std::string version = _internal_getSDKVersion();
    if (!version.empty()) return version;
    return isCpAppSupportApi() ? "1.0" : std::string();
}

std::string ChirpyApiUtil::escapeQueryArgument(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string ChirpyApiUtil::stringByDecodingJsonAndUrlEscapes(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            escaped += ' ';
        } else if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            escaped += '%';
            ++i;
        } else {
            escaped += text[i];
        }
    }
    std::string out;
    out.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '%' && i + 2 < escaped.size() && HexValue(escaped[i + 1]) >= 0 &&
            HexValue(escaped[i + 2]) >= 0) {
            out += char(HexValue(escaped[i + 1]) * 16 + HexValue(escaped[i + 2]));
            i += 2;
        } else {
            out += escaped[i];
        }
    }
    return out;
}

std::string ChirpyApiUtil::bundleIdentifier() { return AppConfiguration::Get()->stringForKey("CFBundleIdentifier"); }

size_t ChirpyApiUtil::characterCount(const std::string& text) {
    size_t count = 0;
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte
        count += byte >= 0xF0 ? 2 : 1;        // outside the basic plane: a surrogate pair
    }
    return count;
}

long long ChirpyApiUtil::integerValue(const PlistValue& value) {
    switch (value.type()) {
        case PlistValue::kInteger:
        case PlistValue::kBoolean:
            return value.integer();
        case PlistValue::kReal:
            return (long long)value.real();
        case PlistValue::kString:
            return std::strtoll(value.string().c_str(), nullptr, 10);
        default:
            return 0;
    }
}
