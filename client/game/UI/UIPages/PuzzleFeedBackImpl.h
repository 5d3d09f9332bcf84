#pragma once

#include "ControllerLinks.h"
#include "PuzzleFeedBackDesign.h"

namespace VeyGame {

// The level mode's feedback page (page type 29). So far it keeps the controllers it reports to and
// records the orders it gets; its controls come with its layout.
class PuzzleFeedBackImpl : public PuzzleFeedBackDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"PuzzleFeedBackImpl", &PuzzleFeedBackDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Enables the send button again after a refused or finished send.
    void SetSendFeedbackBtnEnable() { RecordCall("SetSendFeedbackBtnEnable"); }
    void SetFeedBackContactPanel(bool show) { RecordCall("SetFeedBackContactPanel", show); }
};

}  // namespace VeyGame
