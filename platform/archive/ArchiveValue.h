#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One value of a keyed archive: a plain value, a list, a dictionary with text keys, or a keyed
// object (a class name and its coded keys, in the order they were coded). A value type: copies
// are deep.
class ArchiveValue {
public:
    enum Kind { kNull, kString, kInteger, kReal, kBool, kData, kURL, kArray, kDictionary, kObject };
    using Entries = std::vector<std::pair<std::string, ArchiveValue>>;

    ArchiveValue() = default;
    static ArchiveValue String(const std::string& text);
    static ArchiveValue Integer(int64_t number);
    static ArchiveValue Real(double number);
    static ArchiveValue Bool(bool flag);
    static ArchiveValue Data(const std::vector<uint8_t>& bytes);
    // A URL by its absolute string.
    static ArchiveValue URL(const std::string& absolute);
    static ArchiveValue Array(const std::vector<ArchiveValue>& items = {});
    static ArchiveValue Dictionary(const Entries& entries = {});
    // A keyed object recorded under className.
    static ArchiveValue Object(const std::string& className, const Entries& keys = {});

    Kind kind() const { return mKind; }
    bool isNull() const { return mKind == kNull; }
    // Text of a string or a URL, the class name of an object; empty otherwise.
    const std::string& text() const { return mText; }
    const std::string& className() const { return mText; }
    // Integers, reals and booleans as each other; 0 for any other kind.
    int64_t integer() const;
    double real() const;
    const std::vector<uint8_t>& data() const { return mData; }
    const std::vector<ArchiveValue>& items() const { return mItems; }
    std::vector<ArchiveValue>& items() { return mItems; }
    // Entries of a dictionary or the keys of an object.
    const Entries& entries() const { return mEntries; }

    // The value under key of a dictionary or object; a null value when absent.
    const ArchiveValue& operator[](const std::string& key) const;
    bool has(const std::string& key) const;
    // Adds (or replaces) key of a dictionary or object; ignored for other kinds.
    void set(const std::string& key, const ArchiveValue& value);

    bool operator==(const ArchiveValue& other) const;
    bool operator!=(const ArchiveValue& other) const { return !(*this == other); }

private:
    Kind mKind = kNull;
    std::string mText;
    int64_t mInteger = 0;
    double mReal = 0.0;
    std::vector<uint8_t> mData;
    std::vector<ArchiveValue> mItems;
    Entries mEntries;
};
