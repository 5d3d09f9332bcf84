#pragma once

// An effect with one sprite source for the tests that need no GL: the source has no texture, so
// it steps its particles but queues no quads.

#include <cstdlib>

#include "ZoMathWrap.h"
#include "ZoParticleSFX.h"
#include "ZoParticleSpriteSRC.h"

struct ZoParticleRig {
    ZoParticleRig() {
        ZoMathWrap::SetupLUT();
        std::srand(7);
        src = new ZoParticleSpriteSRC();
        fx.Attach(src, -1);
        fx.mFlags |= ZoParticleSFX::kLoaded;
    }
    // Starts the effect; the next Step has time 0.
    void Start() { fx.Active(); }
    void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) {
            fx.Update(dt);
        }
    }
    template <class M>
    M* Add() {
        M* mod = new M();
        src->Attach(mod, -1);
        return mod;
    }

    ZoParticleSFX fx;
    ZoParticleSpriteSRC* src;  // owned by fx
};

// A zeroed sprite record with the birth values the source gives.
inline ZoSpriteParticle ZoNewParticle() {
    ZoSpriteParticle p{};
    p.mBaseColor = 0xFFFFFFFFu;
    p.mColor = 0xFFFFFFFFu;
    p.mBaseSize = ZoVector2(1.0f, 1.0f);
    p.mSize = p.mBaseSize;
    p.mScale = 1.0f;
    return p;
}
