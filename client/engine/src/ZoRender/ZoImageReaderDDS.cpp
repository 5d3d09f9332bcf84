/*
 * Reads uncompressed DDS textures, including mip chains and full cube maps, into one pixel buffer.
 * ReadDesc walks the 128 header bytes in file order and refuses unsupported kinds as soon as the
 * deciding field is known. ReadFile then adds up the size of all levels and faces, compares it
 * with what is left in the stream, and only then allocates and reads. ReadHead stops after the
 * header and reports its values.
 */
#include "ZoImageReaderDDS.h"

#include "ZoPixelBuffer.h"
#include "ZoStream.h"

namespace {

constexpr uint32_t kMagic = 0x20534444;  // "DDS "
constexpr uint32_t kHeaderSize = 124;
constexpr uint32_t kRequiredFlags = 0x1007;  // caps, height, width, pixel format
constexpr uint32_t kFlagDepth = 0x800000;
constexpr uint32_t kPfAlphaPixels = 0x1;
constexpr uint32_t kPfFourCC = 0x4;
constexpr uint32_t kPfRGB = 0x40;
constexpr uint32_t kCapsComplex = 0x8;
constexpr uint32_t kCapsTexture = 0x1000;
constexpr uint32_t kCapsMipMap = 0x400000;
constexpr uint32_t kCaps2CubeMap = 0x200;
constexpr uint32_t kCaps2AllFaces = 0xFC00;
constexpr uint32_t kCaps2Volume = 0x200000;

// Puts the first character in the lowest byte, matching a little-endian word read from the file:
// "DXT1" becomes 0x31545844. The casts through uint8_t keep a negative char from spreading its
// sign into the higher bytes.
constexpr uint32_t FourCC(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) | (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8) |
           (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24);
}

// A stored count of 0 still means the base image, so there is at least one level to read.
uint32_t LevelCount(const ZoImageHeaderDDS& h) { return h.mMipMapCount > 0 ? h.mMipMapCount : 1; }

}  // namespace

bool ZoImageReaderDDS::ReadFileSupport(const std::string& ext) const { return ext == ".dds" || ext == ".DDS"; }

bool ZoImageReaderDDS::ReadDesc(ZoStream* stream, ZoImageHeaderDDS& h, ZoPixelFormat& format, uint32_t& faceCount) {
    if (!ReadU32(stream, h.mMagic) || !ReadU32(stream, h.mSize) || !ReadU32(stream, h.mFlags)) {
        return false;
    }
    if (h.mMagic != kMagic || h.mSize != kHeaderSize || (h.mFlags & kRequiredFlags) != kRequiredFlags) {
        return false;
    }
    if (!ReadU32(stream, h.mHeight) || !ReadU32(stream, h.mWidth) || !ReadU32(stream, h.mPitchOrLinearSize) ||
        !ReadU32(stream, h.mDepth)) {
        return false;
    }
    // A depth is refused only when its flag is set; without the flag the field is ignored.
    if ((h.mFlags & kFlagDepth) && h.mDepth != 0) {
        return false;
    }
    // The 44 skipped bytes are the header's eleven reserved words, which lie between the mip count
    // and the pixel format.
    if (!ReadU32(stream, h.mMipMapCount) || !SkipBytes(stream, 44) || !ReadU32(stream, h.mPixelFormatSize) ||
        !ReadU32(stream, h.mPixelFormatFlags) || !ReadU32(stream, h.mFourCC) || !ReadU32(stream, h.mRGBBitCount) ||
        !ReadU32(stream, h.mRBitMask) || !ReadU32(stream, h.mGBitMask) || !ReadU32(stream, h.mBBitMask) ||
        !ReadU32(stream, h.mABitMask)) {
        return false;
    }
    // The format may be set here although the result is false, so callers must not use the outputs
    // after a failure.
    if (h.mPixelFormatFlags & kPfFourCC) {
        if (h.mFourCC == FourCC('D', 'X', 'T', '1')) {
            format = ZoPixelFormat::DXT1;
        } else if (h.mFourCC == FourCC('D', 'X', 'T', '3')) {
            format = ZoPixelFormat::DXT3;
        } else if (h.mFourCC == FourCC('D', 'X', 'T', '5')) {
            format = ZoPixelFormat::DXT5;
        }
        // Block-compressed DDS files are not read.
        return false;
    }
    if (!(h.mPixelFormatFlags & kPfRGB)) {
        return false;
    }
    if (!(h.mPixelFormatFlags & kPfAlphaPixels)) {
        h.mABitMask = 0;
    }
    switch (h.mRGBBitCount) {
        case 8:
            format = ZoPixelFormat::L8;
            break;
        case 16:
            format = ZoPixelFormat::RGBA4444;
            break;
        case 24:
            format = ZoPixelFormat::RGB888;
            break;
        case 32:
            format = ZoPixelFormat::RGBA8888;
            break;
        default:
            return false;
    }
    if (!ReadU32(stream, h.mCaps) || !ReadU32(stream, h.mCaps2)) {
        return false;
    }
    // Any one of the three bits is enough.
    if (!(h.mCaps & (kCapsComplex | kCapsTexture | kCapsMipMap))) {
        return false;
    }
    if (h.mCaps2 & kCaps2Volume) {
        return false;
    }
    const bool cube = (h.mCaps2 & kCaps2CubeMap) != 0;
    // A cube map must have all six faces, which is what lets faceCount be just 1 or 6.
    if (cube && (h.mCaps2 & kCaps2AllFaces) != kCaps2AllFaces) {
        return false;
    }
    // Passes the last three header words; without this the first 12 bytes would be taken as
    // pixels.
    if (!SkipBytes(stream, 12)) {
        return false;
    }
    faceCount = cube ? 6 : 1;
    return SizeAccepted("DDS", h.mWidth, h.mHeight);
}

