/*
 * Owns the config tables and loads them in groups picked by a bit mask. LoadConfig walks a table
 * that pairs bits with loader methods; a loader creates its table object on first use and fills it
 * from its files, and most loaders read the files again on a repeated request. Sounds, particles,
 * settings and the boss lists have no bit and are set up by Initialize. Two methods give the order
 * in which groups are to be requested. A holiday period is kept apart from all this, in a small
 * cache file with built-in dates as the fallback.
 */
#include "ConfigCenter.h"

#include <cstdio>
#include <ctime>

#include "BossConfig.h"
#include "DataEncryptor.h"
#include "DeviceAdaptor.h"
#include "GameBaseConfig.h"
#include "LevelPassConfig.h"
#include "LocalTime.h"
#include "ParticleConfig.h"
#include "PetConfigTables.h"
#include "PuzzleMapConfig.h"
#include "PvpConfigTables.h"
#include "ServerConfig.h"
#include "SettingConfig.h"
#include "ShareConfig.h"
#include "SmallConfigTables.h"
#include "SoundConfig.h"
#include "TranslationConfig.h"
#include "VeyGameConfig.h"
#include "ubxFile.h"

namespace VeyGame {

namespace {

// Stands for "any bit" in the group table: the scroll-map tables load on the first non-zero mask.
constexpr std::uint32_t kAnyBit = 0;

// Creates the object once and returns the same one afterwards, so a reload fills the existing
// table and pointers to the table object stay valid.
template <class Table>
Table& Made(std::unique_ptr<Table>& table) {
    if (!table) {
        table.reset(new Table());
    }
    return *table;
}

// ubxGetAppDirectory reports success as 0, which becomes true here. The buffer may be used only
// after true.
bool HolidayCachePath(char* buffer, std::size_t size) {
    return ubxGetAppDirectory("/Documents/", ConfigCenter::kHolidayCacheFile, buffer, size) == 0;
}

}  // namespace

// Pairs a mask bit with the loader it starts.
struct ConfigCenter::Group {
    std::uint32_t bit;
    void (ConfigCenter::*load)();
};

// These three hooks are null until they are set, so they have to be tested before a call.
bool (*ConfigCenter::sPlayerServerTime)(std::uint64_t& now) = nullptr;
int (*ConfigCenter::sPlayerPvp)() = nullptr;
bool (*ConfigCenter::sPlayerWeekGameWindow)(std::uint64_t, std::uint64_t, std::uint32_t, std::uint32_t) = nullptr;

// Tested top to bottom for every LoadConfig call.
const ConfigCenter::Group ConfigCenter::kGroups[] = {
    {0x1, &ConfigCenter::LoadTranslation},
    {0x2, &ConfigCenter::LoadGameBase},
    {0x4, &ConfigCenter::LoadDeviceAdaptor},
    {0x8, &ConfigCenter::LoadVeyGame},
    {0x10, &ConfigCenter::LoadSfx},
    {0x20, &ConfigCenter::LoadShare},
    {0x40, &ConfigCenter::LoadServerConfig},
    {0x100, &ConfigCenter::LoadLbsMessage},
    {0x200, &ConfigCenter::LoadIgnoreFriend},
    {0x400, &ConfigCenter::LoadAchievementSp},
    {0x800, &ConfigCenter::LoadChallenge},
    {0x1000, &ConfigCenter::LoadPvpConversation},
    {0x4000, &ConfigCenter::LoadPvpPredefine},
    {0x8000, &ConfigCenter::LoadBattleData},
    {0x10000, &ConfigCenter::LoadPetSkill},
    {0x800000, &ConfigCenter::LoadPetShield},
    {kAnyBit, &ConfigCenter::LoadScrollMap},
    {0x20000, &ConfigCenter::LoadLoginTip},
    {0x200000, &ConfigCenter::LoadPet},
    {0x100000, &ConfigCenter::LoadShoppingMall},
    {0x400000, &ConfigCenter::LoadBackFlow},
    {0x40000, &ConfigCenter::LoadLevelPass},
    {0x2000000, &ConfigCenter::LoadWeekGame},
    {0x4000000, &ConfigCenter::LoadNewPlayer},
    {0x80000, &ConfigCenter::LoadPuzzleMap},
};

// A holiday state of -1 means not yet worked out; GetHoliday turns it into 0 or 1.
ConfigCenter::ConfigCenter() : mInitialized(false), mUsable(true), mHolidayState(-1) {}

// Defined here, where the includes give the table types in full, because a unique_ptr needs the
// complete type to delete its object.
ConfigCenter::~ConfigCenter() {}

void ConfigCenter::Initialize() {
    // A repeated call must stop here: going on would replace mBoss and lose the bosses collected
    // in it.
    if (mInitialized) {
        return;
    }
    SoundConfig::InitCfg();
    ParticleConfig::InitCfg();
    SettingConfig& setting = Made(mSetting);
    setting.LoadSetting();
    setting.CheckGMCmd();
    setting.CheckPvpFaceToFace();
    mBoss.reset(new BossConfig());
    mInitialized = true;
}

// Each call replaces the encryptor, so a pointer to the previous one must not be kept.
void ConfigCenter::LoadEncryptorData() { mEncryptor.reset(new DataEncryptor()); }

void ConfigCenter::LoadConfig(std::uint32_t mask) {
    // Without this return an empty request would still load the scroll map, whose row matches any
    // mask.
    if (mask == 0) {
        return;
    }
    for (const Group& group : kGroups) {
        // Bits in one mask load in table order, not in the order of their values: 0x210000 reads
        // the pet skills (0x10000), then the scroll map if it is still missing, then the pet types
        // (0x200000). A bit without a row loads nothing of its own.
        if (group.bit == kAnyBit || (mask & group.bit) != 0) {
            (this->*group.load)();
        }
    }
}

// Each entry is a single group's bit. When they are passed to LoadConfig one at a time, this list
// decides the order instead of kGroups: the server lists (0x40) come first, and the scroll map
// loads during that same call.
const std::vector<std::uint32_t>& ConfigCenter::StartupLoadOrder() {
    // The pet types (0x200000) follow the pet skills; every other group as the resource manager
    // has always requested them.
    static const std::vector<std::uint32_t> order = {
        0x40,     0x20000, 0x1,     0x4,      0x100,    0x200,   0x800,     0x1000,    0x2000,
        0x4000,   0x8000,  0x10000, 0x200000, 0x800000, 0x40000, 0x80000,   0x1000000, 0x100000,
        0x400000, 0x2,     0x10,    0x20,     0x8,      0x400,   0x2000000, 0x4000000};
    return order;
}

std::vector<std::uint32_t> ConfigCenter::UpdateLoadOrder(bool all) {
    std::vector<std::uint32_t> order;
    if (all) {
        order = {0x40,   0x20000, 0x1,     0x4,      0x100,    0x200,   0x800,   0x1000,    0x2000,
                 0x4000, 0x8000,  0x10000, 0x200000, 0x800000, 0x40000, 0x80000, 0x1000000, 0x100000};
    }
    // These seven groups are requested in both cases. With all set, the result is the startup
    // order without 0x400000, the back-flow group.
    order.insert(order.end(), {0x2, 0x10, 0x20, 0x8, 0x400, 0x2000000, 0x4000000});
    return order;
}

void ConfigCenter::LoadTranslation() { Made(mTranslation).LoadCfg("GenedBin/client/TextConfig.bin"); }

void ConfigCenter::LoadGameBase() { Made(mGameBase).LoadCfg("GenedBin/client/C_GameConfig.bin"); }

void ConfigCenter::LoadDeviceAdaptor() { Made(mDeviceAdaptor).LoadCfg("GenedBin/client/AdaptorConfig.bin"); }

void ConfigCenter::LoadVeyGame() { Made(mVeyGame).LoadCfg("GenedBin/client/", "C_FilePathConfig.bin"); }

void ConfigCenter::LoadSfx() { Made(mSfx).LoadCfg("GenedBin/client/SoundDataConfig.bin"); }

void ConfigCenter::LoadShare() { Made(mShare).LoadCfg("GenedBin/client/ShareDataConfig.bin"); }

void ConfigCenter::LoadServerConfig() {
    Made(mServerConfig).LoadCfg("GenedBin/client/ServerList.bin", "GenedBin/client/ServerConfig.bin");
}

void ConfigCenter::LoadLbsMessage() { Made(mLbsMessage).LoadCfg("GenedBin/client/LBSMessageCfg.bin"); }

void ConfigCenter::LoadIgnoreFriend() { Made(mIgnoreFriend).LoadCfg(); }

void ConfigCenter::LoadAchievementSp() {
    // Both files go into the same table object, each through its own load method.
    AchievementSpConfig& table = Made(mAchievementSp);
    table.LoadConfig("GenedBin/client/AchievementSpecialConfig.bin");
    table.LoadClientServerConfig("GenedBin/client/AchievementSpCSConfig.bin");
}

void ConfigCenter::LoadChallenge() {
    Made(mChallenge).LoadCfg("GenedBin/client/PvpReward.bin", "GenedBin/client/PvpRewardDetail.bin");
}

void ConfigCenter::LoadPvpConversation() { Made(mPvpConversation).LoadCfg("GenedBin/client/PVPConversation.bin"); }

void ConfigCenter::LoadPvpPredefine() { Made(mPvpPredefine).LoadCfg("GenedBin/client/PVPPredefine.bin"); }

void ConfigCenter::LoadBattleData() { Made(mBattleData).LoadCfg("GenedBin/client/BattleConfig.bin"); }

void ConfigCenter::LoadPetSkill() {
    Made(mPetSkill).LoadCfg("GenedBin/client/SkillCfg_C.bin", "GenedBin/client/PetSkillGridCfg_C.bin",
                            "GenedBin/client/PetSkillCondition_C.bin", "GenedBin/client/PetSkillEffect_C.bin",
                            "GenedBin/client/PetSkillLevelCfg_C.bin", "GenedBin/client/SnakeEffectData_C.bin");
}

void ConfigCenter::LoadPetShield() {
    // The shield levels never change during a run: only the first request reads them.
    if (!mPetShield) {
        Made(mPetShield).LoadCfg("GenedBin/client/ShieldData.bin");
    }
}

void ConfigCenter::LoadScrollMap() {
    // LoadConfig comes here for every non-zero mask, so without this test the seven map files
    // would be read again with each group.
    if (!mPuzzleScrollMap) {
        Made(mPuzzleScrollMap)
            .LoadCfg("GenedBin/client/SmallMapInfo.bin", "GenedBin/client/MapLevelInfo.bin",
                     "GenedBin/client/MapLevelRoadInfo.bin", "GenedBin/client/MapBackInfo.bin",
                     "GenedBin/client/MapActorInfo.bin", "GenedBin/client/MapLockInfo.bin",
                     "GenedBin/client/MapCloudInfo.bin");
    }
}

void ConfigCenter::LoadLoginTip() { Made(mLoginTip).LoadCfg("GenedBin/client/LoginTipData.bin"); }

void ConfigCenter::LoadPet() { Made(mPet).LoadPetTypeClassCfg("GenedBin/client/PetTypeCfg_C.bin"); }

void ConfigCenter::LoadShoppingMall() { Made(mShoppingMall).LoadCfg("GenedBin/client/StoreBuyScore_C.bin"); }

void ConfigCenter::LoadBackFlow() { Made(mBackFlow).LoadCfg("GenedBin/client/BackFlowPlayerRewardCfg.bin"); }

void ConfigCenter::LoadLevelPass() { Made(mLevelPass).LoadConfig(); }

void ConfigCenter::LoadWeekGame() {
    Made(mWeekGame).LoadCfg("GenedBin/client/NewGuideBaseCfg.bin", "GenedBin/client/NewGuideLoginGift.bin");
}

// Reads the same login gift file as the week game group, but into a table of its own, so reloading
// one does not refresh the other.
void ConfigCenter::LoadNewPlayer() { Made(mNewPlayer).LoadCfg("GenedBin/client/NewGuideLoginGift.bin"); }

void ConfigCenter::LoadPuzzleMap() {
    Made(mPuzzleMap).LoadCfg("GenedBin/client/PuzzleBigMapItem.bin", "GenedBin/client/PuzzleStageItem.bin");
}

// One period is stored whatever the holiday kind, and each call overwrites the last. mHolidayState
// does not change until GetHoliday runs.
void ConfigCenter::SetHoliday(eHolidayDef, std::uint64_t start, std::uint64_t end) {
    char path[512];
    if (!HolidayCachePath(path, sizeof path)) {
        return;
    }
    char documents[512];
    // The folder has to exist before the file is opened for writing; a null name asks for the
    // folder alone.
    if (ubxGetAppDirectory("/Documents/", nullptr, documents, sizeof documents) == 0) {
        ubxCreateDirectories(documents);
    }
    ubxFile* file = ubxFileOpen(path, "wb", nullptr);
    // A failed open is silent, and GetHoliday goes on with the earlier file or the built-in dates.
    if (file == nullptr) {
        return;
    }
    unsigned char bytes[16];
    // Writes both times lowest byte first, start in bytes 0 to 7 and end in 8 to 15. Shifting
    // keeps the file the same on any processor: a start of 0x0102 gives 02 01 and six zeros.
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<unsigned char>(start >> (8 * i));
        bytes[8 + i] = static_cast<unsigned char>(end >> (8 * i));
    }
    ubxFileWrite(bytes, 1, sizeof bytes, file);
    ubxFileClose(file);
}

