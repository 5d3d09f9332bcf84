/*
 * Turns the live particles of the base emitter into textured quads and queues them in the 2D
 * render step. Loading or cloning fills the drawing settings, and from these InvalidGraphics
 * derives the atlas rectangle and the unit quad. Render then reads those derived values for each
 * particle, so a changed setting shows only after they are recomputed. Positions go through the
 * owner's matrices on the CPU, and texture coordinates go from grid cell to atlas rectangle.
 */
#include "ZoParticleSpriteSRC.h"

#include <cmath>

#include <tinyxml.h>

#include "Zo2DSRenderStep.h"
#include "Zo2DSTextureCache.h"
#include "ZoConfig.h"
#include "ZoFileName.h"
#include "ZoMathWrap.h"
#include "ZoParticleMath.h"
#include "ZoParticleSFX.h"
#include "ZoTexture.h"
#include "ZoXmlHelper.h"
#include "ubxDebug.h"

// Clone compares the address of this object to recognise a sprite source, so there must be exactly
// one per class.
const ZoRTTI ZoParticleSpriteSRC::sRTTI("ZoParticleSpriteSRC", &ZoParticleCommonSRC::sRTTI);

// The body replaces the record size set up by the base, because GetParticle steps through the pool
// by mParticleSize and Render casts the records to ZoSpriteParticle. It has to be in place before
// a pool is built. Origin 4 is the centre anchor.
ZoParticleSpriteSRC::ZoParticleSpriteSRC()
    : mBlendMode(0), mTilingU(1.0f), mTilingV(1.0f), mTexture(kNoTexture), mOrigin(4) {
    mParticleSize = sizeof(ZoSpriteParticle);
}

ZoParticleSpriteSRC::~ZoParticleSpriteSRC() = default;

const ZoRTTI* ZoParticleSpriteSRC::GetRTTI() const { return &sRTTI; }

uint32_t ZoParticleSpriteSRC::CellCount() const {
    const float n = mTilingU * mTilingV;
    // A grid below one cell (or not a number) counts as one cell, so that modulo and "n - 1"
    // stay defined.
    if (!(n >= 1.0f)) {
        return 1;
    }
    // Truncates, so a 2.5 x 2 grid has 5 cells. The upper bound is tested first because converting
    // a float beyond the range of uint32_t is undefined.
    return n >= 4294967295.0f ? 0xFFFFFFFFu : static_cast<uint32_t>(n);
}

void ZoParticleSpriteSRC::BlendFactors(uint32_t& src, uint32_t& dst) const {
    switch (mBlendMode) {
        case 1:
            src = 3;
            dst = 10;
            break;
        case 2:
            src = 1;
            dst = 8;
            break;
        case 3:
            src = 1;
            dst = 2;
            break;
        default:
            src = 3;
            dst = 1;
            break;
    }
}

void ZoParticleSpriteSRC::InvalidGraphics() {
    ComputeTexAtlasParam();
    ComputeNormalizeQuad();
}

void ZoParticleSpriteSRC::ComputeTexAtlasParam() {
    const float c = static_cast<float>(ZoConfig::mGlobalCoef);
    // An all-zero rectangle means that no atlas rectangle was set, so the size comes from the
    // global coefficient alone: a coefficient of 2 gives size (1, 1). A zero coefficient is caught
    // to avoid the division.
    if (mTexture == kNoTexture || (mTexAtlasBias == ZoVector2::Zero && mTexAtlasSize == ZoVector2::Zero)) {
        mAtlasBias = ZoVector2::Zero;
        mAtlasSize = c != 0.0f ? ZoVector2(2.0f / c, 2.0f / c) : ZoVector2(1.0f, 1.0f);
        return;
    }
    ZoTexture* texture = Zo2DSTextureCache::sInstance ? Zo2DSTextureCache::sInstance->GetTexture(mTexture) : nullptr;
    // Without a texture size the texel values cannot be converted, so the previous bias and size
    // stay as they are.
    if (!texture || texture->GetWidth() == 0 || texture->GetHeight() == 0) {
        return;
    }
    const float w = static_cast<float>(texture->GetWidth());
    const float h = static_cast<float>(texture->GetHeight());
    const float f = c != 0.0f ? 1.0f / c : 1.0f;
    // Texels become fractions of the texture: with a coefficient of 1, a bias of 64 in a texture
    // 256 wide gives 0.25.
    mAtlasBias = ZoVector2(mTexAtlasBias.x / w, mTexAtlasBias.y / h) * f;
    mAtlasSize = ZoVector2(mTexAtlasSize.x / w, mTexAtlasSize.y / h) * f;
}

