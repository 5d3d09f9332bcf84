/*
 * Converts between std::string and the fixed 256-byte text fields of a configuration row, with one
 * helper for reading and one for writing; cell numbers are 1-based while the array behind them is
 * 0-based.
 */
#include "NewBoardConfig.h"

#include <cstring>

namespace VeyGame {

namespace {

std::string FieldText(const char* field) {
    const void* end = std::memchr(field, '\0', NewBoardConfig::kFieldSize);
    const std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - field)
                                   : static_cast<std::size_t>(NewBoardConfig::kFieldSize);
    return std::string(field, length);
}

void StoreText(char* field, const std::string& text) {
    // Clearing the whole field first removes the rest of an older, longer text and supplies the
    // zero after the copied bytes: a 300-byte text keeps its first 255.
    std::memset(field, 0, NewBoardConfig::kFieldSize);
    const std::size_t length = text.size() < NewBoardConfig::kFieldSize - 1
                                   ? text.size()
                                   : static_cast<std::size_t>(NewBoardConfig::kFieldSize - 1);
    std::memcpy(field, text.data(), length);
}

}  // namespace

std::string NewBoardConfig::GetKeyword() const { return FieldText(mKeyword); }

std::string NewBoardConfig::GetCell(int k) const {
    if (k < 1 || k > kCellCount) return std::string();
    return FieldText(mCells[k - 1]);
}

void NewBoardConfig::SetKeyword(const std::string& text) { StoreText(mKeyword, text); }

void NewBoardConfig::SetCell(int k, const std::string& text) {
    if (k < 1 || k > kCellCount) return;
    StoreText(mCells[k - 1], text);
}

}  // namespace VeyGame
