#pragma once

#include "ControllerLinks.h"
#include "PVPScoreAccountsDesign.h"

namespace VeyGame {

// The PvP result page (page type 41). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class PVPScoreAccountsImpl : public PVPScoreAccountsDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"PVPScoreAccountsImpl", &PVPScoreAccountsDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};

}  // namespace VeyGame
