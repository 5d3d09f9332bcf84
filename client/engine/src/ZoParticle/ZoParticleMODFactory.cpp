// The type-hash factory of the particle modules.

#include "ZoParticleAccelMOD.h"
#include "ZoParticleColorMOD.h"
#include "ZoParticleLifetimeMOD.h"
#include "ZoParticleLocationMOD.h"
#include "ZoParticleMOD.h"
#include "ZoParticleRotationMOD.h"
#include "ZoParticleSizeMOD.h"
#include "ZoParticleSpawnMOD.h"
#include "ZoParticleTexCoordMOD.h"
#include "ZoParticleVelocityMOD.h"

namespace {

// A constructor has no address to store, so each class gets a small function of one common
// signature that the table can point to. The caller owns the returned module.
template <class T>
ZoParticleMOD* Make() {
    return new T();
}

// Pairs one hash with the Make instance that builds its class. Both halves of a row must name the
// same class, which the compiler does not check.
struct Entry {
    uint32_t hash;
    ZoParticleMOD* (*make)();
};

// A module class can be made from its hash only if it has a row here. The hashes must differ from
// each other, because the search stops at the first match and a later row with the same value
// would never be reached. The order of the rows has no other effect.
const Entry kModules[] = {
    {ZoParticleScrollAnimMOD::kTypeHash, &Make<ZoParticleScrollAnimMOD>},
    {ZoParticleUniformSeedSizeMOD::kTypeHash, &Make<ZoParticleUniformSeedSizeMOD>},
    {ZoParticleSeedLifetimeMOD::kTypeHash, &Make<ZoParticleSeedLifetimeMOD>},
    {ZoParticleOverLifeColorMOD::kTypeHash, &Make<ZoParticleOverLifeColorMOD>},
    {ZoParticleAttractAccelMOD::kTypeHash, &Make<ZoParticleAttractAccelMOD>},
    {ZoParticleSeedLocationMOD::kTypeHash, &Make<ZoParticleSeedLocationMOD>},
    {ZoParticleSineAccelMOD::kTypeHash, &Make<ZoParticleSineAccelMOD>},
    {ZoParticleFlipbookUVMOD::kTypeHash, &Make<ZoParticleFlipbookUVMOD>},
    {ZoParticleCurvedSizeMOD::kTypeHash, &Make<ZoParticleCurvedSizeMOD>},
    {ZoParticleSeedRotation2DMOD::kTypeHash, &Make<ZoParticleSeedRotation2DMOD>},
    {ZoParticleHorizontalStopMOD::kTypeHash, &Make<ZoParticleHorizontalStopMOD>},
    {ZoParticleTileSubTexMOD::kTypeHash, &Make<ZoParticleTileSubTexMOD>},
    {ZoParticleCircleSpawnMOD::kTypeHash, &Make<ZoParticleCircleSpawnMOD>},
    {ZoParticleCurvedUniformSizeMOD::kTypeHash, &Make<ZoParticleCurvedUniformSizeMOD>},
    {ZoParticleCurvedColorMOD::kTypeHash, &Make<ZoParticleCurvedColorMOD>},
    {ZoParticleSeedSizeMOD::kTypeHash, &Make<ZoParticleSeedSizeMOD>},
    {ZoParticleUniformOverLifeSizeMOD::kTypeHash, &Make<ZoParticleUniformOverLifeSizeMOD>},
    {ZoParticleSeedAccelMOD::kTypeHash, &Make<ZoParticleSeedAccelMOD>},
    {ZoParticleSeedVelocityMOD::kTypeHash, &Make<ZoParticleSeedVelocityMOD>},
    {ZoParticleAttractVelocityMOD::kTypeHash, &Make<ZoParticleAttractVelocityMOD>},
    {ZoParticleEllipseSpawnMod::kTypeHash, &Make<ZoParticleEllipseSpawnMod>},
    {ZoParticleFixedColorMOD::kTypeHash, &Make<ZoParticleFixedColorMOD>},
    {ZoParticleCurvedAlphaMOD::kTypeHash, &Make<ZoParticleCurvedAlphaMOD>},
    {ZoParticleOverLifeSizeMOD::kTypeHash, &Make<ZoParticleOverLifeSizeMOD>},
    {ZoParticleOrbitLocationMOD::kTypeHash, &Make<ZoParticleOrbitLocationMOD>},
    {ZoParticleSeedColorMOD::kTypeHash, &Make<ZoParticleSeedColorMOD>},
    {ZoParticleDampingAccelMOD::kTypeHash, &Make<ZoParticleDampingAccelMOD>},
};

}  // namespace

// Scans the table from the top, comparing at the width of unsigned long. Where that type has 64
// bits, a value above 0xFFFFFFFF matches no row, since the stored hashes have 32 bits and the
// argument is not cut down to fit.
ZoParticleMOD* ZoParticleMOD::CreateByTypeHash(unsigned long hash) {
    for (const Entry& e : kModules) {
        if (e.hash == hash) {
            return e.make();
        }
    }
    return nullptr;
}
