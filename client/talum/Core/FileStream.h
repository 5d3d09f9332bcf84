#pragma once

#include <string>

#include "Core/Stream.h"

namespace Talum {

// A stream over one platform file, opened through the update overlay. Without an open file every
// operation answers false, 0 or -1 and does nothing.
class FileStream : public Stream {
public:
    // Longest line ReadLine returns, line feed included.
    static constexpr int kMaxLineLength = 1022;

    FileStream();
    // Opens at once as Open does; on failure the stream has no file.
    FileStream(const char* path, const char* mode);
    ~FileStream() override;

    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // Opens path with a C mode ("rb", "wb", "r", ...), taking the update folder's copy when the
    // update list names the path. A file already open is closed first. True on success.
    bool Open(const char* path, const char* mode);
    // Closes and forgets the file; nothing without one.
    void Close();
    bool IsOpen() const { return mFile != nullptr; }

    bool IsEnd() const override;
    bool IsError() const override;
    void Flush() override;
    // Leaves the position at the start.
    unsigned long GetSize() const override;
    // True whenever a file is open: the platform's seek reports no failure. For the current and
    // end origins a backward move is the two's complement of its distance.
    bool SetOffset(unsigned long offset, ubxFileSeekOrigin origin) override;
    long GetOffset() const override;
    // A short read at the end of the file still answers true; only the error indicator fails it.
    bool Read(void* buffer, unsigned long count) override;
    bool Write(const void* data, unsigned long count) override;
    bool Read(std::string& text, unsigned long count) override;
    // At most kMaxLineLength bytes; at the end of the file it answers true with an empty text,
    // so callers test IsEnd.
    bool ReadLine(std::string& text) override;
    bool Write(const std::string& text) override;

private:
    ubxFile* mFile;
    char mLine[1024];
};

}  // namespace Talum
