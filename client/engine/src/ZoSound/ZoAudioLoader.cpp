/*
 * Reads sound files through a list of readers, either at once on the caller's thread or on a
 * single worker. For the worker, ReadLater and PrimeLater queue a shared record, Work fills it in,
 * and TakeRead or TakePrimed moves the result out. mQueueMutex guards the queue, the stop flag and
 * the handover of results. One condition variable serves both directions: it wakes the worker for
 * new records and TakeRead for finished ones.
 */
#include "ZoAudioLoader.h"

#include <algorithm>

#include "ZoAudioReaderOGG.h"
#include "ZoAudioReaderWAV.h"
#include "ZoFileName.h"
#include "ubxFile.h"
#include "ubxSoundNew.h"

const ZoRTTI ZoAudioLoader::sRTTI("ZoAudioLoader", &ZoObjectRef::sRTTI);
ZoAudioLoader* ZoAudioLoader::sInstance = nullptr;
bool ZoAudioLoader::sReadInBackground = false;

void ZoAudioLoader::Init() {
    if (sInstance) return;
    sInstance = new ZoAudioLoader();
    sInstance->AddReader(new ZoAudioReaderWAV());
    sInstance->AddReader(new ZoAudioReaderOGG());
    // A thread is not started while another thread opens a library. Started at the first read, the
    // worker kept the main thread waiting while the platform's first web request opened its library
    // (3 to 8 ms of a start); started here, with audio, it is running before any request.
    if (sReadInBackground) {
        // StartWorker expects the lock; the new thread waits for it at the top of Work until this
        // block ends.
        std::lock_guard<std::mutex> lock(sInstance->mQueueMutex);
        sInstance->StartWorker();
    }
}

int ZoAudioLoader::ShutDown() {
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
    return 0;
}

ZoAudioLoader::~ZoAudioLoader() {
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        mStopping = true;
        // Reads not begun are over, failed: whoever waits for one stops waiting.
        for (const std::shared_ptr<ZoAudioPendingRead>& read : mQueue) read->done = true;
        mQueue.clear();
    }
    mQueueChanged.notify_all();
    // The lock has to be free by now, because the worker needs it to finish its current read and
    // see mStopping. The readers go after the join, as that read may still be using one.
    if (mWorker.joinable()) mWorker.join();
    for (ZoAudioReader* reader : mReaders) delete reader;
}

const ZoRTTI* ZoAudioLoader::GetRTTI() const { return &sRTTI; }

void ZoAudioLoader::AddReader(ZoAudioReader* reader) {
    // A reader listed twice would be deleted twice by the destructor.
    if (!reader || std::find(mReaders.begin(), mReaders.end(), reader) != mReaders.end()) return;
    mReaders.push_back(reader);
}

bool ZoAudioLoader::ReadAudioFileSupport(const std::string& path) {
    const std::string extension = ZoFileNameHelper::SuffName(path);
    for (ZoAudioReader* reader : mReaders) {
        if (reader->ReadFileSupport(extension)) return true;
    }
    return false;
}

bool ZoAudioLoader::Read(const std::string& path, uint32_t& dataOffset, uint32_t& dataSize, uint32_t& frequency,
                         uint32_t& format, uint32_t& byteRate, uint32_t& channels, uint32_t& codec, uint32_t& bits,
                         uint8_t*& data, bool loadAll) {
    const std::string extension = ZoFileNameHelper::SuffName(path);
    for (ZoAudioReader* reader : mReaders) {
        if (!reader->ReadFileSupport(extension)) continue;
        // Each accepting reader gets a freshly opened file; a failed open or read moves on to the
        // next reader in the order they were added.
        ubxFile* file = ubxFileOpen(path.c_str(), "rb", ubxUpgradePrefix);
        if (!file) continue;
        if (reader->Read(file, dataOffset, dataSize, frequency, format, byteRate, channels, codec, bits, data,
                         loadAll)) {
            return true;
        }
    }
    return false;
}

// Frees whatever nobody took over; TakeRead and TakePrimed null the pointers they hand out, so
// nothing is freed twice.
ZoAudioPendingRead::~ZoAudioPendingRead() {
    delete[] sound.data;
    ubxSoundFreePrimed(primed);
}

std::shared_ptr<ZoAudioPendingRead> ZoAudioLoader::ReadLater(const std::string& path, bool loadAll) {
    auto read = std::make_shared<ZoAudioPendingRead>();
    read->path = path;
    read->loadAll = loadAll;
    Queue(read);
    return read;
}

