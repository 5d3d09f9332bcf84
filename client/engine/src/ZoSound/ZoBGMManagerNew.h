#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ZoObjectRef.h"
#include "ubxSoundNew.h"
#include "ubxThread.h"

class ZoAudioChannel;
class ZoAudioChannelCache;
class ZoIDAllocator;
struct ZoAudioPendingRead;

// Music: registered by path under ids 1-255, streamed from the file (mode 1) on one channel that a
// thread of the manager refills every 300 ms. All operations run on the main thread.
class ZoBGMManagerNew : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    // Pause of the refill thread between two passes.
    static constexpr int64_t kUpdateIntervalNs = 300000000;

    // Acquires the channel and starts the thread when the sound device is open.
    ZoBGMManagerNew();
    // Stops the thread, releases the channel and frees every registered sound.
    ~ZoBGMManagerNew() override;
    ZoBGMManagerNew(const ZoBGMManagerNew&) = delete;
    ZoBGMManagerNew& operator=(const ZoBGMManagerNew&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // The id of path when registered (the mode is not compared); else reads it (streamed for mode
    // 1, whole for 0) under the first free id. -1 for an unsupported or unreadable file or when all
    // 255 ids are taken.
    int16_t AddBGM(const std::string& path, uint32_t mode);
    // Resumes a paused channel of id, else plays id from its start at the manager's volume.
    // Nothing (false) while released, for -1 or for an id not registered.
    bool Play(int32_t id, bool loop);
    bool Resume(int32_t id);
    // volume 0-100: stored and given to every channel; nothing at all while released.
    void SetAllVolumn(uint32_t volume);
    void StopAll();
    void PauseAll();
    void ResumeAll();
    // The volume of the first channel holding id, else of the first channel, else the manager's.
    uint32_t GetVolumn(int32_t id);
    // The preserved-slot halves of the operations above. Nothing places a channel in a preserved
    // slot, so these find nothing.
    bool PlayPreserved(int32_t id, bool loop);
    bool ResumePreserved(int32_t id);
    void SetAllVolumnPreserved(uint32_t volume);
    void StopAllPreserved();
    void PauseAllPreserved();
    void ResumeAllPreserved();
    uint32_t GetVolumnPreserved(int32_t id);
    // Makes the channel cache and starts the refill thread, only when the sound device is open.
    void AcquireAudioResource();
    // Stops and joins the thread, then deletes the cache. Registrations stay.
    void ReleaseAudioResource();
    // Starts the music whose start was being decoded ahead once it is ready (the thread refills).
    void Update(float dt);
    // True while a play waits for its start to be decoded ahead.
    bool IsStartPending() const { return mPendingStart != nullptr; }
    // Refill passes the thread has finished since the manager was made (for diagnostics and tests).
    uint32_t GetUpdatePasses() const { return mPasses.load(); }

    // 0-100; every channel played gets it.
    uint32_t mVolume;
    // Owned; slot 0 is taken so that ids start at 1.
    ZoIDAllocator* mIDAllocator;
    // Owned records by id; entry 0 stays null.
    std::vector<_ubxSoundInfo*> mSounds;
    // Owned; null while audio is released. Its slots are read by the refill thread.
    ZoAudioChannelCache* mCache;

private:
    void DropPendingStart();

    // While the loader reads in the background, an Ogg stream's start is decoded on its worker and
    // played from Update: the id, loop and pause of that play, and the decoding.
    std::shared_ptr<ZoAudioPendingRead> mPendingStart;
    int32_t mPendingId = -1;
    bool mPendingLoop = false;
    bool mPendingPaused = false;

    // The refill thread: every 300 ms updates the cache's slot channels until told to stop.
    static void* UpdateSoundThreadNew(void* manager);

    ubxthread_t mThread{};
    // Set by the main thread, polled by the refill thread.
    std::atomic<bool> mStop{true};
    std::atomic<uint32_t> mPasses{0};
    // The thread waits on this between passes; a release wakes it at once.
    std::mutex mWaitMutex;
    std::condition_variable mWait;
};
