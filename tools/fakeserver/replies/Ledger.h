#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "FakeGameServer.h"

class SampleData;

namespace FakeReplies {

// What the server holds for the sample player while it runs: the one record that prices, stakes,
// rewards and purchases change, as a real server keeps it. The replies that change it push the
// new values (253) and the program prints it after every change.
struct Ledger {
    std::uint32_t gold = 0;
    std::uint32_t diamonds = 0;
    std::uint32_t hearts = 0;
    std::uint64_t heartTime = 0;
    std::uint32_t storeScore = 0;
    // The server time of the log-in: a heart taken from full hearts starts the refill clock then.
    std::uint64_t serverTime = 0;
    static constexpr std::uint32_t kFullHearts = 5;
    // The stake of the live match: taken on the application, settled on the first result
    // heartbeat. The ledger keeps it when a match's replies are installed again mid-match.
    struct MatchStake {
        std::uint32_t gold = 0;
        std::uint32_t diamonds = 0;
        std::uint32_t goldFee = 0;
        std::uint32_t diamondFee = 0;
        bool open = false;
    } matchStake;
    // The payment server's deliveries of bought diamonds: a file the payment peer appends one JSON
    // object a line to ("openId", "productId", "billno") for every purchase it delivered; empty:
    // none. The diamond balance check (703, keyword 8), which the game sends after a delivery,
    // credits what the file gained since.
    std::string deliveries;
    std::size_t deliveriesRead = 0;
    std::set<std::string> creditedBills;
    // The bonus stages whose money was paid: a report sent again pays nothing more.
    std::set<std::uint64_t> paidBonusStages;
    // The rivals whose finished challenge's reward was collected: it is paid once.
    std::set<std::string> collectedChallenges;
    // Whether the daily sign-in's reward was paid: once, at the first log-in that tells the day.
    bool signInPaid = false;

    // What a reply moves at once: gold, diamonds, hearts and score, each taken (negative) or given.
    struct Change {
        std::int64_t gold = 0;
        std::int64_t diamonds = 0;
        std::int64_t hearts = 0;
        std::int64_t score = 0;
    };
    enum class Money { kGold, kDiamonds, kHearts, kScore };
    // A change of one value: an amount given (positive) or taken (negative).
    static Change Of(Money money, std::int64_t amount);
    enum class Moved { kDone, kShort, kRefused };
    // Applies a change whole or not at all: kShort when a value does not cover what it takes,
    // kRefused when a value would pass what the ledger can hold (2^32 - 1), told on standard error
    // with `what` (the request that asked); either leaves the ledger as it was.
    Moved Move(const Change& change, const char* what);

    // Credits every delivery of the file not yet read that is the player's, of a store product the
    // sample sells and of a bill not yet credited: the product's diamonds are added. A line not
    // credited is told on standard error with the reason. Returns the diamonds credited.
    std::uint32_t CreditDeliveries(const SampleData& data);

    static Ledger Of(const SampleData& data);
    // "gold G diamonds D hearts H score S".
    std::string Line() const;
    // The attribute push (253) of the four values.
    FakeGameServer::Step Push() const;
};

// Adds to change what the ledger holds of a reward of count by its kind: diamonds, hearts, gold and
// shop score; the other kinds (items, tickets, pets, experience, cups, gifts) are not the ledger's.
// The sign-in's kind is a PkgCS::SignInRewardKind's number, the activity tasks' and daily quests' a
// PkgCS::ActivityRewardKind's.
void AddSignInReward(Ledger::Change& change, std::uint32_t kind, std::int64_t count);
void AddActivityReward(Ledger::Change& change, std::uint32_t kind, std::int64_t count);

// The ledger of the sample player a server serves, made afresh by AddAll (null before).
std::shared_ptr<Ledger> LedgerOf(const FakeGameServer& server);
void StartLedger(const FakeGameServer& server, const SampleData& data);

}  // namespace FakeReplies
