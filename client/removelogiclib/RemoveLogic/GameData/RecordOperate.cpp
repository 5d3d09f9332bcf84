/*
 * Holds the record of one stage play and, for a replay, fills it from a text file of key:value
 * lines. LoadRecordOperateFile cuts the file into lines and passes those of acceptable length to
 * ApplyLine, which stores most values at once but holds the stage id, seed and win flag until the
 * file ends. InitOperateRecordAndGameData joins the parts at a stage start: it copies the live
 * parameters, may lay a replay file over them, then seeds the random generator with the resulting
 * seed. Live moves and moves read from a file go into separate lists.
 */
#include "RemoveLogic/GameData/RecordOperate.h"

#include <cstdio>
#include <cstring>

#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/Common/ZoLogicStringUtil.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"

namespace VeyGame {

const char* const RecordOperate::kDefaultReplayFilePath = "./tmp/record.txt";

namespace {

// Longest accepted line in characters; a '\r' before the newline counts too. A line of 511 is
// applied, one of 512 is skipped whole.
constexpr std::size_t kMaxLine = 511;
constexpr std::size_t kMaxKey = 127;
constexpr std::size_t kMaxValue = 255;

// The order must match ScoreTableIndex, since a key's position here is the slot its number goes
// to: "g_iBomb" is entry 4, which is SCORE_BOMB.
const char* const kScoreTableKeys[SCORE_TABLE_SIZE] = {"g_iNormalClear",
                                                       "g_iCollectBalloon",
                                                       "g_iCollectBalloon2",
                                                       "g_iShockWave",
                                                       "g_iBomb",
                                                       "g_iGhost",
                                                       "g_iLastBlikNormal",
                                                       "g_iAuto1",
                                                       "g_iAuto2",
                                                       "g_iAuto3",
                                                       "g_iAuto4",
                                                       "g_iShockWave2Swap",
                                                       "g_iBombShockWaveSwap",
                                                       "g_iBomb2Swap",
                                                       "g_iGhostShockWaveSwap",
                                                       "g_iGhostBombSwap",
                                                       "g_iGhost2Swap",
                                                       "g_iMushRoom",
                                                       "g_iSweetRing",
                                                       "g_iTickBomb",
                                                       "g_iTimeBonus",
                                                       "g_iStepBonus"};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Reads a decimal integer at `pos` (optional sign, at least one digit); saturates at 32 bits.
bool ReadInt(const std::string& s, std::size_t& pos, int32_t& out) {
    std::size_t i = pos;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t digitsStart = i;
    // Held in 64 bits and capped at 2147483648 after each digit, so a long run of digits can't
    // overflow. The cap is one above the largest int32 so that -2147483648 can still be read; a
    // positive value loses that extra one below.
    int64_t value = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        value = value * 10 + (s[i] - '0');
        if (value > 2147483648LL) value = 2147483648LL;
        ++i;
    }
    // A sign alone is not a number. `pos` and `out` are untouched on failure.
    if (i == digitsStart) return false;
    if (negative) value = -value;
    if (value > 2147483647LL) value = 2147483647LL;
    out = static_cast<int32_t>(value);
    pos = i;
    return true;
}

// Matches `literal` exactly at `pos` and steps over it; on a mismatch `pos` stays. It must not be
// past the end of `s`, where compare throws.
bool Expect(const std::string& s, std::size_t& pos, const char* literal) {
    const std::size_t n = std::strlen(literal);
    if (s.compare(pos, n, literal) != 0) return false;
    pos += n;
    return true;
}

// "move:type:%d,from:(%d,%d),to:(%d,%d)"; false when any of the five numbers is missing.
bool ParseMoveLine(const std::string& line, OperateStruct& op) {
    std::size_t pos = 0;
    return Expect(line, pos, "move:type:") && ReadInt(line, pos, op.mType) && Expect(line, pos, ",from:(") &&
           ReadInt(line, pos, op.mFromRow) && Expect(line, pos, ",") && ReadInt(line, pos, op.mFromCol) &&
           Expect(line, pos, "),to:(") && ReadInt(line, pos, op.mToRow) && Expect(line, pos, ",") &&
           ReadInt(line, pos, op.mToCol) && Expect(line, pos, ")");
}

// Fills all `count` entries: missing pieces become 0 and surplus ones are dropped, so "5,7" read
// with count 3 gives 5, 7, 0.
void ReadList(const std::string& value, int32_t* out, int count) {
    const std::vector<std::string> pieces = ZoLogicStringUtil::Split(value, ',');
    for (int i = 0; i < count; ++i) {
        out[i] = i < static_cast<int>(pieces.size()) ? ZoLogicStringUtil::ToInt(pieces[i]) : 0;
    }
}

}  // namespace

