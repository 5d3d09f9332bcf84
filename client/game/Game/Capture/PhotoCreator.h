#pragma once

#include "DataContainer.h"
#include "ZoObjectRef.h"
#include "ZoRectangle.h"
#include "ZoVector3.h"

class ZoRenderPostProcessing;
class ZoShaderProgram;

namespace VeyGame {

// Captures a region of the 2D scene off screen as JPEG bytes: Begin, draw, End(region).
class PhotoCreator : public ZoObjectRef {
public:
    static PhotoCreator* sInstance;
    static void Init();
    static void ShutDown();

    PhotoCreator();
    ~PhotoCreator() override;
    PhotoCreator(const PhotoCreator&) = delete;
    PhotoCreator& operator=(const PhotoCreator&) = delete;

    // Capture resolution relative to the desktop, so the target stays within 1024 x 1024.
    static float ComputeScale(float width, float height);
    void CreateProcessor();
    void ReleaseProcessor();
    // Starts drawing the 2D scene upside down into the off-screen target.
    void Begin();
    // Encodes region (desktop pixels) of what was drawn and restores the 2D placement.
    void End(const ZoRect& region);
    // region clipped to the desktop and scaled to the target; empty when wholly outside.
    ZoRect GetRealRT(const ZoRect& region) const;
    // Encodes region of the bound target at the photo quality.
    void ExtractData(const ZoRect& region);

    ZoRenderPostProcessing* GetProcessor() const { return mProcessor; }
    const DataContainer& GetPhoto() const { return mPhoto; }

    float mScale;
    int mQuality = 60;
    ZoVector3 mOffset;

private:
    ZoRenderPostProcessing* mProcessor = nullptr;  // owned
    ZoShaderProgram* mProgram = nullptr;           // owned when mOwnsProgram, else the 2D batch's
    bool mOwnsProgram = false;
    DataContainer mPhoto;
    ZoVector3 mSavedTranslation;
    ZoVector3 mSavedScale{1.0f, 1.0f, 1.0f};
};

}  // namespace VeyGame
