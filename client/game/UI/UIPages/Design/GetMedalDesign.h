#pragma once

#include "ControlLookup.h"
#include "PageDesign.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {
class GetMedalImpl;
}  // namespace VeyGame

// The layout binder of the weekly medal pop-up (page type 15): the medal and its text, the three
// confirm buttons (the result screen's and the lobby's lone one hidden at once), the two particle
// hosts, the share area with the platforms' share buttons and the share panel. A reference is null
// when the layout lacks the control or has it of another class.
class GetMedalDesign : public VeyGame::PageDesign<GetMedalDesign, VeyGame::GetMedalImpl> {
public:
    inline static const ZoRTTI sRTTI{"GetMedalDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_WeeklyMedal.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnLoadChildren(ZoGUIEventArgs& args) override {
        using VeyGame::FindControl;
        VeyWindow::OnLoadChildren(args);
        m_pic_medal = FindControl<ZoGUIPictureCondition>(this, "pic_medal");
        m_pic_EnterTop = FindControl<ZoGUIPicture>(this, "pic_EnterTop");
        m_pic_Congr = FindControl<ZoGUIPicture>(this, "pic_Congr");
        m_lab_Description = FindControl<ZoGUILabel>(this, "lab_Description");
        m_btn_Confirm = FindControl<ZoGUIButton>(this, "btn_Confirm");
        m_btn_ConfirmConti = FindControl<ZoGUIButton>(this, "btn_ConfirmConti");
        VeyGame::HideControl(m_btn_ConfirmConti);
        m_btn_Confirmalone = FindControl<ZoGUIButton>(this, "btn_Confirmalone");
        VeyGame::HideControl(m_btn_Confirmalone);
        m_pan_EffectBack = FindControl<ZoGUIPanel>(this, "pan_EffectBack");
        m_pan_SunShineMyEyes = FindControl<ZoGUIPanel>(this, "pan_SunShineMyEyes");
        m_pan_bonus = FindControl<ZoGUIPanel>(this, "pan_bonus");
        m_pan_Share = FindControl<ZoGUIPanel>(this, "pan_Share");
        m_btn_CpShare = FindControl<ZoGUIButton>(this, "btn_CpShare");
        m_btn_KoShare = FindControl<ZoGUIButton>(this, "btn_KoShare");
        m_pic_AniShare = FindControl<ZoGUIPicture>(this, "pic_AniShare");
        m_pan_Shareto = FindControl<ZoGUIPanel>(this, "pan_Shareto");
        m_pan_pop = FindControl<ZoGUIPanel>(this, "pan_pop");
        m_btn_CpFriendShare = FindControl<ZoGUIButton>(this, "btn_CpFriendShare");
        m_btn_CpZoneShare = FindControl<ZoGUIButton>(this, "btn_CpZoneShare");
        m_btn_KoFriendShare = FindControl<ZoGUIButton>(this, "btn_KoFriendShare");
        m_btn_LumeoShare = FindControl<ZoGUIButton>(this, "btn_LumeoShare");
        m_btn_Closed = FindControl<ZoGUIButton>(this, "btn_Closed");
        m_pan_mark = FindControl<ZoGUIPanel>(this, "pan_mark");
        m_lab_playername = FindControl<ZoGUILabel>(this, "lab_playername");
    }

    ZoGUIPictureCondition* m_pic_medal = nullptr;
    ZoGUIPicture* m_pic_EnterTop = nullptr;
    ZoGUIPicture* m_pic_Congr = nullptr;
    ZoGUILabel* m_lab_Description = nullptr;
    ZoGUIButton* m_btn_Confirm = nullptr;
    ZoGUIButton* m_btn_ConfirmConti = nullptr;
    ZoGUIButton* m_btn_Confirmalone = nullptr;
    // The host of the first particle effect (the second effect panel).
    ZoGUIPanel* m_pan_EffectBack = nullptr;
    ZoGUIPanel* m_pan_SunShineMyEyes = nullptr;
    ZoGUIPanel* m_pan_bonus = nullptr;
    ZoGUIPanel* m_pan_Share = nullptr;
    ZoGUIButton* m_btn_CpShare = nullptr;
    ZoGUIButton* m_btn_KoShare = nullptr;
    ZoGUIPicture* m_pic_AniShare = nullptr;
    ZoGUIPanel* m_pan_Shareto = nullptr;
    ZoGUIPanel* m_pan_pop = nullptr;
    ZoGUIButton* m_btn_CpFriendShare = nullptr;
    ZoGUIButton* m_btn_CpZoneShare = nullptr;
    ZoGUIButton* m_btn_KoFriendShare = nullptr;
    ZoGUIButton* m_btn_LumeoShare = nullptr;
    ZoGUIButton* m_btn_Closed = nullptr;
    ZoGUIPanel* m_pan_mark = nullptr;
    ZoGUILabel* m_lab_playername = nullptr;
};
