/*
 * Holds the whole puzzle board as one row-major vector of cells and moves a page-sized window over
 * it. DecodeBoardConfig builds the cells from the configuration, FillBoardWithChessman picks the
 * next window and writes it to the board's three layers, and CopyBoardToModel brings the played
 * page back before the window moves on. DoDrop works on the cells alone: it lets pieces fall or
 * rise around a surface row, fills spawners and records each piece's path. Rows in the model count
 * from the top of the whole board, while the layers count from the top of the page, so calls that
 * cross between them add or subtract the start row. The start row is -1 until the first page is
 * filled, which is why many methods clamp it to 0.
 */
#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"

#include <algorithm>
#include <climits>

#include "PuzzleBoardData.h"
#include "RemoveLogic/Common/PuzzleRand.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/LayerData/PuzzleBackGroundLayer.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LayerData/PuzzleStaticLayer.h"
#include "RemoveLogic/LogicCommon/PuzzleRulesLinks.h"

namespace VeyGame {

namespace {

// Cell code numbers of the configuration text.
enum CellCode : int32_t {
    // The numbers run on from 0 and are compared with the type number of each configured code, so
    // inserting an entry shifts all that follow. The six animal codes must stay consecutive:
    // ApplyCode subtracts CODE_ANIMAL_0 to find the piece, so CODE_ANIMAL_3 (21) minus
    // CODE_ANIMAL_0 (18) gives MOVING_ANIMAL_0 + 3.
    CODE_A = 0,
    CODE_B,
    CODE_C,
    CODE_D,
    CODE_E,
    CODE_F,
    CODE_G,
    CODE_H,
    CODE_I,
    CODE_J,
    CODE_M,
    CODE_N,
    CODE_P,
    CODE_R,
    CODE_S,
    CODE_T,
    CODE_U,
    CODE_V,
    CODE_ANIMAL_0,
    CODE_ANIMAL_1,
    CODE_ANIMAL_2,
    CODE_ANIMAL_3,
    CODE_ANIMAL_4,
    CODE_ANIMAL_5,
    CODE_6,
    CODE_11,
    CODE_12,
    CODE_13,
};

// Replaces the piece and resets its bomb counter and both bonuses, so a later code in the same
// cell does not inherit values from an earlier one. The static mask, background and gift are left
// alone, which lets a box or ice code combine with a piece code.
void SetPiece(BoardModelInfo& cell, int32_t type, int32_t attr) {
    cell.mType = type;
    cell.mAttr = attr;
    cell.mTickBomb = CMovingItemTickBombAttr();
    cell.mTimeBonus = 0;
    cell.mStepBonus = 0;
}

// Keeps the order of first insertion. Decoding visits rows from top to bottom, so the lists filled
// through here come out ascending, and CalculateSodaStartRow depends on that order.
void AddOnce(std::vector<int32_t>& rows, int32_t row) {
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
}

// The value-1 piece attributes shared by "A" and the animal codes.
void ApplyPieceAttr(BoardModelInfo& cell, int32_t v1, int32_t v2) {
    // Runs after SetPiece, so a value without a case leaves the attribute and the zeroed bonuses
    // that SetPiece wrote. The second value is a bonus amount for 4 and 8 and the bomb's starting
    // count for 5; for 7 it is ignored.
    switch (v1) {
        case 4:
            cell.mAttr = ATTR_TIME_BONUS;
            cell.mTimeBonus = v2;
            break;
        case 5:
            cell.mAttr = ATTR_TICK_BOMB;
            cell.mTickBomb.Initial(v2, v2);
            break;
        case 7:
            cell.mAttr = ATTR_SODA_BOTTLE;
            break;
        case 8:
            cell.mAttr = ATTR_STEP_BONUS;
            cell.mStepBonus = v2;
            break;
        default:
            break;
    }
}

}  // namespace

// The sizes and board type are read from the shared game data on every call and are not kept with
// the cells. They must stay the same after decoding, because every cell index is computed from the
// current column count.
const PuzzleBoardData& PuzzleBoardModel::Config() const { return PuzzleGameData::GetInstance()->mBoardData; }

int32_t PuzzleBoardModel::GetBoardType() const { return Config().mBoardType; }
int32_t PuzzleBoardModel::GetRows() const { return Config().mRows; }
int32_t PuzzleBoardModel::GetCols() const { return Config().mCols; }
int32_t PuzzleBoardModel::GetPageRows() const { return Config().mPageRows; }
int32_t PuzzleBoardModel::GetPageCols() const { return Config().mPageCols; }

// Applies one code to a cell that may already carry others. Static codes add bits to the mask,
// while piece codes replace the piece, so the order of the codes in a cell matters. False means a
// value was out of range, and the cell is then left as it was.
bool PuzzleBoardModel::ApplyCode(BoardModelInfo& cell, int32_t row, int32_t code, int32_t v1, int32_t v2, int32_t v3) {
    switch (code) {
        case CODE_A:
            // "A,0" (appended to every cell without a shape code) keeps what the cell has, so a box,
            // a pot, a mushroom or a bomb stays without a piece.
            if (v1 == 1 || v1 == 2) {
                SetPiece(cell, MOVING_EMPTY, ATTR_NONE);
            } else if (v1 == 4 || v1 == 5 || v1 == 7 || v1 == 8) {
                SetPiece(cell, MOVING_UNSET, ATTR_NONE);
                ApplyPieceAttr(cell, v1, v2);
            }
            return true;
        case CODE_B:
            // A hole needs both settings: the background marks it for the layers, SetDropPoints
            // and IsbottomGrid, and MOVING_NONE stops CanDrop from treating it as a place for
            // pieces.
            cell.mBackGround = BG_ITEM_NONE;
            SetPiece(cell, MOVING_NONE, ATTR_NONE);
            return true;
        case CODE_C:
            if (v1 == 1) {
                cell.mStaticMask |= StaticBit(STATIC_ICE);
            } else if (v1 == 2) {
                cell.mStaticMask |= StaticBit(STATIC_DEEP_ICE);
            } else {
                return false;
            }
            return true;
        case CODE_D:
            cell.mStaticMask |= StaticBit(STATIC_CAGE);
            return true;
        case CODE_E: {
            static const int32_t kBoxes[] = {STATIC_BOX, STATIC_BOX_TWO, STATIC_BOX_THREE, STATIC_BOX_FOUR};
            if (v1 < 0 || v1 > 3) return false;
            cell.mStaticMask |= StaticBit(kBoxes[v1]);
            // MOVING_NONE rather than MOVING_EMPTY: an empty cell would attract falling pieces and
            // could be filled by a spawner, while a box occupies its cell. Pots, mushrooms and
            // bombs do the same.
            SetPiece(cell, MOVING_NONE, ATTR_NONE);
            return true;
        }
        case CODE_F:
            if (v1 == 0) cell.mStaticMask |= StaticBit(STATIC_DROP_POINT);
            if (v1 == 1) cell.mStaticMask |= StaticBit(STATIC_DROP_POINT_IN_SODA);
            return true;
        case CODE_I: {
            if (v1 != 1 && v1 != 2) return false;
            const int32_t type = v1 == 1 ? STATIC_CHONGDONG_1 : STATIC_CHONGDONG_2;
            cell.mStaticMask |= StaticBit(type);
            // The link's row and column are kept as configured, counted from 1 in board
            // coordinates. CopyModelToBoard makes the row relative to the page when it hands the
            // link to the static layer.
            cell.mStaticAttach[type] = PuzzleStaticItemAttachData{v2, v3, 0};
            return true;
        }
        case CODE_J:
            if (v1 == 1) {
                cell.mStaticMask |= StaticBit(STATIC_SODA_COLLECT_POINT);
                // Only the soda kind of collect point is listed by row, since
                // CalculateSodaStartRow pairs these rows with balloon rows to choose a page.
                AddOnce(mSodaCollectRows, row);
            } else {
                cell.mStaticMask |= StaticBit(STATIC_COLLECT_POINT);
            }
            return true;
        case CODE_M:
            cell.mStaticMask |= StaticBit(STATIC_BLUEBERRY);
            return true;
        case CODE_N:
            cell.mStaticMask |= StaticBit(STATIC_CANDY_POT);
            SetPiece(cell, MOVING_NONE, ATTR_NONE);
            return true;
        case CODE_P:
            cell.mStaticMask |= StaticBit(STATIC_WATER_COLLECT_POINT);
            return true;
        case CODE_R:
            if (v1 != 0 && v1 != 1) return false;
            cell.mStaticMask |= StaticBit(v1 == 0 ? STATIC_MAOQIU_1 : STATIC_MAOQIU_2);
            return true;
        case CODE_S: {
            if (v1 != 0 && v1 != 1) return false;
            const int32_t type = v1 == 0 ? STATIC_MUSHROOM : STATIC_LITTLE_MUSHROOM;
            cell.mStaticMask |= StaticBit(type);
            // The third value starts equal to the first. CopyBoardToModel later replaces it with
            // the hit points left when the board holds state for that mushroom.
            cell.mStaticAttach[type] = PuzzleStaticItemAttachData{v2, v3, v2};
            SetPiece(cell, MOVING_NONE, ATTR_NONE);
            return true;
        }
        case CODE_T:
            cell.mStaticMask |= StaticBit(STATIC_BOMB);
            SetPiece(cell, MOVING_NONE, ATTR_NONE);
            // These rows drive the paging of board type 1: CalculateStartRow takes entry number
            // mPagesPassed and makes that row the bottom of the page.
            mBombRows.push_back(row);
            return true;
        case CODE_U:
            if (v1 <= 0) {
                SetPiece(cell, MOVING_CLODS_0, ATTR_CLODS_0);
            } else {
                SetPiece(cell, MOVING_CLODS_1, ATTR_CLODS_1);
            }
            return true;
        case CODE_V:
            if (v1 < 0 || v1 > 4) return false;
            // The five wrapper types must be consecutive in the static enum, as the value is used
            // as an offset: 0 gives STATIC_CANDY_PAPER_1 and 2 gives the type two places after it.
            cell.mStaticMask |= StaticBit(STATIC_CANDY_PAPER_1 + v1);
            return true;
        case CODE_ANIMAL_0:
        case CODE_ANIMAL_1:
        case CODE_ANIMAL_2:
        case CODE_ANIMAL_3:
        case CODE_ANIMAL_4:
        case CODE_ANIMAL_5:
            SetPiece(cell, MOVING_ANIMAL_0 + (code - CODE_ANIMAL_0), ATTR_NORMAL);
            // Values 1 to 3 are stored directly as the attribute, so the configuration numbers and
            // the attribute enum must agree for these three. Other values go through
            // ApplyPieceAttr and, if unknown there, leave the piece at ATTR_NORMAL.
            if (v1 >= 1 && v1 <= 3) {
                cell.mAttr = v1;  // the two waves and the hurricane
            } else {
                ApplyPieceAttr(cell, v1, v2);
            }
            return true;
        case CODE_11:
            SetPiece(cell, MOVING_GAS, ATTR_GAS);
            return true;
        case CODE_12:
            SetPiece(cell, MOVING_COLLECT_1, ATTR_COLLECT_1);
            AddOnce(mBalloonRows, row);
            return true;
        case CODE_13:
            SetPiece(cell, MOVING_COLLECT_2, ATTR_COLLECT_2);
            return true;
        default:
            return true;  // "G", "H", "6": nothing
    }
}

// Marks the ends of each horizontal run of soda collect points. With points in columns 2, 3 and 4,
// column 2 gets the RIGHT mark, column 4 the LEFT mark and column 3 none; a lone point gets BOTH.
// Only the base bit is tested, so marks already set do not affect the neighbours.
void PuzzleBoardModel::AddSodaShapeMarks() {
    const int32_t rows = GetRows();
    const int32_t cols = GetCols();
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < cols; ++c) {
            BoardModelInfo* cell = Cell(r, c, false);
            if (!cell || !cell->HasStatic(STATIC_SODA_COLLECT_POINT)) continue;
            const BoardModelInfo* left = Cell(r, c - 1, false);
            const BoardModelInfo* right = Cell(r, c + 1, false);
            const bool l = left && left->HasStatic(STATIC_SODA_COLLECT_POINT);
            const bool rr = right && right->HasStatic(STATIC_SODA_COLLECT_POINT);
            if (!l && !rr) {
                cell->mStaticMask |= StaticBit(STATIC_SODA_COLLECT_POINT_BOTH);
            } else if (rr && !l) {
                cell->mStaticMask |= StaticBit(STATIC_SODA_COLLECT_POINT_RIGHT);
            } else if (l && !rr) {
                cell->mStaticMask |= StaticBit(STATIC_SODA_COLLECT_POINT_LEFT);
            }
        }
    }
}

