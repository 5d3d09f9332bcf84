#pragma once

#include <cstdint>

#include "Zo2DSTransRef.h"

class TiXmlElement;
class Zo2DSActorRef;
class Zo2DSFrameRef;
class Zo2DSLogicRef;

// One layer of a scene file: a transform reference with a grid (type, rows, columns, cell size)
// whose scene-graph children are the frames, actors and logic points placed on it, in file order.
// The layer owns them (as a node); they belong to the layer's file.
class Zo2DSSceneLayer : public Zo2DSTransRef {
public:
    static const ZoRTTI sRTTI;
    // Row and column of an object that gives none.
    static constexpr int32_t kNoCell = 65535;

    // file: the scene file, not owned.
    Zo2DSSceneLayer(uint8_t type, uint16_t cellR, uint16_t cellC, uint16_t cellW, uint16_t cellH, Zo2DSAssetFile* file);
    ~Zo2DSSceneLayer() override;

    const ZoRTTI* GetRTTI() const override;

    // The transform reference's part, the grid of source (a scene layer) and copies of its frame,
    // actor and logic children (exact classes only), appended to this layer's own.
    void Clone(ZoObjectRef* source) override;
    // The layer's part of a "SceneLayer" element: "X", "Y" and one child per object; objects append.
    void LoadXml(TiXmlNode* element) override;
    void SaveXml(TiXmlNode* element) override;
    // The layer's record: position, object count, objects; stops at the end of the data.
    void SaveBin(ZoStream* stream) override;
    void LoadBin(ZoStream* stream) override;
    // Only computes the final matrix; the objects draw as children.
    void SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) override;

    // One object each, owned by the layer's file, not yet attached.
    Zo2DSFrameRef* LoadXmlFrame(TiXmlElement* element);
    Zo2DSActorRef* LoadXmlActor(TiXmlElement* element);
    Zo2DSLogicRef* LoadXmlLogic(TiXmlElement* element);
    Zo2DSFrameRef* LoadBinFrame(ZoStream* stream);
    Zo2DSActorRef* LoadBinActor(ZoStream* stream);
    Zo2DSLogicRef* LoadBinLogic(ZoStream* stream);
    // The kind-specific part of one object.
    void SaveXmlFrame(TiXmlElement* element, Zo2DSFrameRef* frame);
    void SaveXmlActor(TiXmlElement* element, Zo2DSActorRef* actor);
    void SaveXmlLogic(TiXmlElement* element, Zo2DSLogicRef* logic);
    void SaveBinFrame(ZoStream* stream, Zo2DSFrameRef* frame);
    void SaveBinActor(ZoStream* stream, Zo2DSActorRef* actor);
    void SaveBinLogic(ZoStream* stream, Zo2DSLogicRef* logic);
    // Placement record (world angle, flips, scale, position, colour, filter, TexEnv, outline) and
    // parameter record (named texts) of one object.
    void LoadXmlTrans(TiXmlElement* element, Zo2DSTransRef* object);
    void LoadXmlParam(TiXmlElement* element, Zo2DSTransRef* object);
    void SaveXmlTrans(TiXmlElement* element, Zo2DSTransRef* object);
    void SaveXmlParam(TiXmlElement* element, Zo2DSTransRef* object);
    void LoadBinTrans(ZoStream* stream, Zo2DSTransRef* object);
    void LoadBinParam(ZoStream* stream, Zo2DSTransRef* object);
    void SaveBinTrans(ZoStream* stream, Zo2DSTransRef* object);
    void SaveBinParam(ZoStream* stream, Zo2DSTransRef* object);

    // Stored and copied, not interpreted.
    uint8_t mType;
    uint16_t mCellR;
    uint16_t mCellC;
    // Cell size; a logic point on the layer takes its size from it.
    uint16_t mCellW;
    uint16_t mCellH;

private:
    // Makes the layer the parent of object and appends it.
    void Attach(Zo2DSTransRef* object, int32_t row, int32_t col, const std::string& name);
};
