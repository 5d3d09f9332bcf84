/*
 * Implements two controls built around a draggable knob button. For the switch, mTurnon is the
 * truth: a drag moves just the knob, and the release or a click settles the state through
 * SetTurnon, which slides the knob to its end. For the slider, each drag step places the knob,
 * reads a whole value from it and, when that value changes, moves the knob to the value's exact
 * spot and raises the event. Both paint their fill frame up to the knob's centre through the
 * shared RenderFill.
 */
#include "ZoGUISwitch.h"

#include <algorithm>

#include <tinyxml.h>

#include "Zo2DSRenderUtil.h"
#include "ZoBinHelper.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUIDesktop.h"
#include "ZoGUITemplateStore.h"
#include "ZoXmlHelper.h"

namespace {

// The classes' own keys.
const std::string kTurnonFrame("TurnonFrame");
const std::string kStatusFrame("StatusFrame");
const std::string kSliderRange("SliderRange");
const std::string kMidBtnTemplate("MidBtnTemplate");
constexpr uint8_t kCentred = 2;
constexpr uint32_t kSlideFrames = 5;

}  // namespace

const ZoRTTI ZoGUISwitch::sRTTI("ZoGUISwitch", &ZoGUIControl::sRTTI);
const ZoRTTI ZoGUISlider::sRTTI("ZoGUISlider", &ZoGUIControl::sRTTI);

// ---- Shared knob handling ----

ZoGUIKnobControl::ZoGUIKnobControl() : mMidBtn(nullptr) {
    mAutoChildren = true;
    // Created here and kept for the control's life, so the other methods use the knob without a
    // null test. A template later restyles this same button instead of replacing it.
    mMidBtn = new ZoGUIButton(nullptr);
    AddChild(mMidBtn, true);
}

ZoGUIKnobControl::~ZoGUIKnobControl() = default;

float ZoGUIKnobControl::LeftEnd() const { return float(mClientPD.left); }

float ZoGUIKnobControl::RightEnd() const {
    // The knob's own width is taken off because positions name its left edge: width 100, right
    // padding 5 and knob 20 give 75, so the knob's right edge stops at 95.
    return mRenderSZ.ToReal(mAcceptSZLS).x - float(mClientPD.right) - KnobWidth();
}

ZoVector2 ZoGUIKnobControl::KnobPosition() const { return mMidBtn->mRenderPT.ToReal(mMidBtn->mAcceptPTLS); }

float ZoGUIKnobControl::KnobWidth() const { return mMidBtn->mRenderSZ.ToReal(mMidBtn->mAcceptSZLS).x; }

ZoGUIUnitVec2 ZoGUIKnobControl::KnobUnits(float x, float y) const {
    ZoGUIUnitVec2 units;
    units.ToUnit(mMidBtn->mAcceptPTLS, ZoVector2(x, y));
    return units;
}

void ZoGUIKnobControl::PlaceKnob(float x, float y) {
    const ZoGUIUnitVec2 units = KnobUnits(x, y);
    // Compared in units, the form in which the position is stored, so placing the knob where it
    // already is raises no event.
    if (units == mMidBtn->mRenderPT) {
        return;
    }
    mMidBtn->mRenderPT = units;
    ZoGUIEventArgs args(mMidBtn, 0, 0);
    mMidBtn->OnRenderPTChanged(args);
}

void ZoGUIKnobControl::CentreKnob() {
    // Both layouts call this each time; the vertical alignment is redone only when the knob is not
    // yet centred.
    if (mMidBtn->mAlignVert != kCentred) {
        mMidBtn->mAlignVert = kCentred;
        LayoutAlignVert();
    }
}

