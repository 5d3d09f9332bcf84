#pragma once

#include "WeekGameMainWindowDesign.h"

namespace VeyGame {

class WeekGameGetTicketUIController;
class WeekGameListUIController;
class WeekGameUIComp;
class WeekGameWeeklyRewardUIController;

// The weekly contest's screen (page type 177): the week's ranking, the star boxes and the tickets,
// the start button, the get-ticket panel and the buy-and-start panel. The contest's screen
// component owns the scene and points the page at itself; the page's controllers do the content.
// While a start waits for the server the start button is off and every click is ignored.
class WeekGameMainWindowImpl : public WeekGameMainWindowDesign {
public:
    inline static const ZoRTTI sRTTI{"WeekGameMainWindowImpl", &VeyWindow::sRTTI};

    ~WeekGameMainWindowImpl() override;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void Update(float seconds) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // The screen component's entry: shows the page and sets up its three parts.
    virtual void Show();
    // Every free way to a ticket used up and none held.
    bool IsDiamondBuyTicketAndStartGamePanShow() const;
    void InitDiamondBuyTicketAndStartGamePanShow();
    void SetStartGameBtnEnable(bool enable);
    void InitTicketTips();
    // The ticket panel plays its hide keys (an invite was shared).
    void HideTicketPanel();
    void InitRankList();
    // The avatar manager's callback: the rows of that open id, when the page exists.
    static void UserImage_CallBack(const char* openId, int);

    WeekGameListUIController* GetListController() const { return mListController; }
    WeekGameGetTicketUIController* GetTicketController() const { return mGetTicketController; }
    WeekGameWeeklyRewardUIController* GetRewardController() const { return mWeeklyRewardController; }

    WeekGameUIComp* mWeekGameUIComp = nullptr;

private:
    WeekGameListUIController* ListController();
    WeekGameGetTicketUIController* TicketController();
    WeekGameWeeklyRewardUIController* RewardController();
    void OnBoxButton();

    WeekGameListUIController* mListController = nullptr;
    WeekGameGetTicketUIController* mGetTicketController = nullptr;
    WeekGameWeeklyRewardUIController* mWeeklyRewardController = nullptr;
};

}  // namespace VeyGame
