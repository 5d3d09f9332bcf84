#include "PlistJson.h"

#include <cstdlib>

#include "AtomicFile.h"

Json::Value PlistToJson(plist_t node) {
    if (!node) return Json::Value();
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return Json::Value(b != 0);
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        // libplist keeps negative integers in the same node type, two's complement.
        return Json::Value(Json::Int64(v));
    }
    case PLIST_REAL: {
        double v = 0.0;
        plist_get_real_val(node, &v);
        return Json::Value(v);
    }
    case PLIST_STRING: {
        char* text = nullptr;
        plist_get_string_val(node, &text);
        Json::Value out(text ? text : "");
        std::free(text);
        return out;
    }
    case PLIST_DATA: {
        char* bytes = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &bytes, &length);
        Json::Value out(bytes ? std::string(bytes, size_t(length)) : std::string());
        std::free(bytes);
        return out;
    }
    case PLIST_DATE: {
        int32_t sec = 0;
        int32_t usec = 0;
        plist_get_date_val(node, &sec, &usec);
        // Property-list dates count from 2001-01-01.
        return Json::Value(double(sec) + double(usec) / 1e6 + 978307200.0);
    }
    case PLIST_ARRAY: {
        Json::Value out(Json::arrayValue);
        const uint32_t count = plist_array_get_size(node);
        for (uint32_t i = 0; i < count; ++i) out.append(PlistToJson(plist_array_get_item(node, i)));
        return out;
    }
    case PLIST_DICT: {
        Json::Value out(Json::objectValue);
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, it, &key, &item);
            if (!key) break;
            out[key] = PlistToJson(item);
            std::free(key);
        }
        std::free(it);
        return out;
    }
    default:
        return Json::Value();
    }
}

plist_t JsonToPlist(const Json::Value& value) {
    switch (value.type()) {
    case Json::nullValue: return nullptr;
    case Json::booleanValue: return plist_new_bool(value.asBool() ? 1 : 0);
    case Json::intValue: return plist_new_uint(uint64_t(value.asInt64()));
    case Json::uintValue: return plist_new_uint(value.asUInt64());
    case Json::realValue: return plist_new_real(value.asDouble());
    case Json::stringValue: return plist_new_string(value.asCString());
    case Json::arrayValue: {
        plist_t out = plist_new_array();
        for (const Json::Value& item : value) {
            plist_t node = JsonToPlist(item);
            if (node) plist_array_append_item(out, node);
        }
        return out;
    }
    case Json::objectValue: {
        plist_t out = plist_new_dict();
        for (const std::string& key : value.getMemberNames()) {
            plist_t node = JsonToPlist(value[key]);
            if (node) plist_dict_set_item(out, key.c_str(), node);
        }
        return out;
    }
    }
    return nullptr;
}

bool ParsePlist(const std::string& bytes, Json::Value* value) {
    *value = Json::Value();
    if (bytes.empty()) return false;
    plist_t root = nullptr;
    if (plist_is_binary(bytes.data(), uint32_t(bytes.size()))) {
        plist_from_bin(bytes.data(), uint32_t(bytes.size()), &root);
    } else {
        plist_from_xml(bytes.data(), uint32_t(bytes.size()), &root);
    }
    if (!root) return false;
    *value = PlistToJson(root);
    plist_free(root);
    return true;
}

plist_t ReadPlistFile(const std::string& path, bool* damaged) {
    if (damaged) *damaged = false;
    std::string bytes;
    if (!ReadWholeFile(path, &bytes)) return nullptr;
    plist_t root = nullptr;
    if (!bytes.empty()) {
        if (plist_is_binary(bytes.data(), uint32_t(bytes.size()))) {
            plist_from_bin(bytes.data(), uint32_t(bytes.size()), &root);
        } else {
            plist_from_xml(bytes.data(), uint32_t(bytes.size()), &root);
        }
    }
    if (!root && damaged) *damaged = true;
    return root;
}

bool WritePlistFile(const std::string& path, plist_t root, mode_t mode) {
    if (!root) return false;
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    if (!xml) return false;
    const bool ok = WriteFileAtomically(path, std::string(xml, length), mode, 0700);
    plist_to_xml_free(xml);
    return ok;
}

plist_t PlistChildDict(plist_t dict, const std::string& key) {
    plist_t child = plist_dict_get_item(dict, key.c_str());
    if (!child || plist_get_node_type(child) != PLIST_DICT) {
        plist_dict_set_item(dict, key.c_str(), plist_new_dict());
        child = plist_dict_get_item(dict, key.c_str());
    }
    return child;
}
