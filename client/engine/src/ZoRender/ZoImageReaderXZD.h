#pragma once

#include "ZoImageReader.h"

// The engine's XZD files: a 32-byte header and raw rows, top row first, without padding.
class ZoImageReaderXZD : public ZoImageReader {
public:
    static constexpr uint32_t kMagic = 0x20534444;  // "DDS "
    static constexpr uint32_t kVersion = 0x00010001;
    static constexpr uint32_t kHeaderSize = 32;

    bool ReadFileSupport(const std::string& ext) const override;
    // An unknown pixel kind gives a buffer of format 0 without pixel bytes (an empty texture).
    ZoPixelBuffer* ReadFile(ZoStream* stream) override;
    bool ReadHead(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format, uint32_t& faceCount,
                  bool& hasMipmaps) override;

private:
    static bool ReadDesc(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format);
};
