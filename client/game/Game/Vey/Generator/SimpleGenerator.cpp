// New boards of the timed round: kinds in play, planted move blocks, empty cells without lines,
// start specials, pet blocks, chess rows and the list of cells that have a move.
#include "SimpleGenerator.h"

#include <algorithm>

#include "BoardController.h"
#include "BoardItemEntityCreator.h"
#include "CsvStream.h"
#include "ItemVisualContract.h"
#include "Player.h"
#include "Random.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "SignedInPlayer.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr int kTrial = BoardController::kTrialKey;

// Draws and removes one entry of the list.
int DrawFrom(std::vector<int>& list) {
    const int index = VeyRound::RandMod(static_cast<int>(list.size()));
    const int value = list[static_cast<size_t>(index)];
    list.erase(list.begin() + index);
    return value;
}

}  // namespace

ItemVisualContract* SimpleGenerator::GetItemVisual(unsigned entityId) {
    return BoardController::GetItemVisual(entityId);
}

// The one place where kind and look are matched to each other; planting, filling, dyeing and
// restoring come through here. The look passed in is a wish: stage, chicken time and final kind
// can change it, so callers must not assume the piece holds exactly what they asked for.
void SimpleGenerator::SetItemIndexAndType(BoardItem* piece, int kind, BoardItem::ItemSpecialType special, bool chess) {
    if (piece == nullptr) return;
    if (VeyRound::IsBonusStage()) {
        // Chess rows keep their pattern, with only kind 2 turned into 0. Other pieces go through
        // the random mapping, which would break up a pattern.
        const int mapped = chess ? (kind == 2 ? 0 : kind) : MappingBonusStageItemIndex(kind);
        piece->kind = mapped;
        if (mapped == 0 && special == BoardItem::Plain) {
            piece->special = BoardItem::Gold;
            return;
        }
    } else {
        piece->kind = kind;
    }
    // Tests piece->kind rather than the argument, because the bonus stage may have mapped it.
    if (chickenTime && piece->kind == 0 && special == BoardItem::Plain) {
        piece->special = BoardItem::Crazy;
    } else if ((special == BoardItem::Crazy || special == BoardItem::Gold) && piece->kind != 0) {
        // Crazy and gold looks belong to kind 0 alone.
        piece->special = BoardItem::Plain;
    } else {
        piece->special = special;
    }
}

// Kinds 1, 3 and 4 become 0 for 13 of 32 values, about 41 percent of the time, and otherwise stay.
// Other kinds become 0 at once.
int SimpleGenerator::MappingBonusStageItemIndex(int kind) {
    if (kind == 1 || kind == 3 || kind == 4) return (Rand() & 31) < 13 ? 0 : kind;
    return 0;
}

// Starts from the item numbers 1 to configured and removes random ones until kindsInPlay are left:
// 9 configured and 6 in play means 3 removals. It must run after kindsInPlay has its final value.
void SimpleGenerator::RandSet() {
    const VeyGameConfig* config = VeyRound::Config();
    const int configured = config != nullptr ? static_cast<int>(config->items.size()) : 0;
    kindSet.clear();
    for (int i = 1; i <= configured; ++i) kindSet.push_back(i);
    for (int extra = configured - kindsInPlay; extra > 0 && !kindSet.empty(); --extra) DrawFrom(kindSet);
}

