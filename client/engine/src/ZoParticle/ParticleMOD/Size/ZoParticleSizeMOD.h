/*
 * Changes particle sizes through six modules that sit in a source's module list. The two with a
 * Born method act on mBaseSize while a particle is being spawned, the four with a Tick method on
 * mSize in each step. Because the source copies mBaseSize into mSize before the Tick pass, what
 * Born did carries through the whole life while a Tick factor lasts one step. Factors of several
 * modules multiply: a birth size of 2 under an over-life factor of 0.5 shows as 1.
 */
#pragma once

#include "ZoParticleMOD.h"

// Size modules. Seed modules multiply the birth size once; over-life and curved modules multiply
// the current size (reset to the birth size every step) afresh each step. None uses mScale.

class ZoParticleUniformSeedSizeMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    // The source picks a module's class from the Hash attribute of its MOD element, so existing
    // effect files depend on this number staying as it is.
    static constexpr uint32_t kTypeHash = 332080196u;
    ZoParticleUniformSeedSizeMOD();
    // Clone relies on this memberwise copy. A raw pointer added as a member would end up shared by
    // the original and its clone, and each source deletes its own modules.
    ZoParticleUniformSeedSizeMOD(const ZoParticleUniformSeedSizeMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleUniformSeedSizeMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    // One pair of bounds serves both axes; separate ranges for width and height need
    // ZoParticleSeedSizeMOD.
    float mMinBaseSize, mMaxBaseSize;
};

class ZoParticleSeedSizeMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 2411899526u;
    ZoParticleSeedSizeMOD();
    ZoParticleSeedSizeMOD(const ZoParticleSeedSizeMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleSeedSizeMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    // Bounds per axis, so width and height can vary apart and a particle's proportions may change
    // at birth.
    float mMinX, mMinY, mMaxX, mMaxY;
};

// The factor moves linearly from MinBaseSize (held until FadeBeginTime) to MaxBaseSize at death.
class ZoParticleUniformOverLifeSizeMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 2742010744u;
    ZoParticleUniformOverLifeSizeMOD();
    ZoParticleUniformOverLifeSizeMOD(const ZoParticleUniformOverLifeSizeMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleUniformOverLifeSizeMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    // With MinBaseSize 1, MaxBaseSize 0 and FadeBeginTime 0.5, a particle at mLife 0.75 is halfway
    // through its fade, so the factor is 0.5.
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    // FadeBeginTime is on the scale of mLife, a fraction of the lifetime and not seconds: 0.5 is
    // one second into a two-second life.
    float mMinBaseSize, mMaxBaseSize, mFadeBeginTime;
};

class ZoParticleOverLifeSizeMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 3559610922u;
    ZoParticleOverLifeSizeMOD();
    ZoParticleOverLifeSizeMOD(const ZoParticleOverLifeSizeMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleOverLifeSizeMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    // Both axes share one fade start; only their end values differ.
    float mMinX, mMinY, mMaxX, mMaxY, mFadeBeginTime;
};

class ZoParticleCurvedUniformSizeMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 2246608728u;
    ZoParticleCurvedUniformSizeMOD();
    ZoParticleCurvedUniformSizeMOD(const ZoParticleCurvedUniformSizeMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleCurvedUniformSizeMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    // A single curve for both axes, which keeps the proportions given at birth.
    ZoCurveChannel mCurveSize;
};

class ZoParticleCurvedSizeMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 1368485167u;
    ZoParticleCurvedSizeMOD();
    ZoParticleCurvedSizeMOD(const ZoParticleCurvedSizeMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleCurvedSizeMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    // One curve per axis, so a particle can stretch or flatten as it ages.
    ZoCurveChannel mCurveX, mCurveY;
};

// Progress of an over-life factor: 0 until fadeBegin, then linear to 1 at the end of life.
float ZoParticleFadeProgress(float life, float fadeBegin);
