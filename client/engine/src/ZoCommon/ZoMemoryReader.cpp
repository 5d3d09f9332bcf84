#include "ZoMemoryReader.h"

#include <algorithm>
#include <cstring>

unsigned long ZoMemoryReader::Read(void* buffer, unsigned long count) {
    const std::size_t step = std::min<std::size_t>(count, mSize - mAt);
    if (step > 0) std::memcpy(buffer, mData + mAt, step);
    mAt += step;
    return static_cast<unsigned long>(step);
}

unsigned long ZoMemoryReader::Skip(unsigned long count) {
    mAt += std::min<std::size_t>(count, mSize - mAt);
    return 0;
}
