#include "PnOqsObject.h"

#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "PnOqsStream.h"
#include "ubxDebug.h"

namespace {

// Registered record classes by name; entries live for the run.
std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
}
std::unordered_map<std::string, std::unique_ptr<OqsClassInfo>>& Registry() {
    static auto* classes = new std::unordered_map<std::string, std::unique_ptr<OqsClassInfo>>();
    return *classes;
}

OqsDescriptorPtr Builtin(OqsDescriptor::Kind kind) {
    auto descriptor = std::make_shared<OqsDescriptor>();
    descriptor->kind = kind;
    return descriptor;
}

// A class named in a descriptor or type code: the built-in value classes or a record class.
OqsDescriptorPtr ClassDescriptor(const std::string& name) {
    if (name == "NSNumber") return Builtin(OqsDescriptor::kNumber);
    if (name == "NSString" || name == "NSMutableString") return Builtin(OqsDescriptor::kString);
    if (name == "NSData" || name == "NSMutableData") return Builtin(OqsDescriptor::kData);
    const OqsClassInfo* info = OqsFindClass(name);
    if (!info) return nullptr;
    auto descriptor = std::make_shared<OqsDescriptor>();
    descriptor->kind = OqsDescriptor::kRecord;
    descriptor->recordClass = info;
    return descriptor;
}

// The class named between the quotes of "@\"Name\"".
std::string QuotedClass(const std::string& typeCode) {
    const size_t first = typeCode.find('"');
    const size_t last = typeCode.rfind('"');
    if (first == std::string::npos || last <= first) return std::string();
    return typeCode.substr(first + 1, last - first - 1);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// A number read into a field takes the field's width and signedness; a double's integer form is
// already saturated.
OqsValue ToFieldType(const OqsValue& value, char code) {
    const int64_t v = value.intValue();
    switch (code) {
        case 'c':
            return OqsValue::Int(static_cast<int8_t>(v));
        case 'C':
            return OqsValue::Int(static_cast<uint8_t>(v));
        case 's':
            return OqsValue::Int(static_cast<int16_t>(v));
        case 'S':
            return OqsValue::Int(static_cast<uint16_t>(v));
        case 'i':
        case 'l':
            return OqsValue::Int(static_cast<int32_t>(v));
        case 'I':
        case 'L':
            return OqsValue::Int(static_cast<uint32_t>(v));
        case 'B':
            return OqsValue::Int(v != 0 ? 1 : 0);
        case 'f':
            return OqsValue::Float(static_cast<float>(value.doubleValue()));
        case 'd':
            return OqsValue::Double(value.doubleValue());
        default:
            return OqsValue::Int(v);
    }
}

bool IsIntegerCode(char code) {
    switch (code) {
        case 'c':
        case 'i':
        case 's':
        case 'l':
        case 'q':
        case 'C':
        case 'I':
        case 'S':
        case 'L':
        case 'B':
            return true;
        default:
            return false;
    }
}

void Assert(OqsCopy copy, const char* className, const char* selector, int line, const char* condition) {
    // The record classes log under the object base's name.
    OqsAssertFailed(copy, className, selector, line, condition);
}

int gDescriptionLevel = 0;  // shared indent of nested descriptions; for debugging only

std::string ValueText(const OqsValue& value) {
    switch (value.kind()) {
        case OqsValue::kNull:
            return "(null)";
        case OqsValue::kNumber:
            if (value.numberType() == 'q') return std::to_string(value.intValue());
            return std::to_string(value.doubleValue());
        case OqsValue::kString:
            return value.text();
        case OqsValue::kData:
            return "<" + std::to_string(value.data().size()) + " bytes>";
        case OqsValue::kList:
            return "(" + std::to_string(value.list().size()) + " elements)";
        case OqsValue::kMap:
            return "{" + std::to_string(value.entries().size()) + " entries}";
        case OqsValue::kRecord:
            return value.record()->description();
    }
    return std::string();
}

}  // namespace

