/*
 * Keeps a catalogue of stored stage files and hands out unused paths for record files. LoadDir
 * cuts each listed file name into pieces and passes those of stage files to InsertStageInfo, which
 * keeps one entry per stage for FoundStage to search. InsertRecordInfo works apart from that: it
 * probes the disk for a free name and remembers the path, but does not create the file. Both lists
 * own their entries, so the pointers handed out end with the entry.
 */
#include "LocalPlayGameManager.h"

#include <cstdio>

#include "FileExists.h"
#include "RUFileUtility.h"
#include "RemoveLogic/Common/ZoLogicStringUtil.h"
#include "ZoStringUtil.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace VeyGame {

namespace {

constexpr std::size_t kPathLimit = 512;
// Serials tried past existing files before a record is given up.
constexpr std::int32_t kMaxSerialTries = 10000;

// Leaves root untouched on failure. Callers append a folder name directly, so the directory is
// expected to end in a separator.
bool LocalGameRoot(std::string& root) {
    char buffer[kPathLimit];
    if (ubxGetAppDirectory("/Documents/", "LocalGame/", buffer, sizeof buffer) != 0) {
        return false;
    }
    root = buffer;
    return true;
}

// The piece of text after the last "/" (the whole text when there is none).
std::string LastPiece(const std::string& path) {
    const std::vector<std::string> pieces = ZoStringUtil::Split(path, '/');
    return pieces.empty() ? std::string() : pieces.back();
}

}  // namespace

LocalPlayGameManager::~LocalPlayGameManager() {
    ClearStageInfo();
    ClearRecordInfo();
}

std::string LocalPlayGameManager::GetDirForGameType(GameType type) {
    switch (type) {
        case GAME_TYPE_ACTIVE:
            return "Active";
        case GAME_TYPE_PASS:
            return "PassGame";
        case GAME_TYPE_WEEK:
            return "WeekGame";
    }
    return std::string();
}

std::string LocalPlayGameManager::GetDirForGameFileType(FileType type) {
    switch (type) {
        case FILE_TYPE_GAME_RECORD:
            return "GameRecord";
        case FILE_TYPE_STAGE:
            return "Stage";
    }
    return std::string();
}

void LocalPlayGameManager::LoadDir(GameType type, FileType fileType) {
    std::string root;
    if (!LocalGameRoot(root)) {
        return;
    }
    const std::string folder = root + GetDirForGameType(type) + "/" + GetDirForGameFileType(fileType);
    std::vector<std::string> paths = RUFileUtility::GenerateFileList(folder);
    for (std::string& path : paths) {
        // Only the text before the first dot of the name counts: "a_12_3.txt" becomes the pieces
        // a, 12 and 3, read as stage 12, version 3. Record files are listed too but add nothing.
        const std::string name = LastPiece(path);
        const std::vector<std::string> stems = ZoStringUtil::Split(name, '.');
        const std::string stem = stems.empty() ? std::string() : stems.front();
        std::vector<std::string> pieces = ZoStringUtil::Split(stem, '_');
        if (fileType == FILE_TYPE_STAGE) {
            InsertStageInfo(&pieces, &path);
        }
    }
}

// The pointer survives growth of the list, since the entries live on the heap, but not
// ClearStageInfo or a higher version replacing the entry.
LocalStageInfo* LocalPlayGameManager::FoundStage(GameType type, std::int32_t stageId) {
    for (const std::unique_ptr<LocalStageInfo>& info : mStageInfos) {
        if (info->mGameType == type && info->mStageId == stageId) {
            return info.get();
        }
    }
    return nullptr;
}

void LocalPlayGameManager::InsertStageInfo(std::vector<std::string>* pieces, std::string* path) {
    if (pieces == nullptr || path == nullptr || pieces->size() < 3) {
        return;
    }
    std::unique_ptr<LocalStageInfo> info(new LocalStageInfo());
    info->mGameType = GAME_TYPE_PASS;
    info->mStageId = ZoLogicStringUtil::ToInt((*pieces)[1]);
    info->mFileVersion = ZoLogicStringUtil::ToInt((*pieces)[2]);
    info->mPath = *path;
    for (auto it = mStageInfos.begin(); it != mStageInfos.end(); ++it) {
        if ((*it)->mGameType == info->mGameType && (*it)->mStageId == info->mStageId) {
            // With version 3 stored, an arriving 3 or 2 is discarded here, while a 5 removes the
            // old entry and is appended at the end. The erase invalidates the iterator, so the
            // loop must stop right after it.
            if ((*it)->mFileVersion >= info->mFileVersion) {
                return;
            }
            mStageInfos.erase(it);
            break;
        }
    }
    mStageInfos.push_back(std::move(info));
}

std::string* LocalPlayGameManager::InsertRecordInfo(std::int32_t stageId, std::int32_t version) {
    // Counted before anything can fail, so the first serial is 1 and a failed call still uses one
    // up. Two calls also get different names when the first file was never written.
    ++mRecordCount;
    std::string root;
    if (!LocalGameRoot(root)) {
        return nullptr;
    }
    const std::string folder = root + GetDirForGameType(GAME_TYPE_PASS);
    if (ubxCreateDirectories(folder.c_str()) != 0) {
        ubxLog("LocalPlayGameManager: cannot create the record folder %s", folder.c_str());
        return nullptr;
    }
    // Serials restart with every manager while the files stay: skip the names already taken, so
    // that a record never appends to another play's file.
    std::string path;
    for (std::int32_t tries = 0;; ++tries) {
        // Three 32-bit numbers of up to 11 characters, two underscores, ".txt" and the terminator
        // need at most 40 bytes.
        char name[96];
        std::snprintf(name, sizeof name, "%d_%d_%d.txt", stageId, version, mRecordCount);
        // No separator follows the "GameRecord" part, so it is a prefix of the file name and the
        // folder created above is sufficient: stage 12, version 3, serial 1 gives
        // PassGame/GameRecord12_3_1.txt.
        path = folder + "/" + GetDirForGameFileType(FILE_TYPE_GAME_RECORD) + name;
        if (!IsExistingFile(path)) {
            break;
        }
        if (tries >= kMaxSerialTries) {
            ubxLog("LocalPlayGameManager: no free record name for stage %d", stageId);
            return nullptr;
        }
        ++mRecordCount;
    }
    std::unique_ptr<LocalRecordInfo> record(new LocalRecordInfo());
    record->mStageId = stageId;
    record->mFileVersion = version;
    record->mSerial = mRecordCount;
    record->mPath = path;
    mRecordInfos.push_back(std::move(record));
    // Points into the heap-allocated record, so later insertions do not move it; it is valid until
    // ClearRecordInfo or the manager's end.
    return &mRecordInfos.back()->mPath;
}

void LocalPlayGameManager::ClearStageInfo() { mStageInfos.clear(); }

// mRecordCount is kept, so serials go on from where they were.
void LocalPlayGameManager::ClearRecordInfo() { mRecordInfos.clear(); }

}  // namespace VeyGame
