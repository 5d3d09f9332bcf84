#pragma once

#include "PageDesign.h"

namespace VeyGame {
class CommonGiftBoxImpl;
}  // namespace VeyGame

// The layout binder of the level mode's gift box (page type 161).
class CommonGiftBoxDesign : public VeyGame::PageDesign<CommonGiftBoxDesign, VeyGame::CommonGiftBoxImpl> {
public:
    inline static const ZoRTTI sRTTI{"CommonGiftBoxDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelCommon_Gift.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
