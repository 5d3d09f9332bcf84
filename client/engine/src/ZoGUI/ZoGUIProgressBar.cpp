/*
 * Moves a displayed fraction, mCurProgress, towards the target mProgress and draws the back frames
 * as a fill for both. UpdateSelf makes one step per call and raises ProgressDone on arrival;
 * RenderBack then calls RenderProgress twice, once for each fraction. The mode is read as bits: 1
 * anchors the fill at the far edge, 2 makes the displayed fraction step downwards, 4 makes the bar
 * vertical. The type chooses between clipping the frames and resizing them.
 */
#include "ZoGUIProgressBar.h"

#include <algorithm>

#include <tinyxml.h>

#include "Zo2DSRenderUtil.h"
#include "ZoBinHelper.h"
#include "ZoGUIKey.h"
#include "ZoGUITemplateStore.h"
#include "ZoXmlHelper.h"

namespace {

constexpr uint8_t kClip = 0;
constexpr uint8_t kStretch = 1;

}  // namespace

const ZoRTTI ZoGUIProgressBar::sRTTI("ZoGUIProgressBar", &ZoGUILabel::sRTTI);

// Mode 2 is a horizontal bar anchored at the left whose displayed fraction steps down to the
// target.
ZoGUIProgressBar::ZoGUIProgressBar() : mType(kClip), mMode(2), mSpeed(1.0f), mProgress(0.0f), mCurProgress(0.0f) {}

ZoGUIProgressBar::~ZoGUIProgressBar() = default;

const ZoRTTI* ZoGUIProgressBar::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUIProgressBar::NewControl() { return new ZoGUIProgressBar(); }

ZoGUITemplateStore& ZoGUIProgressBar::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUIProgressBar", &ZoGUIProgressBar::NewControl);
    return store;
}

void ZoGUIProgressBar::LoadXmlProperty(TiXmlNode* node) {
    ZoGUILabel::LoadXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, ZoGUIKey::Type, mType);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::Mode, mMode);
    ZoXmlHelper::ImportValue(node, ZoGUIKey::Speed, mSpeed);
    // Written straight to the field, so loading raises no ProgressChanged and leaves mCurProgress
    // where it was.
    ZoXmlHelper::ImportValue(node, ZoGUIKey::Progress, mProgress);
}

void ZoGUIProgressBar::SaveXmlProperty(TiXmlNode* node) {
    ZoGUILabel::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, ZoGUIKey::Type, mType);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::Mode, mMode);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::Speed, mSpeed);
    ZoXmlHelper::ExportValue(node, ZoGUIKey::Progress, mProgress);
}

bool ZoGUIProgressBar::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUILabel::LoadBinProperty(stream)) {
        return false;
    }
    if (mTemplateLink) {
        return true;
    }
    // The chain stops at the first failed read, and its order must stay that of SaveBinProperty.
    return ZoBinHelper::ImportValue(stream, mType) && ZoBinHelper::ImportValue(stream, mMode) &&
           ZoBinHelper::ImportValue(stream, mSpeed) && ZoBinHelper::ImportValue(stream, mProgress);
}

void ZoGUIProgressBar::SaveBinProperty(ZoStream* stream) {
    ZoGUILabel::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mType);
    ZoBinHelper::ExportValue(stream, mMode);
    ZoBinHelper::ExportValue(stream, mSpeed);
    ZoBinHelper::ExportValue(stream, mProgress);
}

void ZoGUIProgressBar::CloningProperty(ZoGUIControl* control) {
    ZoGUILabel::CloningProperty(control);
    // The target and the displayed fraction are not copied, so a clone keeps its own.
    if (const ZoGUIProgressBar* source = ZoDynamicCast<ZoGUIProgressBar>(control)) {
        mType = source->mType;
        mMode = source->mMode;
        mSpeed = source->mSpeed;
    }
}

void ZoGUIProgressBar::UpdateSelf(float seconds) {
    ZoGUILabel::UpdateSelf(seconds);
    if (mMode > kLastMode) {
        return;
    }
    if (Rising()) {
        // Once the target is reached this returns early, which keeps ProgressDone from being
        // raised again on every update.
        if (mCurProgress >= mProgress) {
            return;
        }
        mCurProgress += mSpeed;
        Redraw();
        // A step may overshoot: from 0.8 with a speed of 0.3 and a target of 1.0 it lands on 1.1
        // and is cut back to 1.0. The cut also makes the two values exactly equal, which the
        // comparison below relies on.
        mCurProgress = std::min(mCurProgress, mProgress);
    } else {
        if (mCurProgress <= mProgress) {
            return;
        }
        mCurProgress -= mSpeed;
        Redraw();
        mCurProgress = std::max(mCurProgress, mProgress);
    }
    if (mCurProgress == mProgress) {
        ZoGUIEventArgs args(this, 0, 0);
        HandleEvent(ZoGUIEvent_ProgressDone, args);
    }
}

