// The special effects of the timed board: links of smiles and ghosts, bombs, the missile, the
// snake, wind, super spread and attachments. Each only takes pieces into the open patch.
#include <algorithm>

#include "BoardController.h"
#include "BoardItemEntityCreator.h"
#include "ConfigTableRecords.h"
#include "ItemVisualContract.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"

namespace VeyGame {

namespace {

// Row offset first, then column offset, for the cells around a smile; the centre is left out.
const int kSmileNeighbours[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

}  // namespace

// Used as a divisor for delays, so a larger value spreads faster: 2.0 halves the times. Without a
// config the speed is 1.
float BoardController::EffectSpeed() const {
    const VeyGameConfig* config = VeyRound::Config();
    const float speed = config != nullptr ? config->boardInfo.effectTime : 1.0f;
    // A speed of 0 or less would divide by zero or turn the spread backwards.
    return speed > 0.0f ? speed : 1.0f;
}

// The counterpart of SetItemJoined for area effects. It accepts ghosts, adds to the temp counters
// and fires no link itself, so an effect that uses it has to call LinkAll afterwards.
bool BoardController::TakeByEffect(int row, int col, int patchIndex, float delay, int* taken) {
    BoardItem* item = board->GetItem(row, col);
    if (item == nullptr) return false;
    if ((item->joined != -1 && item->joined != patchIndex) || item->busy || item->entityId == 0) return false;
    if (item->special == BoardItem::PetBlock) return false;
    if (item->IsBomb() && item->lock != BoardItem::Locked) return false;
    if (item->joined != -1) return false;
    // The piece is marked before it is recorded. Recording can set off Wind, whose sweep may reach
    // this same cell and must find it already taken.
    if (!item->SetJoined(patchIndex)) return false;
    if (item->IsSmile()) ++tempSmiles;
    if (item->attach == BoardItem::Coin) ++tempCoins;
    if (item->attach == BoardItem::Slippers) ++tempSlippers;
    ItemDetails record;
    GetItemDetails(row, col, record);
    record.eraseDelay = delay;
    AddItemDetails(record);
    if (taken != nullptr) ++*taken;
    return true;
}

// Turns the temp counters into one type record and then zeroes them. Effects call it after their
// takes and before LinkAll: a ghost link writes its own record from the same counters and would
// otherwise claim this effect's smiles and coins.
void BoardController::AppendEffectRecords(int type, int taken, const PrimaryKeyData* key) {
    PatchDetails::PatchTypeDetail detail;
    detail.type = type;
    detail.smiles = tempSmiles;
    detail.coins = tempCoins;
    detail.superMode = VeyRound::Values().superMode;
    detail.slippers = tempSlippers;
    detail.itemCount = taken;
    patch.types.push_back(detail);
    if (key != nullptr) patch.keys.push_back(*key);
    ClearTempPatchInfo();
}

void BoardController::LinkAll() {
    // The size is read again on each pass because links append records, so pieces taken by a burst
    // get their own link in the same loop.
    for (size_t i = 0; i < patch.items.size(); ++i) ProcessLink(static_cast<int>(i));
}

// Fires the link of one record, if it is a smile or a ghost. Other pieces have no link and are
// passed over.
void BoardController::ProcessLink(int index) {
    if (index < 0 || static_cast<size_t>(index) >= patch.items.size() || linked[static_cast<size_t>(index)]) return;
    const BoardItem::ItemSpecialType special = patch.items[static_cast<size_t>(index)].special;
    if (special == BoardItem::Smile || special == BoardItem::GoldSmile) {
        // Set before the burst, since the burst can come back here through LinkAll and must not
        // fire the same record again.
        linked[static_cast<size_t>(index)] = true;
        ProcessSmileLink(index);
        VeyRound::PostToEntityManager(kEvtSmileBurst);
    } else if (special == BoardItem::Ghost) {
        linked[static_cast<size_t>(index)] = true;
        ProcessDizzyLink(index);
        VeyRound::PostToEntityManager(kEvtGhostBurst);
    }
}

// Takes the pieces around a smile one step later than the smile itself. Link is on, so bursts
// chain: a smile with delay 0 takes a neighbouring smile at 1, whose own neighbours follow at 2.
void BoardController::ProcessSmileLink(int index) {
    // A copy, not a reference: each take below may grow patch.items and move its storage.
    const ItemDetails source = patch.items[static_cast<size_t>(index)];
    // The cast drops the fraction, so a smile erased at 0.67 gives its neighbours delay 1.
    const int delay = static_cast<int>(source.eraseDelay + 1.0f);
    for (const auto& offset : kSmileNeighbours) {
        if (SetItemJoined(source.row + offset[0], source.col + offset[1], patch.index, delay, true)) ++tempSmileLinks;
    }
}

// A ghost takes the line pieces of one kind from the whole board, the kind being the first in the
// creator's sorted order. Without a creator the kind is -1 and only the ghost itself is counted.
void BoardController::ProcessDizzyLink(int index) {
    const ItemDetails ghost = patch.items[static_cast<size_t>(index)];
    const int burstKind = creator != nullptr ? creator->GetSortedItemIndex(0) : -1;
    int payload = burstKind;
    VeyRound::PostToEntity(ghost.entityId, kEvtItemCrashIndex, &payload);
    const int delay = static_cast<int>(ghost.eraseDelay + 3.0f);
    int hits = 0;
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            // The ghost is in the patch already, so it is counted here without being taken again.
            if (r == ghost.row && c == ghost.col) {
                ++tempGhostLinks;
                ++hits;
                continue;
            }
            const BoardItem* item = board->GetItem(r, c);
            if (item->kind != burstKind || burstKind == -1 || !item->IsLineSpecial()) continue;
            if (SetItemJoined(r, c, patch.index, delay, true)) {
                // item points into the board, not into patch.items, so it still holds after the
                // take has appended records.
                ItemVisualContract* visual = GetItemVisual(item->entityId);
                if (visual != nullptr) visual->SetFocus(true);
                ++tempGhostLinks;
                ++hits;
            }
        }
    }
    PatchDetails::PatchTypeDetail detail;
    detail.type = 9;
    // The record is filled by hand because AppendEffectRecords does not set superSpread.
    detail.superSpread = tempGhostLinks;
    detail.smiles = tempSmiles;
    detail.coins = tempCoins;
    detail.superMode = VeyRound::Values().superMode;
    detail.slippers = tempSlippers;
    detail.itemCount = hits;
    patch.types.push_back(detail);
    patch.keys.push_back({9, ghost.row, ghost.col, 0});
    ClearTempPatchInfo();
    SecurityFlowUtil::Instance()->AddAddTimeItem4Use(1);
}

