#pragma once

#include <cstdint>

class ZoGUIControl;

namespace VeyGame {

// The state of the gift message's confirm button: 0 ready to open, 1 another box, 2 done.
using GiftButtonState = int;

// The activity gift-box flow over a panel of the owning page (the page owns the controller; the
// panel is not owned). So far it knows its panel, tells a click on it, and counts the boxes it was
// asked to open; the scene controllers call its two class operations when a box was claimed.
// Main thread only.
class GiftController {
public:
    GiftController(ZoGUIControl* panel, int kind) : mPanel(panel), mKind(kind) {}

    // 1 when the control is the gift panel or lies inside it, else 0.
    int CheckGiftBoxClicked(const ZoGUIControl* control) const;
    // Opens gift box n.
    void OpenGiftBox(int n) {
        mLastOpened = n;
        ++mOpened;
    }
    // Redraws the panel for the current activity box; so far it counts the redraws.
    void RefreshGiftBox() { ++mRefreshed; }

    ZoGUIControl* mPanel;
    int mKind;
    std::int32_t mOpened = 0;
    std::int32_t mLastOpened = -1;
    std::int32_t mRefreshed = 0;

    // True when the state is 0 or the signed-in player has boxes ready to open.
    static bool CanContinue(GiftButtonState state);
    // Labels the open message box's confirm button for state and returns the button kind used:
    // 22 for 0, 23 for 1 (both relabelled at once for 1 and 2), 0 for 2; any other state returns 0
    // and changes nothing.
    static int UpdateGiftBoxButtonState(GiftButtonState state);
};

}  // namespace VeyGame
