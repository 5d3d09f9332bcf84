/*
 * Keeps sound records in a table indexed by id and plays them on a channel cache.
 * ZoAudioRegisterSound fills the table, ZoAudioFindSound returns a record ready to play, and
 * ZoAudioPlayOnCache chooses and starts a channel. With background reading, a record has its id,
 * path and mode at once, but its format and data only after the first lookup. The map of pending
 * reads has no lock, so these calls belong on one thread.
 */
#include "ZoAudioSoundTable.h"

#include <cstring>
#include <memory>
#include <unordered_map>

#include "ZoAudioChannel.h"
#include "ZoAudioChannelCache.h"
#include "ZoAudioLoader.h"
#include "ZoIDAllocator.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace {

// The records whose file is still being read on the loader's worker (main thread only).
std::unordered_map<const _ubxSoundInfo*, std::shared_ptr<ZoAudioPendingRead>>& PendingReads() {
    static std::unordered_map<const _ubxSoundInfo*, std::shared_ptr<ZoAudioPendingRead>> pending;
    return pending;
}

// A record read in the background that turned out unreadable: it plays nothing.
bool Unreadable(const _ubxSoundInfo* info) { return info->frequency == 0; }

// Takes over the background read of info, waiting for it if need be.
void TakeOver(_ubxSoundInfo* info) {
    auto found = PendingReads().find(info);
    if (found == PendingReads().end()) return;
    // Copied before the erase, which drops the map's own reference. With the entry gone, a failed
    // read is not taken over again.
    std::shared_ptr<ZoAudioPendingRead> read = found->second;
    PendingReads().erase(found);
    ZoAudioLoader* loader = ZoAudioLoader::sInstance;
    if (!loader || !loader->TakeRead(*read, info)) {
        // Marks the failure for Unreadable: the record keeps its id and table entry, but each
        // later lookup gives null.
        info->frequency = 0;
        ubxLog("ZoAudio: \"%s\" cannot be read; it plays nothing", info->path ? info->path : "");
    }
}

// The cheap half of a read, done before a sound is read in the background: the file opens.
bool Opens(const std::string& path) {
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", ubxUpgradePrefix);
    if (!file) return false;
    ubxFileClose(file);
    return true;
}

}  // namespace

int16_t ZoAudioRegisterSound(ZoIDAllocator& ids, std::vector<_ubxSoundInfo*>& table, const std::string& path,
                             uint32_t mode) {
    // A known path returns its existing id, and the record keeps its first mode even if another is
    // asked for now. The comparison is exact, so another spelling of the same path makes a second
    // record.
    for (_ubxSoundInfo* info : table) {
        if (info && info->path && path == info->path) return int16_t(info->id);
    }
    ZoAudioLoader* loader = ZoAudioLoader::sInstance;
    if (!loader || !loader->ReadAudioFileSupport(path)) return -1;
    _ubxSoundInfo* info = new _ubxSoundInfo();
    const bool later = ZoAudioLoader::sReadInBackground;
    // In the background case only a failed open is reported here; unreadable contents still get an
    // id and show up at the first lookup.
    if (later ? !Opens(path)
              : !loader->Read(path, info->dataOffset, info->dataSize, info->frequency, info->format, info->byteRate,
                              info->channels, info->codec, info->bits, info->data, mode == ubxSoundModeWhole)) {
        ZoAudioFreeSound(info);
        return -1;
    }
    const uint32_t id = ids.AllocID();
    // The table is not grown here, so its size limits the ids: 9 entries take ids up to 8.
    if (id == ZoIDAllocator::kInvalidID || id >= table.size()) {
        ids.FreeID(id);
        ZoAudioFreeSound(info);
        return -1;
    }
    // Queued only once the id is certain, so the failures above have no read to drop.
    if (later) PendingReads()[info] = loader->ReadLater(path, mode == ubxSoundModeWhole);
    info->path = new char[path.size() + 1];
    std::memcpy(info->path, path.c_str(), path.size() + 1);
    info->id = id;
    info->mode = mode;
    table[id] = info;
    return int16_t(id);
}

_ubxSoundInfo* ZoAudioFindSound(const std::vector<_ubxSoundInfo*>& table, int32_t id) {
    // Ids below 1 are turned away before the cast to an unsigned type, so the -1 of a failed
    // registration simply finds nothing.
    _ubxSoundInfo* info = id >= 1 && size_t(id) < table.size() ? table[size_t(id)] : nullptr;
    if (!info) return nullptr;
    TakeOver(info);
    return Unreadable(info) ? nullptr : info;
}

// Channels refer to info without owning it, so they must have let go of it first. Dropping the
// pending entry also matters because a later record may get the same address and would find the
// old read.
void ZoAudioFreeSound(_ubxSoundInfo* info) {
    if (!info) return;
    // A read still running keeps its own record, thrown away when it ends.
    PendingReads().erase(info);
    delete[] info->data;
    delete[] info->path;
    delete info;
}

// The table keeps its size with null entries; the ids are not given back to the allocator here.
void ZoAudioFreeSounds(std::vector<_ubxSoundInfo*>& table) {
    for (_ubxSoundInfo*& info : table) {
        ZoAudioFreeSound(info);
        info = nullptr;
    }
}

// The state is not tested, so the channel may be prepared or stopped as well as playing.
ZoAudioChannel* ZoAudioFirstHolding(ZoAudioChannelCache& cache, int32_t id) {
    for (int32_t i = 0; i < cache.GetSlotCount(); ++i) {
        ZoAudioChannel* channel = cache.GetSlot(i);
        _ubxSoundInfo* info = channel ? channel->GetCurrentSoundInfo() : nullptr;
        if (info && int32_t(info->id) == id) return channel;
    }
    return nullptr;
}

// Resumes just the first paused channel with this sound; further ones stay paused.
bool ZoAudioResumeSlot(ZoAudioChannelCache& cache, int32_t id) {
    for (int32_t i = 0; i < cache.GetSlotCount(); ++i) {
        ZoAudioChannel* channel = cache.GetSlot(i);
        _ubxSoundInfo* info = channel ? channel->GetCurrentSoundInfo() : nullptr;
        if (info && int32_t(info->id) == id && channel->GetState() == ubxSoundStatePaused) {
            channel->Resume();
            return true;
        }
    }
    return false;
}

// Takes over primed on every path: it goes to PrepareAudio or is freed.
bool ZoAudioPlayOnCache(ZoAudioChannelCache& cache, _ubxSoundInfo* info, uint32_t volume, bool loop,
                        ubxSoundPrimed* primed) {
    ZoAudioChannel* channel = cache.getReplayReadyChannel(info->id);
    if (!channel) channel = cache.getLRUIdleChannel();
    if (!channel) {
        channel = cache.getLRUChannel();
        if (!channel) {
            ubxSoundFreePrimed(primed);
            return false;
        }
        // Reached only when every slot is playing, so the sound started last is cut off to make
        // room.
        channel->Stop();
    }
    _ubxSoundInfo* held = channel->GetCurrentSoundInfo();
    // A stream is prepared anew even on a channel that already holds it; any other sound already
    // held is played as it is, which leaves primed unused.
    if (!held || held->id != info->id || info->mode == ubxSoundModeStream) {
        channel->PrepareAudio(info, primed);
    } else {
        ubxSoundFreePrimed(primed);
    }
    channel->SetVolumn(volume);
    channel->Play(loop);
    return true;
}
