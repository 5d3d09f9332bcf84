#pragma once

#include <string>

#include "ControlShowHide.h"
#include "ControllerLinks.h"
#include "PuzzleSendHeartDesign.h"

namespace VeyGame {

// The send-hearts page (page type 168). So far it keeps the controllers it reports to and records
// the orders it gets; its controls come with its layout.
class PuzzleSendHeartImpl : public PuzzleSendHeartDesign, public ControllerLinks, public ControlShowHide<PuzzleSendHeartImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzleSendHeartImpl", &PuzzleSendHeartDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void RefreshRankList() { RecordCall("RefreshRankList"); }
    // part 0 the head row, 1 the tail row.
    void SetRankLoad(int part, bool loading) { RecordCall("SetRankLoad", part, loading); }
    void UpdateRankStatus(const std::string& openId, int status) { RecordCall("UpdateRankStatus", openId, status); }

    // Set when the rank list may be drawn.
    bool mListReady = false;
};

}  // namespace VeyGame
