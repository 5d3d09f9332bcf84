/*
 * Runs the timed-mode configuration against two fixture roots and checks both loading and the
 * rules computed from the tables. The sample root stands for a whole set and is used for reloading
 * and for a table taken away; the edge root holds small tables for limits, fallbacks and repeated
 * keys. Most cases go through Load, which enters a root and has the centre fill its configuration.
 * Objects built on the spot show what the same getters answer when nothing was loaded.
 */
#include <cmath>
#include <cstdio>

#include "VeyConfigTestSupport.h"

namespace VeyGame {
namespace {

class VeyGameConfigTest : public VeyConfigTest {};

TEST_F(VeyGameConfigTest, FilePathsJoinAsTheyStandAndTheFirstKeyWins) {
    VeyGameConfig& config = Load("edge");
    EXPECT_EQ("GenedBin/client/VG_ComboScore.bin", config.GetFilePath("ComboScore"));
    // No slash is put between folder and file name, so a folder in the table has to carry its own
    // at the end.
    EXPECT_EQ("abcx.bin", config.GetFilePath("Joined"));
    EXPECT_EQ("", config.GetFilePath("NoSuchKey"));
    const VeyGameConfig::FileLocation none = config.GetFileFileLocation("NoSuchKey");
    EXPECT_EQ("", none.folder);
    EXPECT_EQ("", none.fileName);
    EXPECT_EQ("Game/Background/", config.backgroundFolder);
    EXPECT_EQ("edge_bg.png", config.backgroundFile);
    EXPECT_EQ("GenedBin/client/", config.cfgFolder);
    EXPECT_EQ("C_FilePathConfig.bin", config.cfgFileName);
}

TEST_F(VeyGameConfigTest, TheSampleSetLoadsWholeAndTwiceWithoutDuplicates) {
    ConfigCenter& centre = Enter("sample");
    {
        // This object is loaded by hand and dropped at the end of the block; the centre then fills
        // its own one below, so the two do not share rows.
        VeyGameConfig direct;
        EXPECT_EQ(1, direct.LoadCfg("GenedBin/client/", "C_FilePathConfig.bin"));
        EXPECT_TRUE(centre.IsUsable());  // every table of the set is there
    }
    // Only the timed-mode tables are asked for here; the translations have their own bit, 0x1.
    centre.LoadConfig(0x8);
    ASSERT_NE(nullptr, centre.GetVeyGameConfig());
    VeyGameConfig& config = *centre.GetVeyGameConfig();
    EXPECT_EQ(7, config.boardInfo.columns);
    EXPECT_EQ(7, config.boardInfo.rows);
    EXPECT_EQ(7u, config.items.size());
    EXPECT_EQ("vey_item1.zoAction", config.GetItem(1)->actionFile);
    EXPECT_EQ(2u, config.skinModules.size());
    EXPECT_EQ(2000, config.GetKernelDataByKey(12));
    EXPECT_EQ(0, config.puzzleBuySteps.begin()->first);
    EXPECT_EQ(1u, config.puzzleBuySteps.count(3));
    EXPECT_EQ(40, config.attackConfig.GetAttacksByType(PrimaryKey(13)));

    // Row counts are noted before the second load. A loader that appended without clearing would
    // double its count, and the check against zero below keeps a table that never loaded from
    // passing as unchanged.
    const std::size_t sizes[] = {config.comboScores.size(),      config.levels.size(),      config.props.size(),
                                 config.shopItems.size(),        config.kernel.size(),      config.achievements.size(),
                                 config.comboAdds.size(),        config.iapProducts.size(), config.puzzleProps.size(),
                                 config.firstPassRewards.size(), config.stageScores.size(), config.sendMessages.size()};
    centre.LoadConfig(0x8);
    // The second load refills the same object, so the reference taken above stays good for the
    // sizes read next.
    EXPECT_EQ(&config, centre.GetVeyGameConfig());
    const std::size_t again[] = {config.comboScores.size(),      config.levels.size(),      config.props.size(),
                                 config.shopItems.size(),        config.kernel.size(),      config.achievements.size(),
                                 config.comboAdds.size(),        config.iapProducts.size(), config.puzzleProps.size(),
                                 config.firstPassRewards.size(), config.stageScores.size(), config.sendMessages.size()};
    for (std::size_t i = 0; i < sizeof sizes / sizeof sizes[0]; ++i) {
        EXPECT_NE(0u, sizes[i]) << i;
        EXPECT_EQ(sizes[i], again[i]) << i;
    }
    EXPECT_EQ(7u, config.items.size());
}

TEST_F(VeyGameConfigTest, WithoutTheFilePathTableEveryTableIsEmpty) {
    ConfigCenter& centre = Enter("edge");
    VeyGameConfig config;
    config.LoadCfg("GenedBin/client/", "NoPaths.bin");
    EXPECT_FALSE(centre.IsUsable());
    EXPECT_TRUE(config.filePaths.empty());
    EXPECT_TRUE(config.items.empty());
    EXPECT_TRUE(config.comboScores.empty());
    ASSERT_EQ(1u, config.levels.size());  // the zero row only
    EXPECT_TRUE(config.achievements.empty());
    EXPECT_TRUE(config.puzzleBonuses.empty());
    const BoardInfo zero{};
    EXPECT_EQ(0, std::memcmp(&zero, &config.boardInfo, sizeof zero));
    EXPECT_FLOAT_EQ(0.0f, config.cellWidth);  // scaled from a zero layout
    EXPECT_EQ(0, config.randomPropPrice);
    EXPECT_EQ("", config.backgroundFile);
}

TEST_F(VeyGameConfigTest, AMissingTableLeavesOnlyItselfEmpty) {
    // A table is deleted next, so the case works in a copy and leaves the sample root whole for
    // the cases that read it.
    ConfigCenter& centre = EnterCopy("sample");
    ASSERT_EQ(0, std::remove("GenedBin/client/VG_Level.bin"));
    centre.LoadConfig(0x8);
    const VeyGameConfig& config = *centre.GetVeyGameConfig();
    // One missing table is enough to make the centre unusable, even though the other tables
    // checked below did load.
    EXPECT_FALSE(centre.IsUsable());
    EXPECT_EQ(1u, config.levels.size());
    EXPECT_FALSE(config.props.empty());         // the next table in the order
    EXPECT_FALSE(config.achievements.empty());  // and a late one
    EXPECT_FALSE(config.stageRandomProps.empty());
}

TEST_F(VeyGameConfigTest, BoardPlacesCellsAndTouchParameters) {
    VeyGameConfig& config = Load("edge");
    EXPECT_FLOAT_EQ(90.0f, config.cellWidth);
    // The board starts at x 10 and y 200 with cells of 90, so the centre of the first cell lies
    // half a cell further: 10 + 45 = 55 and 200 + 45 = 245.
    const auto centre = config.GridToWorld(0, 0);
    EXPECT_FLOAT_EQ(55.0f, centre.first);
    EXPECT_FLOAT_EQ(245.0f, centre.second);
    EXPECT_EQ(std::make_pair(0, 0), config.WorldToGrid(55, 245));
    // The answer is row first, column second. For x 190 the column is (190 - 10) / 90 = 2, and for
    // y 290 the row is (290 - 200) / 90 = 1, so a point on an edge belongs to the cell that begins
    // there.
    EXPECT_EQ(std::make_pair(1, 2), config.WorldToGrid(10 + 2 * 90, 200 + 90));
    // One unit left of 10 or above 200 is off the board, and both parts become -1 even if only one
    // coordinate is outside.
    EXPECT_EQ(std::make_pair(-1, -1), config.WorldToGrid(9, 245));
    EXPECT_EQ(std::make_pair(-1, -1), config.WorldToGrid(55, 199));
    // Row 9 is returned although the board may be smaller, so a caller has to compare the result
    // with the board size before using it as an index.
    EXPECT_EQ(std::make_pair(9, 0), config.WorldToGrid(10, 200 + 9 * 90));  // below the board: no bound

    EXPECT_FLOAT_EQ(0.0f, config.touchParams[0]);
    EXPECT_FLOAT_EQ(0.25f, config.touchParams[1]);
    EXPECT_FLOAT_EQ(0.5f, config.touchParams[2]);
    EXPECT_NEAR(1.0f, config.touchParams[3], 1e-6);
    EXPECT_FLOAT_EQ(24.0f, config.touchParams[4]);
    EXPECT_EQ(12, config.boardInfo.superModeComboCount);
    EXPECT_FLOAT_EQ(200.0f, config.GetAdapterCellOffsetY());
}

TEST_F(VeyGameConfigTest, WorldToGridWithoutACellSizeFindsNoCell) {
    VeyGameConfig config;
    // With no size to divide by, the lookup has to answer before it reaches the division.
    config.cellWidth = 0.0f;
    config.cellHeight = 0.0f;
    EXPECT_EQ(std::make_pair(-1, -1), config.WorldToGrid(100, 100));
}

TEST_F(VeyGameConfigTest, PiecesSkinsAndGenerationRules) {
    VeyGameConfig& config = Load("edge");
    ASSERT_NE(nullptr, config.GetItem(3));
    EXPECT_EQ("first", config.GetItem(3)->name);
    EXPECT_EQ(nullptr, config.GetItem(4));
    // An index outside the list falls back to the first module. Null is left for an empty list, as
    // the end of this case shows.
    EXPECT_EQ("a.xml", config.GetSkinModule(-1)->fileName);
    EXPECT_EQ("a.xml", config.GetSkinModule(99)->fileName);
    EXPECT_EQ("c.xml", config.GetSkinModule(2)->fileName);

    // Rule 1: below 10, weights 50 and 50 (an empty field skipped); rule 2: below 100, minimum 0.
    ASSERT_EQ(2u, config.generateRules.size());
    // Weights are stored as running sums, so 50 and 50 become 50 and 100. A roll picks the first
    // sum above it: 49 gives block 1 and 50 gives block 2, while 100 is above no sum and falls
    // back to 1.
    EXPECT_EQ((std::vector<std::int32_t>{50, 100}), config.generateRules[0].cumulativeWeights);
    EXPECT_EQ(1, config.GetInitBlockNum(3, 49));
    EXPECT_EQ(2, config.GetInitBlockNum(3, 50));
    EXPECT_EQ(1, config.GetInitBlockNum(3, 100));
    EXPECT_EQ(1, config.GetInitBlockNum(20, 3));   // only rule 2 applies: sum 5 above roll 3
    EXPECT_EQ(1, config.GetInitBlockNum(200, 0));  // no rule applies
    // The second argument has to reach the rule's minimum for six kinds: 1 does and gives 6, 0
    // does not and gives 7.
    EXPECT_EQ(6, config.GetInitItemNum(3, 1));
    EXPECT_EQ(7, config.GetInitItemNum(3, 0));
    EXPECT_EQ(7, config.GetInitItemNum(20, 5));  // rule 2's minimum 0 never gives six kinds

    VeyGameConfig empty;
    EXPECT_EQ(nullptr, empty.GetSkinModule(0));
}

TEST_F(VeyGameConfigTest, ComboScoresTimesIncrementsAndKernel) {
    VeyGameConfig& config = Load("edge");
    const struct {
        unsigned n;
        int combo;
        // Row 0 does not exist for a caller: 0 is read as 1, and numbers past the third row stay
        // on it.
        int bomb;
    } scores[] = {{0, 10, 11}, {1, 10, 11}, {2, 20, 21}, {3, 30, 31}, {100, 30, 31}};
    for (const auto& row : scores) {
        EXPECT_EQ(row.combo, config.GetComboBaseScore(row.n)) << row.n;
        EXPECT_EQ(row.bomb, config.GetBombBaseScore(row.n)) << row.n;
    }
    EXPECT_EQ(32, config.GetWindBaseScore(3));
    EXPECT_EQ(13, config.GetDizzyBaseScore(1));

    EXPECT_FLOAT_EQ(1.0f, config.GetComboTime(-1, eComboTime_0));
    // Times between two rows are interpolated: 5 lies midway, so 1.0 and 2.0 give 1.5. Counts
    // below the first row or above the last keep the value at that end.
    EXPECT_FLOAT_EQ(1.5f, config.GetComboTime(5, eComboTime_0));
    EXPECT_FLOAT_EQ(2.0f, config.GetComboTime(10, eComboTime_0));
    EXPECT_FLOAT_EQ(2.0f, config.GetComboTime(500, eComboTime_0));
    EXPECT_FLOAT_EQ(2.3f, config.GetComboTime(10, eComboTime_3));
    // Reading a single row does not clamp as GetComboTime does: an unknown type or a row index
    // outside the table gives 0.
    EXPECT_FLOAT_EQ(0.0f, config.GetOneComboTime(0, static_cast<ComboTimeType>(4)));
    EXPECT_FLOAT_EQ(0.0f, config.GetOneComboTime(2, eComboTime_0));
    EXPECT_FLOAT_EQ(0.0f, config.GetOneComboTime(-1, eComboTime_0));

    EXPECT_EQ(4, config.GetComboAdd(1));
    EXPECT_EQ(0, config.GetComboAdd(2));
    EXPECT_EQ(0, config.GetComboAdd(-1));

    EXPECT_EQ(5000, config.GetKernelDataByKey(8));  // the first of two entries
    // -1 marks an unknown key, so it cannot be told apart from a stored -1.
    EXPECT_EQ(-1, config.GetKernelDataByKey(99));
    EXPECT_FLOAT_EQ(0.05f, config.GetPropScroeAdd());

    VeyGameConfig empty;
    EXPECT_EQ(0, empty.GetComboBaseScore(2));
    EXPECT_FLOAT_EQ(2.0f, empty.GetComboTime(3, eComboTime_1));
    // The -1 for the missing key is scaled like a stored value, -1 / 10000 = -0.0001, so the
    // result without tables is slightly below zero and not exactly zero.
    EXPECT_FLOAT_EQ(-0.0001f, empty.GetPropScroeAdd());
}

TEST_F(VeyGameConfigTest, LevelsAndExperience) {
    VeyGameConfig& config = Load("edge");
    int level = 1;
    // The return value is the percentage of the new level, not experience. Level 1 needs 100, so
    // 50 + 100 leaves 50 on level 2, which needs 200: 50 / 200 is 25 percent.
    EXPECT_EQ(25, config.ComputerNewLevel(level, 50, 100));
    EXPECT_EQ(2, level);
    level = 2;
    // 150 + 100 passes the 200 of level 2, the last one in the table. The level still rises to 3,
    // and with no row to measure against the progress reads 100.
    EXPECT_EQ(100, config.ComputerNewLevel(level, 150, 100));
    EXPECT_EQ(3, level);
    level = 7;
    EXPECT_EQ(100, config.ComputerNewLevel(level, 1, 1));
    EXPECT_EQ(7, level);
    level = 0;  // the zero row passes at once
    EXPECT_EQ(50, config.ComputerNewLevel(level, 50, 0));
    EXPECT_EQ(1, level);
    EXPECT_EQ(2, config.GetMaxLevel());

    EXPECT_EQ(200, config.GetLevelNeedExp(2));
    // The factor is the percentage put on top of one: 1 + 15 / 100 = 1.15.
    EXPECT_FLOAT_EQ(1.15f, config.GetLevelAdd(2));
    EXPECT_EQ(15, config.GetLevelAddPercent(2));
    // Outside levels give neutral answers, so a product with the factor stays unchanged; 3 is the
    // first level past the table.
    for (int outside : {-1, 3, 100}) {
        EXPECT_EQ(0, config.GetLevelNeedExp(outside)) << outside;
        EXPECT_FLOAT_EQ(1.0f, config.GetLevelAdd(outside)) << outside;
        EXPECT_EQ(0, config.GetLevelAddPercent(outside)) << outside;
    }

    EXPECT_EQ(1, config.GetComputeExp(999, 9));    // the first row
    EXPECT_EQ(12, config.GetComputeExp(1000, 2));  // s = 7, 5 + 10 capped below level 3
    EXPECT_EQ(15, config.GetComputeExp(5000, 3));  // s = 8, 5 + 10 not capped
    VeyGameConfig high;
    // The only step starts at 100, so a score of 50 reaches no row and gives 0, the same as an
    // empty table.
    high.expSteps.push_back(ExpBonusData{100, 1, 0, 0, 0});
    EXPECT_EQ(0, high.GetComputeExp(50, 1));
    EXPECT_EQ(0, VeyGameConfig().GetComputeExp(50, 1));
}

}  // namespace
}  // namespace VeyGame
