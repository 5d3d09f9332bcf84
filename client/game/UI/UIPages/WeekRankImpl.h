#pragma once

#include <cstdint>

#include "ControllerLinks.h"
#include "PanelType.h"
#include "WeekRankDesign.h"

namespace VeyGame {

// The weekly ranking page (page type 27). So far it keeps the controllers it reports to and
// records the orders it gets; its list comes with its layout.
class WeekRankImpl : public WeekRankDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"WeekRankImpl", &WeekRankDesign::sRTTI};
    static constexpr PanelType kPanelType = 27;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Called by the avatar downloader when the picture of key is ready; nothing to refresh yet.
    static void RankWeekImageCallBack(const char* key, int value);

    // Fills the list with the medal players (count of them).
    void InitListItem(int count) { RecordCall("InitListItem", count); }

    // Where the page was opened from: 1 the lobby.
    std::int32_t mOpenedFrom = 0;
};

}  // namespace VeyGame
