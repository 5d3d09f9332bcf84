#include "RbExtension.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <zlib.h>

#include "UrlCoding.h"
#include "UserDefaults.h"

namespace RbExtension {

namespace {

// The value under key, or null for an empty key, a missing key or a non-dictionary.
Json::Value Lookup(const Json::Value& dictionary, const std::string& key) {
    if (key.empty() || !dictionary.isObject() || !dictionary.isMember(key)) return Json::Value();
    return dictionary[key];
}

bool IsNumber(const Json::Value& value) { return value.isNumeric() || value.isBool(); }

double TextDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

int64_t TextLongLong(const std::string& text) {
    errno = 0;
    return std::strtoll(text.c_str(), nullptr, 10);  // saturates, as the platform's conversion does
}

int64_t NumberLongLong(const Json::Value& value) {
    if (value.isBool()) return value.asBool() ? 1 : 0;
    if (value.isInt64()) return value.asInt64();
    if (value.isUInt64()) return int64_t(value.asUInt64());
    const double d = value.asDouble();
    if (std::isnan(d)) return 0;
    if (d >= 9.2e18) return INT64_MAX;
    if (d <= -9.2e18) return INT64_MIN;
    return int64_t(d);
}

int32_t Clamp32(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return int32_t(v);
}

void AppendUtf8(uint32_t code, std::string* out) {
    if (code < 0x80) {
        out->push_back(char(code));
    } else if (code < 0x800) {
        out->push_back(char(0xC0 | (code >> 6)));
        out->push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out->push_back(char(0xE0 | (code >> 12)));
        out->push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out->push_back(char(0x80 | (code & 0x3F)));
    } else {
        out->push_back(char(0xF0 | (code >> 18)));
        out->push_back(char(0x80 | ((code >> 12) & 0x3F)));
        out->push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out->push_back(char(0x80 | (code & 0x3F)));
    }
}

}  // namespace

std::string trim(const std::string& text) {
    const char* space = " \t\r\n\v\f";
    const std::string::size_type start = text.find_first_not_of(space);
    if (start == std::string::npos) return std::string();
    return text.substr(start, text.find_last_not_of(space) - start + 1);
}

bool decodeUnicode(const std::string& text, std::string* decoded) {
    std::string out;
    uint32_t pendingHigh = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            if (pendingHigh) return false;
            out.push_back(c);
            continue;
        }
        if (++i >= text.size()) return false;
        const char e = text[i];
        if (e == 'u' || e == 'U') {
            uint32_t code = 0;
            int digits = 0;
            while (digits < 4 && i + 1 < text.size() && HexDigitValue(text[i + 1]) >= 0) {
                code = code * 16 + uint32_t(HexDigitValue(text[++i]));
                ++digits;
            }
            if (code >= 0xD800 && code <= 0xDBFF) {
                if (pendingHigh) return false;
                pendingHigh = code;
                continue;
            }
            if (code >= 0xDC00 && code <= 0xDFFF) {
                if (!pendingHigh) return false;
                code = 0x10000 + ((pendingHigh - 0xD800) << 10) + (code - 0xDC00);
                pendingHigh = 0;
            } else if (pendingHigh) {
                return false;
            }
            AppendUtf8(code, &out);
            continue;
        }
        if (pendingHigh) return false;
        switch (e) {
            case 'a':
                out.push_back('\a');
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'v':
                out.push_back('\v');
                break;
            default:
                if (e >= '0' && e <= '7') {
                    uint32_t code = uint32_t(e - '0');
                    for (int n = 0; n < 2 && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7'; ++n) {
                        code = code * 8 + uint32_t(text[++i] - '0');
                    }
                    AppendUtf8(code & 0xFF, &out);
                } else {
                    out.push_back(e);  // \\, \" and any other character stand for themselves
                }
        }
    }
    if (pendingHigh) return false;
    std::string::size_type at = 0;
    while ((at = out.find("\\r\\n", at)) != std::string::npos) out.replace(at, 4, "\n");
    *decoded = out;
    return true;
}

