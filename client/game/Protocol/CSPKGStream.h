#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CSPKG.h"

namespace PkgCS {

// Cuts whole packages out of a TCP byte stream by the big-endian length word at their start.
// Bytes arrive in any pieces (fragmented or several packages in one read); the buffer is allocated
// once at its bound and never grows, and a length word that no package can have is reported
// instead of waiting for bytes that will never make it whole.
class CSPKGStream {
public:
    enum class Status {
        Package,    // a whole package is available
        NeedMore,   // wait for more bytes
        BadLength,  // the stream is corrupt: the session should drop the connection
    };

    // The smallest head that the current protocol can carry: length, magic, version, command,
    // an empty open id, the sequence and an empty extra text.
    static constexpr std::size_t kMinPackageLength = 4 + 2 + 2 + 4 + (4 + 1) + 4 + (4 + 1);
    // Large enough for every described command and never below the session's 0x60000-byte body buffer.
    static constexpr std::size_t kDefaultMaxPackageLength = std::max<std::size_t>(CSPKG::kMaxPackedSize, 0x60000);

    explicit CSPKGStream(std::size_t maxPackageLength = kDefaultMaxPackageLength);

    // Takes up to n bytes and returns how many it took: fewer than n only while the buffer holds
    // as much as one package may be long, so take the packages out with next() and offer the rest.
    std::size_t append(const char* data, std::size_t n);
    // The next whole package. The pointer stays valid until the next append() or reset().
    Status next(const char** package, std::size_t* length);
    // Bytes held that do not yet form a whole package.
    std::size_t buffered() const { return end_ - begin_; }
    // Forgets every byte and a reported corruption (a new connection).
    void reset();

    // The same test on the front of a block, without buffering: Package with *length set when
    // a whole package starts the block.
    static Status peek(const char* data, std::size_t available, std::size_t maxPackageLength, std::uint32_t* length);

private:
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::size_t maxLength_;
    bool broken_ = false;
};

}  // namespace PkgCS
