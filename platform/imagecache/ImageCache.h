#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// The disk-backed image cache: bytes kept under a name in one folder of the Caches folder. A name
// comes from outside (a server's hash and a URL's suffix), so it reaches a path only through the
// safe-name helper. Thread-safe.
class ImageCache {
public:
    // The cache under "Library/Caches/NexoPictures" of the current data root.
    static ImageCache* sharedImageCache();

    // The folder; empty without a data root.
    std::string folder();
    // The file of name (folder joined with the name's safe form); empty for an empty name.
    std::string defaultCachePathForKey(const std::string& name);
    bool hasName(const std::string& name);
    bool readBytes(const std::string& name, std::vector<uint8_t>* bytes);
    // Writes through a temporary file, so a reader never sees half a picture.
    bool storeBytes(const std::string& name, const std::vector<uint8_t>& bytes);
    void removeName(const std::string& name);

private:
    ImageCache() = default;
    std::mutex mLock;
};
