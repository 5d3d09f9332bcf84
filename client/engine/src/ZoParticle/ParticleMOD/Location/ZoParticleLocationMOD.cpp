/*
 * Places particles, either by a random offset at birth or by steering them around a centre. The
 * seed module adds to mPos once. The orbit module converts the position to polar form in Born,
 * keeps it in mOrbit, and rebuilds mPos from it in each Tick. Its Born reads the position as it
 * stands, so whatever shifts the particle at birth has to run before it to count.
 */
#include "ZoParticleLocationMOD.h"

#include "ZoCommonParticle.h"
#include "ZoMathWrap.h"
#include "ZoParticleCommonSRC.h"
#include "ZoParticleMath.h"

const ZoRTTI ZoParticleSeedLocationMOD::sRTTI("ZoParticleSeedLocationMOD", &ZoParticleMOD::sRTTI);
const ZoRTTI ZoParticleOrbitLocationMOD::sRTTI("ZoParticleOrbitLocationMOD", &ZoParticleMOD::sRTTI);

ZoParticleSeedLocationMOD::ZoParticleSeedLocationMOD()
    : mMinX(0.0f), mMinY(0.0f), mMinZ(0.0f), mMaxX(0.0f), mMaxY(0.0f), mMaxZ(0.0f) {
    mBorn = static_cast<BornFn>(&ZoParticleSeedLocationMOD::Born);
}

static const char* const kSeedLocationKeys[] = {"MinBaseLocationX", "MinBaseLocationY", "MinBaseLocationZ",
                                                "MaxBaseLocationX", "MaxBaseLocationY", "MaxBaseLocationZ"};

void ZoParticleSeedLocationMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kSeedLocationKeys, {mMinX, mMinY, mMinZ, mMaxX, mMaxY, mMaxZ});
}

void ZoParticleSeedLocationMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kSeedLocationKeys, {&mMinX, &mMinY, &mMinZ, &mMaxX, &mMaxY, &mMaxZ});
}

void ZoParticleSeedLocationMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC*) {
    const float x = ZoParticleDraw(mMinX, mMaxX);
    const float y = ZoParticleDraw(mMinY, mMaxY);
    // Added to the current position, so offsets from several modules sum up. A draw of 10 at a
    // scale of 0.5 moves the particle by 5.
    p->mPos += ZoVector2(x, y) * p->mScale;
}

ZoParticleOrbitLocationMOD::ZoParticleOrbitLocationMOD()
    : mOrbitX(0.0f), mOrbitY(0.0f), mOrbitRate(90.0f), mOrbitOffset(0.0f) {
    // Both hooks are needed: Tick continues from the angle and radius that Born stores.
    mBorn = static_cast<BornFn>(&ZoParticleOrbitLocationMOD::Born);
    mTick = static_cast<TickFn>(&ZoParticleOrbitLocationMOD::Tick);
}

static const char* const kOrbitLocationKeys[] = {"OrbitRate", "OrbitX", "OrbitY", "OrbitOffset"};

void ZoParticleOrbitLocationMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kOrbitLocationKeys, {mOrbitRate, mOrbitX, mOrbitY, mOrbitOffset});
}

void ZoParticleOrbitLocationMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kOrbitLocationKeys, {&mOrbitRate, &mOrbitX, &mOrbitY, &mOrbitOffset});
}

void ZoParticleOrbitLocationMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC*) {
    const ZoVector2 d = p->mPos - ZoVector2(mOrbitX, mOrbitY);
    const float r = d.Length();
    float angle = 0.0f;
    if (r > 0.0f) {
        // The arc cosine yields 0 to 180 degrees and cannot tell the two halves of the circle
        // apart, so the side of the centre in y supplies the sign. Around the origin, (0, -2)
        // gives 90 and then -90.
        const float a = ZoMathWrap::ACos(d.x / r) * 180.0f / ZoMathWrap::PI;
        angle = p->mPos.y > mOrbitY ? a : -a;
    }
    p->mOrbit[0] = angle;
    p->mOrbit[1] = r;
}

void ZoParticleOrbitLocationMOD::Tick(ZoCommonParticle* p, ZoParticleCommonSRC* source, ZoVector2&) {
    // Without a source the step is zero, so angle and radius stay as they are.
    const float dt = source ? source->mStepTime : 0.0f;
    p->mOrbit[0] += mOrbitRate * dt;
    p->mOrbit[1] -= mOrbitOffset * dt;
    float s = 0.0f;
    float c = 1.0f;
    ZoParticleSinCos(p->mOrbit[0], s, c);
    // Overwrites the position, so any movement applied to mPos since the last tick is lost; the
    // orbit state alone decides where the particle is.
    p->mPos = ZoVector2(mOrbitX + c * p->mOrbit[1], mOrbitY + s * p->mOrbit[1]);
}
