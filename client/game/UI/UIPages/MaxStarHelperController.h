#pragma once

#include <cstdint>
#include <vector>

class ZoGUIButton;
class ZoGUIControl;
class ZoGUIEventArgs;
class ZoGUIPanel;

namespace VeyGame {

// The collect-star stage list of a panel: the stages of a small map that are not at the full star
// rating, where the player picks one to play. So far the stage count comes from whoever fills the
// level world's star data (mStageCount); the list's rows are the collect-star page's to complete.
class MaxStarHelperController {
public:
    // Game event of the button-click sound.
    static constexpr std::int32_t kButtonSoundEvent = 298;

    // Neither pointer is owned; the close button may be null.
    MaxStarHelperController(ZoGUIPanel* panel, ZoGUIButton* closeButton);

    // 0 for a control outside the list's panel; otherwise posts the click sound and answers 1 for a
    // button, 0 for other controls.
    int CheckMouseClick(ZoGUIControl* control);
    // Fills a row when the list shows it.
    void OnEventListBoxItemShow(ZoGUIEventArgs& args);
    // Rebuilds the list for a small map (all maps when both ids are 0); the number of stages
    // listed, 0 when an id is negative.
    int RefreshMaxStarHelper(int activityId, int smallMapId);

    ZoGUIPanel* GetPanel() const { return mPanel; }

    int mStageCount = 0;
    std::vector<std::pair<int, int>> mRefreshCalls;
    int mRowsShown = 0;

private:
    ZoGUIPanel* mPanel;
    ZoGUIButton* mCloseButton;
};

}  // namespace VeyGame
