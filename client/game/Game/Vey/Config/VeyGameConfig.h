#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AccountRecords.h"
#include "AttackConfig.h"
#include "ConfigTableRecords.h"
#include "GameAssets.h"
#include "LoginRecords.h"
#include "StagePlayRecords.h"
#include "StageRecords.h"
#include "VeyGameRecords.h"
#include "WeekMatchRecords.h"

namespace VeyGame {

// Which column of the combo time table to read, 0 to 3. Of a fixed type: a column read from
// outside may hold any number, and the readers refuse those past 3.
enum ComboTimeType : int {
    eComboTime_0 = 0,
    eComboTime_1 = 1,
    eComboTime_2 = 2,
    eComboTime_3 = 3,
};

// A store product's localised price; the store bridge sets the text.
struct DynamicPrice {
    std::uint8_t priceKind = 0;
    std::string productId;
    std::string priceText;
};

// The timed mode's rule, content and shop tables, and the level mode's tables that the server
// completes. The tables' files are found through the file-path table; server messages adjust the
// tables after loading. Owned by the configuration centre; main thread only.
class VeyGameConfig {
public:
    // Where a table's file lies: folder followed directly by the file name.
    struct FileLocation {
        std::string folder;
        std::string fileName;
    };

    // An activity's stage list as the level-world model keeps it: the plays used (first counter),
    // a server time, the activity coins (second counter), the highest stage and the stage records.
    struct ActStageInfo {
        std::int32_t actId = 0;
        std::int32_t value1 = 0;
        double time = 0.0;
        std::int32_t value2 = 0;
        std::int32_t maxStageId = 0;
        std::map<std::int32_t, PkgCS::StageData> stages;
    };

    // An operations-activity entry: three server times, its kind and six words in the notified
    // order (kind 114: w1 the stage or prop, w4 the item or row).
    struct ActivityDiscountInfo {
        double firstTime = 0.0;
        double startTime = 0.0;
        double endTime = 0.0;
        std::int32_t kind = 0;
        std::int32_t w1 = 0;
        std::int32_t w2 = 0;
        std::int32_t w3 = 0;
        std::int32_t w4 = 0;
        std::int32_t w5 = 0;
        std::int32_t w6 = 0;
    };

    // An invite-talk interval written by the server.
    struct InviteTalkInterval {
        std::int32_t lowerBound;
        std::int32_t upperBound;  // -1: none
        std::int32_t percent;
    };

    struct ChessData {
        std::int32_t id;
        std::string name;
        std::string actionFolder;
        std::string actionFile;
    };

    struct GenerateConfig {
        std::int32_t valueBelow;
        std::int32_t minValue4;
        std::vector<std::int32_t> cumulativeWeights;  // running sums of the weights
    };

    struct PropData {
        std::int32_t propId;
        std::int32_t nameText;
        std::int32_t shortInfoText;
        std::int32_t maxNum;
        bool flag;
    };

    // "ShopConfig", copied unchanged.
    struct ShopItemData {
        std::int32_t rowId;
        std::int32_t propId;
        std::int32_t prices[9];        // column 0 normal, 1 discounted
        std::int32_t unlockValues[2];  // column 0: the player level that unlocks the prop
    };

    // "RandomItemConfig", copied unchanged.
    struct RandomPropData {
        std::int32_t propId;
        std::int32_t extra;
        std::int32_t infoText;
        std::int32_t typeId;
    };

    // "RandomItemTypeConfig", copied unchanged.
    struct RandomPropTypeData {
        std::int32_t typeId;
        std::int32_t typeNameText;
    };

    // "StageRandomItemData", copied unchanged.
    struct StageRandomPropData {
        std::int32_t id;
        std::int32_t typeNameText;
        std::int32_t reserved8;
        std::int32_t desText;
        std::int32_t value;
        std::int32_t reserved20[3];
        std::int32_t firstCost;
        std::int32_t cost;
    };

    struct AchievementData {
        std::int32_t achievementId = 0;
        std::int32_t switchA = 0;
        std::int32_t switchB = 0;
        std::int32_t targets[10] = {};
        std::string nameText;
        std::string descText1;
        std::string descText3;
        std::string descText2;
        std::string descText4;
    };

    struct PveData {
        std::int32_t pveId;
        std::int32_t reward1;
        std::int32_t reward2;
        std::int32_t reward3;
        std::int32_t reward4;
        std::string pveName;
        std::string pveDesc;
    };

    struct PuzzlePropData {
        std::int32_t propId;
        std::int32_t nameText;
        std::int32_t infoText;
        std::int32_t maxHold;
        std::int32_t extra;
        std::int32_t useLimit;
    };

