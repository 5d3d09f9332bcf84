#include "XpkCodec.h"

namespace PkgCS {

namespace {

// Length of a text that may lack its terminator within `limit` bytes; all `limit` bytes must be readable.
std::size_t boundedLength(const char* text, std::size_t limit) {
    const void* nul = std::memchr(text, '\0', limit);
    return nul == nullptr ? limit : static_cast<std::size_t>(static_cast<const char*>(nul) - text);
}

}  // namespace

int xpkWriteString(XpkWriteBuf& buf, const char* text, std::size_t size) {
    // A field that is not terminated within its size travels cut to size - 1 characters, as if its
    // last byte were the terminator; pack is const, so the record itself is not changed.
    const std::size_t textLength = boundedLength(text, size - 1);
    const std::size_t lengthSlot = buf.position;
    int ret = buf.reserve(4);
    if (ret != kXpkOk) {
        return ret;
    }
    const std::size_t start = buf.position;
    if (buf.getLeftSize() < textLength + 1) {
        return kXpkErrNoSpace;
    }
    if ((ret = buf.writeBytes(text, textLength)) != kXpkOk || (ret = buf.writeUInt8(0)) != kXpkOk) {
        return ret;
    }
    return buf.writeUInt32(static_cast<std::uint32_t>(buf.position - start), lengthSlot);
}

int xpkReadString(XpkReadBuf& buf, char* text, std::size_t size) {
    std::uint32_t length;
    int ret = buf.readUInt32(&length);
    if (ret != kXpkOk) {
        return ret;
    }
    if (length > buf.getLeftSize()) {
        return kXpkErrShortRead;
    }
    if (length > size) {
        return kXpkErrStringTooLong;
    }
    if (length == 0) {
        return kXpkErrStringEmpty;
    }
    if ((ret = buf.readBytes(text, length)) != kXpkOk) {
        return ret;
    }
    if (text[length - 1] != '\0' || boundedLength(text, length) != length - 1) {
        // Keep the field terminated even though the caller is expected to discard the record.
        text[length - 1] = '\0';
        return kXpkErrStringEnd;
    }
    return kXpkOk;
}

void xpkSetString(char* text, std::size_t size, const char* value) {
    std::memset(text, 0, size);
    for (std::size_t i = 0; i + 1 < size && value[i] != '\0'; ++i) {
        text[i] = value[i];
    }
}

}  // namespace PkgCS
