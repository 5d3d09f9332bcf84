#pragma once

// One round of the program's own level loop, as the benchmarks write it into a run script: the
// lobby's level button, the map's stage, its start card and item page, the stage played with hinted
// moves until it ends, the offer of more moves declined, the level result's map button (the tool
// offer that the rounds from kLoopOfferFirst to kLoopOfferLast bring answered "no"), and the map's
// way back to the lobby, whose last step waits endFrames frames.

#include <ostream>

constexpr int kLoopOfferFirst = 5;
constexpr int kLoopOfferLast = 7;

inline void WriteLevelLoopRound(std::ostream& script, int round, int endFrames) {
    script << "press btn_Puzzle\nworld puzzle 1200\npage 159\nwait 60\npress btn_puzzleft\npage 163\nwait 30\n"
              "press btn_start\npage 164\nwait 20\npress btn_start\nworld level 1200\nhint 900\n";
    for (int i = 0; i < 19; ++i) script << "hint\n";
    script << "press btn_cancel 900\nworld levelresult 900\npage 165\nwait 60\npress btn_Confirm 900\n";
    if (round >= kLoopOfferFirst && round <= kLoopOfferLast)
        script << "page 172 120\nwait 20\npress btn_CancelQu 300\n";
    script << "world puzzle 1200\npage 159\nwait 30\npress btn_NormalMode\nworld main 1200\npage 6\nwait " << endFrames
           << "\n";
}
