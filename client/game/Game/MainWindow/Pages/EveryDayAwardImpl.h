#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ControllerLinks.h"
#include "EveryDayAwardDesign.h"

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPictureCondition;
class ZoGUIScrollPanel;

namespace VeyGame {

// The daily sign-in page (page type 20): the calendar of the period with one cell a day, the taken days
// marked, today's cell selected with its reward animation, each day's reward with a tip, today's member
// bonus and the tip line of a running sign-in activity. It shows what the sign-in notifications left in
// the player and sends nothing; closed, it hands on to the lobby's next start-up prompt.
class EveryDayAwardImpl : public EveryDayAwardDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"EveryDayAwardImpl", &VeyWindow::sRTTI};
    static constexpr int kCellCount = 31;

    // The picture index and tip text id of a reward (kind, identifier); index kKeepIndex leaves the picture
    // as it is and tip 0 is no text; a pet (kind 8) has index -1 and shows the species' avatar.
    static constexpr int kKeepIndex = -2;
    struct RewardLook {
        int index;
        std::int32_t tip;
    };
    static RewardLook LookOf(std::uint32_t kind, std::uint32_t id);

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Fills the whole page for today's day number (from 1): the days before it taken, its cell today's.
    // Cells past the period are hidden; a day beyond the cells selects none and scrolls nowhere.
    void SetLoginDay(int day);
    // Fills the cell of day d (from 1) against today's number; a day without a cell is ignored.
    void SetSingleDayDate(int d, int today);
    // Starts today's reward animation once; nothing while none is pending.
    virtual void TriggerAnimation();

    // The day tip shown now, or null.
    ZoGUILabel* ShownTip() const { return mShownTip; }
    bool AnimationPending() const { return mTodayAward != nullptr; }

private:
    // The cell of day d (from 1), null for a day without a cell.
    ZoGUIPanel* Cell(int d) const;

    // None of these is owned: the controls belong to the window.
    ZoGUILabel* mShownTip = nullptr;
    ZoGUIPictureCondition* mTodayAward = nullptr;
    ZoGUILabel* mTodayLabel = nullptr;
    ZoGUIPictureCondition* mTodayBG = nullptr;
};

}  // namespace VeyGame