const char* StageParamBlock::ScoreTableKey(int index) {
    if (index < 0 || index >= SCORE_TABLE_SIZE) return nullptr;
    return kScoreTableKeys[index];
}

RecordOperate::RecordOperate() {
    static_cast<StageParamBlock&>(*this) = StageParamBlock();
    ClearRecord();
}

// Resets the ids, both move lists and the replay state, but of the parameter block only the two
// three-entry arrays. The score table, the start props, the help item lists, the switches and the
// replay path keep their values.
void RecordOperate::ClearRecord() {
    mActId = 0;
    mStageId = 0;
    mInitializeTime = 0;
    mWinFlag = 0;
    mOperates.clear();
    mReplayOperates.clear();
    mReplay = false;
    mReplayDone = false;
    mReplayIndex = 0;
    mReplayCount = 0;
    mCloseBatchFlag = false;
    mPreloaded = false;
    mRecordType = 1;
    mHelpItemCount = 0;
    for (int i = 0; i < 3; ++i) {
        mBuyFiveStepExtraPower[i] = 0;
        mBuyStepScore[i] = 0;
    }
}

void RecordOperate::insertMoveToVector(int32_t type, int32_t fromRow, int32_t fromCol, int32_t toRow, int32_t toCol) {
    OperateStruct op;
    op.mType = type;
    op.mFromRow = fromRow;
    op.mFromCol = fromCol;
    op.mToRow = toRow;
    op.mToCol = toCol;
    mOperates.push_back(op);
}

// Applies one line of a record file. A line without a colon or with an unknown key changes
// nothing, and a repeated key overwrites the earlier value, except that each valid "move" line
// adds one move.
void RecordOperate::ApplyLine(const std::string& line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) return;
    if (colon > kMaxKey) return;  // a key longer than the reader's key field: skip the line
    const std::string key = line.substr(0, colon);
    // The value is the first run of non-blank characters after the colon: "stageId: 12 x" gives
    // "12". A list must therefore be written without blanks after its commas.
    std::size_t begin = colon + 1;
    while (begin < line.size() && IsBlank(line[begin])) ++begin;
    std::size_t end = begin;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    if (end - begin > kMaxValue) return;  // value too long for its field: skip the line
    const std::string value = line.substr(begin, end - begin);
    const int32_t number = ZoLogicStringUtil::ToInt(value);

    if (key == "move") {
        OperateStruct op;
        // Parsed from the whole line, because the pattern includes the key. A malformed move is
        // dropped and the following lines are still read.
        if (ParseMoveLine(line, op)) mReplayOperates.push_back(op);
        return;
    }
    // Stage id, seed and win flag are only held here; whether they are used depends on both ids
    // being present, which is known at the end of the file.
    if (key == "stageId") {
        mFileStageId = number;
        mFileStageIdRead = true;
    } else if (key == "intializeTime") {
        mFileSeed = number;
        mFileSeedRead = true;
    } else if (key == "winFlag") {
        mFileWinFlag = number;
        mFileWinFlagRead = true;
    } else if (key == "actId") {
        mActId = number;
    } else if (key == "recordType") {
        // The file's number is not stored as it stands: 1 becomes 0, and any other number becomes
        // 1.
        mRecordType = number == 1 ? 0 : 1;
    } else if (key == "additionScore") {
        mAdditionScore = number;
    } else if (key == "bossLife") {
        mBossLife = number;
    } else if (key == "bulletAttackPower") {
        mBulletAttackPower = number;
    } else if (key == "g_buyFiveStepExtraPower") {
        ReadList(value, mBuyFiveStepExtraPower, 3);
    } else if (key == "bulletAttackCnt") {
        mBulletAttackCnt = number;
    } else if (key == "petAttackPower") {
        mPetAttackPower = number;
    } else if (key == "petAttackCnt") {
        mPetAttackCnt = number;
    } else if (key == "g_randomItemType") {
        mRandomItemType = number;
    } else if (key == "g_randomItemValue") {
        mRandomItemValue = number;
    } else if (key == "g_helpItemCount") {
        // The count bounds every walk over the lists; keep it inside them.
        mHelpItemCount = number < 0 ? 0 : (number > kHelpItemMax ? kHelpItemMax : number);
    } else if (key == "g_helpItemIdList") {
        ReadList(value, mHelpItemIdList, kHelpItemMax);
    } else if (key == "g_helpItemNumList") {
        ReadList(value, mHelpItemNumList, kHelpItemMax);
    } else if (key == "g_helpItemStepList") {
        ReadList(value, mHelpItemStepList, kHelpItemMax);
    } else {
        for (int i = 0; i < SCORE_TABLE_SIZE; ++i) {
            if (key == kScoreTableKeys[i]) {
                mScoreTable[i] = number;
                break;
            }
        }
    }
}

