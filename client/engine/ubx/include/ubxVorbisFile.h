#pragma once

// The callbacks vorbisfile would otherwise define in every file that includes it read straight from
// the C library; the engine reads through the platform file layer instead.
#ifndef OV_EXCLUDE_STATIC_CALLBACKS
#define OV_EXCLUDE_STATIC_CALLBACKS
#endif
#include <vorbis/vorbisfile.h>

#include <cstdint>

#include "ubxFile.h"

// Opens an Ogg Vorbis decoder on an open platform file, which the decoder then owns: it is closed
// by ov_clear, or at once when the open fails. initial holds initialBytes already read from the
// file (null and 0 for none). Returns vorbisfile's result (0 on success).
int ov_open_ubx(ubxFile* file, OggVorbis_File* vorbis, const char* initial, long initialBytes);
// Opens path ("rb", update folder first) and a decoder on it. -1 when the file does not open,
// otherwise the decoder's result (0 on success).
int ov_ubxFileOpen(const char* path, OggVorbis_File* vorbis);
// Decodes up to size bytes of 16-bit signed little-endian PCM into out with repeated ov_read calls
// until the buffer is full or the stream ends. A hole in the stream is skipped; any other error
// ends the data. Returns the bytes decoded.
uint32_t ubxVorbisRead(OggVorbis_File* vorbis, uint8_t* out, uint32_t size);