    // "PuzzleShopPropConfig", copied unchanged (the layout of PkgCS::StageItemShop).
    struct PuzzleShopPropData {
        std::int32_t shopRowId;
        std::int32_t propId;
        std::int32_t shopValue;
        std::int32_t packCounts[3];  // 0 or less: not sold
        std::int32_t packPrices[3];  // diamonds
    };

    struct PuzzleBuyStepData {
        std::int32_t offerKind;
        std::int32_t currency;  // 1: diamonds
        std::int32_t price;
        std::int32_t amount;
    };

    struct PuzzlePassConfigData {
        std::int32_t passId;
        std::string passText;
        std::string failText;
        std::int32_t priority;
    };

    struct PuzzleFirstPassRewardCfg {
        std::int32_t stageId;
        std::int32_t reward[6];
    };

    struct PuzzleStageBonusData {
        std::int32_t stageId;
        std::int32_t gold;
        std::int32_t expAdd;
    };

    struct PuzzleBonusData {
        std::int32_t bonusId;
        std::string bonusText1;
        std::string bonusText2;
        std::int32_t factor;  // thousandths
        std::int32_t bonusExtra;
    };

    VeyGameConfig();
    ~VeyGameConfig();
    VeyGameConfig(const VeyGameConfig&) = delete;
    VeyGameConfig& operator=(const VeyGameConfig&) = delete;

    // The table set, the file-path table and its loading.
    int LoadCfg(const std::string& folder, const std::string& fileName);
    void ReleaseData();
    std::string GetFilePath(const std::string& key) const;
    FileLocation GetFileFileLocation(const std::string& key) const;

    // Board layout, pieces, skins and new-board generation.
    void LoadGridConfig();
    void AdoptGridConfig(int, int);
    void LoadItemConfig();
    void LoadSkinModules();
    void LoadGenerateConfig();
    // Screen centre of a cell.
    std::pair<float, float> GridToWorld(int row, int column) const;
    // (row, column) of a screen point; (-1, -1) left of or above the board, or while the cell size is 0.
    std::pair<int, int> WorldToGrid(int x, int y) const;
    float GetAdapterCellH() const { return cellHeight; }
    float GetAdapterCellOffsetY() const { return static_cast<float>(boardInfo.originY); }
    const ChessData* GetItem(int id) const;
    const FileLocation* GetSkinModule(int index) const;
    int GetInitItemNum(int achValue3, int achValue4) const;
    int GetInitBlockNum(int achValue3, int roll) const;

    // Combo scores, combo increments, combo times and kernel constants.
    void LoadComboScoreConfig();
    void LoadComboTimeConfig();
    void LoadKernelConfig();
    int GetComboBaseScore(unsigned n) const;
    int GetBombBaseScore(unsigned n) const;
    int GetWindBaseScore(unsigned n) const;
    int GetDizzyBaseScore(unsigned n) const;
    // comboAdd of row kind; 0 for a kind outside the table.
    int GetComboAdd(int kind) const;
    float GetOneComboTime(int row, ComboTimeType column) const;
    float GetComboTime(int combo, ComboTimeType column) const;
    int GetKernelDataByKey(int key) const;
    float GetPropScroeAdd() const;

    // Player levels and experience.
    void LoadLevelConfig();
    void LoadExpConfig();
    void LoadRankLevelConfig();
    // For a level outside the rows these give 0, 1.0 and 0.
    int GetLevelNeedExp(int level) const;
    float GetLevelAdd(int level) const;
    int GetLevelAddPercent(int level) const;
    int GetMaxLevel() const;
    int ComputerNewLevel(int& level, int exp, int add) const;
    int GetComputeExp(int score, int level) const;

    // Timed-mode props, random props and stage random props.
    void LoadPropConfig();
    void LoadShopConfig();
    void LoadRandomItemConfig();
    void LoadRandomItemTypeConfig();
    void LoadRandomItemPropertyConfig();
    void LoadStageRandomItemConfig();
    std::string GetPropName(int propId) const;
    std::string GetPropShortInfo(int propId) const;
    int GetPropMaxNum(int propId) const;
    // Price column 0 to 8 of the prop; 0 for an unknown prop or another column.
    int GetPropPrice(int propId, int column) const;
    // Unlock column 0 or 1 of the prop; 0 for an unknown prop or another column.
    int GetPropUnlockValue(int propId, int column) const;
    int GetUnlockPropIDOfLevel(int level) const;
    // The item panel's slot of a prop type; -1 with nobody logged in or without a slot.
    int GetPropIndex(int propType) const;
    int GetRandomPropID(int index) const;
    int GetRandomPropIndex(int propId) const;
    std::string GetRandomPropInfo(int propId) const;
    std::string GetRandomPropTypeName(int propId) const;
    std::string GetRandomPropName() const;
    int GetRandomPropUnlockLevel() const { return randomPropUnlockLevel; }
    int GetRandomPropPrice() const { return randomPropPrice; }
    int GetRandomPropCutPrice() const { return randomPropCutPrice; }
    void SetRandomPropPrice(int price) { randomPropPrice = price; }
    void SetRandomPropCutPrice(int price) { randomPropCutPrice = price; }
    int GetStageRandomItemValue(int id) const;
    int GetStageRandomItemCost(int id) const;
    std::string GetStageRandomPropTypeName(int id) const;
    std::string GetStageRandomPropDes(int id) const;

