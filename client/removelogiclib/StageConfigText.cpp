/*
 * Turns sample stage text into configuration rows and feeds them to the board data. LoadFile reads
 * the bytes and hands them to ParseText, which collects rows in a local list and appends them only
 * when the whole text is well formed. Apply then runs the parsed rows through the board data's own
 * parser.
 */
#include "StageConfigText.h"

#include <cstdio>

#include "PuzzleBoardData.h"
#include "RemoveLogic/Common/ZoLogicStringUtil.h"

namespace VeyGame {

namespace {

constexpr long kMaxFileSize = 1 << 20;  // sample stages are small; refuse anything larger

}  // namespace

bool StageConfigText::ParseText(const std::string& text, std::vector<NewBoardConfig>& rows, std::string& error) {
    std::vector<NewBoardConfig> parsed;
    std::size_t start = 0;
    int lineNumber = 0;
    // The bound includes text.size() so that a last line without a newline is read. The position
    // then moves to size + 1, which ends the loop, also for empty text.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Trimming works on a copy that only serves the skip test; the fields are cut from the
        // untrimmed line and keep their spaces.
        std::string trimmed = line;
        TrimStringVeyGame(trimmed);
        if (trimmed.empty() || trimmed[0] == '#') continue;

        std::vector<std::string> fields;
        std::size_t from = 0;
        // Empty fields are kept, so "K|a||b" gives K, a, an empty cell and b, and later cells hold
        // their position.
        for (std::size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', from)) {
            fields.push_back(line.substr(from, bar - from));
            from = bar + 1;
        }
        fields.push_back(line.substr(from));
        if (fields.size() > 1 + static_cast<std::size_t>(NewBoardConfig::kCellCount)) {
            error = "line " + std::to_string(lineNumber) + ": more than nine cells";
            return false;
        }
        for (const std::string& field : fields) {
            if (field.size() >= static_cast<std::size_t>(NewBoardConfig::kFieldSize)) {
                error = "line " + std::to_string(lineNumber) + ": a field is longer than 255 bytes";
                return false;
            }
        }
        NewBoardConfig row;
        row.SetKeyword(fields[0]);
        // Field 0 is the keyword, so cell numbers start at 1.
        for (std::size_t k = 1; k < fields.size(); ++k) row.SetCell(static_cast<int>(k), fields[k]);
        parsed.push_back(row);
    }
    rows.insert(rows.end(), parsed.begin(), parsed.end());
    return true;
}

bool StageConfigText::LoadFile(const std::string& path, std::vector<NewBoardConfig>& rows, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
        text.append(buffer, got);
        // Checked after each chunk, so an oversized file is given up at most 4096 bytes past the
        // limit.
        if (static_cast<long>(text.size()) > kMaxFileSize) {
            std::fclose(file);
            error = path + ": file too large";
            return false;
        }
    }
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and
    // must be asked before fclose.
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (readError) {
        error = "cannot read " + path;
        return false;
    }
    return ParseText(text, rows, error);
}

void StageConfigText::Apply(const std::vector<NewBoardConfig>& rows, PuzzleBoardData& config) {
    config.Reset();
    // These pointers lead into the caller's vector, which must stay unchanged until
    // ParseConfigRows returns.
    for (const NewBoardConfig& row : rows) config.mConfigRows.push_back(&row);
    config.ParseConfigRows();
    // The rows belong to the caller; the record must not keep pointers to them.
    config.mConfigRows.clear();
}

}  // namespace VeyGame
