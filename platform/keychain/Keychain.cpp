#include "Keychain.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <plist/plist.h>
#include <sys/stat.h>

#include "AppConfiguration.h"
#include "AtomicFile.h"
#include "PlistJson.h"
#include "ubxFile.h"

namespace {

// A file as stat sees it, to tell whether someone else changed it.
struct Identity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modifiedNanos = 0;
    bool operator==(const Identity& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modifiedNanos == o.modifiedNanos;
    }
};

Identity IdentityOf(const std::string& path) {
    Identity identity;
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return identity;
    identity.exists = true;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modifiedNanos = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return identity;
}

// The stored dictionary (a new empty one when the file is missing or unreadable); free with plist_free.
// damaged tells of a file that exists and cannot be read: writers then refuse, so that the items in
// it are not overwritten.
plist_t LoadItems(const std::string& path, bool* damaged) {
    *damaged = false;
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
            *damaged = true;
        }
    }
    return root ? root : plist_new_dict();
}

bool ItemsBytes(plist_t root, std::string* bytes) {
    char* data = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &data, &length);
    if (!data) return false;
    bytes->assign(data, length);
    std::free(data);
    return true;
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

// What the keychain knows of its file's writes, shared with the writes on their way (whose results
// come on the writer's thread).
struct Keychain::FileState {
    std::mutex lock;
    int unwritten = 0;    // writes handed to the writer and not done
    bool failed = false;  // the last write done did not reach the file
    Identity seen;        // the file as the keychain last read or wrote it
};

Keychain* Keychain::Get() {
    static Keychain keychain;
    return &keychain;
}

Keychain::~Keychain() {
    if (mItems) plist_free(static_cast<plist_t>(mItems));
}

std::string Keychain::Path() {
    char root[1024];
    if (ubxGetUserDirectory(nullptr, root, sizeof root) != 0) return std::string();
    return std::string(root) + "/Keychain/keychain.plist";
}

void Keychain::Prepare(const std::string& path) {
    bool reload = !mItems || path != mPath || mDamaged;
    if (!reload) {
        std::lock_guard<std::mutex> guard(mFile->lock);
        // While a write of ours is on its way or failed, the items in memory are the newer ones.
        reload = mFile->unwritten == 0 && !mFile->failed && !(IdentityOf(path) == mFile->seen);
    }
    if (!reload) return;
    if (path != mPath || !mFile) {
        // Back to a data root used before: its writes still queued land first (only tests move it).
        FinishBackgroundWritesTo(path);
        mFile = std::make_shared<FileState>();
        mPath = path;
    }
    if (mItems) plist_free(static_cast<plist_t>(mItems));
    const Identity before = IdentityOf(path);
    mItems = LoadItems(path, &mDamaged);
    std::lock_guard<std::mutex> guard(mFile->lock);
    mFile->seen = before;
}

bool Keychain::Commit(const std::string& path, void* changed) {
    std::string bytes;
    if (!ItemsBytes(static_cast<plist_t>(changed), &bytes) || !CanWriteFileAt(path)) {
        plist_free(static_cast<plist_t>(changed));
        return false;
    }
    bool failed;
    {
        std::lock_guard<std::mutex> guard(mFile->lock);
        failed = mFile->failed;
    }
    if (failed) {
        // The writer could not write the file: a write still queued may get through, else this one
        // is written here, so that its caller learns whether the disk takes it.
        FinishBackgroundWritesTo(path);
        std::lock_guard<std::mutex> guard(mFile->lock);
        failed = mFile->failed;
    }
    if (failed) {
        if (!WriteHere(path, bytes)) {
            plist_free(static_cast<plist_t>(changed));
            return false;
        }
    } else {
        {
            std::lock_guard<std::mutex> guard(mFile->lock);
            ++mFile->unwritten;
        }
        std::shared_ptr<FileState> file = mFile;
        WriteFileAtomicallyInBackground(path, std::move(bytes), 0600, 0700, "Keychain", [file, path](bool written) {
            const Identity now = written ? IdentityOf(path) : Identity();
            std::lock_guard<std::mutex> guard(file->lock);
            --file->unwritten;
            file->failed = !written;
            if (written) file->seen = now;
        });
    }
    plist_free(static_cast<plist_t>(mItems));
    mItems = changed;
    return true;
}

bool Keychain::Change(const std::function<bool(void*)>& change) {
    const std::string path = Path();
    if (path.empty()) return false;
    std::lock_guard<std::mutex> guard(mLock);
    Prepare(path);
    if (mDamaged) return false;
    plist_t changed = plist_copy(static_cast<plist_t>(mItems));
    if (!change(changed)) {
        plist_free(changed);
        return false;
    }
    return Commit(path, changed);
}

bool Keychain::flush() {
    std::lock_guard<std::mutex> guard(mLock);
    if (mPath.empty() || !mFile) return true;
    FinishBackgroundWritesTo(mPath);
    {
        std::lock_guard<std::mutex> file(mFile->lock);
        if (!mFile->failed) return true;
    }
    std::string bytes;
    if (!ItemsBytes(static_cast<plist_t>(mItems), &bytes) || !WriteHere(mPath, bytes)) {
        std::fprintf(stderr, "Keychain: cannot write \"%s\"\n", mPath.c_str());
        return false;
    }
    return true;
}

bool Keychain::WriteHere(const std::string& path, const std::string& bytes) {
    if (!WriteFileAtomically(path, bytes, 0600, 0700)) return false;
    std::lock_guard<std::mutex> guard(mFile->lock);
    mFile->failed = false;
    mFile->seen = IdentityOf(path);
    return true;
}

bool Keychain::setItem(const std::string& identifier, const Attributes& attributes, const std::vector<uint8_t>& data) {
    if (identifier.empty()) return false;
    return Change([&](void* items) {
        SetEntry(static_cast<plist_t>(items), identifier, attributes, data);
        return true;
    });
}

bool Keychain::item(const std::string& identifier, Attributes* attributes, std::vector<uint8_t>* data) {
    const std::string path = Path();
    if (identifier.empty() || path.empty()) return false;
    Json::Value entry;
    {
        std::lock_guard<std::mutex> guard(mLock);
        Prepare(path);
        // Data comes back as a string of its bytes.
        entry = PlistToJson(plist_dict_get_item(static_cast<plist_t>(mItems), identifier.c_str()));
    }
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
    if (identifier.empty()) return false;
    return Change([&](void* items) {
        if (!plist_dict_get_item(static_cast<plist_t>(items), identifier.c_str())) return false;
        plist_dict_remove_item(static_cast<plist_t>(items), identifier.c_str());
        return true;
    });
}

std::vector<std::string> Keychain::identifiers() {
    const std::string path = Path();
    if (path.empty()) return std::vector<std::string>();
    std::lock_guard<std::mutex> guard(mLock);
    Prepare(path);
    return PlistToJson(static_cast<plist_t>(mItems)).getMemberNames();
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
    for (const auto& item : items) {
        if (item.first.account.empty()) return false;
    }
    return Change([&](void* root) {
        for (const auto& item : items) {
            const std::string group = GroupOf(item.first);
            SetEntry(static_cast<plist_t>(root), GenericIdentifier(item.first, group),
                     GenericAttributes(item.first, group), item.second);
        }
        return true;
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