// Spreads the patch by one cell down, up, right and left from each recorded piece, one step after
// the highest delay so far.
void BoardController::ProcessSuperEffect(int patchIndex) {
    static const int kOrder[4] = {Board::Down, Board::Up, Board::Right, Board::Left};
    const int delay = highestDelay + 1;
    // Fixing the count here keeps the spread to a single ring; pieces added below do not spread in
    // turn.
    const size_t before = patch.items.size();
    for (size_t i = 0; i < before; ++i) {
        const Board::GPosition cell(patch.items[i].row, patch.items[i].col);
        const BoardItem* source = board->GetItem(cell);
        if (source == nullptr || source->joined == -1) continue;
        for (int type : kOrder) {
            const Board::GPosition next = GetNeighbor(cell, type);
            const BoardItem* item = board->GetItem(next);
            if (item == nullptr || item->joined != -1) continue;
            // Only plain pieces and smiles are taken by the spread; other specials stay on the
            // board.
            if (item->special != BoardItem::Plain && item->special != BoardItem::Smile &&
                item->special != BoardItem::GoldSmile) {
                continue;
            }
            SetItemJoined(next.row, next.col, patchIndex, delay, true);
        }
    }
    // Includes the pieces that smiles reached by the spread took in their own bursts.
    patch.superSpread = static_cast<int>(patch.items.size() - before);
}

