/*
 * Keeps the board's pieces as one row-major array of cell records and changes them in place. A
 * position outside the layer yields null from the cell lookup, which the accessors turn into a
 * no-op, false, zero or null. Removal runs in two stages: marking gives a piece a join index and
 * may log it in a resolve pack, and a later pass empties the cells whose join index is not zero.
 * Line detection works on a compact copy of the kinds instead of the records. A second array holds
 * one backup of the piece fields, and two skills rewrite attributes while recording animation
 * batches when a manager was given.
 */
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "AnimationBatch/AnimationBatchManager.h"
#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"

namespace VeyGame {

PuzzleMovingLayer::PuzzleMovingLayer(AnimationBatchManager* batches) : mBatches(batches) {}

void PuzzleMovingLayer::Init() {
    // A size that is zero or negative in either direction gives no cells, so every later lookup
    // returns null.
    const std::size_t count = static_cast<std::size_t>(mRows > 0 && mCols > 0 ? mRows * mCols : 0);
    mCells.assign(count, PuzzleMovingItemData());
    // The backup is sized once, on the first call. A later call with another layer size leaves it
    // at its old length, which is why backup and rollback walk the shorter of the two arrays.
    if (mFirstInit) {
        mBackupCells.assign(count, PuzzleMovingItemData());
        mFirstInit = false;
    }
}

void PuzzleMovingLayer::AdditionResolveDatas(int32_t pack, int32_t row, int32_t col, int32_t attr) {
    // ATTR_NONE asks for the attribute the cell has now, so such a call must come before the piece
    // is changed or emptied.
    if (attr == ATTR_NONE) attr = GetMovingLayerItemAttr(row, col);
    AdditionResolveDatasDirect(pack, row, col, ComputeTypeOfAttr(attr));
}

void PuzzleMovingLayer::ClearResolvePacks() {
    // Packs and attach scores are keyed by the same pack number and are dropped together. The
    // lambda puts a score back to its default, so a reused node carries nothing over from an
    // earlier move.
    PuzzleBaseLayer::ClearResolvePacks();
    constexpr std::size_t kKeptScores = 64;
    ClearKeepingNodes(mAttachScores, mSpareScores, kKeptScores,
                      [](MovingLayerScore& score) { score = MovingLayerScore(); });
}

void PuzzleMovingLayer::AdditionResolveDatasDirect(int32_t pack, int32_t row, int32_t col, int32_t computeType) {
    // A plain resolve entry is a show-value entry with value 0, so both kinds end up in the same
    // list in the order they were added.
    AdditionShowValueDirect(pack, row, col, computeType, 0);
}

void PuzzleMovingLayer::AdditionShowValueDirect(int32_t pack, int32_t row, int32_t col, int32_t computeType,
                                                int32_t value) {
    PuzzleResolveData data;
    data.mRow = row;
    data.mCol = col;
    data.mComputeType = computeType;
    data.mShowValue = value;
    ResolvePack(pack).push_back(data);
}

void PuzzleMovingLayer::ReduceResolveDatas(int32_t pack, int32_t row, int32_t col) {
    auto found = mResolvePacks.find(pack);
    // An unknown pack is left alone; using find here avoids creating an empty one.
    if (found == mResolvePacks.end()) return;
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->mRow == row && it->mCol == col) {
            // Removes the first entry for the position and stops. A position added twice needs two
            // calls, and a list that becomes empty stays in the map. Erasing invalidates the
            // iterator, hence the immediate return.
            list.erase(it);
            return;
        }
    }
}

void PuzzleMovingLayer::AdditionAttachScore(int32_t pack, int32_t score) {
    // Assigns instead of adding: a second score for the same pack replaces the first.
    EntryKeepingNodes(mAttachScores, mSpareScores, pack).mScore = score;
}

void PuzzleMovingLayer::SetMovingItemAttr(int32_t row, int32_t col, int32_t attr) {
    if (PuzzleMovingItemData* cell = Cell(row, col)) cell->mAttr = attr;
}

void PuzzleMovingLayer::SetMovingLayerItemType(int32_t row, int32_t col, int32_t type, int32_t attr) {
    PuzzleMovingItemData* cell = Cell(row, col);
    if (!cell) return;
    // Gas exists only as the pair (MOVING_GAS, ATTR_GAS).
    if (type == MOVING_GAS || attr == ATTR_GAS) {
        type = MOVING_GAS;
        attr = ATTR_GAS;
    }
    // The tick bomb, bonus and gift fields keep their old values; a caller that changes what the
    // piece is sets those separately.
    cell->mType = type;
    cell->mAttr = attr;
}

