#pragma once

#include <cstdint>
#include <string>

namespace VeyGame {

/// One row of the level configuration text as stored in stage files: a keyword and nine value
/// cells, each in a 256-byte zero-terminated field (2564 bytes in all). A text that fills its
/// field has no terminator and is cut at the field's end when read.
struct NewBoardConfig {
    static constexpr int kFieldSize = 256;
    static constexpr int kCellCount = 9;
    static constexpr int kRecordSize = 4 + kFieldSize * (kCellCount + 1);

    int32_t mReserved = 0;
    char mKeyword[kFieldSize] = {};
    char mCells[kCellCount][kFieldSize] = {};

    /// The keyword text, never reading past its field.
    std::string GetKeyword() const;
    /// Cell `k` (1 to 9) as text; empty for any other k. Never reads past the field.
    std::string GetCell(int k) const;
    /// Stores a keyword; texts longer than 255 bytes are cut so that the field stays terminated.
    void SetKeyword(const std::string& text);
    /// Stores cell `k` (1 to 9); other k are ignored. Long texts are cut as for the keyword.
    void SetCell(int k, const std::string& text);
};

static_assert(sizeof(NewBoardConfig) == NewBoardConfig::kRecordSize, "a configuration row is a 2564-byte record");

}  // namespace VeyGame
