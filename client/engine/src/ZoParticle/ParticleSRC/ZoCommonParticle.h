#pragma once

#include <cstdint>

#include "ZoVector2.h"

class ZoParticleSFX;

// One particle of an emitter's pool. Plain data: the pool zero-fills a record at each birth,
// keeping only its child-effect instance.
struct ZoCommonParticle {
    // Position at the start of the current step.
    ZoVector2 mLastPos;
    // In the owner's local space (XFormMode 0) or in world space (XFormMode 1).
    ZoVector2 mPos;
    // Units per second.
    ZoVector2 mVelocity;
    // Base acceleration, units per second squared; copied into each step's acceleration.
    ZoVector2 mAccel;
    // Size at birth; (1, 1) unless a Born module changes it.
    ZoVector2 mBaseSize;
    // Reset to mBaseSize before every Tick pass, then scaled by Tick modules.
    ZoVector2 mSize;
    // Private state of the orbit module: angle in degrees and radius in units.
    float mOrbit[2];
    // 0xAARRGGBB at birth.
    uint32_t mBaseColor;
    // Reset to mBaseColor before every Tick pass.
    uint32_t mColor;
    // Normalised age, 0 at birth, 1 at the end of life.
    float mLife;
    // 1 / lifetime in seconds; 0 means the particle never ages.
    float mLifeRate;
    // Degrees.
    float mRotation;
    // Degrees per second.
    float mSpin;
    float mScale;
    // This record's child-effect instance, owned by the source; kept across rebirths.
    ZoParticleSFX* mChildFX;

    // Seconds lived; 0 for a particle that never ages.
    float Age() const { return mLifeRate != 0.0f ? mLife / mLifeRate : 0.0f; }
};

// The sprite source's record: the common fields, then its texture cell and offset.
struct ZoSpriteParticle : ZoCommonParticle {
    // Cell number of the tiling grid, as a float.
    float mTexFrame;
    // Texture offset; when not (0, 0) it replaces the grid cell.
    ZoVector2 mTexOffset;
};