// Copies what belongs to the piece and leaves out what belongs to the cell's current state:
// arrange flag, join index, previous join index and position. Callers that need the arrange flag
// copy it themselves. A new piece field has to be added here to survive backup and rollback.
void PuzzleMovingLayer::CopyPieceFields(const PuzzleMovingItemData& from, PuzzleMovingItemData& to) {
    to.mType = from.mType;
    to.mAttr = from.mAttr;
    to.mTickBombAttr = from.mTickBombAttr;
    to.mTimeBonus = from.mTimeBonus;
    to.mGiftAttr = from.mGiftAttr;
    to.mStepBonus = from.mStepBonus;
}

void PuzzleMovingLayer::SetMovingLayerItemData(int32_t row, int32_t col, const PuzzleMovingItemData* data,
                                               bool /*flag*/) {
    PuzzleMovingItemData* cell = Cell(row, col);
    if (!cell) return;
    if (data) {
        CopyPieceFields(*data, *cell);
        return;
    }
    // Clearing covers the same six fields as CopyPieceFields, so the join index and arrange flag
    // of the cell stay as they were.
    cell->mType = MOVING_EMPTY;
    cell->mAttr = ATTR_NONE;
    cell->mTickBombAttr = CMovingItemTickBombAttr();
    cell->mTimeBonus = 0;
    cell->mStepBonus = 0;
    cell->mGiftAttr = CMovingItemGiftAttr();
}

bool PuzzleMovingLayer::GetMovingLayerItemArrangeFlag(int32_t row, int32_t col) const {
    const PuzzleMovingItemData* cell = Cell(row, col);
    return cell ? cell->mArrangeFlag : false;
}

void PuzzleMovingLayer::SetMovingLayerItemArrangeFlag(int32_t row, int32_t col, bool flag) {
    if (PuzzleMovingItemData* cell = Cell(row, col)) cell->mArrangeFlag = flag;
}

bool PuzzleMovingLayer::IsTickBombChess(int32_t row, int32_t col) const {
    const PuzzleMovingItemData* cell = Cell(row, col);
    return cell && cell->IsTickBombChess();
}

void PuzzleMovingLayer::SetMovingLayerItemTickBombAttr(int32_t row, int32_t col, const CMovingItemTickBombAttr& attr) {
    if (PuzzleMovingItemData* cell = Cell(row, col)) cell->mTickBombAttr = attr;
}

// The pointer leads into the cell array: Init or Release invalidates it, and after an exchange it
// shows the data of the other piece.
const CMovingItemTickBombAttr* PuzzleMovingLayer::GetMovingLayerItemTickBombAttr(int32_t row, int32_t col) const {
    const PuzzleMovingItemData* cell = Cell(row, col);
    return cell ? &cell->mTickBombAttr : nullptr;
}

bool PuzzleMovingLayer::AddTickBombTick(int32_t row, int32_t col, int32_t n) {
    PuzzleMovingItemData* cell = Cell(row, col);
    // False covers both a position outside the layer and a piece that is no tick bomb; in either
    // case nothing changes.
    if (!cell || !cell->IsTickBombChess()) return false;
    cell->AddTickBombTick(n);
    return true;
}

void PuzzleMovingLayer::TickBombStepForword(int32_t row, int32_t col) {
    PuzzleMovingItemData* cell = Cell(row, col);
    if (cell && !cell->HasNoPiece() && cell->IsTickBombChess()) cell->TickBombStepForword();
}

bool PuzzleMovingLayer::IsTimeBonusChess(int32_t row, int32_t col) const {
    const PuzzleMovingItemData* cell = Cell(row, col);
    return cell && cell->IsTimeBonusChess();
}

int32_t PuzzleMovingLayer::GetTimeBonusValue(int32_t row, int32_t col) const {
    const PuzzleMovingItemData* cell = Cell(row, col);
    // Returns the stored field without asking whether the piece is a time-bonus piece; outside the
    // layer it is 0.
    return cell ? cell->mTimeBonus : 0;
}

void PuzzleMovingLayer::SetMovingLayerItemTimeBonusAttr(int32_t row, int32_t col, int32_t value) {
    if (PuzzleMovingItemData* cell = Cell(row, col)) cell->mTimeBonus = value;
}

bool PuzzleMovingLayer::IsStepBonusChess(int32_t row, int32_t col) const {
    const PuzzleMovingItemData* cell = Cell(row, col);
    return cell && cell->IsStepBonusChess();
}

