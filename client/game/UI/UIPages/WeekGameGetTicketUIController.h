#pragma once

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIProgressBar;

namespace VeyGame {

class WeekGameUIComp;

// The contest screen's get-ticket panel: play level-mode games (progress and go-play button, or
// the finished mark), share an invitation through the log-in platform's app, or buy with
// diamonds. The screen creates it and handles the clicks on its buttons.
class WeekGameGetTicketUIController {
public:
    WeekGameGetTicketUIController(ZoGUIControl* window, WeekGameUIComp* comp);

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

    ZoGUIPanel* mPanAni = nullptr;
    struct WeekGameGetTicketUIModel {
        ZoGUIPanel* pan_times = nullptr;
        ZoGUIPanel* pan_play = nullptr;
        ZoGUIPanel* pan_method = nullptr;
        ZoGUIButton* btn_play = nullptr;
        ZoGUIProgressBar* ProgressBar_task = nullptr;
        ZoGUIPicture* pic_finished = nullptr;
        ZoGUIPicture* pic_BG = nullptr;
        ZoGUIPanel* pan_method1 = nullptr;
        ZoGUIPanel* pan_share = nullptr;
        ZoGUIButton* btn_shareChat = nullptr;
        ZoGUIButton* btn_shareIm = nullptr;
        ZoGUIPanel* pan_buy = nullptr;
        ZoGUIButton* btn_buy = nullptr;
        ZoGUILabel* lab_Num = nullptr;
        ZoGUIButton* btn_Closed = nullptr;
    } mModel;
    WeekGameUIComp* mComp = nullptr;

private:
    void LoadWeekGameTicketUIModel(ZoGUIPanel* panAni);
    void ShowBuyInsteadOfShare();
};

}  // namespace VeyGame
