/*
 * Keeps pasteboards in one process-wide table and stores the items of persistent ones in a binary
 * plist per name. A lookup tries the table first, then the file, and makes a new board only on
 * request. setData goes through setItems, which counts the change and queues a save if the board
 * is persistent. Reading or removing a file first waits for the writes queued to that path;
 * otherwise a read could miss the latest items and a removed file could come back.
 */
#include "Pasteboard.h"

#include <cstdio>
#include <cstdlib>

#include <plist/plist.h>

#include "AtomicFile.h"
#include "PlistJson.h"
#include "ubxFile.h"

namespace {

// Built at the first call, so it does not depend on the order of static initialisation. The
// unique_ptr keeps a board at one address while the map grows, so pointers handed out hold until
// the board is erased or the table cleared.
std::map<std::string, std::unique_ptr<Pasteboard>>& Table() {
    static std::map<std::string, std::unique_ptr<Pasteboard>> table;
    return table;
}

}  // namespace

std::string Pasteboard::FilePath(const std::string& name) {
    char root[1024];
    if (ubxGetUserDirectory(nullptr, root, sizeof root) != 0) return std::string();
    // The name comes from other apps: written as hexadecimal it can never leave the folder.
    static const char kHex[] = "0123456789abcdef";
    std::string file;
    // Two digits for each byte, high half first: "c/" becomes "632f". The unsigned type keeps
    // bytes above 127 from giving a negative index.
    for (unsigned char c : name) {
        file.push_back(kHex[c >> 4]);
        file.push_back(kHex[c & 15]);
    }
    return std::string(root) + "/Pasteboards/" + file + ".plist";
}

Pasteboard* Pasteboard::generalPasteboard() {
    Pasteboard* general = pasteboardWithName(kGeneralName, true);
    // A board read from its file is already persistent, so this writes only for a new board or one
    // whose file could not be loaded.
    if (!general->mPersistent) general->setPersistent(true);
    return general;
}

Pasteboard* Pasteboard::pasteboardWithName(const std::string& name, bool create) {
    if (name.empty()) return nullptr;
    auto found = Table().find(name);
    if (found != Table().end()) return found->second.get();
    std::unique_ptr<Pasteboard> board(new Pasteboard(name));
    // Load is tried even when create is set, so stored items win over an empty new board.
    if (!board->Load() && !create) return nullptr;
    Pasteboard* made = board.get();
    Table()[name] = std::move(board);
    return made;
}

void Pasteboard::removePasteboardWithName(const std::string& name) {
    const std::string path = FilePath(name);
    if (!path.empty()) {
        FinishBackgroundWritesTo(path);
        std::remove(path.c_str());
    }
    // This destroys the board: pointers obtained earlier for the name must not be used afterwards.
    Table().erase(name);
}

void Pasteboard::ResetForTests() {
    FinishBackgroundWrites();
    // From here a lookup can find only what is on disk.
    Table().clear();
}

void Pasteboard::setPersistent(bool persistent) {
    mPersistent = persistent;
    if (persistent) {
        Save();
    } else {
        const std::string path = FilePath(mName);
        if (!path.empty()) {
            FinishBackgroundWritesTo(path);
            std::remove(path.c_str());
        }
    }
}

void Pasteboard::setData(const std::vector<uint8_t>& data, const std::string& type) {
    Item item;
    item[type] = data;
    setItems({item});
}

std::vector<uint8_t> Pasteboard::dataForPasteboardType(const std::string& type) const {
    for (const Item& item : mItems) {
        auto found = item.find(type);
        if (found != item.end()) return found->second;
    }
    return std::vector<uint8_t>();
}

bool Pasteboard::containsPasteboardTypes(const std::string& type) const {
    for (const Item& item : mItems) {
        if (item.count(type)) return true;
    }
    return false;
}

std::string Pasteboard::string() const {
    const std::vector<uint8_t> bytes = dataForPasteboardType(kTextType);
    return std::string(bytes.begin(), bytes.end());
}

void Pasteboard::setItems(const std::vector<Item>& items) {
    mItems = items;
    ++mChangeCount;
    if (mPersistent) Save();
}

bool Pasteboard::Load() {
    std::string bytes;
    const std::string path = FilePath(mName);
    if (path.empty()) return false;
    // Only this file's own writes are waited for: another pasteboard's flush to disk (the chat
    // app's registration at every start) does not hold up the start.
    FinishBackgroundWritesTo(path);
    if (!ReadWholeFile(path, &bytes) || bytes.empty()) return false;
    Json::Value items;
    if (!ParsePlist(bytes, &items) || !items.isArray()) {
        std::fprintf(stderr, "Pasteboard: \"%s\" is unreadable\n", path.c_str());
        return false;
    }
    mItems.clear();
    for (const Json::Value& entry : items) {
        if (!entry.isObject()) continue;
        Item item;
        // Data comes back as a string of its bytes.
        for (const std::string& type : entry.getMemberNames()) {
            // Values of other types are skipped one by one; the rest of the item is still loaded.
            if (!entry[type].isString()) continue;
            const std::string raw = entry[type].asString();
            item[type].assign(raw.begin(), raw.end());
        }
        mItems.push_back(item);
    }
    // Going persistent is what gives a board its file, so one that was loaded from a file keeps
    // saving its changes. The change count stays as it was.
    mPersistent = true;
    return true;
}

void Pasteboard::Save() {
    const std::string path = FilePath(mName);
    if (path.empty()) return;
    plist_t root = plist_new_array();
    for (const Item& item : mItems) {
        plist_t dict = plist_new_dict();
        for (const auto& entry : item) {
            // The dictionary takes over the data node, and the array below the dictionary, so
            // freeing the root releases the whole tree.
            plist_dict_set_item(
                dict, entry.first.c_str(),
                plist_new_data(reinterpret_cast<const char*>(entry.second.data()), entry.second.size()));
        }
        plist_array_append_item(root, dict);
    }
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    plist_free(root);
    if (!bytes) {
        std::fprintf(stderr, "Pasteboard: cannot write \"%s\"\n", path.c_str());
        return;
    }
    // Stores rewrite their entries at every start (the chat app's registration its launch time): the
    // flush to disk goes to the background writer.
    WriteFileAtomicallyInBackground(path, std::string(bytes, length), 0600, 0700, "Pasteboard");
    // The writer was given a string with its own copy of the bytes, so the buffer can go now.
    std::free(bytes);
}