int32_t PuzzleMovingLayer::GetStepBonusValue(int32_t row, int32_t col) const {
    const PuzzleMovingItemData* cell = Cell(row, col);
    return cell ? cell->mStepBonus : 0;
}

void PuzzleMovingLayer::SetMovingLayerItemStepBonusAttr(int32_t row, int32_t col, int32_t value) {
    if (PuzzleMovingItemData* cell = Cell(row, col)) cell->mStepBonus = value;
}

void PuzzleMovingLayer::AcceptCrashChessTimeBonus(int32_t value) {
    // The 2 is added per piece, not per batch: two pieces of value 5 give a total of 14 and a
    // count of 2.
    mBatchTimeBonus += value + 2;
    ++mBatchTimeBonusCount;
}

void PuzzleMovingLayer::AcceptCrashChessStepBonus(int32_t value) {
    mBatchStepBonus += value;
    ++mBatchStepBonusCount;
    // The steps reach the game data at once, while the two counters describe the current batch.
    // Clearing the batch later does not take the steps back.
    PuzzleGameData::GetInstance()->AddStepItemCount(value);
}

void PuzzleMovingLayer::ClearPreBatchTimeBonus() {
    mBatchTimeBonus = 0;
    mBatchTimeBonusCount = 0;
}

void PuzzleMovingLayer::ClearPreBatchStepBonus() {
    mBatchStepBonus = 0;
    mBatchStepBonusCount = 0;
}

bool PuzzleMovingLayer::IsGiftChess(int32_t row, int32_t col) const {
    const PuzzleMovingItemData* cell = Cell(row, col);
    return cell && cell->mAttr == ATTR_GIFT;
}

const CMovingItemGiftAttr* PuzzleMovingLayer::GetMovingLayerItemGiftAttr(int32_t row, int32_t col) const {
    const PuzzleMovingItemData* cell = Cell(row, col);
    return cell ? &cell->mGiftAttr : nullptr;
}

void PuzzleMovingLayer::SetMovingLayerItemGiftAttr(int32_t row, int32_t col, const CMovingItemGiftAttr& attr) {
    if (PuzzleMovingItemData* cell = Cell(row, col)) cell->mGiftAttr = attr;
}

bool PuzzleMovingLayer::IsSodaBottle(int32_t row, int32_t col) const {
    const PuzzleMovingItemData* cell = Cell(row, col);
    return cell && cell->mAttr == ATTR_SODA_BOTTLE;
}

bool PuzzleMovingLayer::IsSpecialItem(int32_t row, int32_t col) const {
    const PuzzleMovingItemData* cell = Cell(row, col);
    // Relies on the numeric order of the attributes: everything from the vertical wave up to gas
    // counts. Inserting an attribute between them would change the answer.
    return cell && cell->mAttr >= ATTR_VERTICAL_WAVE && cell->mAttr <= ATTR_GAS;
}

void PuzzleMovingLayer::SetSodaRowCnt(int32_t n) {
    mSodaRowCnt = n;
    // The count lives in two places, so changes go through this setter to keep the board data in
    // step; rollback does so too.
    PuzzleGameData::GetInstance()->mBoardData.mSodaLine = n;
}

void PuzzleMovingLayer::MarkCollectJoin(int32_t row, int32_t col) {
    // Writes the join index directly, past the attribute check in MarkGridChessJoin that refuses
    // collectables. No resolve entry or bonus is recorded, but ClearJoinedPieces will empty the
    // cell.
    if (PuzzleMovingItemData* cell = Cell(row, col)) cell->mJoinIndex = 1;
}

