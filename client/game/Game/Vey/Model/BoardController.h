#pragma once

#include <vector>

#include "Board.h"
#include "PatchDetails.h"

namespace VeyGame {

class BoardItemEntityCreator;
class ItemVisualContract;

// The timed board's match engine: swap and line tests, taking pieces into the current patch and
// the special effects that take more. Works on the round's board; owns only the patch record.
class BoardController {
public:
    // The generator's trial key: joins nothing and ignores busy flags.
    static constexpr int kTrialKey = -2;

    BoardController() = default;
    virtual ~BoardController() = default;

    // board and creator are the round's, not owned; the creator may be null.
    void Initialize(Board* board, BoardItemEntityCreator* creator);

    void Swap(int row1, int col1, int row2, int col2);
    Board::NeighborType GetNeighborType(const Board::GPosition& a, const Board::GPosition& b) const;
    Board::GPosition GetNeighbor(const Board::GPosition& cell, int type) const;
    bool CanJoinPatch(int kind, int row, int col, int patch) const;
    bool CheckItemFromRow(int row, int col, int patch, bool join);
    bool CheckItemFromCol(int row, int col, int patch, bool join);
    bool CanExchange(int row1, int col1, int row2, int col2, int patch, bool* out1 = nullptr, bool* out2 = nullptr);
    int GetExchangableNeighbor(int row, int col, int patch);
    bool ExchangeNeighbor(int row, int col, int mask, int patch);
    bool ExchangeNeighbor(const Board::GPosition& cell, int mask, int patch) {
        return ExchangeNeighbor(cell.row, cell.col, mask, patch);
    }
    bool CheckRow(int row, int patch, bool join);
    bool CheckCol(int col, int patch, bool join);
    void ProcessNormalErased(int patch);
    bool SetItemJoined(int row, int col, int patch, int delay, bool link);
    void GetItemDetails(int row, int col, ItemDetails& record) const;
    void AddItemDetails(const ItemDetails& record);
    bool CheckAutoDestroy(int row, int col, int patch, bool join);
    void GetSamePatchCount(int row, int col, int patch, std::vector<Board::GPosition>& horizontal,
                           std::vector<Board::GPosition>& vertical);
    void GetHSamePatchCount(int row, int col, std::vector<Board::GPosition>& list, int patch, bool mark);
    void GetVSamePatchCount(int row, int col, std::vector<Board::GPosition>& list, int patch, bool mark);
    Board::GPosition GetPropItemPos(int attach) const;
    void SetBoardVisible(bool visible);
    void Clear();
    void ClearTempPatchInfo();

    // Special effects on the board.
    void ProcessLink(int index);
    void ProcessSmileLink(int index);
    void ProcessDizzyLink(int index);
    void ProcessSuperEffect(int patch);
    void ProcessBombEffect(int row, int col, int patch);
    void ProcessGhostEffect(int row, int col, int patch);
    void ProcessMissileEffect(int row, int col, int patch);
    bool PreProcessSnakeEffect(int patch, const std::vector<Board::GPosition>& cells);
    void ProcessSnakeEffect(int patch, const std::vector<Board::GPosition>& cells);
    void ProcessWindEffect(int patch, int rows);
    void ProcessSmileEffect(int row, int col, int order, int patch);
    void ProcessAttachProperty(int row, int col);
    void ProcessGoldCoinChess(int special);

    // The item visual of an entity, or null.
    static ItemVisualContract* GetItemVisual(unsigned entityId);

    Board* board = nullptr;
    BoardItemEntityCreator* creator = nullptr;
    PatchDetails patch;
    int lineDelay = 0;
    int highestDelay = 0;
    int tempSmiles = 0;
    int tempGhostLinks = 0;
    int tempSmileLinks = 0;
    int tempCoins = 0;
    int tempSlippers = 0;

private:
    // One flag per item record: its link has fired. A link fires once per patch, so running the
    // links of all records again neither bursts nor records a second time.
    std::vector<bool> linked;

    // The effect test: takes the piece into the patch with the delay; false when it cannot be taken.
    bool TakeByEffect(int row, int col, int patchIndex, float delay, int* taken);
    void AppendEffectRecords(int type, int taken, const PrimaryKeyData* key);
    float EffectSpeed() const;
    void LinkAll();
    bool CanStartRun(const BoardItem* item, int patchIndex) const;
    void PetBlockCheck(int row, int col, int patchIndex, bool join, bool* answered);
    void GetSameCount(int row, int col, std::vector<Board::GPosition>& list, int patchIndex, bool mark,
                      bool horizontal);
};

}  // namespace VeyGame
