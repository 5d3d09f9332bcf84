#pragma once

#include "ZoParticleMOD.h"

// Adds a random start offset (times the particle scale). The Z keys are kept but unused.
class ZoParticleSeedLocationMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 700100942u;
    ZoParticleSeedLocationMOD();
    ZoParticleSeedLocationMOD(const ZoParticleSeedLocationMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleSeedLocationMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    float mMinX, mMinY, mMinZ, mMaxX, mMaxY, mMaxZ;
};

// Moves the particle on a circle (a spiral when OrbitOffset shrinks the radius) around a fixed
// centre; angle and radius live in the particle's orbit fields.
class ZoParticleOrbitLocationMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 3572907521u;
    ZoParticleOrbitLocationMOD();
    ZoParticleOrbitLocationMOD(const ZoParticleOrbitLocationMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleOrbitLocationMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    // Measures the angle and radius of the particle's position around the centre; a particle born
    // on the centre gets angle 0 and radius 0.
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    float mOrbitX, mOrbitY;
    // Degrees per second.
    float mOrbitRate;
    // Units per second by which the radius shrinks.
    float mOrbitOffset;
};
