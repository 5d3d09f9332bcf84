#pragma once

#include "ZoImageReader.h"

// The engine's PZD files: a 32-byte header the resource tools fill (never read here) and then a
// complete PNG stream.
class ZoImageReaderPZD : public ZoImageReader {
public:
    static constexpr uint32_t kHeaderSize = 32;

    bool ReadFileSupport(const std::string& ext) const override;
    ZoPixelBuffer* ReadFile(ZoStream* stream) override;
    bool ReadFileInBands(ZoStream* stream, ZoImageBands& bands) override;
    // The header is not read: always false.
    bool ReadHead(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format, uint32_t& faceCount,
                  bool& hasMipmaps) override;
};
