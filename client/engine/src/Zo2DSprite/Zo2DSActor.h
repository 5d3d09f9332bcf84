#pragma once

#include <cstdint>
#include <vector>

#include "Zo2DSAsset.h"

class Zo2DSLayer;

// A named sprite animation: layers of key-frame time lines, drawn in layer order. The actor owns
// its layers. mLoop and mLoopStart belong to the shared actor, so they apply to every reference
// that plays it.
class Zo2DSActor : public Zo2DSAsset {
public:
    static const ZoRTTI sRTTI;

    explicit Zo2DSActor(Zo2DSAssetFile* file);
    Zo2DSActor(uint32_t id, const std::string& name, Zo2DSAssetFile* file);
    // Deletes the layers.
    ~Zo2DSActor() override;

    const ZoRTTI* GetRTTI() const override;

    // The actor element ("ID", "Name", "Loop", "LoopStart", "LayerList"); layers append.
    void LoadXml(TiXmlNode* element) override;
    void SaveXml(TiXmlNode* element) override;
    // The actor record; layers append; stops at the end of the data.
    void LoadBin(ZoStream* stream) override;
    void SaveBin(ZoStream* stream) override;
    // Copies name, loop settings and deep copies of the layers of source (an actor); the ID stays.
    void Clone(Zo2DSAsset* source) override;

    // The length in frames: the largest time among the last key frames of the layers; 0 for none.
    uint16_t GetTimeTotal() const;
    // Deletes the layers.
    void ClearLayers();

    // Playback restarts at mLoopStart after the last frame instead of stopping.
    bool mLoop;
    // Frame number.
    uint16_t mLoopStart;
    // Owned, in drawing order.
    std::vector<Zo2DSLayer*> mLayers;
};
