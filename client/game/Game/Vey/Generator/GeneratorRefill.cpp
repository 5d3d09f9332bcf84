// Refill after a patch, drops, the opening fly-in and the piece changes of pet skills.
#include <algorithm>

#include "BoardController.h"
#include "BoardItemEntityCreator.h"
#include "Bullet_Data.h"
#include "ItemAction.h"
#include "ItemVisualContract.h"
#include "Random.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "SimpleGenerator.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr int kTrial = BoardController::kTrialKey;
constexpr float kDropTime = 0.2f;
constexpr float kDropAcceleration = 0.8f;
constexpr float kEnterTime = 0.2f;
constexpr float kEnterOffset = 250.0f;

// Without a config every cell maps to the default point, so callers need no null check of their
// own.
Talum::Vec2D<float> World(int row, int col) {
    const VeyGameConfig* config = VeyRound::Config();
    if (config == nullptr) return {};
    const auto point = config->GridToWorld(row, col);
    return Talum::Vec2D<float>(point.first, point.second);
}

int DrawIndex(int size) { return VeyRound::RandMod(size); }

// Draws without replacement, which is what makes the retry loops in this file end. The list must
// hold at least one entry; callers test for that first.
template <class T>
T DrawFrom(std::vector<T>& list) {
    const int index = DrawIndex(static_cast<int>(list.size()));
    T value = list[static_cast<size_t>(index)];
    list.erase(list.begin() + index);
    return value;
}

// Bombs and ghosts are left out both when pieces are dyed and when a random cell is drawn for the
// smile ray.
bool IsDyeProof(const BoardItem* piece) { return piece->IsBomb() || piece->special == BoardItem::Ghost; }

}  // namespace

// Compacts each column downwards and opens new cells at its top. With 5 rows and the patch at rows
// 2 and 3, row 4 stays, row 1 moves to 3, row 0 to 2, and write ends at 1. Rows 0 and 1 become
// fresh pieces, columns gets 1 and dropTopRow gets 3. Both results are needed later: columns by
// GenerateNewItems for filling, dropTopRow by DropItems for the animation.
void SimpleGenerator::DropNewItems(std::map<int, int>& columns, std::vector<NewItemData>& cells, int patch) {
    // A value of -1 marks a column that lost nothing, and the loops that count down from it then
    // do not run.
    dropTopRow.assign(static_cast<size_t>(board->cols), -1);
    for (int c = 0; c < board->cols; ++c) {
        int write = board->rows - 1;
        int lowestErased = -1;
        for (int r = board->rows - 1; r >= 0; --r) {
            BoardItem* piece = board->GetItem(r, c);
            // A piece in no patch has joined at -1, so a patch of -1 must match nothing; otherwise
            // the resting pieces would be erased.
            if (piece->joined == patch && patch != -1) {
                if (lowestErased == -1) lowestErased = r;
                continue;
            }
            // The whole piece is copied, entity id included, so its visual follows it to the new
            // row. The cell it came from is overwritten later, by a higher piece or by a fresh
            // one.
            if (write != r) *board->GetItem(write, c) = *piece;
            --write;
        }
        dropTopRow[static_cast<size_t>(c)] = lowestErased;
        // A full column gets no entry in columns, so the fill and the pet block draw pass over it.
        if (write < 0) continue;
        for (int r = write; r >= 0; --r) {
            BoardItem* fresh = board->GetItem(r, c);
            *fresh = BoardItem();
            fresh->fastPowerFlag = fastPower;
            cells.push_back({r, c, -1});
        }
        columns[c] = write;
    }
}