// Changes one piece's join state and, with it, the resolve pack and batch bonuses. Every refusal
// comes before the first write, so a false return means nothing was recorded.
bool PuzzleMovingLayer::MarkGridChessJoin(int32_t pack, int32_t joinIndex, int32_t row, int32_t col, bool mark,
                                          bool inCage) {
    PuzzleMovingItemData* cell = Cell(row, col);
    if (!cell || cell->HasNoPiece()) return false;
    if (mark) {
        // Refuses a piece that is already joined, and one whose previous index equals this one.
        // Example: marked with 7, then unmarked, a piece has index 0 and previous index 7; marking
        // with 7 again is refused, while 8 is accepted.
        if (cell->mJoinIndex > 0 || cell->mJoinIndex == joinIndex || cell->mPreJoinIndex == joinIndex) return false;
    } else if (cell->mJoinIndex == 0) {
        return false;
    }
    // Collectables and clods are never joined by a match or an explosion.
    if (cell->mAttr >= ATTR_COLLECT_1 && cell->mAttr <= ATTR_CLODS_1) return false;
    // A negative pack changes the join state without touching resolve entries or bonuses.
    if (pack >= 0) {
        if (mark) {
            AdditionResolveDatasDirect(pack, row, col, ComputeTypeOfAttr(cell->mAttr));
            // A caged piece still gets its resolve entry, but its time and step bonuses are not
            // counted.
            if (!inCage) {
                if (cell->IsTimeBonusChess()) AcceptCrashChessTimeBonus(cell->mTimeBonus);
                if (cell->IsStepBonusChess()) AcceptCrashChessStepBonus(cell->mStepBonus);
            }
        } else {
            // Unmarking takes back the resolve entry; bonuses counted while marking stay counted.
            ReduceResolveDatas(pack, row, col);
        }
    }
    // The old index must be saved before the next line overwrites it, since the repeat check above
    // depends on it.
    cell->mPreJoinIndex = cell->mJoinIndex;
    cell->mJoinIndex = mark ? joinIndex : 0;
    return true;
}

int32_t PuzzleMovingLayer::ClearJoinedPieces() {
    const int32_t rows = mRows;
    const int32_t cols = mCols;
    // The product is taken in 64 bits so that it cannot overflow. A layer with zero rows or
    // columns passes the check and returns 0, which differs from the -1 for an incomplete one.
    if (rows < 0 || cols < 0 || static_cast<int64_t>(rows) * cols > static_cast<int64_t>(mCells.size())) return -1;
    int32_t cleared = 0;
    for (int32_t r = rows - 1; r >= 0; --r) {
        PuzzleMovingItemData* row = mCells.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(cols);
        for (int32_t c = 0; c < cols; ++c) {
            PuzzleMovingItemData& cell = row[c];
            // Cells without a piece are skipped before the join test, so a join index on one has
            // no effect here and its position is not refreshed.
            if (cell.HasNoPiece()) continue;
            cell.mRow = r;
            cell.mCol = c;
            if (cell.mJoinIndex == 0) continue;
            cell.ResetToEmpty();
            cell.mRow = 0;
            cell.mCol = 0;
            ++cleared;
        }
    }
    return cleared;
}

namespace {

// One bit a column: where a[c] == b[c], for the first `cols` (at most 64) entries.
inline __attribute__((always_inline)) uint64_t EqualBits(const int32_t* a, const int32_t* b, int32_t cols) {
    uint64_t bits = 0;
    int32_t c = 0;
#if defined(__SSE2__)
    for (; c + 4 <= cols; c += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + c));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + c));
        // The comparison fills each equal lane with ones, and the mask takes one sign bit per
        // lane, so four columns become four bits. With 9 columns, two steps cover columns 0 to 7
        // and the plain loop takes column 8.
        const auto four = static_cast<uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(x, y))));
        bits |= four << c;
    }
#endif
    // The result is widened before the shift, because columns from 32 on would not fit an int.
    for (; c < cols; ++c) bits |= static_cast<uint64_t>(a[c] == b[c]) << c;
    return bits;
}

// Whether one of the first `count` kinds is -1 (the kind outside the layer).
inline bool AnyMinusOne(const int32_t* kinds, std::size_t count) {
    std::size_t i = 0;
#if defined(__SSE2__)
    __m128i found = _mm_setzero_si128();
    const __m128i minus = _mm_set1_epi32(-1);
    for (; i + 4 <= count; i += 4) {
        // Hits are collected over the whole run and tested once after the loop, which keeps the
        // loop free of branches.
        found =
            _mm_or_si128(found, _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kinds + i)), minus));
    }
    if (_mm_movemask_epi8(found) != 0) return true;
#endif
    for (; i < count; ++i) {
        if (kinds[i] == -1) return true;
    }
    return false;
}

// The eight bits of a byte spread to the low bits of eight bytes, the first bit in the first byte.
constexpr uint64_t SpreadByte(uint32_t byte) {
    uint64_t out = 0;
    // Byte 5 has bits 0 and 2 set, so bytes 0 and 2 of the result become 1: 0x10001.
    for (int i = 0; i < 8; ++i) out |= static_cast<uint64_t>((byte >> i) & 1u) << (8 * i);
    return out;
}

