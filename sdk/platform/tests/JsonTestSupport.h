#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include <json/reader.h>
#include <json/value.h>

// A JSON object of the given members, in a line.
inline Json::Value Dict(std::initializer_list<std::pair<const char*, Json::Value>> entries) {
    Json::Value out(Json::objectValue);
    for (const auto& entry : entries) out[entry.first] = entry.second;
    return out;
}

// The JSON value of a text; null when it does not parse.
inline Json::Value ParseJsonText(const std::string& text) {
    Json::Value value;
    std::string errors;
    std::istringstream in(text);
    if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors)) return Json::Value();
    return value;
}