// Prepares a whole round board: number of kinds, set of items, pieces, list of moves, then
// entities. The pieces come from the tutorial file, the recorder or a new deal.
void SimpleGenerator::RandBoard() {
    const Player* player = SignedInPlayer();
    const VeyGameConfig* config = VeyRound::Config();
    if (player == nullptr) {
        kindsInPlay = 7;
    } else if (VeyRound::IsBonusStage()) {
        kindsInPlay = 5;
    } else {
        kindsInPlay = config != nullptr ? config->GetInitItemNum(static_cast<int>(player->GetAchValue(3)),
                                                                 static_cast<int>(player->GetAchValue(4)))
                                        : 7;
    }
    const int configured = config != nullptr ? static_cast<int>(config->items.size()) : 0;
    if (configured > BoardItemEntityCreator::kMaxKinds) {
        ubxDebug("SimpleGenerator: %d item kinds configured, at most %d are supported\n", configured,
                 BoardItemEntityCreator::kMaxKinds);
    }
    // Kinds that have no item in the table have no look.
    if (configured > 0) kindsInPlay = std::min(kindsInPlay, std::min(configured, BoardItemEntityCreator::kMaxKinds));
    RandSet();
    UserGameVO& values = VeyRound::Values();
    const bool tutorial = values.tutorial != 0;
    if (tutorial && !values.roundPets.empty()) {
        LoadDefaultBoard();
    } else {
        if (sGameMode == 2) {
            RemainBoard();
            // Resuming is used up here, so the next board in the same process is dealt afresh.
            sGameMode = 0;
        } else if (sGameMode == 0) {
            DealNewBoard();
            // With chess rows set, InitBoard has already placed the specials and built the move
            // list before it hid the pattern. Doing either again would add specials twice or list
            // the moves of the covering pieces.
            if (!ChessRowsSet()) InitSpecialBoard();
        }
        if (!ChessRowsSet()) {
            ComputeActiveCnt();
            CheckAliveCell();
        }
    }
    // A dealt board with partial chess rows got its entities inside InitBoard, which needs them
    // earlier.
    if (tutorial || chessRows == 0 || chessRows >= board->rows) GenerateAllItemEntity();
}

// Returns false after kDeals failed deals; the last board then stays in place, completed with kind
// 0.
bool SimpleGenerator::DealNewBoard() {
    for (int deal = 0; deal < kDeals; ++deal) {
        if (InitBoard()) return true;
        ubxDebug("SimpleGenerator: every kind makes a line somewhere; dealing again\n");
    }
    return false;
}

// Each field codes one piece. Below 10 it is the kind plus one: 3 gives kind 2, and 0 gives an
// empty cell. From 10 on, the tens give the look of a kind 0 piece: 40 gives look 4.
void SimpleGenerator::LoadDefaultBoard() {
    CsvStream csv;
    if (csv.Open("Config/DefaultBoard.csv") == 0) return;
    csv.ReadLine();
    for (int r = 0; r < board->rows; ++r) {
        if (csv.ReadLine() == 0) break;
        // A line with 6 separators has 7 fields, hence the <= in the second test. Cells beyond a
        // short line are not touched.
        for (int c = 0; c < board->cols && c <= csv.GetSeparatorCount(); ++c) {
            int value = 0;
            csv.QueryIntValue(c, value);
            BoardItem* piece = board->GetItem(r, c);
            if (value < 10) {
                SetItemIndexAndType(piece, std::max(-1, value - 1), BoardItem::Plain, false);
            } else if (value / 10 <= BoardItem::GoldBomb) {
                SetItemIndexAndType(piece, 0, static_cast<BoardItem::ItemSpecialType>(value / 10), false);
            } else {
                ubxDebug("SimpleGenerator: default board value %d at (%d, %d) is no piece\n", value, r, c);
                SetItemIndexAndType(piece, 0, BoardItem::Plain, false);
            }
        }
    }
    // The line after the board rows may name one move to hint at, with its row and column in
    // fields 1 and 2. Without that line the move lists are left as they were.
    if (csv.ReadLine() == 0) {
        csv.Close();
        return;
    }
    int row = -1;
    int col = -1;
    csv.QueryIntValue(1, row);
    csv.QueryIntValue(2, col);
    csv.Close();
    if (!board->Contains(row, col)) {
        ubxDebug("SimpleGenerator: default board hint (%d, %d) is off the board\n", row, col);
        return;
    }
    // CheckAliveCell does not run for this board, so the hint becomes the only entry in the move
    // list.
    moveCells.clear();
    unlockMoveCells.clear();
    const Board::AliveCell hint{{row, col}, Board::Right};
    moveCells.push_back(hint);
    // Null when the hint is in the last column; the hint then stays out of the unlocked list.
    const BoardItem* right = board->GetItem(row, col + 1);
    if (board->GetItem(row, col)->lock == BoardItem::Free && right != nullptr && right->lock == BoardItem::Free) {
        unlockMoveCells.push_back(hint);
    }
}

