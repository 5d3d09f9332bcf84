#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPanel;

namespace VeyGame {
class WeekGameMainWindowImpl;
}  // namespace VeyGame

// The layout binder of the weekly contest's screen (page type 177). It sets no text and changes no
// visibility. A reference is null when the layout lacks the control or has it of another class.
class WeekGameMainWindowDesign : public VeyGame::PageDesign<WeekGameMainWindowDesign, VeyGame::WeekGameMainWindowImpl> {
public:
    inline static const ZoRTTI sRTTI{"WeekGameMainWindowDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/WeeklyRank/WeeklyRankbegin.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    // The window base's binding, then the eleven controls in order.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_Ani = nullptr;
    ZoGUIPanel* m_pan_times = nullptr;
    ZoGUIPanel* m_pan_WeeklyBox = nullptr;
    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIButton* m_btn_start = nullptr;
    ZoGUIPanel* m_pan_notimes = nullptr;
    ZoGUIButton* m_btn_startnotimes = nullptr;
    ZoGUILabel* m_lab_WeeklyCost = nullptr;
    // Bound, not used by the page's own code: the ranking's controller finds what it needs.
    ZoGUIPanel* m_pan_Ranklefttime = nullptr;
    ZoGUILabel* m_lab_lefttime_Weeklyrank = nullptr;
    ZoGUIListBoxCol* m_WeeklyRankList = nullptr;
};
