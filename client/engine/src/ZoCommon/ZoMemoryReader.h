#pragma once

#include <cstddef>
#include <cstdint>

#include "ZoStream.h"

// A reading stream over bytes held in memory: binary resources read whole in one file read and
// decoded from here are read in place (ZoStream::Borrow), with no call into the file layer or
// through the stream per value. The bytes are not owned and must outlive the reader.
class ZoMemoryReader final : public ZoStream {
public:
    ZoMemoryReader(const std::uint8_t* data, std::size_t size) {
        mLent = data;
        mLentSize = size;
    }

    using ZoStream::Read;
    using ZoStream::Write;
    // Bytes copied out: fewer than count at the end of the data.
    unsigned long Read(void* buffer, unsigned long count) override;
    // Reading only: nothing is written.
    unsigned long Write(void*, unsigned long) override { return 0; }
    // Moves count bytes forward (at most to the end). Returns 0.
    unsigned long Skip(unsigned long count) override;

    // The bytes not read yet.
    std::size_t Left() const { return mLentSize; }
};