// Runs in a fixed order: open the cells, place a pending special, plant a move if the board is
// short of them, then fill what is still without a kind. The early steps recognise new cells by
// kind -1, so none of them can come after the fill.
void SimpleGenerator::GenerateNewItems(int patch) {
    std::map<int, int> columns;
    std::vector<NewItemData> cells;
    DropNewItems(columns, cells, patch);
    UserGameVO& values = VeyRound::Values();
    // Mode 1 was left pending by DropSpecialItem. The special goes on a new cell that has no kind
    // yet, and the fill below passes that special on when it sets the kind.
    if (specialDropMode == 1) {
        const Board::GPosition at = GetSpecialItemPos();
        BoardItem* piece = board->GetItem(at);
        if (piece != nullptr) piece->special = static_cast<BoardItem::ItemSpecialType>(values.dropSpecialType);
        VeyRound::PostToEntity(roundEntity, kEvtSpecialItemDropped);
        specialDropMode = 0;
    }
    // Counted once, before any new cell has a kind. The same number decides below both whether to
    // plant a move and how strict the fill is; planting does not update it.
    const int moves = GetChangePosNum();
    // Planting is skipped if a line already stands on the board, since that line will be removed
    // and bring another refill.
    if (!VerifyJoinBoard() && moves < 3 && !cells.empty()) {
        BlockInfo block;
        if (RandItemsBlockInfo(block, cells)) {
            // The block arrives with kind -1, which asks for the kind of a piece that already lies
            // beside it. If the block is column 2, rows 0 to 2, with the gap at row 1 and a kind 4
            // piece at row 1, column 3, rows 0 and 2 become kind 4 and one swap completes the
            // line.
            if (!SetBlockInfoMovePos(block, -1)) {
                // No neighbour had a kind to borrow, so a random one is set, and the second call
                // writes it into an empty neighbour instead.
                block.kind = VeyRound::RandMod(kindsInPlay);
                SetBlockInfoMovePos(block, -1);
            }
            SetBlockInfo(block);
        } else {
            // No three new cells lie in a row. All new cells then take the kind of one piece that
            // touches them, and the fill below leaves them alone because their kind is no longer
            // -1.
            Board::GPosition at;
            int kind = -2;
            if (RandConditionPos(cells, at, kind)) {
                for (const auto& cell : cells) {
                    BoardItem* piece = board->GetItem(cell.row, cell.col);
                    SetItemIndexAndType(piece, kind, piece->special, false);
                }
            }
        }
    }
    int petColumn = -1;
    // State 1 means a pet block is waiting for a refill. The column is drawn only from those with
    // new cells, so no surviving piece is turned into a pet block.
    if (values.tutorial == 0 && !values.roundPets.empty() && values.petBlockState == 1 && !columns.empty()) {
        auto it = columns.begin();
        std::advance(it, VeyRound::RandMod(static_cast<int>(columns.size())));
        petColumn = it->first;
    }
    for (const auto& column : columns) {
        const int c = column.first;
        const int top = column.second;
        for (int r = top; r >= 0; --r) {
            // With fewer than four moves, a new piece only has to avoid a line and may open
            // further moves. From four moves on, kinds that would open another move are avoided
            // too.
            if (moves < 4) {
                InitUnJoinPos(r, c);
            } else {
                InitUnExchangablePos(r, c);
            }
        }
        if (c == petColumn) {
            // Picks one of the top three rows, but only among the new cells: top 5 gives rows 0 to
            // 2, top 1 gives rows 0 to 1, top 0 gives row 0.
            BoardItem* piece = board->GetItem(VeyRound::RandMod(std::min(top, 2) + 1), c);
            piece->special = BoardItem::PetBlock;
            // Leaving state 1 keeps the next refill from adding another pet block.
            values.petBlockState = 3;
            SecurityFlowUtil::Instance()->AddRoundAnimalCount(1);
        }
    }
}

// Counts moves with little overlap: a cell starts at most one pair, right before down, and a cell
// already taken as a partner starts none. A piece that can swap both right and down counts once
// here but twice in ComputeActiveCnt.
int SimpleGenerator::GetChangePosNum() {
    std::vector<char> open(static_cast<size_t>(board->rows * board->cols), 1);
    int count = 0;
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            if (!open[static_cast<size_t>(r * board->cols + c)]) continue;
            // Relies on CanExchange refusing a partner off the board. For the last column, c + 1
            // would otherwise mark the first cell of the next row.
            if (controller->CanExchange(r, c, r, c + 1, kTrial)) {
                ++count;
                open[static_cast<size_t>(r * board->cols + c + 1)] = 0;
            } else if (controller->CanExchange(r, c, r + 1, c, kTrial)) {
                ++count;
                open[static_cast<size_t>((r + 1) * board->cols + c)] = 0;
            }
        }
    }
    return count;
}

bool SimpleGenerator::VerifyJoinBoard() {
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            if (controller->CheckItemFromRow(r, c, kTrial, false) ||
                controller->CheckItemFromCol(r, c, kTrial, false)) {
                return true;
            }
        }
    }
    return false;
}

