#pragma once

#include "ZoImageReader.h"

// PNG files of 8 bits a channel or less, through libpng.
class ZoImageReaderPNG : public ZoImageReader {
public:
    bool ReadFileSupport(const std::string& ext) const override;
    ZoPixelBuffer* ReadFile(ZoStream* stream) override;
    bool ReadFileInBands(ZoStream* stream, ZoImageBands& bands) override;
    // The header is not read on its own: always false.
    bool ReadHead(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format, uint32_t& faceCount,
                  bool& hasMipmaps) override;
};
