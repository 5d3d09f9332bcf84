// The level controller's links to the board geometry, the stored stages and the record files.
#include "ConfigCenter.h"
#include "LevelPassConfig.h"
#include "PuzzleGameManager.h"

namespace VeyGame {

namespace {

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

void PuzzleGameManager::CreateLocalPlay() {}

void PuzzleGameManager::DeleteLocalPlay() {}

bool PuzzleGameManager::LoadStoredStage(std::int32_t stage) {
    (void)stage;
    return false;
}

void PuzzleGameManager::OpenStageRecords() {}

void PuzzleGameManager::WriteRecordLine(std::int32_t score, const char* format, ...) {
    (void)score;
    (void)format;
}

}  // namespace VeyGame
