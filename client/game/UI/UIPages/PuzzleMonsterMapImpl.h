#pragma once

#include "ControllerLinks.h"
#include "PuzzleMonsterMapDesign.h"

namespace VeyGame {

// A level map page: the activity map (page type 158) so far. It keeps the controllers it reports
// to and records the orders it gets; its controls come with its layout.
class PuzzleMonsterMapImpl : public PuzzleMonsterMapDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"PuzzleMonsterMapImpl", &PuzzleMonsterMapDesign::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Shows the map for an entry type (a CrossPuzzleWorldType value); show plays its opening.
    void ControlShow(bool show, int worldType) {
        RecordCall("ControlShow", show, worldType);
        Show(true);
    }
    void ControlHide() {
        RecordCall("ControlHide");
        Hide(true);
    }
};

}  // namespace VeyGame
