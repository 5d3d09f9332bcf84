#pragma once

#include "WeeklyRankbeginBinder.h"

namespace VeyGame {

class WeekGameUIComp;

// The contest screen's get-ticket panel: play level-mode games (progress and go-play button, or
// the finished mark), share an invitation through the log-in platform's app, or buy with
// diamonds. The screen creates it and handles the clicks on its buttons.
class WeekGameGetTicketUIController {
public:
    WeekGameGetTicketUIController(const WeeklyRankbeginBinder& ui, WeekGameUIComp* comp);

    void InitShareBtnPicByPlatform();
    // The three ways from the contest system's current values.
    void InitGetTicketPanel();
    void ShowGotoPlayLevelPanel(bool open);
    // "played/needed" on the bar; the bar's value is 0 while no games-needed has been sent.
    void SetPlayedAdventureGetTicketProgress();
    void InitDiamondBuyTicketPrice();
    int GetPlayedAdventureGameCount() const;
    int GetCountToPlayAdventureGameCanGetTicket() const;
    int GetDiamondBuyTicketPrice() const;

    // The screen's controls (the page's binder, which outlives the controller).
    const WeeklyRankbeginBinder& mUi;
    WeekGameUIComp* mComp = nullptr;

private:
    void ShowBuyInsteadOfShare();
};

}  // namespace VeyGame
