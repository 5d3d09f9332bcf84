/*
 * Loads XZD pictures as single-level, single-face buffers. ReadDesc consumes and checks the header
 * for both ReadFile and ReadHead; ReadFile then goes on to read the rows that follow it.
 */
#include "ZoImageReaderXZD.h"

#include "ZoPixelBuffer.h"
#include "ZoStream.h"

namespace {

// Assembles the bytes lowest first, whatever the host's byte order or alignment: 44 44 53 20 (hex)
// gives 0x20534444, which is kMagic.
uint32_t Word(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

bool ZoImageReaderXZD::ReadFileSupport(const std::string& ext) const { return ext == ".xzd" || ext == ".XZD"; }

bool ZoImageReaderXZD::ReadDesc(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format) {
    uint8_t header[kHeaderSize];
    if (!ReadBytes(stream, header, kHeaderSize)) {
        return false;
    }
    if (Word(header) != kMagic || Word(header + 4) != kVersion) {
        return false;
    }
    switch (Word(header + 12)) {
        case 1:
            format = ZoPixelFormat::L8;
            break;
        case 2:
            format = ZoPixelFormat::RGBA5551;
            break;
        case 3:
            format = ZoPixelFormat::RGB888;
            break;
        case 4:
            format = ZoPixelFormat::RGBA8888;
            break;
        // An unknown kind is not a failure: the dimensions are still returned, with format NONE.
        default:
            format = ZoPixelFormat::NONE;
            break;
    }
    width = Word(header + 16);
    height = Word(header + 20);
    return SizeAccepted("XZD", width, height);
}

ZoPixelBuffer* ZoImageReaderXZD::ReadFile(ZoStream* stream) {
    uint32_t width = 0;
    uint32_t height = 0;
    ZoPixelFormat format;
    if (!ReadDesc(stream, width, height, format)) {
        return nullptr;
    }
    // Widened to 64 bits before multiplying, so that the comparison with the bytes left does not
    // use a product wrapped at 32 bits.
    const uint64_t rowBytes = static_cast<uint64_t>(format.GetPixelSize()) * width;
    if (rowBytes * height > BytesLeft(stream)) {
        return nullptr;
    }
    ZoPixelBuffer* buffer = new ZoPixelBuffer(width, height, format, 1, 1);
    if (!buffer->IsValid()) {
        buffer->DeleteThis();
        return nullptr;
    }
    // With format NONE a row has no bytes, and the rowBytes test skips the loop instead of making
    // an empty read for each row.
    for (uint32_t y = 0; y < height && rowBytes > 0; ++y) {
        if (!ReadBytes(stream, (*buffer)(0, y, 0, 0), rowBytes)) {
            buffer->DeleteThis();
            return nullptr;
        }
    }
    return buffer;
}

bool ZoImageReaderXZD::ReadHead(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format,
                                uint32_t& faceCount, bool& hasMipmaps) {
    if (!ReadDesc(stream, width, height, format)) {
        return false;
    }
    faceCount = 1;
    hasMipmaps = false;
    return true;
}
