/*
 * Hands out the lowest free index from a byte table by linear search, so freed ids are soon
 * reused.
 */
#include "ZoIDAllocator.h"

#include <cstring>
#include <new>

const ZoRTTI ZoIDAllocator::sRTTI("ZoIDAllocator", &ZoObjectRef::sRTTI);

ZoIDAllocator::ZoIDAllocator(unsigned long count) : mCount(static_cast<uint32_t>(count)), mSlots(nullptr) {
    if (mCount > 0) {
        mSlots = new (std::nothrow) unsigned char[mCount];
        // Only a table that was allocated is cleared; mCount therefore never covers missing slots.
        if (mSlots) {
            std::memset(mSlots, 0, mCount);
        } else {
            // Without a table there is nothing to hand out.
            mCount = 0;
        }
    }
}

ZoIDAllocator::~ZoIDAllocator() {
    delete[] mSlots;
    mSlots = nullptr;
}

const ZoRTTI* ZoIDAllocator::GetRTTI() const { return &sRTTI; }

uint32_t ZoIDAllocator::AllocID() {
    for (uint32_t i = 0; i < mCount; ++i) {
        if (mSlots[i] == 0) {
            mSlots[i] = 1;
            return i;
        }
    }
    return kInvalidID;
}

// Freeing a slot twice does no harm unless AllocID has handed it out again in between.
void ZoIDAllocator::FreeID(uint32_t id) {
    if (id < mCount) {
        mSlots[id] = 0;
    }
}

bool ZoIDAllocator::IsUsed(uint32_t id) const { return id < mCount && mSlots[id] != 0; }
