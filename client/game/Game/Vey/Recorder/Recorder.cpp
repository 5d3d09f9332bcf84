/*
 * Writes a board and its counters to a CSV file and reads such a file back; saved situations and
 * hand-made boards pass through the same parser. The constructor settles the save folders before
 * it reads the lists of file names, since the save paths depend on those folders. A save formats
 * the shared value array and grid into one text, writes it and then adds the new name to the
 * remain list. A load parses into local copies and replaces the shared values and grid at the very
 * end, so a failed load leaves the old board standing.
 */
#include "Recorder.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "CsvStream.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace VeyGame {

namespace {

// Loading reads past this line without checking it and matches columns by position, so the order
// here must stay that of RemainValue.
const char kRemainHeader[] =
    "gridCol,gridRow,remainTime,combCount,useProperty,gridItemCount,score,IsSuper,Power,Prop,timePropPosX,"
    "timePropPosY,timePropCount,erasedCount,goldEraseCount,goldGenCount\n";

// The creator's tables hold ten kinds; -1 is an empty cell.
constexpr int kMaxKind = 9;
// A cell's letters count from 'A', so 8 admits specials up to 'I' and the 6 below admits
// attachments up to 'G'.
constexpr int kMaxSpecial = 8;
constexpr int kMaxAttach = 6;
// A board written before the writer knew the board's size.
constexpr int kDefaultSide = 7;

// Pads a grid that holds fewer than columns times rows cells when a board is saved.
const GridInfo kFillCell{0, -1, 0, 0};

// The decimal value at the start of text: an optional minus, then digits; letters stop it.
int LeadingInt(const std::string& text) {
    // "-1AA" gives -1 and "12AB" gives 12; a text without a leading number, the empty text
    // included, gives 0.
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 1000000) break;  // far out of range already; the bound below refuses it
    }
    return static_cast<int>(negative ? -value : value);
}

// A value outside low..high becomes the fallback with a debug line, so one damaged cell does not
// fail a whole load.
int Bounded(int value, int low, int high, int fallback, const char* what) {
    if (value >= low && value <= high) return value;
    ubxDebug("Recorder: %s %d out of range, taken as %d\n", what, value, fallback);
    return fallback;
}

// A cell text of a remain file: "3AA" is kind 3, special 0, attachment 0.
GridInfo DecodeCell(const std::string& text) {
    GridInfo cell;
    cell.joined = -1;
    // One digit with one or two letters is the compact form: "7CB" gives kind 7, special 2,
    // attachment 1.
    if (text.size() == 2 || text.size() == 3) {
        cell.kind = text[0] - '0';
        cell.special = text[1] - 'A';
        cell.attach = text.size() == 3 ? text[2] - 'A' : 0;
    } else {
        // Other lengths go through LeadingInt, which ignores the letters. The empty cell's "-1AA"
        // has four characters and gives -1 here, where text[0] would be the minus sign. An empty
        // text gives kind 0.
        cell.kind = LeadingInt(text);
        cell.special = 0;
        cell.attach = 0;
    }
    cell.kind = Bounded(cell.kind, -1, kMaxKind, -1, "item kind");
    cell.special = Bounded(cell.special, 0, kMaxSpecial, 0, "special type");
    cell.attach = Bounded(cell.attach, 0, kMaxAttach, 0, "attachment");
    return cell;
}

}  // namespace

// data and last keep their contents.
void OneLogicFrameData::reset() {
    frame = 0;
    count = 0;
    frameCount = 0;
    values.clear();
    frames.clear();
}

std::string getTimeString() {
    // Adding eight hours and then splitting the result as UTC gives UTC+8 time whatever zone the
    // device is set to.
    const std::time_t shifted = std::time(nullptr) + 8 * 3600;
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &parts);
    return text;
}

Recorder::Recorder() {
    // Must run before the replay and remain lists are read: SavePath builds their paths from
    // documents, which is set here.
    CreateSaveDir();
    logicFrame.reset();
    logicFrames.clear();
    replayList.clear();
    remainList.clear();
    predetermineList.clear();
    ClearRemain();
    InitReplayFileList();
    InitRemainFileList();
    InitPredetermineList();
}

// Leaves both sizes at 0 and the prop position at -1, the same position default that
// LoadCompositionData starts from.
void Recorder::ClearRemain() {
    for (std::int32_t& value : remainValues) value = 0;
    remainValues[kTimePropPosX] = -1;
    remainValues[kTimePropPosY] = -1;
    grid.clear();
}

