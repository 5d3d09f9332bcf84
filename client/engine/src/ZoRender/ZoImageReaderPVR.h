#pragma once

#include "ZoImageReader.h"

// The 52-byte legacy (version 2) PVR header: thirteen little-endian 32-bit words.
struct ZoImageHeaderPVR {
    uint32_t mHeaderSize;
    uint32_t mHeight;
    uint32_t mWidth;
    uint32_t mMipMapCount;
    uint32_t mFlags;
    uint32_t mDataSize;
    uint32_t mBitsPerPixel;
    uint32_t mRedMask;
    uint32_t mGreenMask;
    uint32_t mBlueMask;
    uint32_t mAlphaMask;
    uint32_t mTag;
    uint32_t mSurfaceCount;
};

// PVR files with the legacy header: uncompressed 16-, 24- and 32-bit pixels (rows stored bottom-up)
// and PVRTC 2- and 4-bit data (read whole). Whether the GPU can take PVRTC is the texture's concern.
class ZoImageReaderPVR : public ZoImageReader {
public:
    bool ReadFileSupport(const std::string& ext) const override;
    ZoPixelBuffer* ReadFile(ZoStream* stream) override;
    bool ReadHead(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format, uint32_t& faceCount,
                  bool& hasMipmaps) override;

    static bool ReadDesc(ZoStream* stream, ZoImageHeaderPVR& header, ZoPixelFormat& format, uint32_t& faceCount);
};
