#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUIPanel;

namespace VeyGame {
class WeekGameRankTipsWindowImpl;
}  // namespace VeyGame

// The layout binder of the weekly contest's rank tips (page type 179): the tips' frame and its
// close button. A reference is null when the layout lacks the control or has it of another class.
class WeekGameRankTipsWindowDesign
    : public VeyGame::PageDesign<WeekGameRankTipsWindowDesign, VeyGame::WeekGameRankTipsWindowImpl> {
public:
    inline static const ZoRTTI sRTTI{"WeekGameRankTipsWindowDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/WeeklyRank/WeeklyRanktips.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_WeeklyRanktips = nullptr;
    ZoGUIButton* m_btn_Closed = nullptr;
};
