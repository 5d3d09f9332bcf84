#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Zo2DSTransRef.h"

class Zo2DSFrame;
class Zo2DSImageRef;
class Zo2DSRenderPool;
class ZoParticleSFX;

// A placed frame of a frame file. It keeps its own copies of the frame's image references (so
// that key frames can morph them) and caches what it draws in a render pool, which is re-submitted
// while neither the final matrix nor the merged render parameters change. As a key frame of an
// actor layer it also carries a time, an event, a sound, a particle effect and a smoothing switch;
// a key frame itself is never drawn (an actor reference draws a copy of it), so it keeps no copies.
class Zo2DSFrameRef : public Zo2DSTransRef {
public:
    static const ZoRTTI sRTTI;
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    // file: owning file, not owned, may be null. No frame until SetFrame, a load or Clone.
    explicit Zo2DSFrameRef(Zo2DSAssetFile* file);
    // Deletes the copies, the effect and the render pool.
    ~Zo2DSFrameRef() override;

    const ZoRTTI* GetRTTI() const override;

    // Copies the frame, time, smooth flag, event and sound of source (a frame reference) after the
    // transform reference's part; the effect is not copied.
    void Clone(ZoObjectRef* source) override;
    void LoadXml(TiXmlNode* element) override;
    void SaveXml(TiXmlNode* element) override;
    void SaveBin(ZoStream* stream) override;
    void LoadBin(ZoStream* stream) override;
    // The frame's stored bounding; empty without frame.
    ZoRect GetOrignBounding() override;
    // True when a type-0 collider of the frame holds the point (mapped into local units).
    bool WasPointInside(int32_t x, int32_t y) override;
    // Rebuilds the image-reference copies from the frame (none for a key frame).
    void Synch() override;
    // Makes this a key frame of an actor layer, before its load or Clone: it keeps no image-reference
    // copies.
    void MarkAsKey();
    bool IsKey() const { return mIsKey; }
    // Draws the frame, from the render pool while nothing changed.
    void SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) override;
    // Sets mRedraw when the final matrix changes.
    void CalFinalM(const ZoMatrix4x4& matrix) override;
    // Sets mRedraw when the merged parameters change.
    void CalRParam(const RParam& parameters) override;

    // Shows frame id of the frame file at index file; nothing happens when both are the current ones.
    // (-1, -1) clears the reference.
    void SetFrame(uint32_t file, uint32_t id);
    // The frame shown, loading its file on first use; null when there is none.
    Zo2DSFrame* GetFrame() const;
    // Moves the free-form corners of the copies between the frames of from and to by t (0 to 1).
    void SetMorph(Zo2DSFrameRef* from, Zo2DSFrameRef* to, float t);

    // Index in the frame file manager's table.
    uint32_t mFrameFile;
    uint32_t mFrameID;
    // Path of a particle-effect XML file ("Gfxfile").
    std::string mGfxFile;
    // Place on the layer's time line, in animation frames.
    uint16_t mTime;
    // Tween toward the next key frame.
    bool mSmooth;
    std::string mEvent;
    std::string mSound;
    // Owned; loaded from mGfxFile.
    ZoParticleSFX* mSpark;
    // The cached drawing is stale.
    bool mRedraw;
    // Owned; the cached drawing.
    Zo2DSRenderPool* mRenderPool;
    // Owned copies of the frame's image references, in the frame's order.
    std::vector<Zo2DSImageRef*> mImageRefs;

private:
    bool mIsKey = false;
    // Replaces the effect by one loaded from mGfxFile (none for an empty path).
    void LoadSpark();
    // Whether copy i is drawn: all of them, or only the current language's.
    static bool IsDrawn(const Zo2DSFrame* frame, size_t i);
};