void ZoGUIKnobControl::OnLoadProperty(ZoGUIEventArgs& args) {
    ZoGUIControl::OnLoadProperty(args);
    // The template name arrives with the properties, so the lookup has to wait until they are
    // loaded. A result that is not a button leaves the knob as it was constructed.
    ZoGUIControl* knob = ZoGUIButton::sGetTemplate(mMidBtnTemplate);
    if (!ZoIsKindOf<ZoGUIButton>(knob)) {
        return;
    }
    mMidBtn->CloneFrom(knob);
    // Done after the cloning so that the knob is clipped to this control whatever the template
    // says; the recalculation applies the changed flag.
    if (!mMidBtn->mParentClip) {
        mMidBtn->mParentClip = true;
        mMidBtn->RecalcRecur();
    }
}

void ZoGUIKnobControl::OnEventRenderPTChanged(ZoGUIEventArgs& args) {
    // The fill ends at the knob's centre, so a moved knob changes this control's picture as well.
    if (args.mSender == mMidBtn) {
        Redraw();
    }
}

// The frame is always drawn at full size and cut off by a clip rectangle, so its image is revealed
// as the knob moves and never squeezed.
void ZoGUIKnobControl::RenderFill(const ZoGUIFrameRef& fill) {
    ZoGUIControl::RenderBack();
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    const ZoRect own(0, 0, int32_t(size.x), int32_t(size.y));
    const ZoVector2& abs = GetRenderRealPTAbs();
    ZoRect rt = GetOwnRealRTAbs();
    // The knob's drawn width from its size: the control base fills its size cache only for a turned
    // control's pivot, so the cache would read 0 and end the fill at the knob's left edge.
    const float knobDrawn = mMidBtn->mRenderSZ.ToReal(mMidBtn->mAcceptSZLS).x * mMidBtn->GetRenderRealScale().x;
    // With the control at 100, the knob at 140 and a drawn width of 20, the clip ends at 100 + 40
    // + 10 = 150.
    rt.right = rt.left + int32_t((mMidBtn->GetRenderRealPTAbs().x - abs.x) + knobDrawn * 0.5f);
    Zo2DSRenderUtil* util = Zo2DSRenderUtil::sInstance;
    const ZoRect previous = util ? util->GetClipRT() : ZoRect::Empty;
    if (util) {
        // Intersecting with the control's own clipped area keeps the fill inside whatever already
        // clips the control. The former clip is put back after drawing, or later drawing would be
        // cut as well.
        util->SetClipRT(Intersect(rt, GetClipedRealRTAbs()));
    }
    const ZoRect frameRect =
        mDrawInner ? ZoRect(mClientPD.left, mClientPD.top, own.right - mClientPD.right, own.bottom - mClientPD.bottom)
                   : own;
    DrawFrame(frameRect, ZoColor::White, fill, 0);
    if (util) {
        util->SetClipRT(previous);
    }
}

// ---- Switch ----

ZoGUISwitch::ZoGUISwitch() : mTurnon(false), mTurnonFrame(ZoGUIFrameRef::Invalid) {}

ZoGUISwitch::~ZoGUISwitch() = default;

const ZoRTTI* ZoGUISwitch::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUISwitch::NewControl() { return new ZoGUISwitch(); }

ZoGUITemplateStore& ZoGUISwitch::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUISwitch", &ZoGUISwitch::NewControl);
    return store;
}

void ZoGUISwitch::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIControl::LoadXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, kTurnonFrame, mTurnonFrame);
    ZoXmlHelper::ImportValue(node, kMidBtnTemplate, mMidBtnTemplate);
}

void ZoGUISwitch::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIControl::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, kTurnonFrame, mTurnonFrame);
    ZoXmlHelper::ExportValue(node, kMidBtnTemplate, mMidBtnTemplate);
}

bool ZoGUISwitch::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIControl::LoadBinProperty(stream)) {
        return false;
    }
    if (mTemplateLink) {
        return true;
    }
    // The stream calls take no key, so this order must mirror SaveBinProperty.
    return ZoBinHelper::ImportValue(stream, mTurnonFrame) && ZoBinHelper::ImportValue(stream, mMidBtnTemplate);
}

