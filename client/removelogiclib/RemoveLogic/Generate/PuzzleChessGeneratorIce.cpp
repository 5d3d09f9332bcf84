/*
 * Finds rectangles of ice on the board and gives each object frozen under the ice a position and
 * an orientation inside them. FindAllIceArea splits the ice into areas by repeatedly taking the
 * greatest rectangle that can be grown from a cell. PushAllCollectUnderIceArea then packs the
 * objects into those areas, so it needs mIceAreas filled first. RandomSetCollectUnderIceArea does
 * not read the areas: it starts from the positions held by the static layer and moves the objects
 * one by one to random places that fit. Results go back to the static layer through
 * SetCollectUnderIceValue.
 */
#include <algorithm>
#include <cstddef>

#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/Generate/PuzzleChessGenerator.h"
#include "RemoveLogic/LayerData/PuzzleItemData.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"

namespace VeyGame {

namespace {

// A linear scan, so testing a whole rectangle costs its cell count times the length of the list.
bool Listed(const std::vector<GridPos>& cells, int32_t row, int32_t col) {
    return std::find(cells.begin(), cells.end(), GridPos(row, col)) != cells.end();
}

// Removes every copy of the cell, so a list that holds a cell twice ends up without it. A cell
// that is not listed is ignored.
void Erase(std::vector<GridPos>& cells, int32_t row, int32_t col) {
    cells.erase(std::remove(cells.begin(), cells.end(), GridPos(row, col)), cells.end());
}

/// Short and long side of an object type.
void Sides(int32_t type, int32_t& s, int32_t& l) {
    // An unknown type gets 0 by 0, which PushCollectUnderIceArea takes as a reason not to place
    // the object.
    switch (type) {
        case ICE_COLLECT_SMALL:
            s = 1;
            l = 2;
            break;
        case ICE_COLLECT_MIDDLE:
            s = 2;
            l = 3;
            break;
        case ICE_COLLECT_BIG:
            s = 3;
            l = 5;
            break;
        default:
            s = 0;
            l = 0;
            break;
    }
}

// Tells whether a rows by cols rectangle can take an a by b one in either orientation. Holds(3, 5,
// 5, 3) is true through the second test.
bool Holds(int32_t rows, int32_t cols, int32_t a, int32_t b) {
    return (rows >= a && cols >= b) || (rows >= b && cols >= a);
}

}  // namespace

// A cell counts only if it is still in `cells` and is ice on the static layer. FindAllIceArea
// shrinks that list, so ice taken by an earlier area stops later searches just as bare ground
// does.
bool PuzzleChessGenerator::IsIceCanUse(const std::vector<GridPos>& cells, int32_t row, int32_t col) const {
    if (row < 0 || col < 0 || row > mRows || col > mCols || !mBoard) return false;
    return Listed(cells, row, col) && mBoard->GetPuzzleStaticLayer()->IsIceArea(row, col);
}

bool PuzzleChessGenerator::ClearRow(std::vector<GridPos>& list, int32_t row) {
    list.erase(std::remove_if(list.begin(), list.end(), [row](const GridPos& p) { return p.mRow == row; }), list.end());
    return true;
}

bool PuzzleChessGenerator::ClearCol(std::vector<GridPos>& list, int32_t col) {
    list.erase(std::remove_if(list.begin(), list.end(), [col](const GridPos& p) { return p.mCol == col; }), list.end());
    return true;
}

// Only widens the bounds passed in, so the caller must give them starting values. An empty list
// leaves them as they were.
bool PuzzleChessGenerator::FindRect(const std::vector<GridPos>& list, int32_t& minRow, int32_t& minCol, int32_t& maxRow,
                                    int32_t& maxCol) {
    for (const GridPos& p : list) {
        minRow = std::min(minRow, p.mRow);
        minCol = std::min(minCol, p.mCol);
        maxRow = std::max(maxRow, p.mRow);
        maxCol = std::max(maxCol, p.mCol);
    }
    return true;
}

// Grows a rectangle from one seed cell, a ring at a time. L, T, R and B hold the current edge
// cells, and nL, nT, nR and nB collect the next ones. With a single row of three ice cells and the
// seed in the middle, the first round takes the left and right cells and gives up both up and down
// at the corners. The second round stops at the ends, leaving a 1 by 3 area of the small type.
// Returns false, with `area` untouched, if the seed is not usable.
bool PuzzleChessGenerator::FindMaxArea(const std::vector<GridPos>& cells, int32_t row, int32_t col, IceArea& area) {
    if (!IsIceCanUse(cells, row, col)) return false;
    int32_t top = row;
    int32_t left = col;
    int32_t bottom = row;
    int32_t right = col;
    std::vector<GridPos> L{GridPos(row, col)}, T = L, R = L, B = L;
    // Indexed by the DirectionType values 1 to 8, so index 0 has no meaning. Odd entries are sides
    // and even ones are the corners between them.
    bool on[9];
    for (bool& flag : on) flag = true;
    int32_t blockedLeft = -1;
    const auto can = [this, &cells](int32_t r, int32_t c) { return IsIceCanUse(cells, r, c); };
    // Every growth step either widens the rectangle or switches a side off; the cap is a guard.
    for (int32_t guard = 0; guard < (mRows + 2) * (mCols + 2) + 8 && (on[1] || on[3] || on[5] || on[7]); ++guard) {
        std::vector<GridPos> nL, nT, nR, nB;
        if (on[1]) {
            for (std::size_t i = 0; i < L.size(); ++i) {
                const GridPos x = L[i];
                if (x.mCol == 0 || !can(x.mRow, x.mCol - 1)) {
                    // One blocked cell stops the whole side, because a partly moved edge would no
                    // longer be a rectangle. The cells already collected for the new column are
                    // dropped as well.
                    on[8] = on[1] = false;
                    ClearCol(nL, x.mCol - 1);
                    blockedLeft = x.mCol - 1;
                    break;
                }
                nL.emplace_back(x.mRow, x.mCol - 1);
                if (i + 1 == L.size() && on[2]) {
                    if (can(x.mRow - 1, x.mCol - 1)) {
                        nL.emplace_back(x.mRow - 1, x.mCol - 1);
                        nT.emplace_back(x.mRow - 1, x.mCol - 1);
                    } else {
                        // When the cell above and to the left is not usable, growing both ways
                        // would enclose it, so one side has to yield. Left keeps growing and up is
                        // given up. The later corners work alike: up wins over right, right over
                        // down, and down over left.
                        on[2] = on[3] = false;
                    }
                }
            }
        }
        if (on[3]) {
            for (std::size_t i = 0; i < T.size(); ++i) {
                const GridPos x = T[i];
                if (x.mRow == 0 || !can(x.mRow - 1, x.mCol)) {
                    on[2] = on[3] = false;
                    ClearRow(nT, x.mRow - 1);
                    // The left step may already have put the upper corner into nL. It has to go
                    // too, or the bounds would still reach into the blocked row.
                    ClearRow(nL, x.mRow - 1);
                    break;
                }
                nT.emplace_back(x.mRow - 1, x.mCol);
                if (i + 1 == T.size() && on[4]) {
                    if (can(x.mRow - 1, x.mCol + 1)) {
                        nT.emplace_back(x.mRow - 1, x.mCol + 1);
                        nR.emplace_back(x.mRow - 1, x.mCol + 1);
                    } else {
                        on[4] = on[5] = false;
                    }
                }
            }
        }
        if (on[5]) {
            for (std::size_t i = 0; i < R.size(); ++i) {
                const GridPos x = R[i];
                if (x.mCol + 1 >= mCols || !can(x.mRow, x.mCol + 1)) {
                    on[4] = on[5] = false;
                    ClearCol(nR, x.mCol + 1);
                    // nT can hold the corner in this column from the up step, so it is cleared
                    // along with nR.
                    ClearCol(nT, x.mCol + 1);
                    break;
                }
                nR.emplace_back(x.mRow, x.mCol + 1);
                if (i + 1 == R.size() && on[6]) {
                    if (can(x.mRow + 1, x.mCol + 1)) {
                        nR.emplace_back(x.mRow + 1, x.mCol + 1);
                        nB.emplace_back(x.mRow + 1, x.mCol + 1);
                    } else {
                        on[6] = on[7] = false;
                    }
                }
            }
        }
        if (on[7]) {
            for (std::size_t i = 0; i < B.size(); ++i) {
                const GridPos x = B[i];
                if (x.mRow + 1 >= mRows || !can(x.mRow + 1, x.mCol)) {
                    on[6] = on[7] = false;
                    ClearRow(nB, x.mRow + 1);
                    ClearRow(nR, x.mRow + 1);
                    break;
                }
                nB.emplace_back(x.mRow + 1, x.mCol);
                if (i + 1 == B.size() && on[8]) {
                    if (can(x.mRow + 1, x.mCol - 1)) {
                        nL.emplace_back(x.mRow + 1, x.mCol - 1);
                        nB.emplace_back(x.mRow + 1, x.mCol - 1);
                    } else {
                        // Left has already collected its new column in this round, so giving it up
                        // here means taking those cells out of nL, and the upper corner out of nT.
                        on[8] = on[1] = false;
                        ClearCol(nL, x.mCol - 1);
                        ClearCol(nT, x.mCol - 1);
                    }
                    if (blockedLeft >= 0) {
                        ClearCol(nL, blockedLeft);
                        ClearCol(nB, blockedLeft);
                    }
                }
            }
        }
        if (nL.empty() && nT.empty() && nR.empty() && nB.empty()) continue;
        L = nL;
        T = nT;
        R = nR;
        B = nB;
        // The bounds carry over from round to round, so a side that has stopped keeps the furthest
        // position it reached.
        FindRect(L, top, left, bottom, right);
        FindRect(T, top, left, bottom, right);
        FindRect(R, top, left, bottom, right);
        FindRect(B, top, left, bottom, right);
    }
    area.mTop = top;
    area.mLeft = left;
    area.mBottom = bottom;
    area.mRight = right;
    area.mRows = bottom - top + 1;
    area.mCols = right - left + 1;
    // Tested from the largest type down, since an area that holds a big object also holds the
    // smaller ones. A 4 by 3 area fails 5 by 3 and becomes the middle type, and a single cell gets
    // 0.
    if (Holds(area.mRows, area.mCols, 5, 3)) {
        area.mType = ICE_COLLECT_BIG;
    } else if (Holds(area.mRows, area.mCols, 3, 2)) {
        area.mType = ICE_COLLECT_MIDDLE;
    } else if (Holds(area.mRows, area.mCols, 2, 1)) {
        area.mType = ICE_COLLECT_SMALL;
    } else {
        area.mType = 0;
    }
    return true;
}

// Tries each listed cell as the seed, because the rectangle found depends on where growth starts.
// On equal size the earlier seed wins. An empty list gives the default area, 0 by 0 with bounds of
// -1.
IceArea PuzzleChessGenerator::FindGreatestIceArea(const std::vector<GridPos>& cells) {
    IceArea best;
    bool first = true;
    for (const GridPos& cell : cells) {
        IceArea area;
        if (!FindMaxArea(cells, cell.mRow, cell.mCol, area)) continue;
        if (first || area.mRows * area.mCols > best.mRows * best.mCols) best = area;
        first = false;
    }
    return best;
}

void PuzzleChessGenerator::FindAllIceArea() {
    mIceAreas.clear();
    if (!mBoard) return;
    std::vector<GridPos> cells;
    for (int32_t r = 0; r < mRows; ++r) {
        for (int32_t c = 0; c < mCols; ++c) {
            if (mBoard->GetPuzzleStaticLayer()->IsIceArea(r, c)) cells.emplace_back(r, c);
        }
    }
    // The body runs once even without ice, so a board with no ice records a single 0 by 0 area. No
    // object fits into it.
    do {
        const IceArea area = FindGreatestIceArea(cells);
        if (area.mRows >= 0 && area.mCols >= 0) mIceAreas.push_back(area);
        if (cells.empty()) break;
        const std::size_t before = cells.size();
        // Takes covered cells out before the next search, so the following area is grown from the
        // remaining ice only.
        cells.erase(std::remove_if(cells.begin(), cells.end(),
                                   [this](const GridPos& p) {
                                       for (const IceArea& a : mIceAreas) {
                                           if (p.mRow >= a.mTop && p.mRow <= a.mBottom && p.mCol >= a.mLeft &&
                                               p.mCol <= a.mRight) {
                                               return true;
                                           }
                                       }
                                       return false;
                                   }),
                    cells.end());
        if (cells.size() == before) break;  // nothing more can be covered
    } while (!cells.empty());
}

// Puts one object into the first rectangle that can take it, at its top left corner, and cuts the
// rest of that rectangle into at most two pieces for later objects. `groups` is changed in place.
// Without a fit it returns false and leaves row, col and groups alone.
bool PuzzleChessGenerator::PushCollectUnderIceArea(int32_t s, int32_t l, std::vector<IceArea>& group, int32_t& row,
                                                   int32_t& col, bool& lying,
                                                   std::vector<std::vector<IceArea>>& groups) {
    for (std::vector<IceArea>& g : groups) {
        for (std::size_t i = 0; i < g.size(); ++i) {
            // A copy, because the erase below invalidates references into the vector while the
            // values are still needed for the cut.
            const IceArea a = g[i];
            const int32_t h = a.mRows;
            const int32_t w = a.mCols;
            bool fits = false;
            // Prefers to lay the long side across the shorter dimension of the rectangle, which
            // leaves a more compact remainder. A 5 by 3 rectangle takes a 2 by 3 object lying,
            // leaving 3 by 3. Only if that dimension is too short does the object run along the
            // longer one.
            if (w < h) {
                if (w >= l) {
                    fits = true;
                    lying = true;
                } else if (w >= s && h >= l) {
                    fits = true;
                    lying = false;
                }
            } else if (h >= l) {
                fits = true;
                lying = false;
            } else if (w >= l && h >= s) {
                fits = true;
                lying = true;
            }
            if (!fits || s <= 0) continue;
            row = a.mTop;
            col = a.mLeft;
            g.erase(g.begin() + static_cast<std::ptrdiff_t>(i));
            const int32_t r = lying ? s : l;
            const int32_t c = lying ? l : s;
            IceArea first;
            IceArea second;
            // Compares the full-width strip below the object with the full-height strip to its
            // right and keeps the larger one whole. For a 2 by 3 object standing in 4 rows by 5
            // columns, that is 1 * 5 = 5 against 3 * 4 = 12, so the right strip stays 4 by 3 and
            // the piece below is 1 by 2.
            if ((h - r) * w < (w - c) * h) {
                first.mTop = a.mTop, first.mLeft = a.mLeft + c, first.mRows = h, first.mCols = w - c;
                second.mTop = a.mTop + r, second.mLeft = a.mLeft, second.mRows = h - r, second.mCols = c;
            } else {
                first.mTop = a.mTop + r, first.mLeft = a.mLeft, first.mRows = h - r, first.mCols = w;
                second.mTop = a.mTop, second.mLeft = a.mLeft + c, second.mRows = r, second.mCols = w - c;
            }
            // Keeps only pieces that can hold at least a 1 by 2 object. They carry position and
            // size but no bottom, right or type, so code working on groups must use mRows and
            // mCols.
            for (const IceArea& piece : {first, second}) {
                if ((piece.mCols >= 2 && piece.mRows >= 1) || (piece.mCols >= 1 && piece.mRows >= 2))
                    g.push_back(piece);
            }
            group = g;
            return true;
        }
    }
    return false;
}

bool PuzzleChessGenerator::PushAllCollectUnderIceArea() {
    if (!mBoard) return true;
    PuzzleStaticLayer* statics = mBoard->GetPuzzleStaticLayer();
    std::vector<std::vector<IceArea>> groups;
    // Each area starts a group of its own, holding a copy, so cutting pieces does not change
    // mIceAreas.
    for (const IceArea& area : mIceAreas) groups.push_back({area});
    for (int32_t i = 0; i < statics->GetCollectUnderIceCount(); ++i) {
        const CollectUnderIce* object = statics->GetCollectUnderIce(i);
        if (!object) continue;
        int32_t s = 0;
        int32_t l = 0;
        Sides(object->mType, s, l);
        int32_t row = -1;
        int32_t col = -1;
        bool lying = false;
        std::vector<IceArea> group;
        // Objects are served in index order, so earlier ones get the first choice of space. One
        // that does not fit keeps the values it had, and the method still returns true.
        if (PushCollectUnderIceArea(s, l, group, row, col, lying, groups))
            statics->SetCollectUnderIceValue(i, row, col, lying);
    }
    return true;
}

bool PuzzleChessGenerator::CanSetCollectUnderIce(const std::vector<GridPos>& cells, int32_t row, int32_t col,
                                                 int32_t rows, int32_t cols) {
    // The size test matters: with zero rows or columns the loops would check nothing and report a
    // fit.
    if (row < 0 || col < 0 || rows <= 0 || cols <= 0) return false;
    for (int32_t r = row; r < row + rows; ++r) {
        for (int32_t c = col; c < col + cols; ++c) {
            if (!Listed(cells, r, c)) return false;
        }
    }
    return true;
}

void PuzzleChessGenerator::ClearGridInCollectUnderIce(std::vector<GridPos>& cells, const CollectUnderIce& object) {
    if (object.mRow < 0 || object.mCol < 0) return;  // not placed: it covers nothing
    const std::pair<int32_t, int32_t> size =
        PuzzleStaticLayer::GetCollectUnderIceHeightAndWidth(object.mType, object.mLying);
    for (int32_t r = object.mRow; r < object.mRow + size.first; ++r) {
        for (int32_t c = object.mCol; c < object.mCol + size.second; ++c) Erase(cells, r, c);
    }
}

// The counterpart of ClearGridInCollectUnderIce. It appends without looking for cells already
// listed, so it should follow a clear of the same position. Duplicates would make those cells more
// likely to be drawn.
void PuzzleChessGenerator::AddGridInCollectUnderIce(std::vector<GridPos>& cells, const CollectUnderIce& object) {
    if (object.mRow < 0 || object.mCol < 0) return;
    const std::pair<int32_t, int32_t> size =
        PuzzleStaticLayer::GetCollectUnderIceHeightAndWidth(object.mType, object.mLying);
    for (int32_t r = object.mRow; r < object.mRow + size.first; ++r) {
        for (int32_t c = object.mCol; c < object.mCol + size.second; ++c) cells.emplace_back(r, c);
    }
}

// Draws a top left cell and an orientation, and tries the other orientation before rejecting the
// cell. Each attempt costs two draws, so the number of draws depends on how many cells are
// rejected. Returns false, with `object` unchanged, once no candidate is left.
bool PuzzleChessGenerator::RandomSetPosition(const std::vector<GridPos>& cells, CollectUnderIce& object) {
    std::vector<GridPos> candidates = cells;
    while (!candidates.empty()) {
        const std::size_t i = static_cast<std::size_t>(PuzzleRand()) % candidates.size();
        const GridPos at = candidates[i];
        const bool standingFirst = PuzzleRand() % 2 == 1;
        // An odd draw gives {false, true}, so standing is tried first, and an even draw gives
        // lying first.
        for (bool lying : {!standingFirst, standingFirst}) {
            const std::pair<int32_t, int32_t> size =
                PuzzleStaticLayer::GetCollectUnderIceHeightAndWidth(object.mType, lying);
            // Checks against `cells` and not `candidates`: a cell rejected as a top left corner
            // can still be covered by an object that starts elsewhere.
            if (CanSetCollectUnderIce(cells, at.mRow, at.mCol, size.first, size.second)) {
                object.mRow = at.mRow;
                object.mCol = at.mCol;
                object.mLying = lying;
                return true;
            }
        }
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return false;
}

bool PuzzleChessGenerator::RandomSetCollectUnderIceArea() {
    if (!mBoard) return true;
    PuzzleStaticLayer* statics = mBoard->GetPuzzleStaticLayer();
    std::vector<GridPos> free;
    for (int32_t r = 0; r < mRows; ++r) {
        for (int32_t c = 0; c < mCols; ++c) {
            if (statics->IsIceArea(r, c)) free.emplace_back(r, c);
        }
    }
    // All objects are lifted from the free list before any is moved, so an early one cannot be put
    // on the current place of a later one.
    for (int32_t i = 0; i < statics->GetCollectUnderIceCount(); ++i) {
        if (const CollectUnderIce* object = statics->GetCollectUnderIce(i)) ClearGridInCollectUnderIce(free, *object);
    }
    for (int32_t i = 0; i < statics->GetCollectUnderIceCount(); ++i) {
        const CollectUnderIce* object = statics->GetCollectUnderIce(i);
        if (!object) continue;
        // Gives the object its own cells back, so it may stay, or move to a place that overlaps
        // its old one. This also guarantees a placed object of non-zero size at least one fit.
        AddGridInCollectUnderIce(free, *object);
        CollectUnderIce copy = *object;
        if (!RandomSetPosition(free, copy)) continue;
        // Takes the new place out before the next object is drawn, which keeps the objects from
        // overlapping.
        ClearGridInCollectUnderIce(free, copy);
        statics->SetCollectUnderIceValue(i, copy.mRow, copy.mCol, copy.mLying);
    }
    return true;
}

}  // namespace VeyGame
