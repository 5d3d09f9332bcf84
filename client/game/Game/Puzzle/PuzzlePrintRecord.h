#pragma once

#include <string>

namespace VeyGame {

// Writes every played stage to record files that the rules' replay reader reads back: a head of 40
// lines (ids, seed, stage parameters, help items), then for every operation the score before it
// and the operation line the callers put into mLineBuffer. Two records may be on at once: the
// developer record (Documents/record/, one new file per stage start, while the developer switch
// is on) and the local game record of an offline play (path made by the local play manager).
// A record never appends to a file that holds another play. One instance for the process; main
// thread only.
class PuzzlePrintRecord {
public:
    static constexpr int kLineBufferSize = 1024;

    // The instance, made on first call with both records off.
    static PuzzlePrintRecord* GetInstance();

    // The level controller checks the developer marker once per stage start (through the gated
    // marker function) and passes the answer here and to the rules' record reader.
    void SetDeveloperRecordSwitch(bool on) { mDeveloperSwitch = on; }
    bool GetDeveloperRecordSwitch() const { return mDeveloperSwitch; }

    // Once per stage start, after the rules are initialised: opens a new developer record with the
    // head when the switch is on; writes the head of the local game record opened for this start,
    // or switches the local record off when this start opened none.
    void InitializeRecordFile();
    // An offline start: the local game record goes to path (its folder is created); the head
    // follows with InitializeRecordFile, once the rules hold this stage's seed and parameters.
    void InitializeLocalGameFile(std::string path);
    // Writes the score line and mLineBuffer to every record that is on, then zeroes the buffer.
    void PrintContentToStageRecordFile(int score);
    // Appends the 40 head lines (read from the rules' operation record) to the file at path.
    void WriteHeadToFile(std::string* path);
    // Appends "Before operate score:<score>" and mLineBuffer to the file at path.
    void WriteRecordToFile(std::string* path, int score);

    // The next line to write, zero-terminated; callers format into it directly.
    char mLineBuffer[kLineBufferSize] = {};
    std::string mStageRecordPath;
    std::string mLocalGamePath;
    bool mStageRecordOn = false;
    bool mLocalGameOn = false;

private:
    PuzzlePrintRecord() = default;
    PuzzlePrintRecord(const PuzzlePrintRecord&) = delete;
    PuzzlePrintRecord& operator=(const PuzzlePrintRecord&) = delete;

    // A free developer record name in folder, or empty when every number is taken.
    static std::string FreeStageRecordPath(const std::string& folder, int seed, int stage);

    bool mDeveloperSwitch = false;
    // InitializeLocalGameFile ran for the stage being started; its head is still to be written.
    bool mLocalHeadPending = false;
};

}  // namespace VeyGame