    // Diamond shop lists, store products and money rates.
    void LoadShopDiamondConfig();
    // The entry of list 1 or 2; a zeroed shared entry otherwise.
    ShopDiamondData& GetShopDiamondData(int index, int kind);
    int GetShopDiamondLength(int kind) const;
    void SetShopDiamondInfo(int key, const ShopDiamondData& data);
    void EraseShopDiamondInfo(int key);
    void LoadIapConfig();
    void SetServerProductList(const std::vector<int>& indexes, const std::vector<int>& tags,
                              const std::vector<PkgCS::ProductContrl>& windows);
    void RefreshShowIap();
    int GetIapProductCount() const { return static_cast<int>(shownIapProducts.size()); }
    bool GetIapProductInfo(int index, IapProductData& out, int* tag) const;
    std::vector<IapProductData> GetIapProductList() const { return iapProducts; }
    bool GetIapDynamicPrice(const std::string& productId, DynamicPrice& out) const;
    void SetDynamicPrice(const std::string& productId, const std::string& priceText);
    int GetKoVIPMoneyRate() const { return koVipMoneyRate; }
    int GetSuperKoVIPMoneyRate() const { return superKoVipMoneyRate; }
    int GetCpCardMoneyRate() const { return cpCardMoneyRate; }

    // Achievements.
    void LoadAchievementConfig();
    // A copy of row index; a default record outside the table.
    AchievementData GetAchievementConfig(int index) const;

    // Preset messages and PvE rewards.
    void LoadSendMessageConfig();
    void LoadPveConfig();
    std::string GetSendMessage(int index) const;
    int GetRandSendId() const;
    void SetPveConfig(const PkgCS::PveRewardConfig& config);

    // Level-mode props, offers, pass texts, rewards and gold bonuses.
    void LoadPuzzlePropConfig();
    void LoadPuzzleShopPropConfig();
    void LoadBuyLastStepConfig();
    void LoadStageScoreConfig();
    void LoadPuzzlePassConfig();
    void LoadPuzzleFirstPassRewardCfg();
    void LoadPuzzleStageBonusConfig();
    void LoadPuzzleBonusConfig();
    const std::vector<PuzzlePropData>& GetPuzzlePropConfig() const { return puzzleProps; }
    const std::map<std::int32_t, std::vector<PuzzleBuyStepData>>& GetPuzzleBuyStepConfig() const {
        return puzzleBuySteps;
    }
    const std::vector<StageScoreData>& GetPuzzleStageScoreConfig() const { return stageScores; }
    const PuzzlePropData* GetPuzzlePropDataByPropID(int propId) const;
    const PuzzleShopPropData* GetPuzzleShopPropDataByPropID(int propId) const;
    std::string GetPuzzlePassTextByID(int id) const;
    std::string GetPuzzlePassFailTextByID(int id) const;
    int GetPuzzlePassPriorityByID(int id) const;
    const PuzzleFirstPassRewardCfg* GetPuzzleFirstPassRewardByStageID(int stageId) const;
    const PuzzleStageBonusData* GetPuzzleStageBonus(int stageId) const;
    const PuzzleBonusData* GetPuzzleBonus(int bonusId) const;
    int GetStageActivityAdd() const { return stageActivityAdd; }
    void UpdatePuzzlePropConfig(const PkgCS::CSStageItemDataNtf* ntf);
    void UpdatePuzzleShopPropConfig(const PkgCS::CSStageItemShopNtf* ntf);
    void UpdatePuzzleBuyStepConfig(const PkgCS::CSBuyLastStepCfgNtf* ntf);
    void UpdatePuzzleStageScoreConfig(const PkgCS::CSStageScoreDataNtf* ntf);
    void UpdatePuzzleFirstPassRewardCfg(const PkgCS::CSStageFirstPassRewardCfgNtf* ntf);
    void UpdatePuzzleStageBonus(const PkgCS::CSStageMoneyNtf* ntf);
    void UpdatePuzzleBonus(const PkgCS::CSStageMoneyAdditionNtf* ntf);
    void UpdateStageActivityAdd(int value) { stageActivityAdd = value; }
    void UpdateWeekGameEnterTimeConfig(const PkgCS::CSWeekMatchTimeNtf* ntf);

