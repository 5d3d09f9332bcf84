/*
 * Decides when to ask the player for a store rating, shows the alert and turns the pressed button
 * into a new rating state. StartRate tests the version and the state, PopRateWnd hands over to the
 * one RateMsgBoxWrap, and its delegate writes the answer back into the player's RateSystem before
 * the hub sends it. The question can come up only after RefreshRateReward has announced a reward
 * and while the offered version matches the running one.
 */
#include "RateSystem.h"

#include <cstdio>

#include "AlertView.h"
#include "ConfigCenter.h"
#include "GameNetHandlerActivity.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerUtil.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TranslationConfig.h"
#include "UrlOpener.h"

namespace VeyGame {

namespace {

constexpr std::size_t kMessageMax = 255;

std::string Text(int id) {
    if (ConfigCenter::self == nullptr || ConfigCenter::self->GetTranslationConfig() == nullptr) {
        return std::string();
    }
    return ConfigCenter::self->GetTranslationConfig()->GetTranslation(id);
}

std::uint64_t Now() { return static_cast<std::uint64_t>(Player::GetDeviceTime()); }

}  // namespace

std::string (*RateSystem::sVersionSource)() = nullptr;

int RateSystem::Ipv4ToULong(const char* text, std::uint64_t* out) {
    if (out != nullptr) *out = 0;
    if (text == nullptr || out == nullptr) return -1;
    unsigned long parts[4] = {};
    int used = 0;
    if (std::sscanf(text, "%lu.%lu.%lu.%lu%n", &parts[0], &parts[1], &parts[2], &parts[3], &used) != 4) return -1;
    std::uint64_t packed = 0;
    for (unsigned long part : parts) packed = (packed << 16) | (part & 0xFFFFu);
    *out = packed;
    return 0;
}

std::uint64_t RateSystem::GetCurVer() {
    std::string version = sVersionSource != nullptr ? sVersionSource() : std::string();
    const std::size_t dot = version.rfind('.');
    if (dot != std::string::npos) version.resize(dot);
    version += ".0";
    std::uint64_t packed = 0;
    Ipv4ToULong(version.c_str(), &packed);
    mCurVer = packed;
    return packed;
}

bool RateSystem::IsCanRateByVer() { return mWord == 0 && GetCurVer() == mOfferedVer && mOffered; }

void RateSystem::StartRate() {
    if (!IsCanRateByVer()) return;
    if (mStatus == PkgCS::EVALUATE_LATER) {
        // The difference is taken as signed: a device clock set back behind the postponement gives
        // a negative number, not a huge wait that has already passed.
        const std::int64_t seconds = static_cast<std::int64_t>(Now() - mPostponeTime);
        if (seconds > mWaitFirst || seconds > mWaitSecond) PopRateWnd(RateWnd_Remind);
        return;
    }
    // From here only a player who has not answered yet is asked; the rated and refused states end
    // the asking. The prompt then needs a counter of 30 or more, at most 100 gold, or no hearts
    // left.
    if (mStatus != PkgCS::EVALUATE_NONE) return;
    Player* player = SignedInPlayer();
    const std::uint32_t gold = player != nullptr ? player->GetGold() : GameNetHandlerUtil::GetEmptyGold();
    const int hearts = player != nullptr ? player->GetHeart().GetHeartNum() : 0;
    if (mCounter > 29 || gold <= 100 || hearts <= 0) PopRateWnd(RateWnd_Prompt);
}

void RateSystem::PopRateWnd(RateWndType type) { RateMsgBoxWrap::GetInstance()->PopUp(type); }

void RateSystem::RefreshRateReward(const PkgCS::CSEvaluateNtf* ntf) {
    if (ntf == nullptr) return;
    mRewardWord = static_cast<std::uint32_t>(ntf->longValue);
    mRewardA = static_cast<std::int32_t>(ntf->value1);
    mRewardB = static_cast<std::int32_t>(ntf->value2);
    mWaitFirst = static_cast<std::int32_t>(ntf->value3);
    mWaitSecond = static_cast<std::int32_t>(ntf->value4);
    mOffered = true;
}

void RateSystem::UpdateRateStatus(PkgCS::EVALUATESTATUS status) {
    mStatus = status;
    // A final answer withdraws the offer, which makes IsCanRateByVer fail; a postponement keeps
    // it, since the reminder still needs it.
    if (status == PkgCS::EVALUATE_RATED || status == PkgCS::EVALUATE_REFUSED) mOffered = false;
}

// Must mirror GetEvaluateMark field by field, because what that method builds is what ReqRate
// sends. The offer flag is not part of the record and stays as it was.
void RateSystem::SetEvaluateMark(const PkgCS::evaluatemark& mark) {
    mStatus = static_cast<std::int32_t>(mark.value1);
    mCounter = static_cast<std::int32_t>(mark.value2);
    mPostponeTime = mark.markTime;
    mOfferedVer = mark.serverMark.markTime;
    mWord = mark.serverMark.value1;
}

PkgCS::evaluatemark RateSystem::GetEvaluateMark() const {
    PkgCS::evaluatemark mark;
    mark.construct();
    mark.value1 = static_cast<std::uint32_t>(mStatus);
    mark.value2 = static_cast<std::uint32_t>(mCounter);
    mark.markTime = mPostponeTime;
    mark.serverMark.markTime = mOfferedVer;
    mark.serverMark.value1 = mWord;
    return mark;
}

RateMsgBoxWrap* RateMsgBoxWrap::GetInstance() {
    static RateMsgBoxWrap* instance = new RateMsgBoxWrap();
    return instance;
}

std::string RateMsgBoxWrap::StoreReviewUrl() {
    // The fixed text and a ten-digit id take 85 characters, so the query fits with room to spare.
    char query[160];
    std::snprintf(query, sizeof(query), "id=%u&onlyLatestVersion=true&pageNumber=0&sortOrdering=1&type=Purple+Software",
                  UrlOpener::StoreAppId());
    return std::string(UrlOpener::kStoreScheme) + "://" + UrlOpener::StoreHost() +
           "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?" + query;
}

void RateMsgBoxWrap::PopUp(RateWndType type) {
    if (mBusy || (type != RateWnd_Prompt && type != RateWnd_Remind)) return;
    mBusy = true;
    std::string message = Text(kTextRateMessage);
    Player* player = SignedInPlayer();
    if (player != nullptr && player->GetRateSystem() != nullptr) {
        // The text comes from the tables: it is filled only with the two numbers offered.
        const RateSystem* rate = player->GetRateSystem();
        message = SafeFormat(message, {FormatArg::Integer(rate->mRewardB), FormatArg::Integer(rate->mRewardA)});
    }
    if (message.size() > kMessageMax) message.resize(kMessageMax);
    if (type == RateWnd_Prompt) {
        mAlert.reset(new AlertView(Text(kTextRateTitle), message, Text(kTextRateNo),
                                   {Text(kTextRateNow), Text(kTextRateLater)}));
    } else {
        mAlert.reset(new AlertView(Text(kTextRateTitle), message, Text(kTextRateLater), {Text(kTextRateNow)}));
    }
    // The delegate is a member of the wrap, which is made once and never deleted, so the captured
    // pointer outlives every alert.
    MyAlertViewDelegate* delegate = &mDelegate;
    mAlert->setClicked(
        [delegate](AlertView* alert, std::int32_t index) { delegate->clickedButtonAtIndex(alert, index); });
    mAlert->show();
    mBusy = false;
}

void MyAlertViewDelegate::clickedButtonAtIndex(AlertView* alert, std::int32_t index) {
    GameNetHandler* hub = GameNetHandler::GetInstance();
    Player* player = hub->GetPlayer();
    if (alert == nullptr || player == nullptr || player->GetRateSystem() == nullptr) return;
    RateSystem* rate = player->GetRateSystem();
    // The rating record answers the system's own alert, which no page owns: it names no page.
    const bool threeButtons = alert->buttonTitles().size() == 3;
    // The cancel button comes first, so the prompt counts No 0, Now 1, Later 2, while the reminder
    // counts Later 0, Now 1. The number of titles tells the two apart.
    const bool later = threeButtons ? index == 2 : index == 0;
    if (later) {
        // A second postponement counts as a refusal. The first one stores the time StartRate
        // measures from, and it must be set before ReqRate so that the sent record carries it.
        if (rate->mStatus == PkgCS::EVALUATE_LATER) {
            rate->UpdateRateStatus(PkgCS::EVALUATE_REFUSED);
        } else if (rate->mStatus == PkgCS::EVALUATE_NONE) {
            rate->UpdateRateStatus(PkgCS::EVALUATE_LATER);
            rate->mPostponeTime = Now();
        }
        hub->ReqRate();
    } else if (threeButtons && index == 0) {
        rate->UpdateRateStatus(PkgCS::EVALUATE_REFUSED);
        hub->ReqRate();
    } else if (index == 1) {
        rate->UpdateRateStatus(PkgCS::EVALUATE_RATED);
        hub->ReqRate();
        UrlOpener::Get()->openURL(RateMsgBoxWrap::StoreReviewUrl(), std::string());
    }
}

}  // namespace VeyGame
