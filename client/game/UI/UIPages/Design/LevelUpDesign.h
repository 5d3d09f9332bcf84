#pragma once

#include "ControlLookup.h"
#include "PageDesign.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {
class LevelUpImpl;
}  // namespace VeyGame

// The layout binder of the level-up pop-up (page type 11): the new level, its score bonus, the
// confirm button (which it shows), the two particle hosts and the level-up picture. A reference is
// null when the layout lacks the control or has it of another class.
class LevelUpDesign : public VeyGame::PageDesign<LevelUpDesign, VeyGame::LevelUpImpl> {
public:
    inline static const ZoRTTI sRTTI{"LevelUpDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_LevelUP.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnLoadChildren(ZoGUIEventArgs& args) override {
        VeyWindow::OnLoadChildren(args);
        m_lab_LevelNum = VeyGame::FindControl<ZoGUILabel>(this, "lab_LevelNum");
        m_lab_Bonusadd = VeyGame::FindControl<ZoGUILabel>(this, "lab_Bonusadd");
        m_btn_Confirm = VeyGame::FindControl<ZoGUIButton>(this, "btn_Confirm");
        m_pic_Anilevelup = VeyGame::FindControl<ZoGUIPicture>(this, "pic_Anilevelup");
        m_pic_Levelup = VeyGame::FindControl<ZoGUIPicture>(this, "pic_Levelup");
        m_pic_AniDownFlower = VeyGame::FindControl<ZoGUIPicture>(this, "pic_AniDownFlower");
        VeyGame::ShowControlIf(m_btn_Confirm, true);
    }

    ZoGUILabel* m_lab_LevelNum = nullptr;
    ZoGUILabel* m_lab_Bonusadd = nullptr;
    ZoGUIButton* m_btn_Confirm = nullptr;
    ZoGUIPicture* m_pic_Anilevelup = nullptr;
    ZoGUIPicture* m_pic_Levelup = nullptr;
    ZoGUIPicture* m_pic_AniDownFlower = nullptr;
};
