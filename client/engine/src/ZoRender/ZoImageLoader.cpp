/*
 * Picks a reader by file extension and decodes images, either on the calling thread or beforehand
 * on a background thread whose result goes to one read. An entry of mAhead moves from waiting to
 * decoding to decoded, and is erased when a read or a drop takes it. mAheadLock guards the
 * entries, the threads and the running count, while mAheadChanged wakes those who wait for a
 * decode, an emptied list or the end of the threads. Decoding itself runs outside the lock, so the
 * reader list must not change while reads or background decodes may run.
 */
#include "ZoImageLoader.h"

#include <algorithm>

#include "ZoFile.h"
#include "ZoFileName.h"
#include "ZoImageReaderBMP.h"
#include "ZoImageReaderDDS.h"
#include "ZoImageReaderGIF.h"
#include "ZoImageReaderJPG.h"
#include "ZoImageReaderPNG.h"
#include "ZoImageReaderPVR.h"
#include "ZoImageReaderPZD.h"
#include "ZoImageReaderXZD.h"
#include "ZoPixelBuffer.h"
#include "ubxDebug.h"
#include "ubxFile.h"

const ZoRTTI ZoImageLoader::sRTTI("ZoImageLoader", &ZoObjectRef::sRTTI);
ZoImageLoader* ZoImageLoader::sInstance = nullptr;

void ZoImageLoader::Init() {
    // A second call keeps the existing instance and its readers.
    if (sInstance) {
        return;
    }
    sInstance = new ZoImageLoader();
    // The engine's own formats come first: they are what the resources mostly hold.
    sInstance->AddReader(new ZoImageReaderXZD());
    sInstance->AddReader(new ZoImageReaderPZD());
    sInstance->AddReader(new ZoImageReaderPNG());
    sInstance->AddReader(new ZoImageReaderBMP());
    sInstance->AddReader(new ZoImageReaderDDS());
    sInstance->AddReader(new ZoImageReaderPVR());
    sInstance->AddReader(new ZoImageReaderJPG());
    sInstance->AddReader(new ZoImageReaderGIF());
}

void ZoImageLoader::ShutDown() {
    ZoDeleteThis(sInstance);
    // Cleared so that a later Init builds a new instance.
    sInstance = nullptr;
}

ZoImageLoader::ZoImageLoader() {}

ZoImageLoader::~ZoImageLoader() {
    // Must come before the readers are deleted: the background thread uses them in Decode until it
    // is joined.
    DropDecodedAhead();
    for (ZoImageReader* reader : mReaders) {
        delete reader;
    }
    mReaders.clear();
}

const ZoRTTI* ZoImageLoader::GetRTTI() const { return &sRTTI; }

void ZoImageLoader::AddReader(ZoImageReader* reader) {
    // A reader listed twice would be deleted twice by the destructor.
    if (!reader || std::find(mReaders.begin(), mReaders.end(), reader) != mReaders.end()) {
        return;
    }
    mReaders.push_back(reader);
}

ZoPixelBuffer* ZoImageLoader::ReadImageFile(const std::string& path) {
    {
        std::unique_lock<std::mutex> lock(mAheadLock);
        // Entries claimed by another read are passed over. A path queued twice thus serves two
        // reads, and a further read decodes the file itself.
        auto ahead = std::find_if(mAhead.begin(), mAhead.end(),
                                  [&path](const Ahead& a) { return a.path == path && !a.awaited; });
        if (ahead != mAhead.end()) {
            if (ahead->state == Ahead::State::kWaiting) {
                // No thread has begun this one. Erasing it keeps the background thread from
                // decoding it for nobody, and the decode then happens below, outside the lock.
                mAhead.erase(ahead);
            } else {
                // Claims the entry before the wait releases the lock, so that neither a second
                // read nor a drop takes its pixels. The iterator stays valid meanwhile, because a
                // std::list keeps its other nodes in place when entries come and go.
                ahead->awaited = true;
                mAheadChanged.wait(lock, [ahead] { return ahead->state == Ahead::State::kDecoded; });
                ZoPixelBuffer* pixels = ahead->pixels;
                mAhead.erase(ahead);
                // A drop may be waiting for the list to become empty.
                mAheadChanged.notify_all();
                return pixels;
            }
        }
    }
    return Decode(path);
}

bool ZoImageLoader::ReadImageFileInBands(const std::string& path, ZoImageBands& bands) {
    bool ahead = false;
    {
        std::lock_guard<std::mutex> lock(mAheadLock);
        // The answer may be out of date once the lock is released. That does no harm: if another
        // read takes the entry first, ReadImageFile decodes the file itself.
        ahead =
            std::any_of(mAhead.begin(), mAhead.end(), [&path](const Ahead& a) { return a.path == path && !a.awaited; });
    }
    if (ahead) {
        ZoPixelBuffer* pixels = ReadImageFile(path);
        // The order matters: the pixels are checked before they are used, Begin comes before Rows,
        // and a false from Begin keeps the rows from being sent.
        const bool read = pixels && pixels->IsValid() && pixels->mData &&
                          bands.Begin(pixels->GetWidth(0), pixels->GetHeight(0), pixels->mFormat) &&
                          bands.Rows(0, pixels->GetHeight(0), pixels->mData + pixels->mOffsets[0]);
        ZoDeleteThis(pixels);
        return read;
    }
    ZoImageReader* reader = ReaderOf(path);
    if (!reader) {
        return false;
    }
    ZoFile file;
    if (!file.Open(path, ZoFile::kRead | ZoFile::kBinary, ubxUpgradePrefix)) {
        return false;
    }
    const bool read = reader->ReadFileInBands(&file, bands);
    file.Close();
    return read;
}

