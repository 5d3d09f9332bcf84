#pragma once

#include <cstdint>

namespace VeyGame {

// One cell's piece on the timed board. Plain data, copied whole when pieces fall or swap.
class BoardItem {
public:
    enum ItemSpecialType {
        Plain = 0,
        Smile = 1,
        Ghost = 2,
        Bomb = 3,
        PetBlock = 4,
        Crazy = 5,
        Gold = 6,
        GoldSmile = 7,
        GoldBomb = 8,
    };
    enum ItemAttachProperty {
        None = 0,
        TimeIcon = 1,
        Coin = 2,
        Wind = 3,
        Slippers = 4,
        Dye = 5,
        LockMark = 6,
    };
    enum ItemLockProperty {
        Free = 0,
        Locked = 1,
        Breaking = 2,
    };

    // Empties the piece; the lock state stays.
    void Reset();
    // Joins the patch (-1 leaves every patch). A locked piece refuses its first join, turns
    // Breaking and tells its entity; the answer is then false.
    bool SetJoined(int patch);
    // Stores the attachment, except in a bonus stage, which never carries attachments.
    void SetItemAttachProperty(ItemAttachProperty property);

    bool IsBomb() const { return special == Bomb || special == GoldBomb; }
    bool IsSmile() const { return special == Smile || special == GoldSmile; }
    // Plain, smile, crazy, gold and gold smile pieces extend runs.
    bool IsLineSpecial() const {
        return special == Plain || special == Smile || special == Crazy || special == Gold || special == GoldSmile;
    }

    int kind = -1;
    unsigned entityId = 0;
    int joined = -1;
    bool busy = false;
    ItemSpecialType special = Plain;
    ItemAttachProperty attach = None;
    ItemLockProperty lock = Free;
    int generation = 0;
    bool hMark = false;
    bool vMark = false;
    bool fastPowerFlag = false;
};

}  // namespace VeyGame
