#pragma once

#include "ZoParticleMOD.h"

// Adds a drawn start velocity times a drawn multiplier (and the particle scale).
class ZoParticleSeedVelocityMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 3142955255u;
    ZoParticleSeedVelocityMOD();
    ZoParticleSeedVelocityMOD(const ZoParticleSeedVelocityMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleSeedVelocityMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    float mMinX, mMinY, mMinZ, mMaxX, mMaxY, mMaxZ;
    float mMinMultiplier, mMaxMultiplier;
};

// Replaces the velocity by one pointing at a fixed point, its speed read from a curve over the
// normalised age.
class ZoParticleAttractVelocityMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 3203324020u;
    ZoParticleAttractVelocityMOD();
    ZoParticleAttractVelocityMOD(const ZoParticleAttractVelocityMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleAttractVelocityMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    float mX, mY, mZ;
    // Units per second; a curve emptied by its file gives 0, as the default curve does.
    ZoCurveChannel mCurveAttractPower;
};

// Freezes a particle (velocity, acceleration and spin) once its y reaches a threshold drawn anew
// on every step.
class ZoParticleHorizontalStopMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 1714021576u;
    ZoParticleHorizontalStopMOD();
    ZoParticleHorizontalStopMOD(const ZoParticleHorizontalStopMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleHorizontalStopMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    float mMinStopThreshold, mMaxStopThreshold;
};
