#pragma once

#include <string>
#include <vector>

#include "PageCallLog.h"
#include "PosInfo.h"
#include "PosUpDesign.h"
#include "PosUpUIController.h"

namespace VeyGame {

class AccountsComp;

// The timed round's rank-up page (page type 17): for every friend the round passed, the player's
// card and the friend's play the surpass animation, the new ranks show and the overtaking may be
// shared with that friend; after the last friend the result controller moves on to the medal page
// or the lobby. The controller fills the rows and owns the page (mAccountsComp, not owned; clicks
// are ignored while it is null). The steps it shares with the level mode's page are
// PosUpUIController's. Main thread only.
class PosUpImpl : public PosUpDesign, public PageCallLog {
public:
    inline static const ZoRTTI sRTTI{"PosUpImpl", &PosUpDesign::sRTTI};
    static constexpr std::int32_t kEventButtonSound = 298;

    PosUpImpl() = default;
    ~PosUpImpl() override = default;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    void OnLoadChildren(ZoGUIEventArgs& args) override;
    // The button sound to the owner's entity, then the registered handler.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    // 1: the share went out; 2: it failed.
    void Notify(KestrelCtrlMsg msg, void* data) override;

    // Shows the page in front and plays the first passed friend; mSelfPos and mPosList are filled.
    void ShowPosUpProcess();
    // The surpass animation of the first row of mPosList; nothing without one.
    void ShowSurpassAnim();
    void SetUpRankInfo(const PosInfo& info);
    void SetDownRankInfo(const PosInfo& info);
    void SetUpRankPosition(int rank);
    void SetDownRankPosition(int rank);
    void RefreshSharePanel(bool show);
    // A late head picture: the player's card, or the card of the friend still being shown.
    void RefreshPic(const std::string& openId);
    void CreateParticles();
    void OnShareSuccessful();
    void OnShareFailed();
    // The avatar manager's callback: the page when it exists (never made for a picture).
    static void ReqUserImageCallBack(const char* openId, int);

    void CbDoDrawParticles(ZoGUIEventArgs& args);
    void CbOnShareBtnShown(ZoGUIEventArgs& args);
    void CbDoSendShareMsg(ZoGUIEventArgs& args);
    void CbDoSkipCurrSuprass(ZoGUIEventArgs& args);
    void CbOnSurpassAnimStop(ZoGUIEventArgs& args);

    PosUpUIController mSteps;
    PosInfo mSelfPos;
    // The passed friends still to show, first shown first.
    std::vector<PosInfo> mPosList;
    std::string mShareOpenId;
    std::string mShareName;
    AccountsComp* mAccountsComp = nullptr;

private:
    static PosUpUIController::CardUIModelData CardOf(const PosInfo& info);
};

}  // namespace VeyGame