void Recorder::CreateSaveDir() {
    char home[250];
    if (ubxGetUserDirectory(nullptr, home, sizeof home) != 0) return;
    documents = std::string(home) + "/Documents/";
    ubxCreateDirectories((documents + kReplayFolder).c_str());
    ubxCreateDirectories((documents + kRemainFolder).c_str());
}

bool Recorder::IsPlainFileName(const std::string& name) {
    // ".." is refused anywhere in the name, so "a..b" fails too. Callers join an accepted name to
    // a folder path unchanged.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// The folder constants begin with a slash. The relative form drops it, so "/Remain/" and "a.csv"
// give "Remain/a.csv"; with the slash kept the path would start at the root.
std::string Recorder::SavePath(const std::string& folder, const std::string& name) const {
    // Without a home folder the save folders stay relative to the working folder.
    if (documents.empty()) return folder.substr(1) + name;
    return documents + folder + name;
}

// Replaces the list with the lines of its file. A blank line becomes an empty entry, which
// RemoveAll later skips as a refused name.
void Recorder::ReadList(const std::string& folder, const char* listName, std::vector<std::string>& list) {
    list.clear();
    const std::string path = SavePath(folder, listName);
    ubxFile* file = ubxFileOpen(path.c_str(), "r", nullptr);
    if (file == nullptr) {
        // Opening for writing creates an empty list file for the next start to find.
        ubxFileClose(ubxFileOpen(path.c_str(), "w", nullptr));
        return;
    }
    std::string line;
    char buffer[512];
    while (ubxFileGetS(buffer, sizeof buffer, file) != nullptr) {
        // The buffer holds 511 characters and a terminator, so a 600-character line arrives in two
        // pieces, gathered here until the newline or the end of the file. A last line without a
        // newline is still listed.
        line += buffer;
        if (line.empty() || line.back() != '\n') {
            if (!ubxFileEOF(file)) continue;  // a line longer than the buffer
        } else {
            line.pop_back();
        }
        list.push_back(line);
        line.clear();
    }
    ubxFileClose(file);
}

void Recorder::InitReplayFileList() { ReadList(kReplayFolder, kReplayListFile, replayList); }

void Recorder::InitRemainFileList() { ReadList(kRemainFolder, kRemainListFile, remainList); }

// Uses a relative path rather than SavePath. A missing list leaves predetermineList empty, and no
// file is created for it.
void Recorder::InitPredetermineList() {
    predetermineList.clear();
    const std::string path = std::string(kPredetermineFolder) + kPredetermineListFile;
    ubxFile* file = ubxFileOpen(path.c_str(), "r", nullptr);
    if (file == nullptr) return;
    std::string line;
    char buffer[512];
    while (ubxFileGetS(buffer, sizeof buffer, file) != nullptr) {
        line += buffer;
        const bool ended = !line.empty() && line.back() == '\n';
        if (!ended && !ubxFileEOF(file)) continue;
        if (ended) line.pop_back();
        // With CRLF line ends each name would otherwise keep a trailing carriage return and match
        // no file.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        predetermineList.push_back(line);
        line.clear();
    }
    ubxFileClose(file);
}

bool Recorder::SaveRemainDataToFile() {
    // Files from before the board's size was stored hold a 7 x 7 board.
    if (remainValues[kGridCol] < 1 || remainValues[kGridRow] < 1 || remainValues[kGridCol] > kMaxGridSide ||
        remainValues[kGridRow] > kMaxGridSide) {
        // One bad side replaces both: 9 x 0 becomes 7 x 7.
        remainValues[kGridCol] = kDefaultSide;
        remainValues[kGridRow] = kDefaultSide;
    }
    const int cols = remainValues[kGridCol];
    const int rows = remainValues[kGridRow];
    // The cell loop below would read past the end of a shorter grid. After ClearRemain, for
    // instance, the empty grid grows to 49 fill cells.
    if (grid.size() < static_cast<size_t>(cols * rows)) grid.resize(static_cast<size_t>(cols * rows), kFillCell);
    const std::string name = getTimeString() + ".csv";
    const std::string path = SavePath(kRemainFolder, name);
    ubxFile* file = ubxFileOpen(path.c_str(), "w", nullptr);
    if (file == nullptr) {
        ubxDebug("Recorder: cannot write the remain file %s\n", path.c_str());
        return false;
    }
    // The whole text is built in memory first, so a single write and length check cover the file.
    std::string text = kRemainHeader;
    for (int i = 0; i < kRemainValueCount; ++i) {
        text += std::to_string(remainValues[i]);
        text += i + 1 < kRemainValueCount ? "," : "\n";
    }
    // The file's lines follow the grid's order: gridCol lines of gridRow cells.
    for (int r = 0; r < cols; ++r) text += "index" + std::to_string(r) + ",";
    text += "\n";
    for (int r = 0; r < cols; ++r) {
        for (int c = 0; c < rows; ++c) {
            const GridInfo& cell = grid[static_cast<size_t>(r * rows + c)];
            text += std::to_string(cell.kind);
            text += static_cast<char>('A' + cell.special);
            text += static_cast<char>('A' + cell.attach);
            text += ",";
        }
        text += "\n";
    }
    const bool written = ubxFileWrite(text.data(), 1, text.size(), file) == text.size();
    ubxFileClose(file);
    // A partly written file is deleted and its name is not listed, so the list gains no entry for
    // it.
    if (!written) {
        ubxDebug("Recorder: the remain file %s was not written whole\n", path.c_str());
        std::remove(path.c_str());
        return false;
    }
    remainList.push_back(name);
    WriteRemainListToFile();
    return true;
}

void Recorder::WriteRemainListToFile() {
    const std::string path = SavePath(kRemainFolder, kRemainListFile);
    ubxFile* file = ubxFileOpen(path.c_str(), "w", nullptr);
    if (file == nullptr) {
        ubxDebug("Recorder: cannot write the remain list %s\n", path.c_str());
        return;
    }
    for (const std::string& name : remainList) {
        ubxFileWrite(name.data(), 1, name.size(), file);
        ubxFilePutC('\n', file);
    }
    ubxFileClose(file);
}

bool Recorder::LoadRemainDataFromFile(std::string name) {
    if (!IsPlainFileName(name)) {
        ubxDebug("Recorder: remain name \"%s\" refused\n", name.c_str());
        return false;
    }
    return LoadCompositionData(SavePath(kRemainFolder, name));
}

bool Recorder::LoadPredetemineFromFile(std::string name) {
    if (!IsPlainFileName(name)) {
        ubxDebug("Recorder: predetermined board \"%s\" refused\n", name.c_str());
        return false;
    }
    return LoadCompositionData(kPredetermineFolder + name);
}

bool Recorder::LoadCompositionData(std::string path) {
    CsvStream csv;
    if (csv.Open(path) == 0) {
        ubxDebug("Recorder: cannot open %s\n", path.c_str());
        return false;
    }
    std::int32_t values[kRemainValueCount] = {};
    values[kTimePropPosX] = -1;
    values[kTimePropPosY] = -1;
    // The first read passes the header and the second reaches the values; a file with fewer than
    // two lines is refused.
    if (csv.ReadLine() == 0 || csv.ReadLine() == 0) {
        ubxDebug("Recorder: %s holds no values\n", path.c_str());
        return false;
    }
    for (int i = 0; i < kRemainValueCount; ++i) csv.QueryIntValue(i, values[i]);
    const int cols = values[kGridCol];
    const int rows = values[kGridRow];
    // Checked before the product sizes anything: at 32 a side it is at most 1024 cells.
    if (cols < 1 || rows < 1 || cols > kMaxGridSide || rows > kMaxGridSide) {
        ubxDebug("Recorder: %s gives a %d x %d board\n", path.c_str(), cols, rows);
        return false;
    }
    csv.ReadLine();  // the index line
    std::vector<GridInfo> cells;
    cells.reserve(static_cast<size_t>(cols * rows));
    for (int r = 0; r < cols; ++r) {
        const bool line = csv.ReadLine() != 0;
        for (int c = 0; c < rows; ++c) {
            std::string text;
            // For a missing line the texts stay empty but the cells are still added, so the grid
            // ends with exactly cols * rows entries.
            if (line) csv.QueryStringValue(c, text);
            cells.push_back(DecodeCell(text));
        }
    }
    for (int i = 0; i < kRemainValueCount; ++i) remainValues[i] = values[i];
    grid.swap(cells);
    return true;
}

void Recorder::RemoveAll(const std::string& folder, const char* listName, std::vector<std::string>& list) {
    for (const std::string& name : list) {
        // The names were read from a plain text file, so each is checked before it becomes part of
        // a path to delete.
        if (!IsPlainFileName(name)) {
            ubxDebug("Recorder: listed name \"%s\" refused, not removed\n", name.c_str());
            continue;
        }
        std::remove(SavePath(folder, name).c_str());
    }
    // The next ReadList finds no list file and creates an empty one.
    std::remove(SavePath(folder, listName).c_str());
    list.clear();
}

void Recorder::RemoveAllReplayFile() { RemoveAll(kReplayFolder, kReplayListFile, replayList); }

void Recorder::RemoveAllRemainFile() { RemoveAll(kRemainFolder, kRemainListFile, remainList); }

}  // namespace VeyGame
