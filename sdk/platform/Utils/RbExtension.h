#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

// Typed reads of dictionaries and small text operations used by every reply parser of the SDK.
// A read gives the caller's default for an empty key, a missing key, a JSON null or a value of a
// type the read does not accept.
namespace RbExtension {

// The text without white space and line ends at both ends.
std::string trim(const std::string& text);
// Decodes "\u" and "\U" escapes of up to four hexadecimal digits (surrogate pairs joined) and the
// other backslash escapes, then turns the four characters \r\n into a line feed. False when the
// text cannot be decoded (a lone backslash at its end, an invalid surrogate).
bool decodeUnicode(const std::string& text, std::string* decoded);
// Gzip bytes of the text (deflate level 9); false for an empty text or a deflate error.
bool compressGZip(const std::string& text, std::vector<uint8_t>* gzip);
// The text of gzip or zlib bytes; false for empty input or an inflate error.
bool decompressGZip(const std::vector<uint8_t>& gzip, std::string* text);

Json::Value dictionaryValueForKey(const Json::Value& dictionary, const std::string& key, const Json::Value& fallback);
Json::Value arrayValueForKey(const Json::Value& dictionary, const std::string& key, const Json::Value& fallback);
// A text by operation (2 unchanged, 1 trimmed then unicode-decoded, anything else trimmed), or a
// number's text form.
std::string stringValueForKey(const Json::Value& dictionary, const std::string& key, const std::string& fallback,
                              int operation);
// Numbers, bools and texts (leading digits after white space and a sign; 0 when there are none).
int32_t intValueForKey(const Json::Value& dictionary, const std::string& key, int32_t fallback);
int64_t longLongValueForKey(const Json::Value& dictionary, const std::string& key, int64_t fallback);
double doubleValueForKey(const Json::Value& dictionary, const std::string& key, double fallback);
float floatValueForKey(const Json::Value& dictionary, const std::string& key, float fallback);
bool boolValueForKey(const Json::Value& dictionary, const std::string& key, bool fallback);

// The text form of a JSON number ("5", "2.5").
std::string NumberText(const Json::Value& number);

}  // namespace RbExtension
