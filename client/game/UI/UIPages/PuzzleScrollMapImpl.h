#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ControllerLinks.h"
#include "ScrollMapHelper.h"
#include "SmallMapUI.h"
#include "VeyWindow.h"

namespace VeyGame {

// The scrolling level map page (page type 159). So far it owns the world-map scroll helper and the
// per-map control records the helper fills, initialises the helper from its map container
// "pan_ScrollMap" once the layout has loaded, drives it every frame, and records the three calls
// the helper makes into it; the map pages' content is still to come. The level-mode window
// component's orders are recorded.
class PuzzleScrollMapImpl : public VeyWindow, public ControllerLinks {
public:
    static const ZoRTTI sRTTI;
    static constexpr const char* kMapContainer = "pan_ScrollMap";

    PuzzleScrollMapImpl() = default;
    ~PuzzleScrollMapImpl() override = default;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The fitting, then the helper over the map container.
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    void Update(float seconds) override;

    // Moves the small-map marker to mapId and records it as the level world's current small map.
    void SwipSmallMap(int mapId);
    // Refreshes the content of the attached stages, roads, locks and clouds.
    void RefreshStageUI(bool refresh, bool moveToCurrent);
    // Has the level-mode window component ask for the friends' best ranks of the map.
    void ReqMapStageBestReank(int mapId);

    // The level-mode window component's orders. ControlShow shows the page for an entry type (a
    // CrossPuzzleWorldType value).
    void ControlShow(int worldType) {
        RecordCall("ControlShow", worldType);
        Show(true);
    }
    void ControlHide() {
        RecordCall("ControlHide");
        Hide(true);
    }
    void CheckShowNewbie() { RecordCall("CheckShowNewbie"); }
    void UpdateRankStatus(const std::string& openId, int status) { RecordCall("UpdateRankStatus", openId, status); }
    void UpdateRankStatusError(const std::string& openId) { RecordCall("UpdateRankStatusError", openId); }
    void LockMonsterMap(bool lock) { RecordCall("LockMonsterMap", lock); }
    void StopScrollMap() { RecordCall("StopScrollMap"); }

    ScrollMapHelper& GetScrollMapHelper() { return m_ScrollMapHelper; }
    std::map<int, SmallMapUI>& GetSmallMapUIs() { return m_SmallMapUIs; }

    // What the helper asked of the page, in order.
    std::vector<int> mSwipCalls;
    std::vector<std::pair<bool, bool>> mRefreshCalls;
    std::vector<int> mRankRequests;

private:
    // Declared first: the helper's destructor may still look at the records.
    std::map<int, SmallMapUI> m_SmallMapUIs;
    ScrollMapHelper m_ScrollMapHelper;
};

}  // namespace VeyGame
