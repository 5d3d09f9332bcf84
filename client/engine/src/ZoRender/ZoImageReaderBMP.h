#pragma once

#include "ZoImageReader.h"

// The 14-byte file header and the 40-byte information header of a BMP file, as stored.
struct ZoImageHeaderBMP {
    uint16_t mType;
    uint32_t mFileSize;
    uint32_t mReserved;
    uint32_t mOffBits;
    uint32_t mSize;
    int32_t mWidth;
    int32_t mHeight;
    uint16_t mPlanes;
    uint16_t mBitCount;
    uint32_t mCompression;
    uint32_t mSizeImage;
    int32_t mXPelsPerMeter;
    int32_t mYPelsPerMeter;
    uint32_t mClrUsed;
    uint32_t mClrImportant;
};

// Uncompressed BMP files of 4, 8, 24 and 32 bits; palettised images come out as RGB888.
class ZoImageReaderBMP : public ZoImageReader {
public:
    bool ReadFileSupport(const std::string& ext) const override;
    ZoPixelBuffer* ReadFile(ZoStream* stream) override;
    bool ReadHead(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format, uint32_t& faceCount,
                  bool& hasMipmaps) override;

    // Reads and checks both headers. On success the height in the header is made positive, bottomUp
    // tells how the rows lie and a zero colour count of a palettised image becomes 2^bits.
    static bool ReadDesc(ZoStream* stream, ZoImageHeaderBMP& header, ZoPixelFormat& format, uint32_t& faceCount,
                         bool& bottomUp);
};
