/*
 * Finds straight lines of three or more equal pieces on the round's board and takes them into the
 * open patch. Swap tests such as CanExchange try a move and put the board back, while
 * ProcessNormalErased scans the rows, then the columns, and takes what it finds. Taken pieces pass
 * through AddItemDetails, which keeps patch.items and linked at equal length and fires
 * attachments, so one take can lead to more. A piece's joined value ties it to a patch, with -1
 * meaning free; lineDelay is the base delay for line takes.
 */
#include "BoardController.h"

#include "BoardItemEntityCreator.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "ItemVisualContract.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "VeyEvents.h"
#include "VeyRound.h"

namespace VeyGame {

// Stores the two pointers and nothing more. The scans and tests below use board without a null
// check, so this has to run before them.
void BoardController::Initialize(Board* roundBoard, BoardItemEntityCreator* entityCreator) {
    board = roundBoard;
    creator = entityCreator;
}

// Exchanges the whole BoardItem values, so entity id, attachment and joined state travel with the
// piece. If either cell is off the board nothing moves. It tests no rule about adjacency or
// matching; callers do that.
void BoardController::Swap(int row1, int col1, int row2, int col2) {
    BoardItem* a = board->GetItem(row1, col1);
    BoardItem* b = board->GetItem(row2, col2);
    if (a == nullptr || b == nullptr) return;
    std::swap(*a, *b);
}

// Gives the direction from a towards b: a at (2,3) and b at (2,2) give Left. Diagonal cells, cells
// further apart and a cell compared with itself give NotAdjacent.
Board::NeighborType BoardController::GetNeighborType(const Board::GPosition& a, const Board::GPosition& b) const {
    if (a.row == b.row) {
        if (b.col == a.col - 1) return Board::Left;
        if (b.col == a.col + 1) return Board::Right;
    } else if (a.col == b.col) {
        if (b.row == a.row - 1) return Board::Up;
        if (b.row == a.row + 1) return Board::Down;
    }
    return Board::NotAdjacent;
}

// Takes one direction bit. A combined mask such as Left | Up (3) falls to the default and gives
// the cell itself back. The result is not checked against the board, so callers must test it with
// Contains or rely on GetItem returning null.
Board::GPosition BoardController::GetNeighbor(const Board::GPosition& cell, int type) const {
    switch (type) {
        case Board::Left:
            return {cell.row, cell.col - 1};
        case Board::Up:
            return {cell.row - 1, cell.col};
        case Board::Right:
            return {cell.row, cell.col + 1};
        case Board::Down:
            return {cell.row + 1, cell.col};
        default:
            return cell;
    }
}

// Tells whether the piece at a cell can extend a line of the given kind. Kind -1 never matches, so
// empty cells cannot form a line among themselves.
bool BoardController::CanJoinPatch(int kind, int row, int col, int patchIndex) const {
    const BoardItem* item = board->GetItem(row, col);
    if (item == nullptr || item->kind == -1 || kind == -1) return false;
    if (item->special == BoardItem::PetBlock || item->kind != kind) return false;
    // The trial key looks past busy flags; for a real patch a busy piece ends the line.
    if (item->busy && patchIndex != kTrialKey) return false;
    if (!item->IsLineSpecial()) return false;
    // Pieces already in this patch still count, which lets a column line cross a row line through
    // a shared piece.
    return item->joined == -1 || item->joined == patchIndex;
}

// Grows a span left and right from the given cell for as long as CanJoinPatch agrees, so it finds
// only the line that contains this cell. A piece already in this patch answers true at once,
// without a new scan.
bool BoardController::CheckItemFromRow(int row, int col, int patchIndex, bool join) {
    const BoardItem* item = board->GetItem(row, col);
    if (item == nullptr || item->kind == -1) return false;
    if (item->joined == patchIndex) return true;
    if (item->joined != -1 || !item->IsLineSpecial()) return false;
    const int kind = item->kind;
    int left = col;
    while (left > 0 && CanJoinPatch(kind, row, left - 1, patchIndex)) --left;
    int right = col;
    while (right < board->cols - 1 && CanJoinPatch(kind, row, right + 1, patchIndex)) ++right;
    // Both ends are inclusive, so a difference of 2 means three cells: left 2 and right 4 cover
    // columns 2, 3 and 4.
    if (right - left < 2) return false;
    if (join) {
        // Delay 0 and link true: these pieces go at the start of the patch, and a smile among them
        // bursts as soon as it is recorded.
        for (int c = left; c <= right; ++c) SetItemJoined(row, c, patchIndex, 0, true);
    }
    return true;
}

// The vertical twin of CheckItemFromRow, with the same early answers and the same minimum of three
// cells. A change to the rules of one belongs in the other too.
bool BoardController::CheckItemFromCol(int row, int col, int patchIndex, bool join) {
    const BoardItem* item = board->GetItem(row, col);
    if (item == nullptr || item->kind == -1) return false;
    if (item->joined == patchIndex) return true;
    if (item->joined != -1 || !item->IsLineSpecial()) return false;
    const int kind = item->kind;
    int top = row;
    while (top > 0 && CanJoinPatch(kind, top - 1, col, patchIndex)) --top;
    int bottom = row;
    while (bottom < board->rows - 1 && CanJoinPatch(kind, bottom + 1, col, patchIndex)) ++bottom;
    if (bottom - top < 2) return false;
    if (join) {
        for (int r = top; r <= bottom; ++r) SetItemJoined(r, col, patchIndex, 0, true);
    }
    return true;
}

// Makes the swap on the real board, tests both cells with join off, then swaps back, so the board
// ends as it began. Adjacency is not tested. On the early returns out1 and out2 are left
// unwritten, so callers should set them beforehand.
bool BoardController::CanExchange(int row1, int col1, int row2, int col2, int patchIndex, bool* out1, bool* out2) {
    if (!board->Contains(row1, col1) || !board->Contains(row2, col2)) return false;
    if (row1 == row2 && col1 == col2) return false;
    Swap(row1, col1, row2, col2);
    const bool flag1 =
        CheckItemFromRow(row1, col1, patchIndex, false) || CheckItemFromCol(row1, col1, patchIndex, false);
    // Computed even when flag1 is already true, because each cell's answer is reported separately.
    const bool flag2 =
        CheckItemFromRow(row2, col2, patchIndex, false) || CheckItemFromCol(row2, col2, patchIndex, false);
    // Must run before any return after the first swap, or the trial move would stay on the board.
    Swap(row1, col1, row2, col2);
    if (out1 != nullptr) *out1 = flag1;
    if (out2 != nullptr) *out2 = flag2;
    return flag1 || flag2;
}

// Tries left, up, right, down and returns the first direction that makes a line, or 0. It is a
// single direction, not a mask of all that would work.
int BoardController::GetExchangableNeighbor(int row, int col, int patchIndex) {
    if (col > 0 && CanExchange(row, col, row, col - 1, patchIndex)) return Board::Left;
    if (row > 0 && CanExchange(row, col, row - 1, col, patchIndex)) return Board::Up;
    if (col < board->cols - 1 && CanExchange(row, col, row, col + 1, patchIndex)) return Board::Right;
    if (row < board->rows - 1 && CanExchange(row, col, row + 1, col, patchIndex)) return Board::Down;
    return 0;
}

// Performs the first working swap among the directions set in mask and leaves the pieces swapped.
// With mask Left | Down (9), left is tried first and down only if left makes no line. False means
// the board is unchanged.
bool BoardController::ExchangeNeighbor(int row, int col, int mask, int patchIndex) {
    static const int kOrder[4] = {Board::Left, Board::Up, Board::Right, Board::Down};
    for (int type : kOrder) {
        if ((mask & type) == 0) continue;
        const Board::GPosition other = GetNeighbor({row, col}, type);
        if (!board->Contains(other.row, other.col)) continue;
        if (CanExchange(row, col, other.row, other.col, patchIndex)) {
            Swap(row, col, other.row, other.col);
            return true;
        }
    }
    return false;
}

// Decides whether a piece may open a run in CheckRow or CheckCol. Unlike CanJoinPatch it needs no
// kind to compare with, and it refuses ghosts, pieces without an entity and bombs that are not
// locked.
bool BoardController::CanStartRun(const BoardItem* item, int patchIndex) const {
    if (item == nullptr) return false;
    if (item->joined != -1 && item->joined != patchIndex) return false;
    if (item->busy || item->entityId == 0 || item->kind == -1) return false;
    if (item->special == BoardItem::PetBlock || item->special == BoardItem::Ghost) return false;
    if (item->IsBomb() && item->lock != BoardItem::Locked) return false;
    return true;
}

// Sets answered only in test mode. With join on, the piece is taken and the caller's scan goes on.
void BoardController::PetBlockCheck(int row, int col, int patchIndex, bool join, bool* answered) {
    if (CheckAutoDestroy(row, col, patchIndex, join) && !join) *answered = true;
}

// Splits the row into runs of equal kind in one pass, testing each cell it reaches for a PetBlock
// on the way. With join false it stops with true at the first hit; with join true it takes every
// run found and returns false, so the result is only meaningful as a test.
bool BoardController::CheckRow(int row, int patchIndex, bool join) {
    const int cols = board->cols;
    bool answered = false;
    PetBlockCheck(row, 0, patchIndex, join, &answered);
    if (answered) return true;
    int j = 0;
    while (j < cols && !CanStartRun(board->GetItem(row, j), patchIndex)) {
        ++j;
        if (j < cols) {
            PetBlockCheck(row, j, patchIndex, join, &answered);
            if (answered) return true;
        }
    }
    if (j >= cols) return false;
    // The loop above stopped on a cell that CanStartRun accepted, so GetItem is not null here.
    int runKind = board->GetItem(row, j)->kind;
    int start = j;
    for (j = start + 1; j < cols; ++j) {
        PetBlockCheck(row, j, patchIndex, join, &answered);
        if (answered) return true;
        int end;
        // end is exclusive. The last column must close the run itself, as no later cell will:
        // kinds 2 5 5 5 give start 1 and end 4, a run of 3. If the last cell does not match, end
        // is its own index.
        if (j == cols - 1) {
            end = CanJoinPatch(runKind, row, j, patchIndex) ? cols : j;
        } else if (CanJoinPatch(runKind, row, j, patchIndex)) {
            continue;
        } else {
            end = j;
        }
        if (end - start > 2) {
            if (!join) return true;
            // Link false holds back bursts while lines are being collected, so that a smile does
            // not take the next cell of its own line with a later delay.
            for (int c = start; c < end; ++c) SetItemJoined(row, c, patchIndex, lineDelay, false);
        }
        if (end >= cols) break;
        // The next run starts at the cell that ended this one or after it.
        while (j < cols && !CanStartRun(board->GetItem(row, j), patchIndex)) {
            ++j;
            if (j < cols) {
                PetBlockCheck(row, j, patchIndex, join, &answered);
                if (answered) return true;
            }
        }
        if (j >= cols) break;
        runKind = board->GetItem(row, j)->kind;
        start = j;
    }
    return false;
}

// Works like CheckRow along a column but leaves out PetBlock pieces: CheckAutoDestroy accepts them
// only in the bottom row, which the row scan covers.
bool BoardController::CheckCol(int col, int patchIndex, bool join) {
    const int rows = board->rows;
    int j = 0;
    while (j < rows && !CanStartRun(board->GetItem(j, col), patchIndex)) ++j;
    if (j >= rows) return false;
    int runKind = board->GetItem(j, col)->kind;
    int start = j;
    for (j = start + 1; j < rows; ++j) {
        int end;
        if (j == rows - 1) {
            end = CanJoinPatch(runKind, j, col, patchIndex) ? rows : j;
        } else if (CanJoinPatch(runKind, j, col, patchIndex)) {
            continue;
        } else {
            end = j;
        }
        if (end - start > 2) {
            if (!join) return true;
            // A piece already taken by a row run is refused by SetItemJoined, so the crossing cell
            // of an L or T shape gets one record while still counting towards both lines.
            for (int r = start; r < end; ++r) SetItemJoined(r, col, patchIndex, lineDelay, false);
        }
        if (end >= rows) break;
        while (j < rows && !CanStartRun(board->GetItem(j, col), patchIndex)) ++j;
        if (j >= rows) break;
        runKind = board->GetItem(j, col)->kind;
        start = j;
    }
    return false;
}

// Rows and columns are joined without firing their own links; the closing LinkAll then bursts the
// smiles among the recorded pieces.
void BoardController::ProcessNormalErased(int patchIndex) {
    for (int r = 0; r < board->rows; ++r) CheckRow(r, patchIndex, true);
    for (int c = 0; c < board->cols; ++c) CheckCol(c, patchIndex, true);
    LinkAll();
}

// Takes one piece into the patch and records it; true only if the piece was newly taken. Off-board
// cells, busy pieces, ghosts, PetBlocks and bombs that are not locked are refused, so callers may
// pass neighbours without checking them first.
bool BoardController::SetItemJoined(int row, int col, int patchIndex, int delay, bool link) {
    BoardItem* item = board->GetItem(row, col);
    if (item == nullptr) return false;
    if ((item->joined != -1 && item->joined != patchIndex) || item->busy || item->entityId == 0) return false;
    if (item->special == BoardItem::PetBlock || item->special == BoardItem::Ghost) return false;
    if (item->IsBomb() && item->lock != BoardItem::Locked) return false;
    if (item->joined != -1) return false;
    if (!item->SetJoined(patchIndex)) return false;
    ItemDetails record;
    GetItemDetails(row, col, record);
    record.eraseDelay = static_cast<float>(delay);
    // Read before AddItemDetails, since a Wind attachment can append further records and the last
    // index would then belong to another piece.
    const int index = static_cast<int>(patch.items.size());
    AddItemDetails(record);
    // ProcessSuperEffect starts its spread one step after this maximum.
    if (delay > highestDelay) highestDelay = delay;
    if (link) ProcessLink(index);
    if (item->IsSmile()) {
        bool payload = false;
        VeyRound::PostToEntity(item->entityId, kEvtSmileItemJoined, &payload);
    }
    return true;
}

// Resets the record first, so an off-board cell yields defaults plus its row and column. The erase
// delay is left to the caller.
void BoardController::GetItemDetails(int row, int col, ItemDetails& record) const {
    record = ItemDetails();
    const BoardItem* item = board->GetItem(row, col);
    record.row = row;
    record.col = col;
    if (item == nullptr) return;
    record.kind = item->kind;
    record.special = item->special;
    record.entityId = item->entityId;
}

// Both vectors must grow before the attachment runs: Wind calls LinkAll, which reads linked for
// every record. The record must not refer into patch.items, because it is read again after the
// vector may have moved.
void BoardController::AddItemDetails(const ItemDetails& record) {
    patch.items.push_back(record);
    linked.push_back(false);
    ProcessAttachProperty(record.row, record.col);
    ProcessGoldCoinChess(record.special);
}

// Takes a PetBlock that stands in the bottom row, and only while patch.kind is 1. With join false
// it just reports that the piece could go. This path does its own recording because SetItemJoined
// refuses PetBlocks.
bool BoardController::CheckAutoDestroy(int row, int col, int patchIndex, bool join) {
    if (patch.kind != 1 || row != board->rows - 1) return false;
    BoardItem* item = board->GetItem(row, col);
    if (item == nullptr || item->special != BoardItem::PetBlock || item->busy) return false;
    if (!join) return true;
    // Already taken by this patch: not recorded twice.
    if (item->joined == patchIndex) return true;
    if (!item->SetJoined(patchIndex)) return false;
    ItemDetails record;
    GetItemDetails(row, col, record);
    record.eraseDelay = static_cast<float>(lineDelay);
    AddItemDetails(record);
    if (lineDelay > highestDelay) highestDelay = lineDelay;
    patch.keys.push_back({17, row, col, item->kind});
    SecurityFlowUtil::Instance()->AddRoundKillAnimal(1);
    return true;
}

void BoardController::GetSamePatchCount(int row, int col, int patchIndex, std::vector<Board::GPosition>& horizontal,
                                        std::vector<Board::GPosition>& vertical) {
    GetHSamePatchCount(row, col, horizontal, patchIndex, true);
    GetVSamePatchCount(row, col, vertical, patchIndex, true);
}

void BoardController::GetHSamePatchCount(int row, int col, std::vector<Board::GPosition>& list, int patchIndex,
                                         bool mark) {
    GetSameCount(row, col, list, patchIndex, mark, true);
}

void BoardController::GetVSamePatchCount(int row, int col, std::vector<Board::GPosition>& list, int patchIndex,
                                         bool mark) {
    GetSameCount(row, col, list, patchIndex, mark, false);
}

// Collects the pieces of this patch in line with the cell: first backwards from the cell outwards,
// then forwards. The scans end at the board's edge because GetItem gives null there.
void BoardController::GetSameCount(int row, int col, std::vector<Board::GPosition>& list, int patchIndex, bool mark,
                                   bool horizontal) {
    list.clear();
    BoardItem* self = board->GetItem(row, col);
    if (self == nullptr) return;
    const int kind = self->kind;
    int smiles = 0;
    int coins = 0;
    int slippers = 0;
    auto setMark = [horizontal](BoardItem* item, bool value) {
        if (horizontal) {
            item->hMark = value;
        } else {
            item->vMark = value;
        }
    };
    auto count = [&](const BoardItem* item) {
        if (item->IsSmile()) ++smiles;
        if (item->attach == BoardItem::Coin) ++coins;
        if (item->attach == BoardItem::Slippers) ++slippers;
    };
    auto passes = [&](const BoardItem* item, bool lockTest) {
        return item != nullptr && item->kind == kind && item->joined == patchIndex && item->IsLineSpecial() &&
               (!lockTest || item->lock == BoardItem::Free);
    };
    const int dr = horizontal ? 0 : 1;
    const int dc = horizontal ? 1 : 0;
    for (int r = row - dr, c = col - dc;; r -= dr, c -= dc) {
        BoardItem* item = board->GetItem(r, c);
        if (!passes(item, true)) break;
        list.push_back({r, c});
        if (mark) {
            setMark(item, true);
            count(item);
        }
    }
    if (mark) {
        setMark(self, true);
        // Only the marking mode puts the cell itself in the list, which is why the minimum length
        // differs below.
        list.push_back({row, col});
        // Counting the cell in the horizontal pass alone keeps the centre of a cross from entering
        // the totals twice.
        if (horizontal) count(self);
    }
    for (int r = row + dr, c = col + dc;; r += dr, c += dc) {
        BoardItem* item = board->GetItem(r, c);
        if (!passes(item, false)) break;
        list.push_back({r, c});
        if (mark) {
            setMark(item, true);
            count(item);
        }
    }
    // Both limits mean three in line: with mark the list holds the cell and two others, without it
    // just the two others.
    const size_t needed = mark ? 3 : 2;
    if (list.size() < needed) {
        if (mark) {
            for (const auto& cell : list) setMark(board->GetItem(cell), false);
        }
        list.clear();
        return;
    }
    if (mark) {
        // Added only once the line is long enough; the counts of a short one are dropped with its
        // list.
        tempSmiles += smiles;
        tempCoins += coins;
        tempSlippers += slippers;
    }
}

// Scans from the top row, left to right, and returns the first match, or {-1, -1} when no piece
// carries the attachment.
Board::GPosition BoardController::GetPropItemPos(int attach) const {
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            if (board->GetItem(r, c)->attach == attach) return {r, c};
        }
    }
    return {-1, -1};
}

void BoardController::SetBoardVisible(bool visible) {
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            ItemVisualContract* visual = GetItemVisual(board->GetItem(r, c)->entityId);
            // Cells without an entity or visual are skipped.
            if (visual != nullptr) visual->SetVisible(visible);
        }
    }
}

// linked has one flag per patch record, so it must be emptied together with the patch. The temp
// counters are not touched here; ClearTempPatchInfo resets those.
void BoardController::Clear() {
    patch.Clear();
    linked.clear();
    lineDelay = 0;
    highestDelay = 0;
}

void BoardController::ClearTempPatchInfo() {
    tempSmiles = 0;
    tempGhostLinks = 0;
    tempSmileLinks = 0;
    tempCoins = 0;
    tempSlippers = 0;
}

// Entity id 0 means no entity. The result can be null for several reasons, so callers must test
// it.
ItemVisualContract* BoardController::GetItemVisual(unsigned entityId) {
    if (entityId == 0 || Talum::EntityManager::self == nullptr) return nullptr;
    Talum::Entity* entity = Talum::EntityManager::self->GetEntity(entityId);
    if (entity == nullptr) return nullptr;
    return ItemVisualContract::Of(entity);
}

}  // namespace VeyGame
