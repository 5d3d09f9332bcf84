/*
 * Checks the text records that PuzzlePrintRecord writes while a stage is played: a head describing
 * the stage, then two lines for each swap. The tests fill the RecordOperate singleton, have the
 * writer start a record with InitializeRecordFile, pass swaps through mLineBuffer and read the
 * file back line by line. One test also loads the file through RecordOperate and compares the
 * restored fields. Writer and record are both shared between tests, so the fixture resets them,
 * and the files go under a temporary home.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeveloperSwitch.h"
#include "PuzzlePrintRecord.h"
#include "RUFileUtility.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "TempHome.h"

namespace VeyGame {
namespace {

// A file that cannot be opened gives an empty vector, the same result as an empty file. A final
// newline adds no extra entry, so the sizes expected below are counts of written lines.
std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class PuzzlePrintRecordTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        RecordOperate::GetInstance()->ClearRecord();
    }

    static void Reset() {
        // The writer outlives each test, so its paths, switches and pending text would carry over.
        // The developer switch goes off before InitializeRecordFile, because with the switch on
        // that call would start a new developer record in the middle of the reset.
        PuzzlePrintRecord* writer = PuzzlePrintRecord::GetInstance();
        writer->SetDeveloperRecordSwitch(false);
        writer->InitializeRecordFile();  // no local record opened: switches it off
        writer->mStageRecordPath.clear();
        writer->mLocalGamePath.clear();
        std::memset(writer->mLineBuffer, 0, sizeof writer->mLineBuffer);
    }

    // The rules' record as a stage start leaves it.
    static void FillRecord(int seed, int stage) {
        // Clearing comes first because the assignments below set only some of the fields, and a
        // loaded replay would otherwise stay in the record.
        RecordOperate* r = RecordOperate::GetInstance();
        r->ClearRecord();
        r->SetActId(3);
        r->SetStageId(stage);
        r->SetInitializeTime(seed);
        r->mBossLife = 900;
        r->mBulletAttackPower = 11;
        r->mBulletAttackCnt = 4;
        r->mPetAttackPower = 25;
        r->mPetAttackCnt = 2;
        r->mAdditionScore = 150;
        // Neighbouring slots get different values, so a score written to the wrong place shows up:
        // slot 0 holds 100 and slot 21 holds 121.
        for (int i = 0; i < SCORE_TABLE_SIZE; ++i) r->mScoreTable[i] = 100 + i;
        r->mRandomItemType = 5;
        r->mRandomItemValue = 20;
        r->mHelpItemCount = 2;
        // Two slots are in use, with ids 40 and 41, one of each, at steps 5 and 10. The rest are
        // set to zero because the record lists the whole array.
        for (int i = 0; i < HelpItemBlock::kHelpItemMax; ++i) {
            r->mHelpItemIdList[i] = i < 2 ? 40 + i : 0;
            r->mHelpItemNumList[i] = i < 2 ? 1 : 0;
            r->mHelpItemStepList[i] = i < 2 ? 5 * (i + 1) : 0;
        }
        r->mBuyFiveStepExtraPower[0] = 7;
        r->mBuyFiveStepExtraPower[1] = 8;
        r->mBuyFiveStepExtraPower[2] = 9;
    }

    // What the controller does for one swap before the record call.
    static void RecordSwap(int score, int fromRow, int fromCol, int toRow, int toCol) {
        PuzzlePrintRecord* writer = PuzzlePrintRecord::GetInstance();
        // The writer takes the move text from mLineBuffer, so the buffer must be filled before the
        // call. The score is passed separately and lands on the line before the move: 1200 with
        // (3,4) to (3,5) gives "Before operate score:1200", then
        // "move:type:0,from:(3,4),to:(3,5)".
        std::snprintf(writer->mLineBuffer, sizeof writer->mLineBuffer, "move:type:%d,from:(%d,%d),to:(%d,%d)", 0,
                      fromRow, fromCol, toRow, toCol);
        writer->PrintContentToStageRecordFile(score);
    }

    std::vector<std::string> DeveloperRecords() const {
        return RUFileUtility::GenerateFileList(mHome.Documents() + "/record");
    }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so both resets
    // run while the temporary home exists.
    TempHome mHome;
};

TEST_F(PuzzlePrintRecordTest, DeveloperRecordFollowsTheMarkerAndReadsBack) {
    PuzzlePrintRecord* writer = PuzzlePrintRecord::GetInstance();
    FillRecord(123456, 25);

    writer->SetDeveloperRecordSwitch(IsDeveloperMarkerOn("EnableGMCmd"));  // no marker
    writer->InitializeRecordFile();
    RecordSwap(1200, 3, 4, 3, 5);
    EXPECT_FALSE(writer->mStageRecordOn);
    EXPECT_TRUE(DeveloperRecords().empty());
    EXPECT_EQ('\0', writer->mLineBuffer[0]);  // cleared with nothing written

    // The case without a marker has been checked by now in either kind of build. GTEST_SKIP
    // returns from the test, so nothing below runs where markers are ignored.
    if (!DeveloperSwitchesBuilt()) {
        GTEST_SKIP() << "this build ignores developer markers";
    }
    mHome.WriteDocument("EnableGMCmd", "");
    writer->SetDeveloperRecordSwitch(IsDeveloperMarkerOn("EnableGMCmd"));
    writer->InitializeRecordFile();
    ASSERT_TRUE(writer->mStageRecordOn);
    RecordSwap(1200, 3, 4, 3, 5);
    RecordSwap(1350, 6, 2, 7, 2);

    const std::vector<std::string> files = DeveloperRecords();
    ASSERT_EQ(1u, files.size());
    const std::string prefix = mHome.Documents() + "/record/t_client_record_123456_stage_25_rand_";
    ASSERT_EQ(prefix, files[0].substr(0, prefix.size()));
    // atoi stops at the first character that is not a digit, so this reads just the number that
    // follows "rand_".
    const int number = std::atoi(files[0].c_str() + prefix.size());
    EXPECT_TRUE(number >= 0 && number < 1000);
    EXPECT_EQ(".txt", files[0].substr(files[0].size() - 4));

    const std::vector<std::string> lines = Lines(files[0]);
    // The head takes 40 lines and each swap adds two, so two swaps give 40 + 2 * 2 = 44. This is
    // an ASSERT because the checks below index into the vector.
    ASSERT_EQ(44u, lines.size());
    EXPECT_EQ("actId:3", lines[0]);
    EXPECT_EQ("intializeTime:123456", lines[2]);
    EXPECT_EQ("recordType:1", lines[9]);
    // Score slot i is expected at index 10 + i, so slot 21 with its value 121 is at index 31.
    EXPECT_EQ("g_iNormalClear:100", lines[10]);
    EXPECT_EQ("g_iStepBonus:121", lines[31]);
    EXPECT_EQ("g_helpItemIdList:40,41,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", lines[35]);
    EXPECT_EQ("g_BuyFiveStepNum:3", lines[38]);
    EXPECT_EQ("g_buyFiveStepExtraPower:7,8,9", lines[39]);
    EXPECT_EQ("Before operate score:1200", lines[40]);
    EXPECT_EQ("move:type:0,from:(3,4),to:(3,5)", lines[41]);

    // The rules' reader restores the play from it.
    RecordOperate* r = RecordOperate::GetInstance();
    // Gives the record another seed and stage, then zeroes fields that FillRecord sets to the same
    // values as the file holds. Their old values can then come back only through the load.
    FillRecord(1, 1);
    r->mBossLife = 0;
    r->mScoreTable[SCORE_STEP_BONUS] = 0;
    r->mHelpItemStepList[1] = 0;
    r->mBuyFiveStepExtraPower[2] = 0;
    ASSERT_TRUE(r->LoadRecordOperateFile(files[0], false));
    EXPECT_EQ(123456, r->GetInitializeTime());
    EXPECT_EQ(25, r->GetStageId());
    EXPECT_EQ(3, r->GetActId());
    EXPECT_EQ(900, r->mBossLife);
    EXPECT_EQ(11, r->mBulletAttackPower);
    EXPECT_EQ(4, r->mBulletAttackCnt);
    EXPECT_EQ(25, r->mPetAttackPower);
    EXPECT_EQ(2, r->mPetAttackCnt);
    EXPECT_EQ(150, r->mAdditionScore);
    EXPECT_EQ(121, r->mScoreTable[SCORE_STEP_BONUS]);
    EXPECT_EQ(5, r->mRandomItemType);
    // FillRecord put this 20 into mRandomItemValue; after the load it is expected in
    // mRandomAttackBonus.
    EXPECT_EQ(20, r->mRandomAttackBonus);
    EXPECT_EQ(2, r->mHelpItemCount);
    EXPECT_EQ(41, r->mHelpItemIdList[1]);
    EXPECT_EQ(10, r->mHelpItemStepList[1]);
    EXPECT_EQ(9, r->mBuyFiveStepExtraPower[2]);
    EXPECT_EQ(0, r->mRecordType);  // replays everything at the start
    ASSERT_EQ(2, r->mReplayCount);
    EXPECT_EQ(3, r->mReplayOperates[0].mFromRow);
    EXPECT_EQ(5, r->mReplayOperates[0].mToCol);
    EXPECT_EQ(6, r->mReplayOperates[1].mFromRow);
    EXPECT_EQ(7, r->mReplayOperates[1].mToRow);
}

TEST_F(PuzzlePrintRecordTest, ReplayedStageGetsAFileOfItsOwn) {
    if (!DeveloperSwitchesBuilt()) {
        GTEST_SKIP() << "this build ignores developer markers";
    }
    PuzzlePrintRecord* writer = PuzzlePrintRecord::GetInstance();
    writer->SetDeveloperRecordSwitch(true);
    FillRecord(777, 9);
    // Seeding the same way before both starts makes the random part of the file name repeat. The
    // second start must still choose another path, or its head would end up in the first play's
    // file.
    std::srand(31);
    writer->InitializeRecordFile();
    const std::string first = writer->mStageRecordPath;
    RecordSwap(0, 1, 1, 1, 2);
    std::srand(31);  // the same seed, stage and random number again
    writer->InitializeRecordFile();
    EXPECT_NE(first, writer->mStageRecordPath);
    EXPECT_EQ(2u, DeveloperRecords().size());
    EXPECT_EQ(42u, Lines(first).size());  // one head and one operation: nothing merged
    EXPECT_EQ(40u, Lines(writer->mStageRecordPath).size());
}

TEST_F(PuzzlePrintRecordTest, LocalRecordHoldsThisStageAndOnlyItsOfflinePlay) {
    PuzzlePrintRecord* writer = PuzzlePrintRecord::GetInstance();
    const std::string path = mHome.Documents() + "/LocalGame/PassGame/GameRecord12_3_1.txt";
    FillRecord(111, 11);  // the previous stage's record
    // The record still describes stage 11 here, so a head written by this call would carry stage
    // 11 and time 111. The head is expected only from InitializeRecordFile, after the record has
    // been filled for stage 12.
    writer->InitializeLocalGameFile(path);
    EXPECT_TRUE(Lines(path).empty());  // no head before the rules hold this stage
    FillRecord(222, 12);               // the rules' start of this stage
    writer->InitializeRecordFile();
    RecordSwap(500, 2, 2, 3, 2);
    std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(42u, lines.size());
    EXPECT_EQ("stageId:12", lines[1]);
    EXPECT_EQ("intializeTime:222", lines[2]);
    EXPECT_EQ("Before operate score:500", lines[40]);

    // An online start afterwards writes nothing to the offline play's record.
    FillRecord(333, 13);
    // No InitializeLocalGameFile call comes before this start, so InitializeRecordFile turns the
    // local record off and the file keeps its 40 + 2 lines.
    writer->InitializeRecordFile();
    EXPECT_FALSE(writer->mLocalGameOn);
    RecordSwap(600, 0, 0, 0, 1);
    EXPECT_EQ(42u, Lines(path).size());

    // A local record whose folder cannot be made stays off.
    mHome.WriteDocument("blocker", "");
    // "blocker" is an ordinary file, so no folder of that name can be made to hold the record.
    writer->InitializeLocalGameFile(mHome.Documents() + "/blocker/GameRecord1_1_1.txt");
    EXPECT_FALSE(writer->mLocalGameOn);
}

}  // namespace
}  // namespace VeyGame
