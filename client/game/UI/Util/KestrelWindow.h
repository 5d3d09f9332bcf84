#pragma once

#include <cstdint>
#include <map>

#include "ZoGUIEvent.h"
#include "ZoGUIWindow.h"

namespace VeyGame {

// Notices the page registry passes to the visible pages.
enum KestrelCtrlMsg : std::int32_t {
    KestrelCtrlMsg_ShareSucceeded = 1,
    KestrelCtrlMsg_ShareFailed = 2,
};

// The base of every game page: a toolkit window in which a page binds one handler to one event
// of one control, instead of overriding the hook and testing the sender itself. Main thread only.
class KestrelWindow : public ZoGUIWindow {
public:
    static const ZoRTTI sRTTI;

    KestrelWindow() = default;
    // Deletes every registered handler before the toolkit window goes.
    ~KestrelWindow() override;
    KestrelWindow(const KestrelWindow&) = delete;
    KestrelWindow& operator=(const KestrelWindow&) = delete;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Binds handler to (eventId, control); the window owns the handler from now on. A handler
    // bound to the same pair before is deleted. A null handler may be stored and is skipped.
    void RegisterCtrlHandler(unsigned long eventId, ZoGUIControl* control, ZoGUIEventHandler* handler);
    // Calls the handler bound to (eventId, the sender of args), when there is one.
    void OnEventCallback(unsigned long eventId, ZoGUIEventArgs& args);
    // Deletes every handler and empties the registry.
    void ReleaseAllCallbacks();
    // A game-wide notice from the page registry; data may be null. The base ignores it.
    virtual void Notify(KestrelCtrlMsg msg, void* data);

    // The number of handlers bound to eventId (tests and diagnostics).
    size_t HandlerCount(unsigned long eventId) const;

    void OnEventActivate(ZoGUIEventArgs& args) override;
    void OnEventDeactive(ZoGUIEventArgs& args) override;
    // Also marks this window's textures as in use when the window itself is shown.
    void OnEventShow(ZoGUIEventArgs& args) override;
    // Also lets this window's textures go when the window itself is hidden.
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventRenderBack(ZoGUIEventArgs& args) override;
    void OnEventRenderFore(ZoGUIEventArgs& args) override;
    void OnEventRenderTail(ZoGUIEventArgs& args) override;
    void OnEventGainFocus(ZoGUIEventArgs& args) override;
    void OnEventLostFocus(ZoGUIEventArgs& args) override;
    void OnEventLostCatch(ZoGUIEventArgs& args) override;
    void OnEventGainCatch(ZoGUIEventArgs& args) override;
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void OnEventMouseDrag(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventDragItem(ZoGUIEventArgs& args) override;
    void OnEventDragOver(ZoGUIEventArgs& args) override;
    void OnEventDragDrop(ZoGUIEventArgs& args) override;
    void OnEventAnimPlay(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventAnimFire(ZoGUIEventArgs& args) override;
    // The toolkit window's own click handling (its hide control) runs first.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventToggleClick(ZoGUIEventArgs& args) override;
    void OnEventSwitchChanged(ZoGUIEventArgs& args) override;
    void OnEventSliderChanged(ZoGUIEventArgs& args) override;
    void OnEventSwiperChanged(ZoGUIEventArgs& args) override;
    void OnEventRadioBoxChanged(ZoGUIEventArgs& args) override;
    void OnEventCheckBoxChanged(ZoGUIEventArgs& args) override;
    void OnEventEditBoxTextChanged(ZoGUIEventArgs& args) override;
    void OnEventEditBoxEnter(ZoGUIEventArgs& args) override;
    void OnEventVScrollChanged(ZoGUIEventArgs& args) override;
    void OnEventHScrollChanged(ZoGUIEventArgs& args) override;
    void OnEventProgressChanged(ZoGUIEventArgs& args) override;
    void OnEventProgressDone(ZoGUIEventArgs& args) override;
    void OnEventListBoxSelection(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;
    void OnEventListBoxHeadShow(ZoGUIEventArgs& args) override;
    void OnEventListBoxTailShow(ZoGUIEventArgs& args) override;
    void OnEventCameraDone(ZoGUIEventArgs& args) override;

private:
    using HandlerMap = std::map<ZoGUIControl*, ZoGUIEventHandler*>;
    // Event id -> (control -> handler); owns the inner maps and the handlers.
    std::map<unsigned long, HandlerMap*> mHandlers;
};

}  // namespace VeyGame
