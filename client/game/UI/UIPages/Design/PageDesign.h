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

}  // namespace VeyGame
