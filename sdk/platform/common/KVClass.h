#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

// A storable key/value pair, archived under the keys "key" and "value".
class KVClass {
public:
    KVClass() = default;
    // Two UTF-8 texts; a null pointer gives an empty text.
    KVClass(const char* key, const char* value);

    std::string key;
    std::string value;

    void encodeWithCoder(Json::Value* coder) const;
    // False when the coder holds no text "key" and "value".
    bool initWithCoder(const Json::Value& coder);
    std::string description() const { return "key=" + key + ",value=" + value; }

    // The keyed archive of the pair, and back.
    std::vector<uint8_t> archive() const;
    static bool unarchive(const std::vector<uint8_t>& bytes, KVClass* pair);
};