void ZoParticleSpriteSRC::ComputeNormalizeQuad() {
    // Origin numbers a 3 x 3 grid of anchors row by row, and values above 8 fall back to the
    // centre. Origin 0 gives o = (0.5, 0.5) and corners from 0 to 1; origin 4 gives corners from
    // -0.5 to 0.5; origin 8 gives corners from -1 to 0.
    const uint32_t origin = mOrigin > 8 ? 4 : mOrigin;
    const float col = static_cast<float>(origin % 3);
    const float row = static_cast<float>(origin / 3);
    const ZoVector2 o((1.0f - col) * 0.5f, (1.0f - row) * 0.5f);
    mQuad[0] = o + ZoVector2(-0.5f, 0.5f);
    mQuad[1] = o + ZoVector2(-0.5f, -0.5f);
    mQuad[2] = o + ZoVector2(0.5f, -0.5f);
    mQuad[3] = o + ZoVector2(0.5f, 0.5f);
}

void ZoParticleSpriteSRC::ComputeTexMatrix(ZoVector2& scale, ZoVector2& offset, const ZoSpriteParticle* p) const {
    // A non-zero texture offset takes precedence over the frame number and spans the whole atlas
    // rectangle instead of one cell.
    if (p->mTexOffset != ZoVector2::Zero) {
        scale = ZoVector2(1.0f, 1.0f);
        offset = p->mTexOffset;
        return;
    }
    scale = ZoVector2(1.0f / mTilingU, 1.0f / mTilingV);
    // Frames run along a row first. With a 4 x 2 grid, frame 6 gives row floor(1.5) = 1 and column
    // 6 - 4 = 2, so the scale is (0.25, 0.5) and the offset (0.5, 0.5).
    const float row = ZoMathWrap::Floor(p->mTexFrame * (1.0f / mTilingU));
    const float column = p->mTexFrame - row * mTilingU;
    offset = ZoVector2(scale.x * column, row * scale.y);
}

void ZoParticleSpriteSRC::Prefetch() {
    if (mTexture != kNoTexture && Zo2DSTextureCache::sInstance) {
        Zo2DSTextureCache::sInstance->GetTexture(mTexture);
    }
    ZoParticleCommonSRC::Prefetch();
}

