/*
 * Computes the gold, experience and bonus rates of a finished stage from the configuration tables,
 * the stage session, the signed-in player and the pet. The file-local helpers turn a missing table
 * or record into zero, so the methods need no error path. GetGold combines the other figures,
 * while GetPetAddGold works out the pet's share separately from the same base and activity rate.
 */
#include "PuzzleGoldComputer.h"

#include "ConfigCenter.h"
#include "PetGrids.h"
#include "Player.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "SignedInPlayer.h"
#include "VeyGameConfig.h"

namespace VeyGame {

namespace {

constexpr std::int32_t kRowMember = 1;
constexpr std::int32_t kRowResolve = 5;
constexpr std::int32_t kRowSuperMember = 6;

const VeyGameConfig* Tables() { return ConfigCenter::self ? ConfigCenter::self->GetVeyGameConfig() : nullptr; }

const VeyGameConfig::PuzzleBonusData* Row(std::int32_t id) {
    const VeyGameConfig* tables = Tables();
    return tables ? tables->GetPuzzleBonus(id) : nullptr;
}

const VeyGameConfig::PuzzleStageBonusData* StageRecord(std::int32_t stage) {
    const VeyGameConfig* tables = Tables();
    return tables ? tables->GetPuzzleStageBonus(stage) : nullptr;
}

float StageGold(std::int32_t stage) {
    const VeyGameConfig::PuzzleStageBonusData* record = StageRecord(stage);
    return record ? static_cast<float>(record->gold) : 0.0f;
}

std::int32_t ActivityAdd() {
    const VeyGameConfig* tables = Tables();
    return tables ? tables->GetStageActivityAdd() : 0;
}

}  // namespace

float PuzzleGoldComputer::GetKoVIPBones() const {
    const Player* player = SignedInPlayer();
    if (!player) return 0.0f;
    std::int32_t row = 0;
    // The super flag is tested first, so a player with both flags gets row 6 alone; the two
    // bonuses do not add up.
    if (player->GetKoSuperVipFlag()) {
        row = kRowSuperMember;
    } else if (player->GetKoVipFlag()) {
        row = kRowMember;
    } else {
        return 0.0f;
    }
    const VeyGameConfig::PuzzleBonusData* bonus = Row(row);
    const double value = bonus ? static_cast<double>(bonus->factor) : 0.0;
    // The added 0.01 turns a factor of 100 into 0.10001 instead of 0.1. A member whose row is
    // missing therefore gets 0.00001, while a non-member gets exactly 0.
    return static_cast<float>((value + 0.01) / 1000.0);
}

float PuzzleGoldComputer::GetBaseMultiplyingPower() const {
    const float k = GetKoVIPBones();
    // Star counts 0 to 3 read rows 1 to 4. Row 1 is also the member row, so editing it moves both
    // figures.
    const VeyGameConfig::PuzzleBonusData* stars = Row(PuzzleGameData::GetInstance()->GetStar() + 1);
    const float s = stars ? static_cast<float>(stars->factor) : 0.0f;
    return k + s / 1000.0f;
}

std::int32_t PuzzleGoldComputer::GetBaseAddValue() const {
    const VeyGameConfig::PuzzleBonusData* row = Row(kRowResolve);
    return row ? row->factor * PuzzleGameData::GetInstance()->GetThridAboveResolve() : 0;
}

std::int32_t PuzzleGoldComputer::GetGold(std::int32_t stage) const {
    const float b = StageGold(stage);
    const float m = GetBaseMultiplyingPower();
    const float p = PetUtil::GetPetMoneyAddBonus();
    const std::int32_t a = GetBaseAddValue();
    const std::int32_t e = ActivityAdd();
    // Single precision step by step: each step's rounding shows in the result.
    const float f = (m + 1.0f) + p;
    // The resolve gold is added after the multiplier but before the activity rate, so only the
    // latter scales it. With base 800, multiplier 0.25, pet bonus 0.125, resolve gold 30 and
    // activity 500: 800 x 1.375 + 30 = 1130, then x 1.5 = 1695. Without a stage record the resolve
    // gold still counts.
    const float g = b * f + static_cast<float>(a);
    const float h = g * (static_cast<float>(e) / 1000.0f + 1.0f);
    return static_cast<std::int32_t>(h);
}

std::int32_t PuzzleGoldComputer::GetPetAddGold(std::int32_t stage) const {
    const float b = StageGold(stage);
    const float p = PetUtil::GetPetMoneyAddBonus();
    const float e = static_cast<float>(ActivityAdd());
    // Truncated on its own, apart from GetGold: base 800, pet bonus 0.125 and activity 500 give
    // 100 x 1.5 = 150.
    return static_cast<std::int32_t>((b * p) * (e / 1000.0f + 1.0f));
}

std::int32_t PuzzleGoldComputer::GetExpAdd(std::int32_t stage) const {
    const VeyGameConfig::PuzzleStageBonusData* record = StageRecord(stage);
    return record ? record->expAdd : 0;
}

float PuzzleGoldComputer::GetActivityBones() const { return static_cast<float>(ActivityAdd()) / 1000.0f; }

}  // namespace VeyGame
