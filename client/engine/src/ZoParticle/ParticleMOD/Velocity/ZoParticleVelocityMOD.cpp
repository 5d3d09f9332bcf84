/*
 * Sets, steers or stops the motion of particles. The seed module adds a velocity at birth, while
 * the other two act in each step before the source adds acceleration to velocity and velocity to
 * position. Their place in the module list matters: the attract module overwrites the velocity, so
 * it sets a stopped particle moving again if it runs after the stop module.
 */
#include "ZoParticleVelocityMOD.h"

#include "ZoCommonParticle.h"
#include "ZoParticleMath.h"

const ZoRTTI ZoParticleSeedVelocityMOD::sRTTI("ZoParticleSeedVelocityMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleAttractVelocityMOD::sRTTI("ZoParticleAttractVelocityMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleHorizontalStopMOD::sRTTI("ZoParticleHorizontalStopMOD", &ZoParticleMOD::sRTTI);

ZoParticleSeedVelocityMOD::ZoParticleSeedVelocityMOD()
    : mMinX(0.0f),
      mMinY(-100.0f),
      mMinZ(0.0f),
      mMaxX(0.0f),
      mMaxY(-100.0f),
      mMaxZ(0.0f),
      mMinMultiplier(1.0f),
      mMaxMultiplier(1.0f) {
    mBorn = static_cast<BornFn>(&ZoParticleSeedVelocityMOD::Born);
}

// The value lists of SaveIntoXML and LoadFromXML follow this order; names and values are paired
// only by position.
static const char* const kSeedVelocityKeys[] = {"MinBaseVelocityX", "MinBaseVelocityY", "MinBaseVelocityZ",
                                                "MaxBaseVelocityX", "MaxBaseVelocityY", "MaxBaseVelocityZ",
                                                "MinMultiplier",    "MaxMultiplier"};

void ZoParticleSeedVelocityMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kSeedVelocityKeys,
                         {mMinX, mMinY, mMinZ, mMaxX, mMaxY, mMaxZ, mMinMultiplier, mMaxMultiplier});
}

void ZoParticleSeedVelocityMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kSeedVelocityKeys,
                         {&mMinX, &mMinY, &mMinZ, &mMaxX, &mMaxY, &mMaxZ, &mMinMultiplier, &mMaxMultiplier});
}

void ZoParticleSeedVelocityMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC*) {
    const float vx = ZoParticleDraw(mMinX, mMaxX);
    const float vy = ZoParticleDraw(mMinY, mMaxY);
    const float m = ZoParticleDraw(mMinMultiplier, mMaxMultiplier);
    // One multiplier for both axes changes the speed but keeps the drawn direction: (0, -100) with
    // multiplier 1.5 and scale 2 becomes (0, -300).
    p->mVelocity += ZoVector2(vx, vy) * m * p->mScale;
}

ZoParticleAttractVelocityMOD::ZoParticleAttractVelocityMOD() : mX(0.0f), mY(0.0f), mZ(0.0f) {
    mTick = static_cast<TickFn>(&ZoParticleAttractVelocityMOD::Tick);
    // A flat curve at 0 means that a module without a curve of its own holds particles in place,
    // since Tick still replaces their velocity.
    ZoParticleFlatCurve(mCurveAttractPower, 0.0f);
}

static const char* const kAttractVelocityKeys[] = {"AttractLocationX", "AttractLocationY", "AttractLocationZ"};

void ZoParticleAttractVelocityMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kAttractVelocityKeys, {mX, mY, mZ});
    SaveCurveChannel(node, mCurveAttractPower, "CurveAttractPower");
}

void ZoParticleAttractVelocityMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kAttractVelocityKeys, {&mX, &mY, &mZ});
    LoadCurveChannel(node, mCurveAttractPower, "CurveAttractPower");
}

void ZoParticleAttractVelocityMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2&) {
    const float power = ZoParticleSample(mCurveAttractPower, p->mLife, 0.0f);
    // The point is in the same space as the particle's position, so it moves with the owner in
    // XFormMode 0 and stays put in the world in XFormMode 1.
    const ZoVector2 d = ZoVector2(mX, mY) - p->mLastPos;
    const float len = d.Length();
    // A particle exactly on the point gets no direction and so no speed, instead of a division by
    // zero.
    const ZoVector2 n = len > 0.0f ? d / len : ZoVector2::Zero;
    // From (30, 40) towards (0, 0) with power 100, n is (-0.6, -0.8) and the velocity (-60, -80).
    // Seed velocity and speed gained in earlier steps are lost here.
    p->mVelocity = n * power * p->mScale;
}

ZoParticleHorizontalStopMOD::ZoParticleHorizontalStopMOD() : mMinStopThreshold(0.0f), mMaxStopThreshold(0.0f) {
    mTick = static_cast<TickFn>(&ZoParticleHorizontalStopMOD::Tick);
}

static const char* const kHorizontalStopKeys[] = {"MinStopThreshold", "MaxStopThreshold"};

void ZoParticleHorizontalStopMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kHorizontalStopKeys, {mMinStopThreshold, mMaxStopThreshold});
}

void ZoParticleHorizontalStopMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kHorizontalStopKeys, {&mMinStopThreshold, &mMaxStopThreshold});
}

void ZoParticleHorizontalStopMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2& accel) {
    // With thresholds 100 and 200 a particle at y 150 stops on the first step that draws 150 or
    // less. Later, higher draws don't release it, as its motion is already zero.
    const float t = ZoParticleDraw(mMinStopThreshold, mMaxStopThreshold);
    if (p->mLastPos.y >= t) {
        // Both accelerations must go: accel is this step's copy, which the source applies after
        // the Tick pass, and mAccel is where the next step's copy comes from.
        accel = ZoVector2::Zero;
        p->mAccel = ZoVector2::Zero;
        p->mVelocity = ZoVector2::Zero;
        p->mSpin = 0.0f;
    }
}
