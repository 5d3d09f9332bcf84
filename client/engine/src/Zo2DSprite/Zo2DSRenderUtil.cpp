/*
 * Places the corners of images, deformed images, rectangles and triangles with a 2D matrix on the
 * CPU, drops shapes that lie outside the view, and batches the rest. The drawing methods here
 * share one path: corners become coloured vertices, Culled tests them, clipping and texture
 * corrections follow where they apply, and Queue hands the result on. The singleton's clip switch,
 * clip rectangle and pool are state that callers set before drawing and that stays in force for
 * later calls. With a pool set, elements are recorded there; otherwise they go straight to the
 * render step. Images whose texture is not ready draw nothing, and can mark the pool invalid.
 */
#include "Zo2DSRenderUtil.h"

#include <algorithm>
#include <cmath>

#include "Zo2DSImage.h"
#include "Zo2DSRenderStep.h"
#include "Zo2DSTextureCache.h"
#include "ZoCamera.h"
#include "ZoColor.h"
#include "ZoConfig.h"
#include "ZoRender.h"
#include "ZoSourceTexture.h"
#include "ZoVector2.h"

Zo2DSRenderUtil* Zo2DSRenderUtil::sInstance = nullptr;

namespace {

using Vertex = Zo2DSRenderPool::Vertex;

// The unsigned form of -1. An image holding it has nothing to draw, while DrawRect and DrawPoly
// pass it to Queue for plain coloured shapes.
constexpr uint32_t kNoTexture = 0xFFFFFFFFu;

// Channel × 255 truncated; out-of-range channels are held to 0..255 (converting them is undefined).
uint8_t ToByte(float channel) {
    const float value = channel * 255.0f;
    // A channel of 0.5 gives 127.5 and so 127. NaN fails both comparisons and ends as 0.
    return value >= 255.0f ? 255 : value > 0.0f ? static_cast<uint8_t>(value) : 0;
}

Vertex MakeVertex(const ZoMatrix4x4& m, float x, float y, float u, float v, const ZoColor& c) {
    Vertex out;
    // Elements 0 and 1 are the image's x axis, 4 and 5 its y axis, 12 and 13 the translation. The
    // matrix's z terms are ignored, so every vertex lies at depth 0.
    out.x = m.m[0] * x + m.m[4] * y + m.m[12];
    out.y = m.m[1] * x + m.m[5] * y + m.m[13];
    out.z = 0.0f;
    out.u = u;
    out.v = v;
    out.r = ToByte(c.r);
    out.g = ToByte(c.g);
    out.b = ToByte(c.b);
    out.a = ToByte(c.a);
    return out;
}

// The texture of index, or null when it is missing or not loaded yet (on a worker, or deferred by
// the cache); an unloaded texture makes the pool being recorded invalid so that its owner records it
// again.
ZoTexture* ReadyTexture(uint32_t index, Zo2DSRenderPool* pool) {
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    // Asked before GetTexture, so that a deferred index never reaches the lookup during this draw.
    if (cache && cache->DefersDrawLoad(index)) {
        if (pool) {
            pool->SetInvalid(true);
        }
        return nullptr;
    }
    ZoTexture* texture = cache ? cache->GetTexture(index) : nullptr;
    // An index without a texture leaves the pool valid, unlike the two not-loaded cases, which
    // invalidate it.
    if (!texture) {
        return nullptr;
    }
    if (texture->GetWidth() == 0 && texture->GetHeight() == 0) {
        if (pool) {
            pool->SetInvalid(true);
        }
        return nullptr;
    }
    return texture;
}

// Texture coordinates of a whole source rectangle, in the quad's corner order.
void SourceUV(const Zo2DSImage* image, const ZoTexture* texture, float uv[4][2]) {
    const float w = static_cast<float>(texture->GetWidth());
    const float h = static_cast<float>(texture->GetHeight());
    const float x0 = image->mSrcX;
    const float y0 = image->mSrcY;
    const float x1 = static_cast<float>(image->mSrcX + image->mSrcW);
    const float y1 = static_cast<float>(image->mSrcY + image->mSrcH);
    // Opposite corners come first, then bottom-left and top-right. DrawImage, DrawMorph and
    // DrawRect build their positions in this same order, and the clipping code relies on it:
    // corners 0 and 2 share the left side, 0 and 3 the top. A 30 x 40 source at (10, 20) in a 100
    // x 100 texture gives (0.1, 0.2), (0.4, 0.6), (0.1, 0.6), (0.4, 0.2).
    const float corners[4][2] = {{x0, y0}, {x1, y1}, {x0, y1}, {x1, y0}};
    for (int i = 0; i < 4; ++i) {
        uv[i][0] = corners[i][0] / w;
        uv[i][1] = corners[i][1] / h;
    }
}

// A source side of one texel sampled at that texel's centre all along it.
void SampleOneTexelSidesAtCentre(const Zo2DSImage* image, const ZoTexture* texture, Vertex* v) {
    if (image->mSrcW == 1) {
        // Texel 7 of a texture 64 wide is sampled at 7.5 / 64 by all four corners, so u does not
        // vary across the quad.
        const float u = (float(image->mSrcX) + 0.5f) / float(texture->GetWidth());
        for (int i = 0; i < 4; ++i) {
            v[i].u = u;
        }
    }
    if (image->mSrcH == 1) {
        const float t = (float(image->mSrcY) + 0.5f) / float(texture->GetHeight());
        for (int i = 0; i < 4; ++i) {
            v[i].v = t;
        }
    }
}

// Shrunk source textures keep full-size source rectangles.
void ApplyGlobalCoef(const ZoTexture* texture, Vertex* v) {
    // A coefficient of 0 means no correction and must not reach the divisions below. With a
    // coefficient of 2, x = 100 on a texture now 100 wide comes in as u = 1.0 and leaves as 0.5.
    if (ZoConfig::mGlobalCoef == 0 || !ZoIsKindOf<ZoSourceTexture>(texture)) {
        return;
    }
    const float coef = static_cast<float>(ZoConfig::mGlobalCoef);
    for (int i = 0; i < 4; ++i) {
        v[i].u /= coef;
        v[i].v /= coef;
    }
}

}  // namespace

