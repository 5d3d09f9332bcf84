/*
 * Draws and hit-tests one diamond whose size comes from the cell of the parent scene layer.
 * Diamond supplies the local corners for both jobs. SubRender computes the final matrix that
 * WasPointInside maps them with, so a hit test refers to the placement of the last render.
 */
#include "Zo2DSLogicRef.h"

#include "Zo2DSRenderUtil.h"
#include "Zo2DSSceneLayer.h"
#include "ZoColor.h"
#include "ZoVector2.h"

const ZoRTTI Zo2DSLogicRef::sRTTI("Zo2DSLogicRef", &Zo2DSTransRef::sRTTI);

Zo2DSLogicRef::Zo2DSLogicRef(Zo2DSAssetFile* file) : Zo2DSTransRef(file), mLogic(0) {}

Zo2DSLogicRef::~Zo2DSLogicRef() {}

const ZoRTTI* Zo2DSLogicRef::GetRTTI() const { return &sRTTI; }

ZoColor Zo2DSLogicRef::GetLogicColor(uint32_t logic) {
    static const ZoColor kColors[10] = {
        ZoColor(1, 0, 0, 0.5f),    ZoColor(0, 1, 0, 0.5f), ZoColor(0, 0, 1, 0.5f),    ZoColor(1, 1, 0, 0.5f),
        ZoColor(0, 1, 1, 0.5f),    ZoColor(1, 0, 1, 0.5f), ZoColor(0.5f, 0, 0, 0.5f), ZoColor(0, 0.5f, 0, 0.5f),
        ZoColor(0, 0, 0.5f, 0.5f), ZoColor(1, 1, 1, 0.5f),
    };
    return logic < 10 ? kColors[logic] : ZoColor::Black;
}

Zo2DSSceneLayer* Zo2DSLogicRef::GetLayer() const { return ZoDynamicCast<Zo2DSSceneLayer>(mParent); }

void Zo2DSLogicRef::Clone(ZoObjectRef* source) {
    Zo2DSTransRef::Clone(source);
    if (const Zo2DSLogicRef* from = ZoDynamicCast<Zo2DSLogicRef>(source)) {
        mLogic = from->mLogic;
    }
}

ZoRect Zo2DSLogicRef::GetOrignBounding() {
    const Zo2DSSceneLayer* layer = GetLayer();
    return layer ? ZoRect(0, 0, layer->mCellW, layer->mCellH) : ZoRect::Empty;
}

namespace {

// Corners of the diamond of a cell: left, top, right, bottom middles.
void Diamond(const Zo2DSSceneLayer* layer, ZoVector2 corners[4]) {
    const uint16_t w = layer->mCellW;
    const uint16_t h = layer->mCellH;
    const float hw = static_cast<float>(w / 2);
    // The halves are integer divisions, so odd sizes round down: a 65 by 33 cell gives (0, 16),
    // (32, 0), (65, 16), (32, 33).
    const float hh = static_cast<float>(h / 2);
    corners[0] = ZoVector2(0.0f, hh);
    corners[1] = ZoVector2(hw, 0.0f);
    corners[2] = ZoVector2(static_cast<float>(w), hh);
    corners[3] = ZoVector2(hw, static_cast<float>(h));
}

}  // namespace

bool Zo2DSLogicRef::WasPointInside(int32_t x, int32_t y) {
    const Zo2DSSceneLayer* layer = GetLayer();
    if (!layer) {
        return false;
    }
    ZoVector2 corners[4];
    Diamond(layer, corners);
    ZoVector3 mapped[4];
    for (int i = 0; i < 4; ++i) {
        mapped[i] = mFinalMatrix.TransformPoint(ZoVector3(corners[i].x, corners[i].y, 0.0f));
    }
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    for (int i = 0; i < 4; ++i) {
        const ZoVector3& a = mapped[i];
        const ZoVector3& b = mapped[(i + 1) % 4];
        const float dx = a.x - px;
        const float dy = a.y - py;
        const float ex = b.x - a.x;
        const float ey = b.y - a.y;
        // The cross product is negative when the point lies outside the edge from a to b, and zero
        // on it. It depends on Diamond's corner order. For a 64 by 32 cell under an identity
        // matrix, the first edge gives 512 for the centre (32, 16) and -512 for (0, 0), which is
        // rejected.
        if (dx * ey - ex * dy < 0.0f) {
            return false;
        }
    }
    return true;
}

void Zo2DSLogicRef::SubRender(const ZoMatrix4x4& matrix, const RParam& parameters) {
    // Comes before the checks so that the matrix used for hit tests is updated even when nothing
    // can be drawn.
    CalFinalM(matrix);
    const Zo2DSSceneLayer* layer = GetLayer();
    if (!layer || !Zo2DSRenderUtil::sInstance) {
        return;
    }
    ZoColor color = GetLogicColor(mLogic);
    // Only the alpha of the parameters counts: 0.5 from the table times 0.5 gives 0.25.
    color.a *= parameters.mColor.a;
    ZoVector2 c[4];
    Diamond(layer, c);
    // The halves share the top-to-bottom diagonal. Their corners run in opposite directions, so
    // drawing must not cull by winding.
    const ZoVector2 first[3] = {c[0], c[1], c[3]};
    const ZoVector2 second[3] = {c[2], c[1], c[3]};
    Zo2DSRenderUtil::sInstance->DrawPoly(first, mFinalMatrix, color);
    Zo2DSRenderUtil::sInstance->DrawPoly(second, mFinalMatrix, color);
}
