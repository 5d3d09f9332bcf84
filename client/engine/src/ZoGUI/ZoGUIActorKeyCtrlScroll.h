#pragma once

#include <cstdint>
#include <vector>

#include "ZoGUIActorKeyCtrl.h"

class ZoGUIScrollable;

// Animates one axis of a scrollable: either its scroll value (eased by sin(t * pi/2), whole pixels)
// or its bar alpha (linear). An animation fills only one of the two channels.
class ZoGUIActorKeyCtrlScroll : public ZoGUIActorKeyCtrlBase {
public:
    static const ZoRTTI sRTTI;

    // control: not owned; the owning scrollable (any other control leaves mScrollable null).
    explicit ZoGUIActorKeyCtrlScroll(ZoGUIControl* control);
    ~ZoGUIActorKeyCtrlScroll() override;

    const ZoRTTI* GetRTTI() const override;
    void Clear() override;

    // True while playing a scroll-value animation (a fling or a bounce, not a fade).
    bool WasScrolling() const { return mPlay && !mValues.empty(); }

    ZoGUIScrollable* mScrollable;
    std::vector<int32_t> mValues;
    std::vector<float> mAlphas;

protected:
    // The channels' values at the current frame; false for a channel that does not apply.
    bool SampleValue(int32_t& value) const;
    bool SampleAlpha(float& alpha) const;
};

// The horizontal value and bar alpha.
class ZoGUIActorKeyCtrlHScroll : public ZoGUIActorKeyCtrlScroll {
public:
    static const ZoRTTI sRTTI;

    explicit ZoGUIActorKeyCtrlHScroll(ZoGUIControl* control);
    const ZoRTTI* GetRTTI() const override;
    void UpdateControl() override;
};

// The vertical value and bar alpha.
class ZoGUIActorKeyCtrlVScroll : public ZoGUIActorKeyCtrlScroll {
public:
    static const ZoRTTI sRTTI;

    explicit ZoGUIActorKeyCtrlVScroll(ZoGUIControl* control);
    const ZoRTTI* GetRTTI() const override;
    void UpdateControl() override;
};
