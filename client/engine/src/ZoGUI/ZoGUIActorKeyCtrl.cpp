#include "ZoGUIActorKeyCtrl.h"

#include <cmath>

#include "ZoGUIControl.h"
#include "ZoMathWrap.h"

const ZoRTTI ZoGUIActorKeyCtrlMove::sRTTI("ZoGUIActorKeyCtrlMove", &ZoObjectRef::sRTTI);

namespace {

float Mix(float a, float b, float t) { return a + (b - a) * t; }
ZoVector2 Mix(const ZoVector2& a, const ZoVector2& b, float t) { return ZoVector2(Mix(a.x, b.x, t), Mix(a.y, b.y, t)); }
ZoVector3 Mix(const ZoVector3& a, const ZoVector3& b, float t) {
    return ZoVector3(Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t));
}
ZoColor Mix(const ZoColor& a, const ZoColor& b, float t) {
    return ZoColor(Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t));
}
ZoGUIUnitVec2 Mix(const ZoGUIUnitVec2& a, const ZoGUIUnitVec2& b, float t) {
    return ZoGUIUnitVec2(Mix(a.x.k, b.x.k, t), Mix(a.x.b, b.x.b, t), Mix(a.y.k, b.y.k, t), Mix(a.y.b, b.y.b, t));
}

// The channel's value between keys a and b; false when the channel does not hold both keys.
template <class T>
bool Sample(const std::vector<T>& channel, size_t a, size_t b, float t, T& out) {
    if (channel.empty() || a >= channel.size() || b >= channel.size()) {
        return false;
    }
    out = Mix(channel[a], channel[b], t);
    return true;
}

}  // namespace

ZoGUIActorKeyCtrlBase::ZoGUIActorKeyCtrlBase(ZoGUIControl* control)
    : mLoop(false), mSoft(false), mPlay(false), mCurrFrame(0), mPrevTime(0), mElapsed(0), mControl(control) {}

ZoGUIActorKeyCtrlBase::~ZoGUIActorKeyCtrlBase() = default;

void ZoGUIActorKeyCtrlBase::Reset() {
    mPlay = false;
    mCurrFrame = 0;
    mPrevTime = 0;
    mElapsed = 0;
}

void ZoGUIActorKeyCtrlBase::Clear() {
    Reset();
    mOnPlay.reset();
    mOnStop.reset();
    mOnLoop.reset();
    mKeyFrames.clear();
    mLoop = false;
    mSoft = false;
}

void ZoGUIActorKeyCtrlBase::Call(const std::shared_ptr<ZoGUIEventHandler>& handler) {
    // A copy of the pointer keeps the handler alive while it runs, even when it clears the
    // controller's handlers.
    std::shared_ptr<ZoGUIEventHandler> running = handler;
    if (running) {
        ZoGUIAnimEventArgs args(mControl, nullptr, 0);
        (*running)(args);
    }
}

void ZoGUIActorKeyCtrlBase::SetPlay(bool play) {
    if (mPlay == play) {
        return;
    }
    mPlay = play;
    Call(play ? mOnPlay : mOnStop);
}

void ZoGUIActorKeyCtrlBase::Update(float seconds) {
    if (!mPlay) {
        return;
    }
    const float step = seconds > 0.0f ? seconds * 1000.0f : 0.0f;
    mPrevTime = mElapsed;
    mElapsed += step >= 4294967295.0f ? 0xFFFFFFFFu - mElapsed : uint32_t(step);
    mCurrFrame = mElapsed / kFrameMS;
    const uint32_t last = mKeyFrames.empty() ? 0 : mKeyFrames.back();
    if (mCurrFrame > last) {
        UpdateControl();
        mPlay = mLoop;
        mCurrFrame = 0;
        mPrevTime = 0;
        mElapsed = 0;
        Call(mPlay ? mOnLoop : mOnStop);
    }
    if (mPlay) {
        UpdateControl();
    }
}

bool ZoGUIActorKeyCtrlBase::KeyLookup(size_t& a, size_t& b, float& t) const {
    if (mKeyFrames.empty() || mKeyFrames.front() > mCurrFrame) {
        return false;
    }
    a = 0;
    while (a + 1 < mKeyFrames.size() && mKeyFrames[a + 1] <= mCurrFrame) {
        ++a;
    }
    if (a + 1 >= mKeyFrames.size()) {
        b = a;
        t = 1.0f;
        return true;
    }
    b = a + 1;
    t = float(mCurrFrame - mKeyFrames[a]) / float(mKeyFrames[b] - mKeyFrames[a]);
    return true;
}

float ZoGUIActorKeyCtrlBase::Ease(float t) const { return mSoft ? float(std::sin(double(t) * ZoMathWrap::PIHalf)) : t; }

ZoGUIActorKeyCtrlMove::ZoGUIActorKeyCtrlMove(ZoGUIControl* control) : ZoGUIActorKeyCtrlBase(control) {}

ZoGUIActorKeyCtrlMove::~ZoGUIActorKeyCtrlMove() = default;

const ZoRTTI* ZoGUIActorKeyCtrlMove::GetRTTI() const { return &sRTTI; }

void ZoGUIActorKeyCtrlMove::Clear() {
    ZoGUIActorKeyCtrlBase::Clear();
    mTrans.clear();
    mScale.clear();
    mAlpha.clear();
    mColor.clear();
    mAngle.clear();
}

void ZoGUIActorKeyCtrlMove::SetActorKeyVec(const ZoGUIActorKeyData& keys) {
    mSoft = keys.mSoft;
    mLoop = keys.mLoop;
    mKeyFrames = keys.mFrame;
    mTrans = keys.mTrans;
    mScale = keys.mScale;
    mAlpha = keys.mAlpha;
    mColor = keys.mColor;
    mAngle = keys.mAngle;
}

void ZoGUIActorKeyCtrlMove::UpdateControl() {
    ZoGUIControl* control = mControl;
    size_t a = 0;
    size_t b = 0;
    float t = 0.0f;
    if (!control || !KeyLookup(a, b, t)) {
        return;
    }
    t = Ease(t);
    ZoGUIUnitVec2 position;
    if (Sample(mTrans, a, b, t, position)) {
        if (control->mAlignHorz != 0) {
            position.x = control->mRenderPT.x;
        }
        if (control->mAlignVert != 0) {
            position.y = control->mRenderPT.y;
        }
        if (position != control->mRenderPT) {
            control->mRenderPT = position;
            ZoGUIEventArgs args(control, 0, 0);
            control->OnRenderPTChanged(args);
        }
    }
    ZoColor color;
    if (Sample(mColor, a, b, t, color) && color != control->mColor) {
        control->mColor = color;
        control->RecalcRecur();
    }
    float alpha = 0.0f;
    if (Sample(mAlpha, a, b, t, alpha) && alpha != control->mAlpha) {
        control->mAlpha = alpha;
        control->RecalcRecur();
    }
    ZoVector2 scale;
    if (Sample(mScale, a, b, t, scale) && scale != control->mScale) {
        control->mScale = scale;
        control->RecalcRecur();
    }
    ZoVector3 angle;
    if (Sample(mAngle, a, b, t, angle) && angle != control->mAngle) {
        control->mAngle = angle;
        control->RecalcRecur();
    }
}
