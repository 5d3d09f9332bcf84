/*
 * Carries out patches on the board, the closing bonus steps and the piece locks. A swap runs
 * through DoExchanged, which exchanges the two cells, sends both items their move actions and has
 * ResolveCurrent erase what the swap made; DiscardDummy turns a patch record into one death per
 * item. DoLastBlik does one piece of bonus work per call and returns true once its step has
 * nothing left. Locks go from LockBoard through LockBottomCells to LockItem, which decides for
 * each piece whether it may change. The methods use board and controller without a null test, so
 * both must be set first.
 */
#include <algorithm>

#include "BoardController.h"
#include "GameResolver.h"
#include "ItemAction.h"
#include "PetShieldSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "SignedInPlayer.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyRoundServices.h"

namespace VeyGame {

namespace {

// Where a leg's item goes and where it comes from.
void SetLegCells(NeighborMoveAction& leg, const Board::GPosition& from, const Board::GPosition& to) {
    leg.cell = to;
    leg.originCell = from;
}

// A failed move keeps cell at the item's own place and names the cell it tried for in
// neighbourCell, whereas a successful move puts the destination in cell.
void SetLegCells(FailedNeighborMoveAction& leg, const Board::GPosition& from, const Board::GPosition& to) {
    leg.cell = from;
    leg.neighbourCell = to;
}

// Hands the two items of a swap their legs: the item at a (moved by the player) leads.
template <class Leg>
void HandOutLegs(unsigned entityA, unsigned entityB, const Board::GPosition& a, const Board::GPosition& b, int patch) {
    const struct {
        unsigned entity;
        Board::GPosition from;
        Board::GPosition to;
        bool leading;
    } legs[2] = {{entityA, a, b, true}, {entityB, b, a, false}};
    // The event carries the address of a local leg, so a receiver that needs the leg after this
    // loop pass has to copy it.
    for (const auto& spec : legs) {
        Leg leg;
        leg.entityId = spec.entity;
        leg.patch = patch;
        SetLegCells(leg, spec.from, spec.to);
        leg.leading = spec.leading;
        VeyRound::PostToEntity(spec.entity, kEvtItemActionGot, &leg);
    }
}

}  // namespace

// Returns true when the patch erased something. OnPatchBegin runs either way, but OnPatchEnd runs
// only for a patch with items.
bool SimpleResolver::ResolveCurrent(int patch, int kind) {
    OnPatchBegin(patch, kind);
    controller->ProcessNormalErased(patch);
    if (!controller->patch.items.empty()) {
        OnPatchEnd(patch, kind);
        return true;
    }
    // Reached only with nothing erased, so the snake skill is asked for on an empty resolve and
    // the result is still false.
    if (SkillGlabolData::self != nullptr && SkillGlabolData::self->SnakeCause()) {
        VeyRound::PostToAIManager(kEvtSnakeSkill);
    }
    return false;
}

bool SimpleResolver::DoExchanged(const Board::GPosition& a, const Board::GPosition& b, int patch) {
    const Board::NeighborType type = controller->GetNeighborType(a, b);
    const BoardItem* pieceA = board->GetItem(a);
    const BoardItem* pieceB = board->GetItem(b);
    if (pieceA == nullptr || pieceB == nullptr) return false;
    // Both ids are read before the exchange, because afterwards the cells may hold each other's
    // items and entityA must stay the item that started at a.
    const unsigned entityA = pieceA->entityId;
    const unsigned entityB = pieceB->entityId;
    if (type != Board::NotAdjacent && controller->ExchangeNeighbor(a, type, patch)) {
        // The swapped cells are recorded before ResolveCurrent runs, so they are already set while
        // the patch is being resolved.
        swappedA = a;
        swappedB = b;
        swapped = true;
        HandOutLegs<NeighborMoveAction>(entityA, entityB, a, b, patch);
        if (ResolveCurrent(patch, 0)) {
            if (SkillGlabolData::self != nullptr) SkillGlabolData::self->AdditionSnakeCauseCount();
            return true;
        }
        board->Print("Assert Resolve Current Failed!");
        return false;
    }
    // Cells that are not adjacent and an exchange the controller refuses both end here, with the
    // items told of a failed move.
    HandOutLegs<FailedNeighborMoveAction>(entityA, entityB, a, b, patch);
    return false;
}

int SimpleResolver::DiscardDummy(const PatchDetails& record) {
    for (const auto& item : record.items) {
        ItemDeadAction death;
        death.entityId = item.entityId;
        death.patch = record.index;
        death.cell = {item.row, item.col};
        // The item is copied whole and only the copy's delay is turned into seconds, so the record
        // keeps its steps: a delay of 3 leaves here as about 0.3.
        death.details = item;
        // One delay step is a tenth of a second.
        death.details.eraseDelay = item.eraseDelay * 0.1f;
        death.waited = 0.0f;
        death.waiting = true;
        VeyRound::PostToEntity(item.entityId, kEvtItemActionGot, &death);
    }
    return static_cast<int>(record.items.size());
}

bool SimpleResolver::FireFirst(bool bombs, int patch) {
    const int dropType = VeyRound::Values().dropSpecialType;
    for (int c = 0; c < board->cols; ++c) {
        for (int r = 0; r < board->rows; ++r) {
            const BoardItem* piece = board->GetItem(r, c);
            if (piece->lock != BoardItem::Free) continue;
            // With bombs set, only bombs pass; otherwise the piece's special must equal the
            // round's dropSpecialType.
            if (bombs ? !piece->IsBomb() : piece->special != dropType) continue;
            // A special type that cannot fire is passed over, so that the step can finish.
            if (ProcessSpecialEffect({r, c}, patch)) return true;
        }
    }
    return false;
}

// False means that this call fired or posted something and the step may have more to do; true
// means the step is finished. States without a case count as finished.
bool SimpleResolver::DoLastBlik(LastBlikState state, int patch) {
    switch (state) {
        case Smiles: {
            // The totals start from the counts the controller has gathered, which are then cleared
            // so that a later call does not add them again.
            int smiles = controller->tempSmiles;
            int coins = controller->tempCoins;
            int slippers = controller->tempSlippers;
            controller->ClearTempPatchInfo();
            std::vector<Board::GPosition> cells;
            for (int c = 0; c < board->cols; ++c) {
                for (int r = 0; r < board->rows; ++r) {
                    const BoardItem* piece = board->GetItem(r, c);
                    if (piece->lock != BoardItem::Free) continue;
                    // Slippers alone do not select a piece, so they are counted only on a smile. A
                    // smile carrying a coin adds one to both smiles and coins.
                    if (!piece->IsSmile() && piece->attach != BoardItem::Coin) continue;
                    cells.push_back({r, c});
                    smiles += piece->IsSmile() ? 1 : 0;
                    coins += piece->attach == BoardItem::Coin ? 1 : 0;
                    slippers += piece->attach == BoardItem::Slippers ? 1 : 0;
                    // In this mode the first match is processed alone and the call ends, so the
                    // next call scans the board again.
                    if (VeyRound::Values().oneSmileAtATime != 0) {
                        ProcessSmileEffect(cells, patch, smiles, coins, slippers);
                        return false;
                    }
                }
            }
            if (cells.empty()) return true;
            ProcessSmileEffect(cells, patch, smiles, coins, slippers);
            return false;
        }
        case Bombs:
            return !FireFirst(true, patch);
        case Props: {
            const Player* player = SignedInPlayer();
            if (player != nullptr && PlayerData::self != nullptr &&
                PlayerData::self->FindUnusedProp(player->IsPVP() ? 3 : 1)) {
                // An unused prop keeps this step open: the round entity gets the event and the
                // caller gets false.
                VeyRound::PostToEntity(roundEntity, kEvtNoAliveCell);
                return false;
            }
            return true;
        }
        case DroppedSpecials:
            return !FireFirst(false, patch);
        default:
            return true;
    }
}

void SimpleResolver::LockBoard(BoardItem::ItemLockProperty state, bool spareSmiles) {
    const Player* player = SignedInPlayer();
    const PetShieldSystem* shields = player != nullptr ? player->GetPetShieldSystem() : nullptr;
    // Without a signed-in player or a shield system the count is 0, and LockBottomCells then locks
    // nothing.
    LockBottomCells(shields != nullptr ? shields->mCurrent.GetLockCount() : 0, state, spareSmiles);
}

// Here n counts cells tried, not pieces changed, because a refusal by LockItem still uses up its
// cell. On a board of 7 rows and 7 columns, n = 17 takes rows 6 and 5 whole and leaves 3 for row
// 4.
void SimpleResolver::LockBottomCells(int n, BoardItem::ItemLockProperty state, bool spareSmiles) {
    const int cols = board->cols;
    int row = board->rows - 1;
    while (n >= cols && cols > 0 && row >= 0) {
        for (int c = cols - 1; c >= 0; --c) LockItem(board->GetItem(row, c), state, spareSmiles);
        n -= cols;
        --row;
    }
    if (row < 0 || n <= 0) return;
    // The rest of the row starts one column left of the centred place, but not before column 0.
    // With 7 columns, 3 cells give (7 - 3) / 2 = 2 and so columns 1 to 3; 5 cells give 1, which
    // becomes 0.
    int start = (cols - n) / 2;
    start = start < 2 ? 0 : start - 1;
    for (int c = start; c < cols && c < start + n; ++c) LockItem(board->GetItem(row, c), state, spareSmiles);
}

// Returns true, and posts the change, only when the piece accepted the request.
bool SimpleResolver::LockItem(BoardItem* piece, BoardItem::ItemLockProperty state, bool spareSmiles) {
    if (piece == nullptr) return false;
    // Smiles are spared from locking only; a request for another state still reaches them.
    const bool spared = state == BoardItem::Locked && piece->special == BoardItem::Smile && spareSmiles;
    // A piece with joined at -1 takes the requested state directly, except that a free one cannot
    // start breaking. A joined piece answers only to Locked, and goes to Breaking instead.
    if (piece->joined == -1) {
        if ((piece->lock == BoardItem::Free && state == BoardItem::Breaking) || state == piece->lock || spared ||
            piece->special == BoardItem::PetBlock) {
            return false;
        }
        piece->lock = state;
    } else {
        if (state != BoardItem::Locked || piece->lock == BoardItem::Locked ||
            (piece->special == BoardItem::Smile && spareSmiles) || piece->special == BoardItem::PetBlock) {
            return false;
        }
        piece->lock = BoardItem::Breaking;
    }
    VeyRound::PostToEntity(piece->entityId, kEvtItemLockChanged);
    return true;
}

}  // namespace VeyGame
