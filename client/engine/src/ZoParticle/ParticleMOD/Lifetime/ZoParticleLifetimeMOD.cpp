/*
 * Turns a drawn lifetime in seconds into the per-second rate kept in the particle's mLifeRate.
 */
#include "ZoParticleLifetimeMOD.h"

#include "ZoCommonParticle.h"
#include "ZoParticleMath.h"

const ZoRTTI ZoParticleSeedLifetimeMOD::sRTTI("ZoParticleSeedLifetimeMOD", &ZoParticleMOD::sRTTI);

ZoParticleSeedLifetimeMOD::ZoParticleSeedLifetimeMOD() : mMinBaseLifetime(2.5f), mMaxBaseLifetime(2.5f) {
    mBorn = static_cast<BornFn>(&ZoParticleSeedLifetimeMOD::Born);
}

static const char* const kSeedLifetimeKeys[] = {"MinBaseLifetime", "MaxBaseLifetime"};

void ZoParticleSeedLifetimeMOD::SaveIntoXML(TiXmlNode* node) {
    ZoParticleMOD::SaveIntoXML(node);
    ZoParticleSaveFloats(node, kSeedLifetimeKeys, {mMinBaseLifetime, mMaxBaseLifetime});
}

void ZoParticleSeedLifetimeMOD::LoadFromXML(TiXmlNode* node) {
    ZoParticleMOD::LoadFromXML(node);
    ZoParticleLoadFloats(node, kSeedLifetimeKeys, {&mMinBaseLifetime, &mMaxBaseLifetime});
}

void ZoParticleSeedLifetimeMOD::Born(ZoCommonParticle* p, ZoParticleCommonSRC*) {
    float life = ZoParticleDraw(mMinBaseLifetime, mMaxBaseLifetime);
    // A rate of 0 means no lifetime has been set, and skipping it avoids a division by zero. Rates
    // cannot simply be added: 0.5 (2 seconds) plus a draw of 3 seconds gives 5 seconds, stored as
    // 0.2.
    if (p->mLifeRate != 0.0f) {
        life += 1.0f / p->mLifeRate;
    }
    p->mLifeRate = 1.0f / life;
}
