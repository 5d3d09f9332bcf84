/*
 * Works out the gift of the sample's sign-in day as one ledger change and pays it at most once per
 * ledger. PaySignIn takes the sum from SignInGift, which adds up the day's and the member's
 * rewards, and sets signInPaid only when the move succeeds, so a failed payment can be tried
 * again.
 */
#include "SignInRewards.h"

#include "RewardKinds.h"
#include "SampleData.h"

namespace FakeReplies {

namespace {

using PkgCS::SignInRewardKind;

// The sample's day rewards go round the kinds from diamonds to lottery tickets.
constexpr std::uint32_t kSampleDayKinds = PkgCS::NumberOf(SignInRewardKind::kLotteryTicket) + 1;

}  // namespace

// The day must be at least 1. Day 8 gives kind 7 % 6 = 1 and count 80.
PkgCS::DailySignInReward SignInDayReward(std::uint32_t day) { return {(day - 1) % kSampleDayKinds, 10 * day, 0}; }

PkgCS::DailySignInReward SignInMemberReward(std::uint32_t day) {
    return {PkgCS::NumberOf(SignInRewardKind::kDiamonds), 5 * day, 0};
}

Ledger::Change SignInGift(const SampleData& data) {
    Ledger::Change gift;
    // The page has a cell for days 1 to 31 only.
    if (data.signInDay == 0 || data.signInDay > 31) return gift;
    const PkgCS::DailySignInReward day = SignInDayReward(data.signInDay);
    AddSignInReward(gift, day.value1, day.value2);
    bool member = false;
    // One nonzero flag is enough, and more of them do not raise the extra.
    for (std::uint32_t flag : data.signInMembers) member = member || flag != 0;
    if (member) {
        const PkgCS::DailySignInReward extra = SignInMemberReward(data.signInDay);
        AddSignInReward(gift, extra.value1, extra.value2);
    }
    gift.gold += data.signInBonus;
    return gift;
}

void PaySignIn(Ledger& ledger, const SampleData& data) {
    if (ledger.signInPaid) return;
    const Ledger::Change gift = SignInGift(data);
    // A gift with nothing the ledger holds leaves signInPaid unset.
    if (gift.gold == 0 && gift.diamonds == 0 && gift.hearts == 0 && gift.score == 0) return;
    if (ledger.Move(gift, "the daily sign-in's reward") == Ledger::Moved::kDone) ledger.signInPaid = true;
}

}  // namespace FakeReplies
