#pragma once

#include "ControllerLinks.h"
#include "NewPlayerRewardWindowDesign.h"

namespace VeyGame {

// The seven-day new-player reward window (page type 180). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class NewPlayerRewardWindowImpl : public NewPlayerRewardWindowDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"NewPlayerRewardWindowImpl", &NewPlayerRewardWindowDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Shows the window.
    virtual void Show() {
        RecordCall("Show");
        ZoGUIControl::Show(true);
    }
    void GetNewPlayerRewardSuccess(int day) { RecordCall("GetNewPlayerRewardSuccess", day); }
    void GetNewPlayerRewardFailed(int day) { RecordCall("GetNewPlayerRewardFailed", day); }
};

}  // namespace VeyGame
