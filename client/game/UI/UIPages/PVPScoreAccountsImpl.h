#pragma once

#include <string>

#include "ControllerLinks.h"
#include "PVPScoreAccountsDesign.h"

namespace VeyGame {

// The PvP result page (page type 41). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class PVPScoreAccountsImpl : public PVPScoreAccountsDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"PVPScoreAccountsImpl", &PVPScoreAccountsDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Shows one of the page's modules (0 the challenge start, 3 the accept); recorded so far.
    void ControlModule(int module) { RecordCall("ControlModule", module); }
    // The score record the page shows: flag, text and value; recorded so far.
    void RefreshPVPScoreInfo(int flag, const std::string& text, int value) {
        RecordCall("RefreshPVPScoreInfo", flag, text, value);
    }
    void RefreshMatchScoreInfo(int flag, const std::string& text, int value) {
        RecordCall("RefreshMatchScoreInfo", flag, text, value);
    }
    void RefreshRivalInfo() { RecordCall("RefreshRivalInfo"); }
    void RefreshRivalInfoAgain() { RecordCall("RefreshRivalInfoAgain"); }
    void UpdateRivalChat() { RecordCall("UpdateRivalChat"); }
    void UpdateRivalLeaveStatusMain() { RecordCall("UpdateRivalLeaveStatusMain"); }
    void UpdateRivalReadyStatus() { RecordCall("UpdateRivalReadyStatus"); }
    void UpdateMyReadyStatus() { RecordCall("UpdateMyReadyStatus"); }
    void CloseReturn() { RecordCall("CloseReturn"); }
};

}  // namespace VeyGame
