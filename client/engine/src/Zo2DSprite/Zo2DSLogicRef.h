#pragma once

#include <cstdint>

#include "Zo2DSTransRef.h"

class Zo2DSSceneLayer;

// A point of game logic placed on a cell of a scene layer: shown as a translucent diamond filling
// the cell, coloured by its logic value, and hit-tested against that diamond. Only a child of a
// scene layer has a size.
class Zo2DSLogicRef : public Zo2DSTransRef {
public:
    static const ZoRTTI sRTTI;

    explicit Zo2DSLogicRef(Zo2DSAssetFile* file);
    ~Zo2DSLogicRef() override;

    const ZoRTTI* GetRTTI() const override;

    // The transform reference's part, then the logic value of source (a logic reference).
    void Clone(ZoObjectRef* source) override;
    // (0, 0, cell width, cell height) of the parent layer; empty without one.
    ZoRect GetOrignBounding() override;
    // Inside the diamond (edges included) under the last final matrix; false without a layer.
    bool WasPointInside(int32_t x, int32_t y) override;
    // Two triangles of the diamond in the colour of the logic value, its alpha times the
    // parameters' alpha.
    void SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) override;

    // The colour of a logic value: ten translucent colours, black (opaque) from 10 on.
    static ZoColor GetLogicColor(uint32_t logic);

    // Key "Logic" in a scene file.
    uint32_t mLogic;

private:
    // The parent when it is a scene layer, else null.
    Zo2DSSceneLayer* GetLayer() const;
};
