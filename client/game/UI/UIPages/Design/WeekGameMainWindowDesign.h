#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIListBoxCol;
class ZoGUIPanel;

namespace VeyGame {
class WeekGameMainWindowImpl;
class WeekGameRankTipsWindowImpl;
class WeekGameRewardWindowImpl;
}  // namespace VeyGame

// The layout binder of the weekly contest's screen (page type 177).
class WeekGameMainWindowDesign : public VeyGame::PageDesign<WeekGameMainWindowDesign, VeyGame::WeekGameMainWindowImpl> {
public:
    inline static const ZoRTTI sRTTI{"WeekGameMainWindowDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/WeeklyRank/WeeklyRankbegin.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_Ani = nullptr;
    ZoGUIPanel* m_pan_times = nullptr;
    ZoGUIPanel* m_pan_WeeklyBox = nullptr;
    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIButton* m_btn_start = nullptr;
    ZoGUIPanel* m_pan_notimes = nullptr;
    ZoGUIButton* m_btn_startnotimes = nullptr;
    ZoGUILabel* m_lab_WeeklyCost = nullptr;
    ZoGUIPanel* m_pan_Ranklefttime = nullptr;
    ZoGUILabel* m_lab_lefttime_Weeklyrank = nullptr;
    ZoGUIListBoxCol* m_WeeklyRankList = nullptr;
};

// The layout binder of the weekly contest's rank tips (page type 179).
class WeekGameRankTipsWindowDesign : public VeyGame::PageDesign<WeekGameRankTipsWindowDesign, VeyGame::WeekGameRankTipsWindowImpl> {
public:
    inline static const ZoRTTI sRTTI{"WeekGameRankTipsWindowDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/WeeklyRank/WeeklyRanktips.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_WeeklyRanktips = nullptr;
    ZoGUIButton* m_btn_Closed = nullptr;
};

// The layout binder of last week's reward window (page type 178).
class WeekGameRewardWindowDesign : public VeyGame::PageDesign<WeekGameRewardWindowDesign, VeyGame::WeekGameRewardWindowImpl> {
public:
    inline static const ZoRTTI sRTTI{"WeekGameRewardWindowDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/WeeklyRank/LastWeeklyReward.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_LastWeeklyAward = nullptr;
};
