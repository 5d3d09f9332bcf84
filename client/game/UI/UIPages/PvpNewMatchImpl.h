#pragma once

#include "ControllerLinks.h"
#include "PvpNewMatch.h"

namespace VeyGame {

// The real-time match lobby page (page type 44). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class PvpNewMatchImpl : public PvpNewMatch, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"PvpNewMatchImpl", &PvpNewMatch::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Hides the page and goes back to the lobby page it came from.
    void HideMatchWnd() { RecordCall("HideMatchWnd"); }
};

}  // namespace VeyGame
