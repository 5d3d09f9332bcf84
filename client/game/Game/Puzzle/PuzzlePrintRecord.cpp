/*
 * Appends the replay text of a stage to up to two files, opening and closing the file around each
 * write. InitializeRecordFile has to come before the first PrintContentToStageRecordFile of a
 * stage, since it settles which records are on and writes their heads. The head writer uses
 * mLineBuffer as scratch space too, so callers must put their operation line there only after the
 * heads are written.
 */
#include "PuzzlePrintRecord.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FileExists.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "ZoFile.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace VeyGame {

namespace {

// Both the range of the random number and the number of tries, so the search tests each name
// exactly once.
constexpr int kRandomNames = 1000;

// "key:" followed by the numbers joined by ",".
std::string NumberList(const char* key, const int32_t* values, int count) {
    // The key has to bring its own colon, unlike the keys passed to the number helper in
    // WriteHeadToFile. "k:" with 1, 2, 0 gives "k:1,2,0".
    std::string line = key;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            line += ',';
        }
        line += std::to_string(values[i]);
    }
    return line;
}

bool OpenForAppending(ZoFile& file, const std::string& path) {
    return file.Open(path, ZoFile::kAppend, ubxUpgradePrefix);
}

}  // namespace

PuzzlePrintRecord* PuzzlePrintRecord::GetInstance() {
    static PuzzlePrintRecord instance;
    return &instance;
}

std::string PuzzlePrintRecord::FreeStageRecordPath(const std::string& folder, int seed, int stage) {
    // The name keeps its pattern; when the random number names an existing file (the same seed
    // and stage played again), the next free number is taken so that two plays never merge.
    const int first = std::rand() % kRandomNames;
    // The search wraps around: from 998 it goes on to 999, 0, 1 and ends at 997.
    for (int i = 0; i < kRandomNames; ++i) {
        char name[128];
        std::snprintf(name, sizeof name, "t_client_record_%d_stage_%d_rand_%d.txt", seed, stage,
                      (first + i) % kRandomNames);
        const std::string path = folder + name;
        if (!IsExistingFile(path)) {
            return path;
        }
    }
    return std::string();
}

void PuzzlePrintRecord::InitializeRecordFile() {
    // Switched off first, so a start that gets no new file does not go on writing into the
    // previous stage's record.
    mStageRecordOn = false;
    char home[250];
    if (mDeveloperSwitch && ubxGetUserDirectory(nullptr, home, sizeof home) == 0) {
        const RecordOperate* record = RecordOperate::GetInstance();
        char folder[512];
        std::string folderText;
        // If this fails, folderText stays empty and the path is the bare file name.
        if (ubxGetAppDirectory("/Documents/", "record/", folder, sizeof folder) == 0) {
            ubxCreateDirectories(folder);
            folderText = folder;
        }
        const std::string path = FreeStageRecordPath(folderText, record->GetInitializeTime(), record->GetStageId());
        if (path.empty()) {
            ubxLog("PuzzlePrintRecord: no free developer record name for stage %d", record->GetStageId());
        } else {
            mStageRecordOn = true;
            mStageRecordPath = path;
            WriteHeadToFile(&mStageRecordPath);
        }
    }
    // The local record belongs to the offline play that opened it: its head is written now that
    // the rules hold this stage's seed and parameters; any other start leaves it off.
    if (mLocalHeadPending) {
        mLocalHeadPending = false;
        WriteHeadToFile(&mLocalGamePath);
    } else {
        mLocalGameOn = false;
    }
}

void PuzzlePrintRecord::InitializeLocalGameFile(std::string path) {
    mLocalGameOn = false;
    mLocalHeadPending = false;
    const std::size_t slash = path.rfind('/');
    // "a/b/c.txt" gives the folder "a/b". A path without a slash has no folder to create.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    if (!folder.empty() && ubxCreateDirectories(folder.c_str()) != 0) {
        ubxLog("PuzzlePrintRecord: cannot create the folder of the local record %s", path.c_str());
        return;
    }
    mLocalGamePath = path;
    // The record counts as on from here, before its head exists, so no operation may be printed
    // until InitializeRecordFile has run.
    mLocalGameOn = true;
    mLocalHeadPending = true;
}

void PuzzlePrintRecord::PrintContentToStageRecordFile(int score) {
    if (mStageRecordOn) {
        WriteRecordToFile(&mStageRecordPath, score);
    }
    if (mLocalGameOn) {
        WriteRecordToFile(&mLocalGamePath, score);
    }
    // Cleared only after both writes, as they share the buffer, and cleared even when no record is
    // on.
    std::memset(mLineBuffer, 0, sizeof mLineBuffer);
}

void PuzzlePrintRecord::WriteHeadToFile(std::string* path) {
    ZoFile file;
    if (path == nullptr || !OpenForAppending(file, *path)) {
        return;
    }
    const RecordOperate* r = RecordOperate::GetInstance();
    auto line = [&](const std::string& text) {
        // A text longer than the buffer is cut to 1023 characters and still terminated.
        std::snprintf(mLineBuffer, sizeof mLineBuffer, "%s", text.c_str());
        file.WriteLine(mLineBuffer);
    };
    auto number = [&](const char* key, int value) { line(std::string(key) + ":" + std::to_string(value)); };
    number("actId", r->GetActId());
    number("stageId", r->GetStageId());
    number("intializeTime", r->GetInitializeTime());
    number("bossLife", r->mBossLife);
    number("bulletAttackPower", r->mBulletAttackPower);
    number("bulletAttackCnt", r->mBulletAttackCnt);
    number("petAttackPower", r->mPetAttackPower);
    number("petAttackCnt", r->mPetAttackCnt);
    number("additionScore", r->mAdditionScore);
    line("recordType:1");
    // The other lines of the head number 18, so its 40 lines hold only while SCORE_TABLE_SIZE is
    // 22.
    for (int i = 0; i < SCORE_TABLE_SIZE; ++i) {
        number(StageParamBlock::ScoreTableKey(i), r->mScoreTable[i]);
    }
    number("g_randomItemType", r->mRandomItemType);
    number("g_randomItemValue", r->mRandomItemValue);
    number("g_helpItemCount", r->mHelpItemCount);
    line(NumberList("g_helpItemIdList:", r->mHelpItemIdList, HelpItemBlock::kHelpItemMax));
    line(NumberList("g_helpItemNumList:", r->mHelpItemNumList, HelpItemBlock::kHelpItemMax));
    line(NumberList("g_helpItemStepList:", r->mHelpItemStepList, HelpItemBlock::kHelpItemMax));
    // The 3 in this text matches the count of values written on the next line; change them
    // together.
    line("g_BuyFiveStepNum:3");
    line(NumberList("g_buyFiveStepExtraPower:", r->mBuyFiveStepExtraPower, 3));
    file.Close();
}

void PuzzlePrintRecord::WriteRecordToFile(std::string* path, int score) {
    ZoFile file;
    if (path == nullptr || !OpenForAppending(file, *path)) {
        return;
    }
    char scoreLine[256];
    std::snprintf(scoreLine, sizeof scoreLine, "Before operate score:%d", score);
    file.WriteLine(scoreLine);
    // Callers format into the buffer themselves, so the last byte is forced to zero to keep
    // WriteLine inside it.
    mLineBuffer[kLineBufferSize - 1] = '\0';
    file.WriteLine(mLineBuffer);
    file.Close();
}

}  // namespace VeyGame
