// The stage configuration notifications: a stage's board, settings, conditions, drops and
// treasures decoded into the level-session data as a level file would fill it.
#include "StageConfigService.h"

#include <algorithm>
#include <string>

#include "EnvelopeRecords.h"
#include "GameNetHandlerCore.h"
#include "RecordText.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "TypedReply.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Turns three kinds of stage notification into the one level session held by PuzzleGameData. Each
// handler starts from FreshSession, because the decoding appends to the board's lists, then writes
// the stage id and decodes the record. The two newer notifications share ExtractStageConfig, while
// StageConfigDataNtf reads the older record with its two board layouts itself. Both decoders check
// the board size before filling in anything else, and leave the board reset when it does not fit.
// The Add templates serve both record layouts and limit each count from the wire to the array that
// holds the entries.
constexpr std::uint16_t kNoDropPoint = 0xFFFF;
// The condition type whose value1 is a key, with the amount in value2.
constexpr std::int32_t kKeyedPassCondition = 8;
// Side of the fixed board and also the widest row the older record can hold.
constexpr int kOldBoardSide = 8;
// These four values are stored as mBoardType. The first two equal the record's boardKind, but the
// soda types do not: boardKind 3 becomes 4, and type 3 comes from sodaFlag.
constexpr std::uint16_t kBoardTall = 1;
constexpr std::uint16_t kBoardTimeLimit = 2;
constexpr std::uint16_t kBoardSoda = 3;
constexpr std::uint16_t kBoardSodaDigger = 4;

// A template because the two records name their condition lists by different types with the same
// members. A count above the array's length is cut to that length.
template <typename Conditions>
void AddPasses(PuzzleBoardData& board, const Conditions& list) {
    const std::size_t count =
        std::min<std::size_t>(list.conditionsCount, sizeof list.conditions / sizeof list.conditions[0]);
    for (std::size_t i = 0; i < count; ++i) {
        const PkgCS::SuccessCondition& entry = list.conditions[i];
        PuzzlePass pass;
        pass.mType = entry.type;
        // Example: type 8 with value1 5 and value2 20 gives mSubType 5 and mValue 20; another type
        // with value1 20 gives mValue 20 and leaves mSubType at its default.
        if (entry.type == kKeyedPassCondition) {
            pass.mValue = static_cast<std::int32_t>(entry.value2);
            pass.mSubType = static_cast<std::int32_t>(entry.value1);
        } else {
            pass.mValue = static_cast<std::int32_t>(entry.value1);
        }
        board.mPasses.push_back(pass);
    }
}

// Appends the key and value pairs in the record's order; the value is narrowed to 16 bits on the
// way.
template <typename Levels>
void AddLevels(PuzzleBoardData& board, const Levels& list) {
    const std::size_t count = std::min<std::size_t>(list.settingsCount, sizeof list.settings / sizeof list.settings[0]);
    for (std::size_t i = 0; i < count; ++i) {
        PuzzleLevel level;
        level.mKind = list.settings[i].key;
        level.mValue = static_cast<std::int16_t>(list.settings[i].value);
        board.mLevels.push_back(level);
    }
}

// Row and column are 1-based on the wire; "none" (0xFFFF) becomes -1.
std::int32_t DropCoordinate(std::uint16_t value) {
    // Examples: 1 becomes 0, 8 becomes 7 and 0xFFFF becomes -1. A 0 on the wire also ends as -1,
    // so it reads as "none" too.
    return value == kNoDropPoint ? -1 : static_cast<std::int32_t>(value) - 1;
}

// Pushes one drop and one trigger per point, so entry i of mCollectDrops belongs to entry i of
// mCollectDropTrigs. Skipping an entry in just one of the lists would shift all later pairs.
template <typename Drops>
void AddDrops(PuzzleBoardData& board, const Drops& drops) {
    const std::size_t count = std::min<std::size_t>(drops.dropCount, sizeof drops.points / sizeof drops.points[0]);
    for (std::size_t i = 0; i < count; ++i) {
        const PkgCS::CollectDropPoint& point = drops.points[i];
        CollectDropData drop;
        drop.mKind = point.dropKind;
        drop.mSpawnRow = DropCoordinate(point.row);
        drop.mSpawnCol = DropCoordinate(point.col);
        drop.mParam1 = point.value1;
        drop.mParam2 = point.value2;
        board.mCollectDrops.push_back(drop);
        CollectDropTrig trigger;
        trigger.mMin = drops.conditions[i].value1;
        trigger.mMax = drops.conditions[i].value2;
        board.mCollectDropTrigs.push_back(trigger);
    }
}

// The position in the list is the star: index 0 holds the score for one star, index 2 the score
// for three.
void AddStarScores(PuzzleBoardData& board, const PkgCS::StarScore& score) {
    board.mStarThresholds.push_back(static_cast<std::int32_t>(score.oneStarScore));
    board.mStarThresholds.push_back(static_cast<std::int32_t>(score.twoStarScore));
    board.mStarThresholds.push_back(static_cast<std::int32_t>(score.threeStarScore));
}

