/*
 * Gives a new particle its start offset, velocity and acceleration on a circle, ring or ellipse.
 * Born moves the module's running angle on with ZoParticleStepArcAngle, turns it into an offset
 * from the origin and hands that to Launch, which adds the motion along and across it. The angle
 * lives in the module, so the order of births decides where each particle lands, and Reset, called
 * when the source starts or loops, makes the sweep begin again. Values are in the emitter's local
 * space; the source moves them to world space afterwards if needed.
 */
#include "ZoParticleSpawnMOD.h"

#include <algorithm>

#include "ZoCommonParticle.h"
#include "ZoParticleCommonSRC.h"
#include "ZoParticleMath.h"

const ZoRTTI ZoParticleCircleSpawnMOD::sRTTI("ZoParticleCircleSpawnMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleEllipseSpawnMod::sRTTI("ZoParticleEllipseSpawnMod", &ZoParticleMOD::sRTTI);

void ZoParticleStepArcAngle(float& angle, float delta, float min, float max) {
    // Exactly 0 means a random angle per particle; a sweep needs a nonzero delta of either sign.
    if (delta == 0.0f) {
        angle = ZoParticleDraw(min, max);
        return;
    }
    angle += delta;
    // Passing an end jumps to the other end and drops the excess. In an arc of 0 to 360 with delta
    // 90, starting at 0, particles get 90, 180, 270, 0 and so on; the first one is already a step
    // past the start. With delta -90 the first step reaches -90 and jumps to 360.
    if (angle >= max) {
        angle = min;
    } else if (angle <= min) {
        angle = max;
    }
}

// The radial direction n of an offset (zero for a zero offset) and the velocity and the radial
// and tangential accelerations along it, drawn in that order.
static void Launch(ZoCommonParticle* p, const ZoVector2& offset, float minV, float maxV, float minR, float maxR,
                   float minT, float maxT) {
    const float len = offset.Length();
    // A zero offset, as from radius 0, has no direction; the guard avoids dividing by zero and
    // leaves the particle without radial or tangential motion.
    const ZoVector2 n = len > 0.0f ? offset / len : ZoVector2::Zero;
    // n turned by a quarter: for n = (0, -1), t is (1, 0).
    const ZoVector2 t(-n.y, n.x);
    // These lines add instead of assigning, so the shape combines with what earlier modules in the
    // list gave the particle.
    p->mPos += offset * p->mScale;
    p->mVelocity += n * p->mScale * ZoParticleDraw(minV, maxV);
    p->mAccel += n * p->mScale * ZoParticleDraw(minR, maxR);
    p->mAccel += t * p->mScale * ZoParticleDraw(minT, maxT);
}

ZoParticleCircleSpawnMOD::ZoParticleCircleSpawnMOD() { mBorn = static_cast<BornFn>(&ZoParticleCircleSpawnMOD::Born); }

ZoParticleMOD* ZoParticleCircleSpawnMOD::Clone() const {
    ZoParticleCircleSpawnMOD* copy = new ZoParticleCircleSpawnMOD(*this);
    // The copy constructor also copied the angle reached so far; without this a new instance would
    // start in the middle of the original's sweep.
    copy->Reset();
    return copy;
}

void ZoParticleCircleSpawnMOD::Reset() { mCurAngle = mInitialAngle; }

// Names are matched to values by position. A key added or moved here needs the same change in the
// lists of SaveIntoXML and LoadFromXML.
static const char* const kCircleSpawnKeys[] = {
    "AngleDelta",        "CircleRadius",      "MinRadialAccel", "MaxRadialAccel", "MinTangentAccel", "MaxTangentAccel",
    "MinRadialVelocity", "MaxRadialVelocity", "MinArcAngle",    "MaxArcAngle",    "DistributeDelta", "InitialAngle"};

void ZoParticleCircleSpawnMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(
        node, kCircleSpawnKeys,
        {mAngleDelta, mCircleRadius, mMinRadialAccel, mMaxRadialAccel, mMinTangentAccel, mMaxTangentAccel,
         mMinRadialVelocity, mMaxRadialVelocity, mMinArcAngle, mMaxArcAngle, mDistributeDelta, mInitialAngle});
}

void ZoParticleCircleSpawnMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(
        node, kCircleSpawnKeys,
        {&mAngleDelta, &mCircleRadius, &mMinRadialAccel, &mMaxRadialAccel, &mMinTangentAccel, &mMaxTangentAccel,
         &mMinRadialVelocity, &mMaxRadialVelocity, &mMinArcAngle, &mMaxArcAngle, &mDistributeDelta, &mInitialAngle});
    // The running angle still holds its value from before the load, so it has to follow the
    // InitialAngle just read.
    mCurAngle = mInitialAngle;
}

void ZoParticleCircleSpawnMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC* source) {
    ZoParticleStepArcAngle(mCurAngle, mAngleDelta, mMinArcAngle, mMaxArcAngle);
    // Radius 150 with DistributeDelta 50 spreads particles between 100 and 150. A depth larger
    // than the radius stops at the centre; a negative r would put the particle on the opposite
    // side.
    const float r = std::max(0.0f, mCircleRadius - mDistributeDelta * ZoParticleRandom());
    float s = 0.0f;
    float c = 1.0f;
    // The half turn puts angle 0 at (-r, 0).
    ZoParticleSinCos(mCurAngle + 180.0f, s, c);
    Launch(p, ZoVector2(r * c, r * s), mMinRadialVelocity, mMaxRadialVelocity, mMinRadialAccel, mMaxRadialAccel,
           mMinTangentAccel, mMaxTangentAccel);
    if (source && source->mAutoUpDir) {
        // Points the particle outward. The source then turns it along its velocity, so this angle
        // remains only for a particle born without velocity.
        p->mRotation = (mCurAngle + 180.0f) + 90.0f;
    }
}

ZoParticleEllipseSpawnMod::ZoParticleEllipseSpawnMod() {
    mBorn = static_cast<BornFn>(&ZoParticleEllipseSpawnMod::Born);
}

ZoParticleMOD* ZoParticleEllipseSpawnMod::Clone() const {
    ZoParticleEllipseSpawnMod* copy = new ZoParticleEllipseSpawnMod(*this);
    copy->Reset();
    return copy;
}

void ZoParticleEllipseSpawnMod::Reset() { mCurAngle = mInitialAngle; }

static const char* const kEllipseSpawnKeys[] = {
    "AngleDelta",      "EllipseAxisX",      "EllipseAxisY",      "MinRadialAccel", "MaxRadialAccel", "MinTangentAccel",
    "MaxTangentAccel", "MinRadialVelocity", "MaxRadialVelocity", "MinArcAngle",    "MaxArcAngle"};

void ZoParticleEllipseSpawnMod::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kEllipseSpawnKeys,
                         {mAngleDelta, mEllipseAxisX, mEllipseAxisY, mMinRadialAccel, mMaxRadialAccel, mMinTangentAccel,
                          mMaxTangentAccel, mMinRadialVelocity, mMaxRadialVelocity, mMinArcAngle, mMaxArcAngle});
}

void ZoParticleEllipseSpawnMod::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(
        node, kEllipseSpawnKeys,
        {&mAngleDelta, &mEllipseAxisX, &mEllipseAxisY, &mMinRadialAccel, &mMaxRadialAccel, &mMinTangentAccel,
         &mMaxTangentAccel, &mMinRadialVelocity, &mMaxRadialVelocity, &mMinArcAngle, &mMaxArcAngle});
}

void ZoParticleEllipseSpawnMod::Born(ZoCommonParticle* p, ZoParticleCommonSRC*) {
    ZoParticleStepArcAngle(mCurAngle, mAngleDelta, mMinArcAngle, mMaxArcAngle);
    float s = 0.0f;
    float c = 1.0f;
    ZoParticleSinCos(mCurAngle + 180.0f, s, c);
    // Sine drives x and cosine y, the reverse of the circle: with the default axes angle 0 starts
    // at (0, -50) and angle 90 at (-100, 0). Launch takes the direction from the centre through
    // this point, which is not the normal of the ellipse except at the ends of its axes.
    Launch(p, ZoVector2(mEllipseAxisX * 0.5f * s, mEllipseAxisY * 0.5f * c), mMinRadialVelocity, mMaxRadialVelocity,
           mMinRadialAccel, mMaxRadialAccel, mMinTangentAccel, mMaxTangentAccel);
}