// Looks for three new cells in a row or column, trying each new cell once as the top or left end,
// so no such triple is missed. Direction 0 runs down and 1 runs right. Cells off the board fail
// VerifyInitalPos and rule the direction out.
bool SimpleGenerator::RandItemsBlockInfo(BlockInfo& block, const std::vector<NewItemData>& cells) {
    std::vector<NewItemData> left = cells;
    while (!left.empty()) {
        const NewItemData cell = DrawFrom(left);
        std::vector<int> directions = {0, 1};
        while (!directions.empty()) {
            const int direction = DrawFrom(directions);
            bool empty = true;
            for (int i = 0; i < 3 && empty; ++i) {
                empty = !VerifyInitalPos(cell.row + (direction == 0 ? i : 0), cell.col + (direction == 1 ? i : 0))
                            ? false
                            : true;
            }
            if (empty) {
                block = BlockInfo();
                block.row = cell.row;
                block.col = cell.col;
                block.direction = direction;
                block.length = 3;
                // Kind -1 leaves the choice to SetBlockInfoMovePos, which takes it from a
                // neighbour.
                block.kind = -1;
                return true;
            }
        }
    }
    return false;
}

// Finds a new cell that touches a piece with a kind. On entry, kind -2 accepts whatever is found
// and stores it in kind; another value must be matched exactly. On failure both outputs keep their
// values.
bool SimpleGenerator::RandConditionPos(const std::vector<NewItemData>& cells, Board::GPosition& out, int& kind) {
    std::vector<NewItemData> left = cells;
    while (!left.empty()) {
        const NewItemData cell = DrawFrom(left);
        std::vector<int> types = {Board::Up, Board::Down, Board::Left, Board::Right};
        while (!types.empty()) {
            const Board::GPosition next = controller->GetNeighbor({cell.row, cell.col}, DrawFrom(types));
            const BoardItem* piece = board->GetItem(next);
            // Neighbours off the board and other new cells have no kind to offer.
            if (piece == nullptr || piece->kind == -1) continue;
            if (kind == -2 || piece->kind == kind) {
                kind = piece->kind;
                out = {cell.row, cell.col};
                return true;
            }
        }
    }
    return false;
}

// Tries the kinds in random order until one passes the test. The trial kind is written into the
// board itself, because the controller's checks read the board. Cells that already have a kind,
// such as a planted block, return at once and stay as they are.
template <class Fits>
void SimpleGenerator::ChooseNewKind(int row, int col, Fits fits, const char* failure) {
    BoardItem* piece = board->GetItem(row, col);
    if (piece == nullptr || piece->kind != -1) return;
    std::vector<int> kinds;
    for (int k = 0; k < kindsInPlay; ++k) kinds.push_back(k);
    while (!kinds.empty()) {
        const int kind = DrawFrom(kinds);
        piece->kind = kind;
        if (fits()) {
            piece->kind = -1;
            SetItemIndexAndType(piece, kind, piece->special, false);
            return;
        }
    }
    // No kind passed, so the cell takes a random one; it must not stay at -1, or it would remain
    // without a piece.
    if (failure != nullptr) ubxDebug("%s", failure);
    piece->kind = -1;
    SetItemIndexAndType(piece, VeyRound::RandMod(kindsInPlay), piece->special, false);
}

// The looser rule: only a finished line through the cell rejects a kind. It passes no message, so
// falling back to a random kind is silent.
void SimpleGenerator::InitUnJoinPos(int row, int col) {
    ChooseNewKind(
        row, col,
        [this, row, col] {
            return !controller->CheckItemFromRow(row, col, kTrial, false) &&
                   !controller->CheckItemFromCol(row, col, kTrial, false);
        },
        nullptr);
}

// The stricter rule: a kind is rejected as soon as the piece could be swapped with a neighbour for
// a line.
void SimpleGenerator::InitUnExchangablePos(int row, int col) {
    ChooseNewKind(
        row, col, [this, row, col] { return controller->GetExchangableNeighbor(row, col, kTrial) == 0; },
        "Cannot found unexchangable pos!!!\n");
}

// Mode 2 chooses among resting Plain pieces; other modes choose among cells without a kind. The
// second case only finds something between DropNewItems and the fill.
Board::GPosition SimpleGenerator::GetSpecialItemPos() {
    std::vector<Board::GPosition> candidates;
    if (specialDropMode == 2) {
        for (int c = 0; c < board->cols; ++c) {
            for (int r = board->rows - 1; r >= 0; --r) {
                const BoardItem* piece = board->GetItem(r, c);
                if (piece->joined == -1 && piece->special == BoardItem::Plain) candidates.push_back({r, c});
            }
        }
    } else {
        for (int r = 0; r < board->rows; ++r) {
            for (int c = 0; c < board->cols; ++c) {
                if (board->GetItem(r, c)->kind == -1) candidates.push_back({r, c});
            }
        }
    }
    if (candidates.empty()) return {0, 0};
    return candidates[static_cast<size_t>(DrawIndex(static_cast<int>(candidates.size())))];
}

