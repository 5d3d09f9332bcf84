/*
 * Declares a module whose Born step sets a particle turning, with its ranges kept in XML.
 */
#pragma once

#include "ZoParticleMOD.h"

// Adds a drawn start rotation (degrees) and spin (degrees per second); not scaled by mScale.
class ZoParticleSeedRotation2DMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 1630751046u;
    ZoParticleSeedRotation2DMOD();
    ZoParticleSeedRotation2DMOD(const ZoParticleSeedRotation2DMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleSeedRotation2DMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    // The first pair bounds the spin and the second the start angle. All begin at 0, so a new
    // module leaves the rotation unchanged.
    float mMinSpinRate, mMaxSpinRate, mMinInitSpin, mMaxInitSpin;
};