std::shared_ptr<ZoAudioPendingRead> ZoAudioLoader::PrimeLater(const _ubxSoundInfo& info) {
    auto read = std::make_shared<ZoAudioPendingRead>();
    read->prime = true;
    // The path is copied, so the worker does not depend on the caller's string staying alive.
    read->path = info.path ? info.path : "";
    read->sound = info;
    read->sound.path = nullptr;
    // The record deletes its data when it dies, so it must not keep a pointer to the caller's
    // samples.
    read->sound.data = nullptr;
    Queue(read);
    return read;
}

bool ZoAudioLoader::IsDone(const ZoAudioPendingRead& read) {
    std::lock_guard<std::mutex> lock(mQueueMutex);
    return read.done;
}

// Does not wait, unlike TakeRead: an unfinished record gives null too, and so does a second call.
ubxSoundPrimed* ZoAudioLoader::TakePrimed(ZoAudioPendingRead& read) {
    std::lock_guard<std::mutex> lock(mQueueMutex);
    if (!read.done) return nullptr;
    ubxSoundPrimed* primed = read.primed;
    read.primed = nullptr;
    return primed;
}

void ZoAudioLoader::Queue(const std::shared_ptr<ZoAudioPendingRead>& read) {
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        if (mStopping) {
            // Done with ok still false: a later TakeRead fails at once instead of waiting for a
            // worker that is stopping.
            read->done = true;
            return;
        }
        mQueue.push_back(read);
        StartWorker();
    }
    // The worker and the threads in TakeRead wait on the same variable; waking just one could pick
    // a waiter whose read is not over and leave the worker asleep.
    mQueueChanged.notify_all();
}

void ZoAudioLoader::StartWorker() {
    if (!mWorker.joinable()) mWorker = std::thread([this]() { Work(); });
}

void ZoAudioLoader::Work() {
    std::unique_lock<std::mutex> lock(mQueueMutex);
    while (true) {
        // The condition is tested before sleeping, so a record queued while the worker was busy is
        // not missed.
        mQueueChanged.wait(lock, [this]() { return mStopping || !mQueue.empty(); });
        if (mStopping) return;
        std::shared_ptr<ZoAudioPendingRead> read = mQueue.front();
        mQueue.pop_front();
        // File work runs unlocked, so other threads can queue or poll meanwhile. The local shared
        // pointer keeps the record alive if its caller drops it.
        lock.unlock();
        // The readers keep no state of their own between reads, so one may run here while the main
        // thread registers the next sound.
        ZoAudioPendingRead& r = *read;
        uint8_t* data = nullptr;
        ubxSoundPrimed* primed = nullptr;
        bool ok = false;
        if (r.prime) {
            _ubxSoundInfo stream = r.sound;
            // Only the local copy gets the path pointer, which stays valid for the call because
            // the record owns the string.
            stream.path = const_cast<char*>(r.path.c_str());
            primed = ubxSoundPrimeStream(&stream);
            ok = primed != nullptr;
        } else {
            _ubxSoundInfo& f = r.sound;
            // Fills the record's fields without the lock, so no other thread may look at them
            // before done is set.
            ok = Read(r.path, f.dataOffset, f.dataSize, f.frequency, f.format, f.byteRate, f.channels, f.codec, f.bits,
                      data, r.loadAll);
        }
        lock.lock();
        // Results and done change under one lock, so whoever sees done also sees the finished
        // results.
        r.sound.data = data;
        r.primed = primed;
        r.ok = ok;
        r.done = true;
        mQueueChanged.notify_all();
    }
}

bool ZoAudioLoader::TakeRead(ZoAudioPendingRead& read, _ubxSoundInfo* info) {
    std::unique_lock<std::mutex> lock(mQueueMutex);
    mQueueChanged.wait(lock, [&read]() { return read.done; });
    if (!read.ok || !info) return false;
    // The record keeps its own path, id and mode.
    char* path = info->path;
    const uint32_t id = info->id;
    const uint32_t mode = info->mode;
    // Samples info already owned are freed before the assignment overwrites their pointer.
    delete[] info->data;
    *info = read.sound;
    info->path = path;
    info->id = id;
    info->mode = mode;
    // The samples now belong to info; the record's destructor must not free them.
    read.sound.data = nullptr;
    return true;
}
