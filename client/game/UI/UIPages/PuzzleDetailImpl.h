#pragma once

#include <string>

#include "ControllerLinks.h"
#include "PuzzleDetailDesign.h"

namespace VeyGame {

// The level-start card (page type 163). So far it keeps the controllers it reports to and records
// the orders it and its rank panel get; its controls come with its layout.
class PuzzleDetailImpl : public PuzzleDetailDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"PuzzleDetailImpl", &PuzzleDetailDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Reads the level world's current stage.
    void Refresh() { RecordCall("Refresh"); }
    // Shows the card for an entry type (a CrossPuzzleWorldType value).
    void ControlShow(int worldType) {
        RecordCall("ControlShow", worldType);
        Show(true);
    }
    void ControlHide() {
        RecordCall("ControlHide");
        Hide(true);
    }
    // The rank panel's orders.
    void UpdateRankStatus(const std::string& openId, int status) { RecordCall("RankUpdateRankStatus", openId, status); }
    void InitBaseRank() { RecordCall("RankInitBaseRank"); }
    void InitDetailRank() { RecordCall("RankInitDetailRank"); }
};

}  // namespace VeyGame
