/*
 * Plays one piece of music at a time: playing a registered id resumes its paused channel or starts
 * it on the single slot channel. The start happens at once or, for an Ogg stream while the loader
 * works in the background, is decoded ahead and begun by a later Update call on the main thread. A
 * second thread keeps the slot channel fed. A non-null channel cache stands for acquired audio
 * with that thread running, so acquiring and releasing make and end both together.
 */
#include "ZoBGMManagerNew.h"

#include <chrono>

#include "ZoAudioChannel.h"
#include "ZoAudioChannelCache.h"
#include "ZoAudioLoader.h"
#include "ZoAudioSoundTable.h"
#include "ZoIDAllocator.h"
#include "ubxDebug.h"

namespace {
constexpr int32_t kChannels = 1;
constexpr int32_t kPreservedChannels = 5;
}  // namespace

const ZoRTTI ZoBGMManagerNew::sRTTI("ZoBGMManagerNew", &ZoObjectRef::sRTTI);

ZoBGMManagerNew::ZoBGMManagerNew()
    : mVolume(100),
      mIDAllocator(new ZoIDAllocator(kZoAudioSoundSlots)),
      mSounds(kZoAudioSoundSlots, nullptr),
      mCache(nullptr) {
    mIDAllocator->AllocID();
    AcquireAudioResource();
}

ZoBGMManagerNew::~ZoBGMManagerNew() {
    // First, since the channels point at the sound records and the refill thread uses the
    // channels; both must be gone before the records are freed.
    ReleaseAudioResource();
    ZoDeleteThis(mIDAllocator);
    ZoAudioFreeSounds(mSounds);
}

const ZoRTTI* ZoBGMManagerNew::GetRTTI() const { return &sRTTI; }

int16_t ZoBGMManagerNew::AddBGM(const std::string& path, uint32_t mode) {
    return ZoAudioRegisterSound(*mIDAllocator, mSounds, path, mode);
}

bool ZoBGMManagerNew::Play(int32_t id, bool loop) {
    _ubxSoundInfo* info = ZoAudioFindSound(mSounds, id);
    if (!mCache || !info) return false;
    if (Resume(id)) return true;
    if (PlayPreserved(id, loop)) return true;
    // Otherwise an earlier start still being decoded would begin from Update and replace the music
    // chosen here.
    DropPendingStart();
    ZoAudioLoader* loader = ZoAudioLoader::sInstance;
    if (loader && ZoAudioLoader::sReadInBackground && info->mode == ubxSoundModeStream &&
        info->codec == ubxSoundCodecOGG) {
        // What played stops now; the new music starts once its start is decoded.
        ZoAudioForEachChannel(*mCache, false, [](ZoAudioChannel* channel) { channel->Stop(); });
        mPendingStart = loader->PrimeLater(*info);
        mPendingId = id;
        mPendingLoop = loop;
        mPendingPaused = false;
        // True means accepted, not yet audible: the channel stays silent until Update finds the
        // decoding done.
        return true;
    }
    return ZoAudioPlayOnCache(*mCache, info, mVolume, loop);
}

void ZoBGMManagerNew::DropPendingStart() {
    mPendingStart.reset();
    mPendingId = -1;
}

void ZoBGMManagerNew::Update(float /*dt*/) {
    ZoAudioLoader* loader = ZoAudioLoader::sInstance;
    // Asking IsDone first keeps the main thread from taking a result that is not there yet. A
    // paused start stays pending, even fully decoded, until Resume or ResumeAll clears the flag.
    if (!mPendingStart || mPendingPaused || !mCache || !loader || !loader->IsDone(*mPendingStart)) return;
    ubxSoundPrimed* primed = loader->TakePrimed(*mPendingStart);
    _ubxSoundInfo* info = ZoAudioFindSound(mSounds, mPendingId);
    const bool loop = mPendingLoop;
    // Comes after the primed buffers and the id have been read, since it lets go of the pending
    // read and sets the id to -1.
    DropPendingStart();
    if (!info) {
        ubxSoundFreePrimed(primed);
        return;
    }
    // A start that could not be decoded ahead is opened here.
    ZoAudioPlayOnCache(*mCache, info, mVolume, loop, primed);
}

bool ZoBGMManagerNew::Resume(int32_t id) {
    if (!mCache) return false;
    // The music may have no channel yet: a paused pending start is only released for Update to
    // begin, and that counts as resumed.
    if (mPendingStart && mPendingId == id && mPendingPaused) {
        mPendingPaused = false;
        return true;
    }
    ResumePreserved(id);
    return ZoAudioResumeSlot(*mCache, id);
}

void ZoBGMManagerNew::SetAllVolumn(uint32_t volume) {
    if (!mCache) return;
    mVolume = volume;
    ZoAudioForEachChannel(*mCache, true, [volume](ZoAudioChannel* channel) { channel->SetVolumn(volume); });
}

void ZoBGMManagerNew::StopAll() {
    DropPendingStart();
    if (mCache) ZoAudioForEachChannel(*mCache, true, [](ZoAudioChannel* channel) { channel->Stop(); });
}

void ZoBGMManagerNew::PauseAll() {
    mPendingPaused = true;
    if (mCache) ZoAudioForEachChannel(*mCache, true, [](ZoAudioChannel* channel) { channel->Pause(); });
}

