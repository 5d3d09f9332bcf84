#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/Compute/PuzzleCompute.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/Generate/PuzzleChessGenerator.h"
#include "RemoveLogic/LayerData/PuzzleGameUtil.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/Resolver/PuzzleChessResolver.h"

namespace VeyGame {

int32_t PuzzleChessResolver::CalDropRowCount(int32_t way, int32_t bound) const {
    const int32_t rows = mBoard ? mBoard->GetRows() : 0;
    if (way == DROP_WAY_DOWN) return std::max(0, std::min(bound, rows));
    if (way == DROP_WAY_UP) return std::max(0, rows - std::max(bound, 0));
    return 0;
}

namespace {

// Whether `row` of a board of `rows` rows lies in the region a drop of this way fills.
inline bool InRegion(int32_t row, int32_t rows, int32_t bound, int32_t way) {
    if (row < 0 || row >= rows) return false;
    return way == DROP_WAY_DOWN ? row < bound : row >= bound;
}

}  // namespace

inline bool PuzzleChessResolver::InDropRegion(int32_t row, int32_t bound, int32_t way) const {
    return InRegion(row, mBoard ? mBoard->GetRows() : 0, bound, way);
}

void PuzzleChessResolver::MovePiece(const GridPosition& from, const GridPosition& to) {
    if (!mMovingLayer) return;
    PuzzleMovingItemData* source = nullptr;
    PuzzleMovingItemData* target = nullptr;
    if (!StartMove(from, to, source, target)) return;
    LandPiece(*source, *target, to);
    // A hairball travels with the piece it holds.
    if (mStaticLayer && mStaticLayer->IsItemMaoQiu(from.mRow, from.mCol)) {
        if (mStaticLayer->IsItemSpecialStaticItemType(from.mRow, from.mCol, STATIC_MAOQIU_1)) {
            mStaticLayer->ClearItemType(from.mRow, from.mCol, STATIC_MAOQIU_1);
            mStaticLayer->AddItemType(to.mRow, to.mCol, STATIC_MAOQIU_1, false, true);
            target->mCarriedStatic = STATIC_MAOQIU_1;
        } else if (mStaticLayer->IsItemSpecialStaticItemType(from.mRow, from.mCol, STATIC_MAOQIU_2)) {
            mStaticLayer->ClearItemType(from.mRow, from.mCol, STATIC_MAOQIU_2);
            mStaticLayer->AddItemType(to.mRow, to.mCol, STATIC_MAOQIU_2, false, true);
            target->mCarriedStatic = STATIC_MAOQIU_2;
            if (mBoard) mBoard->UpdateMaoQiuSplitVecForDrop(from.mRow, from.mCol, to.mRow, to.mCol);
        }
    }
    NoteDropCell(from.mRow, from.mCol, source->mType == MOVING_EMPTY);
    NoteDropCell(to.mRow, to.mCol, target->mType == MOVING_EMPTY);
}

bool PuzzleChessResolver::StartMove(const GridPosition& from, const GridPosition& to, PuzzleMovingItemData*& source,
                                    PuzzleMovingItemData*& target) const {
    source = mMovingLayer->GetPuzzleMovingItemData(from.mRow, from.mCol);
    target = mMovingLayer->GetPuzzleMovingItemData(to.mRow, to.mCol);
    if (!source || !target || source == target) return false;
    if (source->mDropPath.empty()) {
        // The path travels with the piece and its room with it; room for a fall down the whole board
        // is made once, so that the cells' paths stop growing step by step.
        source->mDropPath.reserve(static_cast<std::size_t>(mBoard ? std::max(mBoard->GetRows(), 0) : 0) + 2);
        source->mDropPath.push_back(from);
    }
    return true;
}

void PuzzleChessResolver::LandPiece(PuzzleMovingItemData& source, PuzzleMovingItemData& target,
                                    const GridPosition& to) {
    target.TakeOtherMovingItemData(source);
    target.mCanExplode = true;
    target.mDropPath.push_back(to);
    target.mDropMoved = true;
    source.ResetToEmpty();
}

void PuzzleChessResolver::MovePieceStraight(const GridPosition& from, const GridPosition& to, int32_t step,
                                            PuzzleMovingItemData* cells) {
    PuzzleMovingItemData* source = nullptr;
    PuzzleMovingItemData* target = nullptr;
    if (cells) {
        // The same steps as StartMove and the lookups below, on the records in place.
        const int32_t cols = mMovingLayer->GetCols();
        const auto cellAt = [cells, cols](int32_t row, int32_t col) {
            PuzzleMovingItemData* cell = cells + static_cast<std::size_t>(row) * cols + col;
            cell->mRow = row;
            cell->mCol = col;
            return cell;
        };
        source = cellAt(from.mRow, from.mCol);
        target = cellAt(to.mRow, to.mCol);
        if (source == target) return;
        if (source->mDropPath.empty()) {
            source->mDropPath.reserve(static_cast<std::size_t>(std::max(mMovingLayer->GetRows(), 0)) + 2);
            source->mDropPath.push_back(from);
        }
        for (int32_t row = from.mRow + step; row != to.mRow; row += step) {
            source->mDropPath.emplace_back(row, from.mCol);
            cellAt(row, from.mCol)->ResetToEmpty();
        }
    } else {
        if (!StartMove(from, to, source, target)) return;
        // Each cell passed held the piece for one step and was emptied again when it went on.
        for (int32_t row = from.mRow + step; row != to.mRow; row += step) {
            source->mDropPath.emplace_back(row, from.mCol);
            if (PuzzleMovingItemData* passed = mMovingLayer->GetPuzzleMovingItemData(row, from.mCol)) {
                passed->ResetToEmpty();
            }
        }
    }
    LandPiece(*source, *target, to);
    NoteDropCell(from.mRow, from.mCol, source->mType == MOVING_EMPTY);
    NoteDropCell(to.mRow, to.mCol, target->mType == MOVING_EMPTY);
}

bool PuzzleChessResolver::KnowDropStatics(int32_t rows, int32_t cols) {
    if (mStaticLayer->GetRows() != rows || mStaticLayer->GetCols() != cols) return false;
    if (mDropStaticsKnown && mDropStaticsVersion == mStaticLayer->MaskVersion()) return true;
    mDropStaticsKnown = mStaticLayer->MarkColumnsWith(StaticBit(STATIC_DROP_POINT), mDropPointRows,
                                                      StaticBit(STATIC_DROP_POINT_IN_SODA), mSodaDropPointRows,
                                                      StaticBit(STATIC_CHONGDONG_1), mDropPortals);
    mDropStaticsVersion = mStaticLayer->MaskVersion();
    return mDropStaticsKnown;
}

bool PuzzleChessResolver::StartDropMasks(int32_t spawnerType, bool& sodaBottle) {
    mDropMasked = false;
    sodaBottle = false;
    const int32_t rows = mBoard->GetRows();
    const int32_t cols = mBoard->GetCols();
    if (rows <= 0 || cols <= 0 || cols > 64) return false;
    const std::size_t size = static_cast<std::size_t>(rows);
    mDropColumns = cols == 64 ? ~uint64_t{0} : (uint64_t{1} << cols) - 1;
    // Layers of the board's own size are walked by the layers themselves: the same bits, the same
    // positions written. The spawners and portals found from the static masks hold until a mask is
    // written (a drop writes one only when a piece carries a hairball).
    const bool sodaKind = spawnerType == STATIC_DROP_POINT_IN_SODA;
    std::vector<uint64_t>& spawners = sodaKind ? mSodaDropPointRows : mDropPointRows;
    mDropSpawners = &spawners;
    const bool statics = (sodaKind || spawnerType == STATIC_DROP_POINT) && mMovingLayer->GetRows() == rows &&
                         mMovingLayer->GetCols() == cols && KnowDropStatics(rows, cols);
    if (statics && mMovingLayer->MarkEmptyColumns(mDropEmpty, &PuzzleBoard::IsSodaBottlePiece, sodaBottle)) {
        mDropMasked = true;
        return true;
    }
    // The cell by cell walk writes the lists the kept ones live in, so they are no longer known.
    mDropStaticsKnown = false;
    const uint32_t spawnerBit = StaticBit(spawnerType);
    const uint32_t portalBit = StaticBit(STATIC_CHONGDONG_1);
    mDropEmpty.assign(size, 0);
    spawners.assign(size, 0);
    mDropPortals.assign(size, 0);
    for (int32_t r = 0; r < rows; ++r) {
        uint64_t empty = 0;
        uint64_t spawnerCols = 0;
        uint64_t portals = 0;
        for (int32_t c = 0; c < cols; ++c) {
            const uint64_t bit = uint64_t{1} << c;
            if (const PuzzleMovingItemData* piece = mMovingLayer->GetPuzzleMovingItemData(r, c)) {
                if (piece->mType == MOVING_EMPTY) empty |= bit;
                sodaBottle = sodaBottle || PuzzleBoard::IsSodaBottlePiece(piece->mType, piece->mAttr);
            }
            const uint32_t masks = mStaticLayer->GetItemType(r, c);
            if ((masks & spawnerBit) != 0) spawnerCols |= bit;
            if ((masks & portalBit) != 0) portals |= bit;
        }
        const std::size_t row = static_cast<std::size_t>(r);
        mDropEmpty[row] = empty;
        spawners[row] = spawnerCols;
        mDropPortals[row] = portals;
    }
    mDropMasked = true;
    return true;
}

inline uint64_t PuzzleChessResolver::DropReach(int32_t row, int32_t next, bool nextInRegion, bool own) const {
    if (!mDropMasked) return ~uint64_t{0};
    uint64_t reach = 0;
    if (nextInRegion) {
        const uint64_t empty = mDropEmpty[static_cast<std::size_t>(next)];
        reach = empty | (empty << 1) | (empty >> 1);
    }
    if (own) {
        const std::size_t at = static_cast<std::size_t>(row);
        reach |= mDropPortals[at] | (mDropEmpty[at] & (*mDropSpawners)[at]);
    }
    return reach & mDropColumns;
}

inline void PuzzleChessResolver::DropRegionRows(int32_t bound, int32_t way, int32_t& first, int32_t& last) const {
    const int32_t count = CalDropRowCount(way, bound);
    const int32_t rows = mBoard ? mBoard->GetRows() : 0;
    first = way == DROP_WAY_DOWN ? std::min(bound, rows) - count : std::max(bound, 0);
    last = first + count - 1;
}

inline bool PuzzleChessResolver::AnyDropCell(int32_t first, int32_t last, bool portals) const {
    uint64_t cells = 0;
    for (int32_t r = first; r <= last; ++r) {
        const std::size_t row = static_cast<std::size_t>(r);
        cells |= mDropEmpty[row] | (portals ? mDropPortals[row] : 0);
    }
    return cells != 0;
}

inline void PuzzleChessResolver::NoteDropCell(int32_t row, int32_t col, bool isEmpty) {
    // One unsigned compare each tells a row or column outside the masks, below zero included.
    if (!mDropMasked || static_cast<uint32_t>(row) >= mDropEmpty.size() || static_cast<uint32_t>(col) >= 64) return;
    const uint64_t bit = uint64_t{1} << col;
    uint64_t& empty = mDropEmpty[static_cast<std::size_t>(row)];
    if (((empty & bit) != 0) == isEmpty) return;
    empty ^= bit;
    ++mDropMaskChanges;
}

void PuzzleChessResolver::SetHelpItemInfo(PuzzleMovingItemData* piece) {
    if (!piece || piece->mType < MOVING_ANIMAL_0 || piece->mType > MOVING_ANIMAL_5) return;
    if ((piece->mAttr >= ATTR_VERTICAL_WAVE && piece->mAttr <= ATTR_GAS) ||
        (piece->mAttr >= ATTR_TICK_BOMB && piece->mAttr <= ATTR_STEP_BONUS)) {
        return;
    }
    int32_t type = -1;
    int32_t count = -1;
    PuzzleGameData::GetInstance()->GetHelpItemInfoByStep(PuzzleCompute::GetInstance()->GetCurrentStep(), type, count);
    if (type >= 4 && type <= 9 && count > 0) {
        piece->mAttr = ATTR_GIFT;
        piece->mGiftAttr.mGiftType = type;
        piece->mGiftAttr.mGiftCount = count;
    }
}

bool PuzzleChessResolver::SideFall(int32_t row, int32_t col, bool& moved, int32_t bound, int32_t way) {
    if (!mBoard) return false;
    const int32_t next = way == DROP_WAY_DOWN ? row + 1 : row - 1;
    if (way == DROP_WAY_DOWN ? next >= bound : next < bound) return false;
    for (int32_t side : {col - 1, col + 1}) {
        if (!InDropRegion(next, bound, way) || !mBoard->IsChessGridEmpty(next, side)) continue;
        MovePiece(GridPosition(row, col), GridPosition(next, side));
        moved = true;
        return true;
    }
    return false;
}

void PuzzleChessResolver::SideFallWalk(bool rightFirst, bool& moved, int32_t bound, int32_t way) {
    if (!mBoard) return;
    const int32_t rows = mBoard->GetRows();
    const int32_t cols = mBoard->GetCols();
    const int32_t count = CalDropRowCount(way, bound);
    // With masks a row's reach is the empty cells of the row it falls on to and their sides: with no
    // empty cell on a row of the region that a piece may fall on to (every row of it but the one it
    // is walked from first), no row has a reach and the walk moves nothing.
    if (mDropMasked && count > 0) {
        int32_t first = 0;
        int32_t last = 0;
        DropRegionRows(bound, way, first, last);
        if (!AnyDropCell(way == DROP_WAY_DOWN ? first + 1 : first, way == DROP_WAY_DOWN ? last : last - 1, false)) {
            return;
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        const int32_t r = way == DROP_WAY_DOWN ? std::min(bound, rows) - 1 - i : std::max(bound, 0) + i;
        const int32_t next = way == DROP_WAY_DOWN ? r + 1 : r - 1;
        const bool nextInRegion = InRegion(next, rows, bound, way);
        const uint64_t reach = DropReach(r, next, nextInRegion, false);
        if (reach == 0) continue;
        // A column whose piece does not fall changes nothing, so the reach read for the row holds
        // for the whole row; with masks only its columns are visited, in the same order.
        const auto tryColumn = [&](int32_t c) {
            const PuzzleMovingItemData* piece = mBoard->GetMovingItemData(r, c);
            if (!piece || piece->HasNoPiece() || piece->mType == MOVING_UNSET || !mBoard->CanMove(r, c, true)) {
                return false;
            }
            return SideFall(r, c, moved, bound, way);
        };
        if (mDropMasked) {
            for (uint64_t due = reach; due != 0;) {
                const int32_t c = rightFirst ? 63 - __builtin_clzll(due) : __builtin_ctzll(due);
                due &= ~(uint64_t{1} << c);
                if (tryColumn(c)) return;
            }
            continue;
        }
        for (int32_t j = 0; j < cols; ++j) {
            if (tryColumn(rightFirst ? cols - 1 - j : j)) return;
        }
    }
}

void PuzzleChessResolver::RightSideFirstFall(bool& moved, int32_t bound, int32_t way) {
    SideFallWalk(true, moved, bound, way);
}

void PuzzleChessResolver::LeftSideFirstFall(bool& moved, int32_t bound, int32_t way) {
    SideFallWalk(false, moved, bound, way);
}

void PuzzleChessResolver::DoSodaDrops(int32_t surface) {
    DoDrop(surface, DROP_WAY_DOWN);
    DoDrop(surface, DROP_WAY_UP);
}

void PuzzleChessResolver::DoDrop(int32_t bound, int32_t way) {
    if (!mBoard || !mStaticLayer || (way != DROP_WAY_DOWN && way != DROP_WAY_UP)) return;
    const int32_t count = CalDropRowCount(way, bound);
    if (count <= 0) return;
    const int32_t rows = mBoard->GetRows();
    const int32_t cols = mBoard->GetCols();
    const int32_t step = way == DROP_WAY_DOWN ? 1 : -1;
    const int32_t spawnerType = way == DROP_WAY_DOWN ? STATIC_DROP_POINT : STATIC_DROP_POINT_IN_SODA;
    // Spawn origins of this call, as rows per column: an origin is only ever looked up in its own
    // column, and a refill of the whole board would otherwise search one long list for each piece.
    mDropOrigins.resize(static_cast<std::size_t>(cols));
    for (std::vector<int32_t>& column : mDropOrigins) {
        column.clear();
        // Room for a refill of the whole column, made once instead of growing step by step.
        if (column.capacity() == 0) column.reserve(static_cast<std::size_t>(std::max(rows, 0)) + 2);
    }
    // The masks are this call's own: outside a drop the side-fall walk looks at every cell.
    struct MaskScope {
        bool& masked;
        ~MaskScope() { masked = false; }
    } maskScope{mDropMasked};
    // The masks' walk over the page also tells whether a soda bottle is on it.
    bool sodaBottle = false;
    if (!StartDropMasks(spawnerType, sodaBottle)) sodaBottle = mBoard->GetExistSodaBottle();
    if (mGenerator) mGenerator->SetExistSodaBottle(sodaBottle);
    // The board's own full layers of its size are read in place (see the visits below).
    PuzzleMovingItemData* const movingCells =
        mBoard->GetPuzzleMovingLayer() == mMovingLayer && mBoard->GetPuzzleStaticLayer() == mStaticLayer &&
                mMovingLayer->GetRows() == rows && mMovingLayer->GetCols() == cols && mStaticLayer->GetRows() == rows &&
                mStaticLayer->GetCols() == cols && mStaticLayer->FullCells()
            ? mMovingLayer->FullCells()
            : nullptr;
    const PuzzleStaticItemData* const staticCells = movingCells ? mStaticLayer->FullCells() : nullptr;
    // Cells that hold a piece on its way: a portal entrance or a hairball (see the straight fall below).
    constexpr uint32_t kHeldOn = (1u << STATIC_CHONGDONG_1) | (1u << STATIC_MAOQIU_1) | (1u << STATIC_MAOQIU_2);
    // On the records in place: whether a piece at (row, col) of the region may fall straight on to
    // the next row, an empty cell of the rows the fall may enter (below `limit` going down, from
    // `limit` on going up; the fall starts inside the board and leaves it no other way).
    const int32_t limit = step > 0 ? std::min(bound, rows) : std::max(bound, 0);
    const auto fallsOn = [movingCells, cols, step, limit](int32_t row, int32_t col) {
        const int32_t below = row + step;
        return (step > 0 ? below < limit : below >= limit) &&
               movingCells[static_cast<std::size_t>(below) * static_cast<std::size_t>(cols) + col].mType ==
                   MOVING_EMPTY;
    };
    // Each pass moves a piece into an empty cell or ends the drop; the cap only guards against a
    // generator that leaves its cells empty.
    const int64_t maxPasses = static_cast<int64_t>(rows) * cols * 4 + 16;

    int32_t regionFirst = 0;
    int32_t regionLast = 0;
    DropRegionRows(bound, way, regionFirst, regionLast);
    for (int64_t pass = 0; pass < maxPasses; ++pass) {
        bool sideMoved = false;
        bool moved = false;
        bool collected = false;
        // With masks and no empty cell or portal entrance in the region, no row has a reach (see
        // below): the pass only draws each row's order.
        const bool anyReach = !mDropMasked || AnyDropCell(regionFirst, regionLast, true);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t r = way == DROP_WAY_DOWN ? std::min(bound, rows) - 1 - i : std::max(bound, 0) + i;
            const bool leftToRight = (PuzzleRand() % 2) == 1;
            if (!anyReach) continue;
            // A visit changes nothing unless the cell is an empty spawner or a portal entrance, or an
            // empty cell lies below it or diagonally below it; such visits are skipped. Moves made in
            // this row keep the masks current, so each column is asked when its turn comes.
            const int32_t next = r + step;
            const bool nextInRegion = InRegion(next, rows, bound, way);
            uint64_t reach = DropReach(r, next, nextInRegion, true);
            if (reach == 0) continue;
            uint64_t reachAt = mDropMaskChanges;
            // With masks, the columns of the row's reach in the row's order: before each column the
            // reach is asked again (only after a mask changed) and the next column of it still to
            // come is taken, as a walk over every column that skips those out of reach would do.
            uint64_t ahead = mDropColumns;
            int32_t j = 0;
            for (;;) {
                int32_t c = 0;
                if (mDropMasked) {
                    if (reachAt != mDropMaskChanges) {
                        reach = DropReach(r, next, nextInRegion, true);
                        reachAt = mDropMaskChanges;
                    }
                    const uint64_t due = reach & ahead;
                    if (due == 0) break;
                    c = leftToRight ? __builtin_ctzll(due) : 63 - __builtin_clzll(due);
                    ahead &= leftToRight ? ~((uint64_t{2} << c) - 1) : (uint64_t{1} << c) - 1;
                } else {
                    if (j == cols) break;
                    c = leftToRight ? j : cols - 1 - j;
                    ++j;
                }
                for (int32_t visit = 0; visit <= rows + 1; ++visit) {  // a spawner refills at once
                    PuzzleMovingItemData* piece = nullptr;
                    bool spawner = false;
                    if (movingCells) {
                        // The same questions of the cell, asked of its records in place.
                        const std::size_t at = static_cast<std::size_t>(r * cols + c);
                        const int32_t type = movingCells[at].mType;
                        const uint32_t mask = staticCells[at].mMask;
                        const bool clods = type == MOVING_CLODS_0 || type == MOVING_CLODS_1;
                        if (!clods && (type == MOVING_NONE || !PuzzleBoard::CanMoveOver(mask, true))) break;
                        piece = &movingCells[at];
                        piece->mRow = r;
                        piece->mCol = c;
                        spawner = (mask & StaticBit(spawnerType)) != 0;
                    } else {
                        if (!mBoard->CanMove(r, c, true) && !mBoard->IsClods(r, c)) break;
                        piece = mBoard->GetMovingItemData(r, c);
                        spawner = piece && mStaticLayer->IsItemSpecialStaticItemType(r, c, spawnerType);
                    }
                    if (!piece || piece->mType == MOVING_NONE || piece->mType == MOVING_UNSET) break;
                    if (piece->mType == MOVING_EMPTY) {
                        if (!spawner || !mGenerator) break;
                        mGenerator->GenerateNewItemData(piece, r, c, nullptr);
                        NoteDropCell(r, c, piece->mType == MOVING_EMPTY);
                        if (piece->HasNoPiece()) break;
                        SetHelpItemInfo(piece);
                        GridPosition origin(r - step, c);
                        std::vector<int32_t>& taken = mDropOrigins[static_cast<std::size_t>(c)];
                        while (std::find(taken.begin(), taken.end(), origin.mRow) != taken.end()) origin.mRow -= step;
                        taken.push_back(origin.mRow);
                        piece->mDropPath.clear();
                        piece->mDropPath.push_back(origin);
                        piece->mDropPath.push_back(GridPosition(r, c));
                        piece->mDropMoved = true;
                        piece->mDropBorn = true;
                    }
                    GridPosition at(r, c);
                    const int32_t attr = piece->mAttr;
                    bool left = false;
                    bool stop = false;
                    bool onExit = false;
                    // A piece that is not collected on its way falls straight through the empty cells
                    // below it in one move, up to a cell with a portal or a hairball (which the steps
                    // below then take one at a time) or the last empty cell.
                    // When it ends because the cell below takes no piece, the steps would stop there too.
                    if (attr != ATTR_COLLECT_1 && attr != ATTR_COLLECT_2) {
                        GridPosition end = at;
                        if (movingCells) {
                            const std::size_t width = static_cast<std::size_t>(cols);
                            while ((staticCells[static_cast<std::size_t>(end.mRow) * width + end.mCol].mMask &
                                    kHeldOn) == 0) {
                                if (!fallsOn(end.mRow, end.mCol)) {
                                    stop = true;
                                    break;
                                }
                                end.mRow += step;
                            }
                        } else {
                            while ((mStaticLayer->GetItemType(end.mRow, end.mCol) & kHeldOn) == 0) {
                                const int32_t below = end.mRow + step;
                                if (!InRegion(below, rows, bound, way) || !mBoard->IsChessGridEmpty(below, end.mCol)) {
                                    stop = true;
                                    break;
                                }
                                end.mRow = below;
                            }
                        }
                        if (end.mRow != at.mRow) {
                            MovePieceStraight(at, end, step, movingCells);
                            left = true;
                            moved = true;
                            at = end;
                        }
                    }
                    // Entrances this piece went through: coming back to one means the links form a ring
                    // that would carry it round for ever, so it stops there.
                    std::vector<GridPosition> portalsTaken;
                    while (!stop) {
                        GridPosition target(at.mRow + step, at.mCol);
                        if (mStaticLayer->IsItemChongDong1(at.mRow, at.mCol)) {
                            const PuzzleStaticItemAttachData* link =
                                mStaticLayer->GetItemItemAttachData(at.mRow, at.mCol, STATIC_CHONGDONG_1);
                            if (!link) break;  // a portal without its exit holds the piece
                            if (PuzzleGameUtil::IsItemIn(at, portalsTaken)) break;
                            portalsTaken.push_back(at);
                            target = GridPosition(link->mValue1, link->mValue2);
                        }
                        if (!InRegion(target.mRow, rows, bound, way) ||
                            !mBoard->IsChessGridEmpty(target.mRow, target.mCol))
                            break;
                        MovePiece(at, target);
                        left = true;
                        at = target;
                        const bool exit1 =
                            attr == ATTR_COLLECT_1 && (mStaticLayer->IsItemCollectPoint(at.mRow, at.mCol) ||
                                                       mStaticLayer->IsItemCollectPointInSoda(at.mRow, at.mCol));
                        const bool exit2 =
                            attr == ATTR_COLLECT_2 && mStaticLayer->IsItemWaterCollectPoint(at.mRow, at.mCol);
                        if (exit1 || exit2) {
                            collected = true;
                            onExit = true;
                            stop = true;
                        } else {
                            moved = true;
                        }
                    }
                    if (!collected && (attr == ATTR_COLLECT_1 || attr == ATTR_COLLECT_2) &&
                        mBoard->IsbottomGrid(at.mRow, at.mCol, way)) {
                        const int32_t next = at.mRow + step;
                        for (int32_t side : {at.mCol + 1, at.mCol - 1}) {
                            if (!InRegion(next, rows, bound, way) || !mBoard->IsChessGridEmpty(next, side)) continue;
                            MovePiece(at, GridPosition(next, side));
                            left = true;
                            break;
                        }
                    }
                    // The column is visited again only after a piece left a spawner of this drop's kind: a
                    // cell of the other kind that a piece left stays empty on a second visit, since only
                    // this drop's kind fills here, so that visit would end at once.
                    if (onExit || !(spawner && left)) break;
                }
            }
        }
        if (collected) return;
        if (PuzzleRand() % 2 == 0) {
            RightSideFirstFall(sideMoved, bound, way);
        } else {
            LeftSideFirstFall(sideMoved, bound, way);
        }
        if (!sideMoved && !moved) return;
    }
}

}  // namespace VeyGame
