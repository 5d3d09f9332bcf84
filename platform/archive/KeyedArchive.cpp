#include "KeyedArchive.h"

#include <string>

#include "KeyedArchiver.h"
#include "PlistJson.h"
#include "PlistValue.h"

namespace KeyedArchive {

std::vector<uint8_t> archivedDataWithRootObject(const Json::Value& object) {
    if (!object.isObject()) return {};
    return KeyedArchiver::archivedDataWithRootObject(PlistValue::FromJson(object));
}

bool unarchiveObjectWithData(const std::vector<uint8_t>& bytes, Json::Value* object) {
    *object = Json::Value();
    PlistValue root;
    bool refused = false;
    if (KeyedUnarchiver::unarchiveObjectWithData(bytes, &root, &refused)) {
        if (root.type() != PlistValue::kDictionary && root.type() != PlistValue::kObject) return false;
        *object = root.toJson();
        return true;
    }
    // Refused bytes were logged once already and are no plain dictionary either.
    if (refused) return false;
    // Pasteboards written before archives had their object table hold the dictionary itself.
    static const char kMagic[] = "bplist00";
    if (bytes.size() < 8 || std::string(bytes.begin(), bytes.begin() + 8) != kMagic) return false;
    Json::Value parsed;
    if (!ParsePlist(std::string(bytes.begin(), bytes.end()), &parsed) || !parsed.isObject()) return false;
    if (parsed.isMember("$archiver")) return false;
    *object = parsed;
    return true;
}

}  // namespace KeyedArchive
