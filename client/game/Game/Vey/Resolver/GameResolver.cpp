/*
 * Turns taps, slides and tools into erase patches and decides what each patch leaves on the board.
 * An effect opens a patch, which clears the controller's record, lets the controller fill that
 * record, and closes it. Closing sorts the erased runs into numbered types, turns some pieces into
 * smiles or bombs, locks the columns above the erased cells and posts the record to the round.
 * These steps share the board and the one live record, so their order matters. Event data points
 * at locals or at that record, so a handler has to read it during the call.
 */
#include "GameResolver.h"

#include <algorithm>

#include "BoardController.h"
#include "ConfigCenter.h"
#include "GameCenter.h"
#include "ItemVisualContract.h"
#include "PetConfigTables.h"
#include "PlayerData.h"
#include "Random.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyRoundServices.h"

namespace VeyGame {

namespace {

void PostToRound(Talum::Entity* round, std::int32_t id, void* data = nullptr) {
    VeyRound::PostToEntity(round, id, data);
}

}  // namespace

// Must run before any other method, since they use these pointers unchecked. The pointers are
// borrowed; nothing here deletes them. The focus cell (-1, -1) lies off the board and stands for
// no choice yet.
void GameResolver::Initialize(Talum::Entity* round, Board* roundBoard, BoardController* boardController) {
    roundEntity = round;
    board = roundBoard;
    controller = boardController;
    swapped = false;
    focused = {-1, -1};
    focusFlag = false;
    pressedEntity = 0;
}

ItemVisualContract* GameResolver::GetItemVisual(unsigned entityId) { return BoardController::GetItemVisual(entityId); }

// Takes input on a piece that is free, not busy and has a visual at rest. UpdateLocked sets busy,
// so pieces at or above an erased cell refuse input until Unlock or ResetLocked frees them.
bool GameResolver::CanAcceptIA(const Board::GPosition& cell) {
    const BoardItem* piece = board->GetItem(cell);
    if (piece == nullptr || piece->lock != BoardItem::Free || piece->busy) return false;
    const ItemVisualContract* visual = GetItemVisual(piece->entityId);
    return visual != nullptr && !visual->IsActionRunning();
}

void GameResolver::SetFocus(unsigned entityId, bool focusedLook) {
    ItemVisualContract* visual = GetItemVisual(entityId);
    if (visual != nullptr) visual->SetFocus(focusedLook);
}

// Returns the entity id, so DoFocus can later take the look off that piece by id even if it has
// moved to another cell; 0 when the cell holds no piece.
unsigned GameResolver::SetFocus(const Board::GPosition& cell, bool focusedLook) {
    const BoardItem* piece = board->GetItem(cell);
    if (piece == nullptr) return 0;
    SetFocus(piece->entityId, focusedLook);
    return piece->entityId;
}

void GameResolver::PostFocusResult(bool result) { PostToRound(roundEntity, kEvtFocusResult, &result); }

// Handles one tap of a two-tap swap. A tap on (2,3) stores it in focused and sets focusFlag; a
// second tap on its neighbour (2,4) leaves focused alone and swaps the two. A second tap elsewhere
// becomes the new first choice. A success is posted even when silent; silent holds back the false
// results.
int GameResolver::DoFocus(const Board::GPosition& cell, bool pressOnly, int patch, bool silent) {
    if (!board->Contains(cell.row, cell.col)) return kNothing;
    // The stored first piece is tested again, because it may have begun to move or been locked
    // since its tap.
    if (!CanAcceptIA(cell) || (focusFlag && !CanAcceptIA(focused))) {
        if (!silent) PostFocusResult(false);
        return kNothing;
    }
    SetFocus(pressedEntity, false);
    // A press changes looks and pressedEntity but leaves focused and focusFlag alone, so a pending
    // first choice survives it.
    if (pressOnly) {
        SetFocus(focused, false);
        SetFocus(pressedEntity, false);
        pressedEntity = SetFocus(cell, true);
        return kNothing;
    }
    PostToRound(roundEntity, kEvtTimedRoundSlideDone);
    // Worked out before focused is overwritten below; afterwards the old pair could no longer be
    // compared.
    const bool neighbour = controller->GetNeighborType(focused, cell) != Board::NotAdjacent;
    if (!focusFlag || !neighbour) {
        focused = cell;
        focusFlag = true;
        SetFocus(cell, true);
    }
    // A bomb or ghost fires on the tap itself, without a partner, and drops any pending choice.
    if (ProcessSpecialEffect(cell, patch)) {
        PostFocusResult(true);
        focused = cell;
        focusFlag = false;
        return kFired;
    }
    // On a first tap focused already equals cell, so this test relies on a cell not counting as
    // its own neighbour.
    if (controller->GetNeighborType(focused, cell) != Board::NotAdjacent && focusFlag) {
        focusFlag = false;
        SetFocus(cell, false);
        // A copy, so the swap's start cell stays fixed even if focused changes during the call.
        const Board::GPosition from = focused;
        if (DoExchanged(from, cell, patch)) {
            PostFocusResult(true);
            focused = cell;
            return kSwapped;
        }
        if (!silent) PostFocusResult(false);
        focused = cell;
        // Swaps that were tried and refused count as errors; taps that merely choose a cell do
        // not.
        SecurityFlowUtil::Instance()->AddErrorCount(1);
        return kRefused;
    }
    // A plain first tap also ends here, so a posted false does not by itself mean a refused swap.
    if (!silent) PostFocusResult(false);
    focused = cell;
    return kNothing;
}

// Unlike DoFocus it gets both cells at once, so it cancels any pending choice and does not read
// focusFlag. Slides between cells that are not neighbours return kNothing and add no error.
int GameResolver::DoSlide(const Board::GPosition& from, const Board::GPosition& to, int patch, bool silent) {
    if (!board->Contains(from.row, from.col) || !board->Contains(to.row, to.col) || !CanAcceptIA(from) ||
        !CanAcceptIA(to)) {
        if (!silent) PostFocusResult(false);
        return kNothing;
    }
    SetFocus(pressedEntity, false);
    SetFocus(focused, false);
    focusFlag = false;
    // The start cell is the one tested for a bomb or ghost; if it fires, no swap is tried.
    if (ProcessSpecialEffect(from, patch)) {
        PostFocusResult(true);
        return kFired;
    }
    if (controller->GetNeighborType(from, to) != Board::NotAdjacent) {
        if (DoExchanged(from, to, patch)) {
            PostFocusResult(true);
            return kSwapped;
        }
        if (!silent) PostFocusResult(false);
        SecurityFlowUtil::Instance()->AddErrorCount(1);
        return kRefused;
    }
    if (!silent) PostFocusResult(false);
    return kNothing;
}

bool GameResolver::ResolveCurrent(int patch, int kind) {
    OnPatchBegin(patch, kind);
    return false;
}

// Returns false without opening a patch when the piece is neither bomb nor ghost, so callers can
// go on to a swap. When it fires, the erased notice follows OnPatchEnd, after the round has
// received the finished record.
bool GameResolver::ProcessSpecialEffect(const Board::GPosition& cell, int patch) {
    const BoardItem* piece = board->GetItem(cell);
    if (piece == nullptr) return false;
    if (piece->IsBomb()) {
        OnPatchBegin(patch, 3);
        controller->ProcessBombEffect(cell.row, cell.col, patch);
        OnPatchEnd(patch, 3);
        int burst[3] = {cell.row, cell.col, patch};
        VeyRound::PostToEntityManager(kEvtTimeBombBurst, burst);
        PostToRound(roundEntity, kEvtPatchErasedNotice, &patch);
        return true;
    }
    if (piece->special == BoardItem::Ghost) {
        OnPatchBegin(patch, 4);
        controller->ProcessGhostEffect(cell.row, cell.col, patch);
        OnPatchEnd(patch, 4);
        PostToRound(roundEntity, kEvtPatchErasedNotice, &patch);
        return true;
    }
    return false;
}

// Asks the round through an event whose handler writes the id into the local. This works only if
// the handler runs before PostToRound returns; with no answer the id stays 0.
unsigned GameResolver::GetFrontLayerEntity() {
    int id = 0;
    PostToRound(roundEntity, kEvtQueryBombEffectEntity, &id);
    return static_cast<unsigned>(id);
}

unsigned GameResolver::GetClickLayerEntity() {
    int id = 0;
    PostToRound(roundEntity, kEvtQueryTipsEffectEntity, &id);
    return static_cast<unsigned>(id);
}

// Launches from row 0 of the middle column: 7 columns give column 3, 8 give column 4.
void GameResolver::ProcessToolSpecialEffect(int patch) {
    const int col = board->cols / 2;
    OnPatchBegin(patch, 2);
    controller->ProcessMissileEffect(0, col, patch);
    // Set after OnPatchBegin, which clears the controller, and before OnPatchEnd, which posts the
    // record with this flag.
    controller->patch.effectFlag = true;
    OnPatchEnd(patch, 2);
    PostToRound(roundEntity, kEvtPatchErasedNotice, &patch);
    int launch[3] = {0, col, patch};
    VeyRound::PostToEntity(GetFrontLayerEntity(), kEvtToolMissileLaunch, launch);
    if (PlayerData::self != nullptr) PlayerData::self->UseProp(2);
}

// Expands corner points, counted from 1, into cells counted from 0. The points (1,1), (1,3), (2,3)
// with length 10 give (0,0), (0,1), (0,2), (1,2). Each segment leaves out its end point because
// the next one starts there, and the last point is added after the loop. An empty path or a length
// of 0 or less gives no cells.
std::vector<Board::GPosition> GameResolver::SnakeCells(const std::vector<Board::GPosition>& path, int length) {
    std::vector<Board::GPosition> cells;
    if (path.empty() || length <= 0) return cells;
    int steps = 0;
    auto add = [&cells](int row, int col) { cells.push_back({row - 1, col - 1}); };
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Board::GPosition& from = path[i];
        const Board::GPosition& to = path[i + 1];
        const int dr = to.row > from.row ? 1 : -1;
        for (int r = from.row; r != to.row; r += dr) {
            if (steps >= length) {
                add(from.row, from.col);
                return cells;
            }
            add(r, from.col);
            ++steps;
        }
        const int dc = to.col > from.col ? 1 : -1;
        for (int c = from.col; c != to.col; c += dc) {
            if (steps >= length) {
                add(from.row, from.col);
                return cells;
            }
            add(from.row, c);
            ++steps;
        }
    }
    add(path.back().row, path.back().col);
    return cells;
}

