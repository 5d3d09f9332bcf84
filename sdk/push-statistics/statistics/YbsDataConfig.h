#pragma once

#include <cstdint>
#include <string>

#include <json/value.h>

// One configuration the statistics server sent: 1 the SDK's, 2 the app's. A higher version
// replaces a lower one. The digest is kept and stored as it came.
class YbsDataConfig {
public:
    uint32_t type = 0;
    std::string content;  // the configuration object as compact JSON text
    std::string md5;
    uint32_t version = 0;

    // Reads the wire form {"c": object, "v": number, "m": text}; false (and a log line) when a
    // part is missing or of another type.
    bool decode(const Json::Value& object);
    // Adds "v": the version.
    void encodeWithNoContent(Json::Value& object) const;
};
