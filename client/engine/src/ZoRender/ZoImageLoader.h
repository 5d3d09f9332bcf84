#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ZoObjectRef.h"

class ZoImageBands;
class ZoImageReader;
class ZoPixelBuffer;

// Chooses an image reader by the file's extension and decodes files into pixel buffers. The reader
// list is fixed once Init has run, so ReadImageFile may be called from any thread.
class ZoImageLoader : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    static ZoImageLoader* sInstance;

    // Makes the instance (unless it exists) with the XZD, PZD, PNG, BMP, DDS, PVR, JPG and GIF
    // readers, in that order.
    static void Init();
    // Deletes the instance and its readers.
    static void ShutDown();

    ZoImageLoader();
    ~ZoImageLoader() override;
    ZoImageLoader(const ZoImageLoader&) = delete;
    ZoImageLoader& operator=(const ZoImageLoader&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // Appends reader unless it is in the list already; the loader owns it from then on.
    void AddReader(ZoImageReader* reader);
    // Decodes the file at path (update folder first) with the first reader that takes its extension;
    // no other reader is tried. Returns a new buffer owned by the caller, or null when no reader takes
    // the extension, the file does not open or the reader rejects it. A file decoded ahead is taken
    // from there: the read waits for a decode under way, and decodes a file no thread has begun itself.
    ZoPixelBuffer* ReadImageFile(const std::string& path);
    // The same read into bands (ZoImageReader::ReadFileInBands), so that a reader that decodes row
    // by row never holds the image whole; a file decoded ahead goes from there as one band. False
    // when ReadImageFile would give null, or bands stopped the read.
    bool ReadImageFileInBands(const std::string& path, ZoImageBands& bands);

    // Starts decoding the files, in the order given, on a thread of the loader's own, for reads that
    // will soon ask for them on a busy thread: each file is decoded ahead for one read, and its
    // pixels are held until then (or until DropDecodedAhead). A thread that has run out of files ends,
    // and is joined by the next call or the drop.
    void DecodeAhead(const std::vector<std::string>& paths);
    // Deletes what was decoded ahead and not read, once the decodes under way are done; files not
    // begun are not decoded. The threads are joined.
    void DropDecodedAhead();
    // Returns once the loader's threads have decoded every file given them that no read took first.
    void WaitForDecodesAhead();
    // Whether pixels decoded ahead of the file wait for a read.
    bool HoldsDecodedAhead(const std::string& path);
    // The files decoded ahead, or waiting or under way, that no read has asked for yet.
    size_t DecodesAheadUnread();
    // One: the thread that asked goes on with its own work meanwhile, on a machine of two cores.
    static constexpr size_t kDecodeAheadThreads = 1;

    const std::vector<ZoImageReader*>& GetReaders() const { return mReaders; }

private:
    struct Ahead {
        enum class State { kWaiting, kDecoding, kDecoded };
        std::string path;
        State state = State::kWaiting;
        ZoPixelBuffer* pixels = nullptr;  // owned until read
        // A read waits for the decode: the entry is its to take.
        bool awaited = false;
    };
    ZoPixelBuffer* Decode(const std::string& path);
    // The first reader that takes the file's extension; null when none does.
    ZoImageReader* ReaderOf(const std::string& path) const;
    void DecodeAheadLoop();

    std::vector<ZoImageReader*> mReaders;  // owned
    std::mutex mAheadLock;
    std::condition_variable mAheadChanged;
    std::list<Ahead> mAhead;
    std::vector<std::thread> mAheadThreads;
    size_t mAheadRunning = 0;
};