void ZoImageLoader::DecodeAhead(const std::vector<std::string>& paths) {
    std::vector<std::thread> finished;
    {
        std::lock_guard<std::mutex> lock(mAheadLock);
        // Threads that left their loop have ended or are ending: joined here, so that each one's
        // stack goes now rather than at the drop.
        if (mAheadRunning == 0) finished.swap(mAheadThreads);
        for (const std::string& path : paths) {
            Ahead ahead;
            ahead.path = path;
            mAhead.push_back(ahead);
        }
        // A running thread picks up new entries by itself, so one is started only while fewer than
        // the limit run. If a read takes the entries first, the new thread finds nothing waiting
        // and ends.
        while (mAheadRunning < kDecodeAheadThreads && mAheadRunning < mAhead.size()) {
            ++mAheadRunning;
            mAheadThreads.emplace_back([this] { DecodeAheadLoop(); });
        }
    }
    // Joined after the lock is released, so that other calls on the list are not held up.
    for (std::thread& thread : finished) thread.join();
}

void ZoImageLoader::WaitForDecodesAhead() {
    std::unique_lock<std::mutex> lock(mAheadLock);
    // Counts threads, not entries: decoded pixels may still lie unread in the list when this
    // returns.
    mAheadChanged.wait(lock, [this] { return mAheadRunning == 0; });
}

bool ZoImageLoader::HoldsDecodedAhead(const std::string& path) {
    std::lock_guard<std::mutex> lock(mAheadLock);
    // Only a snapshot: a read on another thread may take the pixels right after the lock is
    // released.
    return std::any_of(mAhead.begin(), mAhead.end(), [&path](const Ahead& a) {
        return a.path == path && a.state == Ahead::State::kDecoded && !a.awaited;
    });
}

size_t ZoImageLoader::DecodesAheadUnread() {
    std::lock_guard<std::mutex> lock(mAheadLock);
    return size_t(std::count_if(mAhead.begin(), mAhead.end(), [](const Ahead& a) { return !a.awaited; }));
}

void ZoImageLoader::DecodeAheadLoop() {
    std::unique_lock<std::mutex> lock(mAheadLock);
    for (;;) {
        auto next = std::find_if(mAhead.begin(), mAhead.end(),
                                 [](const Ahead& a) { return a.state == Ahead::State::kWaiting; });
        if (next == mAhead.end()) break;
        // Marked before the lock is released, so that a read waits for this entry instead of
        // erasing it and a drop leaves it alone. The node and its path therefore stay valid during
        // the unlocked Decode.
        next->state = Ahead::State::kDecoding;
        lock.unlock();
        ZoPixelBuffer* pixels = Decode(next->path);
        lock.lock();
        // The entry stays in the list while decoding: a read waits for it, and nothing else erases it.
        next->pixels = pixels;
        next->state = Ahead::State::kDecoded;
        mAheadChanged.notify_all();
    }
    // Lowered under the same lock that found nothing waiting. DecodeAhead therefore sees either a
    // thread that will still look at its new entries or a free place for another one.
    --mAheadRunning;
    mAheadChanged.notify_all();
}

void ZoImageLoader::DropDecodedAhead() {
    std::vector<std::thread> threads;
    {
        std::unique_lock<std::mutex> lock(mAheadLock);
        // Entries not begun go first, or the thread would go on to decode them before it ends.
        mAhead.remove_if([](const Ahead& a) { return a.state == Ahead::State::kWaiting; });
        // What is decoded goes now, and what is under way as it finishes; a read that waits for its
        // decode takes its own.
        for (;;) {
            const size_t before = mAhead.size();
            for (auto it = mAhead.begin(); it != mAhead.end();) {
                if (it->state == Ahead::State::kDecoded && !it->awaited) {
                    ZoDeleteThis(it->pixels);
                    it = mAhead.erase(it);
                } else {
                    ++it;
                }
            }
            if (mAhead.size() != before) mAheadChanged.notify_all();
            // Both conditions are needed: the list can be empty while a thread has yet to leave
            // its loop, and a claimed entry can outlast the last decode until its read wakes.
            if (mAhead.empty() && mAheadRunning == 0) break;
            mAheadChanged.wait(lock);
        }
        threads.swap(mAheadThreads);
    }
    for (std::thread& thread : threads) thread.join();
}

ZoImageReader* ZoImageLoader::ReaderOf(const std::string& path) const {
    const std::string ext = ZoFileNameHelper::SuffName(path);
    // The list order decides when two readers take the same extension.
    for (ZoImageReader* reader : mReaders) {
        if (reader->ReadFileSupport(ext)) return reader;
    }
    return nullptr;
}

ZoPixelBuffer* ZoImageLoader::Decode(const std::string& path) {
    if (ZoImageReader* reader = ReaderOf(path)) {
        ZoFile file;
        if (!file.Open(path, ZoFile::kRead | ZoFile::kBinary, ubxUpgradePrefix)) {
            return nullptr;
        }
        ZoPixelBuffer* buffer = reader->ReadFile(&file);
        file.Close();
        // Every reader refuses such sizes before it allocates; this guards against one that does not.
        if (buffer && !ZoImageReader::SizeAllowed(buffer->GetWidth(), buffer->GetHeight())) {
            ubxLog("ZoImageLoader: \"%s\" is larger than a texture may be", path.c_str());
            buffer->DeleteThis();
            return nullptr;
        }
        return buffer;
    }
    return nullptr;
}