// Checks rules that need the complete row lists, so it can only run after every cell has been
// decoded.
bool PuzzleBoardModel::CheckDecodedConfig() {
    const int32_t pageRows = GetPageRows();
    if (GetBoardType() == 1) {
        if (mBombRows.empty()) {
            mConfigError = "a digger board has no bomb row";
            return false;
        }
        for (int32_t row : mBombRows) {
            // A bomb row becomes the bottom of a page, so a full page must fit above it. With 9
            // page rows, row 8 is the first one allowed; row 7 would put the page's top at -1.
            if (row < pageRows - 1) {
                mConfigError = "a bomb row lies above the first page's bottom";
                return false;
            }
        }
    }
    if (GetBoardType() == 4 && mSodaCollectRows.empty()) {
        mConfigError = "a soda-digger board has no soda collect row";
        return false;
    }
    return true;
}

// Rebuilds the model from the configuration and returns false with a text in mConfigError when the
// data is unusable. A data type of 0 or less returns before anything is cleared, so the previous
// cells and error text remain, though the game link has already been replaced.
bool PuzzleBoardModel::DecodeBoardConfig(int32_t /*actId*/, int32_t boardDataType, PuzzleGameAILink* gameAI) {
    mGameAI = gameAI;
    if (boardDataType <= 0) return false;
    mConfigError.clear();
    mCells.clear();
    mBombRows.clear();
    mSodaCollectRows.clear();
    mBalloonRows.clear();
    mPagesPassed = 0;
    // -1 means no page has been shown yet. CopyModelToBoard also relies on it in mPrevStartRow to
    // tell the first page from a later one starting at row 0.
    mStartRow = -1;
    mPrevStartRow = -1;
    mBackupStartRow = -1;
    mRollBackEnabled = false;

    const PuzzleBoardData& config = Config();
    const int32_t rows = config.mRows;
    const int32_t cols = config.mCols;
    if (rows <= 0 || cols <= 0 || config.mPageRows <= 0 || config.mPageCols <= 0) {
        mConfigError = "the board or page size is missing";
        return false;
    }
    if (rows < config.mPageRows) {
        mConfigError = "the board has fewer rows than a page";
        return false;
    }
    // The upper limits are checked before memory is reserved and before the loops run, so an
    // absurd size in the configuration costs nothing.
    if (rows > kMaxBoardRows || cols > kMaxBoardCols || config.mPageRows > kMaxBoardRows ||
        config.mPageCols > kMaxBoardCols) {
        mConfigError =
            "the board or page is larger than " + std::to_string(kMaxBoardRows) + " x " + std::to_string(kMaxBoardCols);
        return false;
    }
    mCells.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < cols; ++c) {
            BoardModelInfo cell;
            const PuzzleChessData* codes = config.GetItemData(r, c);
            if (!codes) {
                if (mConfigError.empty()) {
                    mConfigError = "cell (" + std::to_string(r) + "," + std::to_string(c) + ") has no code list";
                }
            } else {
                for (const PuzzleChessAttr& attr : codes->mAttrs) {
                    // Decoding continues after an error, but only the first error text is kept. A
                    // cell is appended whatever happened, so index and position stay in step to
                    // the end of the loop.
                    if (!ApplyCode(cell, r, attr.mType, attr.mValue1, attr.mValue2, attr.mValue3) &&
                        mConfigError.empty()) {
                        mConfigError =
                            "cell (" + std::to_string(r) + "," + std::to_string(c) + ") has a code value out of range";
                    }
                    // Widened to 64 bits before the subtraction so that the smallest 32-bit value
                    // cannot overflow. The link counts from 1: a configured row of 1 becomes index
                    // 0, and a configured 0 becomes -1 and is refused.
                    const int64_t linkRow = static_cast<int64_t>(attr.mValue2) - 1;
                    const int64_t linkCol = static_cast<int64_t>(attr.mValue3) - 1;
                    if (attr.mType == CODE_I && attr.mValue1 == 1 && mConfigError.empty() &&
                        (linkRow < 0 || linkRow >= rows || linkCol < 0 || linkCol >= cols)) {
                        // A drop follows an entrance's link; one that leads off the board is refused here.
                        mConfigError = "cell (" + std::to_string(r) + "," + std::to_string(c) +
                                       ") has a portal leading off the board";
                    }
                }
            }
            mCells.push_back(cell);
        }
    }
    // Has to wait until the loop is done, because a cell's mark depends on its right-hand
    // neighbour, which is decoded after it.
    AddSodaShapeMarks();
    if (!mConfigError.empty()) return false;
    return CheckDecodedConfig();
}

