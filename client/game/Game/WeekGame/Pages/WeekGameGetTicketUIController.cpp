/*
 * Decides which ways of getting a ticket the contest panel offers and fills in their numbers. The
 * constructor only picks the share button for the log-in platform; InitGetTicketPanel does the
 * full refresh, choosing between sharing and buying and then setting the play part. The numbers
 * come from getters that look up the signed-in player's contest system on each call and give 0
 * when there is none.
 */
#include "WeekGameGetTicketUIController.h"

#include <string>

#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "JqPlatform.h"
#include "Player.h"
#include "WeekGameSystem.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace VeyGame {

WeekGameGetTicketUIController::WeekGameGetTicketUIController(const WeeklyRankbeginBinder& ui, WeekGameUIComp* comp)
    : mUi(ui), mComp(comp) {
    InitShareBtnPicByPlatform();
}

void WeekGameGetTicketUIController::InitShareBtnPicByPlatform() {
    // Guests and other log-ins keep the buttons as the layout has them.
    const std::int32_t platform = CvPlatformUtil::GetIns()->GetLoginPlatform();
    if (platform != 1 && platform != 2) return;
    ShowControlIf(mUi.pan_share_btn_method1, platform == 1);
    ShowControlIf(mUi.pan_share_btn_method2, platform == 2);
}

void WeekGameGetTicketUIController::ShowBuyInsteadOfShare() {
    ShowControlIf(mUi.pan_share, false, true);
    ShowControlIf(mUi.pan_buy, true, true);
    // The price is written each time the buy panel replaces the share panel, so it follows the
    // system's current value.
    InitDiamondBuyTicketPrice();
}

void WeekGameGetTicketUIController::InitGetTicketPanel() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr) return;
    // Once a share ticket has been counted, sharing gives way to buying.
    if (week->mShareTicketCount != 0) {
        ShowBuyInsteadOfShare();
    } else {
        ShowControlIf(mUi.pan_share, true, true);
        ShowControlIf(mUi.pan_buy, false, true);
    }
    // The play way stays open until an adventure ticket has been counted.
    ShowGotoPlayLevelPanel(week->mAdventureTicketCount == 0);
    const std::int32_t platform = CvPlatformUtil::GetIns()->GetLoginPlatform();
    // This check comes after the choice above so that it can override it: with no share ticket
    // counted, but the platform's app not installed, the share panel just shown is replaced by the
    // buy panel.
    if ((platform == 1 || platform == 2) && !JqPlatform::GetInstance()->JqIsPlatformInstalled(platform)) {
        ShowBuyInsteadOfShare();
    }
}

// With open true the method panel and its button show; with false the finished picture and its
// background take their place. The progress is refreshed either way.
void WeekGameGetTicketUIController::ShowGotoPlayLevelPanel(bool open) {
    ShowControlIf(mUi.pan_play, true, true);
    ShowControlIf(mUi.pan_method, open, true);
    ShowControlIf(mUi.pan_play_btn_method1, open, true);
    ShowControlIf(mUi.pic_finished, !open, true);
    ShowControlIf(mUi.pan_play_pic_BG, !open, true);
    ShowControlIf(mUi.pan_method1, !open, true);
    SetPlayedAdventureGetTicketProgress();
}

void WeekGameGetTicketUIController::SetPlayedAdventureGetTicketProgress() {
    const int played = GetPlayedAdventureGameCount();
    const int needed = GetCountToPlayAdventureGameCanGetTicket();
    ZoGUIProgressBar* bar = mUi.ProgressBar_task;
    // No games-needed sent yet: an empty bar rather than a division by zero.
    const float value = needed > 0 ? static_cast<float>(played) / static_cast<float>(needed) : 0.0f;
    // With 3 games played of 5 needed the bar stands at 0.6 and reads "3/5".
    bar->SetProgress(value);
    bar->SetTextA(std::to_string(played) + "/" + std::to_string(needed));
}

void WeekGameGetTicketUIController::InitDiamondBuyTicketPrice() {
    mUi.lab_Num->SetTextA(std::to_string(GetDiamondBuyTicketPrice()));
}

int WeekGameGetTicketUIController::GetPlayedAdventureGameCount() const {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    return week != nullptr ? week->mAdventurePlayCount : 0;
}

// The games needed are held in mLoginSetting; the 0 returned without a system leads to the empty
// bar in SetPlayedAdventureGetTicketProgress.
int WeekGameGetTicketUIController::GetCountToPlayAdventureGameCanGetTicket() const {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    return week != nullptr ? week->mLoginSetting : 0;
}

int WeekGameGetTicketUIController::GetDiamondBuyTicketPrice() const {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    return week != nullptr ? week->mTicketPrice : 0;
}

}  // namespace VeyGame