// Every early return comes before OnPatchBegin, so a snake that cannot run leaves the controller's
// record uncleared and posts nothing.
void GameResolver::ProcessSnakeEffect(int patch) {
    const PetSkillConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetPetSkillConfig() : nullptr;
    const int length = SkillGlabolData::self != nullptr ? SkillGlabolData::self->snakeLength : 0;
    if (config == nullptr || length <= 0) return;
    const auto& paths = config->GetSnakePaths();
    if (paths.empty()) return;
    int index = VeyRound::RandMod(static_cast<int>(paths.size()));
    const auto& chosen = paths[static_cast<size_t>(index)];
    if (chosen.empty()) return;
    std::vector<Board::GPosition> path;
    // The configured x is taken as the row and y as the column.
    for (const auto& point : chosen) path.push_back({point.x, point.y});
    const std::vector<Board::GPosition> cells = SnakeCells(path, length);
    if (!controller->PreProcessSnakeEffect(patch, cells)) return;
    OnPatchBegin(patch, 5);
    controller->ProcessSnakeEffect(patch, cells);
    controller->patch.effectFlag = true;
    OnPatchEnd(patch, 5);
    // Sends the index of the path rather than its cells; the handler has to look it up in the same
    // configured list.
    VeyRound::PostToEntityManager(kEvtSnakePathChosen, &index);
    PostToRound(roundEntity, kEvtPatchErasedNotice, &patch);
}

