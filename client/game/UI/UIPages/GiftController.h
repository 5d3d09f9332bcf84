#pragma once

namespace VeyGame {

// The state of the gift message's confirm button: 0 ready to open, 1 another box, 2 done.
using GiftButtonState = int;

// The activity gift-box flow of a page. So far only its two class operations, which the scene
// controllers call when a box was claimed. Main thread only.
class GiftController {
public:
    // True when the state is 0 or the signed-in player has boxes ready to open.
    static bool CanContinue(GiftButtonState state);
    // Labels the open message box's confirm button for state and returns the button kind used:
    // 22 for 0, 23 for 1 (both relabelled at once for 1 and 2), 0 for 2; any other state returns 0
    // and changes nothing.
    static int UpdateGiftBoxButtonState(GiftButtonState state);
};

}  // namespace VeyGame
