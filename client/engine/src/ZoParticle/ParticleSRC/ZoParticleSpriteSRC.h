#pragma once

#include <cstdint>

#include "ZoParticleCommonSRC.h"
#include "ZoVector2.h"

// The emitter that draws: every live particle becomes one textured, tinted, rotated quad queued
// in the 2D render step, all of a source in one pass. Adds a texture from the sprite texture
// cache, an atlas rectangle of it, a tiling grid for animated cells, a blend mode and an anchor.
class ZoParticleSpriteSRC : public ZoParticleCommonSRC {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kNoTexture = 0xFFFFFFFFu;

    ZoParticleSpriteSRC();
    ~ZoParticleSpriteSRC() override;

    const ZoRTTI* GetRTTI() const override;
    // Loads the texture, then the base's Prefetch.
    void Prefetch() override;
    // Child effects first (under the sprites), then one quad per drawn particle.
    void Render() override;
    // The base's load, then the texture and drawing values; false without a usable "BaseTexel".
    bool LoadFromXML(TiXmlNode* element) override;
    void SaveIntoXML(TiXmlNode* element) override;
    // The base's copy, then texture, tiling, blend mode, atlas and origin of a sprite source.
    void Clone(ZoParticleCommonSRC* from) override;
    void InvalidGraphics() override;
    // Atlas origin and size in texture coordinates from the texel values and the texture's size.
    virtual void ComputeTexAtlasParam();

    // The quad corners of a particle of size (1, 1) around the anchor Origin.
    void ComputeNormalizeQuad();
    // Texture scale and offset of one particle's cell (or of its texture offset).
    void ComputeTexMatrix(ZoVector2& scale, ZoVector2& offset, const ZoSpriteParticle* particle) const;
    // Cells of the tiling grid: TilingU x TilingV truncated, at least 1.
    uint32_t CellCount() const;
    // Source and destination blend factors of the render step for mBlendMode (modes above 3
    // draw as mode 0, the default).
    void BlendFactors(uint32_t& src, uint32_t& dst) const;

    uint32_t mBlendMode;
    float mTilingU;
    float mTilingV;
    uint32_t mTexture;
    ZoVector2 mTexAtlasBias;
    ZoVector2 mTexAtlasSize;
    ZoVector2 mAtlasBias;
    ZoVector2 mAtlasSize;
    uint32_t mOrigin;
    ZoVector2 mQuad[4];
};
