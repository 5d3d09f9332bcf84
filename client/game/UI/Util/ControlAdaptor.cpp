/*
 * Rewrites the stored position, size, padding, fonts and animation keys of a control tree from
 * design values to screen values, in place. Adapt does the work for both the plain and the Full
 * entry points; its flag picks the DeviceAdaptor mapping and some of the steps. Nothing marks a
 * control as fitted, so fitting it twice scales it twice; only sprite actors and frames carry a
 * tag against that. Initialize has to come first, because without sAdaptor controls are left as
 * they are.
 */
#include "ControlAdaptor.h"

#include <cmath>
#include <list>

#include "ConfigCenter.h"
#include "DeviceAdaptor.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSFrameRef.h"
#include "Zo2DSLayer.h"
#include "Zo2DSRenderPool.h"
#include "Zo2DSRenderUtil.h"
#include "ZoConfig.h"
#include "ZoGUIActorRef.h"
#include "ZoGUIControl.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBoxBase.h"
#include "ZoGUIToggle.h"
#include "ubxDebug.h"

namespace VeyGame {

DeviceAdaptor* ControlAdaptor::sAdaptor = nullptr;
Zo2DSRenderPool* ControlAdaptor::sMaskRenderPool = nullptr;
bool ControlAdaptor::sMaskLayerUsed = true;

namespace {

// Written over the actor's or frame's own name to mark it as scaled, so after fitting it can no
// longer be found by its former name.
constexpr const char kActorTag[] = "__ActorAfterAdapot__";
constexpr const char kFrameTag[] = "__FrameAfterAdapot__";
// A y fraction measured against the design height, expressed against the design width.
constexpr float kHeightOverWidth = 1.5f;

// The adaptation gives screen positions while controls store theirs relative to the parent;
// subtracting this turns one into the other. A control without a parent is measured from the
// origin.
ZoVector2 ParentAbs(const ZoGUIControl* control) {
    return control->mParent ? control->mParent->GetRenderRealPTAbs() : ZoVector2(0.0f, 0.0f);
}

}  // namespace

// The comparison is made in units after the conversion, so storing the position a control already
// has raises no event. With mAcceptPTLS the y fraction is taken against the height, otherwise
// against the width.
void ControlAdaptor::SetRenderPosition(ZoGUIControl* control, const ZoVector2& pixels) {
    ZoGUIUnitVec2 position;
    position.ToUnit(control->mAcceptPTLS, pixels);
    if (position != control->mRenderPT) {
        control->mRenderPT = position;
        ZoGUIEventArgs args(control, 0, 0);
        control->OnRenderPTChanged(args);
    }
}

void ControlAdaptor::FitListClientToRow(ZoGUIListBoxBase* list) {
    const ZoGUIControl* row = list != nullptr ? list->mItemTemplateCtrl : nullptr;
    if (row == nullptr) return;
    const ZoVector2 own = list->mClientSZ.ToReal(list->mAcceptSZLS);
    const ZoVector2 rowSize = row->mClientSZ.ToReal(row->mAcceptSZLS);
    ZoGUIUnitVec2 size;
    // Width comes from the list and height from the row, both cut: a list 600.7 wide with rows
    // 80.9 high gets 600 by 80.
    size.ToUnit(list->mAcceptSZLS, ZoVector2(std::trunc(own.x), std::trunc(rowSize.y)));
    if (size != list->mClientSZ) {
        list->mClientSZ = size;
        ZoGUIEventArgs args(list, 0, 0);
        list->OnClientSZChanged(args);
    }
}

void ControlAdaptor::SetRenderSize(ZoGUIControl* control, const ZoVector2& pixels) {
    ZoGUIUnitVec2 size;
    size.ToUnit(control->mAcceptSZLS, pixels);
    if (size != control->mRenderSZ) {
        control->mRenderSZ = size;
        ZoGUIEventArgs args(control, 0, 0);
        control->OnRenderSZChanged(args);
    }
}

// The adaptation is fetched first, as both the template fitting and the mask layer read it.
// Running this again over the same templates would scale them again.
void ControlAdaptor::Initialize() {
    sAdaptor = ConfigCenter::self ? ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    if (sAdaptor == nullptr) {
        ubxLog("ControlAdaptor: no device adaptation loaded; controls keep their design places");
    }
    // A template has no parent rectangle, so its top level is placed against an empty one at the
    // origin; its children are then placed inside the template's own rectangle.
    for (ZoGUIControl* templ : ZoGUIListBoxAdvItem::sGetTemplateList()) {
        AdapotControl(templ, ZoRect(0, 0, 0, 0));
    }
    for (ZoGUIControl* templ : ZoGUIToggle::sGetTemplateList()) {
        AdapotControl(templ, ZoRect(0, 0, 0, 0));
    }
    InitializeMaskLayer(true);
}

// The render utility is detached first if it still points at the mask pool, so it is not left with
// a deleted one.
void ControlAdaptor::Release() {
    if (Zo2DSRenderUtil::sInstance && Zo2DSRenderUtil::sInstance->GetRenderPool() == sMaskRenderPool) {
        Zo2DSRenderUtil::sInstance->SetRenderPool(nullptr);
    }
    if (sMaskRenderPool) {
        sMaskRenderPool->DelElement();
        delete sMaskRenderPool;
        sMaskRenderPool = nullptr;
    }
    sAdaptor = nullptr;
}

// Alignment 3 means the right or bottom edge, 2 the middle, and other values the left or top. In a
// rectangle 640 wide, a control of width 200 has 440 to spare: x is 440 for 3 and 220 for 2. A
// control larger than the rectangle has negative spare room and sticks out.
ZoVector2 ControlAdaptor::GetAlginPT(ZoGUIControl* control, const ZoRect& rect, const ZoVector2& size) {
    ZoVector2 corner(float(rect.left), float(rect.top));
    if (control == nullptr) {
        return corner;
    }
    const float spareX = float(rect.right - rect.left) - size.x;
    const float spareY = float(rect.bottom - rect.top) - size.y;
    if (control->mAlignHorz == 3) {
        corner.x = float(rect.left) + spareX;
    } else if (control->mAlignHorz == 2) {
        corner.x = float(rect.left) + spareX * 0.5f;
    }
    if (control->mAlignVert == 3) {
        corner.y = float(rect.top) + spareY;
    } else if (control->mAlignVert == 2) {
        corner.y = float(rect.top) + spareY * 0.5f;
    }
    return corner;
}

void ControlAdaptor::AdapotControl(ZoGUIControl* control, ZoRect rect) { Adapt(control, rect, false); }

void ControlAdaptor::FullAdapotControl(ZoGUIControl* control, ZoRect rect) { Adapt(control, rect, true); }

// Works from parent to child. The design values are read into locals before anything is stored,
// because the later steps overwrite the fields they came from.
void ControlAdaptor::Adapt(ZoGUIControl* control, ZoRect rect, bool full) {
    if (control == nullptr || sAdaptor == nullptr) {
        return;
    }
    const float scale = sAdaptor->GetScale();
    // 1. Design units, every fraction against 640.
    float pxk = control->mRenderPT.x.k;
    const float pxb = control->mRenderPT.x.b;
    float pyk = control->mRenderPT.y.k;
    const float pyb = control->mRenderPT.y.b;
    const float sxk = control->mRenderSZ.x.k;
    const float sxb = control->mRenderSZ.x.b;
    float syk = control->mRenderSZ.y.k;
    const float syb = control->mRenderSZ.y.b;
    // Example: 0.5 of the height 960 is 480, and 0.5 × 1.5 × 640 gives the same 480, so one
    // formula serves both flag settings.
    if (control->mAcceptPTLS) {
        pyk *= kHeightOverWidth;
    }
    if (control->mAcceptSZLS) {
        syk *= kHeightOverWidth;
    }
    // 2. Measure unscaled.
    const ZoVector2 oldScale = control->mScale;
    // The control's own scale is set aside here and put back in step 13. A return added in between
    // would leave the control at scale 1.
    const bool scaled = oldScale.x != 1.0f || oldScale.y != 1.0f;
    if (scaled) {
        control->mScale = ZoVector2(1.0f, 1.0f);
        control->RecalcRecur();
    }
    // 3 to 5. The design rectangle.
    const float w = sxk * kDesignWidth + sxb;
    const float h = syk * kDesignWidth + syb;
    const ZoVector2 aligned = GetAlginPT(control, rect, ZoVector2(w, h));
    // An aligned axis ignores the stored fraction and adds only the pixel offset to the aligned
    // corner: centred in 640 with width 200 and offset 10, x is 230. An unaligned axis counts
    // fraction and offset from the parent's edge. Both are cut to whole pixels.
    const int32_t y =
        int32_t(control->mAlignVert != 0 ? pyb + aligned.y : float(rect.top) + (pyk * kDesignWidth + pyb));
    const int32_t x =
        int32_t(control->mAlignHorz != 0 ? pxb + aligned.x : float(rect.left) + (pxk * kDesignWidth + pxb));
    // Stays in design pixels, since the children are laid out against it and mapped to the screen
    // themselves; a screen rectangle here would scale them twice.
    const ZoRect own(x, y, int32_t(float(x) + w), int32_t(float(y) + h));
    // 6. Position.
    const AdaptorPoint p = full ? sAdaptor->GetFullAdaptorPos(x, y) : sAdaptor->GetAdaptorPos(x, y);
    // The parent was placed before its children were visited, so this is already its new place on
    // the screen.
    const ZoVector2 parent = ParentAbs(control);
    SetRenderPosition(control, ZoVector2(p.x - parent.x, p.y - parent.y));
    // 7. Animation keys, against the parent's rectangle.
    if (full) {
        FullAdapotCtrlAnim(control, rect);
    } else {
        AdapotCtrlAnim(control, rect);
    }
    // 8. Children, over a copy: fitting may reorder nothing, but a hook could.
    ZoGUIListBoxBase* list = ZoDynamicCast<ZoGUIListBoxBase>(control);
    const std::list<ZoGUIControl*> children = control->mChildren;
    for (ZoGUIControl* child : children) {
        // A list's head and tail items are left out together with everything below them.
        if (list && (child == static_cast<ZoGUIControl*>(list->mHeadItem) ||
                     child == static_cast<ZoGUIControl*>(list->mTailItem))) {
            continue;
        }
        Adapt(child, own, full);
    }
    // 9. Size.
    if (full) {
        const AdaptorPoint s = sAdaptor->GetFullAdaptorSize(int32_t(w), int32_t(h));
        SetRenderSize(control, ZoVector2(s.x, s.y));
    } else {
        // Cut first, then scaled: a width of 101.9 at scale 1.5 becomes 151.5.
        SetRenderSize(control, ZoVector2(scale * float(int32_t(w)), scale * float(int32_t(h))));
    }
    // 10. Client padding.
    const ZoRect& pd = control->mClientPD;
    // Cut after scaling, so a padding of 5 at scale 1.5 becomes 7.
    const ZoRect padding(int32_t(float(pd.left) * scale), int32_t(float(pd.top) * scale),
                         int32_t(float(pd.right) * scale), int32_t(float(pd.bottom) * scale));
    if (padding.left != pd.left || padding.top != pd.top || padding.right != pd.right || padding.bottom != pd.bottom) {
        control->mClientPD = padding;
        ZoGUIEventArgs args(control, 0, 0);
        control->OnClientPDChanged(args);
    }
    // 11. Label fonts follow the fitted height rather than the screen height.
    if (ZoGUILabel* label = ZoDynamicCast<ZoGUILabel>(control)) {
        const int32_t screenH = sAdaptor->GetScreenHeight();
        if (screenH > 0) {
            // The font unit is a fraction of the screen height. At scale 2 on a screen 2400 high
            // the factor is 1920 / 2400 = 0.8: a unit of 0.05, which is 48 of 960 in the design,
            // becomes 0.04, which is 96 of 2400.
            const float k = label->mTextFontUnit.k * (float(kDesignHeight) * scale / float(screenH));
            if (k != label->mTextFontUnit.k) {
                label->mTextFontUnit.k = k;
                label->Redraw();
            }
        }
        ZoFontDraw draw = label->mTextBackDraw;
        // The decltype turns the scaled gap back into the field's own type.
        draw.mHorzGrap = decltype(draw.mHorzGrap)(float(draw.mHorzGrap) * scale);
        if (draw != label->mTextBackDraw) {
            label->mTextBackDraw = draw;
            label->Redraw();
        }
    }
    // The full fit scales the frames of the fire animations themselves; the plain one leaves them
    // alone and only gives the control a scale to draw them with.
    if (full) {
        for (ZoGUIActorRef* anim : control->mFireAnimList) {
            AdapotActorRef(control, anim, ZoVector2(0.0f, 0.0f));
        }
    } else {
        // 12. Fire animations draw at the adaptation scale.
        control->mFireAnimScale = scale;
    }
    // 13.
    if (scaled) {
        control->mScale = oldScale;
        control->RecalcRecur();
    }
    if (full) {
        control->Refresh();
    }
}

void ControlAdaptor::AdapotCtrlAnim(ZoGUIControl* control, const ZoRect& rect) { AdaptCtrlAnim(control, rect, false); }

void ControlAdaptor::FullAdapotCtrlAnim(ZoGUIControl* control, const ZoRect& rect) {
    AdaptCtrlAnim(control, rect, true);
}

void ControlAdaptor::AdaptCtrlAnim(ZoGUIControl* control, const ZoRect& rect, bool full) {
    if (control == nullptr) {
        return;
    }
    // A control without key sets has nothing to move, and stays without them.
    if (!control->mAnimData.HasBlock()) {
        return;
    }
    // Show, hide, dead, down, rise and user keys, in that order.
    for (ZoGUIActorKeyData& slot : control->mAnimData) {
        ZoGUIActorKeyData copy = slot;
        AdaptAnimData(control, rect, copy, full);
        slot = copy;
    }
}

void ControlAdaptor::AdapotAnimData(ZoGUIControl* control, const ZoRect& rect, ZoGUIActorKeyData& keys) {
    AdaptAnimData(control, rect, keys, false);
}

void ControlAdaptor::FullAdapotAnimData(ZoGUIControl* control, const ZoRect& rect, ZoGUIActorKeyData& keys) {
    AdaptAnimData(control, rect, keys, true);
}

// Keys know no alignment: each is measured from the corner of rect, mapped like a control's
// position and turned into a fraction of the screen. The parent has to be in its final place, as
// its position is subtracted.
void ControlAdaptor::AdaptAnimData(ZoGUIControl* control, const ZoRect& rect, ZoGUIActorKeyData& keys, bool full) {
    if (control == nullptr || sAdaptor == nullptr || keys.mTrans.empty()) {
        return;
    }
    const float screenW = float(sAdaptor->GetScreenWidth());
    const float screenH = float(sAdaptor->GetScreenHeight());
    const bool perAxis = control->mAcceptPTLS;
    const ZoVector2 parent = ParentAbs(control);
    for (ZoGUIUnitVec2& key : keys.mTrans) {
        const float dx = key.x.k * kDesignWidth + key.x.b;
        const float dy = key.y.k * (perAxis ? kDesignHeight : kDesignWidth) + key.y.b;
        const int32_t px = int32_t(dx) + rect.left;
        const int32_t py = int32_t(dy) + rect.top;
        const AdaptorPoint p = full ? sAdaptor->GetFullAdaptorPos(px, py) : sAdaptor->GetAdaptorPos(px, py);
        if (screenW > 0.0f) {
            key.x.k = (p.x - parent.x) / screenW;
        }
        // The same side that the fraction was read against above. A side of 0 leaves the fraction
        // as it was instead of dividing by it.
        const float yRef = perAxis ? screenH : screenW;
        if (yRef > 0.0f) {
            key.y.k = (p.y - parent.y) / yRef;
        }
    }
}

// The tag sits on the actor, so references that share one scale it once, under the flags of the
// first control to reach it.
void ControlAdaptor::AdapotActorRef(ZoGUIControl* control, Zo2DSActorRef* actorRef, const ZoVector2& unused) {
    Zo2DSActor* actor = actorRef ? actorRef->GetActor() : nullptr;
    if (actor == nullptr || actor->mName == kActorTag) {
        return;
    }
    actor->mName = kActorTag;
    for (Zo2DSLayer* layer : actor->mLayers) {
        for (Zo2DSFrameRef* frame : layer->mKeyFrames) {
            AdapotFrameRef(control, frame, unused);
        }
    }
}

void ControlAdaptor::AdapotFrameRef(ZoGUIControl* control, Zo2DSFrameRef* frameRef, const ZoVector2&) {
    if (frameRef == nullptr || frameRef->mName == kFrameTag || sAdaptor == nullptr) {
        return;
    }
    frameRef->mName = kFrameTag;
    // How much the GUI desktop has grown against its original size; an original side of 0 counts
    // as no growth.
    const float kx = ZoConfig::mOriDesktop.x != 0.0f ? ZoConfig::mGUIDesktop.x / ZoConfig::mOriDesktop.x : 1.0f;
    const float ky = ZoConfig::mOriDesktop.y != 0.0f ? ZoConfig::mGUIDesktop.y / ZoConfig::mOriDesktop.y : 1.0f;
    // Without mAcceptSZLS both axes use the smaller growth, so the frame keeps its proportions.
    const float k = std::fmin(kx, ky);
    const bool perAxis = control && control->mAcceptSZLS;
    const float scale = sAdaptor->GetScale();
    // Divides the growth out so that growth times this factor equals the adaptation scale: a
    // desktop twice its original size and a scale of 1.5 give 0.75. The offset is scaled along
    // with the size, or the frame would drift from its place.
    const float gx = scale / (perAxis ? kx : k);
    const float gy = scale / (perAxis ? ky : k);
    frameRef->WorldScale.x *= gx;
    frameRef->WorldScale.y *= gy;
    frameRef->WorldTrans.x *= gx;
    frameRef->WorldTrans.y *= gy;
    frameRef->mWorldChanged = true;
}

// Old bars are dropped first, so a repeated call replaces them, and without a render utility or an
// adaptation the pool stays empty.
void ControlAdaptor::InitializeMaskLayer(bool wholeScreen) {
    if (sMaskRenderPool == nullptr) {
        sMaskRenderPool = new Zo2DSRenderPool();
    }
    sMaskRenderPool->DelElement();
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    if (util == nullptr || sAdaptor == nullptr) {
        return;
    }
    const AdaptorRect& r = wholeScreen ? sAdaptor->GetScreenRect() : sAdaptor->GetContentRect();
    const float W = float(sAdaptor->GetScreenWidth());
    const float H = float(sAdaptor->GetScreenHeight());
    // Drawing goes into the utility's current pool, so the mask pool is swapped in for the bars
    // and the former one put back; otherwise later drawing would end up in the mask.
    Zo2DSRenderPool* former = util->GetRenderPool();
    util->SetRenderPool(sMaskRenderPool);
    const ZoColor black(0.0f, 0.0f, 0.0f, 1.0f);
    util->DrawRect(ZoVector2(0.0f, 0.0f), ZoVector2(r.left, H), ZoMatrix4x4::Identity, black);
    util->DrawRect(ZoVector2(r.right, 0.0f), ZoVector2(W, H), ZoMatrix4x4::Identity, black);
    util->DrawRect(ZoVector2(0.0f, 0.0f), ZoVector2(r.right - r.left, r.top), ZoMatrix4x4::Identity, black);
    util->DrawRect(ZoVector2(0.0f, r.bottom), ZoVector2(W, H), ZoMatrix4x4::Identity, black);
    util->SetRenderPool(former);
}

// Reuses the bars as recorded; a changed screen or content rectangle shows only after
// InitializeMaskLayer has run again.
void ControlAdaptor::RenderMaskLayer() {
    if (sMaskLayerUsed && sMaskRenderPool) {
        sMaskRenderPool->AddElementToMgr();
    }
}

}  // namespace VeyGame