struct SpreadTable {
    uint64_t mBytes[256];
    constexpr SpreadTable() : mBytes() {
        for (uint32_t i = 0; i < 256; ++i) mBytes[i] = SpreadByte(i);
    }
};
// Built at compile time: 256 words of 8 bytes, one for each possible group of eight columns.
constexpr SpreadTable kSpread;

// A row of the widest layer the bits cover, every cell of kind -1.
struct MinusOnes {
    int32_t mKinds[64];
    constexpr MinusOnes() : mKinds() {
        for (int32_t& kind : mKinds) kind = -1;
    }
    constexpr const int32_t* data() const { return mKinds; }
};
constexpr MinusOnes kMinusOnes;

// out[c] = 2 where `minus` has bit c, else bit c of `lined`, for the first `cols` columns.
inline void WriteMarks(uint64_t lined, uint64_t minus, int32_t cols, char* out) {
    // Columns of kind -1 are taken out of the ones first; otherwise a byte could become 1 + 2 = 3.
    // With lined 0111 and minus 0100 in binary, the first four marks are 1, 1, 2, 0.
    const uint64_t ones = lined & ~minus;
    int32_t c = 0;
    for (; c + 8 <= cols; c += 8) {
        // Each spread byte is 0 or 1, so shifting the whole word by one turns it into 0 or 2
        // without spilling into the next byte.
        const uint64_t bytes = kSpread.mBytes[(ones >> c) & 0xffu] | (kSpread.mBytes[(minus >> c) & 0xffu] << 1);
        // Copying the word puts its lowest byte at column c, which relies on little-endian byte
        // order.
        std::memcpy(out + c, &bytes, sizeof(bytes));
    }
    for (; c < cols; ++c) out[c] = static_cast<char>(((minus >> c) & 1u) ? 2 : (ones >> c) & 1u);
}

}  // namespace

void PuzzleMovingLayer::MarkKindLineBits(const int32_t* kinds, int32_t readRows, int32_t cols, int32_t last,
                                         bool anyMinus, char* out) {
    // Per row, one bit a column: the cells equal to their left neighbour and to the one above. A
    // window of three lines up where two neighbouring equalities meet, and marks its three cells.
    const std::size_t width = static_cast<std::size_t>(cols);
    const auto leftBits = [kinds, width, cols](int32_t r) {
        const int32_t* row = kinds + static_cast<std::size_t>(r) * width;
        // Compares columns 1 onward with columns 0 onward, then shifts so that bit c speaks for
        // column c. Bit 0 stays clear, as the first column has no left neighbour.
        return cols > 1 ? EqualBits(row + 1, row, cols - 1) << 1 : uint64_t{0};
    };
    const auto aboveBits = [kinds, width, cols](int32_t r) {
        // Row 0 has nothing above it, and reading there would go before the start of the array.
        if (r <= 0) return uint64_t{0};
        const int32_t* row = kinds + static_cast<std::size_t>(r) * width;
        return EqualBits(row, row - width, cols);
    };
    // Windows down a column, by their top row: rows t, t + 1 and t + 2 all hold one kind.
    const auto columnWindows = [readRows](int32_t top, uint64_t above1, uint64_t above2) {
        // Row t + 1 equal to t, and t + 2 equal to t + 1, together mean three equal kinds. A
        // window that would run past the rows read counts as none.
        return top >= 0 && top + 2 < readRows ? above1 & above2 : uint64_t{0};
    };
    // The cells of kind -1 in a row, one bit a column (none to look for unless a kind is -1).
    const auto minusBits = [kinds, width, cols, anyMinus](int32_t r) {
        return anyMinus ? EqualBits(kinds + static_cast<std::size_t>(r) * width, kMinusOnes.data(), cols) : 0;
    };
    // At row r: the equalities of rows r + 1 and r + 2 with the rows above them, and the column
    // windows whose top row is r - 2, r - 1 and r.
    uint64_t above1 = readRows > 1 ? aboveBits(1) : 0;
    uint64_t above2 = readRows > 2 ? aboveBits(2) : 0;
    uint64_t windowTop[3] = {0, 0, 0};
    for (int32_t r = 0; r <= last; ++r) {
        // The shift comes before the new window is computed: a window found at its top row stays
        // in the array for two more rows, and so marks all three of its cells. For a column 2, 2,
        // 2, 4 the window found at row 0 marks rows 0, 1 and 2, and row 3 gets nothing.
        windowTop[0] = windowTop[1];
        windowTop[1] = windowTop[2];
        windowTop[2] = columnWindows(r, above1, above2);
        const uint64_t left = leftBits(r);
        // A bit here is the right end of a run of three. Kinds 3, 3, 3, 5 give left = 0110 and
        // across = 0100 in binary; the shifts by one and two below extend that to 0111, the three
        // cells of the run.
        const uint64_t across = left & (left << 1);
        const uint64_t lined = across | (across >> 1) | (across >> 2) | windowTop[0] | windowTop[1] | windowTop[2];
        // Outside the layer counts as kind -1 too, so a cell of that kind is left to InKindLine.
        WriteMarks(lined, minusBits(r), cols, out + static_cast<std::size_t>(r) * width);
        // Moves both equalities down one row, so the next pass has those of its rows r + 1 and r +
        // 2 and each row is compared with the one above just once.
        above1 = above2;
        above2 = r + 3 < readRows ? aboveBits(r + 3) : 0;
    }
}

