#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "NewBoardConfig.h"

namespace VeyGame {

/// One limit entry: kind 0 is the step limit, kind 1 the time limit in seconds.
struct PuzzleLevel {
    int32_t mKind = 0;
    int32_t mValue = 0;
};

/// One pass condition: a `PuzzlePassType`, its target and its sub-type (-1 unless type 8).
struct PuzzlePass {
    int32_t mType = 0;
    int32_t mValue = 0;
    int32_t mSubType = -1;
};

/// An item granted by the stage; the count is always -1 from the text.
struct PuzzleItem {
    int32_t mId = 0;
    int32_t mCount = -1;
};

/// A drop rule of collectable pieces; spawner row and column are 0-based, -1 for any.
struct CollectDropData {
    int32_t mKind = 0;
    int32_t mSpawnRow = -1;
    int32_t mSpawnCol = -1;
    int32_t mParam1 = 0;
    int32_t mParam2 = 0;
};

/// Step interval bounds of a drop trigger.
struct CollectDropTrig {
    int32_t mMin = 0;
    int32_t mMax = 0;
};

/// A random treasure: type 0 asks for `mCount` objects frozen under ice of size `mSize`.
struct RandTreasureData {
    int32_t mType = 0;
    int32_t mSize = 0;
    int32_t mCount = 0;
};

/// One cell code: code number (-1 if unknown) and its three values.
struct PuzzleChessAttr {
    int32_t mType = -1;
    int32_t mValue1 = 0;
    int32_t mValue2 = 0;
    int32_t mValue3 = 0;
};

/// The codes of one cell, in text order.
struct PuzzleChessData {
    std::vector<PuzzleChessAttr> mAttrs;
};

/// The five trimmed comma fields of one node; missing fields are empty.
struct NodeData {
    std::string mFields[5];
};

/// A cell for the generators; both -1 when default-constructed.
struct BoardPos {
    int32_t mRow = -1;
    int32_t mCol = -1;
    BoardPos() = default;
    BoardPos(int32_t row, int32_t col) : mRow(row), mCol(col) {}
    bool operator==(const BoardPos& o) const { return mRow == o.mRow && mCol == o.mCol; }
};

/// The decoded level configuration of one stage. The stage session data holds the one the rules
/// read; producers `Reset` it and then fill it through the row dispatch or field by field.
class PuzzleBoardData {
public:
    static const std::string PUZZLE_CONFIG_VER;
    static const std::string PUZZLE_CONFIG_ROW;
    static const std::string PUZZLE_CONFIG_GRID;
    static const std::string PUZZLE_CONFIG_ANICOUNT;
    static const std::string PUZZLE_CONFIG_LEVEL;
    static const std::string PUZZLE_CONFIG_PASS;
    static const std::string PUZZLE_CONFIG_SCORE;
    static const std::string PUZZLE_CONFIG_DESC;
    static const std::string PUZZLE_CONFIG_GETITEM;
    static const std::string PUZZLE_CONFIG_CANITEM;
    static const std::string PUZZLE_CONFIG_COLLECTDROP;
    static const std::string PUZZLE_CONFIG_COLLECTDROPTRIGGER;
    static const std::string PUZZLE_CONFIG_BOSS;
    static const std::string PUZZLE_CONFIG_NEWGUIDE;
    static const std::string PUZZLE_CONFIG_BOARDTYPE;
    static const std::string PUZZLE_CONFIG_RAND;
    static const std::string PUZZLE_CONFIG_SODALINE;

    /// Cell code text to code number (28 entries).
    static std::map<std::string, int32_t> m_PuzzleChessTypeKeywordMap;
    /// Pass keyword text to `PuzzlePassType` (22 entries).
    static std::map<std::string, int32_t> m_PuzzlePassTypeKeywordMap;
    static bool m_bInitChessKeywordMap;

    /// The first construction fills both keyword maps; every construction resets the record.
    PuzzleBoardData();

    /// Clears the per-stage fields; keeps act id, description, tutorial, weekly bullets and the
    /// boss stage flag.
    void Reset();

    // Row parsers, one per keyword.
    void ParseVer(const std::string& s);
    void ParseNewGuide(const std::string& s);
    void ParseDesc(const std::string& s);
    void ParseGrid(const std::string& rows, const std::string& cols);
    void ParseChessCount(const std::string& s);
    void ParseLevel(const std::string& kind, const std::string& value);
    void ParseScore(const std::string& s);
    void ParseGetItem(const std::string& s);
    void ParseBoss(const std::string& s);
    int32_t ParseBoardType(const std::string& type, const std::string& soda);
    void ParsePass(const std::string& s);
    void ParseUseItem(const std::string& s);
    void ParseDrop(const std::string& s);
    void ParseDropTrig(const std::string& s);
    void PraseRandTreasure(const std::string& s);
    void ParseRandIceBear(const std::string& s);
    /// Appends the codes of one cell to the cell at row x `mPageCols` + col; a cell outside the
    /// page or the cell list is dropped.
    void ParseChess(const std::string& s, int32_t row, int32_t col);

    /// Splits a node list into `NodeData` records appended to `out`.
    static void ParseNode(const std::string& s, std::vector<NodeData>& out);

    /// Runs the keyword dispatch on one row (keyword upper-cased and trimmed first).
    void ParseConfigRow(const std::string& keyword, const std::string cells[NewBoardConfig::kCellCount]);
    void ParseConfigRow(const NewBoardConfig& row);
    /// Runs the dispatch on every row of `mConfigRows`, in order.
    void ParseConfigRows();

    /// The code list of (row, col), or null when the index is negative or past the end.
    const PuzzleChessData* GetItemData(int32_t row, int32_t col) const;
    /// The value of the first step limit, or -1.
    int32_t GetSetpNum() const;
    /// The value of the first time limit, or -1.
    int32_t GetTimeLimit() const;
    void SetWeekGameBulletVec(const std::vector<PuzzlePass>& bullets);

    std::string mVersion;
    int32_t mBoardType = 0;
    int32_t mActId = 0;
    int32_t mStageId = 0;
    int32_t mConfigStamp = 0;
    int32_t mRows = -1;
    int32_t mCols = -1;
    int32_t mPageRows = -1;
    int32_t mPageCols = -1;
    int32_t mSodaLine = 0;
    std::string mDesc;
    std::vector<int32_t> mStarThresholds;
    int32_t mAnimalCount = -1;
    std::vector<PuzzleLevel> mLevels;
    std::vector<PuzzlePass> mPasses;
    std::vector<PuzzlePass> mWeekGameBullets;
    std::vector<PuzzleItem> mGetItems;
    std::map<int32_t, int32_t> mUseItems;
    std::vector<CollectDropData> mCollectDrops;
    std::vector<CollectDropTrig> mCollectDropTrigs;
    std::vector<PuzzleChessData> mCells;
    std::vector<int32_t> mBossIds;
    std::string mNewGuide;
    std::vector<RandTreasureData> mRandTreasures;
    int32_t mBossStageFlag = 0;
    /// Rows handed over by the offline stage table; not owned, valid only while it parses.
    std::vector<const NewBoardConfig*> mConfigRows;

private:
    static void InitKeywordMaps();
};

}  // namespace VeyGame
