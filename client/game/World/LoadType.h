#pragma once

#include <cstdint>

namespace VeyGame {

// The world switch by load type; 0 means none.
enum LoadType : std::int32_t {
    LOAD_NONE = 0,
    LOAD_SERVERLIST = 1,
    LOAD_LOGIN = 2,
    LOAD_WORLDINTRUD = 3,
    LOAD_GAME = 4,
    LOAD_GAME_RES = 5,
    LOAD_MAINWINDOW = 6,
    LOAD_PUZZLEWINDOW = 7,
    LOAD_ACCOUNTS = 8,
    LOAD_PUZZLEACCOUNTS = 9,
    LOAD_PUZZLEGAME = 10,
    LOAD_WEEKGAME = 11,
};

}  // namespace VeyGame