    // Overrides from the player-info reply.
    void RefreshNetConfig(const PkgCS::CSGetPlayerInfoRes* reply);

    AttackConfig& GetAttackConfig() { return attackConfig; }
    GameAssets& GetGameAssets() { return assets; }

    std::int32_t inviteTalkValueLimit;
    std::int32_t inviteTalkSkipPercent;
    std::vector<InviteTalkInterval> inviteTalkIntervals;
    std::map<std::int32_t, ChessData*> items;  // owned
    std::map<std::string, FileLocation> filePaths;
    std::vector<FileLocation> skinModules;
    std::string backgroundFolder;
    std::string backgroundFile;
    float touchParams[5];
    std::vector<ComboScore> comboScores;
    std::vector<LevelData> levels;
    std::vector<PropData> props;
    std::vector<PuzzlePropData> puzzleProps;
    std::map<std::int32_t, std::vector<PuzzleBuyStepData>> puzzleBuySteps;
    std::vector<StageScoreData> stageScores;
    std::vector<PuzzlePassConfigData> puzzlePasses;
    std::vector<ShopItemData> shopItems;
    std::vector<PuzzleShopPropData> puzzleShopProps;
    std::vector<PuzzleFirstPassRewardCfg> firstPassRewards;
    std::vector<StageRandomPropData> stageRandomProps;
    std::vector<RandomPropData> randomProps;
    std::vector<RandomPropTypeData> randomPropTypes;
    std::int32_t randomPropNameText;
    std::int32_t randomPropUnlockLevel;
    std::int32_t randomPropCutPrice;
    std::int32_t randomPropPrice;
    std::vector<ShopDiamondData> diamondList1;
    std::vector<ShopDiamondData> diamondList2;
    std::vector<ShopDiamondData> diamondList3;
    std::vector<ExpBonusData> expSteps;
    std::vector<RankLevel> rankLevels;
    std::vector<AchievementData> achievements;
    std::vector<PveData> pveRewards;
    BoardInfo boardInfo;
    std::vector<DispelConfig> comboAdds;
    std::vector<ConfigData> kernel;
    std::vector<ComboTimeConfig> comboTimes;
    std::vector<IapProductData> iapProducts;
    std::vector<IapProductData> shownIapProducts;
    std::vector<std::int32_t> serverProductIndexes;
    std::vector<std::int32_t> serverProductTags;
    std::vector<std::int32_t> shownProductTags;
    std::vector<PkgCS::ProductContrl> productWindows;
    std::vector<DynamicPrice> dynamicPrices;
    std::vector<SendMessageConfig> sendMessages;
    float cellWidth;
    float cellHeight;
    std::vector<GenerateConfig> generateRules;
    std::int32_t koVipMoneyRate;
    std::int32_t superKoVipMoneyRate;
    std::int32_t cpCardMoneyRate;
    std::vector<PkgCS::InviteRewardData> inviteRewards;
    AttackConfig attackConfig;
    GameAssets assets;
    std::map<std::int32_t, PuzzleStageBonusData> puzzleStageBonuses;
    std::map<std::int32_t, PuzzleBonusData> puzzleBonuses;
    std::int32_t stageActivityAdd;
    std::string cfgFolder;
    std::string cfgFileName;

private:
    // Reads the key's table and hands each record to take; returns the number handed over.
    template <class Record, class Take>
    int ReadTable(const char* key, Take take) const;
    // Empties rows, then appends the key's records unchanged in file order.
    template <class Record>
    void LoadRows(const char* key, std::vector<Record>& rows) const;
    // Reads the first record of the key's table into record; false (record untouched) when none.
    template <class Record>
    bool ReadSingle(const char* key, Record& record) const;

    const ShopItemData* FindShopItem(int propId) const;
    const PropData* FindProp(int propId) const;
    const RandomPropData* FindRandomProp(int propId) const;
    const StageRandomPropData* FindStageRandomProp(int id) const;
    const LevelData* FindLevel(int level) const;
    static GenerateConfig MakeGenerateRule(std::int32_t valueBelow, std::int32_t minValue4, const char* weights);

    ShopDiamondData mEmptyDiamond;
};

// The translation of a text id through the configuration centre; empty before translations load.
std::string VeyGameText(int id);

}  // namespace VeyGame
