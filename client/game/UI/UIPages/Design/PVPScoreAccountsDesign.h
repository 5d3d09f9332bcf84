#pragma once

#include "PageDesign.h"

namespace VeyGame {
class PVPScoreAccountsImpl;
}  // namespace VeyGame

// The layout binder of the PvP result page (page type 41).
class PVPScoreAccountsDesign : public VeyGame::PageDesign<PVPScoreAccountsDesign, VeyGame::PVPScoreAccountsImpl> {
public:
    inline static const ZoRTTI sRTTI{"PVPScoreAccountsDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/PVPResult.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
