#pragma once

#include "VeyWindow.h"

// How the page registry builds the scrolling level map (page type 159) from its layout.
class PuzzleScrollMapDesign {
public:
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelScrollMap.zoLayout";

    // Loads layout into the desktop, hidden; null when it cannot be loaded. The flag marks an
    // activity map, which the scroll map never is.
    static ZoGUIWindow* CreateInstance(const char* layout, bool activity);
    // The desktop's factory: the page's behaviour class.
    static ZoGUIWindow* Create();
};
