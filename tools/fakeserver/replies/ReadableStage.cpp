/*
 * Turns the text of a stage file into a board with its goals, then copies that into the two
 * package records the server sends. Load reads the file and hands its text to Parse, which
 * collects everything in a local stage and replaces the object only once the board size is
 * accepted, so a failed read leaves the earlier stage intact. The fill methods change nothing in
 * the stage and are meant to run after a successful parse, whose limits they rely on.
 */
#include "ReadableStage.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "FakePackages.h"

namespace {

// An empty text gives no parts, any other text at least one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // std::getline reports no last empty field after a closing separator, so it is added here:
    // "ROW1|A|" gives "ROW1", "A" and an empty part.
    if (!text.empty() && text.back() == separator) parts.push_back("");
    return parts;
}

std::uint32_t Number(const std::string& text) {
    // Text without a leading number reads as 0, and "12abc" as 12. Negative values become 0 and
    // large ones stop at 0x7FFFFFFF.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return value < 0 ? 0u : static_cast<std::uint32_t>(std::min<long>(value, 0x7FFFFFFF));
}

// Files are opened in binary mode, so a Windows line end leaves a '\r' here. Tabs are kept.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    return text;
}

// Parse enforces this limit, and FillConfig copies the cells without a cap of its own.
constexpr std::size_t kMostCells = 1000;

}  // namespace

bool ReadableStage::Parse(const std::string& text, std::string* error) {
    ReadableStage stage;
    std::vector<std::vector<std::string>> rowCells;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        line = Trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = Split(line, '|');
        const std::string& key = f[0];
        // A missing field reads as empty text and so as the number 0: "SCORE|100|200" gives the
        // scores 100, 200 and 0.
        auto at = [&f](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
        if (key == "GRID") {
            stage.rows = static_cast<std::uint16_t>(Number(at(1)));
            stage.columns = static_cast<std::uint16_t>(Number(at(2)));
        } else if (key == "ANIMALCOUNT") {
            stage.chessCount = static_cast<std::uint16_t>(Number(at(1)));
        } else if (key == "LEVEL") {
            // Each LEVEL line adds a setting, whereas a repeated GRID or SCORE line replaces the
            // earlier values.
            stage.settings.push_back(
                {static_cast<std::uint16_t>(Number(at(1))), static_cast<std::uint16_t>(Number(at(2)))});
        } else if (key == "SCORE") {
            for (int i = 0; i < 3; ++i) stage.scores[i] = Number(at(1 + static_cast<std::size_t>(i)));
        } else if (key == "PASS") {
            // (type,value) or, for type 8, (type,key,value).
            for (std::size_t i = 1; i < f.size(); ++i) {
                // "(1,500)(8,3,20)" splits into "(1,500", "(8,3,20" and an empty rest. The first
                // two become conditions, and the rest is skipped below for having fewer than two
                // values.
                for (std::string node : Split(f[i], ')')) {
                    node.erase(std::remove(node.begin(), node.end(), '('), node.end());
                    const std::vector<std::string> v = Split(node, ',');
                    if (v.size() < 2) continue;
                    Condition c;
                    c.type = static_cast<std::uint16_t>(Number(v[0]));
                    c.value1 = Number(v[1]);
                    if (c.type == 8 && v.size() > 2) c.value2 = Number(v[2]);
                    stage.conditions.push_back(c);
                }
            }
        } else if (key == "BOARDTYPE") {
            const std::string type = at(1);
            // The first field wins when it is 1 or 2; only otherwise does the second decide. "0|1"
            // gives 3 (soda), "1|1" gives 1 (tall).
            stage.boardType = type == "1" ? 1 : type == "2" ? 2 : (at(2) == "1" ? 3 : 0);
        } else if (key == "SODALINE") {
            stage.sodaLine = static_cast<std::uint16_t>(Number(at(1)));
        } else if (key == "NEWGUIDE") {
            stage.newGuide = at(1);
        } else if (key.size() > 3 && key.compare(0, 3, "ROW") == 0) {
            const std::size_t row = Number(key.substr(3));
            // Rows count from 1, so 0 also stands for a key such as "ROWS" that has no number.
            if (row == 0) continue;
            // Rows may come in any order; skipped ones stay empty and are filled up below.
            if (rowCells.size() < row) rowCells.resize(row);
            rowCells[row - 1].assign(f.begin() + 1, f.end());
        }
    }
    const std::size_t cells = static_cast<std::size_t>(stage.rows) * stage.columns;
    // Checked after the last line, since GRID may follow the rows. A board of 40 x 25 (1000 cells)
    // passes, 41 x 25 (1025) doesn't.
    if (cells == 0 || cells > kMostCells) {
        if (error != nullptr)
            *error = "the board of " + std::to_string(stage.rows) + " x " + std::to_string(stage.columns) +
                     " cells is empty or larger than a configuration holds";
        return false;
    }
    for (std::size_t r = 0; r < stage.rows; ++r) {
        for (std::size_t c = 0; c < stage.columns; ++c) {
            // Takes exactly rows x columns cells and drops surplus ones. On a board of 9 columns,
            // r 2 and c 4 land at index 22. A cell that is present but empty stays empty.
            const bool present = r < rowCells.size() && c < rowCells[r].size();
            // A cell the file leaves out is the record's empty cell.
            stage.cells.push_back(present ? rowCells[r][c] : std::string("NULL"));
        }
    }
    *this = std::move(stage);
    return true;
}