void SimpleGenerator::DropSpecialItem() {
    // Half of the calls turn a piece on the board at once (mode 2). The others stay pending as
    // mode 1 until GenerateNewItems places the special on a new cell.
    specialDropMode = (Rand() & 1) != 0 ? 2 : 1;
    UserGameVO& values = VeyRound::Values();
    // Counted when the drop is ordered, in both modes, so GenerateNewItems does not count it
    // again.
    values.SetcurrDropSpecialItemCount(values.currDropSpecialItemCount + 1);
    if (specialDropMode != 2) return;
    const Board::GPosition at = GetSpecialItemPos();
    BoardItem* piece = board->GetItem(at);
    // Cleared only after GetSpecialItemPos, which reads the mode to choose its candidates.
    specialDropMode = 0;
    if (piece == nullptr) return;
    piece->special = static_cast<BoardItem::ItemSpecialType>(values.dropSpecialType);
    int payload[3] = {at.row, at.col, static_cast<int>(piece->entityId)};
    VeyRound::PostToEntityManager(kEvtSpecialItemPlaced, payload);
}

// Marks each piece from the lowest erased row upwards, both survivors that moved down and new
// ones. Pieces below that row did not move and stay usable.
void SimpleGenerator::LockDropItemsOfPatch() {
    for (int c = 0; c < board->cols && c < static_cast<int>(dropTopRow.size()); ++c) {
        for (int r = dropTopRow[static_cast<size_t>(c)]; r >= 0; --r) board->GetItem(r, c)->busy = true;
    }
}

// Turns the columns prepared by DropNewItems into drop actions, so it depends on dropTopRow from
// the same refill. The return value is the number of actions the entities accepted, not the number
// posted.
int SimpleGenerator::DropItems(int patch) {
    LockDropItemsOfPatch();
    std::vector<Board::GPosition> attachable;
    int taken = 0;
    for (int c = 0; c < board->cols && c < static_cast<int>(dropTopRow.size()); ++c) {
        int k = 3;
        for (int r = dropTopRow[static_cast<size_t>(c)]; r >= 0; --r) {
            BoardItem* piece = board->GetItem(r, c);
            int startRow = r;
            // Entity id 0 is how a new piece is told from a survivor, which brought its entity
            // along.
            if (piece->entityId == 0) {
                if (creator != nullptr) piece->entityId = creator->GenerateEntity(piece->kind);
                // New pieces start above the board, two rows apart, so that they fall as a chain.
                // The lowest starts at row -5, the next at -7, then -9.
                startRow = -2 - k;
                k += 2;
                // Only new pieces with these looks may receive a coin, dye or lock; others, such
                // as pet blocks and ghosts, are not offered.
                if (piece->special == BoardItem::Plain || piece->special == BoardItem::Smile ||
                    piece->special == BoardItem::Crazy || piece->special == BoardItem::Gold ||
                    piece->special == BoardItem::GoldSmile) {
                    attachable.push_back({r, c});
                }
                piece->generation = generation;
            }
            // A piece already claimed by a patch gets no drop action, though a new one has its
            // entity by now.
            if (piece->joined != -1) continue;
            ItemDropAction action;
            action.entityId = piece->entityId;
            action.patch = patch;
            action.cell = {r, c};
            action.SetRoad(World(startRow, c), World(r, c), kDropTime, kDropAcceleration);
            VeyRound::PostToEntity(piece->entityId, kEvtItemActionGot, &action);
            // The flag is read straight after the post, so the entity has to handle the action
            // during the call.
            if (action.taken) ++taken;
        }
    }
    if (!attachable.empty()) {
        // The coin comes first, so waiting dyes and locks cannot use up the last cell. Each draw
        // removes its cell, and no piece gets two attachments in one drop.
        if (HasDropAttachItem(BoardItem::Coin)) {
            patchesSinceCoin = 0;
            Board::GPosition cell = DrawFrom(attachable);
            VeyRound::PostToEntity(roundEntity, kEvtCoinAttached, &cell);
        }
        // What finds no cell waits for a later drop: with 3 dyes pending and 2 cells left, 2 are
        // handed out and dyePending stays at 1.
        while (dyePending > 0 && !attachable.empty()) {
            --dyePending;
            ++dyeHandedOut;
            Board::GPosition cell = DrawFrom(attachable);
            VeyRound::PostToEntity(roundEntity, kEvtDyeAttached, &cell);
        }
        while (lockPending > 0 && !attachable.empty()) {
            --lockPending;
            ++lockHandedOut;
            Board::GPosition cell = DrawFrom(attachable);
            VeyRound::PostToEntity(roundEntity, kEvtLockAttached, &cell);
        }
    }
    ++generation;
    return taken;
}

