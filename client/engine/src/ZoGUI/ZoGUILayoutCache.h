#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ubxFile.h"

class ZoStream;

// The binary layouts ("<layout>.bin", the twins the build writes beside the XML) read this run. A
// twin is read in one file read when a page is built from it and decoded from memory; the newest
// twin's bytes are kept, so that the same page built again at once does not read its file again,
// and the twin read before it is let go (the bytes of every twin read would stay for the run); a
// kept twin that changed since (its size or last change differ) is read again. A twin records the stamp of the
// XML it was made from: when that XML is beside it with another stamp, the twin is stale and is
// never read (the caller reads the XML). Main thread only.
class ZoGUILayoutCache {
public:
    // Room for bytes that a read fills at once: made without being zeroed first.
    template <class T>
    struct ReadRoom : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = ReadRoom<U>;
        };
        ReadRoom() = default;
        template <class U>
        ReadRoom(const ReadRoom<U>&) noexcept {}
        template <class U, class... Args>
        void construct(U* at, Args&&... args) {
            if constexpr (sizeof...(Args) == 0) {
                ::new (static_cast<void*>(at)) U;
            } else {
                ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
            }
        }
    };
    using Bytes = std::vector<std::uint8_t, ReadRoom<std::uint8_t>>;

    enum class Twin {
        kRead,     // the body is there
        kMissing,  // no twin could be opened or read
        kStale,    // the twin was made from another version of the XML beside it
    };

    // The body of the twin at path (its bytes after the stamp), valid until the next call; null
    // when it is missing or stale (outcome says which; outcome may be null).
    static const Bytes* Body(const std::string& path, Twin* outcome = nullptr);
    // Writes the stamp a twin begins with: the stamp of the XML it is made from, or none (a twin
    // without a recorded source is never stale).
    static void WriteStamp(ZoStream* stream, const ubxFileStamp* source);
    // The stamp of the file at path as the game opens it (the update folder first); size -1 when
    // there is no such file.
    static ubxFileStamp StampOf(const std::string& path);

    // Forgets every kept twin.
    static void Clear();
    // The twins read from their files so far (each first read and each read again), for tests and
    // benchmarks.
    static std::size_t FileReads();
};
