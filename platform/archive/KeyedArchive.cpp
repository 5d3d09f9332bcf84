#include "KeyedArchive.h"

#include <string>

#include "ArchiveValue.h"
#include "KeyedArchiver.h"
#include "PlistJson.h"

namespace KeyedArchive {

ArchiveValue FromJson(const Json::Value& value) {
    switch (value.type()) {
        case Json::nullValue: return ArchiveValue();
        case Json::intValue: return ArchiveValue::Integer(value.asInt64());
        case Json::uintValue: return ArchiveValue::Integer(static_cast<int64_t>(value.asUInt64()));
        case Json::realValue: return ArchiveValue::Real(value.asDouble());
        case Json::stringValue: return ArchiveValue::String(value.asString());
        case Json::booleanValue: return ArchiveValue::Bool(value.asBool());
        case Json::arrayValue: {
            std::vector<ArchiveValue> items;
            for (const Json::Value& item : value) items.push_back(FromJson(item));
            return ArchiveValue::Array(items);
        }
        case Json::objectValue: {
            ArchiveValue dictionary = ArchiveValue::Dictionary();
            for (const std::string& name : value.getMemberNames()) dictionary.set(name, FromJson(value[name]));
            return dictionary;
        }
    }
    return ArchiveValue();
}

Json::Value ToJson(const ArchiveValue& value) {
    switch (value.kind()) {
        case ArchiveValue::kNull: return Json::Value();
        case ArchiveValue::kString:
        case ArchiveValue::kURL: return Json::Value(value.text());
        case ArchiveValue::kInteger: return Json::Value(Json::Int64(value.integer()));
        case ArchiveValue::kReal: return Json::Value(value.real());
        case ArchiveValue::kBool: return Json::Value(value.integer() != 0);
        case ArchiveValue::kData: return Json::Value(std::string(value.data().begin(), value.data().end()));
        case ArchiveValue::kArray: {
            Json::Value list(Json::arrayValue);
            for (const ArchiveValue& item : value.items()) list.append(ToJson(item));
            return list;
        }
        case ArchiveValue::kDictionary:
        case ArchiveValue::kObject: {
            Json::Value object(Json::objectValue);
            for (const auto& entry : value.entries()) object[entry.first] = ToJson(entry.second);
            return object;
        }
    }
    return Json::Value();
}

std::vector<uint8_t> archivedDataWithRootObject(const Json::Value& object) {
    if (!object.isObject()) return {};
    return KeyedArchiver::archivedDataWithRootObject(FromJson(object));
}

bool unarchiveObjectWithData(const std::vector<uint8_t>& bytes, Json::Value* object) {
    *object = Json::Value();
    ArchiveValue root;
    if (KeyedUnarchiver::unarchiveObjectWithData(bytes, &root)) {
        if (root.kind() != ArchiveValue::kDictionary && root.kind() != ArchiveValue::kObject) return false;
        *object = ToJson(root);
        return true;
    }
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
