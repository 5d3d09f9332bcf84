#include "ZoGUILayoutCache.h"

#include <cstring>

#include "ZoStream.h"
#include "ubxDebug.h"

namespace {

// A twin begins with these bytes and its source's stamp (two little-endian 64-bit numbers). A
// file without them is a twin of an older build, read whole, with no source to compare.
constexpr char kMagic[4] = {'Z', 'o', 'G', 'L'};
constexpr std::size_t kStampBytes = sizeof kMagic + 16;
struct Kept {
    std::string path;
    ubxFileStamp stamp;        // the twin's own
    ubxFileStamp sourceStamp;  // the XML's it records; size -1 for none
    ZoGUILayoutCache::Bytes body;
};

// Only the newest twin is kept, whose body the last caller decodes: a page opened again later reads
// its twin once more, a file read of its bytes, where keeping every twin a run had read held about
// a megabyte of layouts for the whole run.
struct Cache {
    Kept kept;  // an empty path for none
    std::size_t reads = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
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

    Kept& kept = cache.kept;
    if (kept.path == path && kept.stamp == stamp && stamp.size >= 0) {
        ubxFileClose(file);
        if (Stale(path, kept.sourceStamp)) {
            result = Twin::kStale;
            return nullptr;
        }
        result = Twin::kRead;
        return &kept.body;
    }
    // Another twin, or this one changed: the kept bytes go before the new ones are read.
    kept = Kept();

    // The stamp first: a stale twin's body is never read.
    std::uint8_t head[kStampBytes];
    const std::size_t headBytes = ubxFileRead(head, 1, kStampBytes, file);
    const bool stamped = headBytes == kStampBytes && std::memcmp(head, kMagic, sizeof kMagic) == 0;
    kept.stamp = stamp;
    if (stamped) {
        kept.sourceStamp.size = ReadLe64(head + sizeof kMagic);
        kept.sourceStamp.changedNs = ReadLe64(head + sizeof kMagic + 8);
        if (Stale(path, kept.sourceStamp)) {
            ubxFileClose(file);
            kept = Kept();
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
    kept.path = path;
    result = Twin::kRead;
    return &kept.body;
}

void ZoGUILayoutCache::WriteStamp(ZoStream* stream, const ubxFileStamp* source) {
    std::uint8_t head[kStampBytes];
    std::memcpy(head, kMagic, sizeof kMagic);
    PutLe64(head + sizeof kMagic, source != nullptr ? source->size : -1);
    PutLe64(head + sizeof kMagic + 8, source != nullptr ? source->changedNs : 0);
    stream->Write(head, kStampBytes);
}

void ZoGUILayoutCache::Clear() { TheCache().kept = Kept(); }

std::size_t ZoGUILayoutCache::FileReads() { return TheCache().reads; }
