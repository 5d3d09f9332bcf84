/*
 * Keeps two lists of layer items, water and bubbles, and rebuilds them whenever the soda level
 * changes. InitSodaLayer must run first, since it reads the board into the cell map and column
 * heights that the drawing code relies on. RaiseSodaToHeight only records how many steps are due;
 * OnUpdate starts them one by one through RaiseSoda, times them, and finally puts the still water
 * back. A batch id held during the rise is released once the last step has run out. Heights count
 * rows from the bottom, so row r has height mRows - r.
 */
#include "SodaLayerAnimationController.h"

#include <algorithm>
#include <cstdlib>

#include "PuzzleChessRes.h"
#include "PuzzleGameManager.h"
#include "PuzzleGamePost.h"
#include "RemoveLogic/LogicCommon/PuzzleRulesLinks.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoardModel.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Board type of a soda digger board (the board model's).
constexpr std::int32_t kSodaDiggerBoard = 4;

}  // namespace

SodaLayerAnimationController::SodaLayerAnimationController(PuzzleGameAILink* gameAI) : mGameAI(gameAI) {}

// Items go back through the maker, so a maker that is set must outlive this controller.
SodaLayerAnimationController::~SodaLayerAnimationController() { ClearAllSodaAnimationItem(); }

bool SodaLayerAnimationController::IsCell(int row, int col) const {
    // The map has a border one cell wide, so -1, mRows and mCols are valid arguments and read as
    // holes. RaiseSoda relies on this when it looks at the row above the surface or, at level 0,
    // at row mRows.
    if (row < -1 || col < -1 || row > mRows || col > mCols || mCellMap.empty()) {
        return false;
    }
    return mCellMap[std::size_t(col + 1)][std::size_t(row + 1)] != 0;
}

bool SodaLayerAnimationController::IsScrolledDigger() const {
    PuzzleBoard* board = mGameAI ? mGameAI->GetPuzzleBoard() : nullptr;
    PuzzleBoardModel* model = board ? board->GetBoardModel() : nullptr;
    return model && model->GetBoardType() == kSodaDiggerBoard && model->GetStartRow() != 0;
}

void SodaLayerAnimationController::InitSodaLayer(int level) {
    PuzzleBoard* board = mGameAI ? mGameAI->GetPuzzleBoard() : nullptr;
    // Without a board both sizes become 0, so the loops below never run and never touch the null
    // board.
    mRows = board ? std::max(0, board->GetRows()) : 0;
    mCols = board ? std::max(0, board->GetCols()) : 0;
    mCellMap.assign(std::size_t(mCols + 2), std::vector<std::uint8_t>(std::size_t(mRows + 2), 0));
    // These defaults are neutral for a column without cells: mRows cannot lower the minimum taken
    // below, and 0 cannot raise the maximum.
    mLowestHeight.assign(std::size_t(mCols), mRows);
    mTopHeight.assign(std::size_t(mCols), 0);
    for (int c = 0; c < mCols; ++c) {
        for (int r = 0; r < mRows; ++r) {
            if (board->IsBGItemBlank(r, c)) {
                mCellMap[std::size_t(c + 1)][std::size_t(r + 1)] = 1;
            }
        }
        // With 9 rows, a lowest cell in row 8 gives height 1, and a topmost cell in row 2 gives
        // height 7.
        for (int r = mRows - 1; r >= 0; --r) {
            if (IsCell(r, c)) {
                mLowestHeight[std::size_t(c)] = mRows - r;
                break;
            }
        }
        for (int r = 0; r < mRows; ++r) {
            if (IsCell(r, c)) {
                mTopHeight[std::size_t(c)] = mRows - r;
                break;
            }
        }
    }
    mMinLowestHeight = mRows;
    mMaxTopHeight = 0;
    for (int c = 0; c < mCols; ++c) {
        mMinLowestHeight = std::min(mMinLowestHeight, mLowestHeight[std::size_t(c)]);
        mMaxTopHeight = std::max(mMaxTopHeight, mTopHeight[std::size_t(c)]);
    }
    RefreshSodaLayer(level);
    // RefreshSodaLayer redraws bubbles only when the level does not grow, and does so before it
    // stores the new level, so they are scattered again here for the final one.
    RefreshBubbleLayer();
    // A held batch is released by the next update, outside the caller's point handling.
    mRaiseElapsed = 0.0f;
    mRaising = false;
    mPendingRaises = 0;
}

