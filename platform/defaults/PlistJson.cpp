#include "PlistJson.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "AtomicFile.h"
#include "PlistValue.h"

namespace {

uint64_t BigEndian(const unsigned char* p, unsigned width) {
    uint64_t value = 0;
    for (unsigned i = 0; i < width; ++i) value = (value << 8) | p[i];
    return value;
}

// Walks the object references of a binary property list without recursion, the way the library's
// reader will follow them (every reference read anew), and tells why the reader must not see it:
// nesting deeper than kPlistMaxDepth (a reference cycle is endless nesting), more objects than
// the file has bytes, or a text holding U+0000. Bytes the walk cannot follow are left for the
// library to refuse.
const char* BinaryPlistRefusal(const std::string& bytes) {
    constexpr size_t kHeader = 8;
    constexpr size_t kTrailer = 32;
    if (bytes.size() < kHeader + kTrailer) return nullptr;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    const unsigned char* trailer = data + size - kTrailer;
    const unsigned offsetWidth = trailer[6];
    const unsigned refWidth = trailer[7];
    const uint64_t objects = BigEndian(trailer + 8, 8);
    const uint64_t top = BigEndian(trailer + 16, 8);
    const uint64_t table = BigEndian(trailer + 24, 8);
    if (offsetWidth < 1 || offsetWidth > 8 || refWidth < 1 || refWidth > 8 || top >= objects || table >= size ||
        objects > (size - table) / offsetWidth) {
        return nullptr;
    }
    std::vector<std::pair<uint64_t, int>> pending{{top, 1}};
    size_t visits = 0;
    while (!pending.empty()) {
        const uint64_t index = pending.back().first;
        const int depth = pending.back().second;
        pending.pop_back();
        if (depth > kPlistMaxDepth) return "nests too deep";
        ++visits;
        if (index >= objects) continue;
        const uint64_t at = BigEndian(data + table + index * offsetWidth, offsetWidth);
        if (at >= size) continue;
        const unsigned type = data[at] >> 4;
        // Texts (ASCII, UTF-16, UTF-8), arrays, sets and dictionaries.
        if (type != 0x5 && type != 0x6 && type != 0x7 && type != 0xA && type != 0xC && type != 0xD) continue;
        uint64_t count = data[at] & 0x0F;
        uint64_t refs = at + 1;
        if (count == 0x0F) {
            if (refs >= size || (data[refs] >> 4) != 0x1) continue;
            const unsigned width = 1u << (data[refs] & 0x0F);
            if (width > 8 || refs + 1 + width > size) continue;
            count = BigEndian(data + refs + 1, width);
            refs += 1 + width;
        }
        if (type <= 0x7) {
            // The library's key accessor aborts on a key holding U+0000, so texts are checked here,
            // keys and values alike, before it builds the tree.
            const uint64_t unit = type == 0x6 ? 2 : 1;
            if (count > (size - refs) / unit) continue;
            for (uint64_t i = 0; i < count; ++i) {
                if (data[refs + i * unit] == 0 && (unit == 1 || data[refs + i * unit + 1] == 0)) {
                    return "holds a text with a NUL byte";
                }
            }
            continue;
        }
        // A dictionary lists its key references, then its values.
        if (type == 0xD) {
            if (count > size) continue;
            count *= 2;
        }
        if (count > (size - refs) / refWidth) continue;
        // Every pending reference is a visit to come.
        if (count > size - visits - pending.size()) return "refers to more objects than it holds";
        for (uint64_t i = 0; i < count; ++i) {
            pending.emplace_back(BigEndian(data + refs + i * refWidth, refWidth), depth + 1);
        }
    }
    return nullptr;
}

// Checks a parsed tree without recursion: its depth, and texts the library's accessors would
// abort on (they assert that a text has no NUL byte).
const char* TreeRefusal(plist_t root) {
    std::vector<std::pair<plist_t, int>> pending{{root, 1}};
    while (!pending.empty()) {
        const plist_t node = pending.back().first;
        const int depth = pending.back().second;
        pending.pop_back();
        if (depth > kPlistMaxDepth) return "nests too deep";
        switch (plist_get_node_type(node)) {
            case PLIST_STRING: {
                uint64_t length = 0;
                const char* text = plist_get_string_ptr(node, &length);
                if (text && std::strlen(text) != length) return "holds a text with a NUL byte";
                break;
            }
            case PLIST_ARRAY: {
                ForEachPlistItem(node, [&](plist_t item) { pending.emplace_back(item, depth + 1); });
                break;
            }
            case PLIST_DICT:
                ForEachPlistEntry(node, [&](const char*, plist_t item) {
                    if (item) pending.emplace_back(item, depth + 1);
                });
                break;
            default:
                break;
        }
    }
    return nullptr;
}

}  // namespace

// One conversion of nodes to values: PlistValue's.
Json::Value PlistToJson(plist_t node) { return PlistValue::FromNode(node).toJson(); }

plist_t JsonToPlist(const Json::Value& value) { return PlistValue::FromJson(value).toNode(); }

plist_t ParsePlistBytes(const std::string& bytes, const std::string& source) {
    // The library takes 32-bit lengths.
    if (bytes.empty() || bytes.size() > 0xFFFFFFFFu) return nullptr;
    const bool binary = plist_is_binary(bytes.data(), uint32_t(bytes.size())) != 0;
    const char* refusal = nullptr;
    if (binary) {
        refusal = BinaryPlistRefusal(bytes);
    } else if (bytes.find('\0') != std::string::npos) {
        // XML has no NUL character; the library would keep it inside a text.
        refusal = "holds a NUL byte";
    }
    plist_t root = nullptr;
    if (!refusal) {
        if (binary) {
            plist_from_bin(bytes.data(), uint32_t(bytes.size()), &root);
        } else {
            plist_from_xml(bytes.data(), uint32_t(bytes.size()), &root);
        }
        if (root) refusal = TreeRefusal(root);
    }
    if (refusal) {
        if (root) plist_free(root);
        std::fprintf(stderr, "PlistJson: property list \"%s\" refused: %s\n", source.c_str(), refusal);
        return nullptr;
    }
    return root;
}

bool ParsePlist(const std::string& bytes, Json::Value* value) {
    *value = Json::Value();
    plist_t root = ParsePlistBytes(bytes, "in memory");
    if (!root) return false;
    *value = PlistToJson(root);
    plist_free(root);
    return true;
}

plist_t ReadPlistFile(const std::string& path, bool* damaged) {
    if (damaged) *damaged = false;
    std::string bytes;
    if (!ReadWholeFile(path, &bytes)) return nullptr;
    plist_t root = ParsePlistBytes(bytes, path);
    if (!root && damaged) *damaged = true;
    return root;
}

bool PlistXmlBytes(plist_t root, std::string* bytes) {
    if (!root) return false;
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    if (!xml) return false;
    bytes->assign(xml, length);
    plist_to_xml_free(xml);
    return true;
}

bool WritePlistFile(const std::string& path, plist_t root, mode_t mode) {
    std::string bytes;
    return PlistXmlBytes(root, &bytes) && WriteFileAtomically(path, bytes, mode, 0700);
}

plist_t PlistChildDict(plist_t dict, const std::string& key) {
    plist_t child = plist_dict_get_item(dict, key.c_str());
    if (!child || plist_get_node_type(child) != PLIST_DICT) {
        plist_dict_set_item(dict, key.c_str(), plist_new_dict());
        child = plist_dict_get_item(dict, key.c_str());
    }
    return child;
}
