#pragma once

#include "PageDesign.h"

namespace VeyGame {
class PuzzleMapUnlockImpl;
}  // namespace VeyGame

// The layout binder of the small-map unlock page (page type 170).
class PuzzleMapUnlockDesign : public VeyGame::PageDesign<PuzzleMapUnlockDesign, VeyGame::PuzzleMapUnlockImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzleMapUnlockDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/Levellock.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
