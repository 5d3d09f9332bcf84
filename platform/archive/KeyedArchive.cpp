#include "KeyedArchive.h"

#include <cstdlib>
#include <string>

#include <plist/plist.h>

#include "PlistJson.h"

namespace KeyedArchive {

std::vector<uint8_t> archivedDataWithRootObject(const Json::Value& object) {
    if (!object.isObject()) return {};
    plist_t root = JsonToPlist(object);
    if (root == nullptr) return {};
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    plist_free(root);
    std::vector<uint8_t> out;
    if (bytes != nullptr) out.assign(bytes, bytes + length);
    free(bytes);
    return out;
}

bool unarchiveObjectWithData(const std::vector<uint8_t>& bytes, Json::Value* object) {
    *object = Json::Value();
    static const char kMagic[] = "bplist00";
    if (bytes.size() < 8 || std::string(bytes.begin(), bytes.begin() + 8) != kMagic) return false;
    Json::Value parsed;
    if (!ParsePlist(std::string(bytes.begin(), bytes.end()), &parsed) || !parsed.isObject()) return false;
    *object = parsed;
    return true;
}

}  // namespace KeyedArchive
