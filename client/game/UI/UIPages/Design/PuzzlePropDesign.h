#pragma once

#include "PageDesign.h"

namespace VeyGame {
class PuzzlePropImpl;
}  // namespace VeyGame

// The layout binder of the item choice page (page type 164).
class PuzzlePropDesign : public VeyGame::PageDesign<PuzzlePropDesign, VeyGame::PuzzlePropImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzlePropDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/Leveltools.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
