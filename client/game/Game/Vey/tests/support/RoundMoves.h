/*
 * Plays a move the way a player would, as touches, so that input handling is covered along with
 * the rules. It asks the generator for a possible move, turns both cells into world points and
 * sends a press, two moves and a release.
 */
#pragma once

#include <cstdint>

#include "App/App.h"
#include "BoardController.h"
#include "SimpleGenerator.h"
#include "VeyGameAI.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"

namespace VeyGame {

// A finger slides the first possible move's piece onto its neighbour through the application's
// input, with frame() run between the touches; false when the board has no move.
template <class Frame>
bool SlideFirstMove(VeyGameAI& ai, Frame frame) {
    // The same finger id, 1, is used throughout, so the touches form one gesture.
    const auto touch = [](std::uint16_t type, int x, int y, int prevX, int prevY) {
        Talum::Singleton<Talum::App>::self->ProcessInput(type, 1, static_cast<std::int16_t>(x),
                                                         static_cast<std::int16_t>(y), static_cast<std::int16_t>(prevX),
                                                         static_cast<std::int16_t>(prevY));
    };
    ai.generator->CheckAliveCell();
    const Board::AliveCell move = ai.generator->GetAliveCell();
    // A negative row is how GetAliveCell's answer shows that there is no move.
    if (move.cell.row < 0) return false;
    const Board::GPosition to = ai.boardController->GetNeighbor(move.cell, move.direction);
    const VeyGameConfig* config = VeyRound::Config();
    const auto a = config->GridToWorld(move.cell.row, move.cell.col);
    const auto b = config->GridToWorld(to.row, to.col);
    const int ax = static_cast<int>(a.first), ay = static_cast<int>(a.second);
    const int bx = static_cast<int>(b.first), by = static_cast<int>(b.second);
    touch(Talum::App::kTouchDown, ax, ay, ax, ay);
    frame();
    // Halfway first: from x 100 to 160 the finger passes 130, and each move names the point before
    // it.
    touch(Talum::App::kTouchMove, (ax + bx) / 2, (ay + by) / 2, ax, ay);
    frame();
    touch(Talum::App::kTouchMove, bx, by, (ax + bx) / 2, (ay + by) / 2);
    frame();
    // No frame follows the release, so the caller runs the frames in which the slide plays out.
    touch(Talum::App::kTouchUp, bx, by, bx, by);
    return true;
}

}  // namespace VeyGame
