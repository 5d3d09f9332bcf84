/*
 * Fills the get-ticket panel of the contest screen from the signed-in player's WeekGameSystem. The
 * constructor looks up the controls once and keeps them in mModel, which the other methods then
 * show, hide or write to. InitGetTicketPanel is the full refresh: it picks sharing or buying, then
 * sets the play part with its progress bar. Contest values are not cached here; the system is
 * fetched again on each read, so a refresh shows what it holds at that moment.
 */
#include "WeekGameGetTicketUIController.h"

#include <string>

#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "GameNetHandler.h"
#include "JqPlatform.h"
#include "Player.h"
#include "WeekGameSystem.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace VeyGame {

WeekGameGetTicketUIController::WeekGameGetTicketUIController(ZoGUIControl* window, WeekGameUIComp* comp)
    : mPanAni(FindControl<ZoGUIPanel>(window, "pan_Ani")), mComp(comp) {
    // The lookup has to come first, since InitShareBtnPicByPlatform reads the two share buttons
    // from mModel.
    LoadWeekGameTicketUIModel(mPanAni);
    InitShareBtnPicByPlatform();
}

// Names repeat between sub-panels: "btn_method1" is the play button under pan_play but a share
// button under pan_share, and "btn_method2" occurs under both pan_share and pan_buy. Each search
// must therefore start at its own sub-panel.
void WeekGameGetTicketUIController::LoadWeekGameTicketUIModel(ZoGUIPanel* panAni) {
    WeekGameGetTicketUIModel& m = mModel;
    m.pan_times = FindControl<ZoGUIPanel>(panAni, "pan_times");
    m.pan_play = FindControl<ZoGUIPanel>(m.pan_times, "pan_play");
    m.pan_method = FindControl<ZoGUIPanel>(m.pan_play, "pan_method");
    m.btn_play = FindControl<ZoGUIButton>(m.pan_play, "btn_method1");
    m.ProgressBar_task = FindControl<ZoGUIProgressBar>(m.pan_play, "ProgressBar_task");
    m.pic_finished = FindControl<ZoGUIPicture>(m.pan_play, "pic_finished");
    m.pic_BG = FindControl<ZoGUIPicture>(m.pan_play, "pic_BG");
    m.pan_method1 = FindControl<ZoGUIPanel>(m.pan_play, "pan_method1");
    m.pan_share = FindControl<ZoGUIPanel>(m.pan_times, "pan_share");
    m.btn_shareChat = FindControl<ZoGUIButton>(m.pan_share, "btn_method1");
    m.btn_shareIm = FindControl<ZoGUIButton>(m.pan_share, "btn_method2");
    m.pan_buy = FindControl<ZoGUIPanel>(m.pan_times, "pan_buy");
    m.btn_buy = FindControl<ZoGUIButton>(m.pan_buy, "btn_method2");
    m.lab_Num = FindControl<ZoGUILabel>(m.pan_buy, "lab_Num");
    m.btn_Closed = FindControl<ZoGUIButton>(m.pan_times, "btn_Closed");
}

void WeekGameGetTicketUIController::InitShareBtnPicByPlatform() {
    // Guests and other log-ins keep the buttons as the layout has them.
    const std::int32_t platform = CvPlatformUtil::GetIns()->GetLoginPlatform();
    if (platform != 1 && platform != 2) return;
    ShowControlIf(mModel.btn_shareChat, platform == 1);
    ShowControlIf(mModel.btn_shareIm, platform == 2);
}

// The price is written again at each switch to buying, so the label follows the system's current
// value.
void WeekGameGetTicketUIController::ShowBuyInsteadOfShare() {
    ShowControlIf(mModel.pan_share, false, true);
    ShowControlIf(mModel.pan_buy, true, true);
    InitDiamondBuyTicketPrice();
}

// Without a contest system the panel stays as it was.
void WeekGameGetTicketUIController::InitGetTicketPanel() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return;
    if (week->mShareTicketCount != 0) {
        ShowBuyInsteadOfShare();
    } else {
        ShowControlIf(mModel.pan_share, true, true);
        ShowControlIf(mModel.pan_buy, false, true);
    }
    ShowGotoPlayLevelPanel(week->mAdventureTicketCount == 0);
    const std::int32_t platform = CvPlatformUtil::GetIns()->GetLoginPlatform();
    // This check comes last because it overrides the choice above: with no share ticket yet and
    // log-in platform 1, pan_share is shown first, then replaced by pan_buy if that app is not
    // installed. Other platforms skip the check.
    if ((platform == 1 || platform == 2) && !JqPlatform::GetInstance()->JqIsPlatformInstalled(platform)) {
        ShowBuyInsteadOfShare();
    }
}

// With open true the go-play controls show; with false the finished mark and its background take
// their place. The progress is refreshed either way.
void WeekGameGetTicketUIController::ShowGotoPlayLevelPanel(bool open) {
    ShowControlIf(mModel.pan_play, true, true);
    ShowControlIf(mModel.pan_method, open, true);
    ShowControlIf(mModel.btn_play, open, true);
    ShowControlIf(mModel.pic_finished, !open, true);
    ShowControlIf(mModel.pic_BG, !open, true);
    ShowControlIf(mModel.pan_method1, !open, true);
    SetPlayedAdventureGetTicketProgress();
}

// With 3 games played of 5 needed the bar gets 0.6 and the text "3/5"; with no contest system both
// counts are 0, giving an empty bar and "0/0".
void WeekGameGetTicketUIController::SetPlayedAdventureGetTicketProgress() {
    const int played = GetPlayedAdventureGameCount();
    const int needed = GetCountToPlayAdventureGameCanGetTicket();
    ZoGUIProgressBar* bar = mModel.ProgressBar_task;
    if (bar == nullptr) return;
    // No games-needed sent yet: an empty bar rather than a division by zero.
    const float value = needed > 0 ? static_cast<float>(played) / static_cast<float>(needed) : 0.0f;
    bar->SetProgress(value);
    bar->SetTextA(std::to_string(played) + "/" + std::to_string(needed));
}

void WeekGameGetTicketUIController::InitDiamondBuyTicketPrice() {
    if (mModel.lab_Num != nullptr) mModel.lab_Num->SetTextA(std::to_string(GetDiamondBuyTicketPrice()));
}

int WeekGameGetTicketUIController::GetPlayedAdventureGameCount() const {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    return week != nullptr ? week->mAdventurePlayCount : 0;
}

// The number of games needed is kept in the system's mLoginSetting.
int WeekGameGetTicketUIController::GetCountToPlayAdventureGameCanGetTicket() const {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    return week != nullptr ? week->mLoginSetting : 0;
}

int WeekGameGetTicketUIController::GetDiamondBuyTicketPrice() const {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    return week != nullptr ? week->mTicketPrice : 0;
}

}  // namespace VeyGame
