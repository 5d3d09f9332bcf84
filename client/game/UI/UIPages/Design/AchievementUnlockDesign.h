#pragma once

#include "ControlLookup.h"
#include "PageDesign.h"
#include "ZoGUIListBox.h"

namespace VeyGame {
class AchievementUnlockImpl;
}  // namespace VeyGame

// The layout binder of the medals-unlocked pop-up (page type 14): its one list, hidden until the
// pop-up shows its row. The reference is null when the layout lacks the list or has it of another
// class.
class AchievementUnlockDesign : public VeyGame::PageDesign<AchievementUnlockDesign, VeyGame::AchievementUnlockImpl> {
public:
    inline static const ZoRTTI sRTTI{"AchievementUnlockDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/Vey_Medalshow.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnLoadChildren(ZoGUIEventArgs& args) override {
        VeyWindow::OnLoadChildren(args);
        m_list_medalshow = VeyGame::FindControl<ZoGUIListBoxCol>(this, "list_medalshow");
        if (m_list_medalshow != nullptr) m_list_medalshow->Hide(true);
    }

    ZoGUIListBoxCol* m_list_medalshow = nullptr;
};
