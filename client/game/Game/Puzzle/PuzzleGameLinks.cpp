// The level controller's links to the board geometry, the stored stages and the record files.
#include <cstdarg>
#include <cstdio>

#include "ConfigCenter.h"
#include "LevelPassConfig.h"
#include "LoadStageBoard.h"
#include "LocalPlayGameManager.h"
#include "PuzzleGameManager.h"
#include "PuzzlePrintRecord.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Null until the configuration centre exists; each caller has its own fallback for that.
LevelPassConfig* Geometry() { return ConfigCenter::self ? ConfigCenter::self->GetLevelPassConfig() : nullptr; }

}  // namespace

GridPosition PuzzleGameManager::ScreenToCell(const Talum::Vec2D<int>& point) const {
    LevelPassConfig* geometry = Geometry();
    if (!geometry) return GridPosition(-1, -1);
    const std::pair<std::int32_t, std::int32_t> cell = geometry->Trans2Grid(point.x, point.y);
    return GridPosition(cell.first, cell.second);
}

Talum::Vec2D<float> PuzzleGameManager::CellToScreen(std::int32_t row, std::int32_t col) const {
    LevelPassConfig* geometry = Geometry();
    return geometry ? geometry->Grid2Trans(row, col) : Talum::Vec2D<float>(0.0f, 0.0f);
}

void PuzzleGameManager::SetBoardCellScale(float scale) {
    if (LevelPassConfig* geometry = Geometry()) geometry->SetCellScale(scale);
}

void PuzzleGameManager::CreateLocalPlay() { mLocalPlay = new LocalPlayGameManager(); }

void PuzzleGameManager::DeleteLocalPlay() {
    delete mLocalPlay;
    // Reset so that LoadStoredStage sees there is no local play and a second delete does nothing.
    mLocalPlay = nullptr;
}

bool PuzzleGameManager::LoadStoredStage(std::int32_t stage) {
    // Cleared before anything can fail, so OpenStageRecords never writes to the path of an earlier
    // stage.
    mLocalRecordPath.clear();
    if (!mLocalPlay) return false;
    // The directory has to be read before FoundStage can search its stages.
    mLocalPlay->LoadDir(GAME_TYPE_PASS, FILE_TYPE_STAGE);
    const LocalStageInfo* info = mLocalPlay->FoundStage(GAME_TYPE_PASS, stage);
    if (!info) {
        ubxDebug("PuzzleGameManager: no stored stage %d", stage);
        return false;
    }
    {
        // The inner block ends the loader's life before the record is made. info is used again
        // after it, so the list it points into must not be reloaded in between.
        LoadStageBoard board;
        if (!board.LoadFile(info->mPath)) return false;
        board.ParseFile();
    }
    // The record's path is made now; its head waits until the rules hold this play's seed and
    // parameters (OpenStageRecords).
    if (const std::string* path = mLocalPlay->InsertRecordInfo(info->mStageId, info->mFileVersion)) {
        // Without a path the stage still counts as loaded; it is merely played without a local
        // record.
        mLocalRecordPath = *path;
    }
    return true;
}

void PuzzleGameManager::OpenStageRecords() {
    PuzzlePrintRecord* writer = PuzzlePrintRecord::GetInstance();
    // The local file is only for offline play with a path from LoadStoredStage; the ordinary
    // record file is opened in either case.
    if (mOfflinePlay && !mLocalRecordPath.empty()) writer->InitializeLocalGameFile(mLocalRecordPath);
    writer->InitializeRecordFile();
}

void PuzzleGameManager::SetDeveloperRecords(bool on) { PuzzlePrintRecord::GetInstance()->SetDeveloperRecordSwitch(on); }

void PuzzleGameManager::WriteRecordLine(std::int32_t score, const char* format, ...) {
    PuzzlePrintRecord* writer = PuzzlePrintRecord::GetInstance();
    va_list args;
    va_start(args, format);
    // The size comes from the writer's own array, so a line that is too long is cut to fit and
    // still ends in a null character.
    std::vsnprintf(writer->mLineBuffer, sizeof writer->mLineBuffer, format, args);
    va_end(args);
    writer->PrintContentToStageRecordFile(score);
}

}  // namespace VeyGame