// With pageOnly the row must lie in the current window, otherwise anywhere on the board. Both
// paths end in an index check against the cells actually stored, so a query before decoding, or
// for a window row past the last stored cell, gives false.
bool PuzzleBoardModel::IsValidRowAndCol(int32_t row, int32_t col, bool pageOnly) const {
    if (pageOnly) {
        // A positive mGenerateStartRow takes precedence over the shown page's start row. The clamp
        // to 0 covers the time before the first page, when mStartRow is -1.
        const int32_t first = mGenerateStartRow > 0 ? mGenerateStartRow : std::max(mStartRow, 0);
        if (row < first || row >= first + GetPageRows() || col < 0 || col >= GetPageCols()) return false;
    } else if (row < 0 || row >= GetRows() || col < 0 || col >= GetCols()) {
        return false;
    }
    const int64_t index = static_cast<int64_t>(col) + static_cast<int64_t>(row) * GetCols();
    return index >= 0 && index < static_cast<int64_t>(mCells.size());
}

const BoardModelInfo* PuzzleBoardModel::Cell(int32_t row, int32_t col, bool pageOnly) const {
    if (!IsValidRowAndCol(row, col, pageOnly)) return nullptr;
    // Row-major over the full board width, not the page width: on a board 9 columns wide, row 2,
    // column 3 is index 21. The product is taken in 64 bits.
    return &mCells[static_cast<std::size_t>(col + static_cast<int64_t>(row) * GetCols())];
}

BoardModelInfo* PuzzleBoardModel::Cell(int32_t row, int32_t col, bool pageOnly) {
    if (!IsValidRowAndCol(row, col, pageOnly)) return nullptr;
    return &mCells[static_cast<std::size_t>(col + static_cast<int64_t>(row) * GetCols())];
}

// The pointer leads into the cell vector itself. It stops being usable once DecodeBoardConfig or
// RollBackModelInfo replaces the contents, so it should not be kept across those calls.
BoardModelInfo* PuzzleBoardModel::GetModelInfo(int32_t row, int32_t col, bool pageOnly) {
    return Cell(row, col, pageOnly);
}

int32_t PuzzleBoardModel::GetBackItemType(int32_t row, int32_t col) const {
    const BoardModelInfo* cell = Cell(row, col, false);
    return cell ? cell->mBackGround : -1;
}

void PuzzleBoardModel::SetMovingItemType(int32_t row, int32_t col, int32_t type) {
    if (BoardModelInfo* cell = Cell(row, col, false)) cell->mType = type;
}

int32_t PuzzleBoardModel::GetMovingItemType(int32_t row, int32_t col, bool pageOnly) const {
    const BoardModelInfo* cell = Cell(row, col, pageOnly);
    // -1 stands for a position outside the board or page, so callers can tell it from a piece type
    // stored in a cell.
    return cell ? cell->mType : -1;
}

void PuzzleBoardModel::SetMovingItemAttr(int32_t row, int32_t col, int32_t attr) {
    if (BoardModelInfo* cell = Cell(row, col, false)) cell->mAttr = attr;
}

int32_t PuzzleBoardModel::GetMovingItemAttr(int32_t row, int32_t col, bool pageOnly) const {
    const BoardModelInfo* cell = Cell(row, col, pageOnly);
    return cell ? cell->mAttr : -1;
}

