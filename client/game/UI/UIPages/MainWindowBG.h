#pragma once

#include "MainWindowBGUI.h"
#include "PanelType.h"

namespace VeyGame {

class MainWindowComp;

// The lobby's background page (page type 23): lies behind the lobby with the background picture
// and the cat picture. Main thread only.
class MainWindowBG : public MainWindowBGUI {
public:
    inline static const ZoRTTI sRTTI{"MainWindowBG", &VeyWindow::sRTTI};
    static constexpr PanelType kPanelType = PanelType_MainWindowBG;
    // Where the background picture's module files lie: its left part's and its right edge's.
    static constexpr const char* kModuleFolder = "UI/Module/Menu/";
    static constexpr const char* kModuleFile = "game_out_bg.zoModule";
    static constexpr const char* kEdgeModuleFile = "game_out_bg_edge.zoModule";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Makes the cat visible when it is hidden, whatever the flag: once shown the cat stays.
    void SetCatAnim(bool on);

    // The lobby's controller while it holds the page; not owned.
    MainWindowComp* mMainWindowComp = nullptr;

protected:
    // The background modules are fetched so that they are in memory when the page shows; a missing
    // module only loads later, when first drawn.
    void OnBound() override;
};

}  // namespace VeyGame
