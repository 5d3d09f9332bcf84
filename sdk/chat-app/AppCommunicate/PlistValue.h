#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One property-list value as the chat-app exchange carries it: texts, bytes, numbers, flags, dates,
// arrays and dictionaries, keeping the difference between a text and bytes that the exchange's
// dictionaries rely on. A default value is none.
class PlistValue {
public:
    enum Type { kNone, kString, kData, kInteger, kReal, kBoolean, kDate, kArray, kDictionary };
    using Dictionary = std::map<std::string, PlistValue>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    PlistValue(const char* text) : mType(kString), mText(text ? text : "") {}
    PlistValue(std::string text) : mType(kString), mText(std::move(text)) {}
    PlistValue(std::vector<uint8_t> bytes) : mType(kData), mData(std::move(bytes)) {}
    static PlistValue Integer(int64_t value);
    static PlistValue Real(double value);
    static PlistValue Boolean(bool value);
    // Seconds since 1970-01-01 UTC.
    static PlistValue Date(double seconds);
    static PlistValue NewArray();
    static PlistValue NewDictionary();

    Type type() const { return mType; }
    bool isNone() const { return mType == kNone; }
    bool isString() const { return mType == kString; }
    bool isData() const { return mType == kData; }
    bool isDictionary() const { return mType == kDictionary; }

    // The text of a text value; empty for any other.
    const std::string& string() const;
    // The bytes of a data value; empty for any other.
    const std::vector<uint8_t>& data() const;
    int64_t integer() const { return mInteger; }
    double real() const { return mReal; }
    bool boolean() const { return mInteger != 0; }
    Array& array() { return mArray; }
    const Array& array() const { return mArray; }
    Dictionary& dictionary() { return mDictionary; }
    const Dictionary& dictionary() const { return mDictionary; }

    // The entry of a dictionary; none when absent or when this is no dictionary.
    const PlistValue& operator[](const std::string& key) const;
    bool has(const std::string& key) const;
    // Sets an entry of a dictionary (none removes it); ignored on any other value.
    void set(const std::string& key, PlistValue value);

    // Apple's binary property-list format; empty bytes for none.
    std::vector<uint8_t> toBinary() const;
    // Reads any property-list format; false (and none) for bytes that are not one.
    static bool FromBytes(const std::vector<uint8_t>& bytes, PlistValue* value);

    bool operator==(const PlistValue& other) const;
    bool operator!=(const PlistValue& other) const { return !(*this == other); }

private:
    Type mType = kNone;
    std::string mText;
    std::vector<uint8_t> mData;
    int64_t mInteger = 0;
    double mReal = 0.0;
    Array mArray;
    Dictionary mDictionary;
};
