#pragma once

#include "ZoImageReader.h"

// The fields of a DDS header that the reader uses, as stored (the magic word included).
struct ZoImageHeaderDDS {
    uint32_t mMagic;
    uint32_t mSize;
    uint32_t mFlags;
    uint32_t mHeight;
    uint32_t mWidth;
    uint32_t mPitchOrLinearSize;
    uint32_t mDepth;
    uint32_t mMipMapCount;
    uint32_t mPixelFormatSize;
    uint32_t mPixelFormatFlags;
    uint32_t mFourCC;
    uint32_t mRGBBitCount;
    uint32_t mRBitMask;
    uint32_t mGBitMask;
    uint32_t mBBitMask;
    uint32_t mABitMask;
    uint32_t mCaps;
    uint32_t mCaps2;
};

// Uncompressed DDS files (8, 16, 24 and 32 bits a pixel), with mip-maps and cube maps; the pixel
// bytes are taken as they lie. Compressed and volume textures are rejected.
class ZoImageReaderDDS : public ZoImageReader {
public:
    bool ReadFileSupport(const std::string& ext) const override;
    ZoPixelBuffer* ReadFile(ZoStream* stream) override;
    bool ReadHead(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format, uint32_t& faceCount,
                  bool& hasMipmaps) override;

    // Reads and checks the header, leaving the stream at the first pixel byte.
    static bool ReadDesc(ZoStream* stream, ZoImageHeaderDDS& header, ZoPixelFormat& format, uint32_t& faceCount);
};
