#pragma once

#include <cstdint>

#include "Zo2DSTransRef.h"
#include "ZoVector2.h"

class Zo2DSImage;

// Places one sprite image: a transform reference naming an image file (index in the image file
// manager's table) and an image in it. Drawn as an axis-aligned quad of the image's size or, in
// free form, through four corner points (local units: 0 top-left, 1 bottom-right, 2 bottom-left,
// 3 top-right).
class Zo2DSImageRef : public Zo2DSTransRef {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    explicit Zo2DSImageRef(Zo2DSAssetFile* file);
    ~Zo2DSImageRef() override;

    const ZoRTTI* GetRTTI() const override;

    // The transform reference's part, then image file, image ID, free form and the corners of
    // source (an image reference).
    void Clone(ZoObjectRef* source) override;
    // Attributes "Resfile" (older "Path", "File", "ID"), "Imageid"; elements "Freedom",
    // "PolyVtx0".."PolyVtx3" (corners only in free form; otherwise taken from the image).
    void LoadXml(TiXmlNode* element) override;
    void SaveXml(TiXmlNode* element) override;
    void SaveBin(ZoStream* stream) override;
    void LoadBin(ZoStream* stream) override;
    // Free form: the corners' bounds; otherwise (0, 0, W, H) of the image, empty without one.
    ZoRect GetOrignBounding() override;
    // Left and top edges inside, right and bottom outside; false without an image.
    bool WasPointInside(int32_t x, int32_t y) override;
    // Draws the image (with its outline silhouettes first when on).
    void SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) override;

    // The image shown, its file loaded on demand; null when either index is none or unknown.
    Zo2DSImage* GetImage();
    // corner is 0 to 3; others are ignored.
    void SetPolyVtx(uint32_t corner, const ZoVector2& point);

    uint32_t mImageFile;
    uint32_t mImageID;
    // "Freedom": drawn through the corner points.
    bool mFreedom;
    ZoVector2 mPolyVtx[4];

private:
    // One image draw (or morph in free form) under matrix in color with texEnv.
    void DrawOnce(Zo2DSImage* image, const ZoMatrix4x4& matrix, const ZoColor& color, uint32_t texEnv);
};
