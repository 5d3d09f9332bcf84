/*
 * Chooses which part of a texture a sprite particle shows, by writing mTexFrame or mTexOffset into
 * its record. Each constructor stores its Born and Tick methods in mBorn and mTick, and those
 * methods first go through SpriteOf, which turns away particles of other sources. Frame and offset
 * are worked out afresh from the particle's age instead of being added up, so they don't depend on
 * the step length and the modules hold no state per particle.
 */
#include "ZoParticleTexCoordMOD.h"

#include <algorithm>

#include "ZoCommonParticle.h"
#include "ZoMathWrap.h"
#include "ZoParticleMath.h"
#include "ZoParticleSpriteSRC.h"
#include "ZoXmlHelper.h"

const ZoRTTI ZoParticleFlipbookUVMOD::sRTTI("ZoParticleFlipbookUVMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleScrollAnimMOD::sRTTI("ZoParticleScrollAnimMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleTileSubTexMOD::sRTTI("ZoParticleTileSubTexMOD", &ZoParticleMOD::sRTTI);

// The sprite record and the source's cell count; null when the source is not a sprite source.
static ZoSpriteParticle* SpriteOf(ZoCommonParticle* p, ZoParticleCommonSRC* source, uint32_t& cells) {
    // The match is exact, so a class derived from the sprite source with its own RTTI is refused
    // too. The check must come before the cast below: a plain ZoCommonParticle record has no
    // texture fields, and writing them would run past its end.
    if (!source || source->GetRTTI() != &ZoParticleSpriteSRC::sRTTI) {
        return nullptr;
    }
    cells = static_cast<ZoParticleSpriteSRC*>(source)->CellCount();
    return static_cast<ZoSpriteParticle*>(p);
}

ZoParticleFlipbookUVMOD::ZoParticleFlipbookUVMOD() : mLoop(true), mStartTile(0), mFramerate(24.0f) {
    mBorn = static_cast<BornFn>(&ZoParticleFlipbookUVMOD::Born);
    mTick = static_cast<TickFn>(&ZoParticleFlipbookUVMOD::Tick);
}

void ZoParticleFlipbookUVMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoXmlHelper::ExportValue(node, "Framerate", mFramerate);
    ZoXmlHelper::ExportValue(node, "Loop", mLoop);
    ZoXmlHelper::ExportValue(node, "StartTile", mStartTile);
}

void ZoParticleFlipbookUVMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoXmlHelper::ImportValue(node, "Framerate", mFramerate);
    ZoXmlHelper::ImportValue(node, "Loop", mLoop);
    ZoXmlHelper::ImportValue(node, "StartTile", mStartTile);
}

void ZoParticleFlipbookUVMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC* source) {
    uint32_t cells = 1;
    if (ZoSpriteParticle* sprite = SpriteOf(p, source, cells)) {
        // Needed because the source spawns after its Tick pass: a new particle gets its first Tick
        // only in the next update.
        sprite->mTexFrame = static_cast<float>(mStartTile);
    }
}

void ZoParticleFlipbookUVMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC* source, ZoVector2&) {
    uint32_t cells = 1;
    ZoSpriteParticle* sprite = SpriteOf(p, source, cells);
    if (!sprite) {
        return;
    }
    const float f = p->Age() * mFramerate;
    // The negated test also sends NaN to 0, and the upper bound keeps the conversion defined,
    // since a float outside the range of uint32_t may not be cast.
    const uint32_t frames = !(f > 0.0f) ? 0u : (f >= 4294967295.0f ? 0xFFFFFFFFu : static_cast<uint32_t>(f));
    uint32_t c = frames + mStartTile;
    // At age 0.5 s, 24 cells per second and StartTile 2, c is 12 + 2 = 14. On a grid of 8 cells
    // looping shows 14 % 8 = 6, otherwise cell 7 holds. Both branches need cells to be at least 1.
    c = mLoop ? c % cells : std::min(c, cells - 1);
    sprite->mTexFrame = static_cast<float>(c);
}

ZoParticleScrollAnimMOD::ZoParticleScrollAnimMOD() : mLoop(true), mSpeedU(0.0f), mSpeedV(0.0f) {
    mTick = static_cast<TickFn>(&ZoParticleScrollAnimMOD::Tick);
}

void ZoParticleScrollAnimMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoXmlHelper::ExportValue(node, "SpeedU", mSpeedU);
    ZoXmlHelper::ExportValue(node, "SpeedV", mSpeedV);
    ZoXmlHelper::ExportValue(node, "Loop", mLoop);
}

void ZoParticleScrollAnimMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoXmlHelper::ImportValue(node, "SpeedU", mSpeedU);
    ZoXmlHelper::ImportValue(node, "SpeedV", mSpeedV);
    ZoXmlHelper::ImportValue(node, "Loop", mLoop);
}

void ZoParticleScrollAnimMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC* source, ZoVector2&) {
    uint32_t cells = 1;
    ZoSpriteParticle* sprite = SpriteOf(p, source, cells);
    if (!sprite) {
        return;
    }
    const float lived = p->Age();
    // Age is 0 for a particle that never ages, so such a particle does not scroll.
    ZoVector2 offset(lived * mSpeedU, lived * mSpeedV);
    if (!mLoop) {
        // Without looping a component stops after one full texture: a speed of 0.5 gets there in 2
        // s.
        offset.x = std::min(offset.x, 1.0f);
        offset.y = std::min(offset.y, 1.0f);
    }
    sprite->mTexOffset = offset;
}

ZoParticleTileSubTexMOD::ZoParticleTileSubTexMOD() : mTileIndex(-1) {
    mBorn = static_cast<BornFn>(&ZoParticleTileSubTexMOD::Born);
}

void ZoParticleTileSubTexMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoXmlHelper::ExportValue(node, "TileIndex", mTileIndex);
}

void ZoParticleTileSubTexMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoXmlHelper::ImportValue(node, "TileIndex", mTileIndex);
}

void ZoParticleTileSubTexMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC* source) {
    uint32_t cells = 1;
    ZoSpriteParticle* sprite = SpriteOf(p, source, cells);
    if (!sprite) {
        return;
    }
    // The sign is tested before the cast, as -1 would turn into a huge unsigned index and end up
    // on the last cell.
    if (mTileIndex >= 0) {
        sprite->mTexFrame = static_cast<float>(std::min(static_cast<uint32_t>(mTileIndex), cells - 1));
    } else {
        const float cell = ZoMathWrap::Floor(ZoParticleRandom() * static_cast<float>(cells));
        // With 4 cells a draw of 0.6 gives 2.4 and so cell 2. The cap covers a product that
        // reaches 4, which is one past the last cell.
        sprite->mTexFrame = std::min(cell, static_cast<float>(cells - 1));
    }
}
