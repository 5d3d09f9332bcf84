#pragma once

#include <cstdint>

class ZoStream;

// The JPEG decoder's view of an engine stream.
class ZoJpegDecoderSteam {
public:
    // The stream is not owned and must outlive this object.
    explicit ZoJpegDecoderSteam(ZoStream* stream) : mStream(stream) {}

    // Reads up to maxCount bytes into buffer; sets *eof when nothing was read. Returns the count read.
    int read(uint8_t* buffer, int maxCount, bool* eof);

private:
    ZoStream* mStream;
};