bool ReadableStage::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error != nullptr) *error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!Parse(text.str(), error)) {
        // Parse has already set the reason, so the path is only put in front of it.
        if (error != nullptr) *error = path + ": " + *error;
        return false;
    }
    return true;
}

void ReadableStage::FillConfig(PkgCS::StageConfigNewData& config, std::uint32_t bossId) const {
    config.boardType = boardType;
    config.rowCount = rows;
    config.columnCount = columns;
    config.board.cellsCount = static_cast<std::uint16_t>(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) FakePackages::CopyText(config.board.cells[i].cell, cells[i]);
    config.configVersion = 1;
    config.chessCount = chessCount;
    config.bossEntry = bossId;
    FakePackages::CopyText(config.newGuideFile, newGuide);
    config.sodaRowCount = sodaLine;
    config.score.oneStarScore = scores[0];
    config.score.twoStarScore = scores[1];
    config.score.threeStarScore = scores[2];
    // Entries past 128 are dropped, and the loop runs to the capped count; the conditions below
    // work alike.
    config.settings.settingsCount = static_cast<std::uint16_t>(std::min<std::size_t>(settings.size(), 128));
    for (std::size_t i = 0; i < config.settings.settingsCount; ++i) {
        config.settings.settings[i].key = settings[i].key;
        config.settings.settings[i].value = settings[i].value;
    }
    config.conditions.conditionsCount = static_cast<std::uint16_t>(std::min<std::size_t>(conditions.size(), 128));
    for (std::size_t i = 0; i < config.conditions.conditionsCount; ++i) {
        config.conditions.conditions[i].type = conditions[i].type;
        config.conditions.conditions[i].value1 = conditions[i].value1;
        config.conditions.conditions[i].value2 = conditions[i].value2;
    }
}

void ReadableStage::FillSummary(PkgCS::StageSimpleInfo& info, std::uint16_t stageId, bool guide,
                                std::uint32_t bossId) const {
    info.stageId = stageId;
    info.value1 = guide ? 1 : 0;
    info.value2 = bossId;
    // Fits a byte, since Parse yields only 0 to 3.
    info.value3 = static_cast<std::uint8_t>(boardType);
    info.score.oneStarScore = scores[0];
    info.score.twoStarScore = scores[1];
    info.score.threeStarScore = scores[2];
    // The summary holds fewer conditions than the configuration: of 10, this sends the first 8 and
    // FillConfig all 10.
    info.conditions.conditionsCount = static_cast<std::uint16_t>(std::min<std::size_t>(conditions.size(), 8));
    for (std::size_t i = 0; i < info.conditions.conditionsCount; ++i) {
        info.conditions.conditions[i].type = conditions[i].type;
        info.conditions.conditions[i].value1 = conditions[i].value1;
        info.conditions.conditions[i].value2 = conditions[i].value2;
    }
}
