#include "LoadStageBoard.h"

#include <cstring>

#include "RemoveLogic/Common/ZoLogicStringUtil.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "XpkBinLoader.h"
#include "ubxDebug.h"

namespace VeyGame {

LoadStageBoard::~LoadStageBoard() { Clear(); }

void LoadStageBoard::Clear() {
    if (mRowsLent) {
        // The configuration must not keep pointers to rows about to be freed.
        PuzzleGameData::GetInstance()->mBoardData.mConfigRows.clear();
        mRowsLent = false;
    }
    for (NewBoardConfig* row : mBoardConfigs) {
        delete row;
    }
    mBoardConfigs.clear();
}

bool LoadStageBoard::LoadFile(std::string path) {
    Clear();
    // A stored stage is not one of the game's tables: a missing or short one must not mark the
    // table set unusable for the rest of the run, so the loader's quiet path is used.
    XpkBinLoader& loader = XpkBinLoader::Instance();
    const std::int32_t count = loader.LoadFileDirectly(path.c_str());
    if (count < 1) {
        loader.resetData();
        ubxLog("LoadStageBoard: stage file %s is missing or holds no rows", path.c_str());
        return false;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        if (loader.GetRemainingBytes() < NewBoardConfig::kRecordSize) {
            ubxLog("LoadStageBoard: stage file %s announces %d rows and holds %d", path.c_str(), count, i);
            break;
        }
        NewBoardConfig* row = new NewBoardConfig();
        std::memset(static_cast<void*>(row), 0, sizeof *row);
        if (!loader.GetOneUnitData(row, NewBoardConfig::kRecordSize)) {
            delete row;
            break;
        }
        mBoardConfigs.push_back(row);
    }
    loader.resetData();
    if (mBoardConfigs.empty()) {
        ubxLog("LoadStageBoard: stage file %s holds no whole row", path.c_str());
        return false;
    }
    return true;
}

void LoadStageBoard::ParseFile() {
    PuzzleBoardData& config = PuzzleGameData::GetInstance()->mBoardData;
    config.Reset();
    config.mConfigRows.clear();
    for (const NewBoardConfig* row : mBoardConfigs) {
        config.mConfigRows.push_back(row);
    }
    mRowsLent = true;
    // The dispatch upper-cases and trims each keyword before comparing it.
    config.ParseConfigRows();
}

void LoadStageBoard::TrimStringVeyGame(std::string& text) { VeyGame::TrimStringVeyGame(text); }

}  // namespace VeyGame
