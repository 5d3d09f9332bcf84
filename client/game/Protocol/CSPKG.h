#pragma once

#include <cstddef>
#include <cstdint>

#include "EnvelopeRecords.h"
#include "XpkBuf.h"

namespace PkgCS {

// The game-server protocol's current version: every package is packed and unpacked at it.
constexpr unsigned int kProtocolVersion = 123;

// The game-server session's block for one unpacked body, and for one packed package.
constexpr std::size_t kSessionBodyBufferSize = 0x60000;

// One game-server package: the head, then the body that the head's command selects. Both are
// plain in-place records, so a package is copied byte for byte.
struct CSPKG {
    CSPKGHead head;
    CSPKGBody body;

    // Largest encoding of any described command.
    static constexpr std::size_t kMaxPackedSize = CSPKGHead::kMaxPackedSize + CSPKGBody::kMaxPackedSize;

    // The head's defaults (magic 888); the body is left as it is until a command selects a member.
    int construct();
    // Packs head and body at the cut-off (0 or above 123 meaning 123) and fills in packageLength
    // with the bytes written. Returns 0 or the first codec error.
    int pack(XpkWriteBuf& buf, unsigned int cutVer) const;
    int pack(char* block, unsigned long size, unsigned long* used, unsigned int cutVer) const;
    // Unpacks the head, constructs the body for the head's command and unpacks it.
    int unpack(XpkReadBuf& buf, unsigned int cutVer);
    int unpack(const char* block, unsigned long size, unsigned long* used, unsigned int cutVer);
};

// Every record of the command table, at its largest, fits the session's block unpacked and packed.
static_assert(sizeof(CSPKGBody) <= kSessionBodyBufferSize, "a body record outgrows the session's buffer");
static_assert(CSPKG::kMaxPackedSize <= kSessionBodyBufferSize, "a package outgrows the session's buffer");

}  // namespace PkgCS
