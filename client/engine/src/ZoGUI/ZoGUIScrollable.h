#pragma once

#include <cstdint>
#include <string>

#include "ZoGUIControl.h"
#include "ZoGUITemplated.h"

class ZoGUIActorKeyCtrlHScroll;
class ZoGUIActorKeyCtrlVScroll;
class ZoGUITemplateStore;

// The arguments of VScrollChanged and HScrollChanged: sender = the scrollable, the new value.
class ZoGUIScrollEventArgs : public ZoGUIEventArgs {
public:
    ZoGUIScrollEventArgs(ZoGUIControl* sender, int32_t value) : ZoGUIEventArgs(sender, 0, 0), mValue(value) {}

    int32_t mValue;
};

// A control that scrolls its children: every child's scroll offset is the current value pair, the
// touches that bubble up from descendants drag the content (damped to half beyond an edge), a quick
// release flings it on, values out of range spring back, and optional bars fade after use.
// Values are whole pixels (the content moved up and left).
class ZoGUIScrollable : public ZoGUIControl {
public:
    static const ZoRTTI sRTTI;

    ZoGUIScrollable();
    explicit ZoGUIScrollable(ZoGUIWindow* window);
    ~ZoGUIScrollable() override;

    const ZoRTTI* GetRTTI() const override;

    void LoadXmlProperty(TiXmlNode* node) override;
    void SaveXmlProperty(TiXmlNode* node) override;
    bool LoadBinProperty(ZoStream* stream) override;
    void SaveBinProperty(ZoStream* stream) override;
    void CloningProperty(ZoGUIControl* control) override;
    void OnClientSZChanged(ZoGUIEventArgs& args) override;
    void OnRenderSZChanged(ZoGUIEventArgs& args) override;
    void OnClientPDChanged(ZoGUIEventArgs& args) override;
    void UpdateSelf(float seconds) override;
    void RenderTail() override;
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventMouseDrag(ZoGUIEventArgs& args) override;
    void OnEventVScrollChanged(ZoGUIEventArgs& args) override;
    void OnEventHScrollChanged(ZoGUIEventArgs& args) override;

    // Maxima = client size - render size per axis, in whole pixels.
    virtual void UpdateScrollRange();

    // Clamped to [min, max] only with hard edges; raises VScrollChanged when the value changes.
    void SetVScrollValue(long value);
    // Clamped to [0, max] only with hard edges; raises HScrollChanged when the value changes.
    void SetHScrollValue(long value);
    // Moves the value up to the new minimum when it lies at or below it.
    void SetVMinScrollValue(long value);
    // Eased animation to target over steps key frames; a target beyond [min, max] is cut five steps
    // past the crossing of the bound.
    void SetVScrollValueAnim(long target, long steps, long min, long max);
    void SetHScrollValueAnim(long target, long steps, long min, long max);
    // Fades the bar from 1 to 0 over 15 key frames.
    void SetVScrollAlphaAnim();
    void SetHScrollAlphaAnim();

    bool mVScrollAutoHide;
    bool mHScrollAutoHide;
    bool mVScrollSoft;
    bool mHScrollSoft;
    ZoGUIFrameRef mVScrollBarFrame;
    ZoGUIFrameRef mVScrollMidFrame;
    ZoGUIFrameRef mHScrollBarFrame;
    ZoGUIFrameRef mHScrollMidFrame;
    bool mVScrollEnable;
    bool mHScrollEnable;
    float mVScrollAlpha;
    float mHScrollAlpha;
    int32_t mVMinScrollValue;
    int32_t mVScrollValue;
    int32_t mHScrollValue;
    int32_t mVMaxScrollValue;
    int32_t mHMaxScrollValue;
    // Finger movement and seconds since the fling measurement started; seconds since the last move.
    ZoVector2 mDragSum;
    float mDragTime;
    float mIdleTime;
    int32_t mFlingSteps;
    int32_t mBounceSteps;
    int32_t mFlingDivisor;
    ZoGUIActorKeyCtrlHScroll* mHScrollCtrl;  // owned
    ZoGUIActorKeyCtrlVScroll* mVScrollCtrl;  // owned

protected:
    // True when the desktop's catch control is this control or lies inside it.
    bool WasHeld() const;

private:
    void Initialize(ZoGUIWindow* window);
    // Springs a value outside [min, max] back; returns false when the value was in range.
    bool BounceH();
    bool BounceV();
};

// The scrollable of layouts: vertical only, its client size following the extent of its children.
class ZoGUIScrollPanel : public ZoGUITemplated<ZoGUIScrollPanel, ZoGUIScrollable> {
public:
    static const ZoRTTI sRTTI;

    ZoGUIScrollPanel();
    ~ZoGUIScrollPanel() override;

    const ZoRTTI* GetRTTI() const override;
    static ZoGUIControl* NewControl();

    // This class's templates.
    static ZoGUITemplateStore& sTemplateStore();

    // Grows the client size to the children's extent plus padding (at least the render size).
    void UpdateInvalid() override;
};