void ZoParticleSpriteSRC::Render() {
    // Runs ahead of the early return below, so child effects are drawn even when this source has
    // no texture.
    ZoParticleCommonSRC::Render();
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    if (mAliveCount == 0 || mTexture == kNoTexture || !step || !mOwner) {
        return;
    }
    uint32_t srcBlend = 0;
    uint32_t dstBlend = 0;
    BlendFactors(srcBlend, dstBlend);

    const bool sub = OwnerIsSub();
    ZoMatrix4x4 m = IsWorldSpace() ? ZoMatrix4x4::Identity : mOwner->mFinalMatrix;
    if (sub) {
        // The particle's own matrix first, then the one its parent particle lives in.
        m = static_cast<ZoParticleSubSFX*>(mOwner)->mParentMatrix * m;
    }
    const bool transform = !IsWorldSpace() || sub;

    // Texture corners pair with the quad corners (0, 1), (0, 0), (1, 0), (1, 1).
    static const ZoVector2 kCorner[4] = {ZoVector2(0, 1), ZoVector2(0, 0), ZoVector2(1, 0), ZoVector2(1, 1)};
    // With a single cell the coordinates are the same for every particle and are computed once.
    // The lower bound matters because CellCount also answers 1 for a grid such as 0.5 x 1, which
    // needs the scale of 2 from ComputeTexMatrix.
    const bool oneCell = CellCount() == 1 && mTilingU * mTilingV >= 1.0f && mTilingU * mTilingV < 2.0f;
    ZoVector2 uv[4];
    if (oneCell) {
        for (int k = 0; k < 4; ++k) {
            uv[k] = mAtlasBias + kCorner[k] * mAtlasSize;
        }
    }

    for (uint32_t i = 0; i < mAliveCount; ++i) {
        const ZoSpriteParticle* p = static_cast<const ZoSpriteParticle*>(GetAlive(i));
        if (p->mLife == 0.0f) {
            continue;  // first drawn after its first step with time
        }
        const ZoVector2 size = p->mSize * p->mScale;
        ZoVector2 pos[4];
        // Corners are scaled before they are turned, and turned around the particle's position,
        // which is where the anchor lies. The sine and cosine are skipped for particles that
        // neither start rotated nor spin.
        if (p->mRotation != 0.0f || p->mSpin != 0.0f) {
            float s = 0.0f;
            float c = 1.0f;
            ZoParticleSinCos(p->mRotation + p->mSpin * p->Age(), s, c);
            for (int k = 0; k < 4; ++k) {
                const ZoVector2 corner = mQuad[k] * size;
                pos[k] = p->mPos + ZoVector2(corner.x * c - corner.y * s, corner.x * s + corner.y * c);
            }
        } else {
            for (int k = 0; k < 4; ++k) {
                pos[k] = p->mPos + mQuad[k] * size;
            }
        }
        if (!oneCell) {
            ZoVector2 scale;
            ZoVector2 offset;
            ComputeTexMatrix(scale, offset, p);
            // Same corner order as kCorner and mQuad; all three must agree or the image is flipped
            // or twisted on the quad.
            const ZoVector2 t[4] = {offset + ZoVector2(0.0f, scale.y), offset, offset + ZoVector2(scale.x, 0.0f),
                                    offset + scale};
            for (int k = 0; k < 4; ++k) {
                uv[k] = mAtlasBias + t[k] * mAtlasSize;
            }
        }
        // The render step's quads take their corners as (0, 0), (w, h), (0, h), (w, 0): two
        // opposite corners first. Particle corners 1, 3, 0, 2 are those.
        static const int kStepOrder[4] = {1, 3, 0, 2};
        Zo2DSRenderStep::Vertex v[4];
        // The colour is packed with alpha in the top byte, then red, green and blue: 0x80FF4020
        // gives a = 0x80, r = 0xFF, g = 0x40, b = 0x20.
        const uint8_t r = static_cast<uint8_t>(p->mColor >> 16);
        const uint8_t g = static_cast<uint8_t>(p->mColor >> 8);
        const uint8_t b = static_cast<uint8_t>(p->mColor);
        const uint8_t a = static_cast<uint8_t>(p->mColor >> 24);
        for (int j = 0; j < 4; ++j) {
            const int k = kStepOrder[j];
            float x = pos[k].x;
            float y = pos[k].y;
            if (transform) {
                // Only the x, y and translation terms are used, as the quads lie at z = 0. The new
                // x waits in tx because the y line still needs the old one.
                const float tx = m.m[0] * x + m.m[4] * y + m.m[12];
                y = m.m[1] * x + m.m[5] * y + m.m[13];
                x = tx;
            }
            v[j] = {x, y, 0.0f, uv[k].x, uv[k].y, r, g, b, a};
        }
        step->AddHARect(v, mTexture, 1, 1, srcBlend, dstBlend, -1, -1, -1, -1, false);
    }
}