// Clears the kinds, lays a pattern or planted blocks, then fills the cells still at -1. Returns
// false if some cell could not avoid a line, which makes DealNewBoard try again.
bool SimpleGenerator::InitBoard() {
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) board->GetItem(r, c)->kind = -1;
    }
    if (VeyRound::IsBonusStage()) {
        GenerateChessRow(std::min(7, board->rows));
    } else if (ChessRowsSet()) {
        GenerateChessRow(chessRows);
    } else {
        RandInitialBlocks();
    }
    bool clean = true;
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            if (!RandInitPos(r, c)) clean = false;
        }
    }
    if (!clean) {
        // Out of deals: the cells that are left take kind 0 and the board holds a line.
        for (int r = 0; r < board->rows; ++r) {
            for (int c = 0; c < board->cols; ++c) {
                BoardItem* piece = board->GetItem(r, c);
                if (piece->kind == -1) SetItemIndexAndType(piece, 0, piece->special, false);
            }
        }
        return false;
    }
    // The order matters here. Specials go on first, because ResetChessBoard keeps the kind of
    // pieces that are not Plain. Entities must exist before RandBoardItemByRow updates their
    // visuals. Moves are listed and kinds saved while the pattern is still there; only then do
    // random pieces cover it until TriggerChessBoard brings it back.
    if (ChessRowsSet()) {
        InitSpecialBoard();
        GenerateAllItemEntity();
        ComputeActiveCnt();
        CheckAliveCell();
        SaveChessBoard();
        ResetChessBoard(chessRows);
        RandBoardItemByRow(chessRows);
    }
    return true;
}

// Each block gets a kind of its own, so there are at most kindsInPlay blocks, however many the
// config asks for.
void SimpleGenerator::RandInitialBlocks() {
    const Player* player = SignedInPlayer();
    const VeyGameConfig* config = VeyRound::Config();
    int blocks = 0;
    if (player != nullptr && config != nullptr) {
        blocks = config->GetInitBlockNum(static_cast<int>(player->GetAchValue(3)), VeyRound::RandMod(100));
    }
    // Only the first block can be 5 long, and only when the last digit of the value is 9: 19 gives
    // 5, 20 gives 3.
    int length = player != nullptr && player->GetAchValue(4) % 10 == 9 ? 5 : 3;
    std::vector<int> kinds;
    for (int k = 0; k < kindsInPlay; ++k) kinds.push_back(k);
    while (blocks > 0 && !kinds.empty()) {
        RandSingleBlock(DrawFrom(kinds), length);
        length = 3;
        --blocks;
    }
}

// Draws random places until one can hold a line that is a single swap short. Nothing is written
// until a gap and a free neighbour are found, so failed attempts leave the board unchanged.
bool SimpleGenerator::RandSingleBlock(int kind, int length) {
    for (int attempt = 0; attempt < kBlockTries; ++attempt) {
        BlockInfo block;
        if (!RandBoardBlockInfo(block, length)) break;
        block.kind = kind;
        const std::vector<int> filled = VerifyInitalBlock(block);
        bool placed = false;
        if (filled.empty()) {
            placed = SetBlockInfoMovePos(block, -1);
        } else if (filled.size() == 1) {
            placed = SetBlockInfoMovePos(block, filled[0]);
        }
        if (placed) {
            SetBlockInfo(block);
            return true;
        }
    }
    ubxDebug("SimpleGenerator: no room for a move block of %d (kind %d); skipped\n", length, kind);
    return false;
}

bool SimpleGenerator::RandBoardBlockInfo(BlockInfo& block, int length) {
    block.length = length;
    block.direction = VeyRound::RandMod(2);
    // The block's start stays one cell short of the far edge.
    if (block.direction == 1) {
        // A board exactly as wide as the block is refused, which also keeps RandMod from getting
        // 0. With 7 columns and length 5, the start is column 0 or 1.
        if (board->cols - length <= 0 || board->rows <= 0) return false;
        block.row = VeyRound::RandMod(board->rows);
        block.col = VeyRound::RandMod(board->cols - length);
    } else {
        if (board->rows - length <= 0 || board->cols <= 0) return false;
        block.row = VeyRound::RandMod(board->rows - length);
        block.col = VeyRound::RandMod(board->cols);
    }
    return true;
}

// Returns offsets within the block, not board positions, so a single entry can be passed on
// directly as the gap.
std::vector<int> SimpleGenerator::VerifyInitalBlock(const BlockInfo& block) const {
    std::vector<int> filled;
    for (int i = 0; i < block.length; ++i) {
        const int r = block.row + (block.direction == 0 ? i : 0);
        const int c = block.col + (block.direction == 1 ? i : 0);
        if (!VerifyInitalPos(r, c)) filled.push_back(i);
    }
    return filled;
}

