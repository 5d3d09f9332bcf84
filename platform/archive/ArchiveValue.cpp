/*
 * Builds, reads and compares archive values that carry a kind tag. Each factory sets the tag and
 * the member holding its content, and some kinds share a member: strings, URLs and class names use
 * the text, integers and booleans the integer. Dictionaries and objects keep their entries in a
 * vector that is searched in order, so entries stay in the order they were added.
 */
#include "ArchiveValue.h"

ArchiveValue ArchiveValue::String(const std::string& text) {
    ArchiveValue value;
    value.mKind = kString;
    value.mText = text;
    return value;
}

ArchiveValue ArchiveValue::Integer(int64_t number) {
    ArchiveValue value;
    value.mKind = kInteger;
    value.mInteger = number;
    return value;
}

ArchiveValue ArchiveValue::Real(double number) {
    ArchiveValue value;
    value.mKind = kReal;
    value.mReal = number;
    return value;
}

ArchiveValue ArchiveValue::Bool(bool flag) {
    ArchiveValue value;
    value.mKind = kBool;
    // Stored as an integer so that both number readers serve it; the kind still keeps Bool(true)
    // unequal to Integer(1).
    value.mInteger = flag ? 1 : 0;
    return value;
}

ArchiveValue ArchiveValue::Data(const std::vector<uint8_t>& bytes) {
    ArchiveValue value;
    value.mKind = kData;
    value.mData = bytes;
    return value;
}

ArchiveValue ArchiveValue::URL(const std::string& absolute) {
    ArchiveValue value;
    value.mKind = kURL;
    value.mText = absolute;
    return value;
}

ArchiveValue ArchiveValue::Array(const std::vector<ArchiveValue>& items) {
    ArchiveValue value;
    value.mKind = kArray;
    value.mItems = items;
    return value;
}

ArchiveValue ArchiveValue::Dictionary(const Entries& entries) {
    ArchiveValue value;
    // The kind must be set before the loop, since set() ignores values of other kinds. Going
    // through set() also keeps keys unique: a=1, b=2, a=3 gives a=3, b=2.
    value.mKind = kDictionary;
    for (const auto& entry : entries) value.set(entry.first, entry.second);
    return value;
}

ArchiveValue ArchiveValue::Object(const std::string& className, const Entries& keys) {
    ArchiveValue value;
    value.mKind = kObject;
    value.mText = className;
    for (const auto& entry : keys) value.set(entry.first, entry.second);
    return value;
}

int64_t ArchiveValue::integer() const {
    if (mKind == kInteger || mKind == kBool) return mInteger;
    // The cast drops the fraction towards zero, so -2.7 reads as -2.
    if (mKind == kReal) return static_cast<int64_t>(mReal);
    return 0;
}

double ArchiveValue::real() const {
    if (mKind == kReal) return mReal;
    if (mKind == kInteger || mKind == kBool) return static_cast<double>(mInteger);
    return 0.0;
}

const ArchiveValue& ArchiveValue::operator[](const std::string& key) const {
    static const ArchiveValue kNone;
    for (const auto& entry : mEntries) {
        if (entry.first == key) return entry.second;
    }
    // A missing key and a key holding null read alike here; has() tells them apart.
    return kNone;
}

bool ArchiveValue::has(const std::string& key) const {
    for (const auto& entry : mEntries) {
        if (entry.first == key) return true;
    }
    return false;
}

void ArchiveValue::set(const std::string& key, const ArchiveValue& value) {
    if (mKind != kDictionary && mKind != kObject) return;
    for (auto& entry : mEntries) {
        if (entry.first == key) {
            // Replacing keeps the entry's place in the order.
            entry.second = value;
            return;
        }
    }
    mEntries.emplace_back(key, value);
}

bool ArchiveValue::operator==(const ArchiveValue& other) const {
    if (mKind != other.mKind) return false;
    switch (mKind) {
        case kNull: return true;
        case kString:
        case kURL: return mText == other.mText;
        case kInteger:
        case kBool: return mInteger == other.mInteger;
        case kReal: return mReal == other.mReal;
        case kData: return mData == other.mData;
        // Arrays compare item by item, so here order counts.
        case kArray: return mItems == other.mItems;
        case kDictionary:
        case kObject: {
            if (mText != other.mText || mEntries.size() != other.mEntries.size()) return false;
            for (const auto& entry : mEntries) {
                // Entries match in any order. Equal sizes and unique keys make this one-way check
                // enough, and has() is needed because a missing key would read as equal to a
                // stored null.
                if (!other.has(entry.first) || other[entry.first] != entry.second) return false;
            }
            return true;
        }
    }
    return false;
}
