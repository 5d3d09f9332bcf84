#pragma once

#include "ZoAudioReader.h"

// Ogg Vorbis, mono or stereo, decoded to 16-bit little-endian PCM.
class ZoAudioReaderOGG : public ZoAudioReader {
public:
    // ".ogg" and ".OGG" only.
    bool ReadFileSupport(const std::string& extension) override;
    bool Read(ubxFile* file, uint32_t& dataOffset, uint32_t& dataSize, uint32_t& frequency, uint32_t& format,
              uint32_t& byteRate, uint32_t& channels, uint32_t& codec, uint32_t& bits, uint8_t*& data,
              bool loadAll) override;
};
