/*
 * Percent-codes byte buffers in layers: the form coding of stringWithoutURLEncoding feeds
 * encodeForURL, which escapes a second time, and encodeForOauthBaseString patches that result.
 * Decoding runs the other way, on a single layer.
 */
#include "NSDataURLCoding.h"

#include "JqCommonMethods.h"
#include "NexoLogger.h"
#include "UrlCoding.h"

namespace NSDataURLCoding {

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    std::string::size_type at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // The search goes on behind the inserted text, so a replacement that contains the searched
        // text cannot loop.
        at += to.size();
    }
    return text;
}

}  // namespace

std::string toHexString(const std::vector<uint8_t>& bytes) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::string stringWithoutURLEncoding(const std::vector<uint8_t>& bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (uint8_t c : bytes) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_') {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    // A plus sign in the input is already "%2B" here, so a "+" in the result stands for a space.
    return ReplaceAll(out, "%20", "+");
}

std::string encodeForURL(const std::vector<uint8_t>& bytes) {
    const std::string first = stringWithoutURLEncoding(bytes);
    NexoLogger::sharedInstance()->nexoLog("%s*** length = %zu", "NSData::encodeForURL", first.size());
    // The first pass leaves only unreserved characters and "%", which the second pass escapes.
    const std::string out = JqCommonMethods::escapedString(ReplaceAll(first, "+", "%20"));
    NexoLogger::sharedInstance()->nexoLog("%s*** %s", "NSData::encodeForURL", out.c_str());
    return out;
}

std::string encodeForOauthBaseString(const std::vector<uint8_t>& bytes) {
    // "~" becomes "%7E" in the first pass and "%257E" in the second, which is put back to a bare
    // "~".
    return ReplaceAll(encodeForURL(bytes), "%257E", "~");
}

std::vector<uint8_t> dataWithoutURLDecoding(const std::vector<uint8_t>& bytes) {
    const std::string text = ReplaceAll(std::string(bytes.begin(), bytes.end()), "+", "%20");
    std::vector<char> out(text.size() + 1);
    const size_t length = php_url_decode_special(text.data(), text.size(), out.data(), nullptr);
    // The returned length ends the result, not a terminator, so decoded zero bytes stay in.
    return std::vector<uint8_t>(out.begin(), out.begin() + long(length));
}

}  // namespace NSDataURLCoding
