#pragma once

#include "PageDesign.h"

namespace VeyGame {
class CpCardGiftImpl;
}  // namespace VeyGame

// The layout binder of the chat service's card gift page (page type 43).
class CpCardGiftDesign : public VeyGame::PageDesign<CpCardGiftDesign, VeyGame::CpCardGiftImpl> {
public:
    inline static const ZoRTTI sRTTI{"CpCardGiftDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_ChirpyAward.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
