/*
 * Starts stages offline from the data root and online from a test file, then reads the record
 * files they leave on disk. The kind of start settles what is written: an offline one gets a
 * numbered file in the local game folder, while the developer marker brings one in the record
 * folder. A record has a head of 40 lines and two more for the move played, hence the 40 and 42
 * checked below. The fixture lays out the stored stage and resets the record writer after each
 * test.
 */
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "DeveloperSwitch.h"
#include "LevelTestSupport.h"
#include "PuzzlePrintRecord.h"
#include "RUFileUtility.h"

namespace {

using LevelTest::LevelRun;
using VeyGame::GridPosition;
using VeyGame::RecordOperate;

// A file that cannot be opened gives an empty list, so a missing record shows up as a wrong line
// count.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// True for folders as well as files, which the check on the record folder relies on.
bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// ASSERT_TRUE returns from the function it stands in, so this has to return void; a missing source
// ends the copy but not the caller.
void Copy(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    ASSERT_TRUE(in.good()) << from;
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
}

// Stage starts with and without a server, with and without the developer marker; the stored
// stage 7 (a 7 x 7 board written by the table writer) lies in the data root's local game folder.
class LevelRecords : public LevelRun {
protected:
    void PrepareDataRoot() override {
        const std::string stages = mDataRoot + "/Documents/LocalGame/PassGame/Stage/sub";
        ASSERT_EQ(0, std::system(("mkdir -p '" + stages + "'").c_str()));
        Copy(std::string(PUZZLE_STAGES_DIR) + "/seven_square.bin", stages + "/level_7_1.bin");
    }
    void TearDown() override {
        VeyGame::PuzzlePrintRecord* writer = VeyGame::PuzzlePrintRecord::GetInstance();
        // The writer is one shared instance, so its switch and file are reset here to keep one
        // test's record out of the next.
        writer->SetDeveloperRecordSwitch(false);
        writer->InitializeRecordFile();
        LevelRun::TearDown();
    }
    std::string LocalRoot() const { return mDataRoot + "/Documents/LocalGame/PassGame"; }
    std::string RecordFolder() const { return mDataRoot + "/Documents/record"; }

