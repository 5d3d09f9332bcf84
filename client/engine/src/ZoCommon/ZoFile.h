#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZoStream.h"

struct ubxFile;

// A byte stream over one platform file (opened through the update overlay of the platform layer).
// The file is owned: Close or the destructor closes it. A file opened for reading only is read a
// block at a time, so that the many small reads of a binary resource cost a copy each.
class ZoFile : public ZoStream {
public:
    // Open-mode flags, combined as bits.
    static constexpr unsigned long kRead = 0x1;
    static constexpr unsigned long kWrite = 0x2;
    static constexpr unsigned long kAppend = 0x4;
    static constexpr unsigned long kBinary = 0x8;
    static constexpr unsigned long kMhtPrefix = 0x10;

    enum SeekFlag {
        FROM_CURRENT = 0,
        FROM_END = 1,
        FROM_START = 2,
    };

    ZoFile();
    ~ZoFile() override;
    ZoFile(const ZoFile&) = delete;
    ZoFile& operator=(const ZoFile&) = delete;

    // Closes any open file, then opens path with the C mode made from flags ("mht", "r", "w", "a",
    // "b" in that order): 9 is "rb", 10 is "wb". prefix is the folder below the home folder tried first
    // (the update folder for game resources), or null for the path only. True when a file is open.
    bool Open(const std::string& path, unsigned long flags, const char* prefix);
    void Close();

    using ZoStream::Read;
    using ZoStream::Write;
    // Bytes read or written; 0 while no file is open.
    unsigned long Read(void* buffer, unsigned long count) override;
    unsigned long Write(void* data, unsigned long count) override;
    // Moves count bytes forward. Returns 0.
    unsigned long Skip(unsigned long count) override;

    // Moves by offset, taken as a signed 32-bit value (so a negative number passed in it moves
    // backwards), from origin; an unknown origin does nothing. Returns 0.
    int Seek(unsigned long offset, SeekFlag origin);
    // The size in bytes (the position stays); 0 while no file is open.
    unsigned long Size();
    // The position; 0 while no file is open.
    unsigned long Tell();
    // True while no file is open or once a read met the end of the file.
    bool End();

private:
    // Drops what is left of the block, moving the file back to the stream's position.
    void DropBlock();

    ubxFile* mFile;
    // Read-only files: the block read ahead and the next byte of it the stream gives.
    bool mBlocked = false;
    std::vector<uint8_t> mBlock;
    size_t mBlockAt = 0;
    // A read came short: the end of the file was met.
    bool mMetEnd = false;
};