const CMovingItemTickBombAttr* PuzzleBoardModel::GetMovingItemTickBombAttr(int32_t row, int32_t col,
                                                                           bool pageOnly) const {
    const BoardModelInfo* cell = Cell(row, col, pageOnly);
    // Points at the cell's own counter, so it shows later changes to the cell and must not outlive
    // a rebuild of the cells.
    return cell ? &cell->mTickBomb : nullptr;
}

int32_t PuzzleBoardModel::GetMovingItemTimeBonusAttr(int32_t row, int32_t col) const {
    const BoardModelInfo* cell = Cell(row, col, false);
    return cell ? cell->mTimeBonus : 0;
}

int32_t PuzzleBoardModel::GetMovingItemStepBonusAttr(int32_t row, int32_t col) const {
    const BoardModelInfo* cell = Cell(row, col, false);
    return cell ? cell->mStepBonus : 0;
}

// Copies the mask and all attached values, so changes to the result do not reach the board. Off
// the board it returns false and leaves the caller's structure untouched.
bool PuzzleBoardModel::GetStaticItemType(int32_t row, int32_t col, PuzzleStaticItemData& out) const {
    const BoardModelInfo* cell = Cell(row, col, false);
    if (!cell) return false;
    out.mMask = cell->mStaticMask;
    out.mAttach = cell->mStaticAttach;
    return true;
}

bool PuzzleBoardModel::IsItemCage(int32_t row, int32_t col, bool pageOnly) const {
    const BoardModelInfo* cell = Cell(row, col, pageOnly);
    return cell && cell->HasStatic(STATIC_CAGE);
}

bool PuzzleBoardModel::IsItemCandyPaper(int32_t row, int32_t col, bool pageOnly) const {
    const BoardModelInfo* cell = Cell(row, col, pageOnly);
    return cell && (cell->mStaticMask & kCandyPaperBits) != 0;
}

bool PuzzleBoardModel::IsItemMaoQiu(int32_t row, int32_t col, bool pageOnly) const {
    const BoardModelInfo* cell = Cell(row, col, pageOnly);
    return cell && (cell->HasStatic(STATIC_MAOQIU_1) || cell->HasStatic(STATIC_MAOQIU_2));
}

bool PuzzleBoardModel::IsItemCollectPointInSoda(int32_t row, int32_t col, bool pageOnly) const {
    const BoardModelInfo* cell = Cell(row, col, pageOnly);
    return cell && cell->HasStatic(STATIC_SODA_COLLECT_POINT);
}

bool PuzzleBoardModel::IsCollectPointInSoda(int32_t row, int32_t col) const {
    const BoardModelInfo* cell = Cell(row, col, false);
    if (!cell) return false;
    // Accepts the base bit or any of the shape marks, and depends on these static types being
    // consecutive with BOTH last. IsItemCollectPointInSoda tests the base bit alone.
    for (int32_t t = STATIC_SODA_COLLECT_POINT; t <= STATIC_SODA_COLLECT_POINT_BOTH; ++t) {
        if (cell->HasStatic(t)) return true;
    }
    return false;
}

bool PuzzleBoardModel::IsNoneOrTempEmpty(int32_t row, int32_t col) const {
    const BoardModelInfo* cell = Cell(row, col, false);
    if (!cell) return false;
    // Two states count as free: type and attribute both -1, or the ordinary empty piece without an
    // attribute. An empty type with any other attribute does not.
    return (cell->mType == -1 && cell->mAttr == -1) || (cell->mType == MOVING_EMPTY && cell->mAttr == ATTR_NONE);
}

// An empty cell passes this test, and DoDrop needs that: it asks here before it lets a spawner
// fill the cell. Only MOVING_NONE and the blocking static items are turned away.
bool PuzzleBoardModel::CanDrop(int32_t row, int32_t col) const {
    const BoardModelInfo* cell = Cell(row, col, false);
    if (!cell || cell->mType == MOVING_NONE) return false;
    // Cages, boxes, bombs, pots, mushrooms and wrappers keep a piece from dropping, in one mask test.
    constexpr uint32_t kBlocking = (1u << STATIC_CAGE) | (1u << STATIC_BOX) | (1u << STATIC_BOX_TWO) |
                                   (1u << STATIC_BOX_THREE) | (1u << STATIC_BOX_FOUR) | (1u << STATIC_BOMB) |
                                   (1u << STATIC_CANDY_POT) | (1u << STATIC_MUSHROOM) | (1u << STATIC_LITTLE_MUSHROOM) |
                                   kCandyPaperBits;
    return (cell->mStaticMask & kBlocking) == 0;
}

// Finds the start row of the page whose bottom is the next bomb row. With 9 page rows and the next
// bomb on row 12, the start is 12 - 8 = 4, showing rows 4 to 12. With advance set, the bomb counts
// as used and the next call moves on; without it the call is a pure preview.
int32_t PuzzleBoardModel::CalculateStartRow(bool advance) {
    if (GetBoardType() != 1) return 0;
    const int32_t pageRows = GetPageRows();
    if (mBombRows.empty()) return 0;  // refused by DecodeBoardConfig
    if (mPagesPassed < static_cast<int32_t>(mBombRows.size())) {
        const int32_t bottom = mBombRows[static_cast<std::size_t>(mPagesPassed)];
        if (advance) ++mPagesPassed;
        return std::max(bottom - (pageRows - 1), 0);
    }
    // Once the bomb rows are used up, the window rests on the last full page. The counter never
    // passes the number of bomb rows, so repeated calls give the same answer.
    return std::max(GetRows() - pageRows, 0);
}

// Gives the rows a scroll has to cover, from the top of the present page to the bottom of the
// next. It must be called before FillBoardWithChessman, which advances the page: with start row 0,
// 9 page rows and the next bomb on row 12, it gives 0 and 12.
void PuzzleBoardModel::GetMoveStartAndEndRow(int32_t& start, int32_t& end) {
    start = mStartRow;
    end = CalculateStartRow(false) + GetPageRows() - 1;
}

// Rebuilds the list from the pieces now in the cells, because balloons move and get collected
// after decoding. The break gives each row at most one entry, and the outer loop keeps the list
// ascending.
void PuzzleBoardModel::RefreshBalloonLineVec() {
    mBalloonRows.clear();
    for (int32_t r = 0; r < GetRows(); ++r) {
        for (int32_t c = 0; c < GetCols(); ++c) {
            const BoardModelInfo* cell = Cell(r, c, false);
            if (cell && cell->mType == MOVING_COLLECT_1) {
                mBalloonRows.push_back(r);
                break;
            }
        }
    }
}

