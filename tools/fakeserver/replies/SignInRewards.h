#pragma once

#include <cstdint>

#include "Ledger.h"

struct SampleData;

namespace FakeReplies {

// The daily sign-in's reward table as the server sends it (259) and pays it: day d (from 1) gives
// reward kind (d - 1) % 6 (a PkgCS::SignInRewardKind's number: diamonds, hearts, gold, shop score, pet
// experience, lottery tickets), count 10 d; a member gets 5 d diamonds more on his day. The ledger
// holds diamonds, hearts, gold and shop score (pet experience, tickets, items and pets are not its).
PkgCS::DailySignInReward SignInDayReward(std::uint32_t day);
PkgCS::DailySignInReward SignInMemberReward(std::uint32_t day);

// What the sign-in day the sample tells gives the ledger, as the sign-in page shows it: the day's
// reward, the member reward when a member flag is set, and the gold of a running sign-in bonus.
// Nothing without a sign-in day.
Ledger::Change SignInGift(const SampleData& data);

// Pays the sign-in day's gift once, at the first log-in that tells the day: the page sends no
// request, the server gives what it shows with the day.
void PaySignIn(Ledger& ledger, const SampleData& data);

}  // namespace FakeReplies
