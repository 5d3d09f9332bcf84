#pragma once

#include "PageDesign.h"

namespace VeyGame {
class VeyGameSettingUIImpl;
}  // namespace VeyGame

// The layout binder of the settings page (page type 10).
class VeyGameSettingUIDesign : public VeyGame::PageDesign<VeyGameSettingUIDesign, VeyGame::VeyGameSettingUIImpl> {
public:
    inline static const ZoRTTI sRTTI{"VeyGameSettingUIDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_Setting.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
};
