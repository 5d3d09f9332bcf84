#include "VqJson.h"

#include <json/writer.h>

#include "PayEntities.h"
#include "SdkJson.h"

namespace Corvane {
namespace Tally {
namespace IAP {

bool VqParseJson(const std::string& text, Json::Value* value) { return SdkJson::Parse(text, value, nullptr, true); }

bool VqJsonText(const Json::Value& value, std::string* text) {
    if (value.isString()) {
        *text = value.asString();
    } else if (value.isBool()) {
        *text = value.asBool() ? "1" : "0";
    } else if (value.isInt64()) {
        *text = std::to_string(value.asInt64());
    } else if (value.isUInt64()) {
        *text = std::to_string(value.asUInt64());
    } else if (value.isDouble()) {
        Json::StreamWriterBuilder writer;
        *text = Json::writeString(writer, value);
    } else if (value.isNull()) {
        text->clear();
    } else {
        return false;
    }
    return true;
}

bool VqJsonInteger(const Json::Value& value, long long* number) {
    if (value.isNull()) {
        *number = 0;
    } else if (value.isBool()) {
        *number = value.asBool() ? 1 : 0;
    } else if (value.isInt64()) {
        *number = value.asInt64();
    } else if (value.isDouble() || value.isUInt64()) {
        const double d = value.asDouble();
        *number = d > 9.2e18 || d < -9.2e18 ? 0 : static_cast<long long>(d);
    } else if (value.isString()) {
        *number = VqIntValue(value.asString());
    } else {
        return false;
    }
    return true;
}

const Json::Value& VqJsonField(const Json::Value& object, const char* key) {
    static const Json::Value kNull;
    if (!object.isObject()) return kNull;
    const Json::Value* found = object.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : kNull;
}

std::string VqJsonCompact(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    std::string text = Json::writeString(writer, value);
    for (size_t at = text.find("\\/"); at != std::string::npos; at = text.find("\\/", at)) text.erase(at, 1);
    return text;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
