#pragma once

#include <cctype>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "XpkBuf.h"

namespace PkgCSTest {

using Bytes = std::vector<std::uint8_t>;

// Hex digits with free spacing; "#" starts a comment to the end of the line.
inline Bytes fromHex(const std::string& text) {
    Bytes out;
    int high = -1;
    bool comment = false;
    for (char c : text) {
        if (c == '\n') {
            comment = false;
            continue;
        }
        if (comment || std::isspace(static_cast<unsigned char>(c))) {
            continue;
        }
        if (c == '#') {
            comment = true;
            continue;
        }
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

// A golden vector under testdata/protocol.
inline Bytes goldenVector(const std::string& name) {
    std::ifstream in(std::string(VEYGAME_TESTDATA_DIR) + "/protocol/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return fromHex(text.str());
}

inline Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

inline Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

inline Bytes u8(std::uint8_t v) { return {v}; }
inline Bytes u16(std::uint16_t v) { return {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)}; }
inline Bytes u32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}
inline Bytes u64(std::uint64_t v) {
    return cat({u32(static_cast<std::uint32_t>(v >> 32)), u32(static_cast<std::uint32_t>(v))});
}
// A string on the wire: its length counting the NUL, the text and the NUL.
inline Bytes str(const std::string& s) { return cat({u32(static_cast<std::uint32_t>(s.size() + 1)), text(s), u8(0)}); }

// Packs a record into a roomy block; the result code goes to *ret.
template <typename R>
Bytes pack(const R& record, unsigned int cutVer, int* ret = nullptr, std::size_t room = 1 << 20) {
    std::vector<char> block(room);
    PkgCS::XpkWriteBuf buf(block.data(), block.size());
    const int r = record.pack(buf, cutVer);
    if (ret != nullptr) {
        *ret = r;
    }
    return Bytes(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(buf.position));
}

// Unpacks a record from bytes; the bytes read go to *used.
template <typename R>
int unpack(R& record, const Bytes& bytes, unsigned int cutVer, std::size_t* used = nullptr) {
    PkgCS::XpkReadBuf buf(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const int r = record.unpack(buf, cutVer);
    if (used != nullptr) {
        *used = buf.position;
    }
    return r;
}

// A record on the heap (some are too large for the stack), set to its defaults.
template <typename R>
std::unique_ptr<R> make() {
    auto r = std::make_unique<R>();
    r->construct();
    return r;
}

// Unpacks bytes into a fresh record at the current version; returns the codec's result.
template <typename R>
int unpackFresh(const Bytes& wire) {
    auto r = make<R>();
    return unpack(*r, wire, 0);
}

// A row of a table of bad input: the wire bytes, the unpack that reads them into a fresh record
// (usually unpackFresh), and the code it must return.
struct UnpackCase {
    const char* what;
    Bytes wire;
    int (*run)(const Bytes&);
    int expected;
};

}  // namespace PkgCSTest
