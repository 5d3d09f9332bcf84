#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ZoObjectRef.h"
#include "ubxSoundNew.h"

class ZoAudioReader;

// A sound file read on the loader's worker: what the reader found, kept here until the main thread
// takes it over. The worker writes only into this record.
struct ubxSoundPrimed;

struct ZoAudioPendingRead {
    std::string path;
    bool loadAll = false;
    // A stream's start to decode ahead (PrimeLater) rather than a file to read.
    bool prime = false;
    // Set by the worker under the loader's lock once the read is over (or was dropped).
    bool done = false;
    bool ok = false;
    // The fields the reader found (or, to decode ahead, those of the stream); its data is owned
    // until taken over, its path unused.
    _ubxSoundInfo sound;
    ubxSoundPrimed* primed = nullptr;

    ZoAudioPendingRead() = default;
    ZoAudioPendingRead(const ZoAudioPendingRead&) = delete;
    ZoAudioPendingRead& operator=(const ZoAudioPendingRead&) = delete;
    ~ZoAudioPendingRead();
};

// Turns a sound file path into the fields of a sound description through the reader registered
// for its extension (WAV and Ogg Vorbis).
class ZoAudioLoader : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    // Null before Init and after ShutDown.
    static ZoAudioLoader* sInstance;
    // Creates the loader with the WAV and the Ogg reader unless it exists; with sReadInBackground on,
    // its worker starts too.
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
    bool Read(const std::string& path, uint32_t& dataOffset, uint32_t& dataSize, uint32_t& frequency, uint32_t& format,
              uint32_t& byteRate, uint32_t& channels, uint32_t& codec, uint32_t& bits, uint8_t*& data, bool loadAll);

    // Queues the reading of path on the loader's worker (one thread, reads in order). The record
    // is shared: dropping it before the read ends only throws the result away.
    std::shared_ptr<ZoAudioPendingRead> ReadLater(const std::string& path, bool loadAll);
    // Queues the opening and decoding of the first buffers of info's stream on the worker.
    std::shared_ptr<ZoAudioPendingRead> PrimeLater(const _ubxSoundInfo& info);
    // True once the worker is done with read.
    bool IsDone(const ZoAudioPendingRead& read);
    // The primed start of a finished PrimeLater, handed to the caller; null when none was made.
    ubxSoundPrimed* TakePrimed(ZoAudioPendingRead& read);
    // Waits until read is over, then moves its fields (and data) into info. False when it failed.
    bool TakeRead(ZoAudioPendingRead& read, _ubxSoundInfo* info);

    // On: sounds registered by the managers are read on the loader's worker and taken over at
    // their first use, so that registering many sounds costs the caller next to nothing; off (the
    // default): read at once.
    static bool sReadInBackground;

private:
    void Queue(const std::shared_ptr<ZoAudioPendingRead>& read);
    // Starts the worker unless it runs; called with mQueueMutex held.
    void StartWorker();
    void Work();

    std::vector<ZoAudioReader*> mReaders;
    std::mutex mQueueMutex;
    std::condition_variable mQueueChanged;
    std::deque<std::shared_ptr<ZoAudioPendingRead>> mQueue;
    bool mStopping = false;
    // Started by Init (reading in the background) or the first queued read; joined by the destructor.
    std::thread mWorker;
};
