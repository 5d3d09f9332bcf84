#pragma once

#include <cstdint>

#include "ControllerLinks.h"
#include "NewPlayerRewardWindowDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;

namespace VeyGame {

struct NewPlayerGiftInfo;

// One reward slot of a day ("pan_Reward1" to 3).
struct SingleRewardUIModel {
    ZoGUIPanel* panel = nullptr;
    ZoGUIPicture* pet = nullptr;
    ZoGUIPictureCondition* picture = nullptr;
    ZoGUILabel* amount = nullptr;
};

// One day of the seven ("pan_DayReward1" to 7): its slots, claim button, claimed mark and day label.
struct DayRewardUIModel {
    ZoGUIPanel* panel = nullptr;
    SingleRewardUIModel slots[3];
    ZoGUIButton* receive = nullptr;
    ZoGUIPicture* finished = nullptr;
    ZoGUILabel* day = nullptr;
};

// The seven-day new-player reward window (page type 180): one gift a day for seven days while the
// new-player period runs, each day not yet due, ready to claim or claimed, and the countdown of the period.
// A claim is one request per day (1311); the day is marked claimed when the server reports it done or done
// before. Closed, it hands on to the lobby's next start-up prompt.
class NewPlayerRewardWindowImpl : public NewPlayerRewardWindowDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"NewPlayerRewardWindowImpl", &VeyWindow::sRTTI};
    static constexpr int kDays = 7;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void Update(float seconds) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Shows the window and fills every day and the countdown; tells the server once that it was seen.
    virtual void Show();
    // The claim of a day (1 to 7) was done or had been done: the day shows claimed. Other days change nothing.
    void GetNewPlayerRewardSuccess(int day);
    void GetNewPlayerRewardFailed(int day);

    // Fills the day of index dayIndex (from 0) for its state and gift (none keeps the slots as they are).
    void InitDayRewardUI(int dayIndex, std::int32_t state, const NewPlayerGiftInfo* gift);
    // The countdown's labels for seconds left: whole days (below a year), hours and minutes.
    void FillCountdown(std::uint64_t seconds);
    const DayRewardUIModel& Day(int index) const { return mDays[index]; }

protected:
    // Groups each day's controls.
    void OnBound() override;

private:
    void MarkClaimed(int day);
    // Sends the seen report and clears the auto-show flag when it is set.
    static void ReportSeen();

    DayRewardUIModel mDays[kDays];
};

}  // namespace VeyGame
