#pragma once

#include "ZoParticleMOD.h"

// Spawn shapes: place a new particle on a circle (or ring) or an ellipse around the origin and
// give it a radial start velocity and radial and tangential accelerations. One running angle per
// module, shared by all particles of the source, sweeps the arc by AngleDelta per particle
// (AngleDelta 0 draws the angle in the arc instead).

class ZoParticleCircleSpawnMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 2240060906u;
    ZoParticleCircleSpawnMOD();
    ZoParticleCircleSpawnMOD(const ZoParticleCircleSpawnMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    // The clone's running angle starts at InitialAngle.
    ZoParticleMOD* Clone() const override;
    // The running angle goes back to InitialAngle.
    void Reset() override;
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    float mAngleDelta = 0.0f;
    float mCircleRadius = 150.0f;
    float mMinRadialAccel = 0.0f, mMaxRadialAccel = 0.0f;
    float mMinTangentAccel = 0.0f, mMaxTangentAccel = 0.0f;
    float mMinRadialVelocity = 100.0f, mMaxRadialVelocity = 100.0f;
    float mMinArcAngle = 0.0f, mMaxArcAngle = 360.0f;
    // Depth of the ring.
    float mDistributeDelta = 0.0f;
    float mInitialAngle = 0.0f;
    // Degrees; not saved.
    float mCurAngle = 0.0f;
};

class ZoParticleEllipseSpawnMod : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 3208067279u;
    ZoParticleEllipseSpawnMod();
    ZoParticleEllipseSpawnMod(const ZoParticleEllipseSpawnMod& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    // The clone's running angle starts at the start angle.
    ZoParticleMOD* Clone() const override;
    void Reset() override;
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    float mAngleDelta = 0.0f;
    // Full width and height of the ellipse.
    float mEllipseAxisX = 200.0f, mEllipseAxisY = 100.0f;
    float mMinRadialAccel = 0.0f, mMaxRadialAccel = 0.0f;
    float mMinTangentAccel = 0.0f, mMaxTangentAccel = 0.0f;
    float mMinRadialVelocity = 100.0f, mMaxRadialVelocity = 100.0f;
    float mMinArcAngle = 0.0f, mMaxArcAngle = 360.0f;
    // Always 0: the file has no key for it.
    float mInitialAngle = 0.0f;
    float mCurAngle = 0.0f;
};

// Steps (or draws) a running angle in [min, max] the way both spawn shapes do.
void ZoParticleStepArcAngle(float& angle, float delta, float min, float max);
