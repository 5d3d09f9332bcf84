#pragma once

#include <cstddef>
#include <string>

#include <json/value.h>

// The one JSON reader of the SDKs: server replies, stored configuration and page messages all come
// from outside, so nesting is bounded before the recursive parser sees the text, and no parse error
// escapes as an exception.
namespace SdkJson {

// Deepest nesting of arrays and objects a document may have.
constexpr int kMaxDepth = 128;

// The deepest nesting of arrays and objects in text (brackets inside strings do not count), or
// limit + 1 as soon as it goes past limit.
int NestingDepth(const char* begin, const char* end, int limit);

// Parses [begin, end) with the library's usual leniency (comments allowed; trailing text refused
// only with failIfExtra). False, with a null value and the reason in *errors (may be null), for an
// empty text, a document nested deeper than kMaxDepth or any parse error.
bool Parse(const char* begin, const char* end, Json::Value* value, std::string* errors = nullptr,
           bool failIfExtra = false);
bool Parse(const std::string& text, Json::Value* value, std::string* errors = nullptr, bool failIfExtra = false);

}  // namespace SdkJson