// Looks for the balloon row closest below, or level with, a soda collect row and builds the page
// around it. For collect rows 3 and 10 and balloon rows 5 and 12, the pair 10 and 12 is seen first
// with gap 2, then 3 and 5 ties and wins, so the chosen balloon row is 5. -1 means the board type
// or the lists do not allow a choice.
int32_t PuzzleBoardModel::CalculateSodaStartRow() const {
    if (GetBoardType() != 4) return -1;
    if (mSodaCollectRows.empty() || mBalloonRows.empty()) return -1;
    int32_t best = -1;
    int32_t bestGap = INT_MAX;
    for (auto it = mSodaCollectRows.rbegin(); it != mSodaCollectRows.rend(); ++it) {
        const int32_t collectRow = *it;
        for (int32_t balloonRow : mBalloonRows) {
            // Balloon rows ascend, so the first one that is not above the collect row is also the
            // nearest to it, and the search can stop there.
            if (balloonRow < collectRow) continue;
            // A tie goes to the pair examined later.
            if (balloonRow - collectRow <= bestGap) {
                bestGap = balloonRow - collectRow;
                best = balloonRow;
            }
            break;
        }
    }
    const int32_t rows = GetRows();
    const int32_t pageRows = GetPageRows();
    int32_t start = best < rows - Config().mSodaLine ? best - 2 : best + 3 - GetPageCols();
    // The two clamps keep a whole page on the board: with 20 rows and 9 page rows, a start of 14
    // is pulled back to 11.
    if (start < 0) start = 0;
    if (start + pageRows > rows) start = std::max(rows - pageRows, 0);
    return start;
}

bool PuzzleBoardModel::GetSodaMoveNewStartRow(int32_t& newStart) {
    if (GetBoardType() != 4) return false;
    // Scans the model, so pieces that moved only in the layers count once CopyBoardToModel has
    // brought them over. With no balloon left there is nothing to scroll to, and newStart stays
    // unwritten.
    RefreshBalloonLineVec();
    if (mBalloonRows.empty()) return false;
    newStart = CalculateSodaStartRow();
    return newStart >= 0 && newStart != mStartRow;
}

// Turns the topmost cell of each page column that is not a hole into a spawner. A page further
// down has its configured spawners above the window, so without this its columns would get no new
// pieces from the top edge. The bits go into the model cells and stay there.
void PuzzleBoardModel::SetDropPoints(int32_t startRow) {
    if (startRow < 1) return;  // the first row of a board never gets added spawners
    const int32_t pageRows = GetPageRows();
    for (int32_t c = 0; c < GetPageCols(); ++c) {
        for (int32_t r = startRow; r < startRow + pageRows && r < GetRows(); ++r) {
            BoardModelInfo* cell = Cell(r, c, false);
            if (cell && cell->mBackGround != BG_ITEM_NONE) {
                cell->mStaticMask |= StaticBit(STATIC_DROP_POINT);
                break;
            }
        }
    }
}

void PuzzleBoardModel::FillBoardWithChessman() {
    // Saved before the start row changes: CopyModelToBoard uses it to see which rows were already
    // shown, and RollBackOneStep returns to it.
    mPrevStartRow = mStartRow;
    const int32_t lastStart = std::max(GetRows() - GetPageRows(), 0);
    if (GetBoardType() == 4) {
        const int32_t start = CalculateSodaStartRow();
        mStartRow = start >= 0 ? start : std::max(mStartRow, 0);
    } else {
        // This call consumes a bomb row on board type 1, so filling twice moves two pages on. For
        // types other than 1 and 4 it gives 0 and leaves the page counter alone.
        mStartRow = CalculateStartRow(true);
    }
    if (mStartRow > lastStart) mStartRow = lastStart;
    // Spawners are added from the second page on, or on the first page if it already rests at the
    // bottom of the board. If that first page starts at row 0, SetDropPoints returns without
    // adding any.
    if (GetBoardType() != 4 && (mPagesPassed >= 2 || (mPagesPassed == 1 && mStartRow == lastStart))) {
        SetDropPoints(mStartRow);
    }
    PuzzleBoardLink* board = mGameAI ? mGameAI->GetPuzzleBoardLink() : nullptr;
    if (board && board->CanRollBack()) mRollBackEnabled = true;
    CopyModelToBoard();
}

// Writes the current window to the layers. All three layers are fetched and tested before the
// first Init, so if one is absent nothing has been reset yet.
void PuzzleBoardModel::CopyModelToBoard() {
    PuzzleBoardLink* board = mGameAI ? mGameAI->GetPuzzleBoardLink() : nullptr;
    if (!board) return;
    PuzzleBackGroundLayer* background = board->GetPuzzleBackGroundLayer();
    PuzzleStaticLayer* statics = board->GetPuzzleStaticLayer();
    PuzzleMovingLayer* moving = board->GetPuzzleMovingLayer();
    if (!background || !statics || !moving) return;
    const int32_t start = std::max(mStartRow, 0);
    background->Init(start);
    statics->Init(board);
    moving->Init();
    board->ClearAttachData();

    const int32_t pageRows = GetPageRows();
    for (int32_t row = 0; row < pageRows; ++row) {
        for (int32_t col = 0; col < GetPageCols(); ++col) {
            const BoardModelInfo* m = Cell(start + row, col, false);
            if (!m) continue;
            if (m->mBackGround == BG_ITEM_NONE) background->SetItemType(row, col, BG_ITEM_NONE);
            const auto state = m->mMushroomState.find(ModelIndex(start + row, col));
            if (state != m->mMushroomState.end()) board->SetAttachData(row, col, state->second);
            // Jam on a row that was already shown on the previous page is not counted again.
            const bool noCount = mPrevStartRow >= 0 && start + row <= mPrevStartRow + pageRows - 1;
            for (int32_t type = 1; type < 32; ++type) {
                if (!m->HasStatic(type)) continue;
                // The item is added before its attached data is set, and an item without an entry
                // in the map gets no data call at all.
                statics->AddItemType(row, col, type, true, noCount);
                const auto attach = m->mStaticAttach.find(type);
                if (attach == m->mStaticAttach.end()) continue;
                int32_t value1 = attach->second.mValue1;
                // A portal link holds a board row, while the layer works from the page's top. With
                // a start of 4, a stored row of 6 is passed on as 2. The column needs no shift,
                // since pages move only vertically.
                if (type == STATIC_CHONGDONG_1 || type == STATIC_CHONGDONG_2) value1 -= start;
                statics->SetItemAttachData(row, col, type, value1, attach->second.mValue2);
            }
            // The two pieceless states are written without an attribute, whatever the cell holds.
            // The other accepted types are two enum ranges, so reordering the moving types changes
            // what reaches the layer; a type outside them writes nothing here.
            if (m->mType == MOVING_EMPTY || m->mType == MOVING_NONE) {
                moving->SetMovingLayerItemType(row, col, m->mType, ATTR_NONE);
            } else if ((m->mType >= MOVING_ANIMAL_0 && m->mType <= MOVING_ANIMAL_5) ||
                       (m->mType >= MOVING_COLLECT_1 && m->mType <= MOVING_GAS)) {
                moving->SetMovingLayerItemType(row, col, m->mType, m->mAttr);
                moving->SetMovingLayerItemTickBombAttr(row, col, m->mTickBomb);
                moving->SetMovingLayerItemTimeBonusAttr(row, col, m->mTimeBonus);
                moving->SetMovingLayerItemStepBonusAttr(row, col, m->mStepBonus);
                moving->SetMovingLayerItemGiftAttr(row, col, m->mGift);
            }
        }
    }
    // Runs once all cells are in the static layer, since it works on the layer as a whole and not
    // cell by cell.
    statics->AddAllCollectUnderIce();
}