const OqsClassInfo* OqsRegisterClass(OqsClassInfo info, const std::vector<const OqsClassInfo* (*)()>& loads) {
    for (auto load : loads) load();
    std::lock_guard<std::mutex> guard(RegistryLock());
    auto& slot = Registry()[info.name];
    if (!slot) slot.reset(new OqsClassInfo(std::move(info)));
    return slot.get();
}

const OqsClassInfo* OqsFindClass(const std::string& name) {
    std::lock_guard<std::mutex> guard(RegistryLock());
    auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second.get();
}

// ---- PnOqsPropertyInfo ----

int PnOqsPropertyInfo::compareWithTag(const PnOqsPropertyInfo& other) const {
    return tag < other.tag ? -1 : (tag == other.tag ? 0 : 1);
}

std::string PnOqsPropertyInfo::description() const {
    return "{\n    tag      : " + std::to_string(tag) + "\n    required : " + std::to_string(flag ? 1 : 0) +
           "\n    name     : " + name + "\n    type     : " + type +
           "\n    ext      : " + (ext ? PnOqsPair::description(ext) : std::string("(null)")) + "\n}\n";
}

// ---- PnOqsPair ----

OqsDescriptorPtr PnOqsPair::pairWithValue(const OqsDescriptorPtr& value, const OqsDescriptorPtr& key) {
    auto pair = std::make_shared<OqsDescriptor>();
    pair->kind = OqsDescriptor::kPair;
    pair->key = key;
    pair->value = value;
    return pair;
}

OqsDescriptorPtr PnOqsPair::analyzeExtStr(const std::string& text, OqsCopy copy) {
    if (text.empty()) {
        Assert(copy, "OqsPair", "analyzeExtStr:", __LINE__, "0");
        return nullptr;
    }
    switch (text[0]) {
        case 'M': {
            if (text.size() < 3) return nullptr;
            const int length = std::atoi(text.substr(1, 2).c_str());
            if (length < 0 || static_cast<size_t>(length) > text.size() - 3) return nullptr;
            OqsDescriptorPtr key = analyzeExtStr(text.substr(3, static_cast<size_t>(length)), copy);
            OqsDescriptorPtr value = analyzeExtStr(text.substr(3 + static_cast<size_t>(length)), copy);
            return pairWithValue(value, key);
        }
        case 'O':
            return ClassDescriptor(text.substr(1));
        case 'V':
            return pairWithValue(analyzeExtStr(text.substr(1), copy), nullptr);
        default:
            Assert(copy, "OqsPair", "analyzeExtStr:", __LINE__, "0");
            return nullptr;
    }
}

OqsDescriptorPtr PnOqsPair::pairFromExtStr(const std::string& text, OqsCopy copy) {
    if (text.size() >= 128) Assert(copy, "OqsPair", "pairFromExtStr:", __LINE__, "[str length] < 128");
    OqsDescriptorPtr pair = analyzeExtStr(text, copy);
    if (!pair || pair->kind != OqsDescriptor::kPair)
        Assert(copy, "OqsPair", "pairFromExtStr:", __LINE__,
               copy == OqsCopy::kApp ? "[pair isKindOfClass:[PnOqsPair class]]"
                                     : "[pair isKindOfClass:[PnqOqsPair class]]");
    return pair;
}

std::string PnOqsPair::description(const OqsDescriptorPtr& pair) {
    auto name = [](const OqsDescriptorPtr& d) -> std::string {
        if (!d) return "(null)";
        switch (d->kind) {
            case OqsDescriptor::kNumber:
                return "NSNumber";
            case OqsDescriptor::kString:
                return "NSString";
            case OqsDescriptor::kData:
                return "NSData";
            case OqsDescriptor::kRecord:
                return d->recordClass ? d->recordClass->name : "(null)";
            case OqsDescriptor::kPair:
                return "PnOqsPair";
        }
        return "(null)";
    };
    if (!pair) return "(null)";
    return "<" + name(pair->key) + ", " + name(pair->value) + ">";
}

// ---- PnOqsObject ----

void PnOqsObject::__pack(PnOqsOutputStream& stream) {
    OqsAssertFailed(copy(), "OqsObject", "__pack:", __LINE__, "__objc_no");
    (void)stream;
}

