/*
 * Codes a header whose extension depends on the base's command and whose length is known only once
 * both parts are packed. Pack therefore writes the parts first and then goes back to fill in the
 * version byte and the length. Unpack peeks at those two fields without moving the cursor, then
 * decodes both parts at the stated version.
 */
#include "TPDUHead.h"

#include "XpkCodec.h"

namespace vxmapi_zo {

namespace {

// The length word follows the counter-size byte, which version 10 headers do not have; there it
// must stand where the base record puts headLength, or it would overwrite bodyLength.
inline std::size_t headLengthOffset(unsigned int version) { return version == 10 ? 3 : 4; }

}  // namespace

int TPDUHead::construct() {
    base.construct();
    // The base must be reset first, because its command selects what the extension constructs.
    ext.construct(base.command);
    return ::PkgCS::kXpkOk;
}

int TPDUHead::pack(::PkgCS::XpkWriteBuf& buf, unsigned int cutVer) const {
    if (!::PkgCS::xpkAdjustCut(&cutVer, kBaseVersion, kCurrentVersion)) {
        return ::PkgCS::kXpkErrVersion;
    }
    // The header need not begin at offset 0 of the buffer, so the later patches are relative to
    // this position.
    const std::size_t start = buf.position;
    int ret = base.pack(buf, cutVer);
    if (ret != ::PkgCS::kXpkOk) {
        return ret;
    }
    if ((ret = ext.pack(base.command, buf, cutVer)) != ::PkgCS::kXpkOk) {
        return ret;
    }
    if ((ret = buf.writeUInt8(static_cast<std::uint8_t>(cutVer), start + 1)) != ::PkgCS::kXpkOk) {
        return ret;
    }
    // With start 100 and the cursor at 121, the length 21 goes to offset 104, or to 103 at version
    // 10.
    return buf.writeUInt32(static_cast<std::uint32_t>(buf.position - start), start + headLengthOffset(cutVer));
}

int TPDUHead::pack(char* block, unsigned long size, unsigned long* used, unsigned int cutVer) const {
    return ::PkgCS::xpkPackBlock(*this, block, size, used, cutVer);
}

int TPDUHead::unpack(::PkgCS::XpkReadBuf& buf, unsigned int cutVer) {
    (void)cutVer;
    // Eight bytes cover the furthest peek below, a four-byte length at offset 4.
    if (buf.getLeftSize() < 8) {
        return ::PkgCS::kXpkErrShortRead;
    }
    std::uint8_t version = 0;
    std::uint32_t headLength = 0;
    int ret = buf.readUInt8(&version, buf.position + 1);
    if (ret != ::PkgCS::kXpkOk) {
        return ret;
    }
    if ((ret = buf.readUInt32(&headLength, buf.position + headLengthOffset(version))) != ::PkgCS::kXpkOk) {
        return ret;
    }
    if (headLength > buf.getLeftSize()) {
        return ::PkgCS::kXpkErrShortRead;
    }
    // Checked after the length, so a header that is both cut short and of an unknown version
    // reports the short read.
    if (version < kBaseVersion || version > kCurrentVersion) {
        return ::PkgCS::kXpkErrGatewayVersion;
    }
    if ((ret = base.unpack(buf, version)) != ::PkgCS::kXpkOk) {
        return ret;
    }
    return ext.unpack(base.command, buf, version);
}

int TPDUHead::unpack(const char* block, unsigned long size, unsigned long* used, unsigned int cutVer) {
    return ::PkgCS::xpkUnpackBlock(*this, block, size, used, cutVer);
}

}  // namespace vxmapi_zo
