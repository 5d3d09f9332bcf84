#include "ZoGUIActorKeyCtrlScroll.h"

#include <cmath>

#include "ZoGUIScrollable.h"
#include "ZoMathWrap.h"

const ZoRTTI ZoGUIActorKeyCtrlScroll::sRTTI("ZoGUIActorKeyCtrlScroll", &ZoObjectRef::sRTTI);
const ZoRTTI ZoGUIActorKeyCtrlHScroll::sRTTI("ZoGUIActorKeyCtrlHScroll", &ZoGUIActorKeyCtrlScroll::sRTTI);
const ZoRTTI ZoGUIActorKeyCtrlVScroll::sRTTI("ZoGUIActorKeyCtrlVScroll", &ZoGUIActorKeyCtrlScroll::sRTTI);

ZoGUIActorKeyCtrlScroll::ZoGUIActorKeyCtrlScroll(ZoGUIControl* control)
    : ZoGUIActorKeyCtrlBase(control), mScrollable(ZoDynamicCast<ZoGUIScrollable>(control)) {}

ZoGUIActorKeyCtrlScroll::~ZoGUIActorKeyCtrlScroll() = default;

const ZoRTTI* ZoGUIActorKeyCtrlScroll::GetRTTI() const { return &sRTTI; }

void ZoGUIActorKeyCtrlScroll::Clear() {
    ZoGUIActorKeyCtrlBase::Clear();
    mValues.clear();
    mAlphas.clear();
}

bool ZoGUIActorKeyCtrlScroll::SampleValue(int32_t& value) const {
    size_t a = 0;
    size_t b = 0;
    float t = 0.0f;
    if (mValues.empty() || !KeyLookup(a, b, t) || b >= mValues.size()) {
        return false;
    }
    const double eased = std::sin(double(t) * ZoMathWrap::PIHalf);
    value = mValues[a] + int32_t(eased * double(mValues[b] - mValues[a]));
    return true;
}

bool ZoGUIActorKeyCtrlScroll::SampleAlpha(float& alpha) const {
    size_t a = 0;
    size_t b = 0;
    float t = 0.0f;
    if (mAlphas.empty() || !KeyLookup(a, b, t) || b >= mAlphas.size()) {
        return false;
    }
    alpha = mAlphas[a] + (mAlphas[b] - mAlphas[a]) * t;
    return true;
}

ZoGUIActorKeyCtrlHScroll::ZoGUIActorKeyCtrlHScroll(ZoGUIControl* control) : ZoGUIActorKeyCtrlScroll(control) {}

const ZoRTTI* ZoGUIActorKeyCtrlHScroll::GetRTTI() const { return &sRTTI; }

void ZoGUIActorKeyCtrlHScroll::UpdateControl() {
    if (!mScrollable) {
        return;
    }
    int32_t value = 0;
    if (SampleValue(value)) {
        mScrollable->SetHScrollValue(value);
    }
    float alpha = 0.0f;
    if (SampleAlpha(alpha) && alpha != mScrollable->mHScrollAlpha) {
        mScrollable->mHScrollAlpha = alpha;
        mScrollable->Redraw();
    }
}

ZoGUIActorKeyCtrlVScroll::ZoGUIActorKeyCtrlVScroll(ZoGUIControl* control) : ZoGUIActorKeyCtrlScroll(control) {}

const ZoRTTI* ZoGUIActorKeyCtrlVScroll::GetRTTI() const { return &sRTTI; }

void ZoGUIActorKeyCtrlVScroll::UpdateControl() {
    if (!mScrollable) {
        return;
    }
    int32_t value = 0;
    if (SampleValue(value)) {
        mScrollable->SetVScrollValue(value);
    }
    float alpha = 0.0f;
    if (SampleAlpha(alpha) && alpha != mScrollable->mVScrollAlpha) {
        mScrollable->mVScrollAlpha = alpha;
        mScrollable->Redraw();
    }
}
