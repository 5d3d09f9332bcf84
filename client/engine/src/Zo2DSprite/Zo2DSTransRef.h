#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Zo2DSOLInfo.h"
#include "ZoColor.h"
#include "ZoMatrix4x4.h"
#include "ZoNode.h"
#include "ZoRectangle.h"
#include "ZoVector3.h"

class TiXmlNode;
class ZoStream;
class Zo2DSAssetFile;

// The base of everything placed and drawn in the 2D sprite system: a scene-graph node with a 2D
// placement in two levels (local inside world), drawing settings merged with the parent's while
// drawing, bounds, a hit test and its XML and binary forms.
//
// The placement fields are public. Code that changes a local value sets mLocalChanged, code that
// changes a world value sets mWorldChanged; the transforms follow at the next CalFinalM,
// GetLocalBounding or GetWorldBounding.
class Zo2DSTransRef : public ZoNode {
public:
    static const ZoRTTI sRTTI;

    // A name and text pair attached by a scene file.
    struct SParam {
        std::string mName;
        std::string mText;
    };

    // The drawing settings handed down the tree while drawing. An ancestor's non-zero values win
    // over a descendant's own; colours multiply.
    struct RParam {
        uint32_t mFilter = 0;
        uint32_t mTexEnv = 0;
        uint32_t mSrcBlend = 0;
        uint32_t mDstBlend = 0;
        ZoColor mColor;
        Zo2DSOLInfo mOLInfo;
        int32_t mClipX = 0;
        int32_t mClipY = 0;
        int32_t mClipWidth = 0;
        int32_t mClipHeight = 0;
        bool mClipOn = false;

        bool operator!=(const RParam& o) const;
        bool operator==(const RParam& o) const { return !(*this != o); }

        // As constructed.
        static const RParam Default;
    };

    // file: the file whose assets the reference shows; not owned, may be null.
    explicit Zo2DSTransRef(Zo2DSAssetFile* file);
    // Frees the scene parameters, then the node deletes the children.
    ~Zo2DSTransRef() override;

    const ZoRTTI* GetRTTI() const override;

    // Copies name, cell, scene parameters, both placements (setting both changed flags) and the
    // drawing settings of source, a transform reference; not the own clip box, the final render
    // parameters or the owning file. Other sources get only the render object's part.
    void Clone(ZoObjectRef* source) override;
    // Each child's Update, in list order.
    void Update(float seconds) override;
    // Draws with the default parameters clipped by this object's scissor box, then the children.
    void Render() override;
    // The stored form: child elements "LocalAngle" ... "OLInfo"; missing ones leave values alone.
    virtual void LoadXml(TiXmlNode* element);
    virtual void SaveXml(TiXmlNode* element);
    virtual void SaveBin(ZoStream* stream);
    virtual void LoadBin(ZoStream* stream);
    // The rectangle of what the reference shows, before any transform; empty here.
    virtual ZoRect GetOrignBounding();
    // Hit test in the coordinates the final matrix maps to; false here.
    virtual bool WasPointInside(int32_t x, int32_t y);
    // Re-resolves the shown asset; here only the children that are transform references.
    virtual void Synch();
    // Draws the subtree with colour (1, 1, 1, alpha) and TexEnv 1 (modulate).
    virtual void Render(float alpha);
    // Draws the reference under matrix with the parent's parameters; here only CalFinalM.
    virtual void SubRender(const ZoMatrix4x4& matrix, const RParam& parameters);
    // Final matrix = parent's final × matrix × world × local (no parent: matrix × world × local);
    // final rotation and scale likewise without matrix.
    virtual void CalFinalM(const ZoMatrix4x4& matrix);
    // Merges parameters (the parent's) with the own settings into mFinalRParam.
    virtual void CalRParam(const RParam& parameters);

    // Push the local (with pivot) or world placement into its transform when its flag is set.
    void CalLocalM();
    void CalWorldM();
    // Bounds of GetOrignBounding under the local transform, then also the world transform.
    ZoRect GetLocalBounding();
    ZoRect GetWorldBounding();
    // Bounds under the final matrix as the last CalFinalM left it; recomputes nothing.
    ZoRect GetFinalBounding();
    void AddSceneParam(const SParam& param);

    const RParam& GetFinalRParam() const { return mFinalRParam; }

    // The point mapped into local units by the inverse of the final matrix as the last CalFinalM
    // left it, truncated toward zero into the 32-bit range (NaN gives 0): the hit tests' mapping.
    void MapToLocal(int32_t x, int32_t y, int32_t& localX, int32_t& localY) const;
    // Whether rect holds the point, its right and bottom edges excluded.
    static bool Holds(const ZoRect& rect, int32_t x, int32_t y) {
        return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom;
    }
    Zo2DSAssetFile* GetFile() const { return mFile; }

    // Cell on a scene layer's grid.
    int32_t Row;
    int32_t Col;
    std::vector<SParam> mSceneParams;
    // Degrees about z.
    float LocalAngle;
    float WorldAngle;
    // Point about which the local rotation and scale apply; the world pivot is only stored.
    ZoVector3 LocalAnglePivot;
    ZoVector3 WorldAnglePivot;
    // Bit 0 mirrors x, bit 1 mirrors y.
    uint8_t LocalFlips;
    uint8_t WorldFlips;
    // Only x and y are used.
    ZoVector3 LocalScale;
    ZoVector3 WorldScale;
    ZoVector3 LocalTrans;
    ZoVector3 WorldTrans;
    uint32_t Filter;
    uint32_t TexEnv;
    uint32_t SrcABM;
    uint32_t DstABM;
    ZoColor BColor;
    Zo2DSOLInfo OLInfo;
    // Own clip box, used where the parent's values are zero.
    int32_t mClipX;
    int32_t mClipY;
    int32_t mClipWidth;
    int32_t mClipHeight;
    uint16_t mClipOn;
    RParam mFinalRParam;
    bool mLocalChanged;
    bool mWorldChanged;
    Zo2DSAssetFile* mFile;  // not owned
};
