#pragma once

#include <cstdint>

#include "Zo2DSAsset.h"
#include "ZoRectangle.h"

// A named rectangle with a type number describing an area of a frame. It belongs to a frame's
// collider list, not to the file's asset table, so its ID stays unset. It reports the asset type
// record.
class Zo2DSCollider : public Zo2DSAsset {
public:
    explicit Zo2DSCollider(Zo2DSAssetFile* file);
    ~Zo2DSCollider() override;

    // Attributes "Name", "Type", "LT", "TP", "RT", "BM"; a missing one leaves its field alone.
    void LoadXml(TiXmlNode* element) override;
    void SaveXml(TiXmlNode* element) override;
    // Name, type, left, top, right, bottom.
    void LoadBin(ZoStream* stream) override;
    void SaveBin(ZoStream* stream) override;
    // Copies type and area of source (a collider); the name stays.
    void Clone(Zo2DSAsset* source) override;

    uint8_t mType;
    ZoRect mArea;
};
