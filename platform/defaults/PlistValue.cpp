#include "PlistValue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <plist/plist.h>

#include "PlistJson.h"

namespace {

// Property-list dates count from 2001-01-01.
constexpr double kPlistEpochOffset = 978307200.0;

}  // namespace

plist_t PlistValue::toNode() const {
    const PlistValue& value = *this;
    switch (value.type()) {
        case PlistValue::kString:
            return plist_new_string(value.string().c_str());
        case PlistValue::kData:
            return plist_new_data(reinterpret_cast<const char*>(value.data().data()), value.data().size());
        case PlistValue::kInteger:
            return plist_new_uint(uint64_t(value.integer()));
        case PlistValue::kReal:
            return plist_new_real(value.real());
        case PlistValue::kBoolean:
            return plist_new_bool(value.boolean() ? 1 : 0);
        case PlistValue::kDate: {
            const double since2001 = value.real() - kPlistEpochOffset;
            const int32_t seconds = int32_t(since2001);
            return plist_new_date(seconds, int32_t((since2001 - seconds) * 1e6));
        }
        case PlistValue::kArray: {
            plist_t node = plist_new_array();
            for (const PlistValue& item : value.array()) {
                if (plist_t child = item.toNode()) plist_array_append_item(node, child);
            }
            return node;
        }
        case PlistValue::kURL:
            return plist_new_string(value.string().c_str());
        case PlistValue::kDictionary:
        case PlistValue::kObject: {
            // Sorted keys: the bytes the chat app has always been given.
            std::vector<const PlistValue::Entries::value_type*> sorted;
            for (const auto& entry : value.entries()) sorted.push_back(&entry);
            std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
            plist_t node = plist_new_dict();
            for (const auto* entry : sorted) {
                if (plist_t child = entry->second.toNode()) plist_dict_set_item(node, entry->first.c_str(), child);
            }
            return node;
        }
        case PlistValue::kNone:
            break;
    }
    return nullptr;
}

PlistValue PlistValue::FromNode(plist_t node) { return FromNodeAt(node, 1); }

PlistValue PlistValue::FromNodeAt(plist_t node, int depth) {
    if (node == nullptr || depth > kPlistMaxDepth) return PlistValue();
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t flag = 0;
            plist_get_bool_val(node, &flag);
            return PlistValue::Boolean(flag != 0);
        }
        case PLIST_UINT: {
            uint64_t number = 0;
            plist_get_uint_val(node, &number);
            // Negative integers share the node type, two's complement.
            return PlistValue::Integer(int64_t(number));
        }
        case PLIST_REAL: {
            double number = 0.0;
            plist_get_real_val(node, &number);
            return PlistValue::Real(number);
        }
        case PLIST_STRING: {
            char* text = nullptr;
            plist_get_string_val(node, &text);
            PlistValue out(std::string(text ? text : ""));
            std::free(text);
            return out;
        }
        case PLIST_DATA: {
            char* bytes = nullptr;
            uint64_t length = 0;
            plist_get_data_val(node, &bytes, &length);
            PlistValue out(bytes ? std::vector<uint8_t>(bytes, bytes + length) : std::vector<uint8_t>());
            std::free(bytes);
            return out;
        }
        case PLIST_DATE: {
            int32_t seconds = 0;
            int32_t micros = 0;
            plist_get_date_val(node, &seconds, &micros);
            return PlistValue::Date(double(seconds) + double(micros) / 1e6 + kPlistEpochOffset);
        }
        case PLIST_ARRAY: {
            std::vector<PlistValue> items;
            ForEachPlistItem(node, [&](plist_t item) { items.push_back(FromNodeAt(item, depth + 1)); });
            return PlistValue::NewArray(std::move(items));
        }
        case PLIST_DICT: {
            PlistValue out = PlistValue::NewDictionary();
            ForEachPlistEntry(node, [&](const char* key, plist_t item) { out.set(key, FromNodeAt(item, depth + 1)); });
            return out;
        }
        default:
            return PlistValue();
    }
}

PlistValue PlistValue::Number(Type type, int64_t integer, double real) {
    PlistValue out;
    out.mType = type;
    out.mInteger = integer;
    out.mReal = real;
    return out;
}

PlistValue PlistValue::Integer(int64_t value) { return Number(kInteger, value, 0.0); }

PlistValue PlistValue::Real(double value) { return Number(kReal, 0, value); }

PlistValue PlistValue::Boolean(bool value) { return Number(kBoolean, value ? 1 : 0, 0.0); }

PlistValue PlistValue::Date(double seconds) { return Number(kDate, 0, seconds); }

PlistValue PlistValue::URL(std::string absolute) {
    PlistValue out;
    out.mType = kURL;
    out.mText = std::move(absolute);
    return out;
}

PlistValue PlistValue::NewArray(std::vector<PlistValue> items) {
    PlistValue out;
    out.mType = kArray;
    out.mItems = std::move(items);
    return out;
}

PlistValue PlistValue::NewDictionary(const Entries& entries) {
    PlistValue out;
    out.mType = kDictionary;
    for (const auto& entry : entries) out.set(entry.first, entry.second);
    return out;
}

