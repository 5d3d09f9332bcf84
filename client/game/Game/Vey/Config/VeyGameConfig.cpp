/*
 * Builds the table set in one pass and answers where each table's file lies. LoadCfg first drops
 * the old paths and pieces, then reads the file-path table into a map, and only then runs the
 * individual loaders, which find their files through that map. The background location is taken
 * from the same map, while the attack table has a fixed path. VeyGameText stands apart and serves
 * the getters that turn stored text ids into words.
 */
#include "VeyGameConfig.h"

#include "ConfigCenter.h"
#include "ConfigText.h"
#include "TranslationConfig.h"
#include "VeyGameTableRead.h"

namespace VeyGame {

std::string VeyGameText(int id) {
    // Both the centre and its translation table may still be null early on, so each is checked
    // before use.
    if (ConfigCenter::self == nullptr || ConfigCenter::self->GetTranslationConfig() == nullptr) {
        return std::string();
    }
    return ConfigCenter::self->GetTranslationConfig()->GetTranslation(id);
}

VeyGameConfig::VeyGameConfig()
    : inviteTalkValueLimit(0),
      inviteTalkSkipPercent(0),
      touchParams{0.2f, 0.2f, 0.2f, 1.0f, 20.0f},
      randomPropNameText(0),
      randomPropUnlockLevel(0),
      randomPropCutPrice(0),
      randomPropPrice(0),
      cellWidth(90.0f),
      cellHeight(90.0f),
      koVipMoneyRate(0),
      superKoVipMoneyRate(0),
      cpCardMoneyRate(0),
      stageActivityAdd(0),
      mEmptyDiamond() {
    boardInfo.construct();
    mEmptyDiamond.construct();
}

VeyGameConfig::~VeyGameConfig() { ReleaseData(); }

// The pieces are owned raw pointers, so clearing the map alone would leak them. Every ChessData
// pointer handed out earlier dangles after this call, which also runs at the start of each
// LoadCfg.
void VeyGameConfig::ReleaseData() {
    filePaths.clear();
    for (auto& entry : items) {
        delete entry.second;
    }
    items.clear();
}

int VeyGameConfig::LoadCfg(const std::string& folder, const std::string& fileName) {
    ReleaseData();
    cfgFolder = folder;
    cfgFileName = fileName;
    // Plain joining: "Config/" and "Files.csv" give "Config/Files.csv", so the folder must bring
    // its own separator.
    const std::string path = folder + fileName;
    // emplace keeps the earlier entry when a key occurs twice.
    ReadTableRecords<FilePathUnit>(path.c_str(), [this](const FilePathUnit& unit) {
        filePaths.emplace(FixedText(unit.key), FileLocation{FixedText(unit.folder), FixedText(unit.fileName)});
    });

    LoadGridConfig();
    AdoptGridConfig(0, 0);
    LoadItemConfig();
    LoadSkinModules();
    LoadComboScoreConfig();
    LoadLevelConfig();
    LoadPropConfig();
    LoadPuzzlePropConfig();
    LoadBuyLastStepConfig();
    LoadStageScoreConfig();
    LoadShopConfig();
    LoadPuzzleShopPropConfig();
    LoadExpConfig();
    LoadRankLevelConfig();
    LoadShopDiamondConfig();
    LoadKernelConfig();
    LoadGenerateConfig();
    LoadIapConfig();
    LoadComboTimeConfig();
    LoadSendMessageConfig();
    LoadAchievementConfig();
    LoadPveConfig();
    LoadRandomItemConfig();
    LoadRandomItemTypeConfig();
    LoadRandomItemPropertyConfig();
    LoadPuzzlePassConfig();
    LoadPuzzleStageBonusConfig();
    LoadPuzzleBonusConfig();
    LoadPuzzleFirstPassRewardCfg();
    LoadStageRandomItemConfig();

    const FileLocation background = GetFileFileLocation("BackGround");
    backgroundFolder = background.folder;
    backgroundFile = background.fileName;
    attackConfig.LoadCfg("Config/AttackConfig.csv");
    assets.LoadCfg();
    // The result is 1 whichever tables were found, so it doesn't tell a caller that rows were
    // loaded.
    return 1;
}

std::string VeyGameConfig::GetFilePath(const std::string& key) const {
    const auto found = filePaths.find(key);
    if (found == filePaths.end()) {
        return std::string();
    }
    return found->second.folder + found->second.fileName;
}

VeyGameConfig::FileLocation VeyGameConfig::GetFileFileLocation(const std::string& key) const {
    const auto found = filePaths.find(key);
    return found == filePaths.end() ? FileLocation() : found->second;
}

}  // namespace VeyGame