// Each cell gets its own key of type 8, while the smile, coin and slipper totals go into one type
// record for the whole patch.
void GameResolver::ProcessSmileEffect(const std::vector<Board::GPosition>& cells, int patch, int smiles, int coins,
                                      int slippers) {
    OnPatchBegin(patch, 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        controller->ProcessSmileEffect(cells[i].row, cells[i].col, static_cast<int>(i), patch);
        controller->patch.keys.push_back({8, cells[i].row, cells[i].col, 0});
    }
    PatchDetails::PatchTypeDetail detail;
    detail.type = 8;
    detail.smiles = smiles;
    detail.coins = coins;
    detail.slippers = slippers;
    controller->patch.types.push_back(detail);
    OnPatchEnd(patch, 0);
    PostToRound(roundEntity, kEvtPatchErasedNotice, &patch);
}

// Clear comes first so that it cannot wipe the index and kind set after it. Kinds used here are 0
// for smiles, 2 for the tool missile, 3 for a bomb, 4 for a ghost and 5 for a snake.
void GameResolver::OnPatchBegin(int patch, int kind) {
    controller->Clear();
    controller->patch.index = patch;
    controller->patch.kind = kind;
    PostToRound(roundEntity, kEvtPatchBegin, &controller->patch);
}

void GameResolver::OnPatchEnd(int patch, int kind) {
    // Must precede UpdateLocked: MakeSpecial resets joined to -1 on a piece that stays, and the
    // lock scan would otherwise still count it as erased.
    PostProcess(patch, kind);
    UpdateLocked();
    // Reset after PostProcess has read it, so the next patch counts as a drop unless a new swap
    // sets it.
    swapped = false;
    UserGameVO& values = VeyRound::Values();
    controller->patch.combo = values.currNormalCombo;
    controller->patch.time = GameCenter::self != nullptr ? static_cast<float>(GameCenter::self->mTotalGameMs) : 0.0f;
    PostToRound(roundEntity, kEvtPatchGot, &controller->patch);
    if (values.superMode) PostToRound(roundEntity, kEvtSuperPatchEnd);
}

