#pragma once

#include "PageDesign.h"

namespace VeyGame {
class BoardCastImpl;
}  // namespace VeyGame

// The layout binder of the broadcast strip (page type 34).
class BoardCastUI : public VeyGame::PageDesign<BoardCastUI, VeyGame::BoardCastImpl> {
public:
    inline static const ZoRTTI sRTTI{"BoardCastUI", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/BoardCast.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
