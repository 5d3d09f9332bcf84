#pragma once

#include <cstdint>
#include <vector>

#include "Zo2DSAsset.h"

class Zo2DSFrameRef;

// One time line of an actor: key frames in ascending time order. The layer owns its key frames;
// they belong to the layer's file.
class Zo2DSLayer : public Zo2DSAsset {
public:
    static const ZoRTTI sRTTI;

    explicit Zo2DSLayer(Zo2DSAssetFile* file);
    // Deletes the key frames.
    ~Zo2DSLayer() override;

    const ZoRTTI* GetRTTI() const override;

    // The layer element (attributes "Name", "Lead", one child per key frame); key frames append.
    void LoadXml(TiXmlNode* element) override;
    void SaveXml(TiXmlNode* element) override;
    // Name, lead flag, key-frame count and records; stops at the end of the data.
    void LoadBin(ZoStream* stream) override;
    void SaveBin(ZoStream* stream) override;
    // Copies name and lead flag of source (a layer) and appends copies of its key frames.
    void Clone(Zo2DSAsset* source) override;

    // During playback its current placement is copied onto the actor reference.
    bool mLead;
    // Owned, ascending by key time.
    std::vector<Zo2DSFrameRef*> mKeyFrames;

private:
    // A key frame of this layer's file (one that keeps no image-reference copies).
    Zo2DSFrameRef* NewKey() const;
};
