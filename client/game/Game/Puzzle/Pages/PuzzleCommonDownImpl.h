#pragma once

#include <cstdint>
#include <memory>

#include "PuzzleCommonDownDesign.h"
#include "StarRewardController.h"

namespace VeyGame {

class PuzzleWindowComp;

// The bottom bar of the level map pages (page type 162): mail with its badge, settings, send
// hearts, the collect-stars entrance and the star-reward boxes of the map shown; on activity maps
// the shop, the tips, the remaining time and plays and the score balance; the activity entrance on
// the scroll map and the weekly contest's entrance outside activity maps. Only the level-mode
// window component drives it, as its owner. Built once, then only shown and hidden. Main thread only.
class PuzzleCommonDownImpl : public PuzzleCommonDownDesign {
public:
    static const ZoRTTI sRTTI;
    // The scroll map's activity.
    static constexpr std::int32_t kScrollMapActivity = 6;

    PuzzleCommonDownImpl() = default;
    ~PuzzleCommonDownImpl() override = default;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The activity clock, after the base update.
    void Update(float seconds) override;
    // The weekly contest's entrance rule, after the base handler.
    void OnEventShow(ZoGUIEventArgs& args) override;
    // A touch on the all-pass panel hides it.
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    // The star boxes first; the all-pass panel's end releases the level map's lock.
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    // Ignored without an owner or while hidden.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Shows the bar (bringing it to the front, or not) for an activity (0 or below: normal world).
    void ControlShow(std::int32_t activityId);
    void ControlShowButNotBringToFront(std::int32_t activityId);
    using BoundPage::Show;
    // Shows the bar and brings it to the front.
    void Show();
    void SetNewMailCount(std::int32_t count);
    // (small map, 0) for the normal world, (1, activity) for an activity map.
    void EnterSmallMap(std::int32_t smallMap, std::int32_t activityId);
    void LeaveSmallMap();
    void ShowActivityTime(bool show);
    void ShowActivityButtons(bool show);
    // Blocks touches with pic_Passuntouch while locked.
    void LockUI(bool lock);
    void SetBlackBgVisible(bool visible);
    void ShowAllPassPanel();
    void OpenRewardSuccess();
    void OpenRewardFailed();
    // The remaining time, plays and score balance of an activity; only while pic_BG is shown.
    void RefreshActivityTime(std::int32_t activityId);

    // The owner, not owned; written by the window component whenever it shows the bar.
    PuzzleWindowComp* mPuzzleWindowComp = nullptr;
    std::unique_ptr<StarRewardController> mStarReward;
    bool mActivityButtonsShown = false;
    std::int32_t mNewMailCount = -1;
    // Set once the bar has closed the session for a missing player or time panel.
    bool mClockLoggedOut = false;

private:
    // The mail and shop panels let touches through; the star boxes' controller is made.
    void OnBound() override;
    // An activity map's look: shop and tips in place of mail and send hearts.
    void ShowActivityShop();
    void ApplyActivityButtons(std::int32_t activityId);
    void WeekGameEntranceContoller();
    void HideAllPassOnTouch(const ZoGUIEventArgs& args);
};

}  // namespace VeyGame
