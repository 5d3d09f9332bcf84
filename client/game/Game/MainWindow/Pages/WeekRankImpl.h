#pragma once

#include <cstdint>

#include "PanelType.h"
#include "WeekRankDesign.h"

class ZoGUIListBoxAdvItem;

namespace VeyGame {

class MainWindowComp;

struct LocalPlayerInfo;

// The weekly friends' ranking page (page type 27): when a week of the friends' ranking closes, the
// lobby opens it on the player model's weekly top list (at most 6 friends in the server's order,
// medals on places 1 to 3). Closing it shows the weekly random-item award once per weekly reward,
// whose button claims the reward (kCmdGetWeekRewardReq), or hands back to the lobby's start-up prompts.
class WeekRankImpl : public WeekRankDesign {
public:
    inline static const ZoRTTI sRTTI{"WeekRankImpl", &VeyWindow::sRTTI};
    static constexpr PanelType kPanelType = PanelType_WeekRank;
    // Places that carry a medal.
    static constexpr int kMedalPlaces = 3;
    // The row frame's pictures: a friend's, a landlord's.
    static constexpr unsigned long kFrameNormal = 0;
    static constexpr unsigned long kFrameLandlord = 1;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // The list state: the ranking panel and the confirm button shown, the award panel hidden.
    void ShowRankListPanel();
    // The award state: the award panel shown, the ranking panel and the confirm button hidden.
    void ShowRandomItemPanel();
    // Empties the list and makes count rows, filled as the list shows them.
    void InitListItem(int count);
    // Fills row (not owned) with entry index of the weekly top list; a missing entry hides the row.
    void RefreshFriendList(ZoGUIListBoxAdvItem* row, int index);
    // Puts the cached head picture of entry index into row.
    void RefreshFriendPic(ZoGUIListBoxAdvItem* row, int index);
    // The avatar downloader's completion: the row of that friend gets his picture while the page
    // shows; nothing otherwise (the page is never built for it).
    static void RankWeekImageCallBack(const char* openId, int result);
    // Whether the weekly random-item award is to be shown now; marks the weekly reward record shown
    // when it is, so that it shows at most once per reward.
    bool CheckRandomItemAward();
    // Hides the page, empties the weekly top list and lets the lobby go on with its prompts.
    void ExitRank();

    // The lobby's controller the page reports its buttons and closing to (not owned; null when none).
    MainWindowComp* mMainWindowComp = nullptr;

private:
    // Writes the row's visible flag from whether entry index exists; false when it does not.
    bool ShowRowFor(ZoGUIListBoxAdvItem* row, int index, LocalPlayerInfo& entry) const;
};

}  // namespace VeyGame
