#pragma once

#include <cstddef>

#include "GatewayRecords.h"
#include "XpkBuf.h"

namespace vxmapi_zo {

// The connection gateway's frame header: the base part, then the extension that the base's command
// selects. Its pack writes the version byte and the header length itself, so the values of
// base.version and base.headLength in memory never reach the wire; bodyLength does.
struct TPDUHead {
    TPDUBase base;
    TPDUExt ext;

    static constexpr unsigned int kBaseVersion = 10;
    static constexpr unsigned int kCurrentVersion = 14;
    static constexpr std::size_t kMaxPackedSize = TPDUBase::kMaxPackedSize + TPDUExt::kMaxPackedSize;

    int construct();
    // Packs at the cut-off (0 or above 14 meaning 14; below 10 is kXpkErrVersion, nothing written).
    int pack(::PkgCS::XpkWriteBuf& buf, unsigned int cutVer) const;
    int pack(char* block, unsigned long size, unsigned long* used, unsigned int cutVer) const;
    // Reads a header at the version its own version byte states; cutVer is not used. The stated
    // header length is checked against the bytes at hand before any field is read.
    int unpack(::PkgCS::XpkReadBuf& buf, unsigned int cutVer);
    int unpack(const char* block, unsigned long size, unsigned long* used, unsigned int cutVer);
};

}  // namespace vxmapi_zo
