#pragma once

#include "ControllerLinks.h"
#include "StatisticUI.h"

namespace VeyGame {

// The network-traffic page (page type 26). So far it keeps the controllers it reports to and records the orders
// it gets; its controls come with its layout.
class StatisticImpl : public StatisticUI, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"StatisticImpl", &StatisticUI::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void RefreshStatistic() { RecordCall("RefreshStatistic"); }
};

}  // namespace VeyGame
