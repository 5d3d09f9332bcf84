/*
 * Connects the image reader interface to the PNG decoding functions, passing each the stream and
 * its remaining byte count; ReadHead always fails, leaving its outputs untouched.
 */
#include "ZoImageReaderPNG.h"

#include "ZoPngDecode.h"

bool ZoImageReaderPNG::ReadFileSupport(const std::string& ext) const { return ext == ".png" || ext == ".PNG"; }

ZoPixelBuffer* ZoImageReaderPNG::ReadFile(ZoStream* stream) { return ZoDecodePng(stream, BytesLeft(stream)); }

bool ZoImageReaderPNG::ReadFileInBands(ZoStream* stream, ZoImageBands& bands) {
    return ZoDecodePngInBands(stream, BytesLeft(stream), bands);
}

bool ZoImageReaderPNG::ReadHead(ZoStream*, uint32_t&, uint32_t&, ZoPixelFormat&, uint32_t&, bool&) { return false; }
