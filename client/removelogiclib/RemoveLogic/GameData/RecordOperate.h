#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VeyGame {

/// The operations the level controller records.
enum OperateType : int32_t {
    OPERATE_SLIDE = 0,
    OPERATE_PROP_ADD_THREE_STEPS = 1,
    OPERATE_PROP_GAS = 2,
    OPERATE_PROP_WAVE = 3,
    OPERATE_HAMMER = 4,
    OPERATE_SWAP_TOOL = 5,
    OPERATE_SPECIAL_TOOL = 6,
    OPERATE_REARRANGE = 7,
    OPERATE_ROLLBACK = 8,
    OPERATE_BUY_FIVE_STEPS = 9,
    OPERATE_THREE_STEPS = 10,
};

/// One recorded operation; numbers an operation does not need hold 0.
struct OperateStruct {
    int32_t mType = 0;
    int32_t mFromRow = 0;
    int32_t mFromCol = 0;
    int32_t mToRow = 0;
    int32_t mToCol = 0;
};

/// Index of each points field in the score table of the stage parameter block.
enum ScoreTableIndex : int32_t {
    SCORE_NORMAL_CLEAR = 0,
    SCORE_COLLECT_BALLOON,
    SCORE_COLLECT_BALLOON_2,
    SCORE_SHOCK_WAVE,
    SCORE_BOMB,
    SCORE_GHOST,
    SCORE_LAST_BLIK_NORMAL,
    SCORE_AUTO_1,
    SCORE_AUTO_2,
    SCORE_AUTO_3,
    SCORE_AUTO_4,
    SCORE_SHOCK_WAVE_2_SWAP,
    SCORE_BOMB_SHOCK_WAVE_SWAP,
    SCORE_BOMB_2_SWAP,
    SCORE_GHOST_SHOCK_WAVE_SWAP,
    SCORE_GHOST_BOMB_SWAP,
    SCORE_GHOST_2_SWAP,
    SCORE_MUSH_ROOM,
    SCORE_SWEET_RING,
    SCORE_TICK_BOMB,
    SCORE_TIME_BONUS,
    SCORE_STEP_BONUS,
    SCORE_TABLE_SIZE
};

/// The player's parameters for one play: 39 signed 32-bit words, laid out identically in
/// `UserStageParamStruct` and `RecordOperate` so that one copies into the other as a whole.
struct StageParamBlock {
    int32_t mAdditionScore = 0;
    int32_t mBossLife = 0;
    int32_t mBulletAttackPower = 0;
    int32_t mBuyFiveStepExtraPower[3] = {0, 0, 0};
    int32_t mBuyStepScore[3] = {0, 0, 0};
    int32_t mPetExtraDamage = 0;
    int32_t mBulletAttackCnt = 0;
    int32_t mPetAttackPower = 0;
    int32_t mPetAttackCnt = 0;
    int32_t mRandomScoreBonus = 0;
    int32_t mRandomAttackBonus = 0;
    int32_t mRandomItemType = -1;
    int32_t mRandomItemValue = 0;
    /// Points per scoring event, indexed by `ScoreTableIndex`.
    int32_t mScoreTable[SCORE_TABLE_SIZE] = {};

    /// The record-file key of score table field `index`, or null.
    static const char* ScoreTableKey(int index);
};

static_assert(sizeof(StageParamBlock) == 39 * sizeof(int32_t), "the parameter block is 39 words");

/// The help items scheduled by the server: count and three lists of 32 entries.
struct HelpItemBlock {
    static constexpr int kHelpItemMax = 32;
    int32_t mHelpItemCount = 0;
    int32_t mHelpItemIdList[kHelpItemMax] = {};
    int32_t mHelpItemNumList[kHelpItemMax] = {};
    int32_t mHelpItemStepList[kHelpItemMax] = {};
};

/// The player's parameters for this stage, built by the level controller.
struct UserStageParamStruct : StageParamBlock, HelpItemBlock {
    /// Pre-stage props chosen: 1 three more steps, 2 gas, 3 wave.
    std::vector<int32_t> mStartProps;
};

