/*
 * Changes the acceleration of particles in four ways: a random push given once through Born, and a
 * pull towards a point, a swinging push and a velocity damping applied through Tick. Each
 * constructor stores its function in mBorn or mTick, the member pointers inherited from
 * ZoParticleMOD. Born adds to the particle's own mAccel, while the Tick functions add to the accel
 * passed in, so the effects of several modules sum up. Saving and loading run the base class first
 * and then the module's own floats.
 */
#include "ZoParticleAccelMOD.h"

#include "ZoCommonParticle.h"
#include "ZoParticleMath.h"

const ZoRTTI ZoParticleSeedAccelMOD::sRTTI("ZoParticleSeedAccelMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleAttractAccelMOD::sRTTI("ZoParticleAttractAccelMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleSineAccelMOD::sRTTI("ZoParticleSineAccelMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleDampingAccelMOD::sRTTI("ZoParticleDampingAccelMOD", &ZoParticleMOD::sRTTI);

ZoParticleSeedAccelMOD::ZoParticleSeedAccelMOD()
    : mMinX(-100.0f), mMinY(-100.0f), mMinZ(0.0f), mMaxX(100.0f), mMaxY(100.0f), mMaxZ(0.0f) {
    mBorn = static_cast<BornFn>(&ZoParticleSeedAccelMOD::Born);
}

// Names and fields are paired by position, so this order must match the lists in both SaveIntoXML
// and LoadFromXML.
static const char* const kSeedAccelKeys[] = {"MinBaseAccelX", "MinBaseAccelY", "MinBaseAccelZ",
                                             "MaxBaseAccelX", "MaxBaseAccelY", "MaxBaseAccelZ"};

void ZoParticleSeedAccelMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kSeedAccelKeys, {mMinX, mMinY, mMinZ, mMaxX, mMaxY, mMaxZ});
}

void ZoParticleSeedAccelMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kSeedAccelKeys, {&mMinX, &mMinY, &mMinZ, &mMaxX, &mMaxY, &mMaxZ});
}

void ZoParticleSeedAccelMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC*) {
    // Separate statements fix the order of the draws, X before Y; as arguments of one call their
    // order would be unspecified. A draw of (50, -20) at scale 2 adds (100, -40).
    const float ax = ZoParticleDraw(mMinX, mMaxX);
    const float ay = ZoParticleDraw(mMinY, mMaxY);
    p->mAccel += ZoVector2(ax, ay) * p->mScale;
}

ZoParticleAttractAccelMOD::ZoParticleAttractAccelMOD()
    : mX(0.0f), mY(0.0f), mZ(0.0f), mAttractPower(0.0f), mAttractKillZone(0.0f) {
    mTick = static_cast<TickFn>(&ZoParticleAttractAccelMOD::Tick);
}

static const char* const kAttractAccelKeys[] = {"AttractLocationX", "AttractLocationY", "AttractLocationZ",
                                                "AttractPower", "AttractKillZone"};

void ZoParticleAttractAccelMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kAttractAccelKeys, {mX, mY, mZ, mAttractPower, mAttractKillZone});
}

void ZoParticleAttractAccelMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kAttractAccelKeys, {&mX, &mY, &mZ, &mAttractPower, &mAttractKillZone});
}

void ZoParticleAttractAccelMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2& accel) {
    const ZoVector2 d = ZoVector2(mX, mY) - p->mLastPos;
    const float len = d.Length();
    // A kill zone of 0 or less switches this test off. With 10, a particle at distance 10 is
    // caught, since 100 <= 100, and gets no pull.
    if (mAttractKillZone > 0.0f && len * len <= mAttractKillZone * mAttractKillZone) {
        p->mLife = 1.0f;
        return;
    }
    // Avoids dividing by zero when the particle sits on the point. An offset of (30, 40) has
    // length 50 and gives (0.6, 0.8), so the pull is equally strong at every distance.
    const ZoVector2 n = len > 0.0f ? d / len : ZoVector2::Zero;
    accel += n * mAttractPower * p->mScale;
}

ZoParticleSineAccelMOD::ZoParticleSineAccelMOD() : mX(-100.0f), mY(-100.0f), mZ(0.0f), mCycle(2.5f) {
    mTick = static_cast<TickFn>(&ZoParticleSineAccelMOD::Tick);
}

static const char* const kSineAccelKeys[] = {"BaseAccelX", "BaseAccelY", "BaseAccelZ", "Cycle"};

void ZoParticleSineAccelMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kSineAccelKeys, {mX, mY, mZ, mCycle});
}

void ZoParticleSineAccelMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kSineAccelKeys, {&mX, &mY, &mZ, &mCycle});
}

void ZoParticleSineAccelMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2& accel) {
    const float lived = p->Age();
    // The angle is in degrees. With a cycle of 2.5 and scale 1, age 0 gives the full push, age
    // 0.625 gives 90 degrees and none, and age 1.25 reverses it. Scale 2 doubles both the period
    // and the push.
    const float a = 360.0f / (mCycle * p->mScale) * lived;
    float s = 0.0f;
    float c = 1.0f;
    ZoParticleSinCos(a, s, c);
    accel += ZoVector2(mX, mY) * p->mScale * c;
}

ZoParticleDampingAccelMOD::ZoParticleDampingAccelMOD() : mDampingSize(0.0f) {
    mTick = static_cast<TickFn>(&ZoParticleDampingAccelMOD::Tick);
}

static const char* const kDampingAccelKeys[] = {"DampingSize"};

void ZoParticleDampingAccelMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kDampingAccelKeys, {mDampingSize});
}

void ZoParticleDampingAccelMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kDampingAccelKeys, {&mDampingSize});
}

void ZoParticleDampingAccelMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2& accel) {
    // Grows with speed and ignores scale: velocity (10, 0) with size 0.5 takes (5, 0) off. The
    // default size 0 changes nothing.
    accel -= p->mVelocity * mDampingSize;
}
