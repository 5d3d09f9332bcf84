#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZoObjectRef.h"
#include "ubxSoundNew.h"

class ZoAudioChannelCache;
class ZoIDAllocator;

// Sound effects: registered by path under ids 1-255, decoded whole when registered (mode 0) and
// played on ten channels that the main thread refills once a frame. Main thread only.
class ZoSFXManagerNew : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    // Acquires channels when the sound device is open.
    ZoSFXManagerNew();
    // Releases the channels and frees every registered sound.
    ~ZoSFXManagerNew() override;
    ZoSFXManagerNew(const ZoSFXManagerNew&) = delete;
    ZoSFXManagerNew& operator=(const ZoSFXManagerNew&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // The id of path when registered (the mode is not compared); else loads it (whole for mode 0,
    // streamed for mode 1) under the first free id. -1 for an unsupported or unreadable file or
    // when all 255 ids are taken.
    int16_t AddSFX(const std::string& path, uint32_t mode);
    // Resumes a paused channel of id, else plays id on a channel of choice at the manager's
    // volume. Nothing (false) while released, for -1 or for an id not registered.
    bool Play(int32_t id, bool loop);
    // Resumes the first paused channel of id; true then.
    bool Resume(int32_t id);
    // Stops every playing or paused channel of id.
    void Stop(int32_t id);
    // The state of the first channel holding id; 0 when none or while released.
    uint32_t GetState(int32_t id);
    // volume 0-100: stored and given to every channel; nothing at all while released.
    void SetAllVolumn(uint32_t volume);
    void StopAll();
    void PauseAll();
    void ResumeAll();
    // Makes the channel cache, only when the sound device is open (a device that did not open
    // leaves audio released).
    void AcquireAudioResource();
    // Deletes the cache, stopping and releasing its channels. Registrations stay.
    void ReleaseAudioResource();
    // Refills every channel; ends the channels whose sound ran out.
    void Update(float dt);

    // 0-100; every channel played gets it.
    uint32_t mVolume;
    // Owned; slot 0 is taken so that ids start at 1.
    ZoIDAllocator* mIDAllocator;
    // Owned records by id; entry 0 stays null.
    std::vector<_ubxSoundInfo*> mSounds;
    // Owned; null while audio is released.
    ZoAudioChannelCache* mCache;
    // How often each id was started or resumed, by id (grown on demand). A short sound can start
    // and end between two looks at the channels' states; this count still shows it was played.
    std::vector<uint32_t> mStarts;
};
