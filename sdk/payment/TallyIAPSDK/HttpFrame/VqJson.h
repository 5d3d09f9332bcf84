#pragma once

#include <string>

#include <json/value.h>

namespace Corvane {
namespace Tally {
namespace IAP {

// Reads the payment server's JSON without letting a value of an unexpected kind throw: each
// reader answers false where the reply does not hold what it should.

// Parses text; false when it is not JSON.
bool VqParseJson(const std::string& text, Json::Value* value);
// A text or a number (or a bool, "1"/"0") as text; false for a list or an object.
bool VqJsonText(const Json::Value& value, std::string* text);
// A number, a bool or a text's leading integer; null gives 0; false for a list or an object.
bool VqJsonInteger(const Json::Value& value, long long* number);
// A field of an object; a null value for anything else.
const Json::Value& VqJsonField(const Json::Value& object, const char* key);
// Compact JSON text with every "\/" written as "/".
std::string VqJsonCompact(const Json::Value& value);

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
