#pragma once

#include <cstdint>

#include "PuzzleFeedBackDesign.h"

namespace VeyGame {

class PuzzleWindowComp;

// The level mode's feedback page (page type 29): the player writes a message to the game's service
// and sends it through the level-mode component (mPuzzleWindowComp, set when the component takes
// its pages; without it the send and close buttons do nothing), and the contact panel shows the
// service phone, the chat service's account for chat-app players and five links to the service's
// web pages. A guest's box starts with a note and the open id, so that the service knows the guest.
// Main thread only.
class PuzzleFeedBackImpl : public PuzzleFeedBackDesign {
public:
    inline static const ZoRTTI sRTTI{"PuzzleFeedBackImpl", &VeyWindow::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The page itself shown: the message panel pops in, the text box is refilled (empty, or a
    // guest's note and open id) and the contact panel shows.
    void OnEventShow(ZoGUIEventArgs& args) override;
    // Send, close and the five links.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Activates the send button again after a refused or finished send.
    void SetSendFeedbackBtnEnable();
    // Shows or hides the contact panel; shown, it fills the phone and the account line by platform.
    void SetFeedBackContactPanel(bool show);

    // The level-mode window component that drives the page; not owned, null when none.
    PuzzleWindowComp* mPuzzleWindowComp = nullptr;
};

}  // namespace VeyGame
