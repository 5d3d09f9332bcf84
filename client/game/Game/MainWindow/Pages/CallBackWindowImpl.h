#pragma once

#include <cstdint>
#include <string>

#include "CallBackWndDesign.h"
#include "ControllerLinks.h"
#include "GUIFlyController.h"

namespace VeyGame {

struct CallBackRewardInfo;

// The recall-friends window (page type 56): today's lapsed friends, each recalled through a confirmation
// (kCmdInviteLostPlayerReq through the recall model), the recalled total against the next reward step, the list of
// steps, and a diamond that appears on a recalled friend's row and flies to the currency bar. It also
// offers the lobby's ordinary friend invitation.
class CallBackWindowImpl : public CallBackWndDesign, public ControllerLinks, public GUIFlyControllerReachCallBack {
public:
    inline static const ZoRTTI sRTTI{"CallBackWindowImpl", &VeyWindow::sRTTI};
    // Reward steps the step list shows at most.
    static constexpr int kStepPanels = 8;
    // The icon of the next step once every step is reached.
    static constexpr int kAllReachedIcon = 7;
    // Seconds the diamond flies.
    static constexpr float kFlightSeconds = 1.0f;

    ~CallBackWindowImpl() override;
    const ZoRTTI* GetRTTI() const override { return &sRTTI; }
    void Update(float seconds) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // The icon index of a reward kind and id (diamonds 1, the items 2 to 6, anything else 0).
    static int RewardIcon(std::int32_t kind, std::int32_t id);

    // The lobby opened the window: the candidate panel plays in, the step list is closed.
    void SettingShowPlay();
    // Closes the window and empties today's candidates.
    void HideCallBackWnd();
    // The results of a recall (events 442, 443, 444); openId and step are not owned.
    void OnCallBackFriendSuc(const std::string* openId);
    void OnCallBackFriendFailed();
    void OnCallBackFriendBonus(CallBackRewardInfo* step);
    void OnFlyTargetReach(ZoGUIControl* control) override;
    // The avatar downloader's completion: the rows of that key get their avatar.
    static void UserImage_CallBack(const char* key, int);
    void SetUserHeadImageContent(const char* key);

    // The open id whose recall is being confirmed; empty otherwise.
    const std::string& SelectedOpenId() const { return mSelectedOpenId; }
    GUIFlyController* FlyController() const { return mFly; }

private:
    void FillCandidates();
    void InitTotalCallBackedProgress();
    void OpenBonusList();
    void InviteKoCpFriend();
    void DoCallBackLostPlayer(int button, void*);
    void OnBonusConfirm(int, void*) {}
    // The centre of the currency bar's diamond icon in pixels; false when the bar or icon is missing.
    static bool CrystalCentre(ZoVector2& centre);

    GUIFlyController* mFly = nullptr;
    std::string mSelectedOpenId;
};

}  // namespace VeyGame
