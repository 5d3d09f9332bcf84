#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUIListBoxCol;
class ZoGUIPanel;

namespace VeyGame {
class WeekRankImpl;
}  // namespace VeyGame

// The layout binder of the weekly ranking page (page type 27): the two closing buttons, the ranking
// panel with its list and the award panel. A row's controls are looked up each time the row is
// filled. A reference is null when the layout lacks the control or has it of another class.
class WeekRankDesign : public VeyGame::PageDesign<WeekRankDesign, VeyGame::WeekRankImpl> {
public:
    inline static const ZoRTTI sRTTI{"WeekRankDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_WeeklyRank.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_Confirm = nullptr;
    ZoGUIButton* m_btn_Gotit = nullptr;
    ZoGUIPanel* m_pan_WeeklyRank = nullptr;
    ZoGUIListBoxCol* m_ListBCol_Weekly = nullptr;
    ZoGUIPanel* m_pan_RandomItemAward = nullptr;
};