bool SodaLayerAnimationController::RaiseSodaToHeight(int target) {
    if (target <= 0) {
        return false;
    }
    // A scrolled digger board skips the cap, so its level may pass the highest cell in view.
    if (!IsScrolledDigger()) {
        target = std::min(target, mMaxTopHeight);
    }
    // The water must at least reach the lowest cell of some column, or the rise would show
    // nothing.
    target = std::max(target, mMinLowestHeight);
    // This replaces the steps still due instead of adding to them. RaiseSoda raises mLevel when a
    // step starts, so the difference leaves out a step already running. At level 3 with a top
    // height of 7, a target of 9 is cut to 7 and leaves 4 steps; a target at or below the level
    // gives 0 or less, which OnUpdate treats as no rise.
    mPendingRaises = target - mLevel;
    return mPendingRaises > 0;
}

void SodaLayerAnimationController::ReleaseBatch(int batchId) {
    // The event receives the address of this local, which is valid only until the function
    // returns.
    std::int32_t id = batchId;
    PuzzlePost::AI(EVENT_PUZZLE_BATCH_ANIM_OVER, &id);
}

bool SodaLayerAnimationController::SetSodaAnimationBatchID(int batchId) {
    // mRaising turns true in RaiseSoda, not in RaiseSodaToHeight, so a batch offered between that
    // request and the next update is refused.
    if (!mRaising) {
        return false;
    }
    const int former = mHeldBatchId;
    // The new id is stored before the former one is released, so the field is already correct if
    // the event leads back here.
    mHeldBatchId = batchId;
    if (former >= 0) {
        ReleaseBatch(former);
    }
    return true;
}

void SodaLayerAnimationController::OnUpdate(float dt) {
    // Starts the first step of a rise; later steps are chained at the end of this function.
    if (mPendingRaises >= 1 && !mRaising) {
        --mPendingRaises;
        RaiseSoda();
    }
    if (!mRaising) {
        // A batch held by a rise that InitSodaLayer cut short would otherwise wait forever.
        if (mHeldBatchId >= 0) {
            const int held = mHeldBatchId;
            mHeldBatchId = -1;
            ReleaseBatch(held);
        }
        return;
    }
    mRaiseElapsed += dt;
    // Converts the time to frames at 10 per third of a second, so 0.5 seconds gives about 15. Up
    // to frame 10 the step just plays; after that a pending step may follow; past frame 20 with
    // none pending, the rise ends.
    const int frames = static_cast<int>(mRaiseElapsed / mRaiseDuration * float(mRaiseHoldFrames));
    if (frames <= mRaiseHoldFrames) {
        return;
    }
    if (frames > mRaiseEndFrames && mPendingRaises < 1) {
        CleanUpSodaAnimationItem();
        // The level is unchanged here, so this call swaps the rising actors for still water and
        // also scatters new bubbles.
        RefreshSodaLayer(mLevel);
        mRaiseElapsed = 0.0f;
        mRaising = false;
        // The id is cleared and the rise closed before the release, so code reached from the event
        // sees a finished rise.
        const int held = mHeldBatchId;
        mHeldBatchId = -1;
        if (held >= 0) {
            ReleaseBatch(held);
        }
    } else if (mPendingRaises >= 1) {
        --mPendingRaises;
        // At most one step starts per update, and RaiseSoda resets the timer, so a long frame does
        // not skip rows.
        RaiseSoda();
    }
}

void SodaLayerAnimationController::ClearAllSodaAnimationItem() {
    CleanUpSodaAnimationItem();
    CleanUpBubbleAnimationItem();
}

void SodaLayerAnimationController::CleanUpSodaAnimationItem() {
    std::vector<std::pair<AnimationItem*, SodaType>> items;
    // Swapping first empties the member list, so it holds no pointer to an item that is being
    // freed.
    items.swap(mSodaItems);
    for (const auto& item : items) {
        if (mMaker && item.first) {
            mMaker->FreeLayerItem(item.first);
        }
    }
}

void SodaLayerAnimationController::CleanUpBubbleAnimationItem() {
    std::vector<std::pair<AnimationItem*, BubbleType>> items;
    items.swap(mBubbleItems);
    for (const auto& item : items) {
        if (mMaker && item.first) {
            mMaker->FreeLayerItem(item.first);
        }
    }
}

void SodaLayerAnimationController::RefreshSodaLayer(int level) {
    if (mLevel >= level) {
        RefreshBubbleLayer();
    }
    mLevel = level;
    if (!IsScrolledDigger()) {
        mLevel = std::min(mLevel, mMaxTopHeight);
    }
    CleanUpSodaAnimationItem();
    for (int r = 0; r < mRows; ++r) {
        for (int c = 0; c < mCols; ++c) {
            if (!IsCell(r, c)) {
                continue;
            }
            // With 9 rows and level 3, rows 7 and 8 get the middle look and row 6 the surface.
            // Level 0 draws nothing.
            if (mRows - r < mLevel) {
                CreateSingleSoda(r, c, SODA_WATER_MID, 0);
            } else if (mRows - r == mLevel) {
                CreateSingleSoda(r, c, (c & 1) == 0 ? SODA_WATER_TOP_1 : SODA_WATER_TOP_2, 0);
            }
        }
    }
}

