#pragma once

#include "PageDesign.h"

namespace VeyGame {
class KoVipUIImpl;
}  // namespace VeyGame

// The layout binder of the IM service's membership page (page type 38).
class KoVipUIDesign : public VeyGame::PageDesign<KoVipUIDesign, VeyGame::KoVipUIImpl> {
public:
    inline static const ZoRTTI sRTTI{"KoVipUIDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VIPKo.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
