#include "ParticleConfig.h"

namespace VeyGame {

std::string ParticleConfig::sParticleSource[ParticleConfig::kCount];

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

}  // namespace VeyGame
