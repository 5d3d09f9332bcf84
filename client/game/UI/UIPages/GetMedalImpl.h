#pragma once

#include "ControllerLinks.h"
#include "GetMedalDesign.h"

namespace VeyGame {

// The weekly medal page (page type 15). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class GetMedalImpl : public GetMedalDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"GetMedalImpl", &GetMedalDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Prepares the page for the lobby and remembers its controller; null detaches.
    void AttachMainWindow(MainWindowComp* lobby) {
        mMainWindowComp = lobby;
        RecordCall("AttachMainWindow", lobby != nullptr);
    }
    void SetMedalInfo(int grade) { RecordCall("SetMedalInfo", grade); }
};

}  // namespace VeyGame
