#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BoardLayerItemMaker.h"

namespace VeyGame {

class AnimationItem;
class PuzzleGameAILink;

// The look of one soda water cell. Odd types are used in even columns, even types in odd ones.
enum SodaType : std::int32_t {
    SODA_WATER_MID = 0,
    SODA_WATER_TOP_1 = 1,
    SODA_WATER_TOP_2 = 2,
    SODA_WATER_TOP_UP_1 = 3,
    SODA_WATER_TOP_UP_2 = 4,
    SODA_WATER_TOP_UP_1_2 = 5,
    SODA_WATER_TOP_UP_2_2 = 6,
    SODA_WATER_TOP_UP_5 = 7,
    SODA_WATER_TOP_UP_6 = 8,
};

// A bubble: one cell, or two (the cell below too).
enum BubbleType : std::int32_t {
    BUBBLE_SINGLE = 0,
    BUBBLE_DOUBLE = 1,
};

// Draws the soda water of soda boards: water cells from the bottom of the board up to the soda
// level, bubbles in it, and the water rising one row at a time (each row in at least 1/3 second,
// then 2/3 second of the rising actors before the still layer comes back). The water is cosmetic:
// the rules decide what it covers. Owned by the batch player, which drives it every frame and
// makes its items (the maker); main thread only.
class SodaLayerAnimationController {
public:
    // gameAI: the stage's rules, not owned, source of the board's shape.
    explicit SodaLayerAnimationController(PuzzleGameAILink* gameAI);
    // Gives back every water and bubble item.
    ~SodaLayerAnimationController();
    SodaLayerAnimationController(const SodaLayerAnimationController&) = delete;
    SodaLayerAnimationController& operator=(const SodaLayerAnimationController&) = delete;

    // The maker of the water and bubble items (not owned); without one the layer is not drawn.
    void SetItemMaker(BoardLayerItemMaker* maker) { mMaker = maker; }

    // Rebuilds the board's maps and column heights, shows the still water at level rows and its
    // bubbles, and ends any rise (a held batch stays held).
    void InitSodaLayer(int level);
    // Asks the water to rise to target rows; true when it will rise at least one row.
    bool RaiseSodaToHeight(int target);
    // During a rise: releases a batch held before (event 813), holds batchId until the rise ends
    // and answers true. Outside a rise: false, and the caller releases the batch itself.
    bool SetSodaAnimationBatchID(int batchId);
    // Advances the rise by dt seconds.
    void OnUpdate(float dt);
    // Gives back every water and bubble item (the board is cleared).
    void ClearAllSodaAnimationItem();
    void CleanUpSodaAnimationItem();
    void CleanUpBubbleAnimationItem();

    // The still water up to level rows.
    void RefreshSodaLayer(int level);
    // New random bubbles in the water.
    void RefreshBubbleLayer();
    // One rise step from the current level to the next row.
    void RaiseSoda();

    // A water cell of that look at the cell, kept by the layer.
    void CreateSingleSoda(int row, int col, SodaType type, int unused);
    // The same water cell handed to the caller (the water part of a background tile), always
    // clipped to the board; null when none could be made.
    AnimationItem* DelegateCreateSingleSoda(int row, int col, SodaType type, int unused);
    void CreateBubble(int row, int col, BubbleType type);

    // Actor name and loop flag of a water cell type (without the "_odd" of odd cells) or of a
    // bubble type (with its random variant digit); other values leave both untouched.
    static void GetSingleSodaAnimationInfo(SodaType type, std::string& name, bool& loop);
    static void GetBubbleAnimationInfo(BubbleType type, std::string& name, bool& loop);

    int GetLevel() const { return mLevel; }
    int GetPendingRaises() const { return mPendingRaises; }
    bool IsRaising() const { return mRaising; }
    int GetHeldBatchId() const { return mHeldBatchId; }
    int GetMinLowestHeight() const { return mMinLowestHeight; }
    int GetMaxTopHeight() const { return mMaxTopHeight; }
    const std::vector<std::pair<AnimationItem*, SodaType>>& GetSodaItems() const { return mSodaItems; }
    const std::vector<std::pair<AnimationItem*, BubbleType>>& GetBubbleItems() const { return mBubbleItems; }

private:
    // Whether (row, col) of the board is a board cell; false outside it.
    bool IsCell(int row, int col) const;
    // A soda digger board whose visible window does not start at row 0: its level is not capped
    // by the board's shape.
    bool IsScrolledDigger() const;
    // The look of a water cell; false when it has no file or name.
    bool SodaLook(int row, int col, SodaType type, LayerItemLook& look) const;
    // Releases a held batch to the level controller.
    static void ReleaseBatch(int batchId);

    PuzzleGameAILink* mGameAI;
    BoardLayerItemMaker* mMaker = nullptr;
    std::vector<std::pair<AnimationItem*, SodaType>> mSodaItems;
    std::vector<std::pair<AnimationItem*, BubbleType>> mBubbleItems;
    std::int32_t mBubblesPerRow = 3;
    std::int32_t mRows = 0;
    std::int32_t mCols = 0;
    // Board cells with a border of holes: column c, row r at [c + 1][r + 1].
    std::vector<std::vector<std::uint8_t>> mCellMap;
    // Per column: rows minus the row of its lowest board cell; mRows when it has none.
    std::vector<std::int32_t> mLowestHeight;
    std::int32_t mMinLowestHeight = 0;
    std::int32_t mLevel = 0;
    // Per column: rows minus the row of its topmost board cell; 0 when it has none.
    std::vector<std::int32_t> mTopHeight;
    std::int32_t mMaxTopHeight = 0;
    std::int32_t mPendingRaises = 0;
    bool mRaising = false;
    float mRaiseDuration = 1.0f / 3.0f;
    std::int32_t mRaiseHoldFrames = 10;
    std::int32_t mRaiseEndFrames = 20;
    float mRaiseElapsed = 0.0f;
    std::int32_t mHeldBatchId = -1;
};

}  // namespace VeyGame
