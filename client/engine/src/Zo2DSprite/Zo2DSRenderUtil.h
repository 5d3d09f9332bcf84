#pragma once

#include <cstdint>

#include "Zo2DSRenderPool.h"
#include "ZoMatrix4x4.h"
#include "ZoObjectRef.h"
#include "ZoRectangle.h"

class ZoColor;
class ZoVector2;
class Zo2DSFrame;
class Zo2DSImage;

// Turns 2D drawing requests (an image, a deformed image, a filled rectangle or triangle, each under
// a 2D matrix and a colour) into batched elements: culled against the view, optionally clipped,
// then queued in Zo2DSRenderStep or recorded into the render pool that is set. Main thread only.
class Zo2DSRenderUtil : public ZoObjectRef {
public:
    // Null before Init and after ShutDown.
    static Zo2DSRenderUtil* sInstance;
    static void Init();
    static void ShutDown();

    Zo2DSRenderUtil();

    void SetCliped(bool clip) { mClipOn = clip; }
    bool WasCliped() const { return mClipOn; }
    // In pixels.
    void SetClipRT(const ZoRect& rect) { mClipRect = rect; }
    ZoRect GetClipRT() const { return mClipRect; }
    // pool is not owned; null draws at once.
    void SetRenderPool(Zo2DSRenderPool* pool) { mPool = pool; }
    Zo2DSRenderPool* GetRenderPool() const { return mPool; }
    // While on, DrawImage samples an image whose source rectangle is one texel wide (or high) at
    // that texel's centre all across (or down): stretched, it shows its texel flat, without the
    // neighbouring texels of its texture that smooth sampling blends in towards its ends, and
    // either filter then gives its pixels. Nine-part frames turn it on for their stretched parts.
    void SetOneTexelSidesAtCentre(bool on) { mOneTexelSidesAtCentre = on; }
    bool WasOneTexelSidesAtCentre() const { return mOneTexelSidesAtCentre; }

    // The filter a frame's picture of w x h image pixels takes where matrix places it: a nearest
    // filter (0) holds only where the picture stands at its own size on the design screen (each image
    // pixel one design pixel, the screen's resolution factor apart); drawn larger, smaller or turned it
    // takes the smooth filter (1), since nearest pixels would show as uneven blocks or drop out. A
    // picture of one image pixel keeps it at any size: it has no blocks to show.
    static uint32_t FilterAtShownSize(uint32_t filter, const ZoMatrix4x4& matrix, float w, float h);
    // Draws the image's source rectangle from its own texture; nothing for texture -1. The clip box
    // is that of the blended pack (GL window coordinates); the util's own clip rectangle applies
    // when clipping is on.
    void DrawImage(Zo2DSImage* image, const ZoMatrix4x4& matrix, const ZoColor& color, uint32_t texEnv, uint32_t filter,
                   uint32_t srcBlend, uint32_t dstBlend, int32_t clipX, int32_t clipY, int32_t clipWidth,
                   int32_t clipHeight, bool clipOn);
    // The same from the texture of index texture in Zo2DSTextureCache.
    void DrawImage(Zo2DSImage* image, const ZoMatrix4x4& matrix, const ZoColor& color, uint32_t texEnv, uint32_t filter,
                   uint32_t srcBlend, uint32_t dstBlend, int32_t clipX, int32_t clipY, int32_t clipWidth,
                   int32_t clipHeight, bool clipOn, uint32_t texture);
    // The image's source rectangle onto the quadrilateral of points (corners of (0, 0), (w, h),
    // (0, h), (w, 0), in that order; four points); never clipped.
    void DrawMorph(Zo2DSImage* image, const ZoVector2* points, const ZoMatrix4x4& matrix, const ZoColor& color,
                   uint32_t texEnv, uint32_t filter, uint32_t srcBlend, uint32_t dstBlend);
    // A filled rectangle with opposite corners p1 and p2.
    void DrawRect(const ZoVector2& p1, const ZoVector2& p2, const ZoMatrix4x4& matrix, const ZoColor& color);
    // A filled triangle of three points; nothing for null.
    void DrawPoly(const ZoVector2* points, const ZoMatrix4x4& matrix, const ZoColor& color);
    // Draws the frame's image references where the frame places them, through each one's SubRender;
    // a multi-language frame draws only the reference of the current language. Nothing for null.
    void DrawFrame(Zo2DSFrame* frame, const ZoMatrix4x4& matrix, const ZoColor& color, uint32_t texEnv, uint32_t filter,
                   uint32_t srcBlend, uint32_t dstBlend);
    // Stretches a nine-part frame over rect (units of matrix): corners and band widths scale with
    // the render width against the design width, edges and centre fill the rest. The edge and
    // centre references are switched to linear filtering for good, and a stretched part one texel
    // thick shows that texel flat (SetOneTexelSidesAtCentre). Nothing for a frame that does not
    // accept scale or lacks its nine parts.
    void DrawFrameStrench(Zo2DSFrame* frame, const ZoRect& rect, const ZoMatrix4x4& matrix, const ZoColor& color,
                          uint32_t texEnv, uint32_t filter, uint32_t srcBlend, uint32_t dstBlend);

private:
    using Vertex = Zo2DSRenderPool::Vertex;
    // True when the first three vertices all lie beyond one edge of the view.
    static bool Culled(const Vertex* v);
    // Queues a quad (4 vertices) or a triangle (3).
    void Queue(bool quad, bool blended, const Vertex* v, uint32_t texture, uint32_t texEnv, uint32_t filter,
               uint32_t srcBlend, uint32_t dstBlend, int32_t clipX, int32_t clipY, int32_t clipWidth,
               int32_t clipHeight, bool clipOn);

    bool mClipOn;
    bool mOneTexelSidesAtCentre = false;
    ZoRect mClipRect;
    Zo2DSRenderPool* mPool;  // not owned
};