// Takes the bomb's whole row and column, with delays that grow with the distance from the bomb.
void BoardController::ProcessBombEffect(int row, int col, int patchIndex) {
    BoardItem* bomb = board->GetItem(row, col);
    if (bomb == nullptr) return;
    const float speed = EffectSpeed();
    // The distance to the farther edge. With 7 columns, column 1 gives 5, column 3 gives 3 and
    // column 5 gives 5.
    const int colReach = col < board->cols - col ? board->cols - col - 1 : col;
    const int rowReach = row < board->rows - row ? board->rows - row - 1 : row;
    // Both arms share one step so that the wave moves at the same pace in each. With reach 5 and
    // speed 1 the step is 0.134, and the farthest cell goes at 0.67.
    const int reach = std::max(colReach, rowReach);
    // A one-cell board has no reach: everything dies at once.
    const float step = reach > 0 ? 0.67f / static_cast<float>(reach) / speed : 0.0f;
    int taken = 0;
    // Taken directly because TakeByEffect refuses a bomb that is not locked.
    if (bomb->joined == -1 && bomb->SetJoined(patchIndex)) {
        ItemDetails record;
        GetItemDetails(row, col, record);
        AddItemDetails(record);
        ++taken;
    }
    // At distance 0 this meets the bomb, which is already taken and so refused. On the shorter
    // side the index runs off the board, where the take fails without effect.
    for (int i = 0; i <= rowReach; ++i) {
        TakeByEffect(row - i, col, patchIndex, step * static_cast<float>(i), &taken);
        TakeByEffect(row + i, col, patchIndex, step * static_cast<float>(i), &taken);
    }
    for (int i = 0; i <= colReach; ++i) {
        TakeByEffect(row, col - i, patchIndex, step * static_cast<float>(i), &taken);
        TakeByEffect(row, col + i, patchIndex, step * static_cast<float>(i), &taken);
    }
    const PrimaryKeyData key{10, row, col, 0};
    AppendEffectRecords(10, taken, &key);
    // Comes after the recording, as the patch record copies special from the board piece.
    bomb->special = BoardItem::Plain;
    LinkAll();
}

// Joins the ghost directly, since SetItemJoined refuses ghosts, and then fires its link.
void BoardController::ProcessGhostEffect(int row, int col, int patchIndex) {
    BoardItem* ghost = board->GetItem(row, col);
    if (ghost == nullptr) return;
    ghost->SetJoined(patchIndex);
    ItemDetails record;
    GetItemDetails(row, col, record);
    record.eraseDelay = static_cast<float>(lineDelay);
    const int index = static_cast<int>(patch.items.size());
    AddItemDetails(record);
    ProcessLink(index);
}

// Clears the column from top to bottom, one step per row, then spreads along the bottom row to
// both sides.
void BoardController::ProcessMissileEffect(int row, int col, int patchIndex) {
    int taken = 0;
    for (int r = 0; r < board->rows; ++r) TakeByEffect(r, col, patchIndex, static_cast<float>(r), &taken);
    // Moves the base past the column. With 8 rows the column uses delays 0 to 7, and the bottom
    // row starts from 8 when lineDelay was 0.
    lineDelay += board->rows;
    const float speed = EffectSpeed();
    const int bottom = board->rows - 1;
    for (int f = 1; f <= col; ++f) {
        // The farthest left cell is reached one step later at speed 1: from column 4 the delays
        // are 8.25, 8.5, 8.75 and 9. For column 0 the loop does not run, so there is no division
        // by zero.
        const float delay = static_cast<float>(lineDelay) + static_cast<float>(f) / static_cast<float>(col) / speed;
        TakeByEffect(bottom, col - f, patchIndex, delay, &taken);
    }
    const int rightCells = board->cols - col;
    for (int i = 1; col + i < board->cols; ++i) {
        const float delay =
            static_cast<float>(lineDelay) + static_cast<float>(i) / static_cast<float>(rightCells) / speed;
        TakeByEffect(bottom, col + i, patchIndex, delay, &taken);
    }
    const PrimaryKeyData key{11, row, col, 0};
    AppendEffectRecords(12, taken, &key);
    LinkAll();
}

// Tells whether a snake would find at least one piece to take, without changing anything. It
// repeats the tests of TakeByEffect and the ghost exclusion of ProcessSnakeEffect, so a change
// there must be made here too. An empty path gives false.
bool BoardController::PreProcessSnakeEffect(int patchIndex, const std::vector<Board::GPosition>& cells) {
    for (const auto& cell : cells) {
        const BoardItem* item = board->GetItem(cell);
        if (item == nullptr || item->special == BoardItem::Ghost) continue;
        if ((item->joined != -1 && item->joined != patchIndex) || item->busy || item->entityId == 0) continue;
        if (item->special == BoardItem::PetBlock) continue;
        if (item->IsBomb() && item->lock != BoardItem::Locked) continue;
        if (item->joined != -1) continue;
        return true;
    }
    return false;
}

