#pragma once

#include <string>

class ZoParticleSFX;

namespace VeyGame {

// The built-in list of the particle effect files that the result, level-up and battle effect
// pages share as templates (indexes 1 to 5). A template is loaded on first use and lives until
// Release; pages make their own effects from it with CreateInstance.
class ParticleConfig {
public:
    static constexpr int kCount = 10;

    // Sets the five sources; the other indexes stay empty.
    static void InitCfg();
    // The source of template i; empty outside 1 to 5.
    static const std::string& GetSource(int i);
    // Template i, loaded from its source on first use and returned as stored from then on. Owned
    // by the list: callers instance it and never delete it. Null outside 0 to 9 and when the
    // source is empty or does not load; nothing is stored then, so a later call tries again.
    static ZoParticleSFX* GetTemplate(int i);
    // Deletes every template that exists; instances made from them stay valid.
    static void Release();

    static std::string sParticleSource[kCount];
    static ZoParticleSFX* sParticleTemplate[kCount];
};

}  // namespace VeyGame
