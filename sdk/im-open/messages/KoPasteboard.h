#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KoArchivable.h"
#include "PlistValue.h"

class Pasteboard;

// A named, persistent system pasteboard shared with the IM app; the name is also the item type the
// data is stored under. Nothing is cached: other apps may change the pasteboard at any time.
class KoPasteboard {
public:
    explicit KoPasteboard(const std::string& name);
    virtual ~KoPasteboard() = default;

    const std::string& name() const { return mName; }
    // Empties the board's type on the named board and on the general pasteboard.
    void clear();

protected:
    std::vector<uint8_t> Data(bool general) const;
    void SetData(const std::vector<uint8_t>& bytes, bool general);
    static void RemoveType(Pasteboard* board, const std::string& type);

private:
    Pasteboard* Board() const;
    std::string mName;
};

// A board holding one keyed-archived object (a message, or the dictionary of a large payload).
class KoObjectPasteboard : public KoPasteboard {
public:
    using KoPasteboard::KoPasteboard;
    // A null value stores nothing, which empties the board.
    void setObject(const PlistValue& object);
    void setObjectByGeneralPastboard(const PlistValue& object);
    // The stored object; a null value when there is none.
    PlistValue object() const;
    PlistValue objectFromGeneralPastboard() const;
};

// A board holding a list (KoDataArray) of archived records.
class KoArrayPasteboard : public KoPasteboard {
public:
    using KoPasteboard::KoPasteboard;
    // Appends to the stored list, or to a new one when none can be read. A null object is ignored.
    void addObject(const std::shared_ptr<KoArchivable>& object);
    bool removeObjectAtIndex(int32_t index);
    void replaceObjectAtIndex(int32_t index, const std::shared_ptr<KoArchivable>& object);
    // The stored elements (null for an entry that cannot be read); false when nothing readable is stored.
    bool objectArray(std::vector<std::shared_ptr<KoArchivable>>* objects) const;
};

// The boards made so far, by name.
class KoPasteboardMgr {
public:
    static KoPasteboardMgr* instance();
    // Null for an empty name or a board of the other kind under that name. Owned by the manager.
    KoObjectPasteboard* getObjectPasteboardByName(const std::string& name);
    KoArrayPasteboard* getArrayPasteboardByName(const std::string& name);

private:
    std::vector<std::unique_ptr<KoPasteboard>> mBoards;
};