void ZoGUISwitch::SaveBinProperty(ZoStream* stream) {
    ZoGUIControl::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mTurnonFrame);
    ZoBinHelper::ExportValue(stream, mMidBtnTemplate);
}

void ZoGUISwitch::CloningProperty(ZoGUIControl* control) {
    ZoGUIControl::CloningProperty(control);
    // The on or off state is not copied; only the look is.
    if (const ZoGUISwitch* source = ZoDynamicCast<ZoGUISwitch>(control)) {
        mTurnonFrame = source->mTurnonFrame;
        mMidBtnTemplate = source->mMidBtnTemplate;
    }
}

void ZoGUISwitch::PerformLayout() {
    // The knob goes straight to the end that mTurnon names, so a layout during a drag or slide
    // overrides the knob's passing position.
    PlaceKnob(mTurnon ? RightEnd() : LeftEnd(), KnobPosition().y);
    CentreKnob();
    ZoGUIControl::PerformLayout();
}

void ZoGUISwitch::SetTurnon(bool turnon, bool animate) {
    if (turnon != mTurnon) {
        // Stored before the event, so handlers already see the new state.
        mTurnon = turnon;
        ZoGUIEventArgs args(this, 0, 0);
        HandleEvent(ZoGUIEvent_SwitchChanged, args);
    }
    // Reads mTurnon again instead of the argument: a handler may have switched back, and the knob
    // must follow the state that stands now.
    const float x = mTurnon ? RightEnd() : LeftEnd();
    const float y = KnobPosition().y;
    const ZoGUIUnitVec2 target = KnobUnits(x, y);
    // Reached even when the state did not change, so a knob dragged partway and released slides
    // back, while one already at its end needs nothing.
    if (target == mMidBtn->mRenderPT) {
        return;
    }
    if (!animate) {
        PlaceKnob(x, y);
        return;
    }
    ZoGUIActorKeyCtrlMove* move = mMidBtn->mAnimKeyCtrl;
    move->Clear();
    ZoGUIActorKeyData keys;
    keys.mSoft = false;
    keys.mLoop = false;
    keys.mFrame = {0, kSlideFrames};
    // The slide starts at the knob's present position, wherever a drag left it, not at the
    // opposite end.
    keys.mTrans = {mMidBtn->mRenderPT, target};
    move->SetActorKeyVec(keys);
    move->mSoft = true;
    move->SetPlay(true);
}

void ZoGUISwitch::OnEventMouseDrag(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (!sender || !sender->mDragHorz) {
        return;
    }
    const ZoVector2 knob = KnobPosition();
    float x = knob.x + (sender->mCurrPoint.x - sender->mPrevPoint.x);
    x = std::max(x, LeftEnd());
    // The right end is applied last, so it wins when the knob is wider than its track and the two
    // ends cross.
    x = std::min(x, RightEnd());
    PlaceKnob(x, knob.y);
    if (ZoGUIDesktop::sInstance) {
        // Marks the gesture as this control's, which makes a surrounding swiper ignore it.
        ZoGUIDesktop::sInstance->SetEventCtrl(this);
    }
}

void ZoGUISwitch::OnEventMouseRise(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (!sender || !sender->mDragHorz) {
        return;
    }
    const int32_t wi = int32_t(mRenderSZ.ToReal(mAcceptSZLS).x);
    const int32_t mid = mClientPD.left + ((wi - mClientPD.right) - mClientPD.left) / 2;
    const int32_t centre = int32_t(KnobPosition().x + KnobWidth() * 0.5f);
    // Width 100 with padding 5 on both sides has its middle at 50. A knob 20 wide at x 45 has its
    // centre at 55 and turns on; a centre exactly on 50 means off.
    SetTurnon(centre > mid, true);
}