// Each treasure is a text in the record, and the board parses it itself.
template <typename Treasures>
void AddTreasures(PuzzleBoardData& board, const Treasures& list) {
    const std::size_t count =
        std::min<std::size_t>(list.treasuresCount, sizeof list.treasures / sizeof list.treasures[0]);
    for (std::size_t i = 0; i < count; ++i) board.PraseRandTreasure(RecordText(list.treasures[i].treasure));
}

// The session for a new configuration: board reset, no gift items, not the weekly contest.
PuzzleGameData& FreshSession() {
    // Must run before anything is written to the board, as the reset would otherwise wipe it. The
    // weekly handler turns mIsWeekGame on again afterwards.
    PuzzleGameData& session = *PuzzleGameData::GetInstance();
    session.mBoardData.Reset();
    session.ClearStageGiftItemData();
    session.mIsWeekGame = false;
    return session;
}

}  // namespace

// The ids are set between the reset and the decoding: the config record is decoded without them,
// and the log line for a board that does not fit prints the stage id.
void StageConfigService::NewStageDataNtf(const PkgCS::CSStageConfigNewDataNtf& ntf) {
    PuzzleGameData& session = FreshSession();
    session.mBoardData.mStageId = ntf.stageId;
    session.mBoardData.mActId = static_cast<std::int32_t>(ntf.actId);
    ExtractStageConfig(ntf.config);
}

void StageConfigService::WeekGameStageConfigDataNtf(const PkgCS::CSWeekMatchConfigDataNtf& ntf) {
    PuzzleGameData& session = FreshSession();
    // The weekly contest resets the whole session, not just the board. This has to come before the
    // flag, the ids and the decoded lists are written.
    session.Reset();
    session.mIsWeekGame = true;
    session.mBoardData.mStageId = static_cast<std::int32_t>(ntf.stageId);
    session.mBoardData.mBossStageFlag = static_cast<std::int32_t>(ntf.value1);
    ExtractStageConfig(ntf.config);
    const std::size_t count =
        std::min<std::size_t>(ntf.bossSkillsCount, sizeof ntf.bossSkills / sizeof ntf.bossSkills[0]);
    for (std::size_t i = 0; i < count; ++i) {
        WeekGameBossSkillInfo skill;
        skill.mType = static_cast<std::int32_t>(ntf.bossSkills[i].skillType);
        // A skill has ten parameters, copied by position with unused ones included.
        for (std::size_t k = 0; k < 10; ++k)
            skill.mParams[k] = static_cast<std::int32_t>(ntf.bossSkills[i].skillParams[k]);
        session.mWeekBossSkills.push_back(skill);
    }
}

// Expects a board just reset by the caller with its stage id set. It appends to the lists, so a
// second call without a reset would double the star scores, conditions and drops.
void StageConfigService::ExtractStageConfig(const PkgCS::StageConfigNewData& config) {
    PuzzleGameData& session = *PuzzleGameData::GetInstance();
    PuzzleBoardData& board = session.mBoardData;
    // Every cell of the board must be one of the record's cells; sizes are checked before any
    // cell record is made from them.
    const std::size_t cells =
        std::min<std::size_t>(config.board.cellsCount, sizeof config.board.cells / sizeof config.board.cells[0]);
    // Widened to size_t so that the product below is not computed in the record's narrower type.
    const std::size_t rows = config.rowCount;
    const std::size_t columns = config.columnCount;
    // Example: 9 rows of 9 need 81 cells; if the record holds 72, the stage is refused here
    // instead of reading past the cells that were sent.
    if (rows * columns > cells) {
        ubxLog("GameNetHandler: stage %d configuration of %zu x %zu cells holds only %zu; board left empty",
               board.mStageId, rows, columns, cells);
        // Comes after the log line, which still needs the stage id from the board.
        board.Reset();
        return;
    }

    board.mConfigStamp = static_cast<std::int32_t>(config.configVersion);
    board.mBossStageFlag = config.value1;
    board.mBoardType = config.boardType;
    board.mRows = config.rowCount;
    board.mCols = config.columnCount;
    board.mSodaLine = config.sodaRowCount;
    // The visible page is a square of the smaller side: a board of 12 rows and 8 columns gets a
    // page of 8 x 8.
    board.mPageRows = board.mPageCols = std::min(board.mRows, board.mCols);
    board.mAnimalCount = config.chessCount;
    board.mBossIds.push_back(static_cast<std::int32_t>(config.bossEntry));
    AddStarScores(board, config.score);
    AddLevels(board, config.settings);
    AddPasses(board, config.conditions);
    AddDrops(board, config.collectDrop);

    // The cells are created at full size first, and ParseChess then fills them by row and column.
    board.mCells.assign(rows * columns, PuzzleChessData());
    // The cells lie row after row with the board's own width as the step: with 9 columns, row 2
    // and column 3 are at 2 * 9 + 3 = 21.
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c)
            board.ParseChess(RecordText(config.board.cells[r * columns + c].cell), static_cast<std::int32_t>(r),
                             static_cast<std::int32_t>(c));
    }
    AddTreasures(board, config.treasures);
    board.mNewGuide = RecordText(config.newGuideFile);
    session.mWeekBossHealth = static_cast<std::int32_t>(config.weekBossStatus);
    const PkgCS::NewWeekBossAttackStruct& bullets = config.bossBullets;
    // Types and parameters are two arrays read with the same index; the limit is taken from the
    // length of the types.
    const std::size_t bulletCount =
        std::min<std::size_t>(bullets.bulletCount, sizeof bullets.bulletTypes / sizeof bullets.bulletTypes[0]);
    for (std::size_t i = 0; i < bulletCount; ++i) {
        WeekGameApplyBullet bullet;
        bullet.mType = static_cast<std::int32_t>(bullets.bulletTypes[i]);
        bullet.mParam = static_cast<std::int32_t>(bullets.bulletParams[i]);
        session.mWeekBullets.push_back(bullet);
    }
}

