/*
 * Encodes and decodes a package as a head followed by the body its command selects. The same
 * selector drives construct, pack and unpack of the body, so the head must hold its command before
 * the body is touched.
 */
#include "CSPKG.h"

#include "XpkCodec.h"

namespace PkgCS {

namespace {

// The head's command selects the body as an unsigned value.
inline long long bodySelector(const CSPKGHead& head) { return static_cast<long long>(head.command); }

}  // namespace

int CSPKG::construct() {
    head.construct();
    body.construct(0);
    return kXpkOk;
}

int CSPKG::pack(XpkWriteBuf& buf, unsigned int cutVer) const {
    const std::size_t start = buf.position;
    if (cutVer == 0 || cutVer > kProtocolVersion) {
        cutVer = kProtocolVersion;
    }
    int ret = head.pack(buf, cutVer);
    if (ret != kXpkOk) {
        return ret;
    }
    if ((ret = body.pack(bodySelector(head), buf, cutVer)) != kXpkOk) {
        return ret;
    }
    // The length is known only after the body is written, so it is stored last, at the package's
    // start. Counting from start leaves out bytes already in the buffer.
    return buf.writeUInt32(static_cast<std::uint32_t>(buf.position - start), start);
}

int CSPKG::pack(char* block, unsigned long size, unsigned long* used, unsigned int cutVer) const {
    return xpkPackBlock(*this, block, size, used, cutVer);
}

int CSPKG::unpack(XpkReadBuf& buf, unsigned int cutVer) {
    int ret = head.unpack(buf, cutVer);
    if (ret != kXpkOk) {
        return ret;
    }
    // The command is known only once the head is read, so the body is constructed here, before its
    // fields are filled.
    body.construct(bodySelector(head));
    return body.unpack(bodySelector(head), buf, cutVer);
}

int CSPKG::unpack(const char* block, unsigned long size, unsigned long* used, unsigned int cutVer) {
    return xpkUnpackBlock(*this, block, size, used, cutVer);
}

}  // namespace PkgCS
