/*
 * Declares particle modules that accelerate a particle, each with its own XML parameters. The seed
 * module has a Born step that sees a particle and its source; the attract, sine and damping
 * modules have a Tick step that also takes an accel vector by reference, so what one module adds
 * there can build on what others added. Clone gives a separate copy with the same settings, and
 * the RTTI and type hash identify the concrete class behind a base pointer.
 */
#pragma once

#include "ZoParticleMOD.h"

// Adds a drawn constant acceleration (times the particle scale) for the particle's whole life.
class ZoParticleSeedAccelMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    // Static and constexpr, so the value can be compared without an instance; it differs from the
    // hashes of the other modules declared here.
    static constexpr uint32_t kTypeHash = 2882393272u;
    ZoParticleSeedAccelMOD();
    ZoParticleSeedAccelMOD(const ZoParticleSeedAccelMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    // The caller receives a new heap object. The copy constructor is defaulted, so a newly added
    // plain field is copied without further work, while an owning raw pointer would end up shared
    // by both objects.
    ZoParticleMOD* Clone() const override { return new ZoParticleSeedAccelMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    float mMinX, mMinY, mMinZ, mMaxX, mMaxY, mMaxZ;
};

// Pulls towards a fixed point; a particle inside the kill zone (boundary included) ends its life.
class ZoParticleAttractAccelMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 664058351u;
    ZoParticleAttractAccelMOD();
    ZoParticleAttractAccelMOD(const ZoParticleAttractAccelMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleAttractAccelMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    // Has no override marker, so the compiler does not check this signature against the base
    // class.
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    float mX, mY, mZ;
    float mAttractPower;
    float mAttractKillZone;
};

// Adds an acceleration that swings with the particle's age by the cosine of a period of
// Cycle x scale seconds.
class ZoParticleSineAccelMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 943680631u;
    ZoParticleSineAccelMOD();
    ZoParticleSineAccelMOD(const ZoParticleSineAccelMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleSineAccelMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    // A cosine is at its peak at age 0, so with a Cycle of 2 and a scale of 1 the push is full at
    // birth, zero at 0.5 seconds and fully reversed at 1 second.
    float mX, mY, mZ;
    // Seconds.
    float mCycle;
};

// A linear drag: subtracts DampingSize times the velocity.
class ZoParticleDampingAccelMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 4252040013u;
    ZoParticleDampingAccelMOD();
    ZoParticleDampingAccelMOD(const ZoParticleDampingAccelMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleDampingAccelMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    // A rate per second: 0.5 against a velocity of 10 gives a deceleration of 5.
    float mDampingSize;
};
