#pragma once

#include "ZoImageReader.h"

// Baseline and progressive JPEG files of one (grey) or three (colour) components, through libjpeg;
// the result is always RGBA8888 with alpha 255.
class ZoImageReaderJPG : public ZoImageReader {
public:
    bool ReadFileSupport(const std::string& ext) const override;
    ZoPixelBuffer* ReadFile(ZoStream* stream) override;
    // The header is not read on its own: always false.
    bool ReadHead(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format, uint32_t& faceCount,
                  bool& hasMipmaps) override;
};