// The reverse of CopyModelToBoard, used while the played page is still the current one. False
// means there was no page to save, and in that case no cell has been changed.
bool PuzzleBoardModel::CopyBoardToModel() {
    PuzzleBoardLink* board = mGameAI ? mGameAI->GetPuzzleBoardLink() : nullptr;
    if (!board) return false;
    PuzzleBackGroundLayer* background = board->GetPuzzleBackGroundLayer();
    PuzzleStaticLayer* statics = board->GetPuzzleStaticLayer();
    PuzzleMovingLayer* moving = board->GetPuzzleMovingLayer();
    if (!background || !statics || !moving) return false;
    const int32_t pageRows = GetPageRows();
    int32_t top = 0;
    if (GetBoardType() == 4) {
        top = mStartRow;
    } else {
        if (mPagesPassed < 1 || mPagesPassed > static_cast<int32_t>(mBombRows.size())) return false;
        const int32_t bomb = mBombRows[static_cast<std::size_t>(mPagesPassed - 1)];
        // A bomb on the board's last row has no page below it, so nothing is copied back. For
        // other bombs the top is worked out as in CalculateStartRow: row 12 with 9 page rows gives
        // 4.
        if (bomb < pageRows - 1 || bomb >= GetRows() - 1) return false;
        top = bomb - (pageRows - 1);
    }
    if (top < 0) return false;
    for (int32_t row = 0; row < pageRows; ++row) {
        for (int32_t col = 0; col < GetPageCols(); ++col) {
            BoardModelInfo* m = Cell(top + row, col, false);
            const PuzzleMovingItemData* piece = moving->GetPuzzleMovingItemData(row, col);
            if (!m || !piece) continue;
            m->mBackGround = background->GetItemType(row, col);
            m->mType = piece->mType;
            m->mAttr = piece->mAttr;
            m->mGift = piece->mGiftAttr;
            m->mTickBomb = piece->mTickBombAttr;
            m->mTimeBonus = piece->mTimeBonus;
            m->mStepBonus = piece->mStepBonus;
            m->mStaticMask = statics->GetItemType(row, col);
            const AttachData* state = board->GetAttachData(row, col);
            // Filed under the cell's index on the whole board, the same key CopyModelToBoard looks
            // up, so the state is found again even if the row sits elsewhere on the next page.
            if (state) m->mMushroomState[ModelIndex(top + row, col)] = *state;
            for (int32_t type = 1; type < 32; ++type) {
                if (!m->HasStatic(type)) continue;
                const PuzzleStaticItemAttachData* attach = statics->GetItemItemAttachData(row, col, type);
                if (!attach) continue;
                PuzzleStaticItemAttachData copy = *attach;
                // The layer's link row is relative to the page, so the page's top row is added to
                // make it a board row again. Without this a portal would point to the wrong row
                // after the window has moved.
                if (type == STATIC_CHONGDONG_1 || type == STATIC_CHONGDONG_2) {
                    copy.mValue1 = attach->mValue1 + top + 1;
                    copy.mValue2 = attach->mValue2 + 1;
                } else if (type == STATIC_MUSHROOM) {
                    copy.mValue3 = state ? state->mHitPointsLeft : attach->mValue1;
                }
                m->mStaticAttach[type] = copy;
            }
        }
    }
    return true;
}

// Lists the rows to process, starting next to the surface and moving away from it, so the piece
// nearest its goal moves first and frees its cell for the one behind. With start row 0, 9 page
// rows and the surface at 5, falling gives 4, 3, 2, 1, 0 and rising gives 5, 6 and on to the last
// board row. A surface at or above the page's top allows only rising, one below the page only
// falling; the wrong direction gives an empty list.
std::vector<int32_t> PuzzleBoardModel::CalDropRowCount(int32_t way, int32_t surfaceRow) const {
    std::vector<int32_t> rows;
    const int32_t start = std::max(mStartRow, 0);
    const int32_t end = start + GetPageRows();
    const int32_t total = GetRows();
    if (surfaceRow <= start) {
        if (way == DROP_WAY_UP) {
            for (int32_t r = start; r < total; ++r) rows.push_back(r);
        }
    } else if (surfaceRow < end) {
        if (way == DROP_WAY_DOWN) {
            for (int32_t r = surfaceRow - 1; r >= 0; --r) rows.push_back(r);
        } else if (way == DROP_WAY_UP) {
            for (int32_t r = surfaceRow; r < total; ++r) rows.push_back(r);
        }
    } else if (way == DROP_WAY_DOWN) {
        for (int32_t r = end - 1; r >= 0; --r) rows.push_back(r);
    }
    return rows;
}

// Applies the same three surface cases as CalDropRowCount, but to a single target row. A falling
// piece therefore stops just above the surface and a rising one at the surface row; with the
// surface at 5, falling may enter row 4 but not row 5.
bool PuzzleBoardModel::NeedContinueDrop(int32_t way, int32_t surfaceRow, int32_t nextRow) const {
    const int32_t start = std::max(mStartRow, 0);
    const int32_t end = start + GetPageRows();
    const int32_t total = GetRows();
    if (surfaceRow <= start) return way == DROP_WAY_UP && nextRow >= start && nextRow < total;
    if (surfaceRow < end) {
        if (way == DROP_WAY_DOWN) return nextRow >= 0 && nextRow < surfaceRow;
        return way == DROP_WAY_UP && nextRow >= surfaceRow && nextRow < total;
    }
    return way == DROP_WAY_DOWN && nextRow >= 0 && nextRow < end;
}

// Asks for the next cell with pageOnly set, so the edge of the window counts as the end even where
// the board continues. A hole in the background counts as well.
bool PuzzleBoardModel::IsbottomGrid(int32_t row, int32_t col, int32_t way) const {
    int32_t next = 0;
    if (way == DROP_WAY_DOWN) {
        next = row + 1;
    } else if (way == DROP_WAY_UP) {
        next = row - 1;
    } else {
        return false;
    }
    const BoardModelInfo* cell = Cell(next, col, true);
    return !cell || cell->mBackGround == BG_ITEM_NONE;
}

