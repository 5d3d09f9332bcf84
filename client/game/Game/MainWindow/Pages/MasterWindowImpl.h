#pragma once

#include <string>
#include <vector>

#include "ControllerLinks.h"
#include "MasterWindowUI.h"

class ZoGUIButton;
class ZoGUIListBoxCol;
class ZoGUIPanel;
class ZoGUIPicture;

namespace VeyGame {

// The master list page (page type 36): who leads each of ten achievements, with the leader's
// avatar, name, medal, icon and value. A profile page opens it (back-stack state 14, then
// RefreshInfo); the lobby's controller (mMainWindowComp) keeps it hidden otherwise. Main thread only.
class MasterWindowImpl : public MasterWindowUI, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"MasterWindowImpl", &VeyWindow::sRTTI};
    // Icon frames per achievement; the highest grade index an icon has.
    static constexpr int kIconFrames = 5;
    static constexpr int kMaxGrade = 3;
    static constexpr int kFirstAchievement = 7;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnShow(ZoGUIEventArgs& args) override;
    void OnHide(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // One row per achievement.
    void RefreshInfo();
    // The achievement's tip text from the achievement table (row id); empty without one.
    static std::string AchievementTip(int id);
    static void Image_CallBack(const char* key, int result);
    void SetRankImageContent(const std::string& key);
    // The icon frame of an achievement at a grade index (-1 none; above 3 taken as 3).
    static int IconFrame(int achievementId, int grade);

    std::vector<int> mAchievementIds{7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
};

}  // namespace VeyGame
