#pragma once

#include "ZoParticleMOD.h"

// Texture-coordinate modules; they act only on the particles of sprite sources, whose grid has
// TilingU x TilingV cells (at least one).

// Steps the cell at a frame rate from StartTile; looping wraps, otherwise the last cell holds.
class ZoParticleFlipbookUVMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 1270457221u;
    ZoParticleFlipbookUVMOD();
    ZoParticleFlipbookUVMOD(const ZoParticleFlipbookUVMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleFlipbookUVMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    bool mLoop;
    uint32_t mStartTile;
    // Cells per second.
    float mFramerate;
};

// Scrolls the texture offset by the time lived (texture widths and heights per second).
class ZoParticleScrollAnimMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 59051184u;
    ZoParticleScrollAnimMOD();
    ZoParticleScrollAnimMOD(const ZoParticleScrollAnimMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleScrollAnimMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Tick(ZoCommonParticle* particle, ZoParticleCommonSRC* source, ZoVector2& accel);

    bool mLoop;
    float mSpeedU, mSpeedV;
};

// Picks one cell at birth: TileIndex (clamped to the last cell), or a random cell when negative.
class ZoParticleTileSubTexMOD : public ZoParticleMOD {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kTypeHash = 1742734092u;
    ZoParticleTileSubTexMOD();
    ZoParticleTileSubTexMOD(const ZoParticleTileSubTexMOD& other) = default;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    uint32_t GetTypeHash() const override { return kTypeHash; }
    void DrawWidget() override {}
    ZoParticleMOD* Clone() const override { return new ZoParticleTileSubTexMOD(*this); }
    void SaveIntoXML(TiXmlNode* node) override;
    void LoadFromXML(TiXmlNode* node) override;
    void Born(ZoCommonParticle* particle, ZoParticleCommonSRC* source);

    int32_t mTileIndex;
};
