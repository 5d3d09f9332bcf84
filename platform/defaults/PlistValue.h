#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <json/value.h>
#include <plist/plist.h>

// One property-list value, the form in which the platform layer and the SDKs hold property lists
// and keyed archives: texts, bytes, numbers, flags, dates, URLs, arrays, dictionaries with text keys
// (in the order their keys were first set), and keyed objects (a class name and its coded keys, in
// the order they were coded). Texts and bytes stay apart, as the chat-app exchange's dictionaries
// need. A value type: copies are deep. A default value is none.
class PlistValue {
public:
    enum Type { kNone, kString, kData, kInteger, kReal, kBoolean, kDate, kURL, kArray, kDictionary, kObject };
    using Entries = std::vector<std::pair<std::string, PlistValue>>;

    PlistValue() = default;
    PlistValue(const char* text) : mType(kString), mText(text ? text : "") {}
    PlistValue(std::string text) : mType(kString), mText(std::move(text)) {}
    PlistValue(std::vector<uint8_t> bytes) : mType(kData), mData(std::move(bytes)) {}
    static PlistValue String(std::string text) { return PlistValue(std::move(text)); }
    static PlistValue Data(std::vector<uint8_t> bytes) { return PlistValue(std::move(bytes)); }
    static PlistValue Integer(int64_t value);
    static PlistValue Real(double value);
    static PlistValue Boolean(bool value);
    // Seconds since 1970-01-01 UTC.
    static PlistValue Date(double seconds);
    // A URL by its absolute string.
    static PlistValue URL(std::string absolute);
    static PlistValue NewArray(std::vector<PlistValue> items = {});
    // Later entries of a key replace earlier ones.
    static PlistValue NewDictionary(const Entries& entries = {});
    // A keyed object recorded under className.
    static PlistValue Object(std::string className, const Entries& keys = {});

    Type type() const { return mType; }
    bool isNone() const { return mType == kNone; }
    bool isString() const { return mType == kString; }
    bool isData() const { return mType == kData; }
    bool isDictionary() const { return mType == kDictionary; }

    // The text of a text or a URL; empty for any other value.
    const std::string& string() const;
    // The class name of a keyed object; empty for any other value.
    const std::string& className() const;
    // The bytes of a data value; empty for any other.
    const std::vector<uint8_t>& data() const;
    // Integers, reals, dates and booleans as each other; 0 for any other value.
    int64_t integer() const;
    double real() const;
    bool boolean() const { return integer() != 0; }
    // The items of an array.
    std::vector<PlistValue>& array() { return mItems; }
    const std::vector<PlistValue>& array() const { return mItems; }
    // The entries of a dictionary or the keys of a keyed object.
    const Entries& entries() const { return mEntries; }

    // The entry of a dictionary or object; none when absent or when this is neither.
    const PlistValue& operator[](const std::string& key) const;
    bool has(const std::string& key) const;
    // Sets an entry of a dictionary or object, in place when the key is there (a none value is kept:
    // an archive records it as a null reference); ignored on any other value.
    void set(const std::string& key, PlistValue value);

    // The binary property-list format, dictionaries with their keys sorted; URLs as their text and
    // keyed objects as dictionaries of their keys. Empty bytes for none.
    std::vector<uint8_t> toBinary() const;
    // Reads any property-list format; false (and none) for bytes that are not one.
    static bool FromBytes(const std::vector<uint8_t>& bytes, PlistValue* value);
    // A new node of this value as toBinary writes it (free it with plist_free); null for none.
    plist_t toNode() const;
    // The value of a node; none for a null node, a UID (an archive's reference) and a node nested
    // deeper than kPlistMaxDepth (PlistJson.h).
    static PlistValue FromNode(plist_t node);

    // JSON values as property-list values (objects as dictionaries) and back (data as strings of
    // their bytes, dates as their seconds, URLs as their text, keyed objects as dictionaries of their
    // keys), the form the SDKs read dictionaries in.
    static PlistValue FromJson(const Json::Value& value);
    Json::Value toJson() const;

    // Dictionaries and objects compare by their entries, in any order.
    bool operator==(const PlistValue& other) const;
    bool operator!=(const PlistValue& other) const { return !(*this == other); }

private:
    static PlistValue FromNodeAt(plist_t node, int depth);
    // A number, a flag or a date.
    static PlistValue Number(Type type, int64_t integer, double real);

    Type mType = kNone;
    std::string mText;  // a text, a URL, or an object's class name
    std::vector<uint8_t> mData;
    int64_t mInteger = 0;
    double mReal = 0.0;
    std::vector<PlistValue> mItems;
    Entries mEntries;
};
