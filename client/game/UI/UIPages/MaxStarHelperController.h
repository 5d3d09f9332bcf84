#pragma once

#include <cstdint>
#include <vector>

#include "StageRecords.h"

class ZoGUIButton;
class ZoGUIControl;
class ZoGUIEventArgs;
class ZoGUIListBoxCol;
class ZoGUIPanel;

namespace VeyGame {

// The collect-stars list of a panel holding "List_Star": the stages the player passed with one or two
// stars, four to a row, each with its number and stars; a picked stage opens its level-start card
// (GameEvent_PickStage). The collect-stars page and the message box's collect-stars panel each own one.
class MaxStarHelperController {
public:
    // Game events to the entity manager: the button sound and the pick of a stage (data: activity and stage).
    static constexpr int kCellsPerRow = 4;
    // Stages listed of one small map at most.
    static constexpr int kMaxPerMap = 30;
    static constexpr int kOrdinaryMaps = 12;

    // Neither pointer is owned; the button is not kept.
    MaxStarHelperController(ZoGUIPanel* panel, ZoGUIButton* button);

    // false for a control outside the list; otherwise posts the button sound and answers whether it is
    // a button; a cell button with a stage posts 790 with the current activity and the stage number.
    bool CheckMouseClick(ZoGUIControl* control);
    // Fills a row of its own list when the list shows it.
    void OnEventListBoxItemShow(ZoGUIEventArgs& args);
    // Refills the list: a small map of an activity (or ordinary map for activity 0 or below), or with both
    // ids 0 the twelve ordinary maps; the number of stages listed. A negative id changes nothing and
    // answers 0.
    int RefreshMaxStarHelper(int activityId, int smallMapId);

    ZoGUIPanel* GetPanel() const { return mPanel; }
    ZoGUIListBoxCol* GetList() const { return mList; }
    const std::vector<PkgCS::StageData>& GetStages() const { return mStages; }
    int GetActivityId() const { return mActivityId; }
    int GetSmallMapId() const { return mSmallMapId; }

private:
    // Rows for n stages (one at least), scrolled to the top.
    void InitPackListItem(int n);

    int mActivityId = -1;
    int mSmallMapId = -1;
    // The cell buttons point into it, so it changes only in RefreshMaxStarHelper.
    std::vector<PkgCS::StageData> mStages;
    ZoGUIPanel* mPanel;
    ZoGUIListBoxCol* mList;
};

}  // namespace VeyGame