bool compressGZip(const std::string& text, std::vector<uint8_t>* gzip) {
    if (text.empty()) return false;
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 + 1);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    int status = Z_OK;
    while (status == Z_OK) {
        uint8_t chunk[1024];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = deflate(&stream, Z_FINISH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    }
    deflateEnd(&stream);
    if (status != Z_STREAM_END) return false;
    *gzip = out;
    return true;
}

bool decompressGZip(const std::vector<uint8_t>& gzip, std::string* text) {
    if (gzip.empty()) return false;
    z_stream stream{};
    if (inflateInit2(&stream, 47) != Z_OK) return false;
    std::string out;
    stream.next_in = const_cast<Bytef*>(gzip.data());
    stream.avail_in = uInt(gzip.size());
    int status = Z_OK;
    while (status == Z_OK) {
        uint8_t chunk[4096];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.append(reinterpret_cast<char*>(chunk), sizeof chunk - stream.avail_out);
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_DATA_ERROR;  // the stream ended early
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return false;
    *text = out;
    return true;
}

Json::Value dictionaryValueForKey(const Json::Value& dictionary, const std::string& key, const Json::Value& fallback) {
    const Json::Value value = Lookup(dictionary, key);
    return value.isObject() ? value : fallback;
}

Json::Value arrayValueForKey(const Json::Value& dictionary, const std::string& key, const Json::Value& fallback) {
    const Json::Value value = Lookup(dictionary, key);
    return value.isArray() ? value : fallback;
}

std::string NumberText(const Json::Value& number) {
    if (number.isBool()) return number.asBool() ? "1" : "0";
    if (number.isInt64()) return std::to_string(number.asInt64());
    if (number.isUInt64()) return std::to_string(number.asUInt64());
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", number.asDouble());
    return text;
}

std::string stringValueForKey(const Json::Value& dictionary, const std::string& key, const std::string& fallback,
                              int operation) {
    const Json::Value value = Lookup(dictionary, key);
    if (value.isString()) {
        if (operation == 2) return value.asString();
        const std::string trimmed = trim(value.asString());
        if (operation != 1) return trimmed;
        std::string decoded;
        return decodeUnicode(trimmed, &decoded) ? decoded : fallback;
    }
    if (IsNumber(value)) return NumberText(value);
    return fallback;
}

int64_t longLongValueForKey(const Json::Value& dictionary, const std::string& key, int64_t fallback) {
    const Json::Value value = Lookup(dictionary, key);
    if (IsNumber(value)) return NumberLongLong(value);
    if (value.isString()) return TextLongLong(value.asString());
    return fallback;
}

int32_t intValueForKey(const Json::Value& dictionary, const std::string& key, int32_t fallback) {
    const Json::Value value = Lookup(dictionary, key);
    if (!IsNumber(value) && !value.isString()) return fallback;
    return Clamp32(longLongValueForKey(dictionary, key, 0));
}

double doubleValueForKey(const Json::Value& dictionary, const std::string& key, double fallback) {
    const Json::Value value = Lookup(dictionary, key);
    if (value.isBool()) return value.asBool() ? 1.0 : 0.0;
    if (value.isNumeric()) return value.asDouble();
    if (value.isString()) return TextDouble(value.asString());
    return fallback;
}

float floatValueForKey(const Json::Value& dictionary, const std::string& key, float fallback) {
    const Json::Value value = Lookup(dictionary, key);
    if (value.isNull() || !(IsNumber(value) || value.isString())) return fallback;
    return float(doubleValueForKey(dictionary, key, double(fallback)));
}

bool boolValueForKey(const Json::Value& dictionary, const std::string& key, bool fallback) {
    const Json::Value value = Lookup(dictionary, key);
    if (value.isBool()) return value.asBool();
    if (value.isNumeric()) return value.asDouble() != 0.0;
    if (value.isString()) return UserDefaults::TextBoolValue(value.asString());
    return fallback;
}

}  // namespace RbExtension
