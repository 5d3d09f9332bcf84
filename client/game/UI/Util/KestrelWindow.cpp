/*
 * Routes toolkit events to handlers that pages register per event and control. Each OnEvent hook
 * passes its own event id to OnEventCallback, which looks up the event, then the sender, and calls
 * the handler found there. The two-level registry owns both its inner maps and the handlers, and
 * the destructor releases them. Showing, hiding and button clicks do extra work around the lookup;
 * the other hooks only forward.
 */
#include "KestrelWindow.h"

#include "TextureManager.h"

namespace VeyGame {

const ZoRTTI KestrelWindow::sRTTI("KestrelWindow", &ZoGUIWindow::sRTTI);

// The registry holds raw pointers, so destroying the map alone would free neither the handlers nor
// the inner maps.
KestrelWindow::~KestrelWindow() { ReleaseAllCallbacks(); }

// Takes ownership of the handler. One handler object must be bound to one pair only, since each
// entry deletes its own pointer on release.
void KestrelWindow::RegisterCtrlHandler(unsigned long eventId, ZoGUIControl* control, ZoGUIEventHandler* handler) {
    // A reference to the stored pointer: an event id seen for the first time gets a null slot
    // here, and the assignment below fills it in place. Inner maps in the registry are therefore
    // never null.
    HandlerMap*& inner = mHandlers[eventId];
    if (inner == nullptr) {
        inner = new HandlerMap();
    }
    auto found = inner->find(control);
    if (found == inner->end()) {
        inner->emplace(control, handler);
        return;
    }
    // One handler per pair: the new one replaces the old.
    if (found->second != handler) {
        // Registering the same pointer again skips this delete, which would otherwise leave the
        // entry pointing at a freed handler.
        delete found->second;
    }
    found->second = handler;
}

// Matches the sender by its exact address, with no search through its parents. The handler must
// stay registered until its call returns, since replacing or releasing it deletes the object.
void KestrelWindow::OnEventCallback(unsigned long eventId, ZoGUIEventArgs& args) {
    if (mHandlers.empty()) {
        return;
    }
    // Uses find rather than the index operator, so that events nobody listens to add no empty
    // entries.
    auto inner = mHandlers.find(eventId);
    if (inner == mHandlers.end()) {
        return;
    }
    auto entry = inner->second->find(args.mSender);
    if (entry == inner->second->end() || entry->second == nullptr) {
        return;
    }
    (*entry->second)(args);
}

void KestrelWindow::ReleaseAllCallbacks() {
    for (auto& inner : mHandlers) {
        for (auto& entry : *inner.second) {
            delete entry.second;
        }
        delete inner.second;
    }
    // Emptying the registry makes a second release harmless, as when a page releases its handlers
    // early and the destructor runs later.
    mHandlers.clear();
}

void KestrelWindow::Notify(KestrelCtrlMsg, void*) {}

// Counts entries, so a pair bound to a null handler is included.
size_t KestrelWindow::HandlerCount(unsigned long eventId) const {
    auto inner = mHandlers.find(eventId);
    return inner == mHandlers.end() ? 0 : inner->second->size();
}

// Like the other plain forwarders, this does not call the toolkit window's own hook; a page that
// overrides one must call this class's version to keep its registered handlers working.
void KestrelWindow::OnEventActivate(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_Activate, a); }
void KestrelWindow::OnEventDeactive(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_Deactive, a); }

void KestrelWindow::OnEventShow(ZoGUIEventArgs& a) {
    OnEventCallback(ZoGUIEvent_Show, a);
    // Child controls' show events arrive here as well; the sender test lets only the window's own
    // showing reach the texture manager, after the page's handler has run.
    if (a.mSender == this && TextureManager::sInstance != nullptr) {
        TextureManager::sInstance->OnShowWindow(mName);
    }
}

void KestrelWindow::OnEventHide(ZoGUIEventArgs& a) {
    OnEventCallback(ZoGUIEvent_Hide, a);
    // The same order as on showing: the page's hide handler runs before the texture manager is
    // told.
    if (a.mSender == this && TextureManager::sInstance != nullptr) {
        TextureManager::sInstance->OnHideWindow(mName, true);
    }
}

void KestrelWindow::OnEventRenderBack(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_RenderBack, a); }
void KestrelWindow::OnEventRenderFore(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_RenderFore, a); }
void KestrelWindow::OnEventRenderTail(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_RenderTail, a); }
void KestrelWindow::OnEventGainFocus(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_GainFocus, a); }
void KestrelWindow::OnEventLostFocus(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_LostFocus, a); }
void KestrelWindow::OnEventLostCatch(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_LostCatch, a); }
void KestrelWindow::OnEventGainCatch(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_GainCatch, a); }
void KestrelWindow::OnEventMouseDown(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_MouseDown, a); }
void KestrelWindow::OnEventMouseRise(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_MouseRise, a); }
void KestrelWindow::OnEventMouseDrag(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_MouseDrag, a); }
void KestrelWindow::OnEventMouseClick(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_MouseClick, a); }
void KestrelWindow::OnEventDragItem(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_DragItem, a); }
void KestrelWindow::OnEventDragOver(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_DragOver, a); }
void KestrelWindow::OnEventDragDrop(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_DragDrop, a); }
void KestrelWindow::OnEventAnimPlay(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_AnimPlay, a); }
void KestrelWindow::OnEventAnimStop(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_AnimStop, a); }
void KestrelWindow::OnEventAnimFire(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_AnimFire, a); }

void KestrelWindow::OnEventButtonClick(ZoGUIEventArgs& a) {
    // The base goes first, so a page's handler sees the window as the toolkit's click handling
    // left it.
    ZoGUIWindow::OnEventButtonClick(a);
    OnEventCallback(ZoGUIEvent_ButtonClick, a);
}

void KestrelWindow::OnEventToggleClick(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_ToggleClick, a); }
void KestrelWindow::OnEventSwitchChanged(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_SwitchChanged, a); }
void KestrelWindow::OnEventSliderChanged(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_SliderChanged, a); }
void KestrelWindow::OnEventSwiperChanged(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_SwiperChanged, a); }
void KestrelWindow::OnEventRadioBoxChanged(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_RadioBoxChanged, a); }
void KestrelWindow::OnEventCheckBoxChanged(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_CheckBoxChanged, a); }
void KestrelWindow::OnEventEditBoxTextChanged(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_EditBoxTextChanged, a); }
void KestrelWindow::OnEventEditBoxEnter(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_EditBoxEnter, a); }
void KestrelWindow::OnEventVScrollChanged(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_VScrollChanged, a); }
void KestrelWindow::OnEventHScrollChanged(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_HScrollChanged, a); }
void KestrelWindow::OnEventProgressChanged(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_ProgressChanged, a); }
void KestrelWindow::OnEventProgressDone(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_ProgressDone, a); }
void KestrelWindow::OnEventListBoxSelection(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_ListBoxSelection, a); }
void KestrelWindow::OnEventListBoxItemShow(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_ListBoxItemShow, a); }
void KestrelWindow::OnEventListBoxHeadShow(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_ListBoxHeadShow, a); }
void KestrelWindow::OnEventListBoxTailShow(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_ListBoxTailShow, a); }
void KestrelWindow::OnEventCameraDone(ZoGUIEventArgs& a) { OnEventCallback(ZoGUIEvent_CameraDone, a); }

}  // namespace VeyGame