void StageConfigService::StageConfigDataNtf(const PkgCS::CSStageGetConfigDataNtf& ntf) {
    const PkgCS::StageConfigData& config = ntf.config;
    PuzzleGameData& session = FreshSession();
    PuzzleBoardData& board = session.mBoardData;
    board.mStageId = ntf.stageId;
    board.mActId = static_cast<std::int32_t>(ntf.actId);

    // The smaller side is the default for both dimensions, so a time-limit record of 9 x 7 becomes
    // 7 x 7. The two tall types replace it with the real sizes.
    const int square = std::min<int>(config.rowCount, config.columnCount);
    int type = 0;
    int rows = square;
    int columns = square;
    // The order decides: boardKind is tested before sodaFlag, so a record of kind 2 with the soda
    // flag set is a time-limit board. Without a match the type stays 0.
    if (config.boardKind == 3) {
        type = kBoardSodaDigger;
        rows = config.rowCount;
        columns = config.columnCount;
    } else if (config.boardKind == kBoardTimeLimit) {
        type = kBoardTimeLimit;
    } else if (config.boardKind == kBoardTall) {
        type = kBoardTall;
        rows = config.rowCount;
        columns = config.columnCount;
    } else if (config.sodaFlag == 1) {
        type = kBoardSoda;
    }
    // The tall boards read rows of eight cells from newBoard, the others the fixed 8 x 8 board.
    const bool rowsBoard = type == kBoardTall || type == kBoardSodaDigger;
    // The row limit for the tall boards is the number of rows sent, but at most 100. Example: a
    // rowCount of 12 with 10 rows in newBoard is refused below.
    const int rowLimit = rowsBoard ? std::min<int>(config.newBoard.rowCount, 100) : kOldBoardSide;
    if (rows > rowLimit || columns > kOldBoardSide) {
        ubxLog("GameNetHandler: stage %d configuration of %d x %d cells does not fit its board; board left empty",
               board.mStageId, rows, columns);
        board.Reset();
        return;
    }

    board.mConfigStamp = static_cast<std::int32_t>(config.configVersion);
    board.mBoardType = type;
    board.mRows = rows;
    board.mCols = columns;
    // Other board types keep the value that the reset gave mSodaLine, even if the record carries a
    // soda row.
    if (type == kBoardSodaDigger || type == kBoardSoda) board.mSodaLine = config.sodaRowCount;
    // The page uses the smaller side here too, so a tall board shows a square part of itself.
    board.mPageRows = board.mPageCols = square;
    board.mAnimalCount = config.chessCount;
    board.mBossIds.push_back(static_cast<std::int32_t>(config.bossEntry));
    AddStarScores(board, config.score);
    AddLevels(board, config.level);
    AddPasses(board, config.condition);
    AddDrops(board, config.collectDrop);

    board.mCells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), PuzzleChessData());
    // Uses the same rowsBoard choice as the size check above. The two must agree, since the limit
    // was computed for the layout that is read here.
    if (rowsBoard) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) board.ParseChess(RecordText(config.newBoard.rows[r][c].cell), r, c);
        }
    } else {
        for (int r = 0; r < kOldBoardSide; ++r) {
            for (int c = 0; c < kOldBoardSide; ++c)
                board.ParseChess(RecordText(config.board.cells[r * kOldBoardSide + c].cell), r, c);
        }
    }
    AddTreasures(board, config.treasure);
    board.mNewGuide = RecordText(config.newGuideFile);
}

// Registers one handler for each of the three notification types. Until this has run, no stage
// configuration reaches the session through this service.
void StageConfigService::AddNotifications() {
    mHub.AddTypedNotification<PkgCS::CSStageGetConfigDataNtf>(
        [this](const PkgCS::CSStageGetConfigDataNtf& ntf) { StageConfigDataNtf(ntf); });
    mHub.AddTypedNotification<PkgCS::CSStageConfigNewDataNtf>(
        [this](const PkgCS::CSStageConfigNewDataNtf& ntf) { NewStageDataNtf(ntf); });
    mHub.AddTypedNotification<PkgCS::CSWeekMatchConfigDataNtf>(
        [this](const PkgCS::CSWeekMatchConfigDataNtf& ntf) { WeekGameStageConfigDataNtf(ntf); });
}

}  // namespace VeyGame
