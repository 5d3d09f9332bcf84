#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "KoArchivable.h"

// An archivable list kept on the array pasteboards: each entry is the keyed archive of one element,
// or null where an element could not be archived.
class KoDataArray : public KoArchivable {
public:
    using Element = std::shared_ptr<KoArchivable>;

    KoDataArray() = default;
    explicit KoDataArray(const std::vector<Element>& objects);
    static std::shared_ptr<KoDataArray> arrayWithObjectArray(const std::vector<Element>& objects);

    // "array": the entries.
    PlistValue encodeWithCoder() const override;
    // The entries of "array", or none when it is missing.
    static std::shared_ptr<KoDataArray> initWithCoder(const PlistValue& coder);

    // The unarchived elements in order; null for an entry that is null or cannot be unarchived.
    std::vector<Element> objectArray() const;
    int32_t count() const { return static_cast<int32_t>(mEntries.size()); }
    // A null element is ignored.
    void addObject(const Element& object);
    // False for a null object or an index outside 0 to count - 1.
    bool replaceObjectAtIndex(int32_t index, const Element& object);
    bool removeObjectAtIndex(int32_t index);
    void removeAllObjects() { mEntries.clear(); }

private:
    static PlistValue Entry(const Element& object);

    std::vector<PlistValue> mEntries;  // data or null values
};