bool ZoParticleSpriteSRC::LoadFromXML(TiXmlNode* node) {
    if (!ZoParticleCommonSRC::LoadFromXML(node)) {
        return false;
    }
    std::string texel;
    ZoXmlHelper::ImportValue(node, "BaseTexel", texel);
    ZoXmlHelper::ImportValue(node, "TilingU", mTilingU);
    ZoXmlHelper::ImportValue(node, "TilingV", mTilingV);
    ZoXmlHelper::ImportValue(node, "BlendMode", mBlendMode);
    ZoXmlHelper::ImportValue(node, "TexAtlasBiasX", mTexAtlasBias.x);
    ZoXmlHelper::ImportValue(node, "TexAtlasBiasY", mTexAtlasBias.y);
    ZoXmlHelper::ImportValue(node, "TexAtlasSizeX", mTexAtlasSize.x);
    ZoXmlHelper::ImportValue(node, "TexAtlasSizeY", mTexAtlasSize.y);
    ZoXmlHelper::ImportValue(node, "Origin", mOrigin);
    const std::string folder = ZoFileNameHelper::PathName(texel);
    std::string file = ZoFileNameHelper::FileName(texel);
    if (ZoConfig::mBinaryLoad) {
        file = ZoFileNameHelper::SafeName(file);
    }
    // Reset before the name is checked, so a failed load does not leave an earlier texture in use.
    mTexture = kNoTexture;
    if (texel.empty()) {
        ubxLog("Particle sprite source without BaseTexel\n");
        return false;
    }
    if (Zo2DSTextureCache::sInstance) {
        mTexture = Zo2DSTextureCache::sInstance->GetTextureID(folder, file, true, false);
    }
    // Has to follow the texture lookup, since the atlas values depend on the texture's size.
    ComputeTexAtlasParam();
    return mTexture != kNoTexture;
}

void ZoParticleSpriteSRC::SaveIntoXML(TiXmlNode* node) {
    ZoParticleCommonSRC::SaveIntoXML(node);
    // Values equal to the constructor's defaults are left out, so the defaults tested here and
    // those set there must change together.
    if (mTilingU != 1.0f) ZoXmlHelper::ExportValue(node, "TilingU", mTilingU);
    if (mTilingV != 1.0f) ZoXmlHelper::ExportValue(node, "TilingV", mTilingV);
    if (mBlendMode != 0) ZoXmlHelper::ExportValue(node, "BlendMode", mBlendMode);
    if (mTexAtlasBias.x != 0.0f) ZoXmlHelper::ExportValue(node, "TexAtlasBiasX", mTexAtlasBias.x);
    if (mTexAtlasBias.y != 0.0f) ZoXmlHelper::ExportValue(node, "TexAtlasBiasY", mTexAtlasBias.y);
    if (mTexAtlasSize.x != 0.0f) ZoXmlHelper::ExportValue(node, "TexAtlasSizeX", mTexAtlasSize.x);
    if (mTexAtlasSize.y != 0.0f) ZoXmlHelper::ExportValue(node, "TexAtlasSizeY", mTexAtlasSize.y);
    if (mOrigin != 4) ZoXmlHelper::ExportValue(node, "Origin", mOrigin);
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    // The texture is stored by name, not by its cache id. A texture without a folder name in the
    // cache writes no BaseTexel.
    if (mTexture != kNoTexture && cache && !cache->GetFolderName(mTexture).empty()) {
        ZoXmlHelper::ExportValue(
            node, "BaseTexel",
            ZoFileNameHelper::UnixName(cache->GetFolderName(mTexture) + cache->GetFileName(mTexture)));
    }
}

void ZoParticleSpriteSRC::Clone(ZoParticleCommonSRC* from) {
    ZoParticleCommonSRC::Clone(from);
    // The type must match exactly: any other source, even a class derived from this one, passes on
    // only what the base copies. The test also guards the cast below.
    if (!from || from->GetRTTI() != &sRTTI) {
        return;
    }
    const ZoParticleSpriteSRC* sprite = static_cast<const ZoParticleSpriteSRC*>(from);
    mTexture = sprite->mTexture;
    mTilingU = sprite->mTilingU;
    mTilingV = sprite->mTilingV;
    mBlendMode = sprite->mBlendMode;
    mTexAtlasBias = sprite->mTexAtlasBias;
    mTexAtlasSize = sprite->mTexAtlasSize;
    // The derived atlas values are copied along with their inputs, while mQuad is not;
    // ComputeNormalizeQuad builds it from mOrigin.
    mAtlasBias = sprite->mAtlasBias;
    mAtlasSize = sprite->mAtlasSize;
    mOrigin = sprite->mOrigin;
}
