#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

class ZoAudioChannel;

// A fixed set of channel slots owned by one manager. Channels are made lazily, one per slot, and
// live until the cache is deleted. The music thread reads the slots while the main thread fills
// them, so a slot is published whole.
class ZoAudioChannelCache {
public:
    // count slots and preservedCount preserved slots, all empty.
    ZoAudioChannelCache(int32_t count, int32_t preservedCount);
    // Deletes every channel (stopping and releasing it).
    ~ZoAudioChannelCache();
    ZoAudioChannelCache(const ZoAudioChannelCache&) = delete;
    ZoAudioChannelCache& operator=(const ZoAudioChannelCache&) = delete;

    // The first channel holding sound id in state 2 (prepared) or 16 (stopped): it plays again
    // without loading. Null when none.
    ZoAudioChannel* getReplayReadyChannel(uint32_t id);
    // A new channel in the first empty slot; when every slot is filled, the channel not playing
    // that was started last (earlier slot on equal times); null when all are playing.
    ZoAudioChannel* getLRUIdleChannel();
    // A new channel in the first empty slot; else the channel started last, playing or not.
    // Null only without slots.
    ZoAudioChannel* getLRUChannel();
    // The first preserved channel holding sound id; null when none.
    ZoAudioChannel* getPreservedChannel(uint32_t id);

    int32_t GetSlotCount() const { return mCount; }
    int32_t GetPreservedCount() const { return mPreservedCount; }
    // The channel of slot i, null while the slot is empty or out of range.
    ZoAudioChannel* GetSlot(int32_t i) const;
    ZoAudioChannel* GetPreserved(int32_t i) const;

private:
    ZoAudioChannel* MakeChannel(int32_t slot);
    ZoAudioChannel* FindLatest(bool idleOnly);

    std::unique_ptr<std::atomic<ZoAudioChannel*>[]> mSlots;
    std::unique_ptr<std::atomic<ZoAudioChannel*>[]> mPreserved;
    int32_t mCount;
    int32_t mPreservedCount;
};
