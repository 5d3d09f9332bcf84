#pragma once

#include "ControlShowHide.h"
#include "ControllerLinks.h"
#include "PuzzlePropDesign.h"

namespace VeyGame {

// The item choice page (page type 164). So far it keeps the controllers it reports to and records
// the orders it gets; its controls come with its layout.
class PuzzlePropImpl : public PuzzlePropDesign, public ControllerLinks, public ControlShowHide<PuzzlePropImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzlePropImpl", &PuzzlePropDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Leaves the page after a refused start.
    void Leave() { RecordCall("Leave"); }
    void EnableStartGameBtn(bool enable) { RecordCall("EnableStartGameBtn", enable); }
    void BuyActivityCoinResult(bool bought) { RecordCall("BuyActivityCoinResult", bought); }
    void RefreshGiftBox() { RecordCall("RefreshGiftBox"); }
    void PlaySubHeartAct() { RecordCall("PlaySubHeartAct"); }
    void CloseGetRandomItemPanel() { RecordCall("CloseGetRandomItemPanel"); }
    void ShowRandomItemResultAni(int item) { RecordCall("ShowRandomItemResultAni", item); }
};

}  // namespace VeyGame
