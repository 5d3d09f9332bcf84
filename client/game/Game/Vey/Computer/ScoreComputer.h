#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PatchDetails.h"

namespace Talum {
class Entity;
}

namespace VeyGame {

class Board;
class SkillController;

// The identity of a patch log: word 1 holds the round score after the latest logged patch, word 6
// a value of the player model.
struct PatchLogHeader {
    std::int32_t words[7] = {};
    std::string text;
    std::string openingBoard;
    std::int32_t generatorValue = 0;
    std::int32_t generatorListEntries = 0;
    std::int32_t reserved[4] = {};
};

// One computed patch, 20 bytes.
struct PatchLogItem {
    std::uint16_t combo = 0;
    std::uint16_t itemCount = 0;
    std::uint8_t kind = 0;
    std::uint8_t lastBonus = 0;
    std::uint8_t shapes[8] = {};
    std::uint8_t smiles = 0;
    std::uint8_t super = 0;
    std::int32_t score = 0;
};

static_assert(sizeof(PatchLogItem) == 20, "a patch log entry is 20 bytes");

// Multipliers of a type detail's type.
constexpr int BaseTimes[16] = {1, 2, 4, 6, 8, 3, 6, 7, 3, 1, 1, 1, 1, 1, 1, 0};

// Turns erased patches into combo, grades, power, score and pet attacks.
class ScoreComputer {
public:
    ScoreComputer();
    // Deleted through base pointers by the round's service factory.
    virtual ~ScoreComputer() = default;

    virtual int Compute(const PatchDetails& details, bool lastBonus) {
        (void)details;
        (void)lastBonus;
        return 0;
    }
    virtual void SetLastBlikHaveCombo() {}
    virtual void ComputeEneAttacks(float dt) { (void)dt; }
    virtual void OnUpdate(float dt) { (void)dt; }

    // owner is the round entity and board the round's; neither is owned.
    void Initialize(Talum::Entity* owner, Board* board);
    void StartPatchRecords(int tag);
    // Adds the score prop's fraction.
    void UseUpUP();
    // Adds the random prop's fraction by its id.
    void UseUpUP(int propId);

    Talum::Entity* owner = nullptr;
    Board* board = nullptr;
    PatchLogHeader header;
    std::vector<PatchLogItem> patchLog;
    bool recording = false;
    int recordTag = 0;
    float propScoreFactor = 0.0f;
    SkillController* skillController = nullptr;  // not owned; null without skills
    bool skillPowerShare = false;
};

class SimpleComputer : public ScoreComputer {
public:
    int Compute(const PatchDetails& details, bool lastBonus) override;
    void SetLastBlikHaveCombo() override;
    void ComputeEneAttacks(float dt) override;
    void OnUpdate(float dt) override;

    void ComputeCombo(const PatchDetails& details, bool lastBonus);
    void ComputePower(const PatchDetails& details);
    int ComputeScore(const PatchDetails& details, bool lastBonus);
    int ComputeAttacks(const PatchDetails& details);
    int ComputeDrop(const PatchDetails& details) const;
    int ComputeBomb(const PatchDetails& details) const;
    int ComputeWind(const PatchDetails& details) const;
    int ComputeDizzy(const PatchDetails& details) const;
    int ComputeDizzy(const PatchDetails::PatchTypeDetail& detail) const;
    int ComputeSnake(const PatchDetails& details) const;
    int ComputeOneSlide(const std::vector<PatchDetails::PatchTypeDetail>& types) const;
    void ShowScore(const std::vector<ItemDetails>& items, int amount) const;
    int GetComboBaseScore() const;
    int GetBombBaseScore() const;
    int GetWindBaseScore() const;
    int SetQuickEraseAdd(int combo, bool isDrop);
    void FireNormalAttacks(const PatchDetails& details, int points);
    void FireEneNormalAttacks(int points);

    bool lastBonusHadCombo = false;
    int quickEraseBonus = 0;

private:
    // Further type details' ghost-link scores.
    int FurtherDizzies(const PatchDetails& details) const;
};

}  // namespace VeyGame