PlistValue PlistValue::Object(std::string className, const Entries& keys) {
    PlistValue out;
    out.mType = kObject;
    out.mText = std::move(className);
    for (const auto& entry : keys) out.set(entry.first, entry.second);
    return out;
}

const std::string& PlistValue::string() const {
    static const std::string kEmpty;
    return mType == kString || mType == kURL ? mText : kEmpty;
}

const std::string& PlistValue::className() const {
    static const std::string kEmpty;
    return mType == kObject ? mText : kEmpty;
}

const std::vector<uint8_t>& PlistValue::data() const {
    static const std::vector<uint8_t> kEmpty;
    return mType == kData ? mData : kEmpty;
}

int64_t PlistValue::integer() const {
    if (mType == kInteger || mType == kBoolean) return mInteger;
    if (mType != kReal && mType != kDate) return 0;
    // A real outside the integers saturates (a peer's value must not overflow the conversion).
    if (std::isnan(mReal)) return 0;
    if (mReal >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (mReal <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(mReal);
}

double PlistValue::real() const {
    if (mType == kReal || mType == kDate) return mReal;
    if (mType == kInteger || mType == kBoolean) return static_cast<double>(mInteger);
    return 0.0;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    static const PlistValue kAbsent;
    for (const auto& entry : mEntries) {
        if (entry.first == key) return entry.second;
    }
    return kAbsent;
}

bool PlistValue::has(const std::string& key) const {
    for (const auto& entry : mEntries) {
        if (entry.first == key) return true;
    }
    return false;
}

void PlistValue::set(const std::string& key, PlistValue value) {
    if (mType != kDictionary && mType != kObject) return;
    for (auto& entry : mEntries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    mEntries.emplace_back(key, std::move(value));
}

std::vector<uint8_t> PlistValue::toBinary() const {
    plist_t node = toNode();
    if (node == nullptr) return {};
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(node, &bytes, &length);
    std::vector<uint8_t> out;
    if (bytes != nullptr) out.assign(bytes, bytes + length);
    std::free(bytes);
    plist_free(node);
    return out;
}

bool PlistValue::FromBytes(const std::vector<uint8_t>& bytes, PlistValue* value) {
    *value = PlistValue();
    if (bytes.empty() || bytes.size() > 0xFFFFFFFFu) return false;
    plist_t node = ParsePlistBytes(std::string(bytes.begin(), bytes.end()), "message dictionary");
    if (node == nullptr) return false;
    *value = FromNode(node);
    plist_free(node);
    return !value->isNone();
}

PlistValue PlistValue::FromJson(const Json::Value& value) {
    switch (value.type()) {
        case Json::nullValue:
            return PlistValue();
        case Json::intValue:
            return Integer(value.asInt64());
        case Json::uintValue:
            return Integer(static_cast<int64_t>(value.asUInt64()));
        case Json::realValue:
            return Real(value.asDouble());
        case Json::stringValue:
            return String(value.asString());
        case Json::booleanValue:
            return Boolean(value.asBool());
        case Json::arrayValue: {
            std::vector<PlistValue> items;
            for (const Json::Value& item : value) items.push_back(FromJson(item));
            return NewArray(std::move(items));
        }
        case Json::objectValue: {
            PlistValue dictionary = NewDictionary();
            for (const std::string& name : value.getMemberNames()) dictionary.set(name, FromJson(value[name]));
            return dictionary;
        }
    }
    return PlistValue();
}

Json::Value PlistValue::toJson() const {
    switch (mType) {
        case kNone:
            return Json::Value();
        case kString:
        case kURL:
            return Json::Value(mText);
        case kInteger:
            return Json::Value(Json::Int64(mInteger));
        case kReal:
        case kDate:
            return Json::Value(mReal);
        case kBoolean:
            return Json::Value(mInteger != 0);
        case kData:
            return Json::Value(std::string(mData.begin(), mData.end()));
        case kArray: {
            Json::Value list(Json::arrayValue);
            for (const PlistValue& item : mItems) list.append(item.toJson());
            return list;
        }
        case kDictionary:
        case kObject: {
            Json::Value object(Json::objectValue);
            for (const auto& entry : mEntries) object[entry.first] = entry.second.toJson();
            return object;
        }
    }
    return Json::Value();
}

bool PlistValue::operator==(const PlistValue& other) const {
    if (mType != other.mType) return false;
    switch (mType) {
        case kString:
        case kURL:
            return mText == other.mText;
        case kData:
            return mData == other.mData;
        case kInteger:
        case kBoolean:
            return mInteger == other.mInteger;
        case kReal:
        case kDate:
            return mReal == other.mReal;
        case kArray:
            return mItems == other.mItems;
        case kDictionary:
        case kObject: {
            if (mText != other.mText || mEntries.size() != other.mEntries.size()) return false;
            for (const auto& entry : mEntries) {
                if (!other.has(entry.first) || other[entry.first] != entry.second) return false;
            }
            return true;
        }
        case kNone:
            break;
    }
    return true;
}
