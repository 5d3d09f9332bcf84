#pragma once

#include <cstddef>
#include <cstdint>

// Units of the game's generated configuration tables. They travel in no message: the table loader
// copies each fixed-size unit into a constructed record as its bytes stand (least significant byte
// first), so each record's layout is exactly the unit's and only construct is offered.
namespace VeyGame {

// The board layout of the timed mode (offsets in the comments).
struct BoardInfo {
    std::int32_t columns;              // 0
    std::int32_t rows;                 // 4
    std::int32_t cellWidth;            // 8, design pixels
    std::int32_t cellHeight;           // 12, design pixels
    std::int32_t originX;              // 16, top-left corner, design pixels
    std::int32_t originY;              // 20
    float touchMotion1;                // 24
    float touchMotion2;                // 28
    std::uint32_t reserved32[3];       // 32, carried as stored
    std::uint32_t battlePageValue;     // 44
    std::int32_t powerFactor;          // 48, power gained per erased item
    std::uint32_t reserved52;          // 52
    std::int32_t superModeComboCount;  // 56
    float roundSeconds;                // 60
    std::uint32_t reserved64;          // 64
    float slideDistance;               // 68, design pixels
    float slideAngle;                  // 72, degrees
    float effectTime;                  // 76, bomb and missile effects
    float timer7Max;                   // 80
    float timer8Max;                   // 84
    std::uint32_t reserved88;          // 88
    float hitMargins[4];               // 92, in cells
    std::uint32_t reserved108;         // 108
    std::int32_t remarkThreshold;      // 112
    std::int32_t kind6ScoreCap;        // 116
    std::int32_t focusComboLimit;      // 120
    float timer13Max;                  // 124

    int construct();
};

struct PetTypeCfg {
    std::int32_t petType;  // the map key
    std::int32_t petClass;

    int construct();
};

// One diamond-shop row of the game configuration; a server row of PkgCS::ShopDiamondData with the
// same key replaces the first four values.
struct ShopDiamondData {
    std::int32_t key;  // the goods id
    std::int32_t hearts;
    std::int32_t gold;
    std::int32_t price;  // in diamonds
    std::int32_t extra;

    int construct();
};

struct BackFlowPlayerRewardCfg {
    std::int32_t rewardSlot;  // 1, 2 or 3
    std::int32_t rewardValues[10];

    int construct();
};

struct StoreBuyScore_C {
    std::int32_t value1;
    std::int32_t value2;
    std::int32_t value3;
    std::int32_t durationSeconds;

    int construct();
};

struct SkillCfg {
    std::int32_t skillId;   // 0, the map key
    char name[32];          // 4
    std::int32_t maxLevel;  // 36, overwritten from the server's skill configuration
    std::int32_t value1;    // 40, overwritten from the server's skill configuration
    char className[32];     // 44

    int construct();
};

struct PetSkillLevelCfg {
    std::int32_t skillId;
    std::int32_t level;
    std::int32_t nextLevelExp;
    char description[256];  // a printf format

    int construct();
};

struct PetSkillCondition {
    std::int32_t skillId;
    std::int32_t level;
    std::int32_t values[10];

    int construct();
};

struct PetSkillEffect {
    std::int32_t skillId;
    std::int32_t level;
    std::int32_t values[11];

    int construct();
};

static_assert(sizeof(BoardInfo) == 128, "BoardInfo unit");
static_assert(offsetof(BoardInfo, hitMargins) == 92 && offsetof(BoardInfo, timer13Max) == 124,
              "BoardInfo layout");
static_assert(sizeof(PetTypeCfg) == 8, "PetTypeCfg unit");
static_assert(sizeof(ShopDiamondData) == 20, "ShopDiamondData unit");
static_assert(sizeof(BackFlowPlayerRewardCfg) == 44, "BackFlowPlayerRewardCfg unit");
static_assert(sizeof(StoreBuyScore_C) == 16, "StoreBuyScore_C unit");
static_assert(sizeof(SkillCfg) == 76 && offsetof(SkillCfg, maxLevel) == 36 &&
                  offsetof(SkillCfg, value1) == 40,
              "SkillCfg unit");
static_assert(sizeof(PetSkillLevelCfg) == 268, "PetSkillLevelCfg unit");
static_assert(sizeof(PetSkillCondition) == 48, "PetSkillCondition unit");
static_assert(sizeof(PetSkillEffect) == 52, "PetSkillEffect unit");

}  // namespace VeyGame
