#pragma once

#include "VeyWindow.h"

namespace VeyGame {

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