uint32_t Zo2DSRenderUtil::FilterAtShownSize(uint32_t filter, const ZoMatrix4x4& m, float w, float h) {
    if (filter != 0) return filter;
    // One texel shows flat at any size: nearest draws it so, where smooth would blend the sheet's
    // texels around it in towards the edges.
    if (w <= 1.0f && h <= 1.0f) return 0;
    // Screen pixels per design unit, taken from the widths and used for both axes. At 1920 pixels
    // over a design width of 1280 it is 1.5, so a picture 100 wide counts as its own size when it
    // spans 149.5 to 150.5 pixels.
    const float e = ZoConfig::mOriDesktop.x > 0 && ZoRender::sInstance != nullptr
                        ? float(ZoRender::sInstance->GetResolutionW()) / float(ZoConfig::mOriDesktop.x)
                        : 1.0f;
    constexpr float kSlack = 0.5f;  // of a screen pixel, over the picture's whole side
    // The picture's top side and left side as the matrix places them.
    const float acrossX = m.m[0] * w;
    const float acrossY = m.m[1] * w;
    const float downX = m.m[4] * h;
    const float downY = m.m[5] * h;
    // Tilt is measured as the drift at the far end of a side, so a large picture tolerates a
    // smaller angle than a small one. Mirroring or a half turn does not count as turned, because
    // only the off-axis parts are tested here and only lengths below.
    const bool turned = std::fabs(acrossY) > kSlack || std::fabs(downX) > kSlack;
    const bool ownSize = std::fabs(std::hypot(acrossX, acrossY) - e * w) <= kSlack &&
                         std::fabs(std::hypot(downX, downY) - e * h) <= kSlack;
    return !turned && ownSize ? 0u : 1u;
}

void Zo2DSRenderUtil::Init() {
    if (!sInstance) {
        sInstance = new Zo2DSRenderUtil();
    }
}

void Zo2DSRenderUtil::ShutDown() {
    ZoDeleteThis(sInstance);
    sInstance = nullptr;
}

Zo2DSRenderUtil::Zo2DSRenderUtil() : mClipOn(false), mClipRect(0, 0, 0, 0), mPool(nullptr) {}

bool Zo2DSRenderUtil::Culled(const Vertex* v) {
    // Without a renderer there is no view to cull against (recording pools off-line).
    ZoRender* render = ZoRender::sInstance;
    if (!render) {
        return false;
    }
    float cx = 0.0f;
    float cy = 0.0f;
    if (ZoCamera* camera = render->GetCamera()) {
        // The camera's translation is the view's top-left corner, and the view extends from there
        // by the resolution; without a camera it starts at (0, 0).
        cx = camera->GetFinalMatrix().m[12];
        cy = camera->GetFinalMatrix().m[13];
    }
    const float width = static_cast<float>(render->GetResolutionW());
    const float height = static_cast<float>(render->GetResolutionH());
    const float right = cx + width;
    const float bottom = cy + height;
    // All three vertices must be beyond the same edge, so a shape larger than the view, with
    // corners past different edges, is kept. A vertex exactly on an edge counts as inside.
    if (v[0].x < cx && v[1].x < cx && v[2].x < cx) {
        return true;
    }
    if (v[0].y < cy && v[1].y < cy && v[2].y < cy) {
        return true;
    }
    if (v[0].x > right && v[1].x > right && v[2].x > right) {
        return true;
    }
    return v[0].y > bottom && v[1].y > bottom && v[2].y > bottom;
}

