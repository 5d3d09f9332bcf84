/*
 * Loads PVR pictures into a ZoPixelBuffer. ReadFile and ReadHead both start with ReadDesc, which
 * consumes the header and settles the pixel format, leaving the stream at the first pixel byte.
 * ReadFile then checks the claimed sizes against the bytes left, allocates the buffer and fills it
 * level by level, largest first. The stream is not rewound on failure, so a caller that wants to
 * try again must reposition it.
 */
#include "ZoImageReaderPVR.h"

#include "ZoPixelBuffer.h"
#include "ZoStream.h"

namespace {

constexpr uint32_t kTag = 0x21525650;  // "PVR!"

}  // namespace

bool ZoImageReaderPVR::ReadFileSupport(const std::string& ext) const { return ext == ".pvr" || ext == ".PVR"; }

bool ZoImageReaderPVR::ReadDesc(ZoStream* stream, ZoImageHeaderPVR& h, ZoPixelFormat& format, uint32_t& faceCount) {
    // The order of the pointers is the order of the words in the file: height comes before width,
    // and the tag is the twelfth word.
    uint32_t* words[] = {&h.mHeaderSize, &h.mHeight,       &h.mWidth,       &h.mMipMapCount, &h.mFlags,
                         &h.mDataSize,   &h.mBitsPerPixel, &h.mRedMask,     &h.mGreenMask,   &h.mBlueMask,
                         &h.mAlphaMask,  &h.mTag,          &h.mSurfaceCount};
    for (uint32_t* word : words) {
        if (!ReadU32(stream, *word)) {
            return false;
        }
    }
    if (h.mTag != kTag) {
        return false;
    }
    // The flags name only the PVRTC bit depth; a nonzero alpha mask picks the RGBA variant.
    const bool alpha = h.mAlphaMask != 0;
    // Only the low byte holds the pixel type, so flag bits above it do not affect the choice.
    switch (h.mFlags & 0xFF) {
        case 0x10:
            format = ZoPixelFormat::RGBA4444;
            break;
        case 0x11:
            format = ZoPixelFormat::RGBA5551;
            break;
        case 0x12:
            format = ZoPixelFormat::RGBA8888;
            break;
        case 0x13:
            format = ZoPixelFormat::RGB565;
            break;
        case 0x15:
            format = ZoPixelFormat::RGB888;
            break;
        case 0x18:
            format = alpha ? ZoPixelFormat::PVRTC2_RGBA : ZoPixelFormat::PVRTC2_RGB;
            break;
        case 0x19:
            format = alpha ? ZoPixelFormat::PVRTC4_RGBA : ZoPixelFormat::PVRTC4_RGB;
            break;
        default:
            return false;
    }
    faceCount = 1;
    return SizeAccepted("PVR", h.mWidth, h.mHeight);
}

ZoPixelBuffer* ZoImageReaderPVR::ReadFile(ZoStream* stream) {
    ZoImageHeaderPVR h;
    ZoPixelFormat format;
    uint32_t faceCount = 0;
    if (!ReadDesc(stream, h, format, faceCount)) {
        return nullptr;
    }
    // A count past what a buffer holds (or one that wraps to 0 and would ask for a full chain) is
    // not a real file.
    if (h.mMipMapCount >= ZoPixelBuffer::kMaxLevels) {
        return nullptr;
    }
    // The header's count leaves out the full-size level: a count of 3 means 4 levels.
    const uint32_t levels = h.mMipMapCount + 1;
    const bool compressed = format.IsCompressed();
    uint64_t total = 0;
    for (uint32_t i = 0; i < levels; ++i) {
        const uint64_t w = (h.mWidth >> i) ? (h.mWidth >> i) : 1;
        const uint64_t hh = (h.mHeight >> i) ? (h.mHeight >> i) : 1;
        const uint64_t size = format.GetPixelSize() * w * hh;
        // For compressed formats the product is in bits, hence the shift: 8 x 8 pixels at 4 bits
        // make 256 bits, or 32 bytes.
        total += compressed ? size >> 3 : size;
    }
    // Comparing before allocating keeps a short file with huge claimed dimensions from costing a
    // large block.
    if (total > BytesLeft(stream)) {
        return nullptr;
    }
    ZoPixelBuffer* buffer = new ZoPixelBuffer(h.mWidth, h.mHeight, format, levels, 1);
    if (!buffer->IsValid()) {
        buffer->DeleteThis();
        return nullptr;
    }
    bool ok = true;
    for (uint32_t level = 0; ok && level < levels; ++level) {
        // Compressed levels have no addressable rows (the buffer's operator() returns null for
        // them), so each is read as one block.
        if (compressed) {
            ok = ReadBytes(stream, buffer->mData + buffer->mOffsets[level], buffer->GetLevelSize(level));
            continue;
        }
        const uint32_t rowBytes = buffer->mPixelSize * buffer->mWidths[level];
        // The first row in the file goes to the highest y: with height 4 the rows are filled 3, 2,
        // 1, 0. Testing before the decrement lets the unsigned y reach 0 and stop.
        for (uint32_t y = buffer->mHeights[level]; ok && y-- > 0;) {
            ok = ReadBytes(stream, (*buffer)(0, y, level, 0), rowBytes);
        }
    }
    if (!ok) {
        buffer->DeleteThis();
        return nullptr;
    }
    return buffer;
}

bool ZoImageReaderPVR::ReadHead(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format,
                                uint32_t& faceCount, bool& hasMipmaps) {
    ZoImageHeaderPVR h;
    if (!ReadDesc(stream, h, format, faceCount)) {
        return false;
    }
    width = h.mWidth;
    height = h.mHeight;
    hasMipmaps = h.mMipMapCount > 1;
    return true;
}
