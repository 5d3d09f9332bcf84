#pragma once

#include <cstdint>
#include <vector>

#include "Zo2DSAsset.h"
#include "ZoRectangle.h"

class Zo2DSCollider;
class Zo2DSImageRef;

// One still picture of a frame file: image references in drawing order, colliders for hit tests
// and a bounding rectangle in the frame's local units. A nine-part frame (accept scale) holds a
// 3 x 3 grid of image references in row order; a multi-language frame holds one reference per
// language. The frame owns its image references and colliders.
class Zo2DSFrame : public Zo2DSAsset {
public:
    static const ZoRTTI sRTTI;
    // Image references and colliders are counted with 16-bit counters.
    static constexpr uint32_t kMaxParts = 65535;

    explicit Zo2DSFrame(Zo2DSAssetFile* file);
    Zo2DSFrame(uint32_t id, const std::string& name, Zo2DSAssetFile* file);
    // Deletes the image references and the colliders.
    ~Zo2DSFrame() override;

    const ZoRTTI* GetRTTI() const override;

    // Reads the frame element; the bounding is recomputed unless it is custom.
    void LoadXml(TiXmlNode* element) override;
    // Writes the frame element with the stored bounding.
    void SaveXml(TiXmlNode* element) override;
    // Reads the frame record; the bounding is kept as stored. Stops at the end of the data.
    void LoadBin(ZoStream* stream) override;
    // Recomputes a bounding that is not custom, then writes the frame record.
    void SaveBin(ZoStream* stream) override;
    // Copies name, bounding, flags, image references and colliders of source, a frame; the ID stays.
    void Clone(Zo2DSAsset* source) override;

    // The stored bounding.
    ZoRect GetBounding() const { return mBounding; }
    // The bounding computed from the image references, not stored.
    ZoRect CalBounding() const;

    // Deletes the image references and the colliders.
    void Clear();

    ZoRect mBounding;
    bool mBoundCustom;
    bool mMulLanguage;
    bool mAcceptScale;
    std::vector<Zo2DSImageRef*> mImageRefs;  // owned, in drawing order
    std::vector<Zo2DSCollider*> mColliders;  // owned
};
