#include "ZoParticleMath.h"

#include <cmath>
#include <cstdlib>

#include "ZoMathWrap.h"

float ZoParticleRandom() {
    const float u = static_cast<float>(static_cast<int32_t>(std::rand())) * 4.656613e-10f;
    // rand's largest value rounds to 1 in a float; keep the draw below 1 so that a cell or
    // an index computed from it stays in range.
    return u < 1.0f ? u : 0.99999994f;
}

float ZoParticleDraw(float min, float max) { return min + (max - min) * ZoParticleRandom(); }

static uint32_t PackChannel(float v) {
    if (!(v > 0.0f)) {
        return 0;  // negative and not-a-number channels
    }
    if (v >= 1.0f) {
        return 255;
    }
    return static_cast<uint32_t>(v * 255.0f);
}

uint32_t ZoParticlePackColor(float a, float r, float g, float b) {
    return (PackChannel(a) << 24) | (PackChannel(r) << 16) | (PackChannel(g) << 8) | PackChannel(b);
}

void ZoParticleUnpackColor(uint32_t color, float& a, float& r, float& g, float& b) {
    a = static_cast<float>((color >> 24) & 0xFFu) * 0.003921569f;
    r = static_cast<float>((color >> 16) & 0xFFu) * 0.003921569f;
    g = static_cast<float>((color >> 8) & 0xFFu) * 0.003921569f;
    b = static_cast<float>(color & 0xFFu) * 0.003921569f;
}

uint32_t ZoParticleMulColor(uint32_t color, float r, float g, float b, float a) {
    float ca, cr, cg, cb;
    ZoParticleUnpackColor(color, ca, cr, cg, cb);
    return ZoParticlePackColor(ca * a, cr * r, cg * g, cb * b);
}

void ZoParticleSinCos(float degrees, float& sine, float& cosine) {
    double twice = std::trunc(static_cast<double>(degrees) * 2.0);
    if (!std::isfinite(twice)) {
        twice = 0.0;
    }
    // fmod keeps the sign of the dividend, like the C remainder of the index.
    const int k = static_cast<int>(std::fmod(twice, 720.0));
    if (k >= 0) {
        sine = ZoMathWrap::mSinLUT[k];
        cosine = ZoMathWrap::mCosLUT[k];
    } else {
        sine = -ZoMathWrap::mSinLUT[-k];
        cosine = ZoMathWrap::mCosLUT[-k];
    }
}
