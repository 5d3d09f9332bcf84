#pragma once

#include <cstdint>

#include "ZoObjectRef.h"

// A fixed table of id slots, each free (0) or used (1). GUI windows, the texture palette and
// manager and the music manager each own one.
class ZoIDAllocator : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    // Returned by AllocID when every slot is used; ignored by FreeID.
    static constexpr uint32_t kInvalidID = 0xFFFFFFFFu;

    // count slots, all free.
    explicit ZoIDAllocator(unsigned long count);
    ~ZoIDAllocator() override;

    ZoIDAllocator(const ZoIDAllocator&) = delete;
    ZoIDAllocator& operator=(const ZoIDAllocator&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // Takes the lowest free slot and returns its index, or kInvalidID when none is free.
    uint32_t AllocID();
    // Gives a slot back; kInvalidID and indexes past the table are ignored.
    void FreeID(uint32_t id);
    // True when the slot exists and is taken.
    bool IsUsed(uint32_t id) const;

    uint32_t mCount;
    // One byte per slot, owned.
    unsigned char* mSlots;
};
