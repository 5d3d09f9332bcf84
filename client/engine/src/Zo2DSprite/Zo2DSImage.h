#pragma once

#include <cstdint>
#include <string>

#include "Zo2DSAsset.h"
#include "ZoRectangle.h"

// A named rectangle cut out of a texture of the sprite texture cache. Its source size in texels is
// also its size in local drawing units.
class Zo2DSImage : public Zo2DSAsset {
public:
    static const ZoRTTI sRTTI;
    // The texture index of no texture: the image draws nothing.
    static constexpr uint32_t kNoTexture = 0xFFFFFFFFu;

    // Texture index none.
    Zo2DSImage(uint32_t id, const std::string& name, Zo2DSAssetFile* file);
    // ID and name unset.
    Zo2DSImage(uint32_t texture, Zo2DSAssetFile* file);
    // An image for a part of a texture, made directly by its caller.
    Zo2DSImage(uint32_t id, const std::string& name, uint32_t texture, int16_t srcX, int16_t srcY, int16_t srcW,
               int16_t srcH, bool alphaBlend, Zo2DSAssetFile* file);
    ~Zo2DSImage() override;

    const ZoRTTI* GetRTTI() const override;

    // One "Image" element: attributes "ID", "Name", "SrcX", "SrcY", "SrcW", "SrcH", child "Rect",
    // attribute "Alphablend".
    void LoadXml(TiXmlNode* element) override;
    void SaveXml(TiXmlNode* element) override;
    // ID, name, source rectangle, alpha blend; the rectangle is not stored.
    void LoadBin(ZoStream* stream) override;
    void SaveBin(ZoStream* stream) override;
    // Copies name, source rectangle, rectangle and alpha blend of source (an image); ID and
    // texture stay. Other sources are ignored.
    void Clone(Zo2DSAsset* source) override;

    // Drawn with blending.
    bool mAlphaBlend;
    // Index in Zo2DSTextureCache; kNoTexture for none.
    uint32_t mTexture;
    // Top-left corner and size in the texture, in texels of the full-size image.
    int16_t mSrcX;
    int16_t mSrcY;
    int16_t mSrcW;
    int16_t mSrcH;
    // Kept with the image by the XML form and Clone only.
    ZoRect mRect;
};
