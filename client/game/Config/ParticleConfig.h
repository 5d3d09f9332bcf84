#pragma once

#include <string>

namespace VeyGame {

// The built-in list of the particle effect files that the result, level-up and battle effect
// pages share as templates (indexes 1 to 5).
class ParticleConfig {
public:
    static constexpr int kCount = 10;

    // Sets the five sources; the other indexes stay empty.
    static void InitCfg();
    // The source of template i; empty outside 1 to 5.
    static const std::string& GetSource(int i);

    static std::string sParticleSource[kCount];
};

}  // namespace VeyGame
