#pragma once

#include <cstdint>
#include <string>

#include "ZoBase.h"
#include "ubxFile.h"

// One reader per sound file type. Read takes an open file, closes it in every case and fills the
// fields of a sound description; with loadAll it also decodes the whole PCM into data (array new,
// owned by the caller), otherwise data stays null.
class ZoAudioReader : public ZoBase {
public:
    virtual ~ZoAudioReader() = default;
    // extension includes its dot (".wav").
    virtual bool ReadFileSupport(const std::string& extension) = 0;
    virtual bool Read(ubxFile* file, uint32_t& dataOffset, uint32_t& dataSize, uint32_t& frequency, uint32_t& format,
                      uint32_t& byteRate, uint32_t& channels, uint32_t& codec, uint32_t& bits, uint8_t*& data,
                      bool loadAll) = 0;
};
