#pragma once

#include <cstddef>
#include <cstdint>

// Units of the timed mode's generated tables, copied from the files as their bytes stand (least
// significant byte first). Records the tables keep unchanged carry the names the tables use; the
// "Unit" records are converted into the table's own types when loaded. The layouts are listed in
// tools/gen_tables/tables.schema and a generated test compares the two.
namespace VeyGame {

// "C_FilePathConfig": a table key and where its file lies.
struct FilePathUnit {
    std::int32_t row;  // not read
    char key[256];
    char folder[256];
    char fileName[256];
};

// "ChessConfig": one board piece kind and the sprite action file that draws it.
struct ChessUnit {
    std::int32_t id;
    char name[256];
    char actionFolder[256];
    char actionFile[256];
};

// "SkinConfig": one board skin; only the location is read.
struct SkinUnit {
    std::int32_t id;
    char name[256];
    char folder[256];
    char fileName[256];
};

// "GenerateConfig": a new-board rule; weights are comma-separated integers.
struct GenerateUnit {
    std::int32_t valueBelow;
    std::int32_t minValue4;
    char weights[128];
};

// "DispelFile": what a match kind adds to the combo.
struct DispelConfig {
    std::int32_t matchKind;  // carried as stored; rows are addressed by position
    std::int32_t comboAdd;
    std::int32_t extra;
};

// "ComboScore": base scores by combo count (rows are addressed by position).
struct ComboScore {
    std::int32_t comboCount;
    std::int32_t comboBaseScore;
    std::int32_t bombBaseScore;
    std::int32_t windBaseScore;
    std::int32_t dizzyBaseScore;
};

// "ComboTimeConfig": the combo timer's times in milliseconds from a combo count on.
struct ComboTimeConfig {
    std::int32_t stepCombo;
    std::int32_t time0;
    std::int32_t time1;
    std::int32_t time2;
    std::int32_t time3;
};

// "KernelConfig": one numbered constant.
struct ConfigData {
    std::int32_t key;
    std::int32_t value;
};

// "LevelConfig": one player level.
struct LevelData {
    std::int32_t level;
    std::int32_t needExp;      // to pass to the next level
    std::uint32_t scoreBonus;  // ten-thousandths
};

// "ExpConfig": the experience of a round from a score on.
struct ExpBonusData {
    std::int32_t minScore;
    std::int32_t baseExp;
    std::int32_t levelStep;  // 0: none
    std::int32_t capBelowLevel;
    std::int32_t capExp;
};

// "RankLevel": kept whole; nothing reads it.
struct RankLevel {
    std::int32_t values[19];
};

// "ItemConfig": a timed-mode prop.
struct PropUnit {
    std::int32_t propId;
    std::int32_t nameText;
    std::int32_t maxNum;
    std::int32_t shortInfoText;
    std::int32_t flag;  // 1: set
};

// "RandomItemPropertyConfig": the random prop's name text id and unlock level.
struct RandomItemPropertyUnit {
    std::int32_t nameText;
    std::int32_t unlockLevel;
};

// "RandomItemPriceConfig": the random prop's prices.
struct RandomItemPriceUnit {
    std::int32_t cutPrice;
    std::int32_t price;
};

// "IapConfig": one store product.
struct IapProductData {
    std::uint32_t iconIndex;
    char productId[128];
    std::int32_t diamonds;
    std::int32_t reserved136;  // carried as stored
    std::int32_t bonusDiamonds;
};

// "SendMessageConfig": a preset chat message.
struct SendMessageConfig {
    std::int32_t messageId;
    char message[512];
};

// "AchievementConfig": one achievement; the record's second and third texts are swapped in memory.
struct AchievementUnit {
    std::int32_t achievementId;
    std::int32_t switchA;
    std::int32_t switchB;
    std::int32_t targets[10];
    char nameText[64];
    char descText1[128];
    char descText2[128];
    char descText3[128];
    char descText4[128];
};

// "PveConfig": a PvE reward entry.
struct PveUnit {
    std::int32_t pveId;
    std::int32_t reward1;
    std::int32_t reward2;
    std::int32_t reward3;
    std::int32_t reward4;
    char pveName[32];
    char pveDesc[128];
};

// "PuzzlePropConfig": a level-mode prop.
struct PuzzlePropUnit {
    std::int32_t propId;
    std::int32_t nameText;
    std::int32_t infoText;
    std::int32_t extra;
    std::int32_t useLimit;
    std::int32_t maxHold;
};

// "PuzzleBuyLastStepConfig": the extra-step offers of a kind, five {currency, price, amount}.
struct BuyLastStepUnit {
    std::int32_t kind;
    char reserved4[64];  // not read
    std::int32_t groups[15];
};

// "StageScoreConfig": the level board's stage parameters.
struct StageScoreData {
    std::int32_t rowId;
    std::int32_t params[20];
};

// "PuzzlePassConfig": the texts of a pass condition.
struct PuzzlePassUnit {
    std::int32_t passId;
    char passText[512];
    char failText[512];
    std::int32_t priority;
};

// "PuzzleStageGoldBonus": the gold of a stage.
struct PuzzleStageGoldUnit {
    std::int32_t stageId;
    std::int32_t gold;
};

// "PuzzleGoldBonus": a gold bonus factor.
struct PuzzleGoldBonusUnit {
    std::int32_t bonusId;
    char bonusText1[256];
    char bonusText2[256];
    std::int32_t factor;  // thousandths
    std::int32_t bonusExtra;
};

// "PuzzleFirstFinishReward": a stage's first-pass rewards; the eighth value is not kept.
struct FirstFinishRewardUnit {
    std::int32_t stageId;
    std::int32_t reward[6];
    std::int32_t reserved28;
};

static_assert(sizeof(FilePathUnit) == 772 && sizeof(ChessUnit) == 772 && sizeof(SkinUnit) == 772, "units");
static_assert(sizeof(GenerateUnit) == 136 && sizeof(IapProductData) == 144, "units");
static_assert(sizeof(AchievementUnit) == 628 && sizeof(PveUnit) == 180, "units");
static_assert(sizeof(BuyLastStepUnit) == 128 && offsetof(BuyLastStepUnit, groups) == 68, "units");
static_assert(sizeof(PuzzlePassUnit) == 1032 && sizeof(PuzzleGoldBonusUnit) == 524, "units");

}  // namespace VeyGame
