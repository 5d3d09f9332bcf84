#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OqsValue.h"

class PnOqsInputStream;
class PnOqsOutputStream;

// One declared field of a record class: "oqsv2_p_" tag "_" r-or-o "_" name, optionally followed
// by "__b0x9i_" and a container descriptor; and its type code ("I", "c", "@\"NSString\"", ...).
struct OqsFieldDeclaration {
    std::string declaration;
    std::string typeCode;
};

// What the object base knows of a record class; made once per class and kept for the run.
struct OqsClassInfo {
    std::string name;     // the class name, "PnAppInfo"
    std::string oqsType;  // "Oxns_CLIENT_PROTOCOL.AppInfo"
    OqsCopy copy = OqsCopy::kApp;
    std::function<std::shared_ptr<PnOqsObject>()> make;  // a new record with its defaults
    std::vector<OqsFieldDeclaration> fields;             // in declaration order
};

// Registers a record class under its name (so descriptors and type codes find it) after making
// sure the classes it names are registered (each `load` is called first). Answers the kept info.
const OqsClassInfo* OqsRegisterClass(OqsClassInfo info, const std::vector<const OqsClassInfo* (*)()>& loads);
// A registered record class by name; null when there is none.
const OqsClassInfo* OqsFindClass(const std::string& name);

// One field's description, parsed from its declaration.
class PnOqsPropertyInfo {
public:
    int32_t tag = 0;
    bool flag = false;     // required
    std::string name;      // accessor key, "oqs_" + field name
    std::string type;      // type code
    OqsDescriptorPtr ext;  // container descriptor, or null
    // -1, 0 or 1 as this tag is smaller, equal or larger.
    int compareWithTag(const PnOqsPropertyInfo& other) const;
    std::string description() const;
};
using OqsPropertyTable = std::map<int32_t, PnOqsPropertyInfo>;

// Container descriptor texts ("VOPnOxnsPushMsg", "M09ONSStringVONSString").
class PnOqsPair {
public:
    // A map descriptor (key and value) or, with a null key, a list descriptor.
    static OqsDescriptorPtr pairWithValue(const OqsDescriptorPtr& value, const OqsDescriptorPtr& key);
    // The grammar's result: a pair, a class, or null (logging "0" for an unknown first character).
    static OqsDescriptorPtr analyzeExtStr(const std::string& text, OqsCopy copy = OqsCopy::kApp);
    // analyzeExtStr, checking the text's length and that the result is a pair.
    static OqsDescriptorPtr pairFromExtStr(const std::string& text, OqsCopy copy = OqsCopy::kApp);
    // "<key class, value class>".
    static std::string description(const OqsDescriptorPtr& pair);
};

class PnqOqsPair : public PnOqsPair {
public:
    static OqsDescriptorPtr analyzeExtStr(const std::string& text) {
        return PnOqsPair::analyzeExtStr(text, OqsCopy::kPlatform);
    }
    static OqsDescriptorPtr pairFromExtStr(const std::string& text) {
        return PnOqsPair::pairFromExtStr(text, OqsCopy::kPlatform);
    }
};

// The root of all records: encode with toData, decode with fromData. Fields live under their
// accessor keys ("oqs_accessId") as values of the tagged format.
class PnOqsObject {
public:
    virtual ~PnOqsObject() = default;

    virtual OqsCopy copy() const { return OqsCopy::kApp; }
    // Null on the bases; the records answer "Oxns_CLIENT_PROTOCOL.<name>".
    virtual std::string oqsType() const { return std::string(); }
    virtual std::string className() const { return Prefix() + std::string("OqsObject"); }

    // Abstract here: they log "__objc_no" and do nothing.
    virtual void __pack(PnOqsOutputStream& stream);
    virtual void __unpack(PnOqsInputStream& stream);

    // The encoded fields; nothing (after a log line) when the encode failed.
    std::optional<std::vector<uint8_t>> toData();
    // Fills this record from the bytes; false (after a log line) when the decode failed.
    bool fromData(const std::vector<uint8_t>& data);

    // The archived form: the encoded fields as one data object; a plain record filled from it.
    std::vector<uint8_t> archivedData() { return toData().value_or(std::vector<uint8_t>()); }

    // The value under an accessor key; null when unset.
    OqsValue valueForKey(const std::string& key) const;
    void setValueForKey(const std::string& key, const OqsValue& value);

    // A debugging text of the declared fields.
    virtual std::string description() const;

protected:
    const char* Prefix() const { return copy() == OqsCopy::kApp ? "Pn" : "Pnq"; }
    uint64_t NumberFor(const std::string& key) const { return static_cast<uint64_t>(valueForKey(key).intValue()); }
    std::string TextFor(const std::string& key) const { return valueForKey(key).text(); }
    void SetInt(const std::string& key, int64_t value) { setValueForKey(key, OqsValue::Int(value)); }
    void SetText(const std::string& key, const std::string& value) { setValueForKey(key, OqsValue::String(value)); }

    std::map<std::string, OqsValue> mValues;
};

// Records described by their field declarations: packing and unpacking walk the class's field
// descriptions in tag order; the class's default instance gives the defaults an optional field
// is compared with.
class PnOqsObjectV2 : public PnOqsObject {
public:
    static constexpr OqsCopy kCopy = OqsCopy::kApp;

    // The record's class; every record class answers its own.
    virtual const OqsClassInfo& classInfo() const = 0;
    std::string oqsType() const override { return classInfo().oqsType; }
    std::string className() const override { return classInfo().name; }
    OqsCopy copy() const override { return classInfo().copy; }

    void __pack(PnOqsOutputStream& stream) override;
    void __unpack(PnOqsInputStream& stream) override;
    std::string description() const override;

    // The field descriptions of a class, built once (null when its declarations are malformed).
    static const OqsPropertyTable* oqsPropsDescription(const OqsClassInfo& info);
    // The class's default instance, made once.
    static std::shared_ptr<PnOqsObject> oqsRefObject(const OqsClassInfo& info);
};

class PnqOqsObjectV2 : public PnOqsObjectV2 {
public:
    static constexpr OqsCopy kCopy = OqsCopy::kPlatform;
};

// The class operations of a record type T: `object` and `fromData`.
template <class T>
std::shared_ptr<T> OqsObject() {
    return std::make_shared<T>();
}
template <class T>
std::shared_ptr<T> OqsFromData(const std::vector<uint8_t>& data) {
    if (data.empty()) return nullptr;
    std::shared_ptr<T> record = std::make_shared<T>();
    if (!record->fromData(data)) return nullptr;
    return record;
}
