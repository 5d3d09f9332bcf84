#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ZoBase.h"

// The engine's byte-stream interface; every binary asset reader and writer takes one.
class ZoStream : public ZoBase {
public:
    // Reads up to count bytes into buffer; returns the number of bytes read.
    virtual unsigned long Read(void* buffer, unsigned long count) = 0;
    // Writes count bytes; returns the number of bytes written.
    virtual unsigned long Write(void* data, unsigned long count) = 0;
    // Moves count bytes forward.
    virtual unsigned long Skip(unsigned long count) = 0;
    virtual ~ZoStream() {}

    // Reads one line: stops at a line feed (not stored), a zero byte or the end of the data.
    // Returns the byte that ended the line: 10, or 0 at the end of the data.
    int ReadLine(std::string& line);
    // Writes the line followed by one line feed, in a single Write.
    void WriteLine(const std::string& line);

    // A string as an unsigned 32-bit little-endian byte length followed by the bytes, no terminator.
    void Write(const std::string& text);
    void Read(std::string& text);

    // The next count bytes read in place, when the stream holds its bytes in memory and has that
    // many left (ZoMemoryReader); else null, and nothing is read (Read them). Readers of many
    // small values take them from here without a call per value.
    const std::uint8_t* Borrow(std::size_t count) {
        if (count > mLentSize) return nullptr;
        const std::uint8_t* at = mLent;
        mLent += count;
        mLentSize -= count;
        return at;
    }

protected:
    // The bytes not read yet of a stream over memory; none for other streams.
    const std::uint8_t* mLent = nullptr;
    std::size_t mLentSize = 0;
};
