#pragma once

#include "PanelType.h"

namespace VeyGame {

// The weekly rank page. Only its head-picture callback exists so far.
class WeekRankImpl {
public:
    static constexpr PanelType kPanelType = 27;

    // Called by the avatar downloader when the picture of key is ready; nothing to refresh yet.
    static void RankWeekImageCallBack(const char* key, int value);
};

}  // namespace VeyGame
