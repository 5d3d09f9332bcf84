#pragma once

#include "ZoImageReader.h"

// GIF files through giflib: the first image only, as RGBA8888 of the logical screen's size with
// alpha 255 (transparency and further frames are ignored).
class ZoImageReaderGIF : public ZoImageReader {
public:
    bool ReadFileSupport(const std::string& ext) const override;
    ZoPixelBuffer* ReadFile(ZoStream* stream) override;
    // The header is not read on its own: always false.
    bool ReadHead(ZoStream* stream, uint32_t& width, uint32_t& height, ZoPixelFormat& format, uint32_t& faceCount,
                  bool& hasMipmaps) override;
};
