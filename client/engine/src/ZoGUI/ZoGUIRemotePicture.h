#pragma once

#include <string>

#include "ZoGUIPicture.h"
#include "ZoGUITemplated.h"
#include "ZoPixelFormat.h"

// A picture that shows pixels handed over at run time (fetched player pictures, screenshots). It
// owns one blank texture slot of the sprite library's texture cache, uploads the pixels into it,
// draws mSrcRT of it stretched over the whole control, and uploads the source file again after
// the graphics context was recreated. No fetching and no caching of its own.
class ZoGUIRemotePicture : public ZoGUITemplated<ZoGUIRemotePicture, ZoGUIPicture> {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kNoTexture = 0xFFFFFFFFu;

    ZoGUIRemotePicture();
    // Frees the texture slot.
    ~ZoGUIRemotePicture() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    void Render() override;
    void RenderBack() override;

    // A fresh texture of width x height in format (the former slot is freed first) holding pixels:
    // tightly packed rows, read during the call only. sourceFile is read again after a context loss.
    void CreateTexture(unsigned long width, unsigned long height, ZoPixelFormat format, void* pixels,
                       const std::string& sourceFile);
    // The part of the texture that holds the image, in texture pixels.
    void SetSrcRT(const ZoRect& rect);
    // Frees the slot; the control shows its background again.
    void DeleteTexture();
    // After a context loss: uploads the source file again when it decodes to the size of mSrcRT.
    void ReloadTexture();

    ZoRect mSrcRT;
    uint32_t mTextureID;
    std::string mSourceFile;
};
