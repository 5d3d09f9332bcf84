#pragma once

#include "PageDesign.h"

class ZoGUIPanel;

namespace VeyGame {
class WeekGameRewardWindowImpl;
}  // namespace VeyGame

// The layout binder of last week's reward window (page type 178): its panel, which plays the show
// animation. The page class binds its button and list itself.
class WeekGameRewardWindowDesign
    : public VeyGame::PageDesign<WeekGameRewardWindowDesign, VeyGame::WeekGameRewardWindowImpl> {
public:
    inline static const ZoRTTI sRTTI{"WeekGameRewardWindowDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/WeeklyRank/LastWeeklyReward.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_LastWeeklyAward = nullptr;
};