bool PuzzleMovingLayer::MarkKindLines(std::vector<char>& lines, int32_t lastRow,
                                      std::vector<int32_t>* kindsRead) const {
    const int32_t rows = mRows;
    const int32_t cols = mCols;
    if (rows <= 0 || cols <= 0 || static_cast<int64_t>(rows) * cols > static_cast<int64_t>(mCells.size())) return false;
    const std::size_t width = static_cast<std::size_t>(cols);
    const std::size_t size = static_cast<std::size_t>(rows) * width;
    // Assigning clears the marks when the size differs. With a matching size, rows below the last
    // one asked for keep the marks of an earlier call.
    if (lines.size() != size) lines.assign(size, 0);
    // A negative lastRow becomes -1 and ends the call right after sizing, with kindsRead
    // untouched; a value past the layer means its last row.
    const int32_t last = std::min(std::max(lastRow, -1), rows - 1);
    if (last < 0) return true;
    // The kinds of the rows read are copied out first: the windows then walk a small dense array
    // instead of one field of each large cell record.
    const std::size_t readRows = static_cast<std::size_t>(std::min(rows, last + 3));
    // Without kindsRead the copy goes to a mutable member, so even this const method must not run
    // twice at once on one layer.
    std::vector<int32_t>& kindsCopy = kindsRead ? *kindsRead : mKindScratch;
    kindsCopy.resize(readRows * width);
    int32_t* kinds = kindsCopy.data();
    const PuzzleMovingItemData* cells = mCells.data();
    // Four kinds a step: the copy is a strided read of one field, and its loop costs as much.
    const std::size_t count = readRows * width;
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        kinds[i] = cells[i].mType;
        kinds[i + 1] = cells[i + 1].mType;
        kinds[i + 2] = cells[i + 2].mType;
        kinds[i + 3] = cells[i + 3].mType;
    }
    for (; i < count; ++i) kinds[i] = cells[i].mType;
    const bool anyMinus = AnyMinusOne(kinds, count);
    char* out = lines.data();
    // One 64-bit word holds a row's columns; wider layers take the byte-wise path below, which
    // gives the same marks.
    if (cols <= 64) {
        MarkKindLineBits(kinds, static_cast<int32_t>(readRows), cols, last, anyMinus, out);
        return true;
    }
    // The loops below OR into the marks, so old values must be cleared first. The bit path writes
    // every byte outright and needs no clearing.
    std::fill(out, out + static_cast<std::size_t>(last + 1) * width, 0);
    // Windows of three along each row, then down each column; a column window may reach two rows
    // below the last row asked for, but only the rows asked for are written.
    for (int32_t r = 0; r <= last; ++r) {
        const int32_t* row = kinds + static_cast<std::size_t>(r) * width;
        char* mark = out + static_cast<std::size_t>(r) * width;
        // Without branches: whether a window lines up is data, and guessing it costs more than this.
        for (int32_t c = 2; c < cols; ++c) {
            const int32_t k = row[c];
            const char lined = static_cast<char>((row[c - 1] == k) & (row[c - 2] == k));
            mark[c - 2] |= lined;
            mark[c - 1] |= lined;
            mark[c] |= lined;
        }
    }
    for (int32_t r = 0; r <= last && r + 2 < rows; ++r) {
        const int32_t* top = kinds + static_cast<std::size_t>(r) * width;
        char* mark = out + static_cast<std::size_t>(r) * width;
        // With last = 4, a window starting at row 4 reads rows 5 and 6 but marks row 4 alone;
        // these two flags hold back the other writes.
        const bool second = r + 1 <= last;
        const bool third = r + 2 <= last;
        for (int32_t c = 0; c < cols; ++c) {
            const int32_t k = top[c];
            const char lined = static_cast<char>((top[c + cols] == k) & (top[c + 2 * cols] == k));
            mark[c] |= lined;
            if (second) mark[c + cols] |= lined;
            if (third) mark[c + 2 * cols] |= lined;
        }
    }
    // Outside the layer counts as kind -1 too, so a cell of that kind is left to InKindLine.
    const std::size_t asked = static_cast<std::size_t>(last + 1) * width;
    // Has to follow both window passes, which OR a 1 into the marks and would otherwise turn a 2
    // into 3.
    for (std::size_t i = 0; i < asked; ++i) {
        out[i] = kinds[i] == -1 ? static_cast<char>(2) : out[i];
    }
    return true;
}

