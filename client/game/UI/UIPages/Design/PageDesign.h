#pragma once

#include "VeyWindow.h"

namespace VeyGame {

// The base of a page whose controls the build's binder finds: Controls is the controls' struct written
// from the page's description (it names the layout, Controls::kLayout), Page the page class the
// desktop makes. A description that names its page's binder class (binder=) gets that class written
// on this base, and the page derives from it: CreateInstance loads the layout with Create, which
// makes the page, as the window's factory. The page reads its controls as mUi's members. When the layout lacks one of
// them, or has it of another class, the load fails with one log line naming it and no page is made.
template <class Controls, class Page>
class BoundPage : public VeyWindow {
public:
    using Binding = Controls;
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
