#pragma once

namespace PkgCS {

// The status word of a live match, as heartbeats carry it.
enum PVPMATCH_STATUS : int {
    PVPMATCH_INIT = 0,
    PVPMATCH_KNOW_RIVAL = 1,
    PVPMATCH_PAYED = 2,
    PVPMATCH_REPORT_SCORE = 3,
    PVPMATCH_GET_REWARD = 4,
    PVPMATCH_IDLE = 5,
    PVPMATCH_AGAIN = 6,
    // The rival or the player has left.
    PVPMATCH_LEAVE = 7,
};

// Which of a challenge list the lobby asks for (the challenge system keeps the two values it uses).
using PVPINFO_GET_MACRO = unsigned char;

}  // namespace PkgCS