// After a swap, new specials can arise just at the two swapped cells, so those alone are examined;
// otherwise the whole record is searched. A ghost patch skips both searches.
void GameResolver::PostProcess(int patch, int kind) {
    if (VeyRound::Values().superMode && kind == 0) controller->ProcessSuperEffect(patch);
    if (kind == 4) return;
    if (swapped) {
        ProcessMultiErased(patch, swappedA);
        ProcessMultiErased(patch, swappedB);
    } else {
        ProcessDropMultiErased(patch);
    }
}

void GameResolver::LookAtTarget(const std::vector<Board::GPosition>& cells, const Board::GPosition& target) {
    for (const auto& cell : cells) controller->patch.ModifyItemTarget(cell.row, cell.col, target.row, target.col);
}

// Keeps one erased piece on the board as a smile or bomb. A gold piece or gold smile becomes a
// gold bomb; a smile is gold when the bonus stage is on and the piece is of kind 0. The other
// items of its runs are then given this cell as their target.
void GameResolver::MakeSpecial(const Board::GPosition& cell, bool bomb, const std::vector<Board::GPosition>& h,
                               const std::vector<Board::GPosition>& v) {
    BoardItem* piece = board->GetItem(cell);
    if (piece == nullptr) return;
    if (bomb) {
        const bool gold = piece->special == BoardItem::Gold || piece->special == BoardItem::GoldSmile;
        piece->special = gold ? BoardItem::GoldBomb : BoardItem::Bomb;
    } else {
        piece->special = VeyRound::IsBonusStage() && piece->kind == 0 ? BoardItem::GoldSmile : BoardItem::Smile;
    }
    piece->joined = -1;
    // The piece stays, so its erase entry goes. This shortens the record, which callers looping
    // over the items must allow for.
    controller->patch.RemoveItemDetails(cell.row, cell.col);
    VeyRound::PostToEntity(piece->entityId, kEvtItemSpecialChanged);
    LookAtTarget(h, cell);
    LookAtTarget(v, cell);
    PostToRound(roundEntity, bomb ? kEvtCrossBombMade : kEvtSmileMade);
}

