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
    // The copy's running angle starts at InitialAngle.
    ZoParticleCircleSpawnMOD(const ZoParticleCircleSpawnMOD& other);
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleCircleSpawnMOD(*this); }
    // The running angle goes back to InitialAngle.
    void Reset() override;
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    float mAngleDelta;
    float mCircleRadius;
    float mMinRadialAccel, mMaxRadialAccel;
    float mMinTangentAccel, mMaxTangentAccel;
    float mMinRadialVelocity, mMaxRadialVelocity;
    float mMinArcAngle, mMaxArcAngle;
    // Depth of the ring.
    float mDistributeDelta;
    float mInitialAngle;
    // Degrees; not saved.
    float mCurAngle;
};

class ZoParticleEllipseSpawnMod : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 3208067279u;
    ZoParticleEllipseSpawnMod();
    ZoParticleEllipseSpawnMod(const ZoParticleEllipseSpawnMod& other);
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleEllipseSpawnMod(*this); }
    void Reset() override;
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    float mAngleDelta;
    // Full width and height of the ellipse.
    float mEllipseAxisX, mEllipseAxisY;
    float mMinRadialAccel, mMaxRadialAccel;
    float mMinTangentAccel, mMaxTangentAccel;
    float mMinRadialVelocity, mMaxRadialVelocity;
    float mMinArcAngle, mMaxArcAngle;
    // Always 0: the file has no key for it.
    float mInitialAngle;
    float mCurAngle;
};

// Steps (or draws) a running angle in [min, max] the way both spawn shapes do.
void ZoParticleStepArcAngle(float& angle, float delta, float min, float max);