void BoardController::ProcessSnakeEffect(int patchIndex, const std::vector<Board::GPosition>& cells) {
    int taken = 0;
    for (const auto& cell : cells) {
        const BoardItem* item = board->GetItem(cell);
        if (item == nullptr || item->special == BoardItem::Ghost) continue;
        // The delay is the number taken so far, so skipped cells leave no gap: with a ghost second
        // in the path, the first and third cells get 0 and 1.
        TakeByEffect(cell.row, cell.col, patchIndex, static_cast<float>(taken), &taken);
    }
    AppendEffectRecords(14, taken, nullptr);
    LinkAll();
}

void BoardController::ProcessWindEffect(int patchIndex, int rows) {
    // Clamped so that the first row below cannot be negative; a count above the board's height
    // covers the whole board.
    rows = std::min(std::max(rows, 0), board->rows);
    int taken = 0;
    for (int r = board->rows - rows; r < board->rows; ++r) {
        // The delay follows the column, so the rows are swept side by side from left to right.
        for (int c = 0; c < board->cols; ++c) TakeByEffect(r, c, patchIndex, static_cast<float>(c), &taken);
    }
    AppendEffectRecords(11, taken, nullptr);
    LinkAll();
}

// Takes the piece at its order after lineDelay: order 2 with lineDelay 8 gives 10, and a smile's
// neighbours then go at 11. A piece already in a patch is left alone.
void BoardController::ProcessSmileEffect(int row, int col, int order, int patchIndex) {
    BoardItem* item = board->GetItem(row, col);
    if (item == nullptr || item->joined != -1 || !item->SetJoined(patchIndex)) return;
    ItemDetails record;
    GetItemDetails(row, col, record);
    record.eraseDelay = static_cast<float>(order + lineDelay);
    const int index = static_cast<int>(patch.items.size());
    AddItemDetails(record);
    ProcessLink(index);
}

// Runs once for each record through AddItemDetails, so an attachment takes effect when its piece
// is taken, not when it is later erased.
void BoardController::ProcessAttachProperty(int row, int col) {
    const BoardItem* item = board->GetItem(row, col);
    if (item == nullptr) return;
    Board::GPosition cell(row, col);
    switch (item->attach) {
        case BoardItem::TimeIcon:
            VeyRound::PostToEntityManager(kEvtTimeIconErased);
            patch.keys.push_back({16, row, col, 0});
            SecurityFlowUtil::Instance()->AddAddTimeItem1Use(1);
            break;
        case BoardItem::Coin:
            VeyRound::PostToEntityManager(kEvtCoinErased, &cell);
            patch.keys.push_back({13, row, col, 0});
            break;
        case BoardItem::Dye:
            VeyRound::PostToEntityManager(kEvtDyeErased, &cell);
            patch.keys.push_back({14, row, col, 0});
            break;
        case BoardItem::LockMark:
            VeyRound::PostToEntityManager(kEvtLockErased, &cell);
            patch.keys.push_back({15, row, col, 0});
            break;
        case BoardItem::Wind: {
            const int draw = VeyRound::RandMod(100);
            // A draw below 50 gives 2 rows, 50 to 84 gives 1, and 85 or more gives 3.
            int rows = draw < 50 ? 2 : (draw < 85 ? 1 : 3);
            VeyRound::PostToEntityManager(kEvtWindErased, &rows);
            patch.effectFlag = true;
            // This can reach another Wind piece and come back here. It ends because a taken piece
            // is refused the next time. Keys of attachments taken by the sweep are stored before
            // the key of this one.
            ProcessWindEffect(patch.index, rows);
            patch.keys.push_back({12, row, col, 0});
            SecurityFlowUtil::Instance()->AddAddTimeItem2Use(1);
            break;
        }
        case BoardItem::Slippers:
            VeyRound::PostToEntityManager(kEvtSlipperErased, &cell);
            break;
        default:
            break;
    }
}

// Adds to the round's values rather than to the patch, so clearing the patch does not take the
// coins back. One Gold, one GoldSmile and one GoldBomb together add 8.
void BoardController::ProcessGoldCoinChess(int special) {
    UserGameVO& values = VeyRound::Values();
    if (special == BoardItem::Gold) values.goldCoinCount += 1;
    if (special == BoardItem::GoldSmile) values.goldCoinCount += 2;
    if (special == BoardItem::GoldBomb) values.goldCoinCount += 5;
}

}  // namespace VeyGame
