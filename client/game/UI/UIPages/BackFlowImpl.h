#pragma once

#include <cstdint>

#include "ControllerLinks.h"
#include "BackFlowDesign.h"

namespace VeyGame {

// The returning-player reward page (page type 175). So far it keeps the controllers it reports to, records the orders
// it gets and reads its three gifts from the configuration when its layout loads; its controls come with its layout.
class BackFlowImpl : public BackFlowDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"BackFlowImpl", &BackFlowDesign::sRTTI};

    struct Reward {
        std::int32_t kind = 0;
        std::int32_t id = 0;
        std::int32_t amount = 0;
    };

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    // Fills the page: days away, the three gifts, the claim button.
    void OnInit() { RecordCall("OnInit"); }
    // Reads the returning-player reward table: per gift (1 to 3) its day and three rewards. A record for another gift
    // is ignored, a later record for a gift replaces an earlier one; gifts the table lacks keep day 0.
    void LoadGifts();

    // The day counts of the three gifts (kinds 1 to 3) as the page loaded them; 0 unknown.
    std::int32_t mGiftDays[3] = {0, 0, 0};
    Reward mGiftRewards[3][3];
};

}  // namespace VeyGame
