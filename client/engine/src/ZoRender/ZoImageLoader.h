#pragma once

#include <string>
#include <vector>

#include "ZoObjectRef.h"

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
    // the extension, the file does not open or the reader rejects it.
    ZoPixelBuffer* ReadImageFile(const std::string& path);

    const std::vector<ZoImageReader*>& GetReaders() const { return mReaders; }

private:
    std::vector<ZoImageReader*> mReaders;  // owned
};
