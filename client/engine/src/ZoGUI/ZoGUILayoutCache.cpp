#include "ZoGUILayoutCache.h"

#include <cstring>
#include <list>
#include <unordered_map>

#include "ZoStream.h"
#include "ubxDebug.h"

namespace {

// A twin begins with these bytes and its source's stamp (two little-endian 64-bit numbers). A
// file without them is a twin of an older build, read whole, with no source to compare.
constexpr char kMagic[4] = {'Z', 'o', 'G', 'L'};
constexpr std::size_t kStampBytes = sizeof kMagic + 16;
// The bytes kept at most besides the newest twin, which is always kept (its body is the one a
// caller decodes). None: a page opened again reads its twin once more, a file read of its bytes,
// where keeping every twin a run had read held about a megabyte of layouts for the whole run.
constexpr std::size_t kKeptBytes = 0;

struct Kept {
    std::string path;
    ubxFileStamp stamp;        // the twin's own
    ubxFileStamp sourceStamp;  // the XML's it records; size -1 for none
    ZoGUILayoutCache::Bytes body;
};

struct Cache {
    std::list<Kept> entries;  // the most recently used first
    std::unordered_map<std::string, std::list<Kept>::iterator> byPath;
    std::size_t bytes = 0;
    std::size_t reads = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

void Forget(Cache& cache, std::list<Kept>::iterator entry) {
    cache.bytes -= entry->body.size();
    cache.byPath.erase(entry->path);
    cache.entries.erase(entry);
}

long long ReadLe64(const std::uint8_t* bytes) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
    return static_cast<long long>(value);
}

void PutLe64(std::uint8_t* bytes, long long value) {
    const std::uint64_t bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// The XML a twin is made from: its path without ".bin"; empty when it has no such ending.
std::string SourceOf(const std::string& twin) {
    constexpr std::size_t kEnding = 4;
    if (twin.size() <= kEnding || twin.compare(twin.size() - kEnding, kEnding, ".bin") != 0) return std::string();
    return twin.substr(0, twin.size() - kEnding);
}

// Stale: the twin names a source stamp and the source beside it has another.
bool Stale(const std::string& twin, const ubxFileStamp& recorded) {
    if (recorded.size < 0) return false;
    const std::string source = SourceOf(twin);
    if (source.empty()) return false;
    const ubxFileStamp now = ZoGUILayoutCache::StampOf(source);
    return now.size >= 0 && now != recorded;
}

}  // namespace

ubxFileStamp ZoGUILayoutCache::StampOf(const std::string& path) {
    ubxFileStamp stamp;
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", ubxUpgradePrefix);
    if (file != nullptr && !ubxFileGetStamp(file, &stamp)) stamp = ubxFileStamp();
    ubxFileClose(file);
    return stamp;
}

const ZoGUILayoutCache::Bytes* ZoGUILayoutCache::Body(const std::string& path, Twin* outcome) {
    Twin ignored;
    Twin& result = outcome != nullptr ? *outcome : ignored;
    result = Twin::kMissing;
    Cache& cache = TheCache();
    ubxFile* file = ubxFileOpen(path.c_str(), "rb", ubxUpgradePrefix);
    if (file == nullptr) return nullptr;
    ubxFileStamp stamp;
    ubxFileGetStamp(file, &stamp);

    auto found = cache.byPath.find(path);
    if (found != cache.byPath.end() && (found->second->stamp != stamp || stamp.size < 0)) {
        Forget(cache, found->second);
        found = cache.byPath.end();
    }
    if (found != cache.byPath.end()) {
        ubxFileClose(file);
        if (Stale(path, found->second->sourceStamp)) {
            result = Twin::kStale;
            return nullptr;
        }
        cache.entries.splice(cache.entries.begin(), cache.entries, found->second);
        result = Twin::kRead;
        return &cache.entries.front().body;
    }

    // The stamp first: a stale twin's body is never read.
    std::uint8_t head[kStampBytes];
    const std::size_t headBytes = ubxFileRead(head, 1, kStampBytes, file);
    const bool stamped = headBytes == kStampBytes && std::memcmp(head, kMagic, sizeof kMagic) == 0;
    Kept kept;
    kept.path = path;
    kept.stamp = stamp;
    if (stamped) {
        kept.sourceStamp.size = ReadLe64(head + sizeof kMagic);
        kept.sourceStamp.changedNs = ReadLe64(head + sizeof kMagic + 8);
        if (Stale(path, kept.sourceStamp)) {
            ubxFileClose(file);
            ubxLog("ZoGUI: \"%s\" was made from another version of its layout; reading the layout", path.c_str());
            result = Twin::kStale;
            return nullptr;
        }
    } else {
        kept.body.assign(head, head + headBytes);
    }
    // The rest in one read.
    const long size = ubxFileGetSize(file);
    const std::size_t rest = size > static_cast<long>(kStampBytes) ? static_cast<std::size_t>(size) - kStampBytes : 0;
    const std::size_t at = kept.body.size();
    kept.body.resize(at + rest);
    kept.body.resize(at + ubxFileRead(kept.body.data() + at, 1, rest, file));
    ubxFileClose(file);
    ++cache.reads;

    cache.bytes += kept.body.size();
    cache.entries.push_front(std::move(kept));
    cache.byPath[path] = cache.entries.begin();
    while (cache.bytes > kKeptBytes && cache.entries.size() > 1) Forget(cache, std::prev(cache.entries.end()));
    result = Twin::kRead;
    return &cache.entries.front().body;
}

void ZoGUILayoutCache::WriteStamp(ZoStream* stream, const ubxFileStamp* source) {
    std::uint8_t head[kStampBytes];
    std::memcpy(head, kMagic, sizeof kMagic);
    PutLe64(head + sizeof kMagic, source != nullptr ? source->size : -1);
    PutLe64(head + sizeof kMagic + 8, source != nullptr ? source->changedNs : 0);
    stream->Write(head, kStampBytes);
}

void ZoGUILayoutCache::Clear() {
    Cache& cache = TheCache();
    cache.entries.clear();
    cache.byPath.clear();
    cache.bytes = 0;
}

std::size_t ZoGUILayoutCache::FileReads() { return TheCache().reads; }
