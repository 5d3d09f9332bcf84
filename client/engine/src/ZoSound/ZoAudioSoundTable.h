#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZoAudioChannelCache.h"
#include "ubxSoundNew.h"

class ZoAudioChannel;
class ZoIDAllocator;

// What the music and the effect manager do alike: registering sounds by path under ids 1-255,
// and choosing, preparing and playing a channel of their cache.

// Ids live in a table of this many entries; entry 0 stays empty.
constexpr uint32_t kZoAudioSoundSlots = 256;

// The id of path when it is registered (whatever its mode); else reads the file through the audio
// loader (the whole PCM when mode is 0) and stores it under the first free id. -1 when the type
// is not supported, the file cannot be read or every id is taken. While the loader reads in the
// background, only the file's opening is checked here; the read runs on the loader's worker and
// a file that turns out unreadable plays nothing.
int16_t ZoAudioRegisterSound(ZoIDAllocator& ids, std::vector<_ubxSoundInfo*>& table, const std::string& path,
                             uint32_t mode);
// The registered record of id; null for an id out of range, not registered or unreadable. A record
// still read in the background is taken over here, on the caller's (the main) thread, waiting
// for its read if need be.
_ubxSoundInfo* ZoAudioFindSound(const std::vector<_ubxSoundInfo*>& table, int32_t id);
// Frees a record with its path copy and its loaded data.
void ZoAudioFreeSound(_ubxSoundInfo* info);
// Frees every record of the table and empties its entries.
void ZoAudioFreeSounds(std::vector<_ubxSoundInfo*>& table);

// The first slot channel whose current sound has id; null when none.
ZoAudioChannel* ZoAudioFirstHolding(ZoAudioChannelCache& cache, int32_t id);

// Resumes the first slot channel holding id that is paused; true then.
bool ZoAudioResumeSlot(ZoAudioChannelCache& cache, int32_t id);
// Plays info on the cache's channel of choice: one ready to replay it, else an idle one, else the
// one started last (stopped first). The channel is prepared again unless it holds this whole
// sound already; a stream always starts from its beginning. False when no channel can be had.
// With primed (taken), a stream starts from the buffers decoded ahead.
bool ZoAudioPlayOnCache(ZoAudioChannelCache& cache, _ubxSoundInfo* info, uint32_t volume, bool loop,
                        ubxSoundPrimed* primed = nullptr);
// Calls fn on every channel of the cache's slots, and of its preserved slots when asked.
template <class Fn>
void ZoAudioForEachChannel(ZoAudioChannelCache& cache, bool preserved, Fn fn) {
    for (int32_t i = 0; i < cache.GetSlotCount(); ++i) {
        if (ZoAudioChannel* channel = cache.GetSlot(i)) fn(channel);
    }
    for (int32_t i = 0; preserved && i < cache.GetPreservedCount(); ++i) {
        if (ZoAudioChannel* channel = cache.GetPreserved(i)) fn(channel);
    }
}
