/*
 * Gives a particle its starting rotation and spin at birth, from two independent draws.
 */
#include "ZoParticleRotationMOD.h"

#include "ZoCommonParticle.h"
#include "ZoParticleMath.h"

const ZoRTTI ZoParticleSeedRotation2DMOD::sRTTI("ZoParticleSeedRotation2DMOD", &ZoParticleMOD::sRTTI);

ZoParticleSeedRotation2DMOD::ZoParticleSeedRotation2DMOD()
    : mMinSpinRate(0.0f), mMaxSpinRate(0.0f), mMinInitSpin(0.0f), mMaxInitSpin(0.0f) {
    mBorn = static_cast<BornFn>(&ZoParticleSeedRotation2DMOD::Born);
}

// Rates precede initial angles here, and the save and load lists follow the same order.
static const char* const kSeedRotation2DKeys[] = {"MinSpinRate", "MaxSpinRate", "MinInitSpin", "MaxInitSpin"};

void ZoParticleSeedRotation2DMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kSeedRotation2DKeys, {mMinSpinRate, mMaxSpinRate, mMinInitSpin, mMaxInitSpin});
}

void ZoParticleSeedRotation2DMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kSeedRotation2DKeys, {&mMinSpinRate, &mMaxSpinRate, &mMinInitSpin, &mMaxInitSpin});
}

void ZoParticleSeedRotation2DMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC*) {
    const float init = ZoParticleDraw(mMinInitSpin, mMaxInitSpin);
    const float rate = ZoParticleDraw(mMinSpinRate, mMaxSpinRate);
    // Both values are added, so several of these modules in a chain accumulate: starts of 30 and
    // 15 degrees give 45.
    p->mRotation += init;
    p->mSpin += rate;
}
