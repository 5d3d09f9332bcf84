#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Stands in for the phone's pasteboards: the general one and named ones, each holding items of
// bytes by type. A persistent pasteboard (the general one always) is kept in an owner-only file
// under the data root, "Pasteboards/<name as hexadecimal>.plist", so it outlives the process; the
// others live in memory. Files are written by the background writer (AtomicFile.h), in order, and
// read or removed only after the writes to the same file queued before. Main thread.
class Pasteboard {
public:
    using Item = std::map<std::string, std::vector<uint8_t>>;
    static constexpr const char* kGeneralName = "general";
    static constexpr const char* kTextType = "public.utf8-plain-text";

    static Pasteboard* generalPasteboard();
    // The pasteboard of that name; made (not persistent) when create is set, else null when there is
    // none in memory or on disk. Owned by the pasteboard table.
    static Pasteboard* pasteboardWithName(const std::string& name, bool create);
    static void removePasteboardWithName(const std::string& name);
    // Tests: forgets the in-memory pasteboards, as a new process would.
    static void ResetForTests();

    const std::string& name() const { return mName; }
    bool isPersistent() const { return mPersistent; }
    // Making a pasteboard persistent writes it out; the reverse removes its file.
    void setPersistent(bool persistent);

    // Replaces the items with one item of bytes of that type.
    void setData(const std::vector<uint8_t>& data, const std::string& type);
    // The bytes of the first item that has the type; empty when none has.
    std::vector<uint8_t> dataForPasteboardType(const std::string& type) const;
    bool containsPasteboardTypes(const std::string& type) const;
    void setString(const std::string& text) { setData(std::vector<uint8_t>(text.begin(), text.end()), kTextType); }
    std::string string() const;
    void setItems(const std::vector<Item>& items);
    const std::vector<Item>& items() const { return mItems; }
    // Counts the changes of the items.
    int32_t changeCount() const { return mChangeCount; }

    explicit Pasteboard(const std::string& name) : mName(name) {}

private:
    static std::string FilePath(const std::string& name);
    bool Load();
    void Save();

    std::string mName;
    bool mPersistent = false;
    std::vector<Item> mItems;
    int32_t mChangeCount = 0;
};