void Zo2DSRenderUtil::Queue(bool quad, bool blended, const Vertex* v, uint32_t texture, uint32_t texEnv,
                            uint32_t filter, uint32_t srcBlend, uint32_t dstBlend, int32_t clipX, int32_t clipY,
                            int32_t clipWidth, int32_t clipHeight, bool clipOn) {
    // A pool receives the full set of parameters for every kind. The direct path below passes
    // blend factors only for blended elements and the clip box only for blended quads.
    if (mPool) {
        const uint32_t kind = quad ? (blended ? Zo2DSRenderPool::HA_QUAD : Zo2DSRenderPool::NA_QUAD)
                                   : (blended ? Zo2DSRenderPool::HA_POLY : Zo2DSRenderPool::NA_POLY);
        mPool->AddElement(kind, v, quad ? 4 : 3, texture, texEnv, filter, srcBlend, dstBlend, clipX, clipY, clipWidth,
                          clipHeight, clipOn);
        return;
    }
    Zo2DSRenderStep* step = Zo2DSRenderStep::sInstance;
    if (!step) {
        return;
    }
    if (quad) {
        if (blended) {
            step->AddHARect(v, texture, texEnv, filter, srcBlend, dstBlend, clipX, clipY, clipWidth, clipHeight,
                            clipOn);
        } else {
            step->AddNARect(v, texture, texEnv, filter);
        }
    } else if (blended) {
        step->AddHAPoly(v, texture, texEnv, filter, srcBlend, dstBlend);
    } else {
        step->AddNAPoly(v, texture, texEnv, filter);
    }
}

void Zo2DSRenderUtil::DrawImage(Zo2DSImage* image, const ZoMatrix4x4& m, const ZoColor& color, uint32_t texEnv,
                                uint32_t filter, uint32_t srcBlend, uint32_t dstBlend, int32_t clipX, int32_t clipY,
                                int32_t clipWidth, int32_t clipHeight, bool clipOn) {
    // Only this overload looks at the image's own texture; the one below draws with the index it
    // is given, even if the image has none.
    if (!image || image->mTexture == kNoTexture) {
        return;
    }
    DrawImage(image, m, color, texEnv, filter, srcBlend, dstBlend, clipX, clipY, clipWidth, clipHeight, clipOn,
              image->mTexture);
}

void Zo2DSRenderUtil::DrawImage(Zo2DSImage* image, const ZoMatrix4x4& m, const ZoColor& color, uint32_t texEnv,
                                uint32_t filter, uint32_t srcBlend, uint32_t dstBlend, int32_t clipX, int32_t clipY,
                                int32_t clipWidth, int32_t clipHeight, bool clipOn, uint32_t texture) {
    if (!image) {
        return;
    }
    ZoTexture* tex = ReadyTexture(texture, mPool);
    if (!tex) {
        return;
    }
    const float w = image->mSrcW;
    const float h = image->mSrcH;
    // The image's origin is its top-left corner, and one source texel is one unit before the
    // matrix applies.
    const float local[4][2] = {{0, 0}, {w, h}, {0, h}, {w, 0}};
    float uv[4][2];
    SourceUV(image, tex, uv);
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = MakeVertex(m, local[i][0], local[i][1], uv[i][0], uv[i][1], color);
    }
    if (Culled(v)) {
        return;
    }
    if (mClipOn) {
        float shift[4][2];
        for (int i = 0; i < 4; ++i) {
            const float x = std::min(std::max(v[i].x, float(mClipRect.left)), float(mClipRect.right));
            const float y = std::min(std::max(v[i].y, float(mClipRect.top)), float(mClipRect.bottom));
            shift[i][0] = std::fabs(x - v[i].x);
            shift[i][1] = std::fabs(y - v[i].y);
            v[i].x = x;
            v[i].y = y;
        }
        // A quad wholly to one side of the clip rectangle has opposite sides clamped to the same
        // bound, so it has no area left.
        if (v[2].y == v[0].y || v[3].x == v[0].x) {
            return;
        }
        // Clamped distances back in image pixels; clipping assumes the matrix has no rotation.
        const float sx = std::fabs(m.m[0]);
        const float sy = std::fabs(m.m[5]);
        const float tw = static_cast<float>(tex->GetWidth());
        const float th = static_cast<float>(tex->GetHeight());
        // Signs that move each corner's coordinates inwards. A source at scale 2 spanning x 50 to
        // 250, clipped at 90, has its left corners shifted 40 pixels, which is 20 texels, or u +
        // 0.1 on a texture 200 wide. Absolute scales keep this inward for mirrored images too.
        const float dirs[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
        for (int i = 0; i < 4; ++i) {
            const float dx = sx != 0.0f ? shift[i][0] / sx : 0.0f;
            const float dy = sy != 0.0f ? shift[i][1] / sy : 0.0f;
            v[i].u += dirs[i][0] * dx / tw;
            v[i].v += dirs[i][1] * dy / th;
        }
    }
    // One texel that asks for nearest is shown flat at any size: at its centre the batch may draw it
    // with either filter.
    if (mOneTexelSidesAtCentre || (filter == 0 && w <= 1.0f && h <= 1.0f)) {
        SampleOneTexelSidesAtCentre(image, tex, v);
    }
    // Comes last because the clip shifts and texel centres above are worked out against the
    // texture's own size and need the same division.
    ApplyGlobalCoef(tex, v);
    // Blending follows the image's own flag, not the alpha of color.
    Queue(true, image->mAlphaBlend, v, texture, texEnv, filter, srcBlend, dstBlend, clipX, clipY, clipWidth, clipHeight,
          clipOn);
}

