#pragma once

#include "ControlLookup.h"
#include "PageDesign.h"
#include "ZoGUIButton.h"

namespace VeyGame {
class GetMedalImpl;
}  // namespace VeyGame

// The layout binder of the weekly medal page (page type 15); so far its confirm button.
class GetMedalDesign : public VeyGame::PageDesign<GetMedalDesign, VeyGame::GetMedalImpl> {
public:
    inline static const ZoRTTI sRTTI{"GetMedalDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_WeeklyMedal.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnLoadChildren(ZoGUIEventArgs& args) override {
        VeyWindow::OnLoadChildren(args);
        m_btn_Confirm = VeyGame::FindControl<ZoGUIButton>(this, "btn_Confirm");
    }

    ZoGUIButton* m_btn_Confirm = nullptr;
};
