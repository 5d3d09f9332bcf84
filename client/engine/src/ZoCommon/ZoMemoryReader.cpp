/*
 * Copies or skips bytes through Borrow, clamped to what is left: with 3 bytes left, a Read of 8
 * returns 3.
 */
#include "ZoMemoryReader.h"

#include <algorithm>
#include <cstring>

unsigned long ZoMemoryReader::Read(void* buffer, unsigned long count) {
    const std::size_t step = std::min<std::size_t>(count, mLentSize);
    if (step > 0) std::memcpy(buffer, Borrow(step), step);
    return static_cast<unsigned long>(step);
}

unsigned long ZoMemoryReader::Skip(unsigned long count) {
    Borrow(std::min<std::size_t>(count, mLentSize));
    return 0;
}
