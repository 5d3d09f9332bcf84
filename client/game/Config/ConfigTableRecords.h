#pragma once

#include <cstddef>
#include <cstdint>

// Units of the game's generated configuration tables ("GenedBin/client/*.bin"). They travel in no
// message: the table loader copies each fixed-size unit into a record as its bytes stand (least
// significant byte first), so each record's layout is exactly the unit's. The layouts are listed in
// tools/gen_tables/tables.schema, and a generated test compares the two. Texts are fixed-size byte
// arrays; read them with FixedText (ConfigText.h), which stops at the field's end.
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
    float timeIconInterval;            // 80, maximum of the time-icon timer
    float timeIconLife;                // 84, maximum of the time-icon life timer
    std::uint32_t reserved88;          // 88
    float hitAreaFractions[4];         // 92, hit-area margins in cells
    std::uint32_t reserved108;         // 108
    std::int32_t remarkThreshold;      // 112
    std::int32_t kind6ScoreCap;        // 116
    std::int32_t refusedClickLimit;    // 120, focus operations before the combo time is set
    float faceChangeDelay;             // 124, maximum of the face-change timer

    int construct();
};

struct PetTypeCfg {
    std::int32_t petType;  // the map key
    std::int32_t petClass;

    int construct();
};

// One diamond-shop row of the game configuration; a server row of PkgCS::ShopDiamondData with the
// same id replaces the first four values.
struct ShopDiamondData {
    std::int32_t shopId;        // the goods id
    std::int32_t heartCount;    // hearts bought (list 1)
    std::int32_t goldCount;     // gold bought (list 2)
    std::int32_t diamondPrice;  // in diamonds
    std::int32_t kind;          // the list: 1, 2 or 3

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

// Translation table "TextConfig.bin".
struct TextConfigData {
    std::int32_t id;
    std::int32_t selector;  // the record is used only when 0 or -1
    char text[1024];
};

// Game base table "C_GameConfig.bin".
struct GameConfigData {
    std::int32_t unused;
    std::int32_t avatarLifetime;  // minutes
    float tutorialValue;
    char text1[64];
    char text2[64];
    char text3[64];
    char text4[64];
    char text5[64];
    char text6[64];
    char text7[64];
    char text8[64];
    char text9[64];
    char text10[64];
    char waitingTimes[32];  // decimal integers separated by ","
};

// Device adaptation "AdaptorConfig.bin".
struct AdaptorConfigData {
    std::int32_t type;
    char name[16];
    std::int32_t unused;
    std::int32_t originX;
    std::int32_t originY;
    std::int32_t designW;
    std::int32_t designH;
    float minRatio;
    float maxRatio;
    std::int32_t sizeRule;
    std::int32_t widthLimit;
    std::int32_t heightLimit;
};

// Sound-effect delays "SoundDataConfig.bin".
struct SoundDataConfig {
    char name[32];
    std::int32_t delay;  // milliseconds
};

// Share messages "ShareDataConfig.bin".
struct ShareDataConfig {
    std::int32_t id;
    std::int32_t titleId;
    std::int32_t contentId;
    char spare[32];
    char tag[32];
    char chatLink[128];
    char imLink[128];
    char pictureFile[128];
    char pictureUrl[128];
    std::int32_t wholeArea;
    std::int32_t x;  // design pixels
    std::int32_t y;
    std::int32_t width;
    std::int32_t height;
};

struct LBSMessageData {
    std::int32_t messageId;
    std::int32_t value;
};

// Rank values of a sign-in service, kept whole.
struct RankData {
    std::int32_t values[42];
};

struct RankMaskCost {
    std::int32_t value1;
    std::int32_t value2;
};

struct AchievementSpecialData {
    std::uint32_t achievementId;
    std::int32_t values[5];
    char text1[128];
    char text2[128];
    char text3[128];
};

struct AchievementSpCSData {
    std::int32_t serverKey;  // -1: none
    std::uint32_t achievementId;
};

struct PVPConversationData {
    std::int32_t recordId;
    std::int32_t situation;  // 0 own win, 1 rival after a win, 2 own loss, 3 rival after a loss
    std::int32_t translationId;
};

struct PVPPredefineData {
    std::int32_t lineId;
    std::int32_t translationId;
};

// Battle constants "BattleConfig.bin".
struct BattleConfigData {
    float values[10];
};

struct PetSkillGridCfg {
    std::int32_t gridIndex;
    std::int32_t openLevel;  // player level at which the grid opens
};

// One board position of a snake-skill path.
struct SnakeEffectData {
    std::int32_t x;
    std::int32_t y;
    std::int32_t pathNumber;
};

// Shield levels "ShieldData.bin": id, two values, then times in tenths of a second and counts.
struct ShieldData {
    std::int32_t values[14];
};

struct LoginTipData {
    std::int32_t tipId;
    char text[128];
};

struct NewPlayerGiftInfo {
    std::int32_t giftId;
    std::int32_t values[10];
};

struct PuzzleBigMapItem {
    std::int32_t smallMapId;
    char name[32];
    std::int32_t stageCount;
    // The stars to collect on this small map before the next one can be unlocked.
    std::int32_t value1;
    std::int32_t value2;
};

struct PuzzleStageItem {
    std::int32_t stageId;
    char name[32];
    std::int32_t value1;
    std::int32_t value2;
};

struct MapInfo {
    std::int32_t mapId;
    std::int32_t value;
    std::int32_t height;  // design pixels
};

struct MapLevelInfo {
    std::int32_t mapId;
    std::int32_t levelId;
    std::int32_t x;  // design pixels on the map piece
    std::int32_t y;
    char text[256];
    char templateName[256];
};

struct MapLockInfo {
    std::int32_t mapId;
    std::int32_t lockId;
    std::int32_t x;
    std::int32_t y;
    char templateName[256];
};

struct MapCloudInfo {
    std::int32_t mapId;
    std::int32_t cloudId;
    std::int32_t x;
    std::int32_t y;
    char templateName[256];
};

struct MapLevelRoadInfo {
    std::int32_t mapId;
    std::int32_t value;
    std::int32_t roadId;
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
    std::int32_t height;
    char pictureFolder[256];
    char pictureFile[256];
    char pictureFrame[256];
    char actorFolder[256];
    char actorFile[256];
    char actorName[256];
};

struct MapBackInfo {
    std::int32_t mapId;
    std::int32_t backId;
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
    std::int32_t height;
    char pictureFolder[256];
    char pictureFile[256];
    char pictureFrame[256];
};

struct MapActorInfo {
    std::int32_t mapId;
    std::int32_t actorId;
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
    std::int32_t height;
    char actorFolder[256];
    char actorFile[256];
    char actorName[256];
};

// A server address of "ServerList.bin", by server id.
struct ServerListData {
    std::int32_t id;
    char name[64];
    char host[64];
    std::int32_t port;
};

// A selectable server entry of "ServerConfig.bin": one server id per server type.
struct ServerConfigData {
    char name[64];
    char text[64];
    std::int32_t unused1[2];
    std::int32_t serverIds[4];
    std::int32_t unused2[3];
    std::int32_t defaultMark;  // 1: the chosen entry
};

static_assert(sizeof(BoardInfo) == 128, "BoardInfo unit");
static_assert(offsetof(BoardInfo, hitAreaFractions) == 92 && offsetof(BoardInfo, faceChangeDelay) == 124,
              "BoardInfo layout");
static_assert(sizeof(PetTypeCfg) == 8, "PetTypeCfg unit");
static_assert(sizeof(ShopDiamondData) == 20, "ShopDiamondData unit");
static_assert(sizeof(BackFlowPlayerRewardCfg) == 44, "BackFlowPlayerRewardCfg unit");
static_assert(sizeof(StoreBuyScore_C) == 16, "StoreBuyScore_C unit");
static_assert(sizeof(SkillCfg) == 76 && offsetof(SkillCfg, maxLevel) == 36 && offsetof(SkillCfg, value1) == 40,
              "SkillCfg unit");
static_assert(sizeof(PetSkillLevelCfg) == 268, "PetSkillLevelCfg unit");
static_assert(sizeof(PetSkillCondition) == 48, "PetSkillCondition unit");
static_assert(sizeof(PetSkillEffect) == 52, "PetSkillEffect unit");
static_assert(sizeof(ServerListData) == 136, "ServerListData unit");
static_assert(sizeof(ServerConfigData) == 168 && offsetof(ServerConfigData, serverIds) == 136, "ServerConfigData unit");

}  // namespace VeyGame