// A cell off the board counts as occupied, so a block that would stick out is rejected by the same
// test.
bool SimpleGenerator::VerifyInitalPos(int row, int col) const {
    const BoardItem* piece = board->GetItem(row, col);
    return piece != nullptr && piece->kind == -1;
}

bool SimpleGenerator::IsInBlock(const BlockInfo& block, int row, int col) const {
    for (int i = 0; i < block.length; ++i) {
        if (row == block.row + (block.direction == 0 ? i : 0) && col == block.col + (block.direction == 1 ? i : 0)) {
            return true;
        }
    }
    return false;
}

// Chooses the gap and the piece beside it that will be swapped in. If the block has a kind, an
// empty neighbour is set to it; if the kind is -1, it is taken from a neighbour and the board is
// not changed. A given gap must be one the length allows.
bool SimpleGenerator::SetBlockInfoMovePos(BlockInfo& block, int gap) {
    std::vector<int> allowed;
    // The gap must not leave three equal pieces side by side, or the line would already be there.
    // With length 5, a gap at offset 1 would leave offsets 2 to 4 together, so only the middle
    // works; with length 4 both ends are out.
    if (block.length == 3) allowed = {0, 1, 2};
    if (block.length == 4) allowed = {1, 2};
    if (block.length == 5) allowed = {2};
    if (gap != -1) {
        if (std::find(allowed.begin(), allowed.end(), gap) == allowed.end()) return false;
        allowed = {gap};
    }
    while (!allowed.empty()) {
        const int candidate = DrawFrom(allowed);
        const int gr = block.row + (block.direction == 0 ? candidate : 0);
        const int gc = block.col + (block.direction == 1 ? candidate : 0);
        std::vector<int> types = {Board::Up, Board::Down, Board::Left, Board::Right};
        while (!types.empty()) {
            const Board::GPosition next = controller->GetNeighbor({gr, gc}, DrawFrom(types));
            BoardItem* neighbour = board->GetItem(next);
            // A neighbour inside the block is part of the line itself and cannot be the piece that
            // moves in.
            if (neighbour == nullptr || IsInBlock(block, next.row, next.col)) continue;
            if (block.kind == -1) {
                if (neighbour->kind != -1) {
                    block.kind = neighbour->kind;
                    block.gap = candidate;
                    return true;
                }
            } else if (neighbour->kind == -1) {
                SetItemIndexAndType(neighbour, block.kind, neighbour->special, false);
                block.gap = candidate;
                return true;
            }
        }
    }
    return false;
}

// Needs the gap and kind set by SetBlockInfoMovePos. The gap cell is skipped: it keeps its piece,
// or stays empty for the fill.
void SimpleGenerator::SetBlockInfo(const BlockInfo& block) {
    for (int i = 0; i < block.length; ++i) {
        if (i == block.gap) continue;
        BoardItem* piece =
            board->GetItem(block.row + (block.direction == 0 ? i : 0), block.col + (block.direction == 1 ? i : 0));
        if (piece != nullptr) SetItemIndexAndType(piece, block.kind, piece->special, false);
    }
}

// Prefers a kind that makes neither a line nor a move, so that moves come mainly from planted
// blocks. Second best is a kind that makes a move but no line. It returns false, with the cell
// still empty, only if each kind makes a line.
bool SimpleGenerator::RandInitPos(int row, int col) {
    BoardItem* piece = board->GetItem(row, col);
    if (piece == nullptr || piece->kind != -1) return true;
    std::vector<int> noLine;
    for (int k = 0; k < kindsInPlay; ++k) noLine.push_back(k);
    std::vector<int> untried = noLine;
    static const int kNeighbours[4] = {Board::Left, Board::Up, Board::Right, Board::Down};
    while (!untried.empty()) {
        const int kind = DrawFrom(untried);
        // The trial kind has to be on the board, since the controller's checks read it from there.
        piece->kind = kind;
        if (controller->CheckItemFromRow(row, col, kTrial, false) ||
            controller->CheckItemFromCol(row, col, kTrial, false)) {
            noLine.erase(std::remove(noLine.begin(), noLine.end(), kind), noLine.end());
            continue;
        }
        bool move = false;
        for (int type : kNeighbours) {
            const Board::GPosition next = controller->GetNeighbor({row, col}, type);
            if (controller->CanExchange(row, col, next.row, next.col, kTrial)) {
                move = true;
                break;
            }
        }
        if (!move) {
            piece->kind = -1;
            SetItemIndexAndType(piece, kind, piece->special, false);
            return true;
        }
    }
    piece->kind = -1;
    if (noLine.empty()) return false;
    // By now noLine holds just the kinds that open a move. If 1 and 3 of kinds 0 to 4 made a line,
    // the draw is among 0, 2 and 4.
    SetItemIndexAndType(piece, DrawFrom(noLine), piece->special, false);
    return true;
}

