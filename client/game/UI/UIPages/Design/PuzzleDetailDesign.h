#pragma once

#include "PageDesign.h"

namespace VeyGame {
class PuzzleDetailImpl;
}  // namespace VeyGame

// The layout binder of the level-start card (page type 163).
class PuzzleDetailDesign : public VeyGame::PageDesign<PuzzleDetailDesign, VeyGame::PuzzleDetailImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzleDetailDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/Levelbegin.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
