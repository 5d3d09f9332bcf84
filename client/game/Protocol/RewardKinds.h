#pragma once

#include <cstdint>

namespace PkgCS {

// The kinds of reward the server sends, one family per record that carries them, by the numbers the
// records carry. The families number their kinds differently: a sign-in's kind 0 is diamonds, an
// activity's gold. A number no kind of its family has is kept as it came (a switch over the kinds
// meets it in its default).

// The kind of a daily sign-in reward (`DailySignInReward`'s first value, of the day rewards and the
// member rewards alike); its third value, the identifier, is what the kind says.
enum class SignInRewardKind : std::uint32_t {
    kDiamonds = 0,
    kHeart = 1,
    kGold = 2,
    kShopPoints = 3,
    kPetExperience = 4,
    kLotteryTicket = 5,
    // A pre-game item, the identifier its prop id (1 to 5).
    kItem = 6,
    // A stage item, the identifier its id (1 to 8).
    kStageItem = 7,
    // A pet, the identifier its species.
    kPet = 8,
};

// The kind of an activity task's reward (`OneRewardStruct`'s kind); the sub-id, where there is one, is
// what the kind says.
enum class ActivityRewardKind : std::uint32_t {
    kGold = 0,
    kHeart = 1,
    kDiamonds = 2,
    kCup = 3,
    // Two kinds of gift, drawn alike.
    kGift = 4,
    kGiftPack = 5,
    // A timed round's item, the sub-id its prop id (1 to 7).
    kTimedItem = 6,
    // A stage item, the sub-id its prop id (1 to 5).
    kStageItem = 7,
    // A pet, the sub-id its species.
    kPet = 8,
    // A ticket, the sub-id its variant (1, 3, 5 or 7).
    kTicket = 9,
    kShopPoints = 10,
};

// The kind of a daily quest's reward (`QuestDataInfo`'s reward type): what the quest rows and the results'
// daily-quest notice show, and what the quest pays.
enum class DailyQuestRewardKind : std::uint32_t {
    kGold = 0,
    kDiamonds = 1,
    kHeart = 2,
};

// The kind of a record's number, and the number a record carries for a kind.
constexpr SignInRewardKind SignInKindOf(std::uint32_t number) { return static_cast<SignInRewardKind>(number); }
constexpr ActivityRewardKind ActivityKindOf(std::uint32_t number) { return static_cast<ActivityRewardKind>(number); }
constexpr DailyQuestRewardKind DailyQuestKindOf(std::uint32_t number) {
    return static_cast<DailyQuestRewardKind>(number);
}
constexpr std::uint32_t NumberOf(SignInRewardKind kind) { return static_cast<std::uint32_t>(kind); }
constexpr std::uint32_t NumberOf(ActivityRewardKind kind) { return static_cast<std::uint32_t>(kind); }
constexpr std::uint32_t NumberOf(DailyQuestRewardKind kind) { return static_cast<std::uint32_t>(kind); }

}  // namespace PkgCS