// A single special takes the first cell drawn. With a higher count, cells that already show the
// same special are drawn again, up to kBlockTries times, so that two rarely share a cell.
void SimpleGenerator::PlaceStartSpecial(BoardItem::ItemSpecialType special, int count) {
    for (int placed = 0; placed < count; ++placed) {
        BoardItem* piece = nullptr;
        for (int attempt = 0; attempt < kBlockTries; ++attempt) {
            piece = board->GetItem(VeyRound::RandMod(board->rows), VeyRound::RandMod(board->cols));
            if (count == 1 || piece->special != special) break;
        }
        if (piece == nullptr) return;
        piece->special = special;
    }
}

void SimpleGenerator::InitSpecialBoard() {
    UserGameVO& values = VeyRound::Values();
    if (!values.roundPets.empty() && (values.petBlockState == 0 || values.petBlockState == 1)) {
        // The configured row is clamped to the board, so a row of 20 on a board of 9 rows means
        // row 8.
        const int row = std::min(std::max(values.petBlockRow, 0), board->rows - 1);
        BoardItem* piece = board->GetItem(row, VeyRound::RandMod(board->cols));
        if (piece != nullptr && piece->special == BoardItem::Plain) {
            piece->special = BoardItem::PetBlock;
            // State 0 becomes 2 and state 1 becomes 3. If the drawn piece is not Plain the state
            // stays, and RandomPetBlock may still place the block later.
            values.petBlockState = values.petBlockState == 0 ? 2 : 3;
        }
    }
    const int prop = values.startProp;
    int smiles = 0;
    int bombs = 0;
    int ghosts = 0;
    switch (prop) {
        case 7:
            smiles = 1;
            break;
        case 8:
            smiles = 2;
            break;
        case 9:
            smiles = 3;
            break;
        case 11:
            bombs = 1;
            break;
        case 12:
            ghosts = 1;
            break;
        case 20:
            bombs = 2;
            break;
        default:
            // Other props are not handled here, and startProp keeps its value for them.
            return;
    }
    // The prop is used up, so a later board does not receive the same specials again.
    values.startProp = -1;
    PlaceStartSpecial(BoardItem::Smile, smiles);
    PlaceStartSpecial(BoardItem::Bomb, bombs);
    PlaceStartSpecial(BoardItem::Ghost, ghosts);
    values.SetcurrSmileCount(values.currSmileCount + smiles);
    values.SetcurrCrossBombCount(values.currCrossBombCount + bombs);
    if (ghosts > 0) {
        values.SetcurrDropSpecialItemCount(values.currDropSpecialItemCount + ghosts);
        SecurityFlowUtil::Instance()->AddAddTimeItem4Count(ghosts);
    }
}

// Places the pet block on a board that is already shown. From state 2 on it does nothing.
void SimpleGenerator::RandomPetBlock() {
    UserGameVO& values = VeyRound::Values();
    if (values.tutorial != 0 || values.roundPets.empty() || values.petBlockState >= 2) return;
    const int row = std::min(std::max(values.petBlockRow, 0), board->rows - 1);
    const int col = VeyRound::RandMod(board->cols);
    BoardItem* piece = board->GetItem(row, col);
    if (piece != nullptr && piece->special == BoardItem::Plain) piece->special = BoardItem::PetBlock;
    // The state moves on even if the drawn piece was not Plain, so there is one attempt only.
    values.petBlockState = values.petBlockState == 0 ? 2 : 3;
    if (piece != nullptr) SendDataSet(row, col);
}

// Looks only right and down, so each pair of neighbours is tested once.
void SimpleGenerator::ComputeActiveCnt() {
    moveCount = 0;
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            if (controller->CanExchange(r, c, r, c + 1, kTrial)) ++moveCount;
            if (controller->CanExchange(r, c, r + 1, c, kTrial)) ++moveCount;
        }
    }
}

// An entry in the unlocked list is also in the full one, so the unlocked lists are subsets.
void SimpleGenerator::AddAlive(std::vector<Board::AliveCell>& all, std::vector<Board::AliveCell>& unlocked, int row,
                               int col, Board::NeighborType type, bool free) {
    const Board::AliveCell cell{{row, col}, type};
    all.push_back(cell);
    if (free) unlocked.push_back(cell);
}

