/*
 * Keeps pictures as files in one cache folder, each under the safe form of its name. Every
 * operation first asks defaultCachePathForKey for the path, and an empty result, from an unusable
 * name or a missing folder, makes it fail or do nothing. mLock keeps reads, stores and removals
 * apart; hasName works without it.
 */
#include "ImageCache.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include "SafeFileName.h"
#include "ubxFile.h"

ImageCache* ImageCache::sharedImageCache() {
    static ImageCache* instance = new ImageCache();  // lives for the whole run
    return instance;
}

std::string ImageCache::folder() {
    char caches[1024];
    if (ubxGetAppDirectory("/Library/Caches", nullptr, caches, sizeof caches) != 0) return std::string();
    return std::string(caches) + "/NexoPictures";
}

std::string ImageCache::defaultCachePathForKey(const std::string& name) {
    const std::string safe = SafeFileName(name);
    const std::string dir = folder();
    if (safe.empty() || dir.empty()) return std::string();
    return dir + "/" + safe;
}

// The answer can be out of date by the time it is used, so callers must still check what readBytes
// returns.
bool ImageCache::hasName(const std::string& name) {
    const std::string path = defaultCachePathForKey(name);
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool ImageCache::readBytes(const std::string& name, std::vector<uint8_t>* bytes) {
    const std::string path = defaultCachePathForKey(name);
    if (path.empty()) return false;
    std::lock_guard<std::mutex> guard(mLock);
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Replaces what bytes held; on the failing paths above it is left as it was. An empty file
    // gives true and no bytes.
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool ImageCache::storeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = defaultCachePathForKey(name);
    if (path.empty()) return false;
    // Two stores of one name share the same ".part" file, so they must not overlap.
    std::lock_guard<std::mutex> guard(mLock);
    // The folder and its parents, owner only.
    const std::string dir = folder();
    // The search starts at 1 to skip the leading slash: "/a/b/NexoPictures" makes "/a", then
    // "/a/b", and the last folder follows after the loop. Results are ignored because existing
    // folders fail too; a folder that is really missing shows when the file is opened.
    for (size_t slash = dir.find('/', 1); slash != std::string::npos; slash = dir.find('/', slash + 1)) {
        mkdir(dir.substr(0, slash).c_str(), 0700);
    }
    mkdir(dir.c_str(), 0700);
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    // Both paths are in the same folder, so rename replaces an older picture in one step.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void ImageCache::removeName(const std::string& name) {
    const std::string path = defaultCachePathForKey(name);
    if (path.empty()) return;
    std::lock_guard<std::mutex> guard(mLock);
    std::remove(path.c_str());
}
