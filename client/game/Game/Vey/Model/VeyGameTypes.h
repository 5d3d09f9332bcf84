#pragma once

namespace VeyGame {

// The closing bonus phase's steps; they run in the order Smiles, DroppedSpecials, Bombs, Props.
enum LastBlikState {
    Smiles = 0,
    Bombs = 1,
    Props = 2,
    DroppedSpecials = 3,
};

// Payload of the swap-over event: the cell the piece reached and its patch.
struct VeyExchanged_Data {
    int row = 0;
    int col = 0;
    int patch = -1;
};

// Payload of the drop-over event; last is false when a later drop took over the piece.
struct VeyDrop_Data {
    int row = 0;
    int col = 0;
    int patch = -1;
    unsigned entityId = 0;
    bool last = true;
};

// One cell of a saved board.
struct GridInfo {
    int kind = -1;
    int joined = -1;
    int special = 0;
    int attach = 0;
};

}  // namespace VeyGame
