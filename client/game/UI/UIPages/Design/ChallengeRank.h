#pragma once

#include "PageDesign.h"

namespace VeyGame {
class ChallengeRankImpl;
}  // namespace VeyGame

// The layout binder of the PvP challenge and rank page (page type 42).
class ChallengeRank : public VeyGame::PageDesign<ChallengeRank, VeyGame::ChallengeRankImpl> {
public:
    inline static const ZoRTTI sRTTI{"ChallengeRank", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/PVP.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
