#pragma once

#include <cstdint>
#include <string>

#include "PvpNewMatch.h"

namespace VeyGame {

class MainWindowComp;
class Player;

// The real-time match lobby page (page type 44): the two gold and two diamond world matches with
// their stakes, bonuses, scores and tickets, the rich match with its opening hours, and the ways to
// the help page, the PvP page and the shield tip. Joining a match records it in the match system,
// takes the stake (or a ticket pays) and moves the lobby on to its item page. The lobby's
// controller (mMainWindowComp, not owned) opens and closes it. Main thread only.
class PvpNewMatchImpl : public PvpNewMatch {
public:
    inline static const ZoRTTI sRTTI{"PvpNewMatchImpl", &VeyWindow::sRTTI};

    // The gold matches' configuration ids; the diamond ones follow the server's first diamond id.
    static constexpr std::int32_t kGoldMatchLow = 1;
    static constexpr std::int32_t kGoldMatchHigh = 3;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // One world match's panel: its enter button, stake, bonus, the score a win brings (diamond
    // matches only) and the ticket picture, count and panel that stand in for the stake.
    struct StakePanel {
        ZoGUIPanel* pan = nullptr;
        ZoGUIButton* btn_Enter = nullptr;
        ZoGUILabel* lab_Cost = nullptr;
        ZoGUILabel* lab_Bonus = nullptr;
        ZoGUILabel* lab_Score = nullptr;
        ZoGUIPicture* pic_Costticket = nullptr;
        ZoGUILabel* lab_ticketMid = nullptr;
        ZoGUIPanel* pan_ticket = nullptr;
    };

    // The gold matches of configuration ids 1 and 3, the diamond matches of the first diamond id
    // and of that id + 2, gathered from the binder once it is bound.
    StakePanel mGoldMoney1;
    StakePanel mGoldMoney3;
    StakePanel mGoldDia1;
    StakePanel mGoldDia3;

    // The page shown: its panel's show animation, the stakes, no current challenge, the top bar.
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    // The arrows tell whether the match list goes on above or below.
    void OnEventVScrollChanged(ZoGUIEventArgs& args) override;

    // Hides the page and goes back to the lobby page, whose animations resume.
    void HideMatchWnd();
    // Fills each match panel from its configuration and the tickets held; a panel whose
    // configuration is missing stays as it is.
    void RefreshBetInfo();
    // Whether the world matches may be joined now: the current half-hour open, the level reached and
    // the diamond or the gold threshold reached; a message box tells what failed.
    bool CheckWorldMatchBtn();
    // 1 while the rich match is open; else its opening hours are told and 0.
    int CheckLandLordMatch();
    // True for a player whose own PvP record has never held the landlord title (its value 0).
    bool IsFirstTimeEnterLandlordMatch();
    // Joins the match of configuration id: the stake checked, the bet recorded and the stake taken
    // (unless a ticket pays), then the lobby's item page.
    void GetMatchRecord(int configId);
    // The rich match's opening hours: "12:00", text 530206, "14:00", ", " ... ; empty without a
    // player or an open slot.
    std::string GetRichTimeOPenTime();
    // v in decimal, with a leading "0" below 10.
    static std::string FormatTime(int v);
    // The half-hour slot of a time in the device's local time zone: hour * 2 + minute / 30; -1 when
    // the time cannot be broken down.
    static int SlotOfTime(std::int64_t seconds);

    // The lobby's controller the page reports its buttons and closing to (not owned; null when none).
    MainWindowComp* mMainWindowComp = nullptr;

protected:
    void OnBound() override;

private:
    // Fills one world-match panel from configuration id; diamond matches show the diamond stake.
    void RefreshStakePanel(const StakePanel& panel, int configId, bool diamond, Player& player);
    // The world match whose enter button was clicked; 0 when the sender is none of them.
    int WorldMatchOfButton(const ZoGUIControl* sender) const;
};

}  // namespace VeyGame