void ZoBGMManagerNew::ResumeAll() {
    if (!mCache) return;
    mPendingPaused = false;
    ZoAudioForEachChannel(*mCache, true, [](ZoAudioChannel* channel) {
        if (channel->GetState() == ubxSoundStatePaused) channel->Resume();
    });
}

uint32_t ZoBGMManagerNew::GetVolumn(int32_t id) {
    if (!mCache || !ZoAudioFindSound(mSounds, id)) return mVolume;
    if (ZoAudioChannel* channel = ZoAudioFirstHolding(*mCache, id)) return channel->GetVolumn();
    // A registered id that no channel holds gets the volume of the first channel made: with the
    // manager at 40 and the channel at 55 the answer is 55, while an unregistered id gives 40.
    for (int32_t i = 0; i < mCache->GetSlotCount(); ++i) {
        if (ZoAudioChannel* channel = mCache->GetSlot(i)) return channel->GetVolumn();
    }
    return GetVolumnPreserved(id);
}

bool ZoBGMManagerNew::PlayPreserved(int32_t id, bool loop) {
    // The sign is tested before the cast, which would turn -1 into 4294967295.
    ZoAudioChannel* channel = mCache && id > 0 ? mCache->getPreservedChannel(uint32_t(id)) : nullptr;
    if (!channel) return false;
    channel->SetVolumn(mVolume);
    channel->Play(loop);
    return true;
}

bool ZoBGMManagerNew::ResumePreserved(int32_t id) {
    ZoAudioChannel* channel = mCache && id > 0 ? mCache->getPreservedChannel(uint32_t(id)) : nullptr;
    if (!channel || channel->GetState() != ubxSoundStatePaused) return false;
    channel->Resume();
    return true;
}

void ZoBGMManagerNew::SetAllVolumnPreserved(uint32_t volume) {
    for (int32_t i = 0; mCache && i < mCache->GetPreservedCount(); ++i) {
        if (ZoAudioChannel* channel = mCache->GetPreserved(i)) channel->SetVolumn(volume);
    }
}

void ZoBGMManagerNew::StopAllPreserved() {
    for (int32_t i = 0; mCache && i < mCache->GetPreservedCount(); ++i) {
        if (ZoAudioChannel* channel = mCache->GetPreserved(i)) channel->Stop();
    }
}

void ZoBGMManagerNew::PauseAllPreserved() {
    for (int32_t i = 0; mCache && i < mCache->GetPreservedCount(); ++i) {
        if (ZoAudioChannel* channel = mCache->GetPreserved(i)) channel->Pause();
    }
}

void ZoBGMManagerNew::ResumeAllPreserved() {
    for (int32_t i = 0; mCache && i < mCache->GetPreservedCount(); ++i) {
        ZoAudioChannel* channel = mCache->GetPreserved(i);
        if (channel && channel->GetState() == ubxSoundStatePaused) channel->Resume();
    }
}

uint32_t ZoBGMManagerNew::GetVolumnPreserved(int32_t id) {
    ZoAudioChannel* channel = mCache && id > 0 ? mCache->getPreservedChannel(uint32_t(id)) : nullptr;
    return channel ? channel->GetVolumn() : mVolume;
}

void ZoBGMManagerNew::AcquireAudioResource() {
    if (mCache || !ubxSoundIsAcquired()) return;
    mCache = new ZoAudioChannelCache(kChannels, kPreservedChannels);
    // Cleared before the thread exists; still true from construction or the last release, it would
    // end the loop at once.
    mStop.store(false);
    if (ubxthread_create(mThread, nullptr, &ZoBGMManagerNew::UpdateSoundThreadNew, this) != 0) {
        // Without its thread the music would play only its first three seconds.
        ubxDebug("ZoBGMManagerNew: the music thread does not start; music stays off\n");
        mStop.store(true);
        // Back to the released state, so that Play returns false and a later release does not join
        // a thread that never started.
        delete mCache;
        mCache = nullptr;
    }
}

void ZoBGMManagerNew::ReleaseAudioResource() {
    DropPendingStart();
    if (!mCache) return;
    {
        // Setting the flag under the lock keeps it from falling between the thread's check of it
        // and its going to sleep, where the wake-up would be lost and the release would take up to
        // 300 ms longer.
        std::lock_guard<std::mutex> lock(mWaitMutex);
        mStop.store(true);
    }
    mWait.notify_all();
    // A pass already running finishes first; only then may the cache it walks be deleted.
    ubxthread_join(mThread, nullptr);
    delete mCache;
    mCache = nullptr;
}

void* ZoBGMManagerNew::UpdateSoundThreadNew(void* argument) {
    ZoBGMManagerNew* manager = static_cast<ZoBGMManagerNew*>(argument);
    ZoAudioChannelCache* cache = manager->mCache;
    while (!manager->mStop.load()) {
        {
            std::unique_lock<std::mutex> lock(manager->mWaitMutex);
            manager->mWait.wait_for(lock, std::chrono::nanoseconds(kUpdateIntervalNs),
                                    [manager] { return manager->mStop.load(); });
        }
        if (manager->mStop.load()) break;
        ZoAudioForEachChannel(*cache, false, [](ZoAudioChannel* channel) { channel->Update(); });
        manager->mPasses.fetch_add(1);
    }
    return nullptr;
}
