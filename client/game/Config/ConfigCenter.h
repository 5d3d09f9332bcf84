#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Singleton.h"

namespace VeyGame {

class AchievementSpConfig;
class BackFlowConfig;
class BattleDataConfig;
class BossConfig;
class ChallengeConfig;
class DataEncryptor;
class DeviceAdaptor;
class GameBaseConfig;
class IgnoreFriendConfig;
class LBSMessageConfig;
class LevelPassConfig;
class LoginTipDataConfig;
class NewPlayerConfig;
class PVPConversationCfg;
class PVPPredefineChat;
class PetConfig;
class PetShieldConfig;
class PetSkillConfig;
class PuzzleMapConfig;
class PuzzleScrollMapConfig;
class SFXConfig;
class ServerConfig;
class SettingConfig;
class ShareConfig;
class ShoppingMallConfig;
class TranslationConfig;
class VeyGameConfig;
class WeekGameConfig;

// Holiday kinds the server's log-in configuration can carry.
enum eHolidayDef {
    eHoliday_Christmas = 0,
};

// Reads "%d-%d-%d %d:%d:%d" as a local date and time (daylight saving not in force) and returns
// its seconds since 1970; -1 when the text does not hold all six numbers.
std::int64_t String2Sec(const char* text);

// Owner of every configuration table for the whole run. LoadConfig(mask) makes and (re)loads the
// tables of the set bits, group by group; a table that exists is reloaded into the same object.
// The usable flag reports whether every table file so far loaded cleanly. Main thread only.
class ConfigCenter : public Talum::Singleton<ConfigCenter> {
public:
    // What the tables ask of the signed-in player. The player model installs these when the
    // request hub is made: the tables sit below the player and never reach up to it. Unset, or
    // while nobody is signed in, they answer as without a player.
    // The server time now (seconds); false without a player.
    static bool (*sPlayerServerTime)(std::uint64_t& now);
    // -1 without a player, else 1 while the current battle is a PvP battle and 0 otherwise.
    static int (*sPlayerPvp)();
    // Hands the weekly contest's opening window, id and highest stage to the player's contest;
    // false without a player.
    static bool (*sPlayerWeekGameWindow)(std::uint64_t start, std::uint64_t end, std::uint32_t id,
                                         std::uint32_t maxStage);

    static constexpr const char kHolidayCacheFile[] = "tk_holiday_cache.hc";
    static constexpr const char kHolidayStart[] = "2015-01-28 00:00:01";
    static constexpr const char kHolidayEnd[] = "2015-03-15 23:59:59";

    ConfigCenter();
    ~ConfigCenter() override;

    ConfigCenter(const ConfigCenter&) = delete;
    ConfigCenter& operator=(const ConfigCenter&) = delete;

    // Once per run: the built-in sound and particle lists, the user settings and developer
    // switches, an empty boss table.
    void Initialize();
    // Replaces the data-file digest tables by freshly loaded ones.
    void LoadEncryptorData();
    // Loads the groups whose bits are set, in the fixed order of the group table.
    void LoadConfig(std::uint32_t mask);

    // The group bits in the order the start-up load requests them.
    static const std::vector<std::uint32_t>& StartupLoadOrder();
    // The group bits a resource update reloads: with all, every group; otherwise only the late ones.
    static std::vector<std::uint32_t> UpdateLoadOrder(bool all);

    // Writes the holiday window (seconds since 1970) into the holiday cache file; the kind is not
    // stored. A file that cannot be written is skipped.
    static void SetHoliday(eHolidayDef kind, std::uint64_t start, std::uint64_t end);
    // Whether now lies in the holiday window of the cache file, or of the built-in window when
    // there is no cache file; also kept as the holiday state.
    bool GetHoliday();
    // -1 until the first GetHoliday, then 0 or 1.
    std::int32_t GetHolidayState() const { return mHolidayState; }

    bool IsUsable() const { return mUsable; }
    // Called by the table loader when a table file is missing, unreadable or cut short.
    void SetUnusable() { mUsable = false; }
    bool IsInitialized() const { return mInitialized; }

