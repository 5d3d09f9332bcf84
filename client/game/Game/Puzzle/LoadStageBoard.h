#pragma once

#include <string>
#include <vector>

#include "NewBoardConfig.h"

namespace VeyGame {

// Reads a stored stage file (a generated table of configuration rows) and fills the stage
// configuration of the stage session data from it. Lives for one stage start: LoadFile, then on
// success ParseFile, then destruction. Main thread only.
class LoadStageBoard {
public:
    LoadStageBoard() = default;
    // Releases the rows; the configuration's borrowed row list is emptied first.
    ~LoadStageBoard();

    LoadStageBoard(const LoadStageBoard&) = delete;
    LoadStageBoard& operator=(const LoadStageBoard&) = delete;

    // Reads the rows of the stage file; true when at least one whole row was read. A header that
    // announces more rows than the file holds yields the whole rows present. A missing or empty
    // file is logged and leaves the table loader's usable flag as it was.
    bool LoadFile(std::string path);
    // Resets the stage configuration and runs every row, in file order, through its keyword
    // dispatch. The configuration's mConfigRows borrows the rows while this object lives.
    void ParseFile();

    // Removes leading and trailing spaces, tabs, line feeds and carriage returns, in place.
    static void TrimStringVeyGame(std::string& text);

    const std::vector<NewBoardConfig*>& GetBoardConfigs() const { return mBoardConfigs; }

private:
    void Clear();

    // Owned rows in file order.
    std::vector<NewBoardConfig*> mBoardConfigs;
    bool mRowsLent = false;
};

}  // namespace VeyGame
