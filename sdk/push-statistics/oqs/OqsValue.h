#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class PnOqsObject;

// The push client has two copies (the app's and the platform SDK's); the codec is one
// implementation whose log texts name the copy's classes.
enum class OqsCopy { kApp, kPlatform };

// One value of the tagged format: a number (integer, float or double), a string, a byte list, a
// list, a map (in its own enumeration order) or a record. A null value is "absent".
class OqsValue {
public:
    enum Kind { kNull, kNumber, kString, kData, kList, kMap, kRecord };
    // The stored type of a number: 'q' integer, 'f' float, 'd' double.
    using Entries = std::vector<std::pair<OqsValue, OqsValue>>;

    OqsValue() = default;
    static OqsValue Int(int64_t value);
    static OqsValue Float(float value);
    static OqsValue Double(double value);
    static OqsValue String(const std::string& value);
    static OqsValue Data(const std::vector<uint8_t>& value);
    static OqsValue List(const std::vector<OqsValue>& values);
    static OqsValue Map(const Entries& entries);
    static OqsValue Record(const std::shared_ptr<PnOqsObject>& record);

    Kind kind() const { return mKind; }
    bool isNull() const { return mKind == kNull; }
    char numberType() const { return mNumberType; }
    int64_t intValue() const;
    double doubleValue() const;
    const std::string& text() const { return mText; }
    const std::vector<uint8_t>& data() const { return mData; }
    const std::vector<OqsValue>& list() const { return mList; }
    const Entries& entries() const { return mEntries; }
    const std::shared_ptr<PnOqsObject>& record() const { return mRecord; }

    // Numbers by numeric value, strings by text, containers by contents, records by identity.
    bool equals(const OqsValue& other) const;

private:
    Kind mKind = kNull;
    char mNumberType = 'q';
    int64_t mInt = 0;
    double mDouble = 0.0;
    std::string mText;
    std::vector<uint8_t> mData;
    std::vector<OqsValue> mList;
    Entries mEntries;
    std::shared_ptr<PnOqsObject> mRecord;
};

struct OqsClassInfo;

// What a reader builds for a field: a number, a string, a byte list, a record of a class, or a
// container described by a pair (a map: key and value descriptors; a list: a null key and the
// element descriptor).
struct OqsDescriptor {
    enum Kind { kNumber, kString, kData, kRecord, kPair };
    Kind kind = kNumber;
    const OqsClassInfo* recordClass = nullptr;   // kRecord; lives for the run
    std::shared_ptr<const OqsDescriptor> key;    // kPair
    std::shared_ptr<const OqsDescriptor> value;  // kPair
};
using OqsDescriptorPtr = std::shared_ptr<const OqsDescriptor>;
