#include "KeyedArchiver.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include <plist/plist.h>

#include "PlistJson.h"

namespace {

constexpr const char* kArrayClass = "Array";
constexpr const char* kDictionaryClass = "Dictionary";
constexpr const char* kURLClass = "URL";
constexpr int kMaxDepth = 64;
constexpr size_t kMaxResolved = 1u << 20;

std::mutex gNamesLock;
std::map<std::string, std::string> gRecordedNames;  // class -> recorded name
std::map<std::string, std::string> gReadNames;      // recorded name -> class

// Builds the object table; every value but a keyed object's plain fields becomes an entry.
class Writer {
public:
    Writer() { plist_array_append_item(mObjects, plist_new_string("$null")); }
    ~Writer() {
        if (mObjects) plist_free(mObjects);
    }

    uint64_t Add(const ArchiveValue& value) {
        switch (value.kind()) {
            case ArchiveValue::kNull: return 0;
            case ArchiveValue::kString: {
                auto found = mStrings.find(value.text());
                if (found != mStrings.end()) return found->second;
                const uint64_t index = Append(plist_new_string(value.text().c_str()));
                mStrings[value.text()] = index;
                return index;
            }
            case ArchiveValue::kInteger: return Append(plist_new_uint(static_cast<uint64_t>(value.integer())));
            case ArchiveValue::kReal: return Append(plist_new_real(value.real()));
            case ArchiveValue::kBool: return Append(plist_new_bool(value.integer() != 0));
            case ArchiveValue::kData:
                return Append(plist_new_data(reinterpret_cast<const char*>(value.data().data()), value.data().size()));
            case ArchiveValue::kURL: {
                const uint64_t index = Reserve();
                plist_t node = plist_new_dict();
                plist_dict_set_item(node, "base", plist_new_uid(0));
                plist_dict_set_item(node, "relative", plist_new_uid(Add(ArchiveValue::String(value.text()))));
                plist_dict_set_item(node, "$class", plist_new_uid(ClassRecord(kURLClass)));
                return Fill(index, node);
            }
            case ArchiveValue::kArray: {
                const uint64_t index = Reserve();
                plist_t list = plist_new_array();
                for (const ArchiveValue& item : value.items()) plist_array_append_item(list, plist_new_uid(Add(item)));
                plist_t node = plist_new_dict();
                plist_dict_set_item(node, "objects", list);
                plist_dict_set_item(node, "$class", plist_new_uid(ClassRecord(kArrayClass)));
                return Fill(index, node);
            }
            case ArchiveValue::kDictionary: {
                const uint64_t index = Reserve();
                plist_t keys = plist_new_array();
                plist_t objects = plist_new_array();
                for (const auto& entry : value.entries()) {
                    plist_array_append_item(keys, plist_new_uid(Add(ArchiveValue::String(entry.first))));
                    plist_array_append_item(objects, plist_new_uid(Add(entry.second)));
                }
                plist_t node = plist_new_dict();
                plist_dict_set_item(node, "keys", keys);
                plist_dict_set_item(node, "objects", objects);
                plist_dict_set_item(node, "$class", plist_new_uid(ClassRecord(kDictionaryClass)));
                return Fill(index, node);
            }
            case ArchiveValue::kObject: {
                const uint64_t index = Reserve();
                plist_t node = plist_new_dict();
                for (const auto& entry : value.entries()) {
                    if (entry.first.empty() || entry.first[0] == '$') continue;  // reserved for the archive
                    const ArchiveValue& field = entry.second;
                    plist_t item = nullptr;
                    if (field.kind() == ArchiveValue::kInteger) {
                        item = plist_new_uint(static_cast<uint64_t>(field.integer()));
                    } else if (field.kind() == ArchiveValue::kReal) {
                        item = plist_new_real(field.real());
                    } else if (field.kind() == ArchiveValue::kBool) {
                        item = plist_new_bool(field.integer() != 0);
                    } else {
                        item = plist_new_uid(Add(field));
                    }
                    plist_dict_set_item(node, entry.first.c_str(), item);
                }
                plist_dict_set_item(node, "$class", plist_new_uid(ClassRecord(RecordedName(value.className()))));
                return Fill(index, node);
            }
        }
        return 0;
    }

