#pragma once

#include <string>

#include "PVPPlayerInfoDesign.h"

namespace VeyGame {

struct LocalPlayerInfo;

// The PvP stage panel (page type 45): one player's six PvP stages with their cup thresholds, the
// stage his cup count reached, his head picture and his landlord marks. The PvP page's rank rows
// fill and show it; its back button hides it. Main thread only.
class PVPPlayerInfoImpl : public PVPPlayerInfoDesign {
public:
    inline static const ZoRTTI sRTTI{"PVPPlayerInfoImpl", &VeyWindow::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Fills the panel for one player; the caller brings it to the front and shows it.
    void RefreshInfo(const LocalPlayerInfo& entry);
    // Every stage row shows its normal background, none its highlight.
    void HideAllStagePanel();
    // The stage row of index (0 the first) shows its highlight.
    void ShowOneStagePanel(int index);
    // Head-picture callback; the page is looked up, never created.
    static void ImageCallBack(const char* openId, int result);
    // Puts the cached picture in when it is the shown player's and it arrived (result 0).
    void SetImageContent(const char* openId, int result);

    // The open id of the player shown; the key of the head-picture request.
    std::string mPlayerOpenId;
};

}  // namespace VeyGame
