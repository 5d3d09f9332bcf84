#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CSPKG.h"

// Builders of the bytes a fake game server writes: whole packages through the protocol library,
// and the broken streams a client must survive.
namespace FakePackages {

using Bytes = std::vector<std::uint8_t>;
// Fills the body that the command selects; the body is already constructed for it.
using BodyFill = std::function<void(PkgCS::CSPKGBody& body)>;

// One package at the protocol's current version. Empty when the body does not pack.
Bytes Package(std::uint32_t cmd, std::uint32_t seq, const std::string& openId, const BodyFill& fill = {});
// The packed package `inner` inside a command 161 notification (LZ4 block); empty when it does not fit.
Bytes Compressed(const Bytes& inner, const std::string& openId = "");
// Command 160: the server already has a request with sequence `dupSeq`.
Bytes DuplicateNotice(std::uint32_t dupSeq, const std::string& openId = "");
// Command 2: the server ends the session for `reason`.
Bytes KickOff(std::uint32_t reason, const std::string& openId = "");
// A length word followed by `tail` zero bytes: 0, below the smallest head or past the bound.
Bytes LengthWord(std::uint32_t word, std::size_t tail = 16);
// `n` bytes that no package starts with (a length word far past any bound).
Bytes Garbage(std::size_t n);
// Several pieces written as one.
Bytes Join(const std::vector<Bytes>& pieces);
// Copies text into a record's fixed text field of size bytes, cut to fit and always ended.
void CopyText(char* field, std::size_t size, const std::string& text);
template <std::size_t N>
void CopyText(char (&field)[N], const std::string& text) {
    CopyText(field, N, text);
}

}  // namespace FakePackages
