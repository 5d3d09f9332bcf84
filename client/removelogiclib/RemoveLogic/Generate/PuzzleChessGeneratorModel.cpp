/*
 * Gives a kind to the cells of the board model that are still MOVING_UNSET, in two passes over
 * shared state. GenerateRandom stores the board, model and controller and sets the kind count,
 * index width and start row, which RandBoard and its helpers then read. The first pass gathers
 * free cells of the page and tries to lay a block of three with one cell displaced, so that a
 * single swap can complete it, or failing that one lone piece. The second pass walks the whole
 * model and fills what is left, preferring kinds that the controller says make no line. PuzzleRand
 * calls are part of the result, so adding, dropping or reordering one changes the boards that
 * follow from it.
 */
#include "RemoveLogic/Generate/PuzzleChessGeneratorModel.h"

#include <cstddef>

#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/Generate/PuzzleChessGenerator.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardController.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"

namespace VeyGame {

void PuzzleChessGeneratorModel::GenerateRandom(PuzzleBoard* board, PuzzleBoardModel* model,
                                               PuzzleBoardController* controller) {
    mBoard = board;
    mModel = model;
    mController = controller;
    if (!mModel || !mController) return;
    const PuzzleBoardData& config = PuzzleGameData::GetInstance()->mBoardData;
    mKindCount = KindCountOf(config.mAnimalCount);
    // RandSingleChess splits cell indices with this width, so it has to equal the page width that
    // InitRandCanUseChessVec builds them with.
    mIndexCols = mModel->GetPageCols();
    mStartRow = 0;
    if (config.mBoardType == 4) {
        // A soda digger without a start row fills its top page.
        const int32_t start = mModel->CalculateSodaStartRow();
        mStartRow = start > 0 ? start : 0;
        mModel->SetGenerateStartRow(mStartRow);
    }
    RandBoard();
    // Runs for each board type, so the start row set above does not outlast the fill.
    mModel->SetGenerateStartRow(-1);
}

// The order matters: the candidates must exist before a block is drawn from them, and the prepared
// pieces must be in place before the loop, which skips cells that are already set and checks its
// own kinds against them.
bool PuzzleChessGeneratorModel::RandBoard() {
    InitRandCanUseChessVec();
    PreRandSingleBlock();
    for (int32_t r = 0; r < mModel->GetRows(); ++r) {
        for (int32_t c = 0; c < mModel->GetCols(); ++c) RandUnjoinPos(r, c);
    }
    return true;
}

bool PuzzleChessGeneratorModel::IsCovered(int32_t row, int32_t col) const {
    return mModel->IsItemCage(row, col, true) || mModel->IsItemMaoQiu(row, col, true) ||
           mModel->IsItemCandyPaper(row, col, true);
}

// An unset cell under a cage, hairball or candy wrapper is not free for the prepared move, though
// RandUnjoinPos still gives it a kind later.
bool PuzzleChessGeneratorModel::IsFreeUnset(int32_t row, int32_t col) const {
    return mModel->GetMovingItemType(row, col, true) == MOVING_UNSET && !IsCovered(row, col);
}

bool PuzzleChessGeneratorModel::ModelJoin(int32_t row, int32_t col, int32_t kind, bool pageOnly) const {
    return mController->CheckJoin(row, col, kind, mModel, pageOnly);
}

// A cell that already carries an attribute keeps it and only gains a kind; ATTR_NONE becomes
// ATTR_NORMAL so that the cell counts as holding a piece.
void PuzzleChessGeneratorModel::SetKindKeepingAttr(int32_t row, int32_t col, int32_t kind) {
    mModel->SetMovingItemType(row, col, kind);
    if (mModel->GetMovingItemAttr(row, col, false) == ATTR_NONE) mModel->SetMovingItemAttr(row, col, ATTR_NORMAL);
}

void PuzzleChessGeneratorModel::InitRandCanUseChessVec() {
    mCanUseChessVec.clear();
    const int32_t pageCols = mModel->GetPageCols();
    for (int32_t r = mStartRow; r < mStartRow + mModel->GetPageRows(); ++r) {
        for (int32_t c = 0; c < pageCols; ++c) {
            // Rows are those of the model, not of the page: with 9 columns, row 2 and column 3
            // give 21, which RandSingleChess turns back into 21 / 9 = 2 and 21 % 9 = 3.
            if (IsFreeUnset(r, c)) mCanUseChessVec.push_back(r * pageCols + c);
        }
    }
    RebuildCandidateMap();
}

// Counts down from a block of three to a single piece and stops at the first success. Only one
// random kind is tried for the block, while the single piece goes through the kinds in random
// order until one fits. Needs mKindCount of at least 1, because the draws are taken modulo the
// size of the list.
void PuzzleChessGeneratorModel::PreRandSingleBlock() {
    for (int32_t n = 3; n >= 1; --n) {
        std::vector<int32_t> kinds;
        for (int32_t k = 0; k < mKindCount; ++k) kinds.push_back(k);
        if (n == 3) {
            const std::size_t r = static_cast<std::size_t>(PuzzleRand()) % kinds.size();
            if (RandSingleBlock(kinds[r], 3)) return;
            kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(r));
            if (!kinds.empty()) PuzzleRand();  // drawn and not used
        } else if (n == 2) {
            PuzzleRand();  // drawn and not used
        } else {
            while (!kinds.empty()) {
                const std::size_t r = static_cast<std::size_t>(PuzzleRand()) % kinds.size();
                if (RandSingleChess(kinds[r])) return;
                kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(r));
            }
        }
    }
}