bool PuzzleMovingLayer::ExchangeItemData(int32_t row1, int32_t col1, int32_t row2, int32_t col2) {
    PuzzleMovingItemData* a = Cell(row1, col1);
    PuzzleMovingItemData* b = Cell(row2, col2);
    if (!a || !b) return false;
    // Swaps whole records, including join index, arrange flag and stored position. The stored row
    // and column are therefore those of the other cell until a lookup through
    // GetPuzzleMovingItemData sets them again.
    std::swap(*a, *b);
    return true;
}

int32_t PuzzleMovingLayer::GetAllNonJoinMovingLayerItems(std::vector<GridPosition>& out) {
    // Room for every cell of the layer at once, instead of growing cell by cell.
    if (mRows > 0 && mCols > 0) out.reserve(out.size() + static_cast<std::size_t>(mRows) * mCols);
    // The list is appended to, not cleared, so the return value counts this call's additions and
    // can be smaller than the list.
    int32_t added = 0;
    for (int32_t r = mRows - 1; r >= 0; --r) {
        for (int32_t c = mCols - 1; c >= 0; --c) {
            const PuzzleMovingItemData* cell = Cell(r, c);
            if (!cell || cell->HasNoPiece() || cell->mJoinIndex != 0) continue;
            if (cell->mAttr >= ATTR_COLLECT_1 && cell->mAttr <= ATTR_CLODS_1) continue;
            out.emplace_back(r, c);
            ++added;
        }
    }
    return added;
}

void PuzzleMovingLayer::GetMovingItemDataVec(std::vector<PuzzleMovingItemData>& out) const {
    out.reserve(out.size() + mCells.size());
    for (const PuzzleMovingItemData& cell : mCells) {
        // Starts from a default record, so join index and position in the copy hold defaults, not
        // the cell's values.
        PuzzleMovingItemData copy;
        CopyPieceFields(cell, copy);
        copy.mArrangeFlag = cell.mArrangeFlag;
        out.push_back(copy);
    }
}

void PuzzleMovingLayer::BackMovingData() {
    const std::size_t count = std::min(mCells.size(), mBackupCells.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Each call overwrites the previous backup, so there is one step to go back to.
        CopyPieceFields(mCells[i], mBackupCells[i]);
        mBackupCells[i].mArrangeFlag = mCells[i].mArrangeFlag;
    }
    mSodaRowCntBackup = mSodaRowCnt;
}

// Needs an earlier BackMovingData: before that, the backup holds default cells, and they would
// replace the pieces. Join indexes and positions are not restored.
void PuzzleMovingLayer::RollBackMovingItem() {
    const std::size_t count = std::min(mCells.size(), mBackupCells.size());
    for (std::size_t i = 0; i < count; ++i) {
        CopyPieceFields(mBackupCells[i], mCells[i]);
        mCells[i].mArrangeFlag = mBackupCells[i].mArrangeFlag;
    }
    SetSodaRowCnt(mSodaRowCntBackup);
}

int32_t PuzzleMovingLayer::RecordSkillRay(int32_t previousRay, int32_t row, int32_t col,
                                          const OnePointAnimation& change, int32_t newType, int32_t newAttr,
                                          int32_t ticks) {
    // Without a manager the previous id comes back unchanged, so the caller's chain stays at -1
    // and the pieces still change.
    if (!mBatches) return previousRay;
    return mBatches->GenerateSkillRayBatches(previousRay, row, col, static_cast<MovingItemType>(newType),
                                             static_cast<CMovingItemAttr>(newAttr), ticks, {change});
}

