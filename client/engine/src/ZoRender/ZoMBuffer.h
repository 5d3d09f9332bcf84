#pragma once

#include <cstdint>
#include <vector>

#include "ZoElementSet.h"
#include "ZoObjectRef.h"

// An array of vertex (or index) records in host memory with a list of regions. GL reads it as a
// client-side array at draw time, unless the owner asks for a GL buffer object (UseGLBufferObject):
// then callers still write the host copy, and SubmitToGL hands it to the GL buffer that draws read.
class ZoMBuffer : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    enum Usage : uint32_t {
        VERTEX = 0,
        INDEX = 1,
    };

    // A run of records: the first one and how many.
    struct Region {
        uint32_t mFirst;
        uint32_t mCount;
    };

    // Copies the layout and allocates count records (not cleared). hint is kept for callers and
    // not read here. With wholeRegion the region (0, count) is appended.
    ZoMBuffer(const ZoElementSet& layout, uint32_t count, uint8_t hint, Usage usage, bool wholeRegion);
    ~ZoMBuffer() override;
    ZoMBuffer(const ZoMBuffer&) = delete;
    ZoMBuffer& operator=(const ZoMBuffer&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // Allocate and free the host copy of `size` bytes.
    virtual void CreateGLBuffer();
    virtual void DeleteGLBuffer();

    // Copies length bytes from source to the data at offset. False, with nothing copied, when the
    // range does not lie within the buffer.
    bool Upload(uint32_t offset, uint32_t length, const void* source);
    // From now on draws read a GL buffer object, made and filled at the next SubmitToGL while a GL
    // context is current (without one the buffer stays a client-side array). streamed: refilled
    // every frame; otherwise filled once.
    void UseGLBufferObject(bool streamed);
    // Hands the first length bytes of the host copy to the GL buffer object. The GL's previous
    // storage is orphaned, so draws still queued keep reading what they were given. False when the
    // buffer has no GL buffer object (it is then drawn from host memory) or length is too long.
    bool SubmitToGL(uint32_t length);
    // Binds the GL buffer object to its target (array or element array); UnBind binds none again,
    // so that other meshes' client-side arrays are read as pointers. Nothing for a client-side array.
    void DoBind();
    void UnBind();
    bool HasGLBufferObject() const { return mGLBuffer != 0; }
    // What a draw passes GL for the record at byteOffset: its address in the host copy, or its
    // offset in the bound GL buffer object.
    const void* DrawPointer(uint32_t byteOffset) const;

    Usage GetUsage() const { return mUsage; }
    uint8_t GetHint() const { return mHint; }
    const ZoElementSet& GetElementSet() const { return mElementSet; }
    // Size of the data in bytes (record count x stride).
    uint32_t GetSize() const { return mSize; }
    // Number of records the data holds.
    uint32_t GetCount() const { return mElementSet.mStride ? mSize / mElementSet.mStride : 0; }
    uint8_t* GetData() { return mData; }
    const uint8_t* GetData() const { return mData; }
    // The regions; callers may add to them and overwrite them.
    std::vector<Region>& GetRegions() { return mRegions; }
    const std::vector<Region>& GetRegions() const { return mRegions; }
    // The region at index, or null past the end.
    const Region* GetRegion(uint32_t index) const { return index < mRegions.size() ? &mRegions[index] : nullptr; }
    // True when the region lies within the records.
    bool Holds(const Region& region) const;

protected:
    Usage mUsage;
    uint8_t mHint;
    ZoElementSet mElementSet;
    uint32_t mSize;
    uint8_t* mData;
    std::vector<Region> mRegions;
    bool mWantsGLBuffer = false;
    bool mStreamed = false;
    uint32_t mGLBuffer = 0;
};
