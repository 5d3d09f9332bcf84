#pragma once

#include <string>
#include <vector>

#include "NewBoardConfig.h"

namespace VeyGame {

class PuzzleBoardData;

/// A readable form of the configuration rows, for test and sample stages: one row per line,
/// "keyword|cell|cell|...", at most nine cells of at most 255 bytes. Blank lines and lines whose
/// first non-blank character is '#' are skipped. The rows feed the same dispatch as stage files.
class StageConfigText {
public:
    /// Parses `text` into rows appended to `rows`. On a malformed line returns false, leaves `rows`
    /// as it was and sets `error` to "line N: ...".
    static bool ParseText(const std::string& text, std::vector<NewBoardConfig>& rows, std::string& error);

    /// Reads a file of that form; false with `error` set when it cannot be read or is malformed.
    static bool LoadFile(const std::string& path, std::vector<NewBoardConfig>& rows, std::string& error);

    /// Resets `config` and runs the row dispatch on `rows` in order, as the offline stage table does.
    static void Apply(const std::vector<NewBoardConfig>& rows, PuzzleBoardData& config);
};

}  // namespace VeyGame
