/*
 * Turns a command, sequence and body into the bytes of a packed package, and makes malformed
 * streams by hand. Compressed, DuplicateNotice and KickOff go through Package with sequence 0 and
 * a fill function for their body, so a failed pack reaches the caller as an empty vector.
 * LengthWord and Garbage bypass the protocol library. No state is kept between calls.
 */
#include "FakePackages.h"

#include <cstring>
#include <memory>

#include "CSCompress.h"

namespace FakePackages {

Bytes Package(std::uint32_t cmd, std::uint32_t seq, const std::string& openId, const BodyFill& fill) {
    // A package holds the largest body of the table: keep it off the stack.
    auto pkg = std::make_unique<PkgCS::CSPKG>();
    pkg->construct();
    pkg->head.command = cmd;
    pkg->head.protocolVersion = static_cast<std::uint16_t>(PkgCS::kProtocolVersion);
    std::strncpy(pkg->head.openId, openId.c_str(), sizeof pkg->head.openId - 1);
    pkg->head.sequence = seq;
    // The body must be constructed for the command before fill writes to it; an empty fill leaves
    // it as constructed.
    pkg->body.construct(cmd);
    if (fill) fill(pkg->body);

    // The buffer starts at the largest packed size and is cut to what pack reports as used.
    Bytes out(PkgCS::CSPKG::kMaxPackedSize);
    unsigned long used = 0;
    if (pkg->pack(reinterpret_cast<char*>(out.data()), out.size(), &used, 0) != 0) return {};
    out.resize(used);
    return out;
}

Bytes Compressed(const Bytes& inner, const std::string& openId) {
    auto ntf = std::make_unique<PkgCS::CSCompressedNtf>();
    if (PkgCS::compressPackage(reinterpret_cast<const char*>(inner.data()), inner.size(), *ntf) != 0) return {};
    // Package builds a body of its own, so the compressed block is copied across, and only its
    // used length.
    return Package(PkgCS::kCmdCompressedNtf, 0, openId, [&](PkgCS::CSPKGBody& body) {
        body.CSCompressedNtf.compressedLength = ntf->compressedLength;
        std::memcpy(body.CSCompressedNtf.compressedData, ntf->compressedData,
                    static_cast<std::size_t>(ntf->compressedLength));
    });
}

Bytes DuplicateNotice(std::uint32_t dupSeq, const std::string& openId) {
    return Package(PkgCS::kCmdDuplicateSequenceNtf, 0, openId,
                   [dupSeq](PkgCS::CSPKGBody& body) { body.value160 = dupSeq; });
}

Bytes KickOff(std::uint32_t reason, const std::string& openId) {
    return Package(PkgCS::kCmdKickOffNtf, 0, openId, [reason](PkgCS::CSPKGBody& body) { body.CSKickOffNtf = reason; });
}

Bytes LengthWord(std::uint32_t word, std::size_t tail) {
    // High byte first: 0x00000100 becomes 00 00 01 00.
    Bytes out{static_cast<std::uint8_t>(word >> 24), static_cast<std::uint8_t>(word >> 16),
              static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word)};
    out.resize(4 + tail, 0);
    return out;
}

Bytes Garbage(std::size_t n) {
    Bytes out(n);
    // A repeatable pattern, so a failing run can be replayed: bytes 1 and 2 are always 0x80 and
    // 0xEF.
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 37));
    // The first byte alone makes the length word larger than any package.
    if (n > 0) out[0] = 0xFF;
    return out;
}

Bytes Join(const std::vector<Bytes>& pieces) {
    Bytes out;
    for (const Bytes& p : pieces) out.insert(out.end(), p.begin(), p.end());
    return out;
}

void CopyText(char* field, std::size_t size, const std::string& text) {
    if (size == 0) return;
    std::strncpy(field, text.c_str(), size - 1);
    field[size - 1] = '\0';
}

}  // namespace FakePackages