void PuzzleMovingLayer::WeekGameSkill_Special2NormalChess() {
    if (mBatches) {
        OneAnimationBatch start;
        start.mType = BATCH_SKILL_SPECIAL_TO_NORMAL;
        mBatches->SetNewBatchWaitLastBatch(start);
        // The id must be taken before the batch is appended, so that the appended batch carries
        // it. This opening batch is recorded even if no piece qualifies below.
        start.mBatchId = mBatches->GetIncrementCrushLittleBatchIndex();
        mBatches->AppendAnimationBatch(start);
    }
    int32_t previousRay = -1;
    for (int32_t r = 0; r < mRows; ++r) {
        for (int32_t c = 0; c < mCols; ++c) {
            PuzzleMovingItemData* cell = Cell(r, c);
            if (!cell || cell->HasNoPiece() || cell->mJoinIndex != 0) continue;
            // Stops at the hurricane, so gas, which IsSpecialItem includes, is not converted; its
            // kind and attribute belong together.
            if (cell->mAttr < ATTR_VERTICAL_WAVE || cell->mAttr > ATTR_HURRICANE) continue;
            OnePointAnimation change;
            change.mType = POINT_MOVING_CHANGE;
            change.mMoving.mRow = r;
            change.mMoving.mCol = c;
            // The old and new values are captured before the attribute is overwritten below. The
            // kind stays the same on both sides, as this skill changes attributes alone.
            change.mMoving.mOldType = cell->mType;
            change.mMoving.mOldAttr = cell->mAttr;
            change.mMoving.mNewType = cell->mType;
            change.mMoving.mNewAttr = ATTR_NORMAL;
            change.mMoving.mTickCount = cell->mTickBombAttr.mTicksLeft;
            change.mMoving.mTimeBonus = cell->mTimeBonus;
            change.mMoving.mGiftType = -1;
            change.mMoving.mGiftCount = -1;
            cell->mAttr = ATTR_NORMAL;
            // Each ray is handed the id returned for the one before it, starting from -1, so the
            // rays form a chain in scan order.
            previousRay =
                RecordSkillRay(previousRay, r, c, change, cell->mType, ATTR_NORMAL, cell->mTickBombAttr.mTicksLeft);
        }
    }
}

void PuzzleMovingLayer::WeekGameSkill_Normal2TickBombChess(int32_t count, int32_t ticks) {
    std::vector<GridPosition> candidates;
    for (int32_t r = 0; r < mRows; ++r) {
        for (int32_t c = 0; c < mCols; ++c) {
            const PuzzleMovingItemData* cell = Cell(r, c);
            if (cell && !cell->HasNoPiece() && cell->mAttr == ATTR_NORMAL && cell->mJoinIndex == 0) {
                candidates.emplace_back(r, c);
            }
        }
    }
    // Leaves before any batch is recorded, and keeps the remainder below from dividing by zero.
    if (candidates.empty()) return;
    if (mBatches) {
        OneAnimationBatch start;
        start.mType = BATCH_SKILL_NORMAL_TO_TICK_BOMB;
        mBatches->SetNewBatchWaitLastBatch(start);
        start.mBatchId = mBatches->GetIncrementCrushLittleBatchIndex();
        mBatches->AppendAnimationBatch(start);
    }
    int32_t previousRay = -1;
    for (int32_t i = 0; i < count; ++i) {
        // Drawn with replacement: a piece can come up again, so fewer than count pieces may
        // change. A repeat records ATTR_TICK_BOMB as the old attribute and sets the ticks anew.
        const GridPosition pos =
            candidates[static_cast<std::size_t>(PuzzleRand() % static_cast<int32_t>(candidates.size()))];
        // Needs no null check, because the candidates came from this same layer and its size has
        // not changed since.
        PuzzleMovingItemData* cell = Cell(pos.mRow, pos.mCol);
        OnePointAnimation change;
        change.mType = POINT_MOVING_CHANGE;
        change.mMoving.mRow = pos.mRow;
        change.mMoving.mCol = pos.mCol;
        change.mMoving.mOldType = cell->mType;
        change.mMoving.mOldAttr = cell->mAttr;
        change.mMoving.mNewType = cell->mType;
        change.mMoving.mNewAttr = ATTR_TICK_BOMB;
        change.mMoving.mTickCount = ticks;
        change.mMoving.mTimeBonus = 0;
        change.mMoving.mStepBonus = 0;
        change.mMoving.mGiftType = -1;
        change.mMoving.mGiftCount = -1;
        cell->mAttr = ATTR_TICK_BOMB;
        cell->mTickBombAttr.Initial(ticks, ticks);
        previousRay = RecordSkillRay(previousRay, pos.mRow, pos.mCol, change, cell->mType, ATTR_TICK_BOMB, ticks);
    }
}

}  // namespace VeyGame
