#pragma once

#include "ZoAudioReader.h"

// Ogg Vorbis, mono or stereo, decoded to 16-bit little-endian PCM. A stream whose decoder refuses
// its setup header is refused. A whole read holds what decodes (at most the stated length, which
// is only a claim) and refuses a sound of more than kMaxWholeBytes.
class ZoAudioReaderOGG : public ZoAudioReader {
public:
    // Six minutes of 48 kHz stereo; longer sounds are streamed.
    static constexpr uint32_t kMaxWholeBytes = 64u << 20;

    // ".ogg" and ".OGG" only.
    bool ReadFileSupport(const std::string& extension) override;
    bool Read(ubxFile* file, uint32_t& dataOffset, uint32_t& dataSize, uint32_t& frequency, uint32_t& format,
              uint32_t& byteRate, uint32_t& channels, uint32_t& codec, uint32_t& bits, uint8_t*& data,
              bool loadAll) override;
};