ZoPixelBuffer* ZoImageReaderDDS::ReadFile(ZoStream* stream) {
    ZoImageHeaderDDS h;
    ZoPixelFormat format;
    uint32_t faceCount = 0;
    if (!ReadDesc(stream, h, format, faceCount)) {
        return nullptr;
    }
    // More levels than a buffer holds would leave the rest of the file misread.
    if (LevelCount(h) > ZoPixelBuffer::kMaxLevels) {
        return nullptr;
    }
    // The whole block must lie in the file; check with 64-bit sizes before allocating.
    const uint64_t ps = format.GetPixelSize();
    uint64_t faceBytes = 0;
    // Each level halves both sides, with 1 as the minimum. A 4 x 2 image of 4 bytes a pixel with 3
    // levels needs 32 + 8 + 4 = 44 bytes a face, or 264 for a cube map.
    for (uint32_t i = 0; i < LevelCount(h); ++i) {
        const uint64_t w = (h.mWidth >> i) ? (h.mWidth >> i) : 1;
        const uint64_t hh = (h.mHeight >> i) ? (h.mHeight >> i) : 1;
        faceBytes += ps * w * hh;
    }
    if (faceBytes * faceCount > BytesLeft(stream)) {
        return nullptr;
    }
    ZoPixelBuffer* buffer = new ZoPixelBuffer(h.mWidth, h.mHeight, format, LevelCount(h), faceCount);
    if (!buffer->IsValid()) {
        buffer->DeleteThis();
        return nullptr;
    }
    // The file stores a whole mip chain, largest level first, before the next face begins, so the
    // face loop must be the outer one. Levels are read as single blocks, without row padding.
    for (uint32_t face = 0; face < faceCount; ++face) {
        for (uint32_t level = 0; level < buffer->mLevelCount; ++level) {
            if (!ReadBytes(stream, (*buffer)(0, 0, level, face), buffer->GetLevelSize(level))) {
                buffer->DeleteThis();
                return nullptr;
            }
        }
    }
    return buffer;
}

// Success here does not promise that ReadFile will succeed: neither the level limit nor the
// stream's remaining length is checked.
bool ZoImageReaderDDS::ReadHead(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format,
                                uint32_t& faceCount, bool& hasMipmaps) {
    ZoImageHeaderDDS h;
    if (!ReadDesc(stream, h, format, faceCount)) {
        return false;
    }
    width = h.mWidth;
    height = h.mHeight;
    // Both capability bits are needed as well as the count: caps 0x401008 with 5 levels gives
    // true, with 1 level false.
    hasMipmaps = (h.mCaps & kCapsComplex) && (h.mCaps & kCapsMipMap) && h.mMipMapCount != 1;
    return true;
}
