/*
 * Runs stage files through the reader, the shared board data and the rules, and checks the stage
 * catalogue and record names of local play. LoadFile reads the rows and ParseFile then fills
 * PuzzleGameData's mBoardData, which tests reach through Config() and compare as text. That data,
 * ConfigCenter::self and XpkBinLoader::self are process-wide, so teardown releases them after each
 * test. The local play tests add a temporary home folder under which the expected paths lie.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnimationBatch/AnimationBatchManager.h"
#include "ConfigCenter.h"
#include "LoadStageBoard.h"
#include "LocalPlayGameManager.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleGameAI.h"
#include "StageConfigText.h"
#include "TempHome.h"
#include "XpkBinLoader.h"
#include "tests/FacadeStageSupport.h"

namespace VeyGame {
namespace {

std::string TestStage(const std::string& name) { return std::string(PUZZLE_STAGES_DIR) + "/" + name; }

// The stage number comes first in the name and the version second, so stage 3 gives Stage_3_1.bin.
std::string SampleStage(int stage) {
    return std::string(VEYGAME_RESOURCES_DIR) + "/LocalGame/PassGame/Stage/Stage_" + std::to_string(stage) + "_1.bin";
}

// A failed ASSERT leaves just this helper, so the calling test runs on, already marked as failed.
// The target must contain a slash: without one rfind gives npos and the whole name would be
// created as a folder.
void CopyFile(const std::string& from, const std::string& to) {
    const std::string folder = to.substr(0, to.rfind('/'));
    ASSERT_EQ(0, ubxCreateDirectories(folder.c_str()));
    std::ifstream in(from, std::ios::binary);
    ASSERT_TRUE(in.good()) << from;
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
}

// The cells, limits and targets of a configuration, for comparing two producers.
std::string ConfigText(const PuzzleBoardData& config) {
    std::ostringstream out;
    out << config.mRows << 'x' << config.mCols << " page " << config.mPageRows << 'x' << config.mPageCols << " type "
        << config.mBoardType << " animals " << config.mAnimalCount << " desc " << config.mDesc << '\n';
    for (const PuzzleLevel& level : config.mLevels) out << "level " << level.mKind << ',' << level.mValue << '\n';
    for (const PuzzlePass& pass : config.mPasses) out << "pass " << pass.mType << ',' << pass.mValue << '\n';
    for (int32_t star : config.mStarThresholds) out << "star " << star << '\n';
    for (const auto& item : config.mUseItems) out << "use " << item.first << ',' << item.second << '\n';
    // The index is written even for a cell without attributes, so an empty cell still shows as a
    // line. Attributes keep their stored order, which makes the same set in another order a
    // difference.
    for (std::size_t i = 0; i < config.mCells.size(); ++i) {
        out << i << ':';
        for (const PuzzleChessAttr& attr : config.mCells[i].mAttrs) {
            out << '(' << attr.mType << ',' << attr.mValue1 << ',' << attr.mValue2 << ',' << attr.mValue3 << ')';
        }
        out << '\n';
    }
    return out.str();
}

// A rules session as the level controller starts one, with a configuration centre.
class StoredStageTest : public test::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        ConfigCenter::Create();
    }
    // Each pointer is nulled after its delete so that the next test can't pick up a freed object.
    // Deleting a null pointer does nothing, so a test that loaded no table can pass through here
    // too.
    void TearDown() override {
        FacadeTest::TearDown();
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
        delete XpkBinLoader::self;
        XpkBinLoader::self = nullptr;
        PuzzleCompute::Release();
        PuzzleGameData::Release();
    }
    // Refers into the shared instance, so the reference must not be used after TearDown has
    // released it.
    PuzzleBoardData& Config() { return PuzzleGameData::GetInstance()->mBoardData; }
};

// The reader is expected to keep the three rows it could read whole and to report success.
// ParseFile then takes the animal count and page rows from them.
TEST_F(StoredStageTest, MoreRowsAnnouncedThanPresentYieldsTheWholeRows) {
    {
        LoadStageBoard earlier;  // a stage parsed before leaves nothing behind
        ASSERT_TRUE(earlier.LoadFile(TestStage("seven_square.bin")));
        earlier.ParseFile();
        // Without this check the empty cell list at the end of the test would prove nothing, since
        // there might have been no cells to clear.
        ASSERT_FALSE(Config().mCells.empty());
    }
    LoadStageBoard stage;
    ASSERT_TRUE(stage.LoadFile(TestStage("announced_five.bin")));
    ASSERT_EQ(3u, stage.GetBoardConfigs().size());
    EXPECT_EQ("ANIMALCOUNT", stage.GetBoardConfigs()[2]->GetKeyword());
    EXPECT_TRUE(ConfigCenter::self->IsUsable());
    stage.ParseFile();
    EXPECT_EQ(4, Config().mAnimalCount);
    EXPECT_EQ(9, Config().mPageRows);
    EXPECT_TRUE(Config().mCells.empty());  // no ROW rows
}

// An absent file and one without rows both make LoadFile return false. Neither may mark the
// configuration centre unusable, because the game's other tables go through the same loader.
TEST_F(StoredStageTest, MissingOrEmptyStageDoesNotStartAndTablesStayLoadable) {
    LoadStageBoard stage;
    EXPECT_FALSE(stage.LoadFile(TestStage("absent_1_1.bin")));
    EXPECT_FALSE(stage.LoadFile(TestStage("announced_none.bin")));
    EXPECT_TRUE(stage.GetBoardConfigs().empty());
    EXPECT_TRUE(ConfigCenter::self->IsUsable());
    // The next table of the run still loads.
    const std::string table = std::string(VEYGAME_RESOURCES_DIR) + "/GenedBin/client/VG_Kernel.bin";
    EXPECT_GT(XpkBinLoader::Instance().LoadBinFile(table.c_str()), 0);
    EXPECT_TRUE(ConfigCenter::self->IsUsable());
}

TEST_F(StoredStageTest, LowerCaseKeywordsWithBlanksReadAsTheStage) {
    std::vector<NewBoardConfig> rows;
    std::string error;
    ASSERT_TRUE(
        StageConfigText::LoadFile(std::string(VEYGAME_TESTDATA_DIR) + "/removelogic/step_stage.txt", rows, error))
        << error;
    StageConfigText::Apply(rows, Config());
    // Turned into text now, because ParseFile below overwrites the same shared data.
    const std::string expected = ConfigText(Config());

    {
        LoadStageBoard stage;
        ASSERT_TRUE(stage.LoadFile(TestStage("lower_keywords.bin")));
        stage.ParseFile();
        EXPECT_EQ(expected, ConfigText(Config()));
        // Compared while the reader is still in scope, since the rows belong to it.
        EXPECT_EQ(stage.GetBoardConfigs().size(), Config().mConfigRows.size());
    }
    // The borrowed rows are gone with the reader.
    EXPECT_TRUE(Config().mConfigRows.empty());

    // Trimming changes the string in place and takes blanks, tabs and line ends off both sides; a
    // string of nothing else becomes empty.
    std::string trimmed = " \t\r\nROW1 \n";
    LoadStageBoard::TrimStringVeyGame(trimmed);
    EXPECT_EQ("ROW1", trimmed);
    std::string blank = " \t\r\n";
    LoadStageBoard::TrimStringVeyGame(blank);
    EXPECT_EQ("", blank);
}

TEST_F(StoredStageTest, SevenBySevenStageEqualsTheSameStageConfiguredDirectly) {
    {
        LoadStageBoard stage;
        ASSERT_TRUE(stage.LoadFile(TestStage("seven_square.bin")));
        stage.ParseFile();
    }
    EXPECT_EQ(7, Config().mPageRows);
    EXPECT_EQ(7, Config().mPageCols);
    PuzzleGameAI stored;
    ASSERT_TRUE(Start(stored, 4242)) << stored.GetConfigError();
    // Board text and batch count are copied out before the shared configuration is rewritten for
    // the second session. Both sessions start with 4242, so the source of the configuration is
    // what differs.
    const std::string storedBoard = BoardText(stored);
    const std::size_t storedBatches = stored.GetAnimationBatchManager()->GetBatches().size();

    // The server path writes the fields and the cells of a rows x columns page directly.
    PuzzleBoardData& config = Config();
    // Without the reset, a field set by the stored stage but not by the lines below could carry
    // over and hide a difference.
    config.Reset();
    config.mRows = 7;
    config.mCols = 7;
    config.mPageRows = 7;
    config.mPageCols = 7;
    config.mAnimalCount = 5;
    config.mStarThresholds = {1000, 2000, 3000};
    config.mLevels = {PuzzleLevel{0, 20}};
    config.mPasses = {PuzzlePass{5, 1000, -1}};
    config.mCells.resize(49);
    // Row 0 gets a second attribute in each cell. The two special cells, (3, 3) and (5, 1),
    // replace the default text and lie outside row 0, so they drop no (F,0).
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            std::string text = r == 0 ? "(A,0)(F,0)" : "(A,0)";
            if (r == 3 && c == 3) text = "(A,0)(C,1)";
            if (r == 5 && c == 1) text = "(B)";
            config.ParseChess(text, r, c);
        }
    }
    PuzzleGameAI direct;
    ASSERT_TRUE(Start(direct, 4242)) << direct.GetConfigError();
    EXPECT_EQ(7, direct.GetPuzzleBoard()->GetCols());
    EXPECT_EQ(storedBoard, BoardText(direct));
    EXPECT_EQ(storedBatches, direct.GetAnimationBatchManager()->GetBatches().size());
}

// GoogleTest builds a new fixture for each test, so mHome is made anew each time and lives until
// after TearDown.
class LocalPlayTest : public StoredStageTest {
protected:
    std::string StageFolder() const { return mHome.Documents() + "/LocalGame/PassGame/Stage"; }
    std::string RecordPath(const std::string& name) const { return mHome.Documents() + "/LocalGame/PassGame/" + name; }
    TempHome mHome;
};

TEST_F(LocalPlayTest, CatalogueKeepsTheHighestVersionFromEveryFolder) {
    const std::string any = TestStage("seven_square.bin");
    // Three names for stage 12 leave one entry, the one with version 5. With stage 0 from n_q_1
    // and stage 9 from m_9_1.txt.old that makes three entries. Names with fewer than two
    // underscores are passed over, while the ending .txt.old is no obstacle.
    const struct {
        const char* name;
    } files[] = {{"x_12_3.bin"}, {"deep/er/y_12_5.bin"}, {"z_12_2.bin"},   {"short_7.bin"},
                 {"plain.bin"},  {"n_q_1.bin"},          {"m_9_1.txt.old"}};
    for (const auto& file : files) CopyFile(any, StageFolder() + "/" + file.name);

    LocalPlayGameManager local;
    EXPECT_EQ(nullptr, local.FoundStage(GAME_TYPE_PASS, 12));
    local.LoadDir(GAME_TYPE_PASS, FILE_TYPE_STAGE);
    local.LoadDir(GAME_TYPE_PASS, FILE_TYPE_STAGE);  // listing again adds nothing new
    ASSERT_EQ(3u, local.GetStageInfos().size());
    const LocalStageInfo* twelve = local.FoundStage(GAME_TYPE_PASS, 12);
    ASSERT_NE(nullptr, twelve);
    EXPECT_EQ(5, twelve->mFileVersion);
    EXPECT_EQ(StageFolder() + "/deep/er/y_12_5.bin", twelve->mPath);
    ASSERT_NE(nullptr, local.FoundStage(GAME_TYPE_PASS, 0));  // "q" reads 0
    ASSERT_NE(nullptr, local.FoundStage(GAME_TYPE_PASS, 9));
    EXPECT_EQ(nullptr, local.FoundStage(GAME_TYPE_PASS, 7));
    // The game type is part of the lookup: stage 12 is listed for PASS but not for WEEK.
    EXPECT_EQ(nullptr, local.FoundStage(GAME_TYPE_WEEK, 12));

    // Record files are not catalogued; a missing folder adds nothing.
    local.LoadDir(GAME_TYPE_PASS, FILE_TYPE_GAME_RECORD);
    local.LoadDir(GAME_TYPE_WEEK, FILE_TYPE_STAGE);
    EXPECT_EQ(3u, local.GetStageInfos().size());

    EXPECT_EQ("Active", LocalPlayGameManager::GetDirForGameType(GAME_TYPE_ACTIVE));
    EXPECT_EQ("", LocalPlayGameManager::GetDirForGameType(static_cast<GameType>(7)));
    EXPECT_EQ("", LocalPlayGameManager::GetDirForGameFileType(static_cast<FileType>(-1)));
}

TEST_F(LocalPlayTest, RecordNamesCountUpAndNeverReuseAFile) {
    LocalPlayGameManager local;
    std::string* first = local.InsertRecordInfo(12, 3);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(RecordPath("GameRecord12_3_1.txt"), *first);
    std::string* second = local.InsertRecordInfo(12, 3);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(RecordPath("GameRecord12_3_2.txt"), *second);
    EXPECT_EQ(RecordPath("GameRecord12_3_1.txt"), *first);  // earlier paths stay valid

    // Another run of the game starts counting at 1 again while the files of the last one stay.
    std::ofstream(*first) << "actId:1\n";
    std::ofstream(*second) << "actId:1\n";
    std::ofstream(RecordPath("GameRecord12_3_4.txt")) << "actId:1\n";
    LocalPlayGameManager next;
    // Numbers 1 and 2 are taken on disk, so the new manager gives 3; the following call skips the
    // existing 4 and gives 5.
    std::string* third = next.InsertRecordInfo(12, 3);
    ASSERT_NE(nullptr, third);
    EXPECT_EQ(RecordPath("GameRecord12_3_3.txt"), *third);
    std::string* fifth = next.InsertRecordInfo(12, 3);
    ASSERT_NE(nullptr, fifth);
    EXPECT_EQ(RecordPath("GameRecord12_3_5.txt"), *fifth);
    // The count is the last number used, not the number of names given out, which is two here.
    EXPECT_EQ(5, next.GetRecordCount());
}

TEST_F(LocalPlayTest, SampleStagesLoadAndStartTheRules) {
    for (int stage = 1; stage <= 5; ++stage) {
        CopyFile(SampleStage(stage), StageFolder() + "/Stage_" + std::to_string(stage) + "_1.bin");
    }
    LocalPlayGameManager local;
    local.LoadDir(GAME_TYPE_PASS, FILE_TYPE_STAGE);
    // Each pass parses over the shared data the previous stage left, so stages 2 to 5 also start
    // after another one.
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        const LocalStageInfo* info = local.FoundStage(GAME_TYPE_PASS, stage);
        ASSERT_NE(nullptr, info);
        LoadStageBoard board;
        ASSERT_TRUE(board.LoadFile(info->mPath));
        board.ParseFile();
        PuzzleGameAI ai;
        EXPECT_TRUE(Start(ai, 77)) << ai.GetConfigError();
    }
    EXPECT_TRUE(ConfigCenter::self->IsUsable());
}

}  // namespace
}  // namespace VeyGame
