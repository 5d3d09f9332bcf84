#pragma once

#include <vector>

#include "Board.h"

namespace Talum {
class Entity;
}

namespace VeyGame {

class BoardController;
class BoardItemEntityCreator;

// The timed board's piece generator: shared state and operations; SimpleGenerator gives the rules.
class GameGenerator {
public:
    GameGenerator() = default;
    // Deleted through base pointers by the round's service factory.
    virtual ~GameGenerator() = default;

    virtual void RandBoard() {}
    virtual void RefreshBoard() {}
    virtual void FillBoard(int patch) { (void)patch; }
    virtual int EnterItems() { return 0; }
    virtual int DropItems(int patch) {
        (void)patch;
        return 0;
    }
    virtual void CheckAliveCell() {}
    virtual Board::AliveCell GetAliveCell() { return NoCell(); }
    virtual Board::AliveCell GetUnlockAliveCell() { return NoCell(); }
    virtual bool IsAliveCell(const Board::GPosition& cell) {
        (void)cell;
        return false;
    }
    virtual void DropSpecialItem() {}
    virtual int PetDyeItem(int patch) {
        (void)patch;
        return 0;
    }
    virtual int PetSmileRaySkillItem(int patch) = 0;
    virtual void ChangeItemSkin() = 0;
    virtual void GenerateChessBoard(unsigned rows) { (void)rows; }
    virtual void TriggerChessBoard() {}
    virtual void ResetChessBoard(int rows) { (void)rows; }
    virtual void RandBoardItemByRow(int rows) { (void)rows; }
    virtual void LoadChessBoard(int rows) { (void)rows; }
    virtual void RandomPetBlock() {}
    virtual void SetChickenTime(bool on) { chickenTime = on; }
    virtual void SetFastPowerVisible(bool on) { fastPower = on; }
    virtual void SetItemIndexAndType(BoardItem* piece, int kind, BoardItem::ItemSpecialType special, bool chess) = 0;

    // Binds the round (none owned) and zeroes the driver's counters and both switches.
    void Initialize(Talum::Entity* round, Board* board, BoardController* controller, BoardItemEntityCreator* creator);
    // Restores the board the recorder saved.
    void RemainBoard();
    void GenerateAllItemEntity();
    void ReclaimAllItemEntity();
    // typeIndex is the kind + 1.
    void ReclaimItemEntity(int typeIndex, unsigned entityId);

    static Board::AliveCell NoCell() { return Board::AliveCell{{-1, -1}, Board::NotAdjacent}; }

    // The process-wide game mode: 0 a new round, 2 resume a saved round.
    static int sGameMode;

    Talum::Entity* roundEntity = nullptr;
    Board* board = nullptr;
    BoardController* controller = nullptr;
    BoardItemEntityCreator* creator = nullptr;
    int kindsInPlay = 0;
    std::vector<int> kindSet;
    std::vector<Board::AliveCell> moveCells;
    std::vector<Board::AliveCell> bombCells;
    std::vector<Board::AliveCell> specialDropCells;
    std::vector<Board::AliveCell> unlockMoveCells;
    std::vector<Board::AliveCell> unlockBombCells;
    std::vector<Board::AliveCell> unlockSpecialDropCells;
    int specialDropMode = 0;
    int generation = 0;
    int coinCap = 6;
    int moveCount = 0;
    int patchesSinceCoin = 0;
    int dyePending = 0;
    int dyeHandedOut = 0;
    int lockPending = 0;
    int lockHandedOut = 0;
    bool chickenTime = false;
    bool fastPower = false;
};

}  // namespace VeyGame
