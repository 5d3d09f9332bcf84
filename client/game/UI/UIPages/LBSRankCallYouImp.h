#pragma once

#include "ControllerLinks.h"
#include "LBSCallYouDesign.h"

namespace VeyGame {

// The nearby players' message page (page type 32). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class LBSRankCallYouImp : public LBSCallYouDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"LBSRankCallYouImp", &LBSCallYouDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void AddPeopleList() { RecordCall("AddPeopleList"); }
    void RefreshAchivement() { RecordCall("RefreshAchivement"); }
};

}  // namespace VeyGame
