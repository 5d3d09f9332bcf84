/*
 * Keeps a shared static table of effect sources and the templates loaded from them on demand.
 * InitCfg must run before GetTemplate, which otherwise finds empty sources and returns null.
 * Release clears the templates but keeps the sources, so a later GetTemplate loads the effect
 * afresh.
 */
#include "ParticleConfig.h"

#include "ZoParticleSFX.h"
#include "ubxDebug.h"

namespace VeyGame {

std::string ParticleConfig::sParticleSource[ParticleConfig::kCount];
ZoParticleSFX* ParticleConfig::sParticleTemplate[ParticleConfig::kCount] = {};

void ParticleConfig::InitCfg() {
    sParticleSource[1] = "Game/Particle/UIMenu_effect.particle";
    sParticleSource[2] = "Game/Particle/effect_levelup.particle";
    sParticleSource[3] = "Game/Particle/Coloredribbon.particle";
    sParticleSource[4] = "Game/Particle/bullet.particle";
    sParticleSource[5] = "Game/Particle/pet_tuowei.particle";
}

const std::string& ParticleConfig::GetSource(int i) {
    static const std::string empty;
    return i >= 0 && i < kCount ? sParticleSource[i] : empty;
}

ZoParticleSFX* ParticleConfig::GetTemplate(int i) {
    if (i < 0 || i >= kCount) {
        return nullptr;
    }
    if (sParticleTemplate[i]) {
        return sParticleTemplate[i];
    }
    if (sParticleSource[i].empty()) {
        return nullptr;
    }
    ZoParticleSFX* effect = new ZoParticleSFX();
    if (!effect->LoadFromXML(sParticleSource[i])) {
        // An empty template would only make empty effects; a resource update may bring the file.
        ubxLog("Particle template %d (%s) did not load\n", i, sParticleSource[i].c_str());
        delete effect;
        return nullptr;
    }
    // Stored only after a successful load, so a failed effect never occupies the slot and blocks a
    // retry.
    sParticleTemplate[i] = effect;
    return effect;
}

void ParticleConfig::Release() {
    // Taken by reference so that the null reaches the array itself; a copy would leave GetTemplate
    // returning a deleted effect.
    for (ZoParticleSFX*& effect : sParticleTemplate) {
        delete effect;
        effect = nullptr;
    }
}

}  // namespace VeyGame