/// The single operation recorder of the level: seed, ids, the stage parameters of this play,
/// the recorded operations and, in replay mode, the operations read back from a record file.
class RecordOperate : public StageParamBlock, public HelpItemBlock {
public:
    /// The record file a developer places to replay a stage.
    static const char* const kDefaultReplayFilePath;

    /// Inline: the rules ask for the recorder on every score event and batch.
    static RecordOperate* GetInstance() {
        static RecordOperate instance;
        return &instance;
    }

    void ClearRecord();
    void insertMoveToVector(int32_t type, int32_t fromRow, int32_t fromCol, int32_t toRow, int32_t toCol);

    void SetStageId(int32_t id) { mStageId = id; }
    int32_t GetStageId() const { return mStageId; }
    void SetActId(int32_t id) { mActId = id; }
    int32_t GetActId() const { return mActId; }
    void SetInitializeTime(int32_t seed) { mInitializeTime = seed; }
    int32_t GetInitializeTime() const { return mInitializeTime; }
    void SetWinFlag(int32_t flag) { mWinFlag = flag; }
    int32_t GetWinFlag() const { return mWinFlag; }
    void SetCloseBatchFlag(bool flag) { mCloseBatchFlag = flag; }
    bool GetCloseBatchFlag() const { return mCloseBatchFlag; }

    /// Reads a record file for replay; false (record unchanged) when it cannot be opened.
    /// With `fromInit` false a successful read marks the record preloaded.
    bool LoadRecordOperateFile(const std::string& path, bool fromInit);
    bool InitializeRecordFile() { return true; }
    /// Copies the help-item block into the stage session data's stage start response.
    void ServerCopyHelpData();

    /// The developer record switch (the same one that makes the developer record writer write):
    /// only while it is on does a stage start look for the replay file. Off by default.
    void SetDeveloperRecordSwitch(bool on) { mDeveloperRecordSwitch = on; }
    bool GetDeveloperRecordSwitch() const { return mDeveloperRecordSwitch; }
    /// The fast-replay switch: while on, the frame entry point runs game time four times faster.
    void SetFastReplay(bool on) { mFastReplay = on; }
    bool IsFastReplay() const { return mFastReplay; }
    void SetReplayFilePath(const std::string& path) { mReplayFilePath = path; }
    const std::string& GetReplayFilePath() const { return mReplayFilePath; }

    /// The record's part of a stage start: unless preloaded, clears the record, copies the stage
    /// parameters from `params` and, with the developer switch on, tries the replay file, whose
    /// stage id and seed then replace `stageId` and `seed`. Then stores act, seed and stage and
    /// seeds the level generator.
    void InitOperateRecordAndGameData(int32_t actId, int32_t& stageId, int32_t& seed,
                                      const UserStageParamStruct& params);

    std::vector<OperateStruct> mOperates;
    bool mReplay = false;
    bool mReplayDone = false;
    int32_t mReplayCount = 0;
    int32_t mReplayIndex = 0;
    std::vector<OperateStruct> mReplayOperates;
    /// 0: a replay runs all its operations inside the rules' start; 1: the controller runs them.
    uint8_t mRecordType = 1;
    int32_t mActId = 0;
    int32_t mStageId = 0;
    int32_t mInitializeTime = 0;
    int32_t mWinFlag = 0;
    bool mCloseBatchFlag = false;
    bool mPreloaded = false;
    std::vector<int32_t> mStartProps;

private:
    RecordOperate();
    RecordOperate(const RecordOperate&) = delete;
    RecordOperate& operator=(const RecordOperate&) = delete;

    void ApplyLine(const std::string& line);

    bool mDeveloperRecordSwitch = false;
    bool mFastReplay = false;
    std::string mReplayFilePath = kDefaultReplayFilePath;
    // Values held while a record file is read; applied at its end.
    bool mFileStageIdRead = false;
    bool mFileSeedRead = false;
    bool mFileWinFlagRead = false;
    int32_t mFileStageId = 0;
    int32_t mFileSeed = 0;
    int32_t mFileWinFlag = 0;
    bool mFileIdsApplied = false;
};

}  // namespace VeyGame
