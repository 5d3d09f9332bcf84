#pragma once

#include "PageDesign.h"

namespace VeyGame {
class PvpNewMatchImpl;
}  // namespace VeyGame

// The layout binder of the real-time match lobby page (page type 44).
class PvpNewMatch : public VeyGame::PageDesign<PvpNewMatch, VeyGame::PvpNewMatchImpl> {
public:
    inline static const ZoRTTI sRTTI{"PvpNewMatch", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Main/PVPMatch2.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
