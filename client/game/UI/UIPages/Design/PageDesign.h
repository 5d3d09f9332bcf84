#pragma once

#include "VeyWindow.h"

namespace VeyGame {

// The layout binder of a page whose page class binds its own controls: Binder names the layout
// (Binder::kLayout) and Page is the window the desktop makes for it. Binders derive from it with
// themselves as Binder.
template <class Binder, class Page>
class PageDesign : public VeyWindow {
public:
    // Loads the layout into the desktop, hidden; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance() { return LoadTopWindow(Binder::kLayout, &PageDesign::Create); }
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create() { return new Page(); }
};

// The base of a page whose controls the build's binder finds: Controls is the binder written from
// the page's description (it names the layout, Controls::kLayout), Page the page class the desktop
// makes. The page reads its controls as mUi's members. When the layout lacks one of them, or has it
// of another class, the load fails with one log line naming it and no page is made.
template <class Controls, class Page>
class BoundPage : public VeyWindow {
public:
    static constexpr const char* kLayout = Controls::kLayout;

    static ZoGUIWindow* CreateInstance() { return LoadTopWindow(Controls::kLayout, &BoundPage::Create); }
    static ZoGUIWindow* Create() { return new Page(); }

    // The window base's loading and fitting, the binding, then the page's own OnBound.
    void OnLoadChildren(ZoGUIEventArgs& args) override {
        VeyWindow::OnLoadChildren(args);
        if (!mUi.Bind(this)) {
            FailLoad();
            return;
        }
        OnBound();
    }

protected:
    // What the page does once its controls are bound: its handlers, and what the description
    // cannot say. Not called when the binding failed.
    virtual void OnBound() {}

    Controls mUi;
};

}  // namespace VeyGame
