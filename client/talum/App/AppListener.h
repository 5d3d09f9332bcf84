#pragma once

#include <cstdint>

#include "Core/AllocObject.h"

namespace Talum {

// The game's hooks around every stage of the application's frame, display and touch handling.
// Every hook does nothing by default and IsAppEnd answers false. Touch positions are game points.
class AppListener : public AllocObject<StdAlloc> {
public:
    AppListener() : mPaused(false) {}
    virtual ~AppListener() {}

    virtual void OnCreateManagers() {}
    virtual void OnReleaseManagers() {}
    virtual void OnInitialize() {}
    virtual void OnDestroy() {}
    virtual void OnRegisterComponentPrototype() {}
    virtual void BeforeUpdateInput(float seconds) { (void)seconds; }
    virtual void AfterUpdateInput(float seconds) { (void)seconds; }
    virtual void BeforeUpdateAI(float seconds) { (void)seconds; }
    virtual void AfterUpdateAI(float seconds) { (void)seconds; }
    // Once per fixed physics step, with the step.
    virtual void BeforeUpdatePhys(float step) { (void)step; }
    virtual void AfterUpdatePhys(float step) { (void)step; }
    virtual void BeforeUpdateTransform(float seconds) { (void)seconds; }
    virtual void AfterUpdateTransform(float seconds) { (void)seconds; }
    virtual void BeforeUpdateDisplay(float seconds) { (void)seconds; }
    virtual void AfterUpdateDisplay(float seconds) { (void)seconds; }
    virtual void BeforeUpdateHUD(float seconds) { (void)seconds; }
    virtual void AfterUpdateHUD(float seconds) { (void)seconds; }
    virtual void BeforeDisplay() {}
    virtual void AfterDisplay() {}
    virtual void DisplayAboveUI() {}
    virtual void BeforeHUD() {}
    virtual void AfterHUD() {}
    // Type 0 down, 1 move, 2 up. True when the game consumed the touch: the framework's
    // interaction manager then does not see it.
    virtual bool BeforeProcessInput(uint16_t type, uint32_t id, int16_t x, int16_t y, int16_t prevX, int16_t prevY) {
        (void)type, (void)id, (void)x, (void)y, (void)prevX, (void)prevY;
        return false;
    }
    virtual void AfterProcessInput(uint16_t type, uint32_t id, int16_t x, int16_t y, int16_t prevX, int16_t prevY) {
        (void)type, (void)id, (void)x, (void)y, (void)prevX, (void)prevY;
    }
    // Asked at the end of every update.
    virtual bool IsAppEnd() { return false; }

    // While true the input, AI and physics managers are skipped and touches make no framework
    // events; the hooks still run.
    bool mPaused;
};

}  // namespace Talum