void PnOqsObject::__unpack(PnOqsInputStream& stream) {
    OqsAssertFailed(copy(), "OqsObject", "__unpack:", __LINE__, "__objc_no");
    (void)stream;
}

std::optional<std::vector<uint8_t>> PnOqsObject::toData() {
    PnOqsOutputStream stream(4096, copy());
    __pack(stream);
    if (stream.failed()) {
        // The bytes are not logged: a request holds the device token.
        ubxLog("%s", ("encoding " + className() + " failed at byte " + std::to_string(stream.cursor())).c_str());
        return std::nullopt;
    }
    return stream.data();
}

bool PnOqsObject::fromData(const std::vector<uint8_t>& data) {
    PnOqsInputStream stream(data, copy());
    __unpack(stream);
    if (stream.failed()) {
        ubxLog("%s", ("decoding " + className() + " failed at byte " + std::to_string(stream.cursor())).c_str());
        return false;
    }
    return true;
}

OqsValue PnOqsObject::valueForKey(const std::string& key) const {
    auto found = mValues.find(key);
    return found == mValues.end() ? OqsValue() : found->second;
}

void PnOqsObject::setValueForKey(const std::string& key, const OqsValue& value) {
    if (value.isNull())
        mValues.erase(key);
    else
        mValues[key] = value;
}

std::string PnOqsObject::description() const { return "\r{\r}\r"; }

// ---- PnOqsObjectV2 ----

const OqsPropertyTable* PnOqsObjectV2::oqsPropsDescription(const OqsClassInfo& info) {
    static std::mutex lock;
    // "oqsv2_class_props_descriptions": one table per class name; a malformed class keeps null.
    static auto* tables = new std::unordered_map<std::string, std::unique_ptr<OqsPropertyTable>>();
    std::lock_guard<std::mutex> guard(lock);
    auto found = tables->find(info.name);
    if (found != tables->end()) return found->second.get();
    std::unique_ptr<OqsPropertyTable> table(new OqsPropertyTable());
    bool good = true;
    for (const OqsFieldDeclaration& field : info.fields) {
        if (field.declaration.compare(0, 8, "oqsv2_p_") != 0) continue;
        PnOqsPropertyInfo property;
        property.type = field.typeCode;
        std::string head = field.declaration;
        const size_t marker = head.find("__b0x9i_");
        if (marker != std::string::npos) {
            property.ext = PnOqsPair::pairFromExtStr(head.substr(marker + 8), info.copy);
            head = head.substr(0, marker);
        }
        const std::vector<std::string> parts = Split(head, '_');
        if (parts.size() < 5) {
            Assert(info.copy, "OqsObjectV2", "oqsPropsDescription", __LINE__, "[strs count] >= 5");
            good = false;
            break;
        }
        property.tag = std::atoi(parts[2].c_str());
        property.flag = parts[3] == "r";
        property.name = "oqs_" + parts[4];
        for (size_t i = 5; i < parts.size(); ++i) property.name += "_" + parts[i];
        (*table)[property.tag] = property;
    }
    if (!good) table.reset();
    const OqsPropertyTable* result = table.get();
    (*tables)[info.name] = std::move(table);
    return result;
}

std::shared_ptr<PnOqsObject> PnOqsObjectV2::oqsRefObject(const OqsClassInfo& info) {
    // "AssociatedObjectKeyOqsRefObject": one default instance per class, kept for the run.
    static std::recursive_mutex lock;
    static auto* objects = new std::unordered_map<const OqsClassInfo*, std::shared_ptr<PnOqsObject>>();
    std::lock_guard<std::recursive_mutex> guard(lock);
    auto& slot = (*objects)[&info];
    if (!slot) slot = info.make();
    return slot;
}

