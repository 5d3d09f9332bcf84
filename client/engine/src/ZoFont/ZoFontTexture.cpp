/*
 * Keeps glyph records in a map under a packed 32-bit key and deletes them with the texture. Lookup
 * and storing both ask KeyHolds first, because MakeKey alone would let different glyphs share a
 * key. Subclasses build the records and hand them over through StoreCharInfo.
 */
#include "ZoFontTexture.h"

#include "ZoFontInfo.h"

const ZoRTTI ZoFontTexture::sRTTI("ZoFontTexture", &ZoObjectRef::sRTTI);

const ZoRTTI* ZoFontTexture::GetRTTI() const { return &sRTTI; }

ZoFontTexture::~ZoFontTexture() {
    for (auto& entry : mChars) {
        delete entry.second;
    }
    mChars.clear();
}

uint32_t ZoFontTexture::MakeKey(const ZoFontInfo& info, uint32_t character) {
    // Face 1, size 20, outline 2 and 'A' (0x41) give 0x11420041.
    return character | (info.mFace << 28) | ((static_cast<uint32_t>(info.mSize) << 20) & 0x0FF00000u) |
           ((static_cast<uint32_t>(info.mOutline) << 16) & 0x000F0000u);
}

bool ZoFontTexture::KeyHolds(const ZoFontInfo& info, uint32_t character) {
    if (character > 0xFFFFu) {
        return false;
    }
    return info.IsArt() ||
           (info.mFace < 16u && info.mSize >= 0 && info.mSize < 256 && info.mOutline >= 0 && info.mOutline < 16);
}

ZoFontTexture::CharInfo* ZoFontTexture::GetCharInfo(const ZoFontInfo& info, uint32_t character) {
    if (!KeyHolds(info, character)) {
        return nullptr;
    }
    auto it = mChars.find(MakeKey(info, character));
    return it == mChars.end() ? nullptr : it->second;
}

ZoFontTexture::CharInfo* ZoFontTexture::StoreCharInfo(const ZoFontInfo& info, uint32_t character, CharInfo* record) {
    if (!KeyHolds(info, character)) {
        // Ownership has already passed here, so a refused record is freed.
        delete record;
        return nullptr;
    }
    CharInfo*& slot = mChars[MakeKey(info, character)];
    // Storing the same pointer again must not free it; a different record replaces the old one,
    // whose pointers then dangle.
    if (slot != record) {
        delete slot;
        slot = record;
    }
    return record;
}
