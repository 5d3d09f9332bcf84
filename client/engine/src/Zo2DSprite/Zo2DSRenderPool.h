#pragma once

#include <cstdint>
#include <vector>

class ZoVector2;
class ZoVector3;

// A recorded list of 2D draw elements. Its owner records its drawing once (through the 2D drawing
// utility) and replays the pool into the render step every frame without recomputing any vertex.
// The invalid flag tells the owner to record again (a texture was not ready when it was filled).
class Zo2DSRenderPool {
public:
    // The vertex of all 2D drawing: position in pixels (y downwards; z is depth, 0 nearest and
    // -1000 farthest with the default camera), texture coordinates and a colour of 0 to 255.
    struct Vertex {
        float x, y, z;
        float u, v;
        uint8_t r, g, b, a;
    };

    // Element kinds of a pool: NA elements are opaque, HA elements blended.
    enum Kind : uint32_t {
        NA_LINE = 0,
        HA_LINE = 1,
        NA_QUAD = 2,
        HA_QUAD = 3,
        NA_POLY = 4,
        HA_POLY = 5,
    };

    struct RenderElem {
        uint32_t mKind;
        uint32_t mTexEnv;
        uint32_t mFilter;
        uint32_t mSrcBlend;
        uint32_t mDstBlend;
        // Index in the sprite texture cache; 0xFFFFFFFF for none.
        uint32_t mTexture;
        // The first 2, 4 or 3 are used, by kind.
        Vertex mVertices[4];
        int32_t mClipX;
        int32_t mClipY;
        int32_t mClipWidth;
        int32_t mClipHeight;
        bool mClipOn;
    };

    Zo2DSRenderPool() : mInvalid(false) {}
    // Deletes every element.
    virtual ~Zo2DSRenderPool();

    Zo2DSRenderPool(const Zo2DSRenderPool&) = delete;
    Zo2DSRenderPool& operator=(const Zo2DSRenderPool&) = delete;

    // Appends an element with these values and a copy of vertexCount vertices (at most 4; the
    // caller passes 2, 3 or 4 to match the kind).
    void AddElement(uint32_t kind, const Vertex* vertices, uint16_t vertexCount, uint32_t texture, uint32_t texEnv,
                    uint32_t filter, uint32_t srcBlend, uint32_t dstBlend, int32_t clipX, int32_t clipY,
                    int32_t clipWidth, int32_t clipHeight, bool clipOn);
    // Deletes every element and makes the pool valid again.
    void DelElement();
    bool WasInvalid() const { return mInvalid; }
    void SetInvalid(bool invalid) { mInvalid = invalid; }

    // Queues every element, in recording order, into the render step (Zo2DSRenderStep::sInstance);
    // the pool is left as it is. Unknown kinds are skipped.
    void AddElementToMgr() const;
    // Rotates every element in place about pivot by one of the angles (degrees; x when non-zero,
    // else y, else z) and moves it so that the pivot is at the origin, at depth -2048, with linear
    // filtering. Angles of exactly zero change nothing.
    void SetElementAngle(const ZoVector3& angles, const ZoVector2& pivot);

    const std::vector<RenderElem*>& GetElements() const { return mElements; }

    bool mInvalid;
    std::vector<RenderElem*> mElements;  // owned
};

static_assert(sizeof(Zo2DSRenderPool::Vertex) == 24, "the 2D vertex is 24 bytes");
