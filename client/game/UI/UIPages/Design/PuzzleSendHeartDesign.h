#pragma once

#include "PageDesign.h"

namespace VeyGame {
class PuzzleSendHeartImpl;
}  // namespace VeyGame

// The layout binder of the send-hearts page (page type 168).
class PuzzleSendHeartDesign : public VeyGame::PageDesign<PuzzleSendHeartDesign, VeyGame::PuzzleSendHeartImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzleSendHeartDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelGiveHeart.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