void SodaLayerAnimationController::RefreshBubbleLayer() {
    CleanUpBubbleAnimationItem();
    if (mRows <= 0 || mCols <= 0) {
        return;
    }
    std::vector<std::vector<std::uint8_t>> marked(std::size_t(mCols), std::vector<std::uint8_t>(std::size_t(mRows), 0));
    for (int c = 0; c < mCols; ++c) {
        for (int r = 0; r < mRows; ++r) {
            marked[std::size_t(c)][std::size_t(r)] = IsCell(r, c) && mRows - r <= mLevel ? 1 : 0;
        }
    }
    // At 3 bubbles per row, level 4 allows 9 bubbles, while level 1 or below allows none. Columns
    // are filled from the left, so the budget may run out before the right side is reached.
    int budget = mBubblesPerRow * (mLevel - 1);
    for (int c = 0; c < mCols; ++c) {
        for (int r = 0; r < mRows && budget > 0; ++r) {
            if (!marked[std::size_t(c)][std::size_t(r)]) {
                continue;
            }
            // With 9 columns a cell passes about one time in three; with 3 columns or fewer it
            // always passes.
            if (std::rand() % mCols >= mBubblesPerRow) {
                continue;
            }
            if (r < mRows - 1 && marked[std::size_t(c)][std::size_t(r + 1)]) {
                CreateBubble(r, c, static_cast<BubbleType>(std::rand() & 1));
                // The cell below is taken whether the bubble came out single or double, so no
                // bubble starts directly under another.
                marked[std::size_t(c)][std::size_t(r + 1)] = 0;
            } else {
                CreateBubble(r, c, BUBBLE_SINGLE);
            }
            marked[std::size_t(c)][std::size_t(r)] = 0;
            --budget;
        }
    }
}

// Replaces the still water with actors that climb from surface row s to row s - 1. Each column is
// sorted by whether those two rows are cells, then drawn from the surface down. With 9 rows and
// level 3, s is 6 and the water climbs into row 5.
void SodaLayerAnimationController::RaiseSoda() {
    CleanUpSodaAnimationItem();
    const int s = mRows - mLevel;
    std::vector<int> up(std::size_t(mCols), -1);
    std::vector<int> stop(std::size_t(mCols), -1);
    for (int c = 0; c < mCols; ++c) {
        bool dry = true;
        for (int r = std::max(0, s - 1); r < mRows; ++r) {
            dry = dry && !IsCell(r, c);
        }
        const int top = mRows - mTopHeight[std::size_t(c)];
        // Skips columns with no cell to draw the climb in, including those whose topmost cell
        // already lies below the surface; the loop further down fills these with middle water.
        if (dry || mTopHeight[std::size_t(c)] == 0 || top > s) {
            continue;
        }
        // Both cells: one actor in row s carries the surface upwards. Only s: the water is stopped
        // by the hole above. Only s - 1: the water enters a cell that has a hole beneath it.
        const bool a = IsCell(s - 1, c);
        const bool b = IsCell(s, c);
        if (a && b) {
            up[std::size_t(c)] = s;
        } else if (b) {
            stop[std::size_t(c)] = s;
        } else if (a) {
            up[std::size_t(c)] = s - 1;
        }
    }
    for (int c = 0; c < mCols; ++c) {
        const bool even = (c & 1) == 0;
        // At level 0 there is no surface yet, so water can only enter through bottom-row cells.
        if (mLevel == 0) {
            if (IsCell(mRows - 1, c)) {
                CreateSingleSoda(mRows - 1, c, even ? SODA_WATER_TOP_UP_1 : SODA_WATER_TOP_UP_2, 0);
            }
            continue;
        }
        if (mTopHeight[std::size_t(c)] == 0) {
            continue;  // a column without board cells
        }
        // Starts at the surface or at the column's topmost cell, whichever is lower on the board,
        // and runs to its lowest cell; holes in between are skipped by the IsCell test.
        const int first = std::max(s, mRows - mTopHeight[std::size_t(c)]);
        const int last = mRows - mLowestHeight[std::size_t(c)];
        for (int k = first; k <= last; ++k) {
            if (k == stop[std::size_t(c)]) {
                CreateSingleSoda(k, c, even ? SODA_WATER_TOP_UP_5 : SODA_WATER_TOP_UP_6, 0);
            } else if (k == up[std::size_t(c)] && k == s) {
                CreateSingleSoda(s, c, even ? SODA_WATER_TOP_UP_1_2 : SODA_WATER_TOP_UP_2_2, 0);
            } else if (IsCell(k, c)) {
                CreateSingleSoda(k, c, SODA_WATER_MID, 0);
            }
        }
        // The loop starts at row s or below, so an actor belonging in the row above needs its own
        // call.
        if (up[std::size_t(c)] == s - 1) {
            CreateSingleSoda(s - 1, c, even ? SODA_WATER_TOP_UP_1 : SODA_WATER_TOP_UP_2, 0);
        }
    }
    mRaiseElapsed = 0.0f;
    mRaising = true;
    // The level counts the new row as soon as the step starts, so the bubbles drawn next may
    // already appear in it.
    ++mLevel;
    RefreshBubbleLayer();
}

