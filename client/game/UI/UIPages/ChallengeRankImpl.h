#pragma once

#include <string>

#include "ControllerLinks.h"
#include "ChallengeRank.h"

namespace VeyGame {

// The PvP challenge and rank page (page type 42). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class ChallengeRankImpl : public ChallengeRank, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"ChallengeRankImpl", &ChallengeRank::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Hides the page and goes back to the lobby page it came from.
    void HideChallengeWnd() { RecordCall("HideChallengeWnd"); }
    void UpdatePVPRankStatus(const std::string& openId, int status) { RecordCall("UpdatePVPRankStatus", openId, status); }
};

}  // namespace VeyGame