    plist_t TakeObjects() {
        plist_t objects = mObjects;
        mObjects = nullptr;
        return objects;
    }

private:
    static std::string RecordedName(const std::string& className) {
        std::lock_guard<std::mutex> lock(gNamesLock);
        auto found = gRecordedNames.find(className);
        return found == gRecordedNames.end() ? className : found->second;
    }

    uint64_t Append(plist_t node) {
        plist_array_append_item(mObjects, node);
        return plist_array_get_size(mObjects) - 1;
    }
    // A container takes its place before its members, so the root is entry 1.
    uint64_t Reserve() { return Append(plist_new_string("$null")); }
    uint64_t Fill(uint64_t index, plist_t node) {
        plist_array_set_item(mObjects, node, static_cast<uint32_t>(index));
        return index;
    }
    uint64_t ClassRecord(const std::string& name) {
        auto found = mClasses.find(name);
        if (found != mClasses.end()) return found->second;
        plist_t record = plist_new_dict();
        plist_t chain = plist_new_array();
        plist_array_append_item(chain, plist_new_string(name.c_str()));
        plist_dict_set_item(record, "$classes", chain);
        plist_dict_set_item(record, "$classname", plist_new_string(name.c_str()));
        const uint64_t index = Append(record);
        mClasses[name] = index;
        return index;
    }

    plist_t mObjects = plist_new_array();
    std::map<std::string, uint64_t> mStrings;
    std::map<std::string, uint64_t> mClasses;
};

class Reader {
public:
    explicit Reader(plist_t objects) : mObjects(objects) {}

    ArchiveValue Resolve(uint64_t index, int depth) {
        if (index == 0 || index >= plist_array_get_size(mObjects) || depth > kMaxDepth) return ArchiveValue();
        // Entries shared many times over would otherwise multiply without end.
        if (++mResolved > kMaxResolved) return ArchiveValue();
        return Read(plist_array_get_item(mObjects, static_cast<uint32_t>(index)), depth);
    }

private:
    // A value found in place: a reference is followed, anything else read as it stands.
    ArchiveValue Field(plist_t node, int depth) {
        if (plist_get_node_type(node) == PLIST_UID) {
            uint64_t index = 0;
            plist_get_uid_val(node, &index);
            return Resolve(index, depth + 1);
        }
        return Read(node, depth);
    }

    std::string ClassName(plist_t node) {
        plist_t classRef = plist_dict_get_item(node, "$class");
        if (!classRef || plist_get_node_type(classRef) != PLIST_UID) return std::string();
        uint64_t index = 0;
        plist_get_uid_val(classRef, &index);
        if (index == 0 || index >= plist_array_get_size(mObjects)) return std::string();
        plist_t record = plist_array_get_item(mObjects, static_cast<uint32_t>(index));
        plist_t name = plist_get_node_type(record) == PLIST_DICT ? plist_dict_get_item(record, "$classname") : nullptr;
        if (!name || plist_get_node_type(name) != PLIST_STRING) return std::string();
        char* text = nullptr;
        plist_get_string_val(name, &text);
        std::string out = text ? text : "";
        free(text);
        return out;
    }

    std::vector<ArchiveValue> List(plist_t list, int depth) {
        std::vector<ArchiveValue> out;
        if (!list || plist_get_node_type(list) != PLIST_ARRAY) return out;
        for (uint32_t i = 0; i < plist_array_get_size(list); ++i) out.push_back(Field(plist_array_get_item(list, i), depth));
        return out;
    }

