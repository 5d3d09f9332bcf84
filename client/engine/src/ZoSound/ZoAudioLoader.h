#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZoObjectRef.h"

class ZoAudioReader;

// Turns a sound file path into the fields of a sound description through the reader registered
// for its extension (WAV and Ogg Vorbis).
class ZoAudioLoader : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    // Null before Init and after ShutDown.
    static ZoAudioLoader* sInstance;
    // Creates the loader with the WAV and the Ogg reader unless it exists.
    static void Init();
    static int ShutDown();

    ZoAudioLoader() = default;
    ~ZoAudioLoader() override;
    ZoAudioLoader(const ZoAudioLoader&) = delete;
    ZoAudioLoader& operator=(const ZoAudioLoader&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // Takes ownership; a reader already listed is not added again.
    void AddReader(ZoAudioReader* reader);
    // True when a reader accepts the path's extension (case as written: ".wav" or ".WAV").
    bool ReadAudioFileSupport(const std::string& path);
    // Opens path (update folder first) for each reader accepting its extension until one reads it.
    // With loadAll the whole PCM goes to data (array new, owned by the caller). False when no
    // reader succeeds.
    bool Read(const std::string& path, uint32_t& dataOffset, uint32_t& dataSize, uint32_t& frequency,
              uint32_t& format, uint32_t& byteRate, uint32_t& channels, uint32_t& codec, uint32_t& bits,
              uint8_t*& data, bool loadAll);

private:
    std::vector<ZoAudioReader*> mReaders;
};
