#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VeyGame {

// The first folder level of the local game files.
enum GameType : std::int32_t {
    GAME_TYPE_ACTIVE = 0,  // "Active"
    GAME_TYPE_PASS = 1,    // "PassGame"
    GAME_TYPE_WEEK = 2,    // "WeekGame"
};

// The second folder level of the local game files.
enum FileType : std::int32_t {
    FILE_TYPE_GAME_RECORD = 0,  // "GameRecord"
    FILE_TYPE_STAGE = 1,        // "Stage"
};

// One stored stage file.
struct LocalStageInfo {
    GameType mGameType = GAME_TYPE_PASS;
    std::int32_t mStageId = 0;
    std::int32_t mFileVersion = 0;
    std::string mPath;  // as listed
};

// One record file made for an offline play.
struct LocalRecordInfo {
    std::int32_t mStageId = 0;
    std::int32_t mFileVersion = 0;
    std::int32_t mSerial = 0;
    std::string mPath;
};

// The catalogue of stages stored under Documents/LocalGame/ and the maker of the record file
// paths of offline plays. Stage files are named <any>_<stage>_<version>[.<any>]; the highest
// version of a stage wins. Owned by the level controller. Main thread only.
class LocalPlayGameManager {
public:
    LocalPlayGameManager() = default;
    virtual ~LocalPlayGameManager();

    LocalPlayGameManager(const LocalPlayGameManager&) = delete;
    LocalPlayGameManager& operator=(const LocalPlayGameManager&) = delete;

    // Lists the folder of that game and file type, sub-folders included; stage files join the
    // catalogue. A missing folder adds nothing.
    void LoadDir(GameType type, FileType fileType);
    // The first catalogue entry of that game type and stage number, or null. Owned by the manager.
    LocalStageInfo* FoundStage(GameType type, std::int32_t stageId);
    // Adds the stage file of these name pieces (at least three: any, stage, version) and path; an
    // entry of the same stage with an equal or higher version keeps its place.
    void InsertStageInfo(std::vector<std::string>* pieces, std::string* path);
    // The path of a new record file, PassGame/GameRecord<stage>_<version>_<serial>.txt below the
    // local game root, its folder created; null when the root or folder cannot be had. Serials
    // count up for the manager's life and skip names that already exist, so no two plays share a
    // file. The path is owned by the manager.
    std::string* InsertRecordInfo(std::int32_t stageId, std::int32_t version);

    static std::string GetDirForGameType(GameType type);
    static std::string GetDirForGameFileType(FileType type);

    void ClearStageInfo();
    void ClearRecordInfo();

    const std::vector<std::unique_ptr<LocalStageInfo>>& GetStageInfos() const { return mStageInfos; }
    std::int32_t GetRecordCount() const { return mRecordCount; }

private:
    std::vector<std::unique_ptr<LocalStageInfo>> mStageInfos;
    std::vector<std::unique_ptr<LocalRecordInfo>> mRecordInfos;
    std::int32_t mRecordCount = 0;
};

}  // namespace VeyGame
