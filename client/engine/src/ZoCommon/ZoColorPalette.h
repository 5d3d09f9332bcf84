#pragma once

#include <cstdint>

#include "ZoObjectRef.h"

// A colour table of an indexed image.
class ZoColorPalette : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    // One 4-byte entry; the image reader that fills the palette decides the channel order.
    struct Entry {
        uint8_t c[4];
    };
    static_assert(sizeof(Entry) == 4, "palette entries are 4 bytes");

    // Copies count entries (entries may be null only when count is 0); the copy is owned.
    ZoColorPalette(bool flag, unsigned long count, const Entry* entries);
    ~ZoColorPalette() override;

    ZoColorPalette(const ZoColorPalette&) = delete;
    ZoColorPalette& operator=(const ZoColorPalette&) = delete;

    const ZoRTTI* GetRTTI() const override;

    // Kept with the palette; nothing reads it.
    bool mFlag;
    uint32_t mCount;
    Entry* mEntries;
};