void PuzzleBoardModel::DealWithDropModelInfo(const GridPosition& from, const GridPosition& to) {
    BoardModelInfo* a = Cell(from.mRow, from.mCol, false);
    BoardModelInfo* b = Cell(to.mRow, to.mCol, false);
    // Moving a cell onto itself would clear the piece in the second half of this method, so that
    // case stops here along with positions off the board.
    if (!a || !b || a == b) return;
    b->mType = a->mType;
    b->mAttr = a->mAttr;
    b->mGift = a->mGift;
    b->mTickBomb = a->mTickBomb;
    b->mTimeBonus = a->mTimeBonus;
    b->mStepBonus = a->mStepBonus;
    // The path and the born flag must be copied before the source is reset below. Background and
    // static items stay with their cells, apart from a hairball.
    b->mDropPath = a->mDropPath;
    b->mBorn = a->mBorn;
    b->mMoved = true;
    a->mType = MOVING_EMPTY;
    a->mAttr = ATTR_NONE;
    a->mGift = CMovingItemGiftAttr();
    a->mTickBomb = CMovingItemTickBombAttr();
    a->mTimeBonus = 0;
    a->mStepBonus = 0;
    a->mMoved = false;
    a->mBorn = false;
    a->mDropPath.clear();
    // A hairball travels with its piece.
    if (a->HasStatic(STATIC_MAOQIU_1)) {
        a->mStaticMask &= ~StaticBit(STATIC_MAOQIU_1);
        b->mStaticMask |= StaticBit(STATIC_MAOQIU_1);
    } else if (a->HasStatic(STATIC_MAOQIU_2)) {
        a->mStaticMask &= ~StaticBit(STATIC_MAOQIU_2);
        b->mStaticMask |= StaticBit(STATIC_MAOQIU_2);
    }
}

// Moves a piece one cell and extends its path. A piece that has not moved yet gets its origin as
// the first point, so going from row 2 to row 4 in column 3 yields (2,3), (3,3), (4,3).
void PuzzleBoardModel::MoveOne(const GridPosition& from, const GridPosition& to) {
    BoardModelInfo* a = Cell(from.mRow, from.mCol, false);
    if (!a) return;
    // Must be read before the move, because DealWithDropModelInfo takes the hairball bit away from
    // this cell.
    const bool bigHairball = a->HasStatic(STATIC_MAOQIU_2) && !a->HasStatic(STATIC_MAOQIU_1);
    if (a->mDropPath.empty()) a->mDropPath.push_back(from);
    DealWithDropModelInfo(from, to);
    if (BoardModelInfo* b = Cell(to.mRow, to.mCol, false)) b->mDropPath.push_back(to);
    if (bigHairball && mGameAI) {
        if (PuzzleBoardLink* board = mGameAI->GetPuzzleBoardLink()) {
            const int32_t start = std::max(mStartRow, 0);
            // The board expects rows relative to the page, while this class moves pieces in board
            // rows.
            board->UpdateMaoQiuSplitVecForDrop(from.mRow - start, from.mCol, to.mRow - start, to.mCol);
        }
    }
}

// Ties each collectable to its own goals: the first kind to ordinary and soda collect points, the
// second to water collect points. DoDrop asks after every straight step.
bool PuzzleBoardModel::IsCollectedAt(int32_t type, int32_t row, int32_t col) const {
    const BoardModelInfo* cell = Cell(row, col, false);
    if (!cell) return false;
    if (type == MOVING_COLLECT_1) return cell->HasStatic(STATIC_COLLECT_POINT) || IsCollectPointInSoda(row, col);
    if (type == MOVING_COLLECT_2) return cell->HasStatic(STATIC_WATER_COLLECT_POINT);
    return false;
}

void PuzzleBoardModel::SetHelpItemInfo(BoardModelInfo& cell) {
    if (cell.mType < MOVING_ANIMAL_0 || cell.mType > MOVING_ANIMAL_5) return;
    // Pieces that already carry a wave, a bonus, a bomb or another attribute in these ranges keep
    // it. The test compares enum ranges, so a new attribute placed between the bounds is excluded
    // as well.
    if ((cell.mAttr >= ATTR_VERTICAL_WAVE && cell.mAttr <= ATTR_GAS) ||
        (cell.mAttr >= ATTR_TICK_BOMB && cell.mAttr <= ATTR_STEP_BONUS)) {
        return;
    }
    int32_t id = -1;
    int32_t num = -1;
    const int32_t step = mGameAI ? mGameAI->GetCurrentStep() : 0;
    PuzzleGameData::GetInstance()->GetHelpItemInfoByStep(step, id, num);
    // Both numbers start at -1, so if the lookup writes nothing the piece stays as generated.
    // Otherwise only ids 4 to 9 with a positive count turn it into a gift.
    if (id >= 4 && id <= 9 && num > 0) {
        cell.mAttr = ATTR_GIFT;
        cell.mGift.mGiftType = id;
        cell.mGift.mGiftCount = num;
    }
}

// Looks at the current page only and only at animal pieces; bottles elsewhere on the board do not
// count.
bool PuzzleBoardModel::GetExistSodaBottle() const {
    const int32_t start = std::max(mStartRow, 0);
    for (int32_t r = start; r < start + GetPageRows(); ++r) {
        for (int32_t c = 0; c < GetPageCols(); ++c) {
            const BoardModelInfo* cell = Cell(r, c, false);
            if (cell && cell->mType >= MOVING_ANIMAL_0 && cell->mType <= MOVING_ANIMAL_5 &&
                cell->mAttr == ATTR_SODA_BOTTLE) {
                return true;
            }
        }
    }
    return false;
}

// Moves a piece one step diagonally into an empty cell. The surface limits the step: a falling
// piece may not enter the surface row, and a rising one may not go above it. The left neighbour is
// tried first whatever the scan direction, and columns off the board simply give no target.
bool PuzzleBoardModel::SideFall(int32_t row, int32_t col, bool& moved, int32_t surfaceRow, int32_t way) {
    int32_t next = 0;
    if (way == DROP_WAY_DOWN) {
        next = row + 1;
        if (next >= surfaceRow) return false;
    } else {
        next = row - 1;
        if (next < surfaceRow) return false;
    }
    for (int32_t side : {col - 1, col + 1}) {
        const BoardModelInfo* target = Cell(next, side, false);
        if (target && target->mType == MOVING_EMPTY) {
            MoveOne(GridPosition(row, col), GridPosition(next, side));
            moved = true;
            return true;
        }
    }
    return false;
}

// Stops after the first slide, so DoDrop makes another full pass of straight drops before a second
// piece slides. leftFirst decides from which side each row is scanned, not to which side a piece
// slides.
bool PuzzleBoardModel::SideFallWalk(bool leftFirst, bool& moved, int32_t surfaceRow, int32_t way) {
    const int32_t cols = GetCols();
    for (int32_t r : CalDropRowCount(way, surfaceRow)) {
        for (int32_t i = 0; i < cols; ++i) {
            const int32_t c = leftFirst ? i : cols - 1 - i;
            const BoardModelInfo* cell = Cell(r, c, false);
            if (!cell || !CanDrop(r, c) || cell->mType == MOVING_NONE || cell->mType == MOVING_EMPTY) continue;
            if (SideFall(r, c, moved, surfaceRow, way)) return true;
        }
    }
    return false;
}

bool PuzzleBoardModel::LeftSideFirstFall(bool& moved, int32_t surfaceRow, int32_t way) {
    return SideFallWalk(true, moved, surfaceRow, way);
}

