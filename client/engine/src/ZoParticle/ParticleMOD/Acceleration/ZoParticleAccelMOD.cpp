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

ZoParticleSeedAccelMOD::ZoParticleSeedAccelMOD(const ZoParticleSeedAccelMOD& o)
    : ZoParticleMOD(o),
      mMinX(o.mMinX),
      mMinY(o.mMinY),
      mMinZ(o.mMinZ),
      mMaxX(o.mMaxX),
      mMaxY(o.mMaxY),
      mMaxZ(o.mMaxZ) {}

void ZoParticleSeedAccelMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, {{"MinBaseAccelX", mMinX},
                                {"MinBaseAccelY", mMinY},
                                {"MinBaseAccelZ", mMinZ},
                                {"MaxBaseAccelX", mMaxX},
                                {"MaxBaseAccelY", mMaxY},
                                {"MaxBaseAccelZ", mMaxZ}});
}

void ZoParticleSeedAccelMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, {{"MinBaseAccelX", &mMinX},
                                {"MinBaseAccelY", &mMinY},
                                {"MinBaseAccelZ", &mMinZ},
                                {"MaxBaseAccelX", &mMaxX},
                                {"MaxBaseAccelY", &mMaxY},
                                {"MaxBaseAccelZ", &mMaxZ}});
}

void ZoParticleSeedAccelMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC*) {
    const float ax = ZoParticleDraw(mMinX, mMaxX);
    const float ay = ZoParticleDraw(mMinY, mMaxY);
    p->mAccel += ZoVector2(ax, ay) * p->mScale;
}

ZoParticleAttractAccelMOD::ZoParticleAttractAccelMOD()
    : mX(0.0f), mY(0.0f), mZ(0.0f), mAttractPower(0.0f), mAttractKillZone(0.0f) {
    mTick = static_cast<TickFn>(&ZoParticleAttractAccelMOD::Tick);
}

ZoParticleAttractAccelMOD::ZoParticleAttractAccelMOD(const ZoParticleAttractAccelMOD& o)
    : ZoParticleMOD(o),
      mX(o.mX),
      mY(o.mY),
      mZ(o.mZ),
      mAttractPower(o.mAttractPower),
      mAttractKillZone(o.mAttractKillZone) {}

void ZoParticleAttractAccelMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, {{"AttractLocationX", mX},
                                {"AttractLocationY", mY},
                                {"AttractLocationZ", mZ},
                                {"AttractPower", mAttractPower},
                                {"AttractKillZone", mAttractKillZone}});
}

void ZoParticleAttractAccelMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, {{"AttractLocationX", &mX},
                                {"AttractLocationY", &mY},
                                {"AttractLocationZ", &mZ},
                                {"AttractPower", &mAttractPower},
                                {"AttractKillZone", &mAttractKillZone}});
}

void ZoParticleAttractAccelMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2& accel) {
    const ZoVector2 d = ZoVector2(mX, mY) - p->mLastPos;
    const float len = d.Length();
    if (mAttractKillZone > 0.0f && len * len <= mAttractKillZone * mAttractKillZone) {
        p->mLife = 1.0f;
        return;
    }
    const ZoVector2 n = len > 0.0f ? d / len : ZoVector2::Zero;
    accel += n * mAttractPower * p->mScale;
}

ZoParticleSineAccelMOD::ZoParticleSineAccelMOD() : mX(-100.0f), mY(-100.0f), mZ(0.0f), mCycle(2.5f) {
    mTick = static_cast<TickFn>(&ZoParticleSineAccelMOD::Tick);
}

ZoParticleSineAccelMOD::ZoParticleSineAccelMOD(const ZoParticleSineAccelMOD& o)
    : ZoParticleMOD(o), mX(o.mX), mY(o.mY), mZ(o.mZ), mCycle(o.mCycle) {}

void ZoParticleSineAccelMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node,
                         {{"BaseAccelX", mX}, {"BaseAccelY", mY}, {"BaseAccelZ", mZ}, {"Cycle", mCycle}});
}

void ZoParticleSineAccelMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node,
                         {{"BaseAccelX", &mX}, {"BaseAccelY", &mY}, {"BaseAccelZ", &mZ}, {"Cycle", &mCycle}});
}

void ZoParticleSineAccelMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2& accel) {
    const float lived = p->Age();
    const float a = 360.0f / (mCycle * p->mScale) * lived;
    float s = 0.0f;
    float c = 1.0f;
    ZoParticleSinCos(a, s, c);
    accel += ZoVector2(mX, mY) * p->mScale * c;
}

ZoParticleDampingAccelMOD::ZoParticleDampingAccelMOD() : mDampingSize(0.0f) {
    mTick = static_cast<TickFn>(&ZoParticleDampingAccelMOD::Tick);
}

ZoParticleDampingAccelMOD::ZoParticleDampingAccelMOD(const ZoParticleDampingAccelMOD& o)
    : ZoParticleMOD(o), mDampingSize(o.mDampingSize) {}

void ZoParticleDampingAccelMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, {{"DampingSize", mDampingSize}});
}

void ZoParticleDampingAccelMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, {{"DampingSize", &mDampingSize}});
}

void ZoParticleDampingAccelMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC*, ZoVector2& accel) {
    accel -= p->mVelocity * mDampingSize;
}