// Reads the controller's temporary counters, so it belongs after GetSamePatchCount and before
// ClearTempPatchInfo.
void GameResolver::AddTypeRecord(int type, int superSpread, int goldKind, const Board::GPosition& cell) {
    PatchDetails::PatchTypeDetail detail;
    detail.type = type;
    detail.superSpread = superSpread;
    detail.smiles = controller->tempSmiles;
    detail.coins = controller->tempCoins;
    detail.superMode = VeyRound::Values().superMode;
    detail.goldKind = goldKind;
    detail.slippers = controller->tempSlippers;
    controller->patch.types.push_back(detail);
    controller->patch.keys.push_back({type, cell.row, cell.col, 0});
}

void GameResolver::ProcessMultiErased(int patch, const Board::GPosition& cell) {
    const BoardItem* piece = board->GetItem(cell);
    // A swapped piece that did not join this patch made no run, so it yields nothing.
    if (piece == nullptr || piece->joined != patch) return;
    std::vector<Board::GPosition> h;
    std::vector<Board::GPosition> v;
    controller->GetSamePatchCount(cell.row, cell.col, patch, h, v);
    const int H = static_cast<int>(h.size());
    const int V = static_cast<int>(v.size());
    // Read now, because MakeSpecial overwrites piece->special.
    const int goldKind = piece->special == BoardItem::Crazy ? 1 : (piece->special == BoardItem::Gold ? 2 : 0);
    const int spread = controller->patch.superSpread;
    // The longest shapes come first, as a 5 x 3 crossing also satisfies the later tests for 3.
    // Runs of 4 and 3 give type 6, 5 and 3 type 7, and other shapes with a 5 type 2; all of them
    // make a bomb.
    if (H == 5 || V == 5 || (H == 3 && V == 4) || (H == 4 && V == 3)) {
        const int type =
            ((H == 3 && V == 4) || (H == 4 && V == 3)) ? 6 : (((H == 5 && V == 3) || (H == 3 && V == 5)) ? 7 : 2);
        AddTypeRecord(type, spread, goldKind, cell);
        // A run of 4 gives type 1 and a 3 x 3 crossing type 5, both making a smile. A plain 3
        // below is recorded as type 0 and leaves no special.
        MakeSpecial(cell, true, h, v);
    } else if (H == 4 || V == 4 || (H == 3 && V == 3)) {
        AddTypeRecord(H == 4 || V == 4 ? 1 : 5, spread, goldKind, cell);
        MakeSpecial(cell, false, h, v);
    } else if (H == 3 || V == 3) {
        AddTypeRecord(0, spread, goldKind, cell);
    }
    controller->ClearTempPatchInfo();
}