// Locks and dyes depend only on what is pending. A coin has to pass three tests: enough patches
// since the last one, the round's cap, and a random draw.
bool SimpleGenerator::HasDropAttachItem(int attach) {
    if (attach == BoardItem::LockMark) return lockPending > 0;
    if (attach == BoardItem::Dye) return dyePending > 0;
    if (attach != BoardItem::Coin) return false;
    // The count must exceed the kernel value: if that is 5, a count of 5 still gives no coin and 6
    // may.
    if (patchesSinceCoin <= VeyRound::Kernel(17)) return false;
    if (static_cast<unsigned>(VeyRound::Values().coinsHandedOut) >= static_cast<unsigned>(coinCap)) return false;
    // Kernel 18 is a chance in hundredths of a percent: below 1 % no coin, from 100 % a coin
    // every time.
    const int chance = VeyRound::Kernel(18);
    // This return also keeps chance / 100 from being zero in the division below.
    if (chance < 100) return false;
    // From 10100 on, 100 / (chance / 100) would be 0 and leave RandMod an empty range.
    if (chance >= 10100) return true;
    // A chance of 2500 becomes 25, then one draw in 4. Integer division rounds on the way: 3000
    // becomes 30, then one draw in 3.
    return VeyRound::RandMod(100 / (chance / 100)) == 0;
}

// One draw decides for the whole board: even and odd rows slide in from opposite sides, or even
// and odd columns from opposite ends. Each cell is counted, whether or not its entity took the
// action.
int SimpleGenerator::EnterItems() {
    const bool sideways = (Rand() % 2) == 0;
    int count = 0;
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            BoardItem* piece = board->GetItem(r, c);
            const Talum::Vec2D<float> target = World(r, c);
            Talum::Vec2D<float> start = target;
            if (sideways) {
                start.x += r % 2 == 0 ? -kEnterOffset : kEnterOffset;
            } else {
                start.y += c % 2 == 0 ? -kEnterOffset : kEnterOffset;
            }
            ItemEnterAction action;
            action.entityId = piece->entityId;
            action.patch = -1;
            action.cell = {r, c};
            action.Set(start, target, kEnterTime);
            VeyRound::PostToEntity(piece->entityId, kEvtItemActionGot, &action);
            ++count;
        }
    }
    return count;
}

// Pieces with another look, such as bombs or pet blocks, keep it. The look is written directly,
// without the kind rules of SetItemIndexAndType, so the caller must choose one that suits the
// kind.
void SimpleGenerator::SetItemsSpecialType(int kind, BoardItem::ItemSpecialType special, bool unlockedOnly) {
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            BoardItem* piece = board->GetItem(r, c);
            if (piece->kind != kind) continue;
            if (piece->special != BoardItem::Plain && piece->special != BoardItem::Crazy &&
                piece->special != BoardItem::Gold) {
                continue;
            }
            if (unlockedOnly && piece->lock != BoardItem::Free) continue;
            piece->special = special;
            VeyRound::PostToEntity(piece->entityId, kEvtItemSpecialChanged);
        }
    }
}

// Selects pieces by the look they have now, so it has to run before they are turned; pieces
// already showing Smile match nothing.
void SimpleGenerator::PlayChangeSmileEffect(int kind) {
    bool first = true;
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            const BoardItem* piece = board->GetItem(r, c);
            if (piece->kind != kind || piece->lock != BoardItem::Free) continue;
            if (piece->special != BoardItem::Plain && piece->special != BoardItem::Crazy) continue;
            const Talum::Vec2D<float> at = World(r, c);
            struct {
                float x;
                float y;
                float third;
                // Only the first record of a call carries 1, so the receiver can do something once
                // per change rather than once per piece.
                int first;
            } record{at.x, at.y, 0.0f, first ? 1 : 0};
            first = false;
            VeyRound::PostToEntity(ItemVisualContract::sVisualHelper.crashEffectEntity, kEvtSmileChangeEffect, &record);
        }
    }
}