void ZoGUISwitch::OnEventMouseClick(ZoGUIEventArgs& args) {
    // Only a mouse event carries the point needed below; other argument types are ignored.
    const ZoGUIMouseEventArgs* mouse = dynamic_cast<const ZoGUIMouseEventArgs*>(&args);
    if (!mouse) {
        return;
    }
    const ZoVector2 size = mRenderSZ.ToReal(mAcceptSZLS);
    const int32_t wi = int32_t(size.x);
    const int32_t hi = int32_t(size.y);
    const ZoVector2 scale = GetRenderRealScale();
    const ZoVector2& abs = GetRenderRealPTAbs();
    const int32_t ax = int32_t(abs.x);
    const int32_t ay = int32_t(abs.y);
    // The client area is scaled and shifted to the coordinates of the click. With padding 5, scale
    // 2 and the control at 100, the left edge is 110.
    const int32_t left = int32_t(float(mClientPD.left) * scale.x) + ax;
    const int32_t top = int32_t(float(mClientPD.top) * scale.y) + ay;
    const int32_t right = int32_t(float(wi - mClientPD.right) * scale.x) + ax;
    const int32_t bottom = int32_t(float(hi - mClientPD.bottom) * scale.y) + ay;
    const int32_t px = int32_t(mouse->mPoint.x);
    const int32_t py = int32_t(mouse->mPoint.y);
    // Right and bottom edges lie outside the area. A sliding knob blocks the toggle, so a click
    // that arrives after a release has started a slide cannot flip the state back.
    if (px >= left && px < right && py >= top && py < bottom && !mMidBtn->mAnimKeyCtrl->WasPlay()) {
        SetTurnon(!mTurnon, true);
    }
}

// The fill follows the knob, not mTurnon, so it grows during a drag before the state changes.
void ZoGUISwitch::RenderBack() { RenderFill(mTurnonFrame); }

// ---- Slider ----

ZoGUISlider::ZoGUISlider() : mStatusFrame(ZoGUIFrameRef::Invalid), mSliderRange(10), mSliderValue(0) {}

ZoGUISlider::~ZoGUISlider() = default;

const ZoRTTI* ZoGUISlider::GetRTTI() const { return &sRTTI; }

ZoGUIControl* ZoGUISlider::NewControl() { return new ZoGUISlider(); }

ZoGUITemplateStore& ZoGUISlider::sTemplateStore() {
    static ZoGUITemplateStore store("ZoGUISlider", &ZoGUISlider::NewControl);
    return store;
}

void ZoGUISlider::LoadXmlProperty(TiXmlNode* node) {
    ZoGUIControl::LoadXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ImportValue(node, kStatusFrame, mStatusFrame);
    ZoXmlHelper::ImportValue(node, kSliderRange, mSliderRange);
    ZoXmlHelper::ImportValue(node, kMidBtnTemplate, mMidBtnTemplate);
}

void ZoGUISlider::SaveXmlProperty(TiXmlNode* node) {
    ZoGUIControl::SaveXmlProperty(node);
    if (mTemplateLink) {
        return;
    }
    ZoXmlHelper::ExportValue(node, kStatusFrame, mStatusFrame);
    ZoXmlHelper::ExportValue(node, kSliderRange, mSliderRange);
    ZoXmlHelper::ExportValue(node, kMidBtnTemplate, mMidBtnTemplate);
}

bool ZoGUISlider::LoadBinProperty(ZoStream* stream) {
    if (!ZoGUIControl::LoadBinProperty(stream)) {
        return false;
    }
    if (mTemplateLink) {
        return true;
    }
    // Reading stops at the first failure, and fields read before it keep their new values. The
    // order must match SaveBinProperty.
    return ZoBinHelper::ImportValue(stream, mStatusFrame) && ZoBinHelper::ImportValue(stream, mSliderRange) &&
           ZoBinHelper::ImportValue(stream, mMidBtnTemplate);
}

void ZoGUISlider::SaveBinProperty(ZoStream* stream) {
    ZoGUIControl::SaveBinProperty(stream);
    if (mTemplateLink) {
        return;
    }
    ZoBinHelper::ExportValue(stream, mStatusFrame);
    ZoBinHelper::ExportValue(stream, mSliderRange);
    ZoBinHelper::ExportValue(stream, mMidBtnTemplate);
}