void Zo2DSRenderUtil::DrawMorph(Zo2DSImage* image, const ZoVector2* points, const ZoMatrix4x4& m, const ZoColor& color,
                                uint32_t texEnv, uint32_t filter, uint32_t srcBlend, uint32_t dstBlend) {
    if (!image || !points || image->mTexture == kNoTexture) {
        return;
    }
    ZoTexture* tex = ReadyTexture(image->mTexture, mPool);
    if (!tex) {
        return;
    }
    float uv[4][2];
    SourceUV(image, tex, uv);
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // The points replace the image's rectangle as local positions, while the texture
        // coordinates stay those of the undeformed source.
        v[i] = MakeVertex(m, points[i].x, points[i].y, uv[i][0], uv[i][1], color);
    }
    if (Culled(v)) {
        return;
    }
    ApplyGlobalCoef(tex, v);
    Queue(true, image->mAlphaBlend, v, image->mTexture, texEnv, filter, srcBlend, dstBlend, -1, -1, -1, -1, false);
}

void Zo2DSRenderUtil::DrawRect(const ZoVector2& p1, const ZoVector2& p2, const ZoMatrix4x4& m, const ZoColor& color) {
    Vertex v[4] = {MakeVertex(m, p1.x, p1.y, 0, 0, color), MakeVertex(m, p2.x, p2.y, 0, 0, color),
                   MakeVertex(m, p1.x, p2.y, 0, 0, color), MakeVertex(m, p2.x, p1.y, 0, 0, color)};
    if (Culled(v)) {
        return;
    }
    if (mClipOn) {
        for (Vertex& vertex : v) {
            vertex.x = std::min(std::max(vertex.x, float(mClipRect.left)), float(mClipRect.right));
            vertex.y = std::min(std::max(vertex.y, float(mClipRect.top)), float(mClipRect.bottom));
        }
        // The same collapse test as in DrawImage; with no texture there are no coordinates to
        // shift after clamping.
        if (v[2].y == v[0].y || v[3].x == v[0].x) {
            return;
        }
    }
    // Only an alpha of exactly 1 takes the opaque path.
    const bool blended = color.a != 1.0f;
    Queue(true, blended, v, kNoTexture, 4, 0, 0, 0, -1, -1, -1, -1, false);
}

void Zo2DSRenderUtil::DrawPoly(const ZoVector2* points, const ZoMatrix4x4& m, const ZoColor& color) {
    if (!points) {
        return;
    }
    Vertex v[3];
    // Reads exactly three points. The clip rectangle is not applied to triangles, even while
    // clipping is on.
    for (int i = 0; i < 3; ++i) {
        v[i] = MakeVertex(m, points[i].x, points[i].y, 0, 0, color);
    }
    if (Culled(v)) {
        return;
    }
    const bool blended = color.a != 1.0f;
    Queue(false, blended, v, kNoTexture, 4, 0, 0, 0, -1, -1, -1, -1, false);
}
