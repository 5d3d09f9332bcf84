#include "ZoFontTextureSys.h"

#include <algorithm>

#include "Zo2DSTextureCache.h"
#include "ZoCommonTexture.h"
#include "ZoFontCreatorFT.h"
#include "ZoFontImpl.h"
#include "ZoFontInfo.h"
#include "ZoPixelFormat.h"

const ZoRTTI ZoFontTextureSys::sRTTI("ZoFontTextureSys", &ZoFontTexture::sRTTI);

const ZoRTTI* ZoFontTextureSys::GetRTTI() const { return &sRTTI; }

ZoFontTextureSys::ZoFontTextureSys() : mTexIndex(ZoTexturePalette::kInvalidIndex) {
    if (Zo2DSTextureCache::sInstance) {
        mTexIndex = Zo2DSTextureCache::sInstance->GetCommonTextureID(kPageWidth, kPageHeight, ZoPixelFormat::A8);
    }
}

ZoFontTextureSys::~ZoFontTextureSys() {
    if (Zo2DSTextureCache::sInstance && mTexIndex != ZoTexturePalette::kInvalidIndex) {
        Zo2DSTextureCache::sInstance->DelCommonTexture(mTexIndex);
    }
}

bool ZoFontTextureSys::Fits(int32_t width, int32_t height, int32_t count, int32_t penX, int32_t shelfY,
                            int32_t shelfHeight) {
    // Each place is the glyph and the clear texels after it; the page keeps a clear last column
    // and row, so that every glyph has a clear texel on each side.
    const int32_t cellWidth = width + kGap;
    const int32_t cellHeight = height + kGap;
    if (cellWidth + kGap > kPageWidth || cellHeight + kGap > kPageHeight) {
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        if (kPageWidth - kGap - cellWidth < penX) {
            penX = 0;
            shelfY += shelfHeight;
            shelfHeight = 0;
        }
        if (shelfY + cellHeight + kGap > kPageHeight) {
            return false;
        }
        penX += cellWidth;
        shelfHeight = std::max(shelfHeight, cellHeight);
    }
    return true;
}

ZoFontTexture::CharInfo* ZoFontTextureSys::AddCharInfo(const ZoFontInfo& info, uint32_t character) {
    mWasFull = false;
    if (mTexIndex == ZoTexturePalette::kInvalidIndex || !ZoFontImpl::sInstance) {
        return nullptr;
    }
    const ZoFontCreatorFT::FontRecord* glyph = ZoFontImpl::sInstance->GetFontCreator()->CreateChar(info, character);
    if (!glyph) {
        return nullptr;
    }
    const int32_t w = glyph->mWidth;
    const int32_t h = glyph->mHeight;
    const int32_t places = info.mOutline != 0 ? 2 : 1;
    // A glyph no page could take is the glyph's fault: a new page would not help.
    if (!Fits(w, h, places, 0, 0, 0)) {
        return nullptr;
    }
    // The quick test looks at the current shelf only; the exact one also keeps shelves on the page.
    const bool quickFull =
        2 * (w + kGap) >= kPageWidth - mPenX && 2 * (h + kGap) >= kPageHeight - mShelfY - mShelfHeight;
    if (quickFull || !Fits(w, h, places, mPenX, mShelfY, mShelfHeight)) {
        mWasFull = true;
        return nullptr;
    }

    CharInfo* record = new CharInfo();
    record->mTexIndex = mTexIndex;
    record->mBearingX = glyph->mBearingX;
    record->mTop = glyph->mTop;
    record->mAdvance = glyph->mAdvance;
    record->mChar = character;
    record->mGlyphRect = Upload(w, h, glyph->mFillBuffer.data());
    record->mStrokeRect = info.mOutline != 0 ? Upload(w, h, glyph->mStrokeBuffer.data()) : record->mGlyphRect;
    return StoreCharInfo(info, character, record);
}

ZoRect ZoFontTextureSys::Upload(int32_t width, int32_t height, const uint8_t* bitmap) {
    const int32_t cellWidth = width + kGap;
    const int32_t cellHeight = height + kGap;
    if (kPageWidth - kGap - cellWidth < mPenX) {
        mPenX = 0;
        mShelfY += mShelfHeight;
        mShelfHeight = 0;
    }
    // The clear texels before the glyph keep it apart from its left and upper neighbours.
    const ZoRect place(mPenX + kGap, mShelfY + kGap, mPenX + kGap + width, mShelfY + kGap + height);
    if (bitmap && width > 0 && height > 0 && Zo2DSTextureCache::sInstance) {
        ZoCommonTexture* texture = ZoDynamicCast<ZoCommonTexture>(Zo2DSTextureCache::sInstance->GetTexture(mTexIndex));
        if (texture) {
            texture->Upload(place, bitmap);
        }
    }
    mPenX += cellWidth;
    mShelfHeight = std::max(mShelfHeight, cellHeight);
    return place;
}
