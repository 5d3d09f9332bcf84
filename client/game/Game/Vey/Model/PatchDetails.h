#pragma once

#include <vector>

#include "BoardItem.h"

namespace VeyGame {

// One piece taken into a patch. eraseDelay counts delay steps until it dies.
struct ItemDetails {
    int kind = 0;
    int row = 0;
    int col = 0;
    BoardItem::ItemSpecialType special = BoardItem::Plain;
    unsigned entityId = 0;
    float eraseDelay = 0.0f;
    bool mark = false;
    int targetRow = 0;
    int targetCol = 0;
    int targetFlag = 0;
};

// A key cell of a patch: 9 ghost link, 10 bomb, 11 missile, 12 wind, 13 coin, 14 dye, 15 lock mark,
// 16 time, 17 pet block, and the shape decisions 0 to 8.
struct PrimaryKeyData {
    int type = 0;
    int row = 0;
    int col = 0;
    int extra = 0;
};

// One erase group of the timed board: its taken pieces, shape and effect summaries and key cells.
class PatchDetails {
public:
    // One shape (0 to 7) or effect (8 smile effect, 9 ghost link, 10 bomb, 11 wind, 12 missile,
    // 14 snake) of a patch.
    struct PatchTypeDetail {
        int type = 0;
        int superSpread = 0;
        int smiles = 0;
        int coins = 0;
        bool superMode = false;
        int goldKind = 0;
        int slippers = 0;
        int itemCount = 0;
        int reserved1 = -1;
        int reserved2 = -1;
        int reserved3 = 0;
    };

    PatchDetails();
    void Clear();
    // Removes the first record of the cell and counts the removal.
    void RemoveItemDetails(int row, int col);
    void SetItemDetailsMark(int row, int col, bool mark);
    // Every record of the cell flies to the target when it dies.
    void ModifyItemTarget(int row, int col, int targetRow, int targetCol);

    int index = -1;
    int combo = 0;
    int kind = 0;
    bool effectFlag = false;
    float time = 0.0f;
    int superSpread = 0;
    std::vector<ItemDetails> items;
    std::vector<PatchTypeDetail> types;
    std::vector<PrimaryKeyData> keys;
    int removedCount = 0;
};

}  // namespace VeyGame