void ZoGUIProgressBar::RenderBack() {
    if (mBackFrames.empty() || mMode > kLastMode) {
        return;
    }
    const float larger = std::max(mCurProgress, mProgress);
    const float smaller = std::min(mCurProgress, mProgress);
    // The full-opacity pass comes last so that it covers the fainter one. In mode 2 with 0.8
    // displayed and a target of 0.5, the fill to 0.8 is drawn faintly and the part up to 0.5 is
    // painted over it, leaving 0.5 to 0.8 faint.
    if ((mMode & 1) == 0) {
        RenderProgress(larger, 0.5f);
        RenderProgress(smaller, 1.0f);
    } else {
        RenderProgress(smaller, 0.5f);
        RenderProgress(larger, 1.0f);
    }
}

void ZoGUIProgressBar::RenderProgress(float a, float opacity) {
    const ZoRect own = OwnRect();
    const int32_t wi = own.right;
    const int32_t hi = own.bottom;
    const bool vertical = (mMode & 4) != 0;
    const bool farEdge = (mMode & 1) != 0;
    if (mType == kClip) {
        // Clipping keeps the frames at full size and narrows the visible area, so the artwork is
        // uncovered rather than squeezed. The clip rectangle is in absolute coordinates, while the
        // frames are drawn in local ones.
        ZoRect rt = GetOwnRealRTAbs();
        const int32_t w = rt.right - rt.left;
        const int32_t h = rt.bottom - rt.top;
        if (!vertical && !farEdge) {
            rt.right = rt.left + int32_t(float(w) * a);
        } else if (vertical && !farEdge) {
            rt.bottom = rt.top + int32_t(float(h) * a);
        } else if (!vertical) {
            // The whole rectangle slides towards the far edge. For a control from 100 to 300 and a
            // fraction of 0.25 the shift is 150, giving 250 to 450; only 250 to 300 shows, as the
            // frames end at the control's edge.
            const int32_t shift = int32_t((1.0f - a) * float(w));
            rt.left += shift;
            rt.right += shift;
        } else {
            const int32_t shift = int32_t((1.0f - a) * float(h));
            rt.top += shift;
            rt.bottom += shift;
        }
        Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
        // Kept so that the clip can be put back after the frames; otherwise whatever is drawn next
        // would be cut to this fill.
        const ZoRect previous = util ? util->GetClipRT() : ZoRect::Empty;
        if (util) {
            util->SetClipRT(Intersect(rt, GetClipedRealRTAbs()));
        }
        for (const ZoGUIFrameRefWrap& frame : mBackFrames) {
            ZoColor color = frame.mColor;
            // The opacity scales a copy, so the frame's own colour survives for the next pass.
            color.a *= opacity;
            DrawFrame(own, color, frame.mFrame, 0);
        }
        if (util) {
            util->SetClipRT(previous);
        }
        return;
    }
    // A type other than the two known ones draws no fill.
    if (mType != kStretch) {
        return;
    }
    // The fill over the control itself, in local pixels, shortened from its anchored edge.
    ZoRect fill = own;
    if (!vertical) {
        // For a width of 200 and a fraction of 0.25 the length is 50: 0 to 50 from the near edge,
        // 150 to 200 from the far one. The frames are resized to that rectangle.
        const int32_t length = int32_t(float(wi) * a);
        fill = farEdge ? ZoRect(wi - length, 0, wi, hi) : ZoRect(0, 0, length, hi);
    } else {
        const int32_t length = int32_t(float(hi) * a);
        fill = farEdge ? ZoRect(0, hi - length, wi, hi) : ZoRect(0, 0, wi, length);
    }
    for (const ZoGUIFrameRefWrap& frame : mBackFrames) {
        ZoColor color = frame.mColor;
        color.a *= opacity;
        DrawFrame(fill, color, frame.mFrame, 0);
    }
}
