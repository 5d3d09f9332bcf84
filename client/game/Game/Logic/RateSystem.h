#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AccountRecords.h"
#include "AttributeRecords.h"

class AlertView;

namespace PkgCS {
// The rating states the server keeps for a player (attribute 13's first word).
enum EVALUATESTATUS : std::int32_t {
    EVALUATE_NONE = 0,
    EVALUATE_RATED = 1,
    EVALUATE_LATER = 2,
    EVALUATE_REFUSED = 3,
};
}  // namespace PkgCS

namespace VeyGame {

// 0: the three-button prompt, 1: the two-button reminder.
enum RateWndType : std::int32_t {
    RateWnd_Prompt = 0,
    RateWnd_Remind = 1,
};

// The rating state of the signed-in player, the announced reward and the rule that decides when to
// ask. Owned by the player.
class RateSystem {
public:
    RateSystem() = default;
    virtual ~RateSystem() = default;
    RateSystem(const RateSystem&) = delete;
    RateSystem& operator=(const RateSystem&) = delete;

    // The game's version text ("a.b.c.d"); set by the game object, null gives an empty text.
    static std::string (*sVersionSource)();

    // The game's version with its last part made 0, packed; also kept as the current version.
    std::uint64_t GetCurVer();
    // Packs four dot-separated numbers (each cut to 16 bits) as a.b.c.d in 16-bit fields. 0 on
    // success; -1 (and 0 out) for a null text or one without four numbers.
    static int Ipv4ToULong(const char* text, std::uint64_t* out);
    bool IsCanRateByVer();
    // Asks now when the rule says so (the prompt, or the reminder after a postponement).
    void StartRate();
    void PopRateWnd(RateWndType type);
    void RefreshRateReward(const PkgCS::CSEvaluateNtf* ntf);
    void UpdateRateStatus(PkgCS::EVALUATESTATUS status);
    // The hub writes attribute 13 here.
    void SetEvaluateMark(const PkgCS::evaluatemark& mark);
    // The rating record as the server keeps it, rebuilt from the fields below.
    PkgCS::evaluatemark GetEvaluateMark() const;

    // The rating record as the server keeps it.
    std::int32_t mStatus = 0;
    std::int32_t mCounter = 0;
    std::uint64_t mPostponeTime = 0;  // device seconds
    std::uint64_t mOfferedVer = 0;
    std::uint32_t mWord = 0;
    std::uint64_t mCurVer = 0;
    // The reward announcement.
    std::uint32_t mRewardWord = 0;
    std::int32_t mRewardA = 0;
    std::int32_t mRewardB = 0;
    std::int32_t mWaitFirst = 0;
    std::int32_t mWaitSecond = 0;
    bool mOffered = false;
};

// Receives the player's choice in the rating alert.
class MyAlertViewDelegate {
public:
    // index counts the alert's buttons from 0, the cancel button first.
    void clickedButtonAtIndex(AlertView* alert, std::int32_t index);
};

// Shows the rating alert; one for the run, made on first use.
class RateMsgBoxWrap {
public:
    static RateMsgBoxWrap* GetInstance();
    void PopUp(RateWndType type);
    // The alert last shown (null before the first); owned here.
    AlertView* GetAlert() const { return mAlert.get(); }
    // The review page of the app in the store.
    static std::string StoreReviewUrl();

private:
    RateMsgBoxWrap() = default;

    bool mBusy = false;
    MyAlertViewDelegate mDelegate;
    std::unique_ptr<AlertView> mAlert;
};

}  // namespace VeyGame
