#include "ZoParticleSpawnMOD.h"

#include <algorithm>

#include "ZoCommonParticle.h"
#include "ZoParticleCommonSRC.h"
#include "ZoParticleMath.h"

const ZoRTTI ZoParticleCircleSpawnMOD::sRTTI("ZoParticleCircleSpawnMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleEllipseSpawnMod::sRTTI("ZoParticleEllipseSpawnMod", &ZoParticleMOD::sRTTI);

void ZoParticleStepArcAngle(float& angle, float delta, float min, float max) {
    if (delta == 0.0f) {
        angle = ZoParticleDraw(min, max);
        return;
    }
    angle += delta;
    if (angle >= max) {
        angle = min;
    } else if (angle <= min) {
        angle = max;
    }
}

// The radial direction n of an offset (zero for a zero offset) and the velocity and the radial
// and tangential accelerations along it, drawn in that order.
static void Launch(ZoCommonParticle* p, const ZoVector2& offset, float minV, float maxV, float minR,
                   float maxR, float minT, float maxT) {
    const float len = offset.Length();
    const ZoVector2 n = len > 0.0f ? offset / len : ZoVector2::Zero;
    const ZoVector2 t(-n.y, n.x);
    p->mPos += offset * p->mScale;
    p->mVelocity += n * p->mScale * ZoParticleDraw(minV, maxV);
    p->mAccel += n * p->mScale * ZoParticleDraw(minR, maxR);
    p->mAccel += t * p->mScale * ZoParticleDraw(minT, maxT);
}

ZoParticleCircleSpawnMOD::ZoParticleCircleSpawnMOD()
    : mAngleDelta(0.0f),
      mCircleRadius(150.0f),
      mMinRadialAccel(0.0f),
      mMaxRadialAccel(0.0f),
      mMinTangentAccel(0.0f),
      mMaxTangentAccel(0.0f),
      mMinRadialVelocity(100.0f),
      mMaxRadialVelocity(100.0f),
      mMinArcAngle(0.0f),
      mMaxArcAngle(360.0f),
      mDistributeDelta(0.0f),
      mInitialAngle(0.0f),
      mCurAngle(0.0f) {
    mBorn = static_cast<BornFn>(&ZoParticleCircleSpawnMOD::Born);
}

ZoParticleCircleSpawnMOD::ZoParticleCircleSpawnMOD(const ZoParticleCircleSpawnMOD& o)
    : ZoParticleMOD(o),
      mAngleDelta(o.mAngleDelta),
      mCircleRadius(o.mCircleRadius),
      mMinRadialAccel(o.mMinRadialAccel),
      mMaxRadialAccel(o.mMaxRadialAccel),
      mMinTangentAccel(o.mMinTangentAccel),
      mMaxTangentAccel(o.mMaxTangentAccel),
      mMinRadialVelocity(o.mMinRadialVelocity),
      mMaxRadialVelocity(o.mMaxRadialVelocity),
      mMinArcAngle(o.mMinArcAngle),
      mMaxArcAngle(o.mMaxArcAngle),
      mDistributeDelta(o.mDistributeDelta),
      mInitialAngle(o.mInitialAngle),
      mCurAngle(o.mInitialAngle) {}

void ZoParticleCircleSpawnMOD::Reset() { mCurAngle = mInitialAngle; }

void ZoParticleCircleSpawnMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, {{"AngleDelta", mAngleDelta},
                                {"CircleRadius", mCircleRadius},
                                {"MinRadialAccel", mMinRadialAccel},
                                {"MaxRadialAccel", mMaxRadialAccel},
                                {"MinTangentAccel", mMinTangentAccel},
                                {"MaxTangentAccel", mMaxTangentAccel},
                                {"MinRadialVelocity", mMinRadialVelocity},
                                {"MaxRadialVelocity", mMaxRadialVelocity},
                                {"MinArcAngle", mMinArcAngle},
                                {"MaxArcAngle", mMaxArcAngle},
                                {"DistributeDelta", mDistributeDelta},
                                {"InitialAngle", mInitialAngle}});
}

void ZoParticleCircleSpawnMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, {{"AngleDelta", &mAngleDelta},
                                {"CircleRadius", &mCircleRadius},
                                {"MinRadialAccel", &mMinRadialAccel},
                                {"MaxRadialAccel", &mMaxRadialAccel},
                                {"MinTangentAccel", &mMinTangentAccel},
                                {"MaxTangentAccel", &mMaxTangentAccel},
                                {"MinRadialVelocity", &mMinRadialVelocity},
                                {"MaxRadialVelocity", &mMaxRadialVelocity},
                                {"MinArcAngle", &mMinArcAngle},
                                {"MaxArcAngle", &mMaxArcAngle},
                                {"DistributeDelta", &mDistributeDelta},
                                {"InitialAngle", &mInitialAngle}});
    mCurAngle = mInitialAngle;
}

void ZoParticleCircleSpawnMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC* source) {
    ZoParticleStepArcAngle(mCurAngle, mAngleDelta, mMinArcAngle, mMaxArcAngle);
    const float r = std::max(0.0f, mCircleRadius - mDistributeDelta * ZoParticleRandom());
    float s = 0.0f;
    float c = 1.0f;
    ZoParticleSinCos(mCurAngle + 180.0f, s, c);
    Launch(p, ZoVector2(r * c, r * s), mMinRadialVelocity, mMaxRadialVelocity, mMinRadialAccel,
           mMaxRadialAccel, mMinTangentAccel, mMaxTangentAccel);
    if (source && source->mAutoUpDir) {
        p->mRotation = (mCurAngle + 180.0f) + 90.0f;
    }
}

ZoParticleEllipseSpawnMod::ZoParticleEllipseSpawnMod()
    : mAngleDelta(0.0f),
      mEllipseAxisX(200.0f),
      mEllipseAxisY(100.0f),
      mMinRadialAccel(0.0f),
      mMaxRadialAccel(0.0f),
      mMinTangentAccel(0.0f),
      mMaxTangentAccel(0.0f),
      mMinRadialVelocity(100.0f),
      mMaxRadialVelocity(100.0f),
      mMinArcAngle(0.0f),
      mMaxArcAngle(360.0f),
      mInitialAngle(0.0f),
      mCurAngle(0.0f) {
    mBorn = static_cast<BornFn>(&ZoParticleEllipseSpawnMod::Born);
}

ZoParticleEllipseSpawnMod::ZoParticleEllipseSpawnMod(const ZoParticleEllipseSpawnMod& o)
    : ZoParticleMOD(o),
      mAngleDelta(o.mAngleDelta),
      mEllipseAxisX(o.mEllipseAxisX),
      mEllipseAxisY(o.mEllipseAxisY),
      mMinRadialAccel(o.mMinRadialAccel),
      mMaxRadialAccel(o.mMaxRadialAccel),
      mMinTangentAccel(o.mMinTangentAccel),
      mMaxTangentAccel(o.mMaxTangentAccel),
      mMinRadialVelocity(o.mMinRadialVelocity),
      mMaxRadialVelocity(o.mMaxRadialVelocity),
      mMinArcAngle(o.mMinArcAngle),
      mMaxArcAngle(o.mMaxArcAngle),
      mInitialAngle(o.mInitialAngle),
      mCurAngle(o.mInitialAngle) {}

void ZoParticleEllipseSpawnMod::Reset() { mCurAngle = mInitialAngle; }

void ZoParticleEllipseSpawnMod::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, {{"AngleDelta", mAngleDelta},
                                {"EllipseAxisX", mEllipseAxisX},
                                {"EllipseAxisY", mEllipseAxisY},
                                {"MinRadialAccel", mMinRadialAccel},
                                {"MaxRadialAccel", mMaxRadialAccel},
                                {"MinTangentAccel", mMinTangentAccel},
                                {"MaxTangentAccel", mMaxTangentAccel},
                                {"MinRadialVelocity", mMinRadialVelocity},
                                {"MaxRadialVelocity", mMaxRadialVelocity},
                                {"MinArcAngle", mMinArcAngle},
                                {"MaxArcAngle", mMaxArcAngle}});
}

void ZoParticleEllipseSpawnMod::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, {{"AngleDelta", &mAngleDelta},
                                {"EllipseAxisX", &mEllipseAxisX},
                                {"EllipseAxisY", &mEllipseAxisY},
                                {"MinRadialAccel", &mMinRadialAccel},
                                {"MaxRadialAccel", &mMaxRadialAccel},
                                {"MinTangentAccel", &mMinTangentAccel},
                                {"MaxTangentAccel", &mMaxTangentAccel},
                                {"MinRadialVelocity", &mMinRadialVelocity},
                                {"MaxRadialVelocity", &mMaxRadialVelocity},
                                {"MinArcAngle", &mMinArcAngle},
                                {"MaxArcAngle", &mMaxArcAngle}});
}

void ZoParticleEllipseSpawnMod::Born(ZoCommonParticle* p, ZoParticleCommonSRC*) {
    ZoParticleStepArcAngle(mCurAngle, mAngleDelta, mMinArcAngle, mMaxArcAngle);
    float s = 0.0f;
    float c = 1.0f;
    ZoParticleSinCos(mCurAngle + 180.0f, s, c);
    Launch(p, ZoVector2(mEllipseAxisX * 0.5f * s, mEllipseAxisY * 0.5f * c), mMinRadialVelocity,
           mMaxRadialVelocity, mMinRadialAccel, mMaxRadialAccel, mMinTangentAccel, mMaxTangentAccel);
}
