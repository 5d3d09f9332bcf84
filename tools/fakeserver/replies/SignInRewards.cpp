#include "SignInRewards.h"

#include "SampleData.h"

namespace FakeReplies {

namespace {

// The reward kinds the ledger holds.
constexpr std::uint32_t kRewardDiamonds = 0;
constexpr std::uint32_t kRewardHearts = 1;
constexpr std::uint32_t kRewardGold = 2;
constexpr std::uint32_t kRewardShopScore = 3;
constexpr std::uint32_t kRewardKinds = 6;

void Add(Ledger::Change& change, const PkgCS::DailySignInReward& reward) {
    switch (reward.value1) {
        case kRewardDiamonds:
            change.diamonds += reward.value2;
            break;
        case kRewardHearts:
            change.hearts += reward.value2;
            break;
        case kRewardGold:
            change.gold += reward.value2;
            break;
        case kRewardShopScore:
            change.score += reward.value2;
            break;
        default:
            break;
    }
}

}  // namespace

PkgCS::DailySignInReward SignInDayReward(std::uint32_t day) { return {(day - 1) % kRewardKinds, 10 * day, 0}; }

PkgCS::DailySignInReward SignInMemberReward(std::uint32_t day) { return {kRewardDiamonds, 5 * day, 0}; }

Ledger::Change SignInGift(const SampleData& data) {
    Ledger::Change gift;
    // The page has a cell for days 1 to 31 only.
    if (data.signInDay == 0 || data.signInDay > 31) return gift;
    Add(gift, SignInDayReward(data.signInDay));
    bool member = false;
    for (std::uint32_t flag : data.signInMembers) member = member || flag != 0;
    if (member) Add(gift, SignInMemberReward(data.signInDay));
    gift.gold += data.signInBonus;
    return gift;
}

void PaySignIn(Ledger& ledger, const SampleData& data) {
    if (ledger.signInPaid) return;
    const Ledger::Change gift = SignInGift(data);
    if (gift.gold == 0 && gift.diamonds == 0 && gift.hearts == 0 && gift.score == 0) return;
    if (ledger.Move(gift, "the daily sign-in's reward") == Ledger::Moved::kDone) ledger.signInPaid = true;
}

}  // namespace FakeReplies