bool SimpleGenerator::IsMatchDeyCandidate(int row, int col, int kind) const {
    const BoardItem* piece = board->GetItem(row, col);
    return piece != nullptr && piece->kind != kind && !IsDyeProof(piece);
}

bool SimpleGenerator::IsMatchDeyObject(int row, int col, int kind) const {
    const BoardItem* piece = board->GetItem(row, col);
    return piece != nullptr && piece->kind == kind && !IsDyeProof(piece);
}

// A random cell gives the new kind, and the nearest piece of a different kind, one step away and
// then two, gives the kind to be replaced. Pieces of that second kind then change across the whole
// board, except bombs and ghosts. If the drawn cell is kind 2 and the piece below it kind 5, the
// 5s become 2s.
int SimpleGenerator::PetDyeItem(int patch) {
    const int row = VeyRound::RandMod(board->rows);
    const int col = VeyRound::RandMod(board->cols);
    const int dyeKind = board->GetItem(row, col)->kind;
    int source = 0;
    bool found = false;
    for (int d = 1; d <= 2 && !found; ++d) {
        const Board::GPosition around[4] = {{row + d, col}, {row - d, col}, {row, col + d}, {row, col - d}};
        for (const auto& cell : around) {
            if (IsMatchDeyCandidate(cell.row, cell.col, dyeKind)) {
                source = board->GetItem(cell)->kind;
                found = true;
                break;
            }
        }
    }
    int dyed = 0;
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            if (!IsMatchDeyObject(r, c, source)) continue;
            BoardItem* piece = board->GetItem(r, c);
            // Look, attachment, kind and entity id are saved first, because Reset runs before they
            // are used again.
            const DeyItemInfo old{r, c, piece->special, piece->attach};
            const int oldKind = piece->kind;
            const unsigned oldEntity = piece->entityId;
            piece->Reset();
            // Going through the setter applies the look rules to the new kind: a Crazy piece that
            // ends up as kind 3 becomes Plain.
            SetItemIndexAndType(piece, dyeKind, static_cast<BoardItem::ItemSpecialType>(old.special), false);
            piece->attach = static_cast<BoardItem::ItemAttachProperty>(old.attach);
            if (creator != nullptr) piece->entityId = creator->GenerateEntity(piece->kind);
            piece->generation = generation++;
            DyeItemDropAction action;
            action.entityId = piece->entityId;
            action.patch = patch;
            action.cell = {r, c};
            action.SetRoad(World(0, c), World(r, c), kDropTime, kDropAcceleration);
            // The old entity is not reclaimed here. Its kind and id travel with the action, so the
            // receiver can still deal with the replaced visual.
            action.replacedKind = oldKind;
            action.replacedEntityId = oldEntity;
            VeyRound::PostToEntity(piece->entityId, kEvtItemActionGot, &action);
            ++dyed;
        }
    }
    return dyed;
}

int SimpleGenerator::PetSmileRaySkillItem(int patch) {
    (void)patch;
    const Board::AliveCell alive = GetAliveCell();
    Board::GPosition cell = alive.cell;
    const BoardItem* at = board->GetItem(cell);
    // Without a move, bomb or special drop the cell is (-1, -1) and has no piece. That case and a
    // piece that is already Smile both lead to a random cell.
    if (at == nullptr || at->special == BoardItem::Smile) {
        for (int i = 0; i < board->rows * board->cols; ++i) {
            const Board::GPosition drawn(VeyRound::RandMod(board->rows), VeyRound::RandMod(board->cols));
            // The loop does not stop at the first hit, so the last draw that is neither bomb nor
            // ghost wins. If no draw qualifies, the earlier cell stays, and the null check below
            // covers the one off the board.
            if (!IsDyeProof(board->GetItem(drawn))) cell = drawn;
        }
    }
    BoardItem* piece = board->GetItem(cell);
    if (piece == nullptr) return 0;
    piece->special = BoardItem::Smile;
    VeyRound::PostToEntity(piece->entityId, kEvtItemSpecialChanged);
    const Talum::Vec2D<float> from = World(cell.row, cell.col);
    Bullet_Data ray;
    ray.startX = from.x;
    ray.startY = from.y;
    ray.avatar = 1;
    ray.count = 1;
    ray.delay = 0.1f;
    VeyRound::PostToAIManager(kEvtSmileRayStart, &ray);
    return 0;
}

void SimpleGenerator::ChangeItemSkin() {
    if (creator != nullptr) creator->RefreshItemUI();
}

}  // namespace VeyGame
