/*
 * Keeps one texture slot filled with pixels supplied by the caller and draws part of it in place
 * of the picture's background. CreateTexture takes the slot and uploads, SetSrcRT names the part
 * that holds the image, and RenderBack needs both before it draws the texture. Each Render ends by
 * asking the cache whether the slot lost its contents and, if so, uploads the source file again.
 * DeleteTexture gives the slot back and is also run by the destructor.
 */
#include "ZoGUIRemotePicture.h"

#include "Zo2DSImage.h"
#include "Zo2DSRenderUtil.h"
#include "Zo2DSTextureCache.h"
#include "ZoCommonTexture.h"
#include "ZoGUITemplateStore.h"
#include "ZoImageLoader.h"
#include "ZoPixelBuffer.h"
#include "ubxDebug.h"

namespace {

// Null when there is no cache, when no slot is held or when the slot's texture is of another
// class, so callers test the result.
ZoCommonTexture* CommonTexture(uint32_t index) {
    ZoTexturePaletteEx* palette = Zo2DSTextureCache::sInstance;
    return palette && index != ZoGUIRemotePicture::kNoTexture
               ? ZoDynamicCast<ZoCommonTexture>(palette->GetTexture(index))
               : nullptr;
}

}  // namespace

const ZoRTTI ZoGUIRemotePicture::sRTTI("ZoGUIRemotePicture", &ZoGUIPicture::sRTTI);

ZoGUIRemotePicture::ZoGUIRemotePicture() : mSrcRT(ZoRect::Empty), mTextureID(kNoTexture) {}

ZoGUIRemotePicture::~ZoGUIRemotePicture() { DeleteTexture(); }

const ZoRTTI* ZoGUIRemotePicture::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIRemotePicture::NewControl() { return new ZoGUIRemotePicture(); }

ZoGUITemplateStore& ZoGUIRemotePicture::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIRemotePicture", &ZoGUIRemotePicture::NewControl);
    return store;
}

void ZoGUIRemotePicture::CreateTexture(unsigned long width, unsigned long height, ZoPixelFormat format, void* pixels,
                                       const std::string& sourceFile) {
    // Besides freeing the old slot, this resets the ID to kNoTexture, which is what remains when
    // there is no cache to ask for a new one.
    DeleteTexture();
    mSourceFile = sourceFile;
    ZoTexturePaletteEx* palette = Zo2DSTextureCache::sInstance;
    if (palette) {
        mTextureID = palette->GetCommonTextureID(uint32_t(width), uint32_t(height), format);
    }
    if (ZoCommonTexture* texture = CommonTexture(mTextureID)) {
        // Null pixels still take a slot; only the upload is left out.
        if (pixels) {
            texture->Upload(ZoRect(0, 0, int32_t(width), int32_t(height)), pixels);
        }
    }
    Redraw();
}

void ZoGUIRemotePicture::SetSrcRT(const ZoRect& rect) {
    if (rect.left == mSrcRT.left && rect.top == mSrcRT.top && rect.right == mSrcRT.right &&
        rect.bottom == mSrcRT.bottom) {
        return;
    }
    mSrcRT = rect;
    Redraw();
}

void ZoGUIRemotePicture::DeleteTexture() {
    if (mTextureID == kNoTexture) {
        return;
    }
    // The cache may be absent; the ID is then simply forgotten.
    if (Zo2DSTextureCache::sInstance) {
        Zo2DSTextureCache::sInstance->DelCommonTexture(mTextureID);
    }
    mTextureID = kNoTexture;
    // The background shows again.
    Redraw();
}

void ZoGUIRemotePicture::Render() {
    ZoGUIPicture::Render();
    // Runs after the drawing, so reloaded pixels appear with the next one, which ReloadTexture
    // requests through Redraw.
    ReloadTexture();
}

void ZoGUIRemotePicture::ReloadTexture() {
    ZoTexturePaletteEx* palette = Zo2DSTextureCache::sInstance;
    // The ID is tested before GetGLChanged so that the cache is not asked about kNoTexture.
    if (mTextureID == kNoTexture || !palette || !palette->GetGLChanged(mTextureID) || mSourceFile.empty() ||
        !ZoImageLoader::sInstance) {
        return;
    }
    ZoPixelBuffer* buffer = ZoImageLoader::sInstance->ReadImageFile(mSourceFile);
    if (!buffer) {
        return;  // tried again at the next drawing
    }
    ZoCommonTexture* texture = CommonTexture(mTextureID);
    // The decoded image must match mSrcRT, not the texture: with a 128 by 128 texture and an
    // mSrcRT of 100 by 80, the file has to decode to 100 by 80.
    const bool fits = uint32_t(mSrcRT.Width()) == buffer->GetWidth() &&
                      uint32_t(mSrcRT.Height()) == buffer->GetHeight() &&
                      (!texture || buffer->mFormat.mFormat == texture->GetFormat().mFormat);
    if (!fits) {
        // Uploading it would read past the decoded pixels; the texture stays blank.
        ubxLog("ZoGUIRemotePicture: %s does not match the picture's size or format; not reloaded", mSourceFile.c_str());
    } else if (texture) {
        texture->Upload(mSrcRT, buffer->mData);
    }
    buffer->DeleteThis();
    // The mark is cleared after a mismatch too, or the same file would be decoded and logged at
    // every drawing. A failed read returns earlier and keeps the mark.
    palette->ResumeGLChanged(mTextureID);
    Redraw();
}

void ZoGUIRemotePicture::RenderBack() {
    const int32_t srcW = mSrcRT.Width();
    const int32_t srcH = mSrcRT.Height();
    // Without a texture, or before the image's rectangle is known, the background shows.
    if (mTextureID == kNoTexture || srcW <= 0 || srcH <= 0) {
        ZoGUIPicture::RenderBack();
        return;
    }
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    if (!util) {
        return;
    }
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    ZoMatrix4x4 stretch;
    // Scales source pixels to the control's size: a source 50 wide on a control 200 wide gives 4.
    // The early return above keeps both divisors over zero.
    stretch.m[0] = float(int32_t(size.x)) / float(srcW);
    stretch.m[5] = float(int32_t(size.y)) / float(srcH);
    Zo2DSImage image(0xFFFFFFFFu, std::string(), mTextureID, int16_t(mSrcRT.left), int16_t(mSrcRT.top), int16_t(srcW),
                     int16_t(srcH), true, nullptr);
    const ZoColor color = GetRenderRealColor();
    const uint32_t tint = color == ZoColor::White ? 0 : 1;
    util->DrawImage(&image, LocalMatrix() * stretch, color, tint, 0, 0, 0, -1, -1, -1, -1, false);
}