bool SodaLayerAnimationController::SodaLook(int row, int col, SodaType type, LayerItemLook& look) const {
    const PuzzleChessRes* res = PuzzleChessRes::self;
    std::string name;
    bool loop = false;
    GetSingleSodaAnimationInfo(type, name, loop);
    if (!res || res->mSodaFile < 0 || name.empty()) {
        return false;
    }
    // Cells alternate like a chessboard: row 5, column 2 adds up to 7 and gets the odd actor,
    // while row 6, column 2 gets the plain one.
    if (((row + col) & 1) != 0) {
        name += "_odd";
    }
    look.mRow = row;
    look.mCol = col;
    look.mIsFrame = false;
    look.mFileId = static_cast<unsigned long>(static_cast<long>(res->mSodaFile));
    look.mName = name;
    look.mLoop = loop;
    look.mDepth = res->mDepthSoda;
    look.mNoWalkNotice = true;
    look.mNoAnimNotice = true;
    return true;
}

void SodaLayerAnimationController::CreateSingleSoda(int row, int col, SodaType type, int) {
    LayerItemLook look;
    if (!mMaker || !SodaLook(row, col, type, look)) {
        return;
    }
    if (AnimationItem* item = mMaker->MakeLayerItem(look)) {
        mSodaItems.emplace_back(item, type);
    }
}

// The item is not added to mSodaItems, so the cleanup methods never give it back; that is left to
// the caller.
AnimationItem* SodaLayerAnimationController::DelegateCreateSingleSoda(int row, int col, SodaType type, int) {
    LayerItemLook look;
    if (!mMaker || !SodaLook(row, col, type, look)) {
        return nullptr;
    }
    look.mClip = true;
    look.mNoWalkNotice = false;
    return mMaker->MakeLayerItem(look);
}

void SodaLayerAnimationController::CreateBubble(int row, int col, BubbleType type) {
    const PuzzleChessRes* res = PuzzleChessRes::self;
    LayerItemLook look;
    GetBubbleAnimationInfo(type, look.mName, look.mLoop);
    // The name stays empty for an unknown bubble type, which ends the call here without an item.
    if (!mMaker || !res || res->mSodaFile < 0 || look.mName.empty()) {
        return;
    }
    look.mRow = row;
    look.mCol = col;
    look.mFileId = static_cast<unsigned long>(static_cast<long>(res->mSodaFile));
    look.mDepth = res->mDepthCage - 1.0f;
    look.mNoWalkNotice = true;
    look.mNoAnimNotice = true;
    if (AnimationItem* item = mMaker->MakeLayerItem(look)) {
        mBubbleItems.emplace_back(item, type);
    }
}

void SodaLayerAnimationController::GetSingleSodaAnimationInfo(SodaType type, std::string& name, bool& loop) {
    // Indexed by the SodaType value, so the order must match the enum, and a new type needs an
    // entry here and a wider range check.
    static const char* const names[] = {"water_mid",       "water_top1",    "water_top2",
                                        "water_top_up1",   "water_top_up2", "water_top_up1.2",
                                        "water_top_up2.2", "water_top_up5", "water_top_up6"};
    if (type < SODA_WATER_MID || type > SODA_WATER_TOP_UP_6) {
        return;
    }
    name = names[type];
    // Only the still surface loops; middle water and the rising actors do not.
    loop = type == SODA_WATER_TOP_1 || type == SODA_WATER_TOP_2;
}

void SodaLayerAnimationController::GetBubbleAnimationInfo(BubbleType type, std::string& name, bool& loop) {
    if (type == BUBBLE_SINGLE) {
        // Picks one of three variants for a single bubble, such as pao_1_3; the double below has
        // two.
        name = "pao_1_" + std::to_string(std::rand() % 3 + 1);
        loop = true;
    } else if (type == BUBBLE_DOUBLE) {
        name = "pao_2_" + std::to_string(std::rand() % 2 + 1);
        loop = true;
    }
}

}  // namespace VeyGame
