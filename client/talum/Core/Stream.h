#pragma once

#include <string>

#include "Core/AllocObject.h"
#include "ubxFile.h"

namespace Talum {

// The framework's byte stream, over a file or a memory buffer. Operations answer false, 0 or -1
// when they cannot act; nothing is thrown or logged for ordinary I/O errors.
class Stream : public AllocObject<StdAlloc> {
public:
    virtual ~Stream() {}

    virtual bool IsEnd() const = 0;
    virtual bool IsError() const = 0;
    virtual void Flush() = 0;
    // Size in bytes.
    virtual unsigned long GetSize() const = 0;
    // Moves the position; origin as the platform layer's (start, current, end).
    virtual bool SetOffset(unsigned long offset, ubxFileSeekOrigin origin) = 0;
    // Position in bytes from the start, or -1 without content to point into.
    virtual long GetOffset() const = 0;
    virtual bool Read(void* buffer, unsigned long count) = 0;
    virtual bool Write(const void* data, unsigned long count) = 0;
    // Reads up to count bytes and keeps those before the first zero byte in text.
    virtual bool Read(std::string& text, unsigned long count) = 0;
    // One line; a line feed that was read stays at its end.
    virtual bool ReadLine(std::string& text) = 0;
    // The text's bytes, no terminator.
    virtual bool Write(const std::string& text) = 0;
};

}  // namespace Talum
