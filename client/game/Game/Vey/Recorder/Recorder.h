#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Singleton.h"
#include "VeyGameTypes.h"

namespace VeyGame {

// One frame's values of a replay; the recorder only makes and clears them.
struct OneFrameData {
    std::int32_t values[7] = {};
    std::vector<std::int32_t> first;
    std::vector<std::int32_t> second;
    std::vector<std::int32_t> third;
};

// One logic frame of a replay.
struct OneLogicFrameData {
    // Zeroes the frame number and both counts and empties both lists (keeping their memory).
    void reset();

    std::int32_t frame = 0;
    OneFrameData data;
    std::int32_t count = 0;
    std::vector<std::int32_t> values;
    std::int32_t frameCount = 0;
    std::vector<OneFrameData> frames;
    std::int32_t last = 0;
};

// The timed round's developer recorder: saves board situations (remain files) under Documents so a
// round can restart from them, reads hand-made predetermined boards from the resources and keeps
// the lists of stored replays. A game singleton; main thread only.
class Recorder : public Talum::Singleton<Recorder> {
public:
    // The sixteen remain values, in the column order of a remain file.
    enum RemainValue {
        kGridCol = 0,  // the board's columns
        kGridRow,      // the board's rows
        kRemainTime,
        kCombCount,
        kUseProperty,
        kGridItemCount,
        kScore,
        kIsSuper,
        kPower,
        kProp,
        kTimePropPosX,
        kTimePropPosY,
        kTimePropCount,
        kErasedCount,
        kGoldEraseCount,
        kGoldGenCount,
        kRemainValueCount,
    };

    static constexpr const char* kReplayFolder = "/Replay/";
    static constexpr const char* kRemainFolder = "/Remain/";
    static constexpr const char* kPredetermineFolder = "Predetermine/";
    static constexpr const char* kReplayListFile = "ReplaySave";
    static constexpr const char* kRemainListFile = "RemainSave";
    static constexpr const char* kPredetermineListFile = "PredetermineList";
    // Boards read from a file are at most this many cells on a side.
    static constexpr int kMaxGridSide = 32;

    // Makes the save folders and reads the three lists.
    Recorder();
    ~Recorder() override = default;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Documents becomes home + "/Documents/" and its replay and remain folders are made; nothing
    // when there is no home folder (the paths then stay relative).
    void CreateSaveDir();
    void InitReplayFileList();
    void InitRemainFileList();
    // Reads "Predetermine/PredetermineList" through the file layer; carriage returns are dropped.
    void InitPredetermineList();
    const std::vector<std::string>& GetReplayFileList() const { return replayList; }

    // Writes the remain values and the grid to a new remain file named by the time; the name is
    // listed (and the list file rewritten) only when the file was written. False when it was not.
    bool SaveRemainDataToFile();
    void WriteRemainListToFile();
    // Reads a remain file of the remain folder, or a predetermined board. False, changing nothing,
    // when the name is refused (empty, or holding "/", "\" or "..") or the file cannot be read.
    bool LoadRemainDataFromFile(std::string name);
    bool LoadPredetemineFromFile(std::string name);
    // Parses a remain-format file into the remain values and the grid; false, changing nothing,
    // when the file does not open or its sizes are out of bounds.
    bool LoadCompositionData(std::string path);
    // Delete every listed file (refused names are skipped), then the list file; the list empties.
    void RemoveAllReplayFile();
    void RemoveAllRemainFile();

    // True for a name that stays inside its folder: not empty, no "/", "\" or "..".
    static bool IsPlainFileName(const std::string& name);

    OneLogicFrameData logicFrame;
    std::vector<OneLogicFrameData> logicFrames;
    std::vector<std::string> replayList;
    std::vector<std::string> remainList;
    std::vector<std::string> predetermineList;
    std::int32_t remainValues[kRemainValueCount] = {};
    // One entry per cell, row after row, remainValues[kGridCol] entries a row.
    std::vector<GridInfo> grid;
    std::string documents;

private:
    // documents + folder + name; relative to the working folder when there is no home folder.
    std::string SavePath(const std::string& folder, const std::string& name) const;
    void ClearRemain();
    void ReadList(const std::string& folder, const char* listName, std::vector<std::string>& list);
    void RemoveAll(const std::string& folder, const char* listName, std::vector<std::string>& list);
};

// The time of the UTC+8 zone as "YYYYMMDD_hhmmss"; the remain files' names.
std::string getTimeString();

}  // namespace VeyGame
