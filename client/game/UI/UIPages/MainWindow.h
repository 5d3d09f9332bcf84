#pragma once

#include "KestrelWindow.h"
#include "PanelType.h"

namespace VeyGame {

// The lobby page. The registry builds no page of this type yet; what the player's systems set on
// it is kept for when it does.
class MainWindow : public KestrelWindow {
public:
    static const ZoRTTI sRTTI;
    static constexpr PanelType kPanelType = 6;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Set when a pet tutorial stage completes: the next show of the main page runs the lobby's
    // start-up prompts again and clears it.
    bool mCheckPreRankOnShow = false;
};

}  // namespace VeyGame
