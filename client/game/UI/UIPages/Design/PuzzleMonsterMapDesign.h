#pragma once

#include "VeyWindow.h"

// The layout binder of the level map pages: the activity map (page type 158) so far.
class PuzzleMonsterMapDesign : public VeyGame::VeyWindow {
public:
    inline static const ZoRTTI sRTTI{"PuzzleMonsterMapDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kActivityLayout = "UI/Layout/LevelActivity/LevelMapActivity30.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Loads layout into the desktop, hidden, as an activity map when activity is set; null when it
    // cannot be loaded.
    static ZoGUIWindow* CreateInstance(const char* layout, bool activity);
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();

    // Set for the activity map.
    bool mIsActivityMap = false;
};
