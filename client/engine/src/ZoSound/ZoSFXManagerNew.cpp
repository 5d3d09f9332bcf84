/*
 * Plays sounds on up to ten channels at once, so one effect can sound on several of them together.
 * Play resumes a paused channel of the id or has the cache pick another, and Update, called on the
 * main thread, keeps the channels filled and lets finished ones end. No refill thread exists here,
 * so releasing audio only means deleting the cache. Registered sounds outlive a release and can be
 * played again once audio is acquired.
 */
#include "ZoSFXManagerNew.h"

#include "ZoAudioChannel.h"
#include "ZoAudioChannelCache.h"
#include "ZoAudioSoundTable.h"
#include "ZoIDAllocator.h"

namespace {
constexpr int32_t kChannels = 10;
constexpr int32_t kPreservedChannels = 2;
}  // namespace

const ZoRTTI ZoSFXManagerNew::sRTTI("ZoSFXManagerNew", &ZoObjectRef::sRTTI);

ZoSFXManagerNew::ZoSFXManagerNew()
    : mVolume(100),
      mIDAllocator(new ZoIDAllocator(kZoAudioSoundSlots)),
      mSounds(kZoAudioSoundSlots, nullptr),
      mCache(nullptr) {
    mIDAllocator->AllocID();
    AcquireAudioResource();
}

ZoSFXManagerNew::~ZoSFXManagerNew() {
    // Channels point at the sound records, so they go before the records are freed.
    ReleaseAudioResource();
    ZoDeleteThis(mIDAllocator);
    ZoAudioFreeSounds(mSounds);
}

const ZoRTTI* ZoSFXManagerNew::GetRTTI() const { return &sRTTI; }

int16_t ZoSFXManagerNew::AddSFX(const std::string& path, uint32_t mode) {
    return ZoAudioRegisterSound(*mIDAllocator, mSounds, path, mode);
}

bool ZoSFXManagerNew::Play(int32_t id, bool loop) {
    _ubxSoundInfo* info = ZoAudioFindSound(mSounds, id);
    if (!mCache || !info) return false;
    // The order matters: a paused channel of id is taken up again before another channel is
    // considered.
    const bool started = Resume(id) || ZoAudioPlayOnCache(*mCache, info, mVolume, loop);
    if (started) {
        // The lookup above has already refused negative ids, so the cast keeps the value; id 5 on
        // an empty vector makes six entries, the new ones at 0.
        if (mStarts.size() <= static_cast<std::size_t>(id)) mStarts.resize(static_cast<std::size_t>(id) + 1, 0);
        ++mStarts[static_cast<std::size_t>(id)];
    }
    return started;
}

bool ZoSFXManagerNew::Resume(int32_t id) { return mCache && ZoAudioResumeSlot(*mCache, id); }

void ZoSFXManagerNew::Stop(int32_t id) {
    if (!mCache) return;
    ZoAudioForEachChannel(*mCache, false, [id](ZoAudioChannel* channel) {
        _ubxSoundInfo* info = channel->GetCurrentSoundInfo();
        const uint32_t state = channel->GetState();
        // Skips channels without a sound, and those merely prepared or already stopped.
        if (info && int32_t(info->id) == id && (state == ubxSoundStatePlaying || state == ubxSoundStatePaused)) {
            channel->Stop();
        }
    });
}

uint32_t ZoSFXManagerNew::GetState(int32_t id) {
    ZoAudioChannel* channel = mCache ? ZoAudioFirstHolding(*mCache, id) : nullptr;
    return channel ? channel->GetState() : ubxSoundStateNone;
}

void ZoSFXManagerNew::SetAllVolumn(uint32_t volume) {
    if (!mCache) return;
    mVolume = volume;
    ZoAudioForEachChannel(*mCache, false, [volume](ZoAudioChannel* channel) { channel->SetVolumn(volume); });
}

void ZoSFXManagerNew::StopAll() {
    if (mCache) ZoAudioForEachChannel(*mCache, false, [](ZoAudioChannel* channel) { channel->Stop(); });
}

void ZoSFXManagerNew::PauseAll() {
    if (mCache) ZoAudioForEachChannel(*mCache, false, [](ZoAudioChannel* channel) { channel->Pause(); });
}

void ZoSFXManagerNew::ResumeAll() {
    if (!mCache) return;
    ZoAudioForEachChannel(*mCache, false, [](ZoAudioChannel* channel) {
        if (channel->GetState() == ubxSoundStatePaused) channel->Resume();
    });
}

void ZoSFXManagerNew::AcquireAudioResource() {
    if (mCache || !ubxSoundIsAcquired()) return;
    mCache = new ZoAudioChannelCache(kChannels, kPreservedChannels);
}

void ZoSFXManagerNew::ReleaseAudioResource() {
    delete mCache;
    // Null is what the other methods test for; a second release then deletes nothing.
    mCache = nullptr;
}

void ZoSFXManagerNew::Update(float /*dt*/) {
    if (mCache) ZoAudioForEachChannel(*mCache, false, [](ZoAudioChannel* channel) { channel->Update(); });
}
