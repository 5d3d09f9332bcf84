#pragma once

#include <cstdint>
#include <string>

#include "ControllerLinks.h"
#include "PVPScoreAccountsDesign.h"

namespace VeyGame {

class AccountsComp;

// The settlement of a challenge or match round as the PvP result page shows it.
struct AccountData {
    std::int32_t roundScore = 0;
    std::int32_t finalScore = 0;
    std::int32_t pvpAttackScore = 0;
    std::int32_t levelBonusPercent = 0;

    bool operator==(const AccountData& other) const {
        return roundScore == other.roundScore && finalScore == other.finalScore &&
               pvpAttackScore == other.pvpAttackScore && levelBonusPercent == other.levelBonusPercent;
    }
    bool operator!=(const AccountData& other) const { return !(*this == other); }
};

// The PvP result page (page type 41). So far it keeps the controllers it reports to, the stage it
// was told to show and the settlement it was given, and records the orders it gets; its controls
// come with its layout.
class PVPScoreAccountsImpl : public PVPScoreAccountsDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"PVPScoreAccountsImpl", &PVPScoreAccountsDesign::sRTTI};
    // No stage shown yet.
    static constexpr int kNoStage = -1;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Shows one of the page's stages (0 to 15: the challenge's and the match's waiting and outcome
    // stages); recorded so far.
    void ControlModule(int stage) {
        mStage = stage;
        RecordCall("ControlModule", stage);
    }
    // The stage last shown, kNoStage before the first.
    int GetCurStage() const { return mStage; }
    // The round's settlement; the result controller hands it every frame, so only a change is
    // recorded.
    void SetAccountData(const AccountData& data) {
        if (mAccountData == data && mHasAccountData) return;
        mAccountData = data;
        mHasAccountData = true;
        RecordCall("SetAccountData", data.roundScore, data.finalScore, data.pvpAttackScore,
                   data.levelBonusPercent);
    }
    // The score record the page shows: flag, text and value; recorded so far.
    void RefreshPVPScoreInfo(int flag, const std::string& text, int value) {
        RecordCall("RefreshPVPScoreInfo", flag, text, value);
    }
    void RefreshMatchScoreInfo(int flag, const std::string& text, int value) {
        RecordCall("RefreshMatchScoreInfo", flag, text, value);
    }
    // Back to no stage.
    void ResetAllControl() {
        mStage = kNoStage;
        RecordCall("ResetAllControl");
    }
    void RefreshRivalInfo() { RecordCall("RefreshRivalInfo"); }
    void RefreshRivalInfoAgain() { RecordCall("RefreshRivalInfoAgain"); }
    void UpdateRivalChat() { RecordCall("UpdateRivalChat"); }
    void UpdateRivalLeaveStatus() { RecordCall("UpdateRivalLeaveStatus"); }
    void UpdateRivalLeaveStatusMain() { RecordCall("UpdateRivalLeaveStatusMain"); }
    void UpdateRivalReadyStatus() { RecordCall("UpdateRivalReadyStatus"); }
    void UpdateMyReadyStatus() { RecordCall("UpdateMyReadyStatus"); }
    void BackFromPetHome() { RecordCall("BackFromPetHome"); }
    void CloseReturn() { RecordCall("CloseReturn"); }

    // Set by the timed result's controller while it shows a challenge or match result; not owned.
    AccountsComp* mAccountsComp = nullptr;
    AccountData mAccountData;

private:
    int mStage = kNoStage;
    bool mHasAccountData = false;
};

}  // namespace VeyGame
