/*
 * Keeps a list of heap-allocated draw elements, which the pool owns until it is emptied or
 * destroyed. Recording appends elements with their own copy of the vertices; an optional rotation
 * then rewrites those copies in place; replaying hands them to the render step by kind. Replaying
 * is const, so one recording serves many frames until the list is deleted and filled again.
 */
#include "Zo2DSRenderPool.h"

#include <algorithm>
#include <cstring>

#include "Zo2DSRenderStep.h"
#include "ZoMathWrap.h"
#include "ZoVector2.h"
#include "ZoVector3.h"

Zo2DSRenderPool::~Zo2DSRenderPool() { DelElement(); }

void Zo2DSRenderPool::AddElement(uint32_t kind, const Vertex* vertices, uint16_t vertexCount, uint32_t texture,
                                 uint32_t texEnv, uint32_t filter, uint32_t srcBlend, uint32_t dstBlend, int32_t clipX,
                                 int32_t clipY, int32_t clipWidth, int32_t clipHeight, bool clipOn) {
    // The parentheses zero the whole element, so vertices that are not copied below, or a null
    // array, read as zeros.
    RenderElem* element = new RenderElem();
    element->mKind = kind;
    element->mTexEnv = texEnv;
    element->mFilter = filter;
    element->mSrcBlend = srcBlend;
    element->mDstBlend = dstBlend;
    element->mTexture = texture;
    if (vertices) {
        // A count above 4 is cut to the size of mVertices, which keeps the copy inside the
        // element.
        std::memcpy(element->mVertices, vertices, sizeof(Vertex) * std::min<uint16_t>(vertexCount, 4));
    }
    element->mClipX = clipX;
    element->mClipY = clipY;
    element->mClipWidth = clipWidth;
    element->mClipHeight = clipHeight;
    element->mClipOn = clipOn;
    mElements.push_back(element);
}

void Zo2DSRenderPool::DelElement() {
    for (RenderElem* element : mElements) {
        delete element;
    }
    mElements.clear();
    // The flag goes with the old list, so a new recording must call SetInvalid(true) after this
    // call, not before, for it to last.
    mInvalid = false;
}

void Zo2DSRenderPool::AddElementToMgr() const {
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    if (!step) {
        return;
    }
    for (const RenderElem* e : mElements) {
        // Each kind forwards only what its queue call takes: an NA_QUAD's stored blend modes and
        // clip box go unused here, as does a HA_POLY's clip box.
        switch (e->mKind) {
            case NA_LINE:
                step->AddNALine(e->mVertices);
                break;
            case HA_LINE:
                step->AddHALine(e->mVertices);
                break;
            case NA_QUAD:
                step->AddNARect(e->mVertices, e->mTexture, e->mTexEnv, e->mFilter);
                break;
            case HA_QUAD:
                step->AddHARect(e->mVertices, e->mTexture, e->mTexEnv, e->mFilter, e->mSrcBlend, e->mDstBlend,
                                e->mClipX, e->mClipY, e->mClipWidth, e->mClipHeight, e->mClipOn);
                break;
            case NA_POLY:
                step->AddNAPoly(e->mVertices, e->mTexture, e->mTexEnv, e->mFilter);
                break;
            case HA_POLY:
                step->AddHAPoly(e->mVertices, e->mTexture, e->mTexEnv, e->mFilter, e->mSrcBlend, e->mDstBlend);
                break;
            default:
                break;
        }
    }
}

void Zo2DSRenderPool::SetElementAngle(const ZoVector3& angles, const ZoVector2& pivot) {
    if (angles == ZoVector3::Zero) {
        return;
    }
    enum Axis { X, Y, Z };
    Axis axis = Z;
    float degrees = angles.z;
    // Only one axis is applied: angles (30, 45, 0) turn by 30 degrees about x and ignore the 45.
    if (angles.x != 0.0f) {
        axis = X;
        degrees = angles.x;
    } else if (angles.y != 0.0f) {
        axis = Y;
        degrees = angles.y;
    }
    const float radians = degrees * (ZoMathWrap::PI / 180.0f);
    const float s = ZoMathWrap::Sin(radians);
    const float c = ZoMathWrap::Cos(radians);
    for (RenderElem* element : mElements) {
        element->mFilter = 1;
        // All four slots are transformed, whatever the kind; the step reads only the first 2 or 3
        // of a line or polygon.
        for (Vertex& vertex : element->mVertices) {
            // Move the pivot to the origin (the old depth is dropped), then rotate.
            const float x = vertex.x - pivot.x;
            const float y = vertex.y - pivot.y;
            float rx = x, ry = y, rz = 0.0f;
            switch (axis) {
                case X:
                    ry = c * y;
                    rz = s * y;
                    break;
                case Y:
                    rx = c * x;
                    rz = -s * x;
                    break;
                case Z:
                    // With 90 degrees and pivot (100, 50), vertex (110, 50) becomes (10, 0) and
                    // then about (0, 10), at depth -2048.
                    rx = c * x - s * y;
                    ry = s * x + c * y;
                    break;
            }
            vertex.x = rx;
            vertex.y = ry;
            vertex.z = rz - 2048.0f;
        }
    }
}
