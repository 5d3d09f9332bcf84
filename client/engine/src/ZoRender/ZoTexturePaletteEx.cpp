/*
 * Takes entries for blank textures straight from the allocator, without adding them to mNameMap.
 */
#include "ZoTexturePaletteEx.h"

#include "ZoCommonTexture.h"
#include "ZoIDAllocator.h"
#include "ubxDebug.h"

ZoTexturePaletteEx::ZoTexturePaletteEx(uint32_t capacity) : ZoTexturePalette(capacity) {}

uint32_t ZoTexturePaletteEx::GetCommonTextureID(uint32_t width, uint32_t height, ZoPixelFormat format) {
    const uint32_t index = mAllocator->AllocID();
    if (index == ZoIDAllocator::kInvalidID || !IsIndex(index)) {
        return kInvalidIndex;
    }
    TextureWrap& entry = mEntries[index];
    if (entry.mTexture) {
        return index;
    }
    StoreTexture(index, new ZoCommonTexture(width, height, format));
    // StoreTexture leaves this flag alone. With it off, GetTexture reports no use to the
    // TextureManager.
    entry.mManaged = false;
    ubxDebug("Common Texture Creation: %d * %d\n", static_cast<int>(width), static_cast<int>(height));
    return index;
}

void ZoTexturePaletteEx::DelCommonTexture(uint32_t index) {
    if (!IsIndex(index)) {
        return;
    }
    // Has to be the immediate form, since a deferred delete skips unmanaged entries.
    DelTexture(index, true);
    mAllocator->FreeID(index);
}
