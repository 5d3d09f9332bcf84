#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ZoColor.h"
#include "ZoGUIActorKeyData.h"
#include "ZoGUIEvent.h"
#include "ZoGUIUnit.h"
#include "ZoObjectRef.h"
#include "ZoVector2.h"
#include "ZoVector3.h"

class ZoGUIControl;

// Plays a set of timed keys (frames of 33 ms) on a control. The handlers are called with animation
// arguments (sender = the control, the rest zero). A handler that clears or replaces the
// controller's handlers during its own call stays alive until that call returns.
class ZoGUIActorKeyCtrlBase : public ZoObjectRef {
public:
    static constexpr uint32_t kFrameMS = 33;

    // control: not owned; the owner of the controller.
    explicit ZoGUIActorKeyCtrlBase(ZoGUIControl* control);
    ~ZoGUIActorKeyCtrlBase() override;

    // Stopped, clock at 0.
    virtual void Reset();
    // Reset, handlers dropped, keys emptied, both flags false.
    virtual void Clear();
    // Advances the clock while playing and applies the keys; see the .cpp.
    virtual void Update(float seconds);
    // Applies the values at the current frame to the control.
    virtual void UpdateControl() = 0;

    // Starts or stops; the play or stop handler runs when the state changes.
    void SetPlay(bool play);
    bool WasPlay() const { return mPlay; }

    // Handlers are owned by the controller.
    void SetPlayHandler(ZoGUIEventHandler* handler) { mOnPlay.reset(handler); }
    void SetStopHandler(ZoGUIEventHandler* handler) { mOnStop.reset(handler); }
    void SetLoopHandler(ZoGUIEventHandler* handler) { mOnLoop.reset(handler); }

    bool mLoop;
    bool mSoft;
    bool mPlay;
    uint32_t mCurrFrame;
    // Milliseconds.
    uint32_t mPrevTime;
    uint32_t mElapsed;
    ZoGUIControl* mControl;
    std::vector<uint32_t> mKeyFrames;

protected:
    // The keys around the current frame: false when none applies (no keys, or before the first);
    // otherwise a and b (b == a at the end) and the interpolation factor t.
    bool KeyLookup(size_t& a, size_t& b, float& t) const;
    // t eased by sin(t * pi/2) when Soft is set.
    float Ease(float t) const;

private:
    void Call(const std::shared_ptr<ZoGUIEventHandler>& handler);

    std::shared_ptr<ZoGUIEventHandler> mOnPlay;
    std::shared_ptr<ZoGUIEventHandler> mOnStop;
    std::shared_ptr<ZoGUIEventHandler> mOnLoop;
};

// Moves, scales, fades, recolours and turns its control by a key set.
class ZoGUIActorKeyCtrlMove : public ZoGUIActorKeyCtrlBase {
public:
    static const ZoRTTI sRTTI;

    explicit ZoGUIActorKeyCtrlMove(ZoGUIControl* control);
    ~ZoGUIActorKeyCtrlMove() override;

    const ZoRTTI* GetRTTI() const override;

    void Clear() override;
    // Each non-empty channel, in the order positions, colours, alphas, scales, angles, only when
    // the value differs from the control's.
    void UpdateControl() override;

    // Copies the flags, the key frames and the channels; handlers and clock stay.
    void SetActorKeyVec(const ZoGUIActorKeyData& keys);

    std::vector<ZoGUIUnitVec2> mTrans;
    std::vector<ZoVector2> mScale;
    std::vector<float> mAlpha;
    std::vector<ZoColor> mColor;
    std::vector<ZoVector3> mAngle;
};
