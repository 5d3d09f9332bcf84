/*
 * Wraps the JsonCpp reader so that failures come back as false with a reason. Parse measures the
 * nesting with a flat scan first and starts the recursive parser only on text within the limit.
 */
#include "SdkJson.h"

#include <exception>
#include <memory>

#include <json/reader.h>

namespace SdkJson {

int NestingDepth(const char* begin, const char* end, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (const char* p = begin; p < end; ++p) {
        const char c = *p;
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string; the check keeps
                // a backslash at the very end from stepping past it.
                if (p + 1 < end) ++p;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                // Stops at the first bracket too deep, so the rest of a huge text is not scanned.
                if (deepest > limit) return limit + 1;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Surplus closing brackets never take the depth below zero, where they would hide
            // later openings; mismatched pairs are left to the parser.
            --depth;
        }
    }
    return deepest;
}

bool Parse(const char* begin, const char* end, Json::Value* value, std::string* errors, bool failIfExtra) {
    *value = Json::Value();
    std::string reason;
    bool ok = false;
    if (begin == nullptr || begin >= end) {
        reason = "empty text";
    } else if (NestingDepth(begin, end, kMaxDepth) > kMaxDepth) {
        reason = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    } else {
        Json::CharReaderBuilder builder;
        builder["failIfExtra"] = failIfExtra;
        // A second bound inside the parser, in case its idea of nesting differs from ours.
        builder["stackLimit"] = kMaxDepth + 8;
        // The library reports some errors by throwing; none may reach the caller.
        try {
            std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
            ok = reader->parse(begin, end, value, &reason);
        } catch (const std::exception& error) {
            reason = error.what();
            ok = false;
        }
    }
    // A failed parse may have filled part of the value already, so it is cleared again.
    if (!ok) *value = Json::Value();
    if (errors != nullptr) *errors = ok ? std::string() : reason;
    return ok;
}

bool Parse(const std::string& text, Json::Value* value, std::string* errors, bool failIfExtra) {
    return Parse(text.data(), text.data() + text.size(), value, errors, failIfExtra);
}

}  // namespace SdkJson
