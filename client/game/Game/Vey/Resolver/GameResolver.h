#pragma once

#include <vector>

#include "Board.h"
#include "PatchDetails.h"
#include "VeyGameTypes.h"

namespace Talum {
class Entity;
}

namespace VeyGame {

class BoardController;
class ItemVisualContract;

// Turns touches and the round's triggers into patches on the timed board, decides the special
// pieces a patch makes, hands out deaths and runs the board side of the closing bonus steps.
class GameResolver {
public:
    // Input results of DoFocus and DoSlide.
    enum InputResult { kNothing = 0, kSwapped = 2, kRefused = 3, kFired = 4 };

    GameResolver() = default;
    // Deleted through base pointers by the round's service factory.
    virtual ~GameResolver() = default;

    virtual int DoFocus(const Board::GPosition& cell, bool pressOnly, int patch, bool silent);
    virtual int DoSlide(const Board::GPosition& from, const Board::GPosition& to, int patch, bool silent);
    virtual bool ResolveCurrent(int patch, int kind);
    virtual int DiscardDummy(const PatchDetails& record) {
        (void)record;
        return 0;
    }
    virtual bool DoLastBlik(LastBlikState state, int patch) {
        (void)state;
        (void)patch;
        return true;
    }
    virtual void LockBoard(BoardItem::ItemLockProperty state, bool spareSmiles) {
        (void)state;
        (void)spareSmiles;
    }
    virtual bool LockItem(BoardItem* piece, BoardItem::ItemLockProperty state, bool spareSmiles) {
        (void)piece;
        (void)state;
        (void)spareSmiles;
        return false;
    }
    virtual bool DoExchanged(const Board::GPosition& a, const Board::GPosition& b, int patch) {
        (void)a;
        (void)b;
        (void)patch;
        return false;
    }
    virtual void OnPatchBegin(int patch, int kind);
    virtual void OnPatchEnd(int patch, int kind);

    // round is the round entity (events go to it); none of the three is owned.
    void Initialize(Talum::Entity* round, Board* board, BoardController* controller);
    bool CanAcceptIA(const Board::GPosition& cell);
    void SetFocus(unsigned entityId, bool focused);
    unsigned SetFocus(const Board::GPosition& cell, bool focused);
    bool ProcessSpecialEffect(const Board::GPosition& cell, int patch);
    void ProcessToolSpecialEffect(int patch);
    void ProcessSnakeEffect(int patch);
    // The cells the snake walks on a path of waypoints counted from 1, at most length steps.
    static std::vector<Board::GPosition> SnakeCells(const std::vector<Board::GPosition>& path, int length);
    void ProcessSmileEffect(const std::vector<Board::GPosition>& cells, int patch, int smiles, int coins, int slippers);
    void PostProcess(int patch, int kind);
    void ProcessMultiErased(int patch, const Board::GPosition& cell);
    void ProcessDropMultiErased(int patch);
    void LookAtTarget(const std::vector<Board::GPosition>& cells, const Board::GPosition& target);
    void UpdateLocked();
    void Unlock(int row, int col);
    void ResetLocked();
    unsigned GetFrontLayerEntity();
    unsigned GetClickLayerEntity();
    static ItemVisualContract* GetItemVisual(unsigned entityId);

    Talum::Entity* roundEntity = nullptr;
    Board* board = nullptr;
    BoardController* controller = nullptr;
    Board::GPosition swappedA;
    Board::GPosition swappedB;
    bool swapped = false;
    Board::GPosition focused{-1, -1};
    bool focusFlag = false;
    unsigned pressedEntity = 0;

protected:
    void PostFocusResult(bool result);
    // Turns the piece into a smile or a bomb; its runs fly to it when they die.
    void MakeSpecial(const Board::GPosition& cell, bool bomb, const std::vector<Board::GPosition>& h,
                     const std::vector<Board::GPosition>& v);
    void AddTypeRecord(int type, int superSpread, int goldKind, const Board::GPosition& cell);
};

// The resolver the round uses.
class SimpleResolver : public GameResolver {
public:
    bool ResolveCurrent(int patch, int kind) override;
    int DiscardDummy(const PatchDetails& record) override;
    bool DoLastBlik(LastBlikState state, int patch) override;
    void LockBoard(BoardItem::ItemLockProperty state, bool spareSmiles) override;
    bool LockItem(BoardItem* piece, BoardItem::ItemLockProperty state, bool spareSmiles) override;
    bool DoExchanged(const Board::GPosition& a, const Board::GPosition& b, int patch) override;

    // Locks n cells from the bottom row up; the lock attack's count comes from the shield.
    void LockBottomCells(int n, BoardItem::ItemLockProperty state, bool spareSmiles);

private:
    // Fires the first free piece (columns from the left, each from the top) that matches and can
    // fire; false when none did.
    bool FireFirst(bool bombs, int patch);
};

}  // namespace VeyGame