// Rebuilds all six lists from the board as it stands, so it has to run again after pieces change.
// A move entry holds the cell of the piece to be moved and the direction it goes.
void SimpleGenerator::CheckAliveCell() {
    moveCells.clear();
    bombCells.clear();
    specialDropCells.clear();
    unlockMoveCells.clear();
    unlockBombCells.clear();
    unlockSpecialDropCells.clear();
    const int dropType = VeyRound::Values().dropSpecialType;
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            const BoardItem* piece = board->GetItem(r, c);
            const bool free = piece->lock == BoardItem::Free;
            // Tested before IsBomb, so a bomb whose look is also the drop type is listed once, as
            // a special drop.
            if (piece->special == dropType) {
                AddAlive(specialDropCells, unlockSpecialDropCells, r, c, Board::NotAdjacent, free);
            } else if (piece->IsBomb()) {
                AddAlive(bombCells, unlockBombCells, r, c, Board::NotAdjacent, free);
            }
            bool atThis = false;
            bool atLower = false;
            const BoardItem* lower = board->GetItem(r + 1, c);
            if (controller->CanExchange(r, c, r + 1, c, kTrial, &atThis, &atLower)) {
                // The neighbour is read only after CanExchange has agreed, so it is not touched
                // for a pair that reaches past the edge. A single lock on either piece keeps the
                // move out of the unlocked list.
                const bool bothFree = free && lower->lock == BoardItem::Free;
                // The line forms at the upper cell, so the piece that moves is the lower one,
                // going up.
                if (atThis) AddAlive(moveCells, unlockMoveCells, r + 1, c, Board::Up, bothFree);
                if (atLower) AddAlive(moveCells, unlockMoveCells, r, c, Board::Down, bothFree);
            }
            bool rightThis = false;
            bool atRight = false;
            const BoardItem* right = board->GetItem(r, c + 1);
            if (controller->CanExchange(r, c, r, c + 1, kTrial, &rightThis, &atRight)) {
                const bool bothFree = free && right->lock == BoardItem::Free;
                if (rightThis) AddAlive(moveCells, unlockMoveCells, r, c + 1, Board::Left, bothFree);
                // A cell already listed for moving down is not listed again for moving right, so
                // it does not count double in the random pick for that.
                if (atRight && !atLower) AddAlive(moveCells, unlockMoveCells, r, c, Board::Right, bothFree);
            }
        }
    }
}

// The list must not be empty; both callers test that first.
Board::AliveCell SimpleGenerator::Pick(const std::vector<Board::AliveCell>& cells) {
    return cells[static_cast<size_t>(VeyRound::RandMod(static_cast<int>(cells.size())))];
}

// Moves come before bombs and bombs before special drops. With none of them the result is cell
// (-1, -1), which callers must check before using it.
Board::AliveCell SimpleGenerator::GetAliveCell() {
    if (!moveCells.empty()) return Pick(moveCells);
    if (!bombCells.empty()) return Pick(bombCells);
    if (!specialDropCells.empty()) return Pick(specialDropCells);
    return NoCell();
}

Board::AliveCell SimpleGenerator::GetUnlockAliveCell() {
    if (!unlockMoveCells.empty()) return Pick(unlockMoveCells);
    if (!unlockBombCells.empty()) return Pick(unlockBombCells);
    if (!unlockSpecialDropCells.empty()) return Pick(unlockSpecialDropCells);
    return NoCell();
}

// Looks only at cells a move starts from; bombs and special drops do not count.
bool SimpleGenerator::IsAliveCell(const Board::GPosition& cell) {
    return std::any_of(moveCells.begin(), moveCells.end(),
                       [&cell](const Board::AliveCell& a) { return a.cell == cell; });
}

// Uncovers the saved pattern. Setting chessRows to 0 ends the chess phase, so a second call
// changes nothing on the board.
void SimpleGenerator::TriggerChessBoard() {
    if (ChessRowsSet()) {
        ResetChessBoard(chessRows);
        LoadChessBoard(chessRows);
    }
    chessRows = 0;
}