bool PuzzleBoardModel::RightSideFirstFall(bool& moved, int32_t surfaceRow, int32_t way) {
    return SideFallWalk(false, moved, surfaceRow, way);
}

// Repeats passes of straight drops, spawns and at most one side fall until a pass changes nothing.
// An empty row list, or a game without a generator, returns before any cell is touched.
void PuzzleBoardModel::DoDrop(int32_t surfaceRow, int32_t way) {
    const std::vector<int32_t> rows = CalDropRowCount(way, surfaceRow);
    if (rows.empty() || !mGameAI || !mGameAI->HasChessGenerator()) return;
    // The generator's owner is told once, before the first pass; pieces created later in this call
    // do not update the flag.
    mGameAI->SetExistSodaBottle(GetExistSodaBottle());
    const int32_t start = std::max(mStartRow, 0);
    const int32_t step = way == DROP_WAY_DOWN ? 1 : -1;
    const int32_t cols = GetCols();
    std::vector<GridPosition> spawnSources;
    // Every pass moves or creates pieces that the board then holds, so passes end; the cap only
    // guards against a generator that leaves its cells empty.
    const int64_t maxPasses = static_cast<int64_t>(GetRows()) * cols * 4 + 16;

    for (int64_t pass = 0; pass < maxPasses; ++pass) {
        bool moved = false;
        for (int32_t r : rows) {
            const bool leftToRight = (PuzzleRand() & 1) != 0;
            for (int32_t i = 0; i < cols; ++i) {
                const int32_t c = leftToRight ? i : cols - 1 - i;
                for (int guard = 0; guard <= GetRows(); ++guard) {  // rescans after a spawner emptied
                    BoardModelInfo* cell = Cell(r, c, false);
                    if (!cell || !CanDrop(r, c)) break;
                    // Each side of the surface has its own spawner type: cells above it need the
                    // ordinary drop point, those at or below it the one for soda.
                    const bool spawner = r < surfaceRow ? cell->HasStatic(STATIC_DROP_POINT)
                                                        : cell->HasStatic(STATIC_DROP_POINT_IN_SODA);
                    if (cell->mType == MOVING_EMPTY) {
                        if (!spawner) break;
                        // The generator receives the row relative to the page but fills the model
                        // cell directly. If the cell is still without a piece afterwards, the
                        // column is given up for this pass.
                        mGameAI->GenerateNewItemData(r - start, c, *cell);
                        if (cell->mType == MOVING_EMPTY || cell->mType == MOVING_NONE) break;
                        SetHelpItemInfo(*cell);
                        GridPosition source(r - step, c);
                        // Gives each new piece its own starting point outside the spawner. For a
                        // falling spawner at row 0, column 3, the first piece starts at (-1,3) and
                        // the second at (-2,3), so their paths do not begin on the same spot. The
                        // list lasts for the whole call, so later passes go on stacking further
                        // out.
                        while (std::find(spawnSources.begin(), spawnSources.end(), source) != spawnSources.end()) {
                            source.mRow -= step;
                        }
                        spawnSources.push_back(source);
                        cell->mDropPath.clear();
                        cell->mDropPath.push_back(source);
                        cell->mDropPath.push_back(GridPosition(r, c));
                        cell->mMoved = true;
                        cell->mBorn = true;
                        moved = true;
                    } else if (cell->mType == MOVING_NONE) {
                        break;
                    }
                    // Straight on while the next cell is free.
                    GridPosition at(r, c);
                    // Saved now because the cell turns empty as soon as its piece moves, while the
                    // checks below still need the type.
                    const int32_t pieceType = cell->mType;
                    bool left = false;
                    for (;;) {
                        const int32_t next = at.mRow + step;
                        const BoardModelInfo* target = Cell(next, c, false);
                        if (!NeedContinueDrop(way, surfaceRow, next) || !target || target->mType != MOVING_EMPTY) break;
                        MoveOne(at, GridPosition(next, c));
                        at.mRow = next;
                        moved = true;
                        left = true;
                        // Leaves the whole drop at once, with the other pieces where they stand.
                        // Pieces moved so far keep their new cells and paths, and another call
                        // starts from that state.
                        if (IsCollectedAt(pieceType, at.mRow, at.mCol)) return;  // resolve the collection first
                    }
                    // A collectable at the page's edge slides diagonally.
                    if ((pieceType == MOVING_COLLECT_1 || pieceType == MOVING_COLLECT_2) &&
                        IsbottomGrid(at.mRow, at.mCol, way)) {
                        const int32_t next = at.mRow + step;
                        // The right side is tried first here, unlike in SideFall. Only one
                        // diagonal step is taken, and the piece can move on in a later pass.
                        for (int32_t side : {at.mCol + 1, at.mCol - 1}) {
                            const BoardModelInfo* target = Cell(next, side, false);
                            if (target && target->mType == MOVING_EMPTY) {
                                MoveOne(at, GridPosition(next, side));
                                moved = true;
                                left = true;
                                break;
                            }
                        }
                    }
                    // A piece that left a spawner lets the spawner fill again at once.
                    if (!(spawner && left)) break;
                }
            }
        }
        bool sideFell = false;
        if ((PuzzleRand() & 1) != 0) {
            sideFell = LeftSideFirstFall(moved, surfaceRow, way);
        } else {
            sideFell = RightSideFirstFall(moved, surfaceRow, way);
        }
        // The drop is finished only when neither a straight move, a spawn nor a slide happened in
        // this pass. A spawn alone forces another pass, since the new piece may still be able to
        // move.
        if (!sideFell && !moved) return;
    }
}

// Saves the cells and the start row only. The page counter and the row lists are not part of this
// copy; RollBackOneStep handles the counter.
void PuzzleBoardModel::BackModelInfo() {
    mBackupCells = mCells;
    mBackupStartRow = mStartRow;
}

void PuzzleBoardModel::RollBackModelInfo() {
    // Replaces the contents of the vector, so cell pointers obtained earlier must be fetched
    // again.
    mCells = mBackupCells;
    mStartRow = mBackupStartRow;
}

// Steps the page counter and start row back, without touching the cells. It works once per fill:
// the flag is cleared even if the call then returns false, and FillBoardWithChessman sets it again
// when the board permits a rollback.
bool PuzzleBoardModel::RollBackOneStep() {
    if (!mRollBackEnabled) return false;
    mRollBackEnabled = false;
    if (mPagesPassed == 0) return false;
    const int32_t bombCount = static_cast<int32_t>(mBombRows.size());
    // Undoes the increment made by CalculateStartRow, so the next fill picks the same bomb row
    // again. With three bomb rows and two pages passed, the counter returns to 1.
    if (mPagesPassed < bombCount) {
        --mPagesPassed;
    } else if (!mBombRows.empty() && mBombRows[static_cast<std::size_t>(mPagesPassed - 1)] == GetRows() - 1) {
        --mPagesPassed;
    }
    mStartRow = mPrevStartRow;
    return true;
}

}  // namespace VeyGame
