#include "KeyedArchiver.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include <plist/plist.h>

#include "PlistJson.h"

namespace {

constexpr const char* kArrayClass = "Array";
constexpr const char* kDictionaryClass = "Dictionary";
constexpr const char* kURLClass = "URL";
constexpr int kMaxDepth = 64;
// References a read may follow per byte of the archive: a plain tree needs at most one (each
// reference takes a byte of its own); the rest leaves room for objects shared a few times.
constexpr size_t kResolvedPerByte = 4;

std::mutex gNamesLock;
std::map<std::string, std::string> gRecordedNames;  // class -> recorded name
std::map<std::string, std::string> gReadNames;      // recorded name -> class

// Whether text can be a property-list text as it stands: well-formed UTF-8 (no overlong form, no
// surrogate, nothing above U+10FFFF) without a NUL. The library turns other texts into "" or into
// bytes that no reader takes, and cuts them at a NUL.
bool StorableText(const std::string& text) {
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const unsigned b = static_cast<unsigned char>(text[i]);
        if (b == 0) return false;
        if (b < 0x80) {
            ++i;
            continue;
        }
        int need = 0;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        for (++i; need > 0; --need, ++i) {
            if (i >= size) return false;
            const unsigned next = static_cast<unsigned char>(text[i]);
            if (next < low || next > high) return false;
            low = 0x80;
            high = 0xBF;
        }
    }
    return true;
}

// Builds the object table; every value but a keyed object's plain fields becomes an entry.
class Writer {
public:
    Writer() { plist_array_append_item(mObjects, plist_new_string("$null")); }
    ~Writer() {
        if (mObjects) plist_free(mObjects);
    }

