// Frame drawing of the 2D drawing utility: whole frames as placed, and nine-part frames stretched.

#include <cstddef>

#include "Zo2DSFrame.h"
#include "Zo2DSImage.h"
#include "Zo2DSImageRef.h"
#include "Zo2DSRenderUtil.h"
#include "Zo2DSTransRef.h"
#include "ZoColor.h"
#include "ZoConfig.h"
#include "ZoRender.h"

namespace {

// texEnv, filter and the blend factors share one type, so arguments swapped at a call would still
// compile; both callers below pass them in this order.
Zo2DSTransRef::RParam MakeRParam(const ZoColor& color, uint32_t texEnv, uint32_t filter, uint32_t srcBlend,
                                 uint32_t dstBlend) {
    Zo2DSTransRef::RParam parameters;
    parameters.mColor = color;
    parameters.mFilter = filter;
    parameters.mTexEnv = texEnv;
    parameters.mSrcBlend = srcBlend;
    parameters.mDstBlend = dstBlend;
    return parameters;
}

// Scale (sx, sy, 1) first, then translation (tx, ty).
ZoMatrix4x4 Place(float tx, float ty, float sx, float sy) {
    ZoMatrix4x4 m;
    // Only four cells are set, so the default constructor must supply the identity for the
    // remaining ones.
    m.m[0] = sx;
    m.m[5] = sy;
    m.m[12] = tx;
    m.m[13] = ty;
    return m;
}

}  // namespace

void Zo2DSRenderUtil::DrawFrame(Zo2DSFrame* frame, const ZoMatrix4x4& matrix, const ZoColor& color, uint32_t texEnv,
                                uint32_t filter, uint32_t srcBlend, uint32_t dstBlend) {
    if (!frame) {
        return;
    }
    const Zo2DSTransRef::RParam parameters = MakeRParam(color, texEnv, filter, srcBlend, dstBlend);
    for (size_t i = 0; i < frame->mImageRefs.size(); ++i) {
        // A multi-language frame holds one image per language, and only the one at the current
        // index is drawn. With index 2 and just two images, nothing is drawn.
        if (frame->mMulLanguage && i != size_t(ZoConfig::mGlobalLang)) {
            continue;
        }
        frame->mImageRefs[i]->SubRender(matrix, parameters);
    }
}

void Zo2DSRenderUtil::DrawFrameStrench(Zo2DSFrame* frame, const ZoRect& rect, const ZoMatrix4x4& matrix,
                                       const ZoColor& color, uint32_t texEnv, uint32_t filter, uint32_t srcBlend,
                                       uint32_t dstBlend) {
    // A stretched frame is a 3 x 3 grid in row order; anything shorter would be read past its end.
    if (!frame || !frame->mAcceptScale || frame->mImageRefs.size() < 9 || !ZoRender::sInstance) {
        return;
    }
    Zo2DSImageRef* const* parts = frame->mImageRefs.data();
    Zo2DSImage* images[9];
    for (int i = 0; i < 9; ++i) {
        images[i] = parts[i]->GetImage();
    }
    // Borders keep their source size times e. At width 1920 with mOriDesktop.x 1280, e is 1.5, so
    // a left side 20 texels wide takes 30 units. A side without an image takes 0, and the middle
    // grows into its place.
    const float e = float(ZoRender::sInstance->GetResolutionW()) / ZoConfig::mOriDesktop.x;
    const float leftW = images[3] ? e * images[3]->mSrcW : 0.0f;
    const float rightW = images[5] ? e * images[5]->mSrcW : 0.0f;
    const float topH = images[1] ? e * images[1]->mSrcH : 0.0f;
    const float bottomH = images[7] ? e * images[7]->mSrcH : 0.0f;
    const float l = float(rect.left);
    const float t = float(rect.top);
    const float r = float(rect.right);
    const float b = float(rect.bottom);
    // With left 100, right 500 and both sides 30 wide, innerW is 340: the middle runs from 130 to
    // 470, and an image 10 wide is scaled by 34.
    const float innerW = r - l - leftW - rightW;
    const float innerH = b - t - topH - bottomH;
    const Zo2DSTransRef::RParam parameters = MakeRParam(color, texEnv, filter, srcBlend, dstBlend);

    auto draw = [&](int part, float tx, float ty, float sx, float sy) {
        if (images[part]) {
            parts[part]->SubRender(matrix * Place(tx, ty, sx, sy), parameters);
        }
    };
    // Corners are placed by the sizes of the side parts, not by their own, so a corner has to
    // match its neighbouring sides to meet them exactly.
    draw(0, l, t, e, e);
    draw(2, r - rightW, t, e, e);
    draw(6, l, b - bottomH, e, e);
    draw(8, r - rightW, b - bottomH, e, e);
    // Stretched parts sample between texels; one texel thick, they show it flat.
    for (int part : {1, 3, 4, 5, 7}) {
        parts[part]->Filter = 1;
    }
    // The mode outlasts this call, so the earlier value is kept and put back at the end; an early
    // return in between would leave it changed.
    const bool atCentre = WasOneTexelSidesAtCentre();
    SetOneTexelSidesAtCentre(true);
    const auto width = [&](int part) { return float(images[part]->mSrcW); };
    const auto height = [&](int part) { return float(images[part]->mSrcH); };
    // draw tests the image too, but its arguments are evaluated first, and height or width would
    // read through a null image.
    if (images[3]) {
        draw(3, l, t + topH, e, innerH / height(3));
    }
    if (images[5]) {
        draw(5, r - rightW, t + topH, e, innerH / height(5));
    }
    if (images[1]) {
        draw(1, l + leftW, t, innerW / width(1), e);
    }
    if (images[7]) {
        draw(7, l + leftW, b - bottomH, innerW / width(7), e);
    }
    if (images[4]) {
        draw(4, l + leftW, t + topH, innerW / width(4), innerH / height(4));
    }
    SetOneTexelSidesAtCentre(atCentre);
}
