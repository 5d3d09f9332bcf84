#pragma once

#include "PuzzleBigMapDesign.h"

namespace VeyGame {

class PuzzleWindowComp;

// The world overview page (page type 169), built through its binder PuzzleBigMapDesign. It is
// loaded and kept hidden: it binds none of its controls (its own load hook replaces the binder's, so
// mUi stays empty), handles no input and runs no frame update, so whatever its layout shows stays as
// loaded. Main thread only.
class PuzzleBigMapImpl : public PuzzleBigMapDesign {
public:
    static const ZoRTTI sRTTI;

    PuzzleBigMapImpl() = default;
    ~PuzzleBigMapImpl() override = default;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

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