void SimpleGenerator::GenerateChessRow(int rows) {
    rows = std::min(std::max(rows, 0), board->rows);
    const int a = VeyRound::IsBonusStage() ? 0 : VeyRound::RandMod(kindsInPlay);
    int b = VeyRound::RandMod(kindsInPlay);
    if (VeyRound::IsBonusStage()) {
        int draws = 0;
        // A chess piece of kind 2 is turned into 0, so with 0 or 2 as the second kind both colours
        // would be the same. After 20 redraws kind 1 is taken.
        while (b == 0 || b == 2) {
            if (draws == 20) {
                b = 1;
                break;
            }
            b = VeyRound::RandMod(kindsInPlay);
            ++draws;
        }
    } else {
        // The limit ends the loop even when only one kind is in play and b can never differ from
        // a.
        for (int draws = 0; b == a && draws < 20; ++draws) b = VeyRound::RandMod(kindsInPlay);
    }
    for (int r = board->rows - rows; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            BoardItem* piece = board->GetItem(r, c);
            // Colours alternate by cell index, which gives a checkerboard when the column count is
            // odd. With 7 columns, cell (0, 0) has index 0 and the one below it index 7, so they
            // differ.
            SetItemIndexAndType(piece, (r * board->cols + c) % 2 == 1 ? b : a, piece->special, true);
        }
    }
}

// Stores only kinds, row by row for the whole board; LoadChessBoard finds them with r * cols + c,
// so the two orders must match.
void SimpleGenerator::SaveChessBoard() {
    savedChessBoard.clear();
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) savedChessBoard.push_back(board->GetItem(r, c)->kind);
    }
}

void SimpleGenerator::ResetChessBoard(int rows) {
    rows = std::min(std::max(rows, 0), board->rows);
    for (int r = board->rows - rows; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            BoardItem* piece = board->GetItem(r, c);
            // Pieces with a special look keep their kind, and RandInitPos then leaves them alone
            // because they are not empty.
            if (piece->special == BoardItem::Plain) piece->kind = -1;
        }
    }
}

// Gives an existing entity the sprite of its piece's current kind, so it must come after the kind
// is set. Without a visual, a creator or an entry for the kind, the old look stays.
void SimpleGenerator::ShowNormal(BoardItem* piece) {
    ItemVisualContract* visual = GetItemVisual(piece->entityId);
    std::int32_t itemId = 0;
    std::int32_t fileId = -1;
    if (visual == nullptr || creator == nullptr || !creator->GetItemVisualInfo(piece->kind, itemId, fileId)) return;
    visual->SetSpriteFile(fileId);
    visual->PlayAnim("normal");
}

void SimpleGenerator::SendDataSet(int row, int col) {
    Board::GPosition cell(row, col);
    VeyRound::PostToEntity(board->GetItem(row, col)->entityId, kEvtItemDataSet, &cell);
}

// Refills the lower rows on entities that already exist, which is why each cell gets a new sprite
// and a data event instead of a new entity.
void SimpleGenerator::RandBoardItemByRow(int rows) {
    rows = std::min(std::max(rows, 0), board->rows);
    for (int r = board->rows - 1; r >= board->rows - rows; --r) {
        for (int c = 0; c < board->cols; ++c) {
            // If each kind would make a line the cell takes kind 0, since it may not stay empty.
            if (!RandInitPos(r, c)) SetItemIndexAndType(board->GetItem(r, c), 0, board->GetItem(r, c)->special, false);
            ShowNormal(board->GetItem(r, c));
            SendDataSet(r, c);
        }
    }
}

// Puts the saved kinds back into the lower rows. With 9 rows in all and 4 to load, rows 5 to 8 are
// restored, while rows 0 to 4 keep their pieces and only have their data sent again.
void SimpleGenerator::LoadChessBoard(int rows) {
    rows = std::min(std::max(rows, 0), board->rows);
    for (int r = board->rows - 1; r >= board->rows - rows; --r) {
        for (int c = 0; c < board->cols; ++c) {
            BoardItem* piece = board->GetItem(r, c);
            const size_t at = static_cast<size_t>(r * board->cols + c);
            // A cell outside the saved list becomes empty, which also covers the case that nothing
            // was saved.
            piece->kind = at < savedChessBoard.size() ? savedChessBoard[at] : -1;
            ShowNormal(piece);
            SendDataSet(r, c);
        }
    }
    for (int r = 0; r < board->rows - rows; ++r) {
        for (int c = 0; c < board->cols; ++c) SendDataSet(r, c);
    }
}

}  // namespace VeyGame