void ZoGUISlider::CloningProperty(ZoGUIControl* control) {
    ZoGUIControl::CloningProperty(control);
    // The range is copied but the value is not, so the target keeps its own.
    if (const ZoGUISlider* source = ZoDynamicCast<ZoGUISlider>(control)) {
        mStatusFrame = source->mStatusFrame;
        mSliderRange = source->mSliderRange;
        mMidBtnTemplate = source->mMidBtnTemplate;
    }
}

void ZoGUISlider::PerformLayout() {
    CentreKnob();
    UpdateMidByPos();
    ZoGUIControl::PerformLayout();
}

void ZoGUISlider::SetSliderValue(uint32_t value) {
    value = std::min(value, mSliderRange);
    // An unchanged value leaves the knob alone, which lets it follow the finger between two steps
    // instead of being pulled back on each move.
    if (value == mSliderValue) {
        return;
    }
    mSliderValue = value;
    // The knob moves before the event, so handlers find it and the value in agreement.
    UpdateMidByPos();
    ZoGUIEventArgs args(this, 0, 0);
    HandleEvent(ZoGUIEvent_SliderChanged, args);
}

void ZoGUISlider::UpdateMidByPos() {
    // A range of 0 would divide by zero; it puts the knob at the left end instead.
    const float ratio = mSliderRange != 0 ? float(mSliderValue) / float(mSliderRange) : 0.0f;
    const int32_t wi = int32_t(mRenderSZ.ToReal(mAcceptSZLS).x);
    // With width 220, padding 10 on both sides and a knob of 20, the travel is 180, so value 3 of
    // 10 puts the knob at 10 + 54 = 64. The next line rounds to a whole pixel.
    const float m = float(mClientPD.left) + ratio * (float((wi - mClientPD.right - mClientPD.left)) - KnobWidth());
    const float x = float(int32_t(m > 0.0f ? m + 0.5f : m - 0.5f));
    PlaceKnob(x, KnobPosition().y);
}

void ZoGUISlider::UpdatePosByMid() {
    const int32_t wi = int32_t(mRenderSZ.ToReal(mAcceptSZLS).x);
    const float travel = float(wi - mClientPD.right - mClientPD.left) - KnobWidth();
    // A knob as wide as its track (or wider) leaves nothing to measure against.
    float value = 0.0f;
    if (travel > 0.0f) {
        value = (KnobPosition().x - float(mClientPD.left)) / travel * float(mSliderRange);
    }
    // The fraction is dropped: a knob at 80 on a travel of 180 gives 3.9 of 10, hence 3. Negative
    // results become 0 first, because converting a negative float to unsigned is undefined.
    SetSliderValue(value > 0.0f ? uint32_t(value) : 0u);
}

void ZoGUISlider::OnEventMouseDrag(ZoGUIEventArgs& args) {
    // The points are read from the knob when it sent the event, and from this control for any
    // other sender.
    const ZoGUIControl* source = args.mSender == mMidBtn ? static_cast<ZoGUIControl*>(mMidBtn) : this;
    const ZoVector2 knob = KnobPosition();
    float x = knob.x + (source->mCurrPoint.x - source->mPrevPoint.x);
    x = std::max(x, LeftEnd());
    x = std::min(x, RightEnd());
    PlaceKnob(x, knob.y);
    // Must follow PlaceKnob, since the value is computed from the knob's new position.
    UpdatePosByMid();
    if (ZoGUIDesktop::sInstance) {
        ZoGUIDesktop::sInstance->SetEventCtrl(this);
    }
}

// A release moves the knob from where the finger left it to the exact spot of the current value.
void ZoGUISlider::OnEventMouseRise(ZoGUIEventArgs&) { UpdateMidByPos(); }

void ZoGUISlider::RenderBack() { RenderFill(mStatusFrame); }
