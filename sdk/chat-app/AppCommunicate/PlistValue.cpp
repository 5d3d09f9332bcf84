#include "PlistValue.h"

#include <cstdlib>

#include <plist/plist.h>

#include "PlistJson.h"

namespace {

// Property-list dates count from 2001-01-01.
constexpr double kPlistEpochOffset = 978307200.0;

plist_t ToNode(const PlistValue& value) {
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
                if (plist_t child = ToNode(item)) plist_array_append_item(node, child);
            }
            return node;
        }
        case PlistValue::kDictionary: {
            plist_t node = plist_new_dict();
            for (const auto& entry : value.dictionary()) {
                if (plist_t child = ToNode(entry.second)) plist_dict_set_item(node, entry.first.c_str(), child);
            }
            return node;
        }
        case PlistValue::kNone:
            break;
    }
    return nullptr;
}

PlistValue FromNode(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t flag = 0;
            plist_get_bool_val(node, &flag);
            return PlistValue::Boolean(flag != 0);
        }
        case PLIST_UINT:
        case PLIST_UID: {
            uint64_t number = 0;
            if (plist_get_node_type(node) == PLIST_UID) {
                plist_get_uid_val(node, &number);
            } else {
                plist_get_uint_val(node, &number);
            }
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
            PlistValue out = PlistValue::NewArray();
            const uint32_t count = plist_array_get_size(node);
            for (uint32_t i = 0; i < count; ++i) out.array().push_back(FromNode(plist_array_get_item(node, i)));
            return out;
        }
        case PLIST_DICT: {
            PlistValue out = PlistValue::NewDictionary();
            ForEachPlistEntry(node, [&](const char* key, plist_t item) { out.dictionary()[key] = FromNode(item); });
            return out;
        }
        default:
            return PlistValue();
    }
}

}  // namespace

PlistValue PlistValue::Integer(int64_t value) {
    PlistValue out;
    out.mType = kInteger;
    out.mInteger = value;
    return out;
}

PlistValue PlistValue::Real(double value) {
    PlistValue out;
    out.mType = kReal;
    out.mReal = value;
    return out;
}

PlistValue PlistValue::Boolean(bool value) {
    PlistValue out;
    out.mType = kBoolean;
    out.mInteger = value ? 1 : 0;
    return out;
}

PlistValue PlistValue::Date(double seconds) {
    PlistValue out;
    out.mType = kDate;
    out.mReal = seconds;
    return out;
}

PlistValue PlistValue::NewArray() {
    PlistValue out;
    out.mType = kArray;
    return out;
}

PlistValue PlistValue::NewDictionary() {
    PlistValue out;
    out.mType = kDictionary;
    return out;
}

const std::string& PlistValue::string() const {
    static const std::string kEmpty;
    return mType == kString ? mText : kEmpty;
}

const std::vector<uint8_t>& PlistValue::data() const {
    static const std::vector<uint8_t> kEmpty;
    return mType == kData ? mData : kEmpty;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    static const PlistValue kAbsent;
    if (mType != kDictionary) return kAbsent;
    const auto found = mDictionary.find(key);
    return found == mDictionary.end() ? kAbsent : found->second;
}

bool PlistValue::has(const std::string& key) const {
    return mType == kDictionary && mDictionary.count(key) != 0;
}

void PlistValue::set(const std::string& key, PlistValue value) {
    if (mType != kDictionary) return;
    if (value.isNone()) {
        mDictionary.erase(key);
    } else {
        mDictionary[key] = std::move(value);
    }
}

std::vector<uint8_t> PlistValue::toBinary() const {
    plist_t node = ToNode(*this);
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

bool PlistValue::operator==(const PlistValue& other) const {
    if (mType != other.mType) return false;
    switch (mType) {
        case kString:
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
            return mArray == other.mArray;
        case kDictionary:
            return mDictionary == other.mDictionary;
        case kNone:
            break;
    }
    return true;
}
