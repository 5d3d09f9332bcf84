/*
 * Holds bytes in an array that grows by copying, with the used length kept apart from the
 * capacity. Allocations do not throw: a failed one leaves the capacity at 0 or, in Append, the old
 * content and length, so a caller notices it by the returned length.
 */
#include "DataContainer.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <new>

namespace VeyGame {

DataContainer::DataContainer(int size, int growthStep) : mRequestedSize(size), mGrowthStep(growthStep) {
    if (size > 0) {
        mData = new (std::nothrow) unsigned char[static_cast<std::size_t>(size)];
        mCapacity = mData != nullptr ? size : 0;
    }
}

DataContainer::~DataContainer() { delete[] mData; }

void DataContainer::Reset(int size) {
    mLength = 0;
    if (mData != nullptr && size == mCapacity) {
        return;
    }
    delete[] mData;
    mData = nullptr;
    mCapacity = 0;
    mRequestedSize = size;
    if (size > 0) {
        mData = new (std::nothrow) unsigned char[static_cast<std::size_t>(size)];
        mCapacity = mData != nullptr ? size : 0;
    }
}

int DataContainer::Append(const void* bytes, int count) {
    if (count < 0 || (count > 0 && bytes == nullptr) || static_cast<std::int64_t>(mLength) + count > INT_MAX) {
        return mLength;
    }
    if (mCapacity - mLength < count) {
        // With capacity 100, length 90 and step 50, adding 20 bytes grows to 150; adding 80 would
        // not fit there, so the array becomes exactly 170.
        std::int64_t capacity = static_cast<std::int64_t>(mCapacity) + (mGrowthStep > 0 ? mGrowthStep : 0);
        if (capacity - mLength < count || capacity > INT_MAX) {
            capacity = static_cast<std::int64_t>(mLength) + count;
        }
        unsigned char* grown = new (std::nothrow) unsigned char[static_cast<std::size_t>(capacity)];
        if (grown == nullptr) {
            return mLength;
        }
        if (mLength > 0) {
            std::memcpy(grown, mData, static_cast<std::size_t>(mLength));
        }
        // Freed only after the copy, so a failed allocation above loses nothing.
        delete[] mData;
        mData = grown;
        mCapacity = static_cast<int>(capacity);
    }
    // memcpy must not be given null pointers, even for zero bytes.
    if (count > 0) {
        std::memcpy(mData + mLength, bytes, static_cast<std::size_t>(count));
    }
    mLength += count;
    return mLength;
}

}  // namespace VeyGame
