#pragma once

#include <cstdint>
#include <string>

#include "ControllerLinks.h"
#include "MainWindowUI.h"
#include "PanelType.h"

namespace VeyGame {

class MainWindowComp;

// The lobby page (page type 6): two swiper pages (the rank list and the item page) with their
// panels. So far it keeps the state its controller and the player's systems set on it and
// records the orders it gets; its controls come with its layout.
class MainWindow : public MainWindowUI, public PageCallLog {
public:
    inline static const ZoRTTI sRTTI{"MainWindow", &MainWindowUI::sRTTI};
    static constexpr PanelType kPanelType = 6;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The lobby's controller; not owned, null when none.
    void SetComponent(MainWindowComp* component) { mComponent = component; }
    MainWindowComp* GetComponent() const { return mComponent; }

    // ---- Set-up and panels ----
    void InitMainWindowUI() { RecordCall("InitMainWindowUI"); }
    void SetStartBtnStatus(bool enabled) { RecordCall("SetStartBtnStatus", enabled); }
    void SetDropHeartPanStatus(bool on) { RecordCall("SetDropHeartPanStatus", on); }
    void SetSwiperCanMove(bool canMove) {
        mSwiperCanMove = canMove;
        RecordCall("SetSwiperCanMove", canMove);
    }
    void SetSwiperChildAnimPlay(bool play) { RecordCall("SetSwiperChildAnimPlay", play); }
    void SetAchieveSpBtnVisible(bool) {}
    void ShowActivityCenterTip(bool on) { RecordCall("ShowActivityCenterTip", on); }
    void CheckActivityDot() { RecordCall("CheckActivityDot"); }
    // Back to the lobby's main state from a sub-page.
    void BackMainWindow() { RecordCall("BackMainWindow"); }
    void SetPetButtonShow(bool on) { RecordCall("SetPetButtonShow", on); }
    void ResetFruitShow() { RecordCall("ResetFruitShow"); }
    void RefreshPetSkill() { RecordCall("RefreshPetSkill"); }
    void showClassicItem() { RecordCall("showClassicItem"); }
    void RealOpenPVPMatch() { RecordCall("RealOpenPVPMatch"); }
    void ShowInviteTalk() { RecordCall("ShowInviteTalk"); }
    void ShowInviteWaittingStyle(bool on) { RecordCall("ShowInviteWaittingStyle", on); }
    void EnableSharePerformance(bool on) { RecordCall("EnableSharePerformance", on); }
    void SetLBSBtnEnable() { RecordCall("SetLBSBtnEnable"); }
    // Plays the heart leaving the counter; the page then starts the round.
    void PlaySubHeartAct() { RecordCall("PlaySubHeartAct"); }

    // ---- Feedback, mail and message counters ----
    void ShowFeedbackPanel() { RecordCall("ShowFeedbackPanel"); }
    void SetFeedBackContactPanel(bool on) { RecordCall("SetFeedBackContactPanel", on); }
    void SetSendFeedbackBtnEnable() { RecordCall("SetSendFeedbackBtnEnable"); }
    void SetNewMailCount(int count) { RecordCall("SetNewMailCount", count); }
    void SetMailSenderCount(int count) { RecordCall("SetMailSenderCount", count); }

    // ---- Item panel and random item ----
    void UnlockProp(int slot) { RecordCall("UnlockProp", slot); }
    void UnlockRandomProp() { RecordCall("UnlockRandomProp"); }
    void RefreshItemActivity() { RecordCall("RefreshItemActivity"); }
    void StartRandomItemRoll() { RecordCall("StartRandomItemRoll"); }
    void SetRandomProp(int item) { RecordCall("SetRandomProp", item); }
    void CloseRandomItemPanel() {
        mRandomItemPanelShown = false;
        RecordCall("CloseRandomItemPanel");
    }
    bool IsRandomItemPanelShow() const { return mRandomItemPanelShown; }

    // ---- Friends' rank list and gift boxes ----
    void RefreshRankList() { RecordCall("RefreshRankList"); }
    void ClearRankList() { RecordCall("ClearRankList"); }
    void AddRankList(unsigned from, unsigned to) { RecordCall("AddRankList", from, to); }
    // end 0 the loading row at the top, 1 at the bottom.
    void SetRankLoad(int end, bool shown) { RecordCall("SetRankLoad", end, shown); }
    void UpdateRankStatus(const std::string& openId, int status) { RecordCall("UpdateRankStatus", openId, status); }
    void UpdateRankStatusError(const std::string& openId) { RecordCall("UpdateRankStatusError", openId); }
    void PositionMyItem() { RecordCall("PositionMyItem"); }
    void OnPlayerPetChanged() { RecordCall("OnPlayerPetChanged"); }
    void OnPlayerVipInfoChanged() { RecordCall("OnPlayerVipInfoChanged"); }
    void RefreshGiftBoxInMainWindow() { RecordCall("RefreshGiftBoxInMainWindow"); }

    // The swiper page shown: 0 none yet, 1 the rank list, 2 and 3 the item pages.
    std::int32_t mCurPanel = 0;
    // The action the page runs when the current panel's hide animation ends; 0 none.
    std::int32_t mPendingAction = 0;
    // A rank page arrived; the page clears it when it asks for another.
    bool mRankListReady = false;
    bool mInputEnabled = true;
    bool mSwiperCanMove = true;
    bool mRandomItemPanelShown = false;
    // Set when a pet tutorial stage completes: the next show of the main page runs the lobby's
    // start-up prompts again and clears it.
    bool mCheckPreRankOnShow = false;

private:
    MainWindowComp* mComponent = nullptr;
};

}  // namespace VeyGame
