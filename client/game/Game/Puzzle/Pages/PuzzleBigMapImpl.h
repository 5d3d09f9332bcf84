#pragma once

#include "LevelBigMapsBinder.h"
#include "VeyWindow.h"

namespace VeyGame {

class PuzzleWindowComp;

// The world overview page (page type 169). It is loaded and kept hidden: it binds none of its
// controls (its own load hook replaces the window's), handles no input and runs no frame update,
// so whatever its layout shows stays as loaded. Main thread only.
class PuzzleBigMapImpl : public VeyWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kLayout = LevelBigMapsBinder::kLayout;

    PuzzleBigMapImpl() = default;
    ~PuzzleBigMapImpl() override = default;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads the layout into the desktop; null when it cannot be loaded.
    static ZoGUIWindow* CreateInstance() { return LoadTopWindow(kLayout, &PuzzleBigMapImpl::Create); }
    // The desktop's factory.
    static ZoGUIWindow* Create() { return new PuzzleBigMapImpl(); }

    void Update(float) override {}
    void OnLoadChildren(ZoGUIEventArgs&) override {}
    void OnEventMouseDown(ZoGUIEventArgs&) override {}
    void OnEventMouseRise(ZoGUIEventArgs&) override {}
    void OnEventMouseDrag(ZoGUIEventArgs&) override {}
    void OnEventAnimStop(ZoGUIEventArgs&) override {}
    void OnEventButtonClick(ZoGUIEventArgs&) override {}

    // The level-mode window component that fetched the page; written by it, never read here.
    PuzzleWindowComp* mPuzzleWindowComp = nullptr;
};

}  // namespace VeyGame
