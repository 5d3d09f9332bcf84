/*
 * Declares a birth-time module that draws a lifetime between two bounds and can be saved, loaded
 * and cloned.
 */
#pragma once

#include "ZoParticleMOD.h"

// Draws the lifetime in seconds; lifetimes of several lifetime modules in one chain add up.
class ZoParticleSeedLifetimeMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 340216573u;
    ZoParticleSeedLifetimeMOD();
    ZoParticleSeedLifetimeMOD(const ZoParticleSeedLifetimeMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleSeedLifetimeMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    // Bounds in seconds, both 2.5 after construction, so a new module gives every particle the
    // same lifetime until they are set apart.
    float mMinBaseLifetime, mMaxBaseLifetime;
};
