/*
 * Holds an owned copy of a colour table, so the caller may release its entries after construction.
 */
#include "ZoColorPalette.h"

#include <cstring>
#include <new>

const ZoRTTI ZoColorPalette::sRTTI("ZoColorPalette", &ZoObjectRef::sRTTI);

ZoColorPalette::ZoColorPalette(bool flag, unsigned long count, const Entry* entries)
    : mFlag(flag), mCount(0), mEntries(nullptr) {
    if (count == 0 || !entries || count > 0xFFFFFFFFul) {
        return;
    }
    mEntries = new (std::nothrow) Entry[count];
    // The count is set only once the memory exists, so a non-zero mCount guarantees a non-null
    // mEntries.
    if (mEntries) {
        mCount = static_cast<uint32_t>(count);
        std::memcpy(mEntries, entries, sizeof(Entry) * count);
    }
}

ZoColorPalette::~ZoColorPalette() {
    delete[] mEntries;
    mEntries = nullptr;
}

const ZoRTTI* ZoColorPalette::GetRTTI() const { return &sRTTI; }