bool RecordOperate::LoadRecordOperateFile(const std::string& path, bool fromInit) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    // Cleared only once the file is open, and before mReplay is set, since ClearRecord turns
    // mReplay off. Parameters that it leaves alone keep their current values unless the file has a
    // line for them.
    ClearRecord();
    mReplay = true;
    mFileStageIdRead = mFileSeedRead = mFileWinFlagRead = false;
    mFileIdsApplied = false;

    std::string line;
    bool overlong = false;
    for (;;) {
        const int c = std::fgetc(file);
        // The end of the file also ends a line, so a last line without a newline is still applied.
        if (c == EOF || c == '\n') {
            if (!overlong) {
                // The file is opened in binary mode, so the '\r' of a Windows line ending arrives
                // here and is removed by hand.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                ApplyLine(line);
            }
            line.clear();
            overlong = false;
            if (c == EOF) break;
            continue;
        }
        if (overlong) continue;
        if (line.size() >= kMaxLine) {
            overlong = true;  // longer than a line may be: the whole line is skipped
            line.clear();
            continue;
        }
        line.push_back(static_cast<char>(c));
    }
    std::fclose(file);

    // Stage id and seed count only as a pair and only when neither is negative. With stageId 12
    // but no seed line, mStageId stays 0 and InitOperateRecordAndGameData keeps its caller's
    // values. A missing win flag becomes -1.
    if (mFileStageIdRead && mFileSeedRead && mFileStageId >= 0 && mFileSeed >= 0) {
        mStageId = mFileStageId;
        mInitializeTime = mFileSeed;
        mWinFlag = mFileWinFlagRead ? mFileWinFlag : -1;
        mFileIdsApplied = true;
    }
    // Done after the last line because the type and the value come on separate lines, in either
    // order. Type 5 with value 20 sets mRandomAttackBonus to 20, type 8 sets mRandomScoreBonus; a
    // type outside 4 to 9 changes neither.
    if (mRandomItemType >= 4 && mRandomItemType <= 6) {
        mRandomAttackBonus = mRandomItemValue;
    } else if (mRandomItemType >= 7 && mRandomItemType <= 9) {
        mRandomScoreBonus = mRandomItemValue;
    }
    mReplayCount = static_cast<int32_t>(mReplayOperates.size());
    if (!fromInit) mPreloaded = true;
    return true;
}

// The response has 64 slots and this block 32, so only the first 32 slots are written; the count
// is capped at 32 to stay within them.
void RecordOperate::ServerCopyHelpData() {
    LogicStageStartRes& res = PuzzleGameData::GetInstance()->mStageStartRes;
    res.mHelpItemCount = mHelpItemCount < 0 ? 0 : (mHelpItemCount > kHelpItemMax ? kHelpItemMax : mHelpItemCount);
    for (int i = 0; i < kHelpItemMax; ++i) {
        res.mHelpItemIdList[i] = mHelpItemIdList[i];
        res.mHelpItemNumList[i] = mHelpItemNumList[i];
        res.mHelpItemStepList[i] = mHelpItemStepList[i];
    }
}

void RecordOperate::InitOperateRecordAndGameData(int32_t actId, int32_t& stageId, int32_t& seed,
                                                 const UserStageParamStruct& params) {
    // A preloaded record is kept as it is: `params` is ignored and `stageId` and `seed` stay as
    // the caller passed them. The mark lasts until the next ClearRecord.
    if (!mPreloaded) {
        ClearRecord();
        // Each cast copies just one base block. The copies must follow ClearRecord, which would
        // zero the two three-entry arrays and the help item count.
        static_cast<StageParamBlock&>(*this) = static_cast<const StageParamBlock&>(params);
        mStartProps = params.mStartProps;
        static_cast<HelpItemBlock&>(*this) = static_cast<const HelpItemBlock&>(params);
        if (mHelpItemCount < 0) mHelpItemCount = 0;
        if (mHelpItemCount > kHelpItemMax) mHelpItemCount = kHelpItemMax;
        // A replay file replaces the live seed, score table and help items, so it is deliberately
        // looked for only while the developer switch is on.
        if (mDeveloperRecordSwitch && LoadRecordOperateFile(mReplayFilePath, true)) {
            ServerCopyHelpData();
            if (mFileIdsApplied) {
                seed = mInitializeTime;
                stageId = mStageId;
            }
        }
    }
    // Stored after the file had its chance to replace seed and stage, so the record holds the
    // values this play really uses. The act id is always the caller's, even when the file names
    // one.
    mActId = actId;
    mInitializeTime = seed;
    mStageId = stageId;
    PuzzleSrand(seed);
}

}  // namespace VeyGame
