#pragma once

#include <map>
#include <vector>

#include "GameGenerator.h"

namespace VeyGame {

class ItemVisualContract;

// The round's generator: new boards with planted moves, start specials, pet blocks and chess rows;
// refills, drops and the pieces that pet skills change.
class SimpleGenerator : public GameGenerator {
public:
    // A planted move: length cells from start along direction (1 right, 0 down), one left out.
    struct BlockInfo {
        int row = 0;
        int col = 0;
        int direction = 0;
        int length = 3;
        int gap = -1;
        int kind = -1;
    };
    struct NewItemData {
        int row = 0;
        int col = 0;
        int value = -1;
    };
    struct DeyItemInfo {
        int row = 0;
        int col = 0;
        int special = 0;
        int attach = 0;
    };

    // Tries before a move block is skipped and deals before a board with a forced line is taken.
    static constexpr int kBlockTries = 200;
    static constexpr int kDeals = 20;

    void RandBoard() override;
    void FillBoard(int patch) override { GenerateNewItems(patch); }
    int EnterItems() override;
    int DropItems(int patch) override;
    void CheckAliveCell() override;
    Board::AliveCell GetAliveCell() override;
    Board::AliveCell GetUnlockAliveCell() override;
    bool IsAliveCell(const Board::GPosition& cell) override;
    void DropSpecialItem() override;
    int PetDyeItem(int patch) override;
    int PetSmileRaySkillItem(int patch) override;
    void ChangeItemSkin() override;
    void GenerateChessBoard(unsigned rows) override { chessRows = static_cast<int>(rows); }
    void TriggerChessBoard() override;
    void ResetChessBoard(int rows) override;
    void RandBoardItemByRow(int rows) override;
    void LoadChessBoard(int rows) override;
    void RandomPetBlock() override;
    void SetItemIndexAndType(BoardItem* piece, int kind, BoardItem::ItemSpecialType special, bool chess) override;

    // New boards.
    void RandSet();
    void LoadDefaultBoard();
    // False when some cell could only take a kind that makes a line (it then holds kind 0).
    bool InitBoard();
    // InitBoard until a board holds no line, at most kDeals times; false when none did.
    bool DealNewBoard();
    void InitSpecialBoard();
    void ComputeActiveCnt();
    void RandInitialBlocks();
    bool RandSingleBlock(int kind, int length);
    bool RandBoardBlockInfo(BlockInfo& block, int length);
    std::vector<int> VerifyInitalBlock(const BlockInfo& block) const;
    bool VerifyInitalPos(int row, int col) const;
    bool SetBlockInfoMovePos(BlockInfo& block, int gap);
    void SetBlockInfo(const BlockInfo& block);
    bool IsInBlock(const BlockInfo& block, int row, int col) const;
    // False when every kind makes a line at the cell (the cell stays empty).
    bool RandInitPos(int row, int col);
    void SaveChessBoard();
    void GenerateChessRow(int rows);
    int MappingBonusStageItemIndex(int kind);

    // Refill and drops.
    void GenerateNewItems(int patch);
    void DropNewItems(std::map<int, int>& columns, std::vector<NewItemData>& cells, int patch);
    int GetChangePosNum();
    bool VerifyJoinBoard();
    bool RandItemsBlockInfo(BlockInfo& block, const std::vector<NewItemData>& cells);
    bool RandConditionPos(const std::vector<NewItemData>& cells, Board::GPosition& out, int& kind);
    void InitUnJoinPos(int row, int col);
    void InitUnExchangablePos(int row, int col);
    Board::GPosition GetSpecialItemPos();
    void LockDropItemsOfPatch();
    bool HasDropAttachItem(int attach);
    void SetItemsSpecialType(int kind, BoardItem::ItemSpecialType special, bool unlockedOnly);
    void PlayChangeSmileEffect(int kind);
    bool IsMatchDeyCandidate(int row, int col, int kind) const;
    bool IsMatchDeyObject(int row, int col, int kind) const;
    static ItemVisualContract* GetItemVisual(unsigned entityId);

    std::vector<int> dropTopRow;
    std::vector<int> savedChessBoard;
    int chessRows = 0;

private:
    bool ChessRowsSet() const { return chessRows >= 1 && chessRows <= board->rows; }
    void AddAlive(std::vector<Board::AliveCell>& all, std::vector<Board::AliveCell>& unlocked, int row, int col,
                  Board::NeighborType type, bool free);
    static Board::AliveCell Pick(const std::vector<Board::AliveCell>& cells);
    void PlaceStartSpecial(BoardItem::ItemSpecialType special, int count);
    void SendDataSet(int row, int col);
    // Gives an empty new cell the first drawn kind that fits, else a drawn kind (logging failure).
    template <class Fits>
    void ChooseNewKind(int row, int col, Fits fits, const char* failure);
    void ShowNormal(BoardItem* piece);
};

}  // namespace VeyGame