// Draws up to kBlockTries blocks. The kind must be set before SetBlockInfoMovePos, whose line
// checks use it, and that call must come before SetBlockInfo, because its cell tests expect the
// block's cells to be still unset.
bool PuzzleChessGeneratorModel::RandSingleBlock(int32_t kind, int32_t length) {
    for (int32_t tries = kBlockTries; tries >= 1; --tries) {
        if (mCanUseChessVec.empty()) break;
        PuzzleBlockInfo block;
        RandBoardBlockInfo(block, length);
        block.mKind = kind;
        std::vector<int32_t> unusable;
        CheckBlock(unusable, block);
        // One or two unusable cells may still pass, since GetMovePosList accepts them when they
        // are caged and unset; three rule the block out.
        if (unusable.size() < 3 && SetBlockInfoMovePos(block, unusable)) {
            SetBlockInfo(block);
            // Checked again after writing, because the earlier checks asked about single cells
            // against a model that did not yet hold the rest of the block.
            if (!CheckBlockInfoJoin(block)) {
                if (mLevelGenerator) mLevelGenerator->SaveBlockInfo(block);
                return true;
            }
            RollBackBlockInfo(block);
        }
    }
    return false;
}

bool PuzzleChessGeneratorModel::RandSingleChess(int32_t kind) {
    for (int32_t index : mCanUseChessVec) {
        const int32_t row = index / mIndexCols;
        const int32_t col = index % mIndexCols;
        // The list was gathered before any piece was placed, so the cell is tested again here.
        if (!IsFreeUnset(row, col) || ModelJoin(row, col, kind, true)) continue;
        mModel->SetMovingItemType(row, col, kind);
        mModel->SetMovingItemAttr(row, col, ATTR_NORMAL);
        return true;
    }
    return false;
}

bool PuzzleChessGeneratorModel::CheckPos(int32_t row, int32_t col) {
    return IsCandidate(row, col) && IsFreeUnset(row, col);
}

// Appends positions within the block (0 to mLength - 1), not board indices; `list` is not cleared
// first.
void PuzzleChessGeneratorModel::CheckBlock(std::vector<int32_t>& list, const PuzzleBlockInfo& block) {
    for (int32_t i = 0; i < block.mLength; ++i) {
        const BoardPos cell = BlockCell(block, i);
        if (!CheckPos(cell.mRow, cell.mCol)) list.push_back(i);
    }
}

// Decides which cells of the block may be the displaced one and adds their indices to `list`. With
// no unusable cell it succeeds at once; with one or two, each must be a caged cell that is still
// unset, so a single one blocked for another reason rejects the whole block.
bool PuzzleChessGeneratorModel::GetMovePosList(const PuzzleBlockInfo& block, std::vector<int32_t>& list,
                                               const std::vector<int32_t>& unusable) {
    const auto cagedUnset = [this, &block](int32_t index) {
        const BoardPos cell = BlockCell(block, index);
        return mModel->IsItemCage(cell.mRow, cell.mCol, true) &&
               mModel->GetMovingItemType(cell.mRow, cell.mCol, true) == MOVING_UNSET;
    };
    if (unusable.empty()) {
        AppendMoveIndices(block, unusable, list);
        return true;
    }
    if (unusable.size() > 2) return false;
    for (int32_t index : unusable) {
        if (!cagedUnset(index)) return false;
    }
    AppendMoveIndices(block, unusable, list);
    return true;
}