// Searches the whole record in two passes. Crossings go first and mark the items of their runs, so
// the second pass does not count those items again as plain lines.
void GameResolver::ProcessDropMultiErased(int patch) {
    PatchDetails& record = controller->patch;
    std::vector<Board::GPosition> h;
    std::vector<Board::GPosition> v;
    auto markRuns = [&record, &h, &v]() {
        for (const auto& cell : h) record.SetItemDetailsMark(cell.row, cell.col, true);
        for (const auto& cell : v) record.SetItemDetailsMark(cell.row, cell.col, true);
    };
    // Crossings of a horizontal and a vertical run.
    for (size_t i = 0; i < record.items.size(); ++i) {
        const Board::GPosition cell(record.items[i].row, record.items[i].col);
        controller->GetSamePatchCount(cell.row, cell.col, patch, h, v);
        const BoardItem* piece = board->GetItem(cell);
        if (piece != nullptr && piece->hMark && piece->vMark) {
            // Marks before MakeSpecial removes the crossing's own entry from the record.
            markRuns();
            // The crossing piece was counted once by its horizontal run.
            if (piece->IsSmile()) --controller->tempSmiles;
            if (piece->attach == BoardItem::Coin) --controller->tempCoins;
            if (piece->attach == BoardItem::Slippers) --controller->tempSlippers;
            const int H = static_cast<int>(h.size());
            const int V = static_cast<int>(v.size());
            if (H == 3 && V == 3) {
                AddTypeRecord(5, 0, piece->special == BoardItem::Crazy ? 1 : 0, cell);
                const size_t before = record.items.size();
                MakeSpecial(cell, false, h, v);
                // The removal moved the next item into slot i, so the index steps back to visit
                // it. At i = 0 the unsigned value wraps around and the loop's ++i brings it back
                // to 0.
                if (record.items.size() < before) --i;
            } else if (H >= 4 && V >= 4) {
                AddTypeRecord(4, 0, 0, cell);
                const size_t before = record.items.size();
                MakeSpecial(cell, true, h, v);
                if (record.items.size() < before) --i;
            }
        }
        controller->ClearTempPatchInfo();
    }
    // Lines.
    std::vector<Board::GPosition> smiles;
    std::vector<Board::GPosition> bombs;
    unsigned smileGeneration = 0;
    unsigned bombGeneration = 0;
    for (size_t i = 0; i < record.items.size(); ++i) {
        // Once a line is recorded its items are marked, so each line puts forward one candidate:
        // the first of its items met here.
        if (record.items[i].mark) continue;
        const Board::GPosition cell(record.items[i].row, record.items[i].col);
        controller->GetSamePatchCount(cell.row, cell.col, patch, h, v);
        const BoardItem* piece = board->GetItem(cell);
        if (piece == nullptr) continue;
        const int H = static_cast<int>(h.size());
        const int V = static_cast<int>(v.size());
        const unsigned generation = static_cast<unsigned>(piece->generation);
        if (H == 4 || V == 4) {
            // A candidate joins if its generation is at least the highest accepted so far:
            // generations 2, 5, 3, 5 keep 2, 5, 5. Pet blocks are left out, though their line is
            // still recorded.
            if (generation >= smileGeneration && piece->special != BoardItem::PetBlock) {
                smiles.push_back(cell);
                smileGeneration = generation;
            }
            markRuns();
            AddTypeRecord(1, 0, piece->special == BoardItem::Crazy ? 1 : 0, cell);
        } else if (H >= 5 || V >= 5) {
            if (generation >= bombGeneration && piece->special != BoardItem::PetBlock) {
                bombs.push_back(cell);
                bombGeneration = generation;
            }
            markRuns();
            // Lines of 5, 6 and more than 6 give types 2, 3 and 4.
            const int type = (H == 5 || V == 5) ? 2 : ((H == 6 || V == 6) ? 3 : 4);
            AddTypeRecord(type, 0, 0, cell);
        } else if (H == 3 || V == 3) {
            markRuns();
            AddTypeRecord(0, 0, 0, cell);
        }
        controller->ClearTempPatchInfo();
    }
    // Made after the loop, so no entry leaves the record while it is being walked. However many
    // lines fell together, they yield at most one smile and one bomb, each picked at random.
    if (!smiles.empty())
        MakeSpecial(smiles[static_cast<size_t>(VeyRound::RandMod(static_cast<int>(smiles.size())))], false, h, v);
    if (!bombs.empty())
        MakeSpecial(bombs[static_cast<size_t>(VeyRound::RandMod(static_cast<int>(bombs.size())))], true, h, v);
}

// Finds the lowest joined piece of each column and makes it and everything above it busy. With
// joined pieces in rows 2 and 4, rows 0 to 4 become busy and the rows below stay as they were. It
// sets busy and does not clear it.
void GameResolver::UpdateLocked() {
    for (int c = 0; c < board->cols; ++c) {
        int lowest = -1;
        for (int r = board->rows - 1; r >= 0; --r) {
            if (board->GetItem(r, c)->joined != -1) {
                lowest = r;
                break;
            }
        }
        for (int r = lowest; r >= 0; --r) board->GetItem(r, c)->busy = true;
    }
}

// Frees one cell, but only when neither it nor any cell below it in the column is still joined.
// Past the loop the cell's own joined is known to be -1, so busy becomes false.
void GameResolver::Unlock(int row, int col) {
    if (!board->Contains(row, col)) return;
    for (int r = row; r < board->rows; ++r) {
        if (board->GetItem(r, col)->joined != -1) return;
    }
    BoardItem* piece = board->GetItem(row, col);
    piece->busy = piece->joined != -1;
}

// Looks at each piece alone: one above a joined piece is freed here, whereas UpdateLocked would
// keep it busy.
void GameResolver::ResetLocked() {
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) board->GetItem(r, c)->busy = board->GetItem(r, c)->joined != -1;
    }
}

}  // namespace VeyGame