    ArchiveValue Read(plist_t node, int depth) {
        if (depth > kMaxDepth) return ArchiveValue();
        switch (plist_get_node_type(node)) {
            case PLIST_STRING: {
                char* text = nullptr;
                plist_get_string_val(node, &text);
                ArchiveValue value = ArchiveValue::String(text ? text : "");
                free(text);
                return value;
            }
            case PLIST_UINT: {
                uint64_t number = 0;
                plist_get_uint_val(node, &number);
                return ArchiveValue::Integer(static_cast<int64_t>(number));
            }
            case PLIST_REAL: {
                double number = 0.0;
                plist_get_real_val(node, &number);
                return ArchiveValue::Real(number);
            }
            case PLIST_BOOLEAN: {
                uint8_t flag = 0;
                plist_get_bool_val(node, &flag);
                return ArchiveValue::Bool(flag != 0);
            }
            case PLIST_DATA: {
                char* bytes = nullptr;
                uint64_t length = 0;
                plist_get_data_val(node, &bytes, &length);
                ArchiveValue value = ArchiveValue::Data(std::vector<uint8_t>(bytes, bytes + length));
                free(bytes);
                return value;
            }
            case PLIST_UID: return Field(node, depth);
            case PLIST_DICT: break;
            default: return ArchiveValue();
        }
        std::string name = ClassName(node);
        if (name.empty()) return ArchiveValue();
        {
            std::lock_guard<std::mutex> lock(gNamesLock);
            auto found = gReadNames.find(name);
            if (found != gReadNames.end()) name = found->second;
        }
        if (name == kArrayClass) return ArchiveValue::Array(List(plist_dict_get_item(node, "objects"), depth));
        if (name == kDictionaryClass) {
            const std::vector<ArchiveValue> keys = List(plist_dict_get_item(node, "keys"), depth);
            const std::vector<ArchiveValue> objects = List(plist_dict_get_item(node, "objects"), depth);
            ArchiveValue dictionary = ArchiveValue::Dictionary();
            for (size_t i = 0; i < keys.size() && i < objects.size(); ++i) {
                if (keys[i].kind() == ArchiveValue::kString) dictionary.set(keys[i].text(), objects[i]);
            }
            return dictionary;
        }
        if (name == kURLClass) {
            plist_t relative = plist_dict_get_item(node, "relative");
            const ArchiveValue text = relative ? Field(relative, depth) : ArchiveValue();
            return text.kind() == ArchiveValue::kString ? ArchiveValue::URL(text.text()) : ArchiveValue();
        }
        ArchiveValue object = ArchiveValue::Object(name);
        ForEachPlistEntry(node, [&](const char* key, plist_t item) {
            if (key[0] != '\0' && key[0] != '$') object.set(key, Field(item, depth));
        });
        return object;
    }

    plist_t mObjects;
    size_t mResolved = 0;
};

}  // namespace

std::vector<uint8_t> KeyedArchiver::archivedDataWithRootObject(const ArchiveValue& root) {
    if (root.isNull()) return {};
    Writer writer;
    const uint64_t rootIndex = writer.Add(root);
    plist_t archive = plist_new_dict();
    plist_dict_set_item(archive, "$version", plist_new_uint(kVersion));
    plist_dict_set_item(archive, "$archiver", plist_new_string(kArchiverName));
    plist_t top = plist_new_dict();
    plist_dict_set_item(top, "root", plist_new_uid(rootIndex));
    plist_dict_set_item(archive, "$top", top);
    plist_dict_set_item(archive, "$objects", writer.TakeObjects());
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(archive, &bytes, &length);
    plist_free(archive);
    std::vector<uint8_t> out;
    if (bytes) out.assign(bytes, bytes + length);
    free(bytes);
    return out;
}

void KeyedArchiver::setClassName(const std::string& recordedName, const std::string& className) {
    std::lock_guard<std::mutex> lock(gNamesLock);
    gRecordedNames[className] = recordedName;
}

void KeyedUnarchiver::setClass(const std::string& className, const std::string& recordedName) {
    std::lock_guard<std::mutex> lock(gNamesLock);
    gReadNames[recordedName] = className;
}

bool KeyedUnarchiver::unarchiveObjectWithData(const std::vector<uint8_t>& bytes, ArchiveValue* root) {
    *root = ArchiveValue();
    static const char kMagic[] = "bplist00";
    if (bytes.size() < 8 || std::string(bytes.begin(), bytes.begin() + 8) != kMagic) return false;
    plist_t archive = ParsePlistBytes(std::string(bytes.begin(), bytes.end()), "keyed archive");
    if (!archive) return false;
    bool ok = false;
    if (plist_get_node_type(archive) == PLIST_DICT) {
        plist_t objects = plist_dict_get_item(archive, "$objects");
        plist_t top = plist_dict_get_item(archive, "$top");
        plist_t rootRef = top && plist_get_node_type(top) == PLIST_DICT ? plist_dict_get_item(top, "root") : nullptr;
        if (objects && plist_get_node_type(objects) == PLIST_ARRAY && rootRef &&
            plist_get_node_type(rootRef) == PLIST_UID) {
            uint64_t index = 0;
            plist_get_uid_val(rootRef, &index);
            Reader reader(objects);
            *root = reader.Resolve(index, 0);
            ok = !root->isNull();
        }
    }
    plist_free(archive);
    return ok;
}