bool ConfigCenter::GetHoliday() {
    char path[512];
    if (!HolidayCachePath(path, sizeof path)) {
        return false;
    }
    // The current time in seconds; the stored start and end have to be in the same unit.
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    std::int64_t start = 0;
    std::int64_t end = 0;
    ubxFile* file = ubxFileOpen(path, "rb", nullptr);
    if (file != nullptr) {
        // Zeroed because the read length is not checked: bytes that a short file lacks count as 0.
        // An empty file gives the period 0 to 0, which contains no time.
        unsigned char bytes[16] = {};
        ubxFileRead(bytes, 1, sizeof bytes, file);
        ubxFileClose(file);
        std::uint64_t s = 0;
        std::uint64_t e = 0;
        // Goes from the highest byte down, undoing SetHoliday's order: 02 01 and six zeros become
        // 0x0102 again.
        for (int i = 7; i >= 0; --i) {
            s = (s << 8) | bytes[i];
            e = (e << 8) | bytes[8 + i];
        }
        start = static_cast<std::int64_t>(s);
        end = static_cast<std::int64_t>(e);
    } else {
        // The built-in dates count only when the cache file cannot be opened; a file that opens
        // wins, whatever it holds.
        start = String2Sec(kHolidayStart);
        end = String2Sec(kHolidayEnd);
    }
    // The start belongs to the holiday and the end does not: for 100 to 200, both 100 and 199 are
    // inside and 200 is outside.
    const bool holiday = start <= now && now < end;
    // Reached only when the path could be built; the early return above answers false and leaves
    // the old state.
    mHolidayState = holiday ? 1 : 0;
    return holiday;
}

std::int64_t String2Sec(const char* text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // All six numbers must be read: a date without a time yields 3 and so -1. Text after the
    // seconds is ignored, and the ranges of the numbers are not checked here.
    if (text == nullptr || std::sscanf(text, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) != 6) {
        return -1;
    }
    return LocalStandardSeconds(year, month, day, hour, minute, second);
}

}  // namespace VeyGame