void PnOqsObjectV2::__pack(PnOqsOutputStream& stream) {
    const OqsClassInfo& info = classInfo();
    const OqsPropertyTable* table = oqsPropsDescription(info);
    if (!table) {
        Assert(copy(), "OqsObjectV2", "__pack:", __LINE__, "description != ((void*)0)");
        stream.fail();
        return;
    }
    std::shared_ptr<PnOqsObject> defaults = oqsRefObject(info);
    for (const auto& entry : *table) {
        const PnOqsPropertyInfo& property = entry.second;
        const char code = property.type.empty() ? '?' : property.type[0];
        const uint8_t tag = static_cast<uint8_t>(property.tag);
        OqsValue value = valueForKey(property.name);
        OqsValue fallback = defaults->valueForKey(property.name);
        const bool numeric = IsIntegerCode(code) || code == 'f' || code == 'd';
        if (numeric) {
            if (value.isNull()) value = OqsValue::Int(0);
            if (fallback.isNull()) fallback = OqsValue::Int(0);
        }
        const bool write = property.flag || (!value.isNull() && !value.equals(fallback));
        if (!write) continue;
        if (IsIntegerCode(code))
            stream.writeInt(value.intValue(), tag);
        else if (code == 'f')
            stream.writeFloat(static_cast<float>(value.doubleValue()), tag);
        else if (code == 'd')
            stream.writeDouble(value.doubleValue(), tag);
        else if (code == '@')
            stream.writeAnything(value, tag, property.flag);
        else
            Assert(copy(), "OqsObjectV2", "__pack:", __LINE__, "0");
    }
}

void PnOqsObjectV2::__unpack(PnOqsInputStream& stream) {
    const OqsClassInfo& info = classInfo();
    const OqsPropertyTable* table = oqsPropsDescription(info);
    if (!table) {
        Assert(copy(), "OqsObjectV2", "__unpack:", __LINE__, "description != ((void*)0)");
        stream.fail();
        return;
    }
    for (const auto& entry : *table) {
        const PnOqsPropertyInfo& property = entry.second;
        const char code = property.type.empty() ? '?' : property.type[0];
        const uint8_t tag = static_cast<uint8_t>(property.tag);
        if (IsIntegerCode(code) || code == 'f' || code == 'd') {
            OqsValue value = stream.readNumber(tag, property.flag);
            if (!value.isNull()) setValueForKey(property.name, ToFieldType(value, code));
        } else if (code == '@') {
            const std::string className = QuotedClass(property.type);
            OqsDescriptorPtr descriptor = property.ext ? property.ext : ClassDescriptor(className);
            OqsValue value = stream.readAnything(tag, property.flag, descriptor);
            if (value.isNull()) continue;
            const bool fits = (className == "NSArray" && value.kind() == OqsValue::kList) ||
                              (className == "NSDictionary" && value.kind() == OqsValue::kMap) ||
                              (className == "NSString" && value.kind() == OqsValue::kString) ||
                              (className == "NSNumber" && value.kind() == OqsValue::kNumber) ||
                              (className == "NSData" && value.kind() == OqsValue::kData) ||
                              (value.kind() == OqsValue::kRecord && value.record()->className() == className);
            if (!fits) Assert(copy(), "OqsObjectV2", "__unpack:", __LINE__, "[[value class] isSubclassOfClass:cls]");
            setValueForKey(property.name, value);
        } else {
            Assert(copy(), "OqsObjectV2", "__unpack:", __LINE__, "0");
        }
        if (stream.failed()) return;
    }
}

std::string PnOqsObjectV2::description() const {
    const std::string indent(static_cast<size_t>(gDescriptionLevel) * 4, ' ');
    std::string text = "\r" + indent + "{\r";
    ++gDescriptionLevel;
    const std::string inner(static_cast<size_t>(gDescriptionLevel) * 4, ' ');
    for (const OqsFieldDeclaration& field : classInfo().fields) {
        std::string key = field.declaration.substr(0, field.declaration.find("__b0x9i_"));
        const std::vector<std::string> parts = Split(key, '_');
        std::string name;
        for (size_t i = 4; i < parts.size(); ++i) name += (i > 4 ? "_" : "") + parts[i];
        const char code = field.typeCode.empty() ? '?' : field.typeCode[0];
        text += inner + field.declaration + ": ";
        if (IsIntegerCode(code) || code == 'f' || code == 'd' || code == '@')
            text += ValueText(valueForKey("oqs_" + name));
        else
            text += "???";
        text += "\r";
    }
    --gDescriptionLevel;
    return text + indent + "}\r";
}
