/*
 * Picks the channel a sound is to play on. A caller asks for one that already holds the sound,
 * then for an idle one, then for one to take over; the last two share FindLatest, which also
 * creates channels as long as a slot is empty. The arrays never change size, and a filled slot
 * keeps its channel until the destructor.
 */
#include "ZoAudioChannelCache.h"

#include "ZoAudioChannel.h"

namespace {

// An empty slot or a channel without a sound counts as not holding id, so callers need no null
// check.
bool Holds(ZoAudioChannel* channel, uint32_t id) {
    _ubxSoundInfo* info = channel ? channel->GetCurrentSoundInfo() : nullptr;
    return info && info->id == id;
}

}  // namespace

ZoAudioChannelCache::ZoAudioChannelCache(int32_t count, int32_t preservedCount)
    : mSlots(new std::atomic<ZoAudioChannel*>[count > 0 ? count : 0]),
      mPreserved(new std::atomic<ZoAudioChannel*>[preservedCount > 0 ? preservedCount : 0]),
      mCount(count > 0 ? count : 0),
      mPreservedCount(preservedCount > 0 ? preservedCount : 0) {
    // A negative count has become 0, which leaves no slots. The entries are set to null here
    // because every search takes a null slot to mean empty.
    for (int32_t i = 0; i < mCount; ++i) mSlots[i].store(nullptr);
    for (int32_t i = 0; i < mPreservedCount; ++i) mPreserved[i].store(nullptr);
}

ZoAudioChannelCache::~ZoAudioChannelCache() {
    for (int32_t i = 0; i < mCount; ++i) ZoDeleteThis(mSlots[i].exchange(nullptr));
    for (int32_t i = 0; i < mPreservedCount; ++i) ZoDeleteThis(mPreserved[i].exchange(nullptr));
}

ZoAudioChannel* ZoAudioChannelCache::GetSlot(int32_t i) const {
    // The acquire pairs with the release in MakeChannel: a thread that sees the pointer also sees
    // the constructed channel.
    return i >= 0 && i < mCount ? mSlots[i].load(std::memory_order_acquire) : nullptr;
}

ZoAudioChannel* ZoAudioChannelCache::GetPreserved(int32_t i) const {
    return i >= 0 && i < mPreservedCount ? mPreserved[i].load(std::memory_order_acquire) : nullptr;
}

// The slot must be in range and empty; a channel already there would be overwritten without being
// deleted.
ZoAudioChannel* ZoAudioChannelCache::MakeChannel(int32_t slot) {
    ZoAudioChannel* channel = new ZoAudioChannel();
    mSlots[slot].store(channel, std::memory_order_release);
    return channel;
}

ZoAudioChannel* ZoAudioChannelCache::getReplayReadyChannel(uint32_t id) {
    for (int32_t i = 0; i < mCount; ++i) {
        ZoAudioChannel* channel = GetSlot(i);
        if (!Holds(channel, id)) continue;
        const uint32_t state = channel->GetState();
        if (state == ubxSoundStatePrepared || state == ubxSoundStateStopped) return channel;
    }
    return nullptr;
}

// An empty slot ends the search at once, even if an idle channel came before it. The strict
// comparison keeps the earlier slot on a tie: start times 30, 50, 50 give slot 1. With idleOnly a
// paused channel still qualifies, since only the playing state is skipped.
ZoAudioChannel* ZoAudioChannelCache::FindLatest(bool idleOnly) {
    ZoAudioChannel* best = nullptr;
    for (int32_t i = 0; i < mCount; ++i) {
        ZoAudioChannel* channel = GetSlot(i);
        if (!channel) return MakeChannel(i);
        if (idleOnly && channel->GetState() == ubxSoundStatePlaying) continue;
        if (!best || channel->mLastPlayTime > best->mLastPlayTime) best = channel;
    }
    return best;
}

ZoAudioChannel* ZoAudioChannelCache::getLRUIdleChannel() { return FindLatest(true); }

ZoAudioChannel* ZoAudioChannelCache::getLRUChannel() { return FindLatest(false); }

ZoAudioChannel* ZoAudioChannelCache::getPreservedChannel(uint32_t id) {
    for (int32_t i = 0; i < mPreservedCount; ++i) {
        ZoAudioChannel* channel = GetPreserved(i);
        if (Holds(channel, id)) return channel;
    }
    return nullptr;
}