// Nothing is written here: each cell is asked on its own whether the kind would make a line with
// what the model already holds.
bool PuzzleChessGeneratorModel::CheckBlockJoin(const std::vector<BoardPos>& cells, int32_t kind) {
    for (const BoardPos& cell : cells) {
        if (ModelJoin(cell.mRow, cell.mCol, kind, true)) return true;
    }
    return false;
}

// Picks the cell that takes the displaced piece and writes that piece at once; the other cells are
// left to SetBlockInfo. On false the model is unchanged.
bool PuzzleChessGeneratorModel::SetBlockInfoMovePos(PuzzleBlockInfo& block, const std::vector<int32_t>& unusable) {
    std::vector<int32_t> entries;
    if (!GetMovePosList(block, entries, unusable)) return false;
    const auto usable = [this](int32_t, const BoardPos& cell) { return CheckPos(cell.mRow, cell.mCol); };
    // The swap must be possible and must not be made already: neither of its two cells may be
    // covered, the target has to be a free candidate outside the block, and the kind may not form
    // a line there or in the moved block beforehand.
    const auto accepts = [this, &block](int32_t index, int32_t, const BoardPos& p, const BoardPos& n) {
        return CheckPos(n.mRow, n.mCol) && !IsCovered(p.mRow, p.mCol) && !IsCovered(n.mRow, n.mCol) &&
               !CheckBlockJoin(CellsWithMove(block, index, n), block.mKind) && !IsInBlock(block, n.mRow, n.mCol) &&
               !ModelJoin(n.mRow, n.mCol, block.mKind, true);
    };
    BoardPos p;
    BoardPos n;
    if (!DrawBlockMove(block, entries.data(), static_cast<int32_t>(entries.size()), usable, accepts, p, n))
        return false;
    SetKindKeepingAttr(n.mRow, n.mCol, block.mKind);
    return true;
}

void PuzzleChessGeneratorModel::SetBlockInfo(const PuzzleBlockInfo& block) {
    for (int32_t i = 0; i < block.mLength; ++i) {
        // The gap stays unset, as the kind there would complete the line; RandUnjoinPos fills it
        // later.
        if (i == block.mGapIndex) continue;
        const BoardPos cell = BlockCell(block, i);
        SetKindKeepingAttr(cell.mRow, cell.mCol, block.mKind);
    }
}

bool PuzzleChessGeneratorModel::CheckBlockInfoJoin(const PuzzleBlockInfo& block) {
    for (int32_t i = 0; i < block.mLength; ++i) {
        if (i == block.mGapIndex) continue;
        const BoardPos cell = BlockCell(block, i);
        if (ModelJoin(cell.mRow, cell.mCol, block.mKind, true)) return true;
    }
    return false;
}

// Puts the block's written cells back to MOVING_UNSET so that later attempts and the final fill
// see them as open; the gap was not written and is skipped.
void PuzzleChessGeneratorModel::RollBackBlockInfo(const PuzzleBlockInfo& block) {
    for (int32_t i = 0; i < block.mLength; ++i) {
        if (i == block.mGapIndex) continue;
        const BoardPos cell = BlockCell(block, i);
        mModel->SetMovingItemType(cell.mRow, cell.mCol, MOVING_UNSET);
        mModel->SetMovingItemAttr(cell.mRow, cell.mCol, ATTR_NONE);
    }
}

// Tries the kinds in random order without repeats. For example, with kinds 0 to 3 a draw of index
// 1 tests kind 1; if that makes a line it is erased, and index 1 then means kind 2. Returns false
// when the cell was already set or when each kind makes a line.
bool PuzzleChessGeneratorModel::RandUnjoinPos(int32_t row, int32_t col) {
    if (mModel->GetMovingItemType(row, col, false) != MOVING_UNSET) return false;
    std::vector<int32_t> kinds;
    for (int32_t k = 0; k < mKindCount; ++k) kinds.push_back(k);
    // Drawn before the search even if it turns out not to be needed, so each cell filled uses at
    // least two draws.
    const int32_t fallback = kinds[static_cast<std::size_t>(PuzzleRand() % mKindCount)];
    int32_t chosen = fallback;
    bool found = false;
    while (!kinds.empty()) {
        const std::size_t r = static_cast<std::size_t>(PuzzleRand()) % kinds.size();
        if (!ModelJoin(row, col, kinds[r], false)) {
            chosen = kinds[r];
            found = true;
            break;
        }
        kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(r));
    }
    // When no kind avoids a line the fallback is written all the same, so the cell does not stay
    // unset.
    SetKindKeepingAttr(row, col, chosen);
    return found;
}

}  // namespace VeyGame
