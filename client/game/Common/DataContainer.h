#pragma once

namespace VeyGame {

// A growable byte buffer (recorded operations, screen captures, JPEG output). Owns its array.
class DataContainer {
public:
    // size bytes are allocated when positive; Append grows by at least growthStep bytes.
    DataContainer(int size, int growthStep);
    ~DataContainer();
    DataContainer(const DataContainer&) = delete;
    DataContainer& operator=(const DataContainer&) = delete;

    // Empties the buffer; the array is kept when it exists and size equals the capacity, else it
    // is replaced by one of size bytes (none when size is not positive).
    void Reset(int size);
    // Copies count bytes behind the used ones, growing the array when needed; returns the new
    // length. A negative count, or one that would take the length beyond the int range, is
    // refused and the length returned unchanged.
    int Append(const void* bytes, int count);

    unsigned char* GetData() const { return mData; }
    int GetLength() const { return mLength; }
    int GetCapacity() const { return mCapacity; }

private:
    unsigned char* mData = nullptr;
    int mLength = 0;
    int mRequestedSize = 0;
    int mCapacity = 0;
    int mGrowthStep = 0;
};

}  // namespace VeyGame
