#include "Keychain.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <plist/plist.h>

#include "AppConfiguration.h"
#include "AtomicFile.h"
#include "PlistJson.h"
#include "ubxFile.h"

namespace {

// The stored dictionary (a new empty one when the file is missing or unreadable); free with plist_free.
// damaged (when given) tells of a file that exists and cannot be read: writers then refuse, so
// that the items in it are not overwritten.
plist_t LoadItems(const std::string& path, bool* damaged = nullptr) {
    if (damaged) *damaged = false;
    std::string bytes;
    plist_t root = nullptr;
    if (!path.empty() && ReadWholeFile(path, &bytes) && !bytes.empty()) {
        if (plist_is_binary(bytes.data(), uint32_t(bytes.size()))) root = ParsePlistBytes(bytes, path);
        if (root && plist_get_node_type(root) != PLIST_DICT) {
            plist_free(root);
            root = nullptr;
        }
        if (!root) {
            std::fprintf(stderr, "Keychain: \"%s\" is unreadable; it is left as it is\n", path.c_str());
            if (damaged) *damaged = true;
        }
    }
    return root ? root : plist_new_dict();
}

bool SaveItems(const std::string& path, plist_t root) {
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    if (!bytes) return false;
    const bool ok = WriteFileAtomically(path, std::string(bytes, length), 0600, 0700);
    std::free(bytes);
    return ok;
}

// Loads the items of the file at path, lets change edit them and writes them back in one write; false,
// and nothing written, when the file is damaged or cannot be written.
bool UpdateItems(const std::string& path, const std::function<void(plist_t)>& change) {
    bool damaged = false;
    plist_t root = LoadItems(path, &damaged);
    if (damaged) {
        plist_free(root);
        return false;
    }
    change(root);
    const bool ok = SaveItems(path, root);
    plist_free(root);
    return ok;
}

// Adds the entry of identifier to root or replaces it.
void SetEntry(plist_t root, const std::string& identifier, const Keychain::Attributes& attributes,
              const std::vector<uint8_t>& data) {
    plist_t entry = plist_new_dict();
    plist_t attrs = plist_new_dict();
    for (const auto& attribute : attributes) {
        plist_dict_set_item(attrs, attribute.first.c_str(), plist_new_string(attribute.second.c_str()));
    }
    plist_dict_set_item(entry, "attributes", attrs);
    plist_dict_set_item(entry, "data", plist_new_data(reinterpret_cast<const char*>(data.data()), data.size()));
    plist_dict_set_item(root, identifier.c_str(), entry);
}

// The item's access group, the default one where it names none.
std::string GroupOf(const Keychain::GenericPassword& item) {
    return item.accessGroup.empty() ? Keychain::DefaultAccessGroup() : item.accessGroup;
}

// Generic passwords share the file with the plain items under identifiers of their own.
std::string GenericIdentifier(const Keychain::GenericPassword& item, const std::string& group) {
    return "genp\x1f" + group + "\x1f" + item.service + "\x1f" + item.account;
}

Keychain::Attributes GenericAttributes(const Keychain::GenericPassword& item, const std::string& group) {
    return {{"service", item.service},
            {"account", item.account},
            {"accessGroup", group},
            {"synchronizable", item.synchronizable ? "1" : "0"},
            {"accessible", item.accessible}};
}

}  // namespace

Keychain* Keychain::Get() {
    static Keychain keychain;
    return &keychain;
}

std::string Keychain::Path() {
    char root[1024];
    if (ubxGetUserDirectory(nullptr, root, sizeof root) != 0) return std::string();
    return std::string(root) + "/Keychain/keychain.plist";
}

bool Keychain::setItem(const std::string& identifier, const Attributes& attributes, const std::vector<uint8_t>& data) {
    const std::string path = Path();
    if (identifier.empty() || path.empty()) return false;
    std::lock_guard<std::mutex> guard(mLock);
    return UpdateItems(path, [&](plist_t root) { SetEntry(root, identifier, attributes, data); });
}

bool Keychain::item(const std::string& identifier, Attributes* attributes, std::vector<uint8_t>* data) {
    const std::string path = Path();
    if (identifier.empty() || path.empty()) return false;
    std::lock_guard<std::mutex> guard(mLock);
    plist_t root = LoadItems(path);
    // Data comes back as a string of its bytes.
    const Json::Value entry = PlistToJson(plist_dict_get_item(root, identifier.c_str()));
    plist_free(root);
    if (!entry.isObject()) return false;
    if (attributes) {
        attributes->clear();
        const Json::Value& attrs = entry["attributes"];
        if (attrs.isObject()) {
            for (const std::string& key : attrs.getMemberNames()) {
                (*attributes)[key] = attrs[key].isString() ? attrs[key].asString() : std::string();
            }
        }
    }
    if (data) {
        const Json::Value& bytes = entry["data"];
        const std::string raw = bytes.isString() ? bytes.asString() : std::string();
        data->assign(raw.begin(), raw.end());
    }
    return true;
}

bool Keychain::deleteItem(const std::string& identifier) {
    const std::string path = Path();
    if (identifier.empty() || path.empty()) return false;
    std::lock_guard<std::mutex> guard(mLock);
    bool damaged = false;
    plist_t root = LoadItems(path, &damaged);
    bool ok = !damaged && plist_dict_get_item(root, identifier.c_str()) != nullptr;
    if (ok) {
        plist_dict_remove_item(root, identifier.c_str());
        ok = SaveItems(path, root);
    }
    plist_free(root);
    return ok;
}

std::vector<std::string> Keychain::identifiers() {
    const std::string path = Path();
    if (path.empty()) return std::vector<std::string>();
    std::lock_guard<std::mutex> guard(mLock);
    plist_t root = LoadItems(path);
    const Json::Value items = PlistToJson(root);
    plist_free(root);
    return items.getMemberNames();
}

std::string Keychain::DefaultAccessGroup() {
    AppConfiguration* bundle = AppConfiguration::Get();
    return bundle->stringForKey("KeychainSeedID") + "." + bundle->stringForKey("CFBundleIdentifier");
}

bool Keychain::setGenericPassword(const GenericPassword& item, const std::vector<uint8_t>& data) {
    if (item.account.empty()) return false;
    const std::string group = GroupOf(item);
    return setItem(GenericIdentifier(item, group), GenericAttributes(item, group), data);
}

bool Keychain::setGenericPasswords(const std::vector<std::pair<GenericPassword, std::vector<uint8_t>>>& items) {
    const std::string path = Path();
    if (path.empty()) return false;
    for (const auto& item : items) {
        if (item.first.account.empty()) return false;
    }
    std::lock_guard<std::mutex> guard(mLock);
    return UpdateItems(path, [&](plist_t root) {
        for (const auto& item : items) {
            const std::string group = GroupOf(item.first);
            SetEntry(root, GenericIdentifier(item.first, group), GenericAttributes(item.first, group), item.second);
        }
    });
}

bool Keychain::genericPassword(GenericPassword* item, std::vector<uint8_t>* data) {
    if (!item || item->account.empty()) return false;
    const std::string group = GroupOf(*item);
    Attributes attributes;
    if (!this->item(GenericIdentifier(*item, group), &attributes, data)) return false;
    item->accessGroup = group;
    item->synchronizable = attributes["synchronizable"] == "1";
    item->accessible = attributes["accessible"];
    return true;
}

bool Keychain::deleteGenericPassword(const GenericPassword& item) {
    const std::string group = GroupOf(item);
    return deleteItem(GenericIdentifier(item, group));
}