    uint64_t Add(const PlistValue& value) {
        switch (value.type()) {
            case PlistValue::kNone:
                return 0;
            case PlistValue::kString: {
                const std::string& text = value.string();
                auto found = mStrings.find(text);
                if (found != mStrings.end()) return found->second;
                // A text the library cannot hold keeps its bytes as data, which the reader takes
                // back as the same text.
                const uint64_t index = Append(StorableText(text) ? plist_new_string(text.c_str())
                                                                 : plist_new_data(text.data(), text.size()));
                mStrings[value.string()] = index;
                return index;
            }
            case PlistValue::kInteger:
            case PlistValue::kReal:
            case PlistValue::kBoolean:
            case PlistValue::kDate:
            case PlistValue::kData:
                return Append(value.toNode());
            case PlistValue::kURL: {
                const uint64_t index = Reserve();
                plist_t node = plist_new_dict();
                plist_dict_set_item(node, "base", plist_new_uid(0));
                plist_dict_set_item(node, "relative", plist_new_uid(Add(PlistValue::String(value.string()))));
                plist_dict_set_item(node, "$class", plist_new_uid(ClassRecord(kURLClass)));
                return Fill(index, node);
            }
            case PlistValue::kArray: {
                const uint64_t index = Reserve();
                plist_t list = plist_new_array();
                for (const PlistValue& item : value.array()) plist_array_append_item(list, plist_new_uid(Add(item)));
                plist_t node = plist_new_dict();
                plist_dict_set_item(node, "objects", list);
                plist_dict_set_item(node, "$class", plist_new_uid(ClassRecord(kArrayClass)));
                return Fill(index, node);
            }
            case PlistValue::kDictionary: {
                const uint64_t index = Reserve();
                plist_t keys = plist_new_array();
                plist_t objects = plist_new_array();
                for (const auto& entry : value.entries()) {
                    plist_array_append_item(keys, plist_new_uid(Add(PlistValue::String(entry.first))));
                    plist_array_append_item(objects, plist_new_uid(Add(entry.second)));
                }
                plist_t node = plist_new_dict();
                plist_dict_set_item(node, "keys", keys);
                plist_dict_set_item(node, "objects", objects);
                plist_dict_set_item(node, "$class", plist_new_uid(ClassRecord(kDictionaryClass)));
                return Fill(index, node);
            }
            case PlistValue::kObject: {
                const uint64_t index = Reserve();
                plist_t node = plist_new_dict();
                for (const auto& entry : value.entries()) {
                    if (entry.first.empty() || entry.first[0] == '$') continue;  // reserved for the archive
                    if (!StorableText(entry.first)) {
                        // A field's name is the object's own key: it cannot travel as data.
                        std::fprintf(stderr, "KeyedArchiver: a field of \"%s\" is left out: its name is not UTF-8\n",
                                     value.className().c_str());
                        continue;
                    }
                    const PlistValue& field = entry.second;
                    const bool inPlace = field.type() == PlistValue::kInteger || field.type() == PlistValue::kReal ||
                                         field.type() == PlistValue::kBoolean;
                    plist_t item = inPlace ? field.toNode() : plist_new_uid(Add(field));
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
    // budget: the most references followed.
    // The objects are taken in one walk: references name them by index, and the library's lookup by
    // index walks the list from its start each time.
    Reader(plist_t objects, size_t budget) : mBudget(budget) {
        ForEachPlistItem(objects, [&](plist_t item) { mObjects.push_back(item); });
    }

    PlistValue Resolve(uint64_t index, int depth) {
        if (mOverBudget || index == 0 || index >= mObjects.size() || depth > kMaxDepth) {
            return PlistValue();
        }
        // Entries shared over and over would multiply beyond what the bytes hold.
        if (++mResolved > mBudget) {
            mOverBudget = true;
            return PlistValue();
        }
        return Read(mObjects[index], depth);
    }

    bool OverBudget() const { return mOverBudget; }

private:
    // A value found in place: a reference is followed, anything else read as it stands.
    PlistValue Field(plist_t node, int depth) {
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
        if (index == 0 || index >= mObjects.size()) return std::string();
        plist_t record = mObjects[index];
        plist_t name = plist_get_node_type(record) == PLIST_DICT ? plist_dict_get_item(record, "$classname") : nullptr;
        if (!name || plist_get_node_type(name) != PLIST_STRING) return std::string();
        char* text = nullptr;
        plist_get_string_val(name, &text);
        std::string out = text ? text : "";
        free(text);
        return out;
    }

    std::vector<PlistValue> List(plist_t list, int depth) {
        std::vector<PlistValue> out;
        if (!list || plist_get_node_type(list) != PLIST_ARRAY) return out;
        ForEachPlistItem(list, [&](plist_t item) { out.push_back(Field(item, depth)); });
        return out;
    }

    PlistValue Read(plist_t node, int depth) {
        if (depth > kMaxDepth) return PlistValue();
        switch (plist_get_node_type(node)) {
            case PLIST_STRING:
            case PLIST_UINT:
            case PLIST_REAL:
            case PLIST_BOOLEAN:
            case PLIST_DATA:
                return PlistValue::FromNode(node);
            case PLIST_UID:
                return Field(node, depth);
            case PLIST_DICT:
                break;
            default:
                return PlistValue();
        }
        std::string name = ClassName(node);
        if (name.empty()) return PlistValue();
        {
            std::lock_guard<std::mutex> lock(gNamesLock);
            auto found = gReadNames.find(name);
            if (found != gReadNames.end()) name = found->second;
        }
        if (name == kArrayClass) return PlistValue::NewArray(List(plist_dict_get_item(node, "objects"), depth));
        if (name == kDictionaryClass) {
            const std::vector<PlistValue> keys = List(plist_dict_get_item(node, "keys"), depth);
            const std::vector<PlistValue> objects = List(plist_dict_get_item(node, "objects"), depth);
            PlistValue dictionary = PlistValue::NewDictionary();
            std::string key;
            for (size_t i = 0; i < keys.size() && i < objects.size(); ++i) {
                if (Text(keys[i], &key)) dictionary.set(key, objects[i]);
            }
            return dictionary;
        }
        if (name == kURLClass) {
            plist_t relative = plist_dict_get_item(node, "relative");
            std::string text;
            return relative && Text(Field(relative, depth), &text) ? PlistValue::URL(text) : PlistValue();
        }
        PlistValue object = PlistValue::Object(name);
        ForEachPlistEntry(node, [&](const char* key, plist_t item) {
            if (key[0] != '\0' && key[0] != '$') object.set(key, Field(item, depth));
        });
        return object;
    }

    // A text written as data (see StorableText) reads as that text.
    static bool Text(const PlistValue& value, std::string* text) {
        if (value.type() == PlistValue::kString) {
            *text = value.string();
            return true;
        }
        if (value.type() == PlistValue::kData) {
            text->assign(value.data().begin(), value.data().end());
            return true;
        }
        return false;
    }

    std::vector<plist_t> mObjects;  // owned by the archive's tree
    size_t mBudget;
    size_t mResolved = 0;
    bool mOverBudget = false;
};

}  // namespace

std::vector<uint8_t> KeyedArchiver::archivedDataWithRootObject(const PlistValue& root) {
    if (root.isNone()) return {};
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

bool KeyedUnarchiver::unarchiveObjectWithData(const std::vector<uint8_t>& bytes, PlistValue* root, bool* refused) {
    *root = PlistValue();
    if (refused) *refused = false;
    static const char kMagic[] = "bplist00";
    if (bytes.size() < 8 || std::string(bytes.begin(), bytes.begin() + 8) != kMagic) return false;
    plist_t archive = ParsePlistBytes(std::string(bytes.begin(), bytes.end()), "keyed archive");
    if (!archive) {
        if (refused) *refused = true;
        return false;
    }
    bool ok = false;
    if (plist_get_node_type(archive) == PLIST_DICT) {
        plist_t objects = plist_dict_get_item(archive, "$objects");
        plist_t top = plist_dict_get_item(archive, "$top");
        plist_t rootRef = top && plist_get_node_type(top) == PLIST_DICT ? plist_dict_get_item(top, "root") : nullptr;
        if (objects && plist_get_node_type(objects) == PLIST_ARRAY && rootRef &&
            plist_get_node_type(rootRef) == PLIST_UID) {
            uint64_t index = 0;
            plist_get_uid_val(rootRef, &index);
            Reader reader(objects, bytes.size() * kResolvedPerByte);
            *root = reader.Resolve(index, 0);
            ok = !root->isNone();
            if (reader.OverBudget()) {
                std::fprintf(stderr,
                             "KeyedUnarchiver: keyed archive refused: its objects refer to one another "
                             "more often than its bytes can hold\n");
                *root = PlistValue();
                ok = false;
                if (refused) *refused = true;
            }
        }
    }
    plist_free(archive);
    return ok;
}
