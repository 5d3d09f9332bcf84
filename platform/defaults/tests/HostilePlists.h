#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Property lists that readers must refuse, written byte by byte so that no deep tree is built on
// the way.
namespace HostilePlists {

// One object of a binary property list: its marker and payload; refs are object numbers, written
// as 4-byte references after the marker.
struct BinaryObject {
    std::string head;
    std::vector<uint32_t> refs;
};

inline void PutBigEndian(std::string& out, uint64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) out += char((value >> (8 * i)) & 0xFF);
}

// A binary property list of the objects (offsets and references 4 bytes wide), object top first.
inline std::string Binary(const std::vector<BinaryObject>& objects, uint64_t top = 0) {
    std::string out = "bplist00";
    std::vector<uint64_t> offsets;
    for (const BinaryObject& object : objects) {
        offsets.push_back(out.size());
        out += object.head;
        for (uint32_t ref : object.refs) PutBigEndian(out, ref, 4);
    }
    const uint64_t table = out.size();
    for (uint64_t offset : offsets) PutBigEndian(out, offset, 4);
    out += std::string(6, '\0');
    out += char(4);
    out += char(4);
    PutBigEndian(out, objects.size(), 8);
    PutBigEndian(out, top, 8);
    PutBigEndian(out, table, 8);
    return out;
}

// An array marker for count references (count below 15).
inline std::string ArrayHead(int count) { return std::string(1, char(0xA0 | count)); }
// An ASCII string object.
inline BinaryObject Text(const std::string& text) { return {std::string(1, char(0x50 | text.size())) + text, {}}; }

// A UTF-16 string object (fewer than 15 code units).
inline BinaryObject Utf16Text(const std::u16string& text) {
    std::string head(1, char(0x60 | text.size()));
    for (char16_t unit : text) PutBigEndian(head, unit, 2);
    return {head, {}};
}
// A dictionary marker for count entries (count below 15); its refs are the keys, then the values.
inline std::string DictionaryHead(int count) { return std::string(1, char(0xD0 | count)); }

// depth arrays, each holding the next; the innermost holds the text "end".
inline std::string BinaryNested(int depth) {
    std::vector<BinaryObject> objects;
    for (int i = 0; i < depth; ++i) objects.push_back({ArrayHead(1), {uint32_t(i + 1)}});
    objects.push_back(Text("end"));
    return Binary(objects);
}

inline std::string XmlNested(int depth) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
    for (int i = 0; i < depth; ++i) text += "<array>";
    text += "<string>end</string>";
    for (int i = 0; i < depth; ++i) text += "</array>";
    return text + "</plist>\n";
}

// A dictionary {"key": value} in XML.
inline std::string XmlDictionary(const std::string& value) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>key</key>" + value +
           "</dict></plist>\n";
}

}  // namespace HostilePlists
