#pragma once

#include <memory>
#include <string>

#include "Board.h"
#include "BoardController.h"
#include "BoardItemEntityCreator.h"
#include "GameResolver.h"
#include "ScoreComputer.h"
#include "SimpleGenerator.h"

namespace VeyGame {

// The steps the round driver takes, run headless on a 7 x 7 board with the item visual's double:
// a slide makes a patch, its pieces die, the board refills, the new pieces drop and the check after
// drops resolves what the drops lined up. Needs the entity framework with the "VeyItem" template
// and the timed-mode tables in place.
class HeadlessRound {
public:
    HeadlessRound();
    ~HeadlessRound();

    // Seeds the game's generator and deals a new board.
    void Deal(int seed);
    // Plays the index-th possible move (modulo their number) and everything that follows it; false
    // when the board has no move. The transcript gets the patches and the board afterwards.
    bool PlayMove(int index);
    // One slide and the steps after it, with frames between them for the visuals.
    bool Resolve(const Board::AliveCell& move);
    // The rules' part of a slide back to back, with no frames: the patch, its score, the deaths
    // handed out, refill, drops and the check after drops. False when the slide made no patch.
    bool ResolveSteps(const Board::AliveCell& move);

    std::unique_ptr<Board> board;
    std::unique_ptr<BoardItemEntityCreator> creator;
    BoardController controller;
    SimpleGenerator generator;
    SimpleResolver resolver;
    SimpleComputer computer;
    std::string transcript;
    int patch = 0;
    bool record = true;

private:
    // Deaths, refill, drops and frames until every piece rests; then the check after drops.
    void Settle(const PatchDetails& taken);
    void Note(const PatchDetails& taken, int score);
    void RunFrames(int count);
    int NextPatch() { return patch = (patch + 1) % 40; }
};

}  // namespace VeyGame
