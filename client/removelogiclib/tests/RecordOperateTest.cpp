/*
 * Writes small text records to a temporary file, has RecordOperate read them, and checks the
 * parsed parameters, moves and flags. RecordOperate and PuzzleGameData are process-wide
 * singletons, so the fixture resets both around each test. Some tests call the loader directly.
 * Others go through InitOperateRecordAndGameData, which decides whether live parameters, the
 * replay file or a preloaded record fills the stage and then hands stage and seed back through its
 * arguments.
 */
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"

namespace VeyGame {
namespace {

class RecordOperateTest : public ::testing::Test {
protected:
    void SetUp() override {
        mPath = ::testing::TempDir() + "removelogic_record_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
        record = RecordOperate::GetInstance();
        record->ClearRecord();
        // Assigning through the base reference resets just the inherited parameter block, so
        // fields declared in RecordOperate itself keep what ClearRecord left. Tests that expect 0
        // for an unread value depend on this.
        static_cast<StageParamBlock&>(*record) = StageParamBlock();
        record->SetDeveloperRecordSwitch(false);
        record->SetReplayFilePath(mPath);
        PuzzleGameData::GetInstance()->mStageStartRes = LogicStageStartRes();
    }
    void TearDown() override {
        // A test that wrote no file makes this call fail, which is harmless because the result is
        // ignored.
        std::remove(mPath.c_str());
        record->SetDeveloperRecordSwitch(false);
        // The path lives in the singleton, so it must go back to the default or later tests in the
        // process would look for this removed file.
        record->SetReplayFilePath(RecordOperate::kDefaultReplayFilePath);
        record->ClearRecord();
        PuzzleGameData::GetInstance()->mStageStartRes = LogicStageStartRes();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load starts. Binary mode keeps "\n" and "\r\n" exactly as the test spells them.
    void Write(const std::string& text) { std::ofstream(mPath, std::ios::binary) << text; }

    // The head the developer record writer puts at the top of a record file.
    static std::string Head(int stage, int seed) {
        std::string head = "actId:3\nstageId:" + std::to_string(stage) + "\nintializeTime:" + std::to_string(seed) +
                           "\nbossLife:900\nbulletAttackPower:7\nbulletAttackCnt:2\npetAttackPower:11\n"
                           "petAttackCnt:4\nadditionScore:150\nrecordType:1\n";
        for (int i = 0; i < SCORE_TABLE_SIZE; ++i) {
            // Entry i holds 100 + i, so a value tells which index it came from: 121 can only be
            // entry 21.
            head += std::string(StageParamBlock::ScoreTableKey(i)) + ":" + std::to_string(100 + i) + "\n";
        }
        head += "g_randomItemType:5\ng_randomItemValue:20\ng_helpItemCount:2\n";
        std::string ids = "g_helpItemIdList:4,6";
        std::string nums = "g_helpItemNumList:1,2";
        std::string steps = "g_helpItemStepList:3,5";
        // Two real entries plus thirty zeros fill the 32 places of each list.
        for (int i = 2; i < 32; ++i) {
            ids += ",0";
            nums += ",0";
            steps += ",0";
        }
        head += ids + "\n" + nums + "\n" + steps + "\ng_BuyFiveStepNum:3\ng_buyFiveStepExtraPower:10,20,30\n";
        return head;
    }

    std::string mPath;
    RecordOperate* record = nullptr;
};

TEST_F(RecordOperateTest, RecordFileIsReadBack) {
    // The "Before operate score" lines sit between the moves and must not count as moves, hence
    // the expected replay count of 2.
    Write(Head(12, 4242) +
          "Before operate score:0\nmove:type:0,from:(1,2),to:(1,3)\n"
          "Before operate score:60\nmove:type:6,from:(3,4),to:(2,0)\n"
          "allSocre:600\nwinFlag:1\n");
    ASSERT_TRUE(record->LoadRecordOperateFile(mPath, true));
    EXPECT_TRUE(record->mReplay);
    EXPECT_FALSE(record->mPreloaded);
    EXPECT_EQ(record->GetActId(), 3);
    EXPECT_EQ(record->GetStageId(), 12);
    EXPECT_EQ(record->GetInitializeTime(), 4242);
    EXPECT_EQ(record->GetWinFlag(), 1);
    EXPECT_EQ(record->mRecordType, 0);  // "recordType:1" replays everything inside the start
    EXPECT_EQ(record->mBossLife, 900);
    EXPECT_EQ(record->mAdditionScore, 150);
    EXPECT_EQ(record->mPetAttackCnt, 4);
    EXPECT_EQ(record->mScoreTable[SCORE_NORMAL_CLEAR], 100);
    EXPECT_EQ(record->mScoreTable[SCORE_STEP_BONUS], 121);
    EXPECT_EQ(record->mBuyFiveStepExtraPower[2], 30);
    // The item type picks the field that receives the value: type 5 puts 20 in the attack bonus
    // here, while type 8 in the next test puts 35 in the score bonus.
    EXPECT_EQ(record->mRandomAttackBonus, 20);
    EXPECT_EQ(record->mRandomScoreBonus, 0);
    EXPECT_EQ(record->mHelpItemCount, 2);
    EXPECT_EQ(record->mHelpItemIdList[1], 6);
    EXPECT_EQ(record->mHelpItemStepList[0], 3);
    ASSERT_EQ(record->mReplayCount, 2);
    const OperateStruct& special = record->mReplayOperates[1];
    EXPECT_EQ(special.mType, OPERATE_SPECIAL_TOOL);
    EXPECT_EQ(special.mFromRow, 3);
    EXPECT_EQ(special.mFromCol, 4);
    EXPECT_EQ(special.mToRow, 2);
    EXPECT_EQ(special.mToCol, 0);

    // The copy makes the lists visible through PuzzleGameData. Step 5 is the second entry of
    // "3,5", so the lookup yields the second id, 6, and the second number, 2. Starting from -1
    // shows that both outputs were written.
    record->ServerCopyHelpData();
    int32_t id = -1;
    int32_t num = -1;
    PuzzleGameData::GetInstance()->GetHelpItemInfoByStep(5, id, num);
    EXPECT_EQ(id, 6);
    EXPECT_EQ(num, 2);
}

TEST_F(RecordOperateTest, RandomItemTypeChoosesTheBonus) {
    Write("g_randomItemType:8\ng_randomItemValue:35\n");
    ASSERT_TRUE(record->LoadRecordOperateFile(mPath, true));
    EXPECT_EQ(record->mRandomScoreBonus, 35);
    EXPECT_EQ(record->mRandomAttackBonus, 0);
    EXPECT_EQ(record->mRecordType, 1);  // without the line the controller replays step by step
    EXPECT_EQ(record->GetWinFlag(), 0);
}

TEST_F(RecordOperateTest, BadLinesAreSkippedWithinBounds) {
    // The load as a whole still succeeds. Rejected values leave the 0 set by SetUp, the cut-off
    // move is not stored, and a count of 99 is lowered to the 32 entries a list can hold.
    Write(std::string(600, 'x') + ":1\n" +              // longer than a line may be
          std::string(130, 'k') + ":5\n" +              // key longer than its field
          "bossLife:" + std::string(300, '7') + "\n" +  // value longer than its field
          "move:type:1,from:(1,2),to:(3\n" +            // malformed move
          "move:type:4,from:(5,6),to:(0,0)\r\n" +       // carriage return tolerated
          "no colon here\n" + "g_helpItemCount:99\n" +  // more than the lists hold
          "petAttackCnt:abc\n" + "bulletAttackCnt:8");  // last line without line feed
    ASSERT_TRUE(record->LoadRecordOperateFile(mPath, true));
    EXPECT_EQ(record->mBossLife, 0);
    ASSERT_EQ(record->mReplayCount, 1);
    EXPECT_EQ(record->mReplayOperates[0].mType, OPERATE_HAMMER);
    EXPECT_EQ(record->mHelpItemCount, 32);
    EXPECT_EQ(record->mPetAttackCnt, 0);
    EXPECT_EQ(record->mBulletAttackCnt, 8);
}

TEST_F(RecordOperateTest, MissingFileLeavesTheRecord) {
    record->SetStageId(9);
    // A live move and a stage id are put in first, so the checks can tell an untouched record from
    // one cleared before the file failed to open.
    record->insertMoveToVector(OPERATE_SLIDE, 1, 1, 1, 2);
    EXPECT_FALSE(record->LoadRecordOperateFile(mPath + ".none", true));
    EXPECT_EQ(record->GetStageId(), 9);
    EXPECT_EQ(record->mOperates.size(), 1u);
    EXPECT_FALSE(record->mReplay);
}

TEST_F(RecordOperateTest, ReplayFileIsReadOnlyWithTheDeveloperSwitch) {
    // The file exists from the beginning, so the first start ignores it because of the switch and
    // not because it is missing.
    Write(Head(77, 5555));
    UserStageParamStruct params;
    params.mBossLife = 100;
    params.mStartProps = {1, 3};
    params.mHelpItemCount = 1;
    params.mHelpItemIdList[0] = 9;

    int32_t stage = 5;
    int32_t seed = 1234;
    // Stage and seed are passed as variables because the start may overwrite them. With the switch
    // off they come back unchanged.
    record->InitOperateRecordAndGameData(2, stage, seed, params);
    EXPECT_EQ(stage, 5);
    EXPECT_EQ(seed, 1234);
    EXPECT_FALSE(record->mReplay);
    EXPECT_EQ(record->mBossLife, 100);
    EXPECT_EQ(record->mStartProps, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(record->mHelpItemIdList[0], 9);
    EXPECT_EQ(record->GetActId(), 2);
    EXPECT_EQ(record->GetInitializeTime(), 1234);
    // This draw equals the first one after a fresh seeding, so the start also consumed no numbers
    // after it seeded the generator.
    const int32_t first = PuzzleRand();
    PuzzleSrand(1234);
    EXPECT_EQ(PuzzleRand(), first);  // the generator was seeded with the live seed

    record->SetDeveloperRecordSwitch(true);
    // The same live arguments now lose to the file: stage 5 becomes 77, seed 1234 becomes 5555 and
    // boss life 100 becomes 900.
    record->InitOperateRecordAndGameData(2, stage, seed, params);
    EXPECT_TRUE(record->mReplay);
    EXPECT_EQ(stage, 77);
    EXPECT_EQ(seed, 5555);
    EXPECT_EQ(record->mBossLife, 900);
    EXPECT_EQ(record->GetStageId(), 77);
    // The start copies the file's help items into the stage data by itself; the test makes no
    // ServerCopyHelpData call here.
    EXPECT_EQ(PuzzleGameData::GetInstance()->mStageStartRes.mHelpItemIdList[1], 6);
}

TEST_F(RecordOperateTest, FileWithoutStageIdKeepsTheLiveStageAndSeed) {
    // The seed line alone is not enough: without a stage id the 999 is dropped and the live seed
    // 31 stays, yet boss life and the move are still taken from the file.
    Write("intializeTime:999\nbossLife:5\nmove:type:0,from:(0,0),to:(0,1)\n");
    record->SetDeveloperRecordSwitch(true);
    UserStageParamStruct params;
    int32_t stage = 8;
    int32_t seed = 31;
    record->InitOperateRecordAndGameData(1, stage, seed, params);
    EXPECT_TRUE(record->mReplay);
    EXPECT_EQ(stage, 8);
    EXPECT_EQ(seed, 31);
    EXPECT_EQ(record->GetStageId(), 8);
    EXPECT_EQ(record->GetInitializeTime(), 31);
    EXPECT_EQ(record->mBossLife, 5);
    EXPECT_EQ(record->mReplayCount, 1);
}

TEST_F(RecordOperateTest, PreloadedRecordIsKeptByTheNextStart) {
    Write(Head(40, 600));
    // Passing false marks the record as preloaded, where true in the tests above marks it as a
    // replay.
    ASSERT_TRUE(record->LoadRecordOperateFile(mPath, false));
    EXPECT_TRUE(record->mPreloaded);
    UserStageParamStruct params;
    params.mBossLife = 1;
    int32_t stage = 41;
    int32_t seed = 601;
    // The developer switch is off, so the kept parameters come from the preload. Stage, seed and
    // act id still follow the live call: 41, 601 and 6 instead of the file's 40, 600 and 3.
    record->InitOperateRecordAndGameData(6, stage, seed, params);
    EXPECT_EQ(record->mBossLife, 900);  // kept
    EXPECT_EQ(record->GetStageId(), 41);
    EXPECT_EQ(record->GetInitializeTime(), 601);
    EXPECT_EQ(record->GetActId(), 6);
    record->ClearRecord();
    EXPECT_FALSE(record->mPreloaded);
}

}  // namespace
}  // namespace VeyGame