    // The tables; null until their group was first loaded.
    TranslationConfig* GetTranslationConfig() const { return mTranslation.get(); }
    GameBaseConfig* GetGameBaseConfig() const { return mGameBase.get(); }
    DeviceAdaptor* GetDeviceAdaptor() const { return mDeviceAdaptor.get(); }
    VeyGameConfig* GetVeyGameConfig() const { return mVeyGame.get(); }
    SFXConfig* GetSFXConfig() const { return mSfx.get(); }
    ShareConfig* GetShareConfig() const { return mShare.get(); }
    ServerConfig* GetServerConfig() const { return mServerConfig.get(); }
    DataEncryptor* GetDataEncryptor() const { return mEncryptor.get(); }
    SettingConfig* GetSettingConfig() const { return mSetting.get(); }
    LBSMessageConfig* GetLBSMessageConfig() const { return mLbsMessage.get(); }
    IgnoreFriendConfig* GetIgnoreFriendConfig() const { return mIgnoreFriend.get(); }
    AchievementSpConfig* GetAchievementSpConfig() const { return mAchievementSp.get(); }
    ChallengeConfig* GetChallengeConfig() const { return mChallenge.get(); }
    PVPConversationCfg* GetPVPConversationCfg() const { return mPvpConversation.get(); }
    PVPPredefineChat* GetPVPPredefineChat() const { return mPvpPredefine.get(); }
    BossConfig* GetBossConfig() const { return mBoss.get(); }
    BattleDataConfig* GetBattleDataConfig() const { return mBattleData.get(); }
    PetSkillConfig* GetPetSkillConfig() const { return mPetSkill.get(); }
    LoginTipDataConfig* GetLoginTipDataConfig() const { return mLoginTip.get(); }
    PetConfig* GetPetConfig() const { return mPet.get(); }
    PetShieldConfig* GetPetShieldConfig() const { return mPetShield.get(); }
    LevelPassConfig* GetLevelPassConfig() const { return mLevelPass.get(); }
    PuzzleMapConfig* GetPuzzleMapConfig() const { return mPuzzleMap.get(); }
    PuzzleScrollMapConfig* GetPuzzleScrollMapConfig() const { return mPuzzleScrollMap.get(); }
    ShoppingMallConfig* GetShoppingMallConfig() const { return mShoppingMall.get(); }
    BackFlowConfig* GetBackFlowConfig() const { return mBackFlow.get(); }
    WeekGameConfig* GetWeekGameConfig() const { return mWeekGame.get(); }
    NewPlayerConfig* GetNewPlayerConfig() const { return mNewPlayer.get(); }

private:
    struct Group;
    static const Group kGroups[];

    void LoadTranslation();
    void LoadGameBase();
    void LoadDeviceAdaptor();
    void LoadVeyGame();
    void LoadSfx();
    void LoadShare();
    void LoadServerConfig();
    void LoadLbsMessage();
    void LoadIgnoreFriend();
    void LoadAchievementSp();
    void LoadChallenge();
    void LoadPvpConversation();
    void LoadPvpPredefine();
    void LoadBattleData();
    void LoadPetSkill();
    void LoadPetShield();
    void LoadScrollMap();
    void LoadLoginTip();
    void LoadPet();
    void LoadShoppingMall();
    void LoadBackFlow();
    void LoadLevelPass();
    void LoadWeekGame();
    void LoadNewPlayer();
    void LoadPuzzleMap();

    std::unique_ptr<TranslationConfig> mTranslation;
    std::unique_ptr<GameBaseConfig> mGameBase;
    std::unique_ptr<DeviceAdaptor> mDeviceAdaptor;
    std::unique_ptr<SFXConfig> mSfx;
    std::unique_ptr<ShareConfig> mShare;
    std::unique_ptr<DataEncryptor> mEncryptor;
    std::unique_ptr<SettingConfig> mSetting;
    std::unique_ptr<LBSMessageConfig> mLbsMessage;
    std::unique_ptr<IgnoreFriendConfig> mIgnoreFriend;
    std::unique_ptr<AchievementSpConfig> mAchievementSp;
    std::unique_ptr<ChallengeConfig> mChallenge;
    std::unique_ptr<PVPConversationCfg> mPvpConversation;
    std::unique_ptr<PVPPredefineChat> mPvpPredefine;
    std::unique_ptr<BossConfig> mBoss;
    std::unique_ptr<BattleDataConfig> mBattleData;
    std::unique_ptr<PetSkillConfig> mPetSkill;
    std::unique_ptr<LoginTipDataConfig> mLoginTip;
    std::unique_ptr<PetConfig> mPet;
    std::unique_ptr<PetShieldConfig> mPetShield;
    bool mInitialized;
    bool mUsable;
    std::int32_t mHolidayState;
    std::unique_ptr<LevelPassConfig> mLevelPass;
    std::unique_ptr<PuzzleMapConfig> mPuzzleMap;
    std::unique_ptr<PuzzleScrollMapConfig> mPuzzleScrollMap;
    std::unique_ptr<ShoppingMallConfig> mShoppingMall;
    std::unique_ptr<BackFlowConfig> mBackFlow;
    std::unique_ptr<WeekGameConfig> mWeekGame;
    std::unique_ptr<NewPlayerConfig> mNewPlayer;
    std::unique_ptr<ServerConfig> mServerConfig;
    std::unique_ptr<VeyGameConfig> mVeyGame;
};

}  // namespace VeyGame
