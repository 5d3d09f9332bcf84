#pragma once

#include "PageDesign.h"

namespace VeyGame {
class PuzzleFeedBackImpl;
}  // namespace VeyGame

// The layout binder of the level mode's feedback page (page type 29).
class PuzzleFeedBackDesign : public VeyGame::PageDesign<PuzzleFeedBackDesign, VeyGame::PuzzleFeedBackImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzleFeedBackDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelFeedBack.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
