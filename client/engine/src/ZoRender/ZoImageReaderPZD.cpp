/*
 * Reads a PNG picture that sits behind a fixed-size header, by skipping the header and giving the
 * rest of the stream to the shared PNG decoder, whole or in bands.
 */
#include "ZoImageReaderPZD.h"

#include "ZoPngDecode.h"

bool ZoImageReaderPZD::ReadFileSupport(const std::string& ext) const { return ext == ".pzd" || ext == ".PZD"; }

ZoPixelBuffer* ZoImageReaderPZD::ReadFile(ZoStream* stream) {
    if (!SkipBytes(stream, kHeaderSize)) {
        return nullptr;
    }
    return ZoDecodePng(stream, BytesLeft(stream));
}

bool ZoImageReaderPZD::ReadHead(ZoStream*, uint32_t&, uint32_t&, ZoPixelFormat&, uint32_t&, bool&) { return false; }

bool ZoImageReaderPZD::ReadFileInBands(ZoStream* stream, ZoImageBands& bands) {
    // The && order matters: BytesLeft must be taken after the skip.
    return SkipBytes(stream, kHeaderSize) && ZoDecodePngInBands(stream, BytesLeft(stream), bands);
}