    void StartOffline(std::int32_t stage, std::int32_t seed) {
        // The connection goes off before InitPuzzleData, because the start itself looks up the
        // stored stage and opens the local record. A second start in the same test reuses the
        // level.
        VeyGame::GameNetHandler::GetInstance()->SetNetConnect(false);
        if (!mLevel) MakeLevel();
        mController->InitPuzzleData(1, stage, seed);
    }
    // A swipe the resolver finds, played to its end.
    void PlayOneMove() {
        GridPosition from, to;
        ASSERT_TRUE(FindMove(from, to));
        mController->ProcessSlide(from, to);
        PlayBatches();
    }
};

TEST_F(LevelRecords, AnOfflineStartPlaysTheStoredStageAndWritesItsLocalRecord) {
    StartOffline(7, 31337);
    ASSERT_TRUE(AI()->IsReady()) << "the stored stage of a sub-folder";
    EXPECT_EQ(7, VeyGame::PuzzleGameData::GetInstance()->mBoardData.mRows);
    EXPECT_EQ(7, RecordOperate::GetInstance()->GetStageId());
    const std::string local = LocalRoot() + "/GameRecord7_1_1.txt";
    std::vector<std::string> lines = Lines(local);
    ASSERT_EQ(40u, lines.size());
    EXPECT_EQ("stageId:7", lines[1]);
    EXPECT_EQ("intializeTime:31337", lines[2]) << "the head holds this stage's seed";
    Ready();
    PlayOneMove();
    lines = Lines(local);
    ASSERT_EQ(42u, lines.size());
    // A position of 0 means the line begins with this text: first the score before the move, then
    // the move itself.
    EXPECT_EQ(0u, lines[40].find("Before operate score:"));
    EXPECT_EQ(0u, lines[41].find("move:type:0,from:("));

    // Another offline start never appends to the first play's file.
    StartOffline(7, 777);
    ASSERT_TRUE(AI()->IsReady());
    EXPECT_EQ(42u, Lines(local).size());
    // The last number in the name tells the plays apart, 1 for the first start and 2 for this one.
    const std::vector<std::string> second = Lines(LocalRoot() + "/GameRecord7_1_2.txt");
    ASSERT_EQ(40u, second.size());
    EXPECT_EQ("intializeTime:777", second[2]);

    // An online start after it writes no local lines.
    VeyGame::GameNetHandler::GetInstance()->SetNetConnect(true);
    Start("step_stage.txt", 4242, 5);
    ASSERT_TRUE(AI()->IsReady());
    Ready();
    PlayOneMove();
    // Still the head alone: the online move must not be added to the file of the last offline
    // play.
    EXPECT_EQ(40u, Lines(LocalRoot() + "/GameRecord7_1_2.txt").size());
    EXPECT_FALSE(Exists(RecordFolder())) << "no developer marker, no developer record";
    EXPECT_FALSE(RecordOperate::GetInstance()->GetDeveloperRecordSwitch());
}

TEST_F(LevelRecords, AMissingStoredStageDoesNotStartAndLeavesTablesLoadable) {
    // No file for stage 8 was copied, so the start has to stop before the ready event and before a
    // record file appears, with the config centre still usable for later loads.
    StartOffline(8, 5);
    EXPECT_FALSE(AI()->IsReady());
    EXPECT_EQ(0, mEvents->Count(VeyGame::EVENT_PUZZLE_STAGE_READY));
    EXPECT_TRUE(VeyGame::ConfigCenter::self->IsUsable());
    EXPECT_FALSE(Exists(LocalRoot() + "/GameRecord8_0_1.txt"));
}

TEST_F(LevelRecords, TheDeveloperMarkerWritesARecordTheRulesReadBack) {
    if (!VeyGame::DeveloperSwitchesBuilt()) GTEST_SKIP() << "this build ignores developer markers";
    // An empty file is enough, since its presence when a stage starts turns the developer record
    // on.
    std::FILE* marker = std::fopen((mDataRoot + "/Documents/EnableGMCmd").c_str(), "wb");
    ASSERT_NE(nullptr, marker);
    std::fclose(marker);
    // The rules' replay file stays absent: the switch only lets them look for it.
    Start("step_stage.txt", 123456, 25);
    ASSERT_TRUE(AI()->IsReady());
    EXPECT_TRUE(RecordOperate::GetInstance()->GetDeveloperRecordSwitch());
    Ready();
    PlayOneMove();
    const std::vector<std::string> files = RUFileUtility::GenerateFileList(RecordFolder());
    ASSERT_EQ(1u, files.size());
    EXPECT_NE(std::string::npos, files[0].find("t_client_record_123456_stage_25_rand_"));
    const std::vector<std::string> lines = Lines(files[0]);
    ASSERT_EQ(42u, lines.size());

    RecordOperate* record = RecordOperate::GetInstance();
    // Copied by value before ClearRecord, so that the move played can be compared with the one
    // read back. Loading puts the file's moves in mReplayOperates, not in mOperates.
    const std::vector<VeyGame::OperateStruct> played = record->mOperates;
    const int normalClear = record->mScoreTable[VeyGame::SCORE_NORMAL_CLEAR];
    record->ClearRecord();
    ASSERT_TRUE(record->LoadRecordOperateFile(files[0], false));
    EXPECT_EQ(123456, record->GetInitializeTime());
    EXPECT_EQ(25, record->GetStageId());
    EXPECT_EQ(normalClear, record->mScoreTable[VeyGame::SCORE_NORMAL_CLEAR]);
    ASSERT_EQ(1u, played.size());
    ASSERT_EQ(1u, record->mReplayOperates.size());
    EXPECT_EQ(played[0].mFromRow, record->mReplayOperates[0].mFromRow);
    EXPECT_EQ(played[0].mToCol, record->mReplayOperates[0].mToCol);
    record->ClearRecord();

    // Without the marker the next stage writes no new record.
    std::remove((mDataRoot + "/Documents/EnableGMCmd").c_str());
    // The switch is settled anew at each start, so with the marker gone the folder must keep just
    // the one file from before.
    Start("step_stage.txt", 654321, 25);
    EXPECT_FALSE(RecordOperate::GetInstance()->GetDeveloperRecordSwitch());
    EXPECT_EQ(1u, RUFileUtility::GenerateFileList(RecordFolder()).size());
}

}  // namespace
