#pragma once

#include <cstdint>

class ZoImageBands;
class ZoPixelBuffer;
class ZoStream;

// Decodes one PNG stream from the stream's position (shared by the PNG and PZD readers).
// 8-bit and smaller depths only: RGBA gives RGBA8888, grey with alpha LA88, palette and RGB give
// RGBA8888 with a transparency chunk and RGB888 without, grey gives LA88 with one and L8 without.
// bytesLeft bounds how large an image the compressed data can hold (UINT64_MAX when unknown).
// Returns a new one-level buffer owned by the caller, or null for a rejected or corrupt stream.
ZoPixelBuffer* ZoDecodePng(ZoStream* stream, uint64_t bytesLeft);

// The same decode into bands of at most kPngBandRows rows, the image never held whole (an
// interlaced one is, its rows being complete only at the last pass, and goes as one band). False
// for a rejected or corrupt stream, or when bands stopped the decode.
constexpr uint32_t kPngBandRows = 32;
bool ZoDecodePngInBands(ZoStream* stream, uint64_t bytesLeft, ZoImageBands& bands);
