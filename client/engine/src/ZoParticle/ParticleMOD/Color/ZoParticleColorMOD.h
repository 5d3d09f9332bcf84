#pragma once

#include "ZoParticleMOD.h"

// Colour modules. Parameters are stored A, R, G, B; colours combine with the particle's packed
// colour by multiplication per channel.

// Multiplies the birth colour by a fixed colour.
class ZoParticleFixedColorMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 3241575537u;
    ZoParticleFixedColorMOD();
    ZoParticleFixedColorMOD(const ZoParticleFixedColorMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleFixedColorMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    float mA, mR, mG, mB;
};

// Multiplies the birth colour by a colour drawn between a minimum and a maximum.
class ZoParticleSeedColorMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 4212273948u;
    ZoParticleSeedColorMOD();
    ZoParticleSeedColorMOD(const ZoParticleSeedColorMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleSeedColorMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    float mMinA, mMinR, mMinG, mMinB;
    float mMaxA, mMaxR, mMaxG, mMaxB;
};

// Fades the current colour from the maximum colour (from FadeBeginTime on) to the minimum colour
// at the end of life.
class ZoParticleOverLifeColorMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 658849179u;
    ZoParticleOverLifeColorMOD();
    ZoParticleOverLifeColorMOD(const ZoParticleOverLifeColorMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleOverLifeColorMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    float mMinA, mMinR, mMinG, mMinB;
    float mMaxA, mMaxR, mMaxG, mMaxB;
    // Normalised age at which the fade starts.
    float mFadeBeginTime;
};

// Colour from four curves over the normalised age.
class ZoParticleCurvedColorMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 2247798946u;
    ZoParticleCurvedColorMOD();
    ZoParticleCurvedColorMOD(const ZoParticleCurvedColorMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleCurvedColorMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    ZoCurveChannel mCurveR, mCurveG, mCurveB, mCurveA;
};

// Alpha from a curve over the normalised age.
class ZoParticleCurvedAlphaMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 3358199419u;
    ZoParticleCurvedAlphaMOD();
    ZoParticleCurvedAlphaMOD(const ZoParticleCurvedAlphaMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleCurvedAlphaMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    ZoCurveChannel mCurveA;
};
