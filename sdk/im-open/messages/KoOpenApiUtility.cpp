#include "KoOpenApiUtility.h"

#include <cstdlib>
#include <cstring>

#include "AppConfiguration.h"
#include "KoApiLog.h"
#include "TextCoding.h"
#include "UrlOpener.h"

namespace {

int Sextet(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    if (c == '=') return 64;
    return -1;
}

}  // namespace

char* base64_encode(const unsigned char* bytes, size_t length, size_t* outLength) {
    const std::string text = TextCoding::Base64Encode(std::vector<uint8_t>(bytes, bytes + length));
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (!out) return nullptr;
    std::memcpy(out, text.c_str(), text.size() + 1);
    if (outLength) *outLength = text.size();
    return out;
}

unsigned char* base64_decode(const char* text, size_t length, size_t* outLength) {
    if (outLength) *outLength = 0;
    if (!text) return nullptr;
    std::vector<int> values;
    for (size_t i = 0; i < length; ++i) {
        const int value = Sextet(static_cast<unsigned char>(text[i]));
        if (value >= 0) values.push_back(value);
    }
    if (values.empty() || values.size() % 4 != 0) return nullptr;
    unsigned char* out = static_cast<unsigned char*>(std::malloc(values.size() / 4 * 3));
    if (!out) return nullptr;
    size_t o = 0;
    for (size_t i = 0; i < values.size(); i += 4) {
        uint32_t group = 0;
        for (int k = 0; k < 4; ++k)
            group = (group << 6) | static_cast<uint32_t>(values[i + k] == 64 ? 0 : values[i + k]);
        out[o++] = static_cast<unsigned char>(group >> 16);
        out[o++] = static_cast<unsigned char>(group >> 8);
        out[o++] = static_cast<unsigned char>(group);
    }
    const size_t last = values.size() - 4;
    if (values[last + 2] == 64) {
        o -= 2;
    } else if (values[last + 3] == 64) {
        o -= 1;
    }
    if (outLength) *outLength = o;
    return out;
}

bool KoOpenApiUtility::canOpenURL(const std::string& url) { return !url.empty() && UrlOpener::Get()->canOpenURL(url); }

int32_t KoOpenApiUtility::openURL(const std::string& url) {
    if (url.empty()) return -1;
    if (!UrlOpener::Get()->canOpenURL(url)) {
        // The query may carry ids and tokens: the log keeps the address only.
        KOAPI_LOG("unable to open url:%s", KoLogMask::WithoutQuery(url).c_str());
        return -1;
    }
    return UrlOpener::Get()->openURL(url, AppConfiguration::Get()->stringForKey("CFBundleIdentifier")) ? 0 : -1;
}

std::string KoOpenApiUtility::base64EncodedStringWithData(const std::vector<uint8_t>& bytes) {
    size_t length = 0;
    char* text = base64_encode(bytes.data(), bytes.size(), &length);
    if (!text) return std::string();
    std::string out(text, length);
    std::free(text);
    return out;
}

std::string KoOpenApiUtility::base64EncodedStringWithUTF8String(const std::string& text) {
    return base64EncodedStringWithData(std::vector<uint8_t>(text.begin(), text.end()));
}

bool KoOpenApiUtility::dataWithBase64EncodedString(const std::string& text, std::vector<uint8_t>* bytes) {
    bytes->clear();
    size_t length = 0;
    unsigned char* data = base64_decode(text.data(), text.size(), &length);
    if (!data) return false;
    bytes->assign(data, data + length);
    std::free(data);
    return true;
}

std::string KoOpenApiUtility::UTF8StringWithBase64String(const std::string& text) {
    std::vector<uint8_t> bytes;
    if (!dataWithBase64EncodedString(text, &bytes)) return std::string();
    return std::string(bytes.begin(), bytes.end());
}

size_t KoOpenApiUtility::CharacterCount(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80) count += c >= 0xF0 ? 2 : 1;  // beyond the basic plane: two units
    }
    return count;
}

std::string KoOpenApiUtility::CharacterPrefix(const std::string& text, size_t count) {
    size_t units = 0;
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t width = c >= 0xF0 ? 2 : 1;
        if (units + width > count) break;
        units += width;
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}
