#pragma once

#include "WeekGameRankTipsWindowDesign.h"

namespace VeyGame {

class WeekGameUIComp;

// The weekly contest's rank tips (page type 179): its panel's show animation when shown; the
// close button tells the screen component (836), which hides it.
class WeekGameRankTipsWindowImpl : public WeekGameRankTipsWindowDesign {
public:
    inline static const ZoRTTI sRTTI{"WeekGameRankTipsWindowImpl", &VeyWindow::sRTTI};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    WeekGameUIComp* mWeekGameUIComp = nullptr;
};

}  // namespace VeyGame
