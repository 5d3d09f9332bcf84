#pragma once

#include "ZoAudioReader.h"

// RIFF WAVE: PCM or extensible, mono or stereo, 8 or 16 bits. The PCM is read straight from the
// file, from the data offset to the end of the "data" chunk.
class ZoAudioReaderWAV : public ZoAudioReader {
public:
    // ".wav" and ".WAV" only.
    bool ReadFileSupport(const std::string& extension) override;
    bool Read(ubxFile* file, uint32_t& dataOffset, uint32_t& dataSize, uint32_t& frequency, uint32_t& format,
              uint32_t& byteRate, uint32_t& channels, uint32_t& codec, uint32_t& bits, uint8_t*& data,
              bool loadAll) override;
};
