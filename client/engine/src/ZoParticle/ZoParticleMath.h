#pragma once

#include <cstdint>

// Small numeric helpers shared by the emitter sources and the modules: random draws, packed
// colours and the half-degree table look-up.

// u in [0, 1): one call of the C library's rand scaled by 2^-31. Tests seed rand to repeat draws.
float ZoParticleRandom();
// min + (max - min) * u with a fresh u.
float ZoParticleDraw(float min, float max);

// Packs four channels (each nominally 0..1) as 0xAARRGGBB. Every channel is clamped to 0..1
// first, so a value above 1 cannot spill into its neighbour's bits.
uint32_t ZoParticlePackColor(float a, float r, float g, float b);
// Unpacks a 0xAARRGGBB colour into channels of byte / 255.
void ZoParticleUnpackColor(uint32_t color, float& a, float& r, float& g, float& b);
// The packed colour with each channel multiplied by its factor (unpack, multiply, pack).
uint32_t ZoParticleMulColor(uint32_t color, float r, float g, float b, float a);

// Sine and cosine of an angle in degrees from the engine's half-degree tables: the index is the
// angle times 2 truncated toward zero, taken modulo 720 with the sign kept; negative indices use
// the symmetry of sine and cosine. Angles too large for an index wrap by whole turns.
void ZoParticleSinCos(float degrees, float& sine, float& cosine);
