/*
 * Turns the keyword rows of a stage file into a board description: grid and page size, limits,
 * goals, item lists and the attributes of the cells. ParseConfigRow matches a row's keyword and
 * hands its value cells to a small parser; texts with parenthesised groups are first cut into
 * fields by ParseNode. Lists grow with the rows read, so Reset must run before another stage is
 * parsed. Row order matters too: GRID sets the page width that places the ROW cells, so it has to
 * come first. The two keyword maps are shared by all objects and filled when the first one is
 * constructed.
 */
#include "PuzzleBoardData.h"

#include <algorithm>
#include <cctype>

#include "RemoveLogic/Common/ZoLogicStringUtil.h"

namespace VeyGame {

const std::string PuzzleBoardData::PUZZLE_CONFIG_VER = "VER";
const std::string PuzzleBoardData::PUZZLE_CONFIG_ROW = "ROW";
const std::string PuzzleBoardData::PUZZLE_CONFIG_GRID = "GRID";
const std::string PuzzleBoardData::PUZZLE_CONFIG_ANICOUNT = "ANIMALCOUNT";
const std::string PuzzleBoardData::PUZZLE_CONFIG_LEVEL = "LEVEL";
const std::string PuzzleBoardData::PUZZLE_CONFIG_PASS = "PASS";
const std::string PuzzleBoardData::PUZZLE_CONFIG_SCORE = "SCORE";
const std::string PuzzleBoardData::PUZZLE_CONFIG_DESC = "DESC";
const std::string PuzzleBoardData::PUZZLE_CONFIG_GETITEM = "GETITEM";
const std::string PuzzleBoardData::PUZZLE_CONFIG_CANITEM = "CANITEM";
const std::string PuzzleBoardData::PUZZLE_CONFIG_COLLECTDROP = "COLLECTDROP";
const std::string PuzzleBoardData::PUZZLE_CONFIG_COLLECTDROPTRIGGER = "COLLECTDROPTRIGGER";
const std::string PuzzleBoardData::PUZZLE_CONFIG_BOSS = "BOSSID";
const std::string PuzzleBoardData::PUZZLE_CONFIG_NEWGUIDE = "NEWGUIDE";
const std::string PuzzleBoardData::PUZZLE_CONFIG_BOARDTYPE = "BOARDTYPE";
const std::string PuzzleBoardData::PUZZLE_CONFIG_RAND = "RAND";
const std::string PuzzleBoardData::PUZZLE_CONFIG_SODALINE = "SODALINE";

std::map<std::string, int32_t> PuzzleBoardData::m_PuzzleChessTypeKeywordMap;
std::map<std::string, int32_t> PuzzleBoardData::m_PuzzlePassTypeKeywordMap;
bool PuzzleBoardData::m_bInitChessKeywordMap = false;

namespace {

std::string ToUpper(std::string s) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which the bytes of non-ASCII UTF-8 text have where char is signed.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Every number of a stage file is held within this bound, far beyond any real value, so that
// the rules' sums and differences of steps, rows and scores cannot overflow.
constexpr int32_t kNumberLimit = 100000000;

// Converts and clamps in one step, so 250000000 becomes 100000000. New parsers should read their
// numbers through this as well, or the bound no longer holds for their fields.
int32_t Num(const std::string& s) {
    const int32_t value = ZoLogicStringUtil::ToInt(s);
    return value > kNumberLimit ? kNumberLimit : (value < -kNumberLimit ? -kNumberLimit : value);
}

// Must stay equal to the position of "C" in the code table of InitKeywordMaps; ParseChess compares
// against it.
constexpr int32_t kCodeIce = 2;  // the number of cell code "C"

}  // namespace

void PuzzleBoardData::InitKeywordMaps() {
    if (m_bInitChessKeywordMap) return;
    // A code's number is its position here: "A" is 0, "C" is 2, "M" is 10, "0" is 18 and "13" is
    // 27. Inserting or reordering codes renumbers those behind them, so a new code belongs at the
    // end.
    static const char* const kCellCodes[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "M", "N",  "P",  "R",
                                             "S", "T", "U", "V", "0", "1", "2", "3", "4", "5", "6", "11", "12", "13"};
    int32_t number = 0;
    for (const char* code : kCellCodes) m_PuzzleChessTypeKeywordMap[code] = number++;
    // Pass types keep their written number, so this table serves only as a list of accepted
    // values: "10" maps to 10, while "11" is absent and ParsePass drops it.
    static const int32_t kPassTypes[] = {5,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16,
                                         17, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
    for (int32_t type : kPassTypes) m_PuzzlePassTypeKeywordMap[std::to_string(type)] = type;
    m_bInitChessKeywordMap = true;
}

PuzzleBoardData::PuzzleBoardData() {
    InitKeywordMaps();
    Reset();
}

void PuzzleBoardData::Reset() {
    mVersion.clear();
    mNewGuide.clear();
    mBoardType = 0;
    mStageId = 0;
    mConfigStamp = 0;
    // Minus one marks a size that has not been read. The page width is tested by ParseChess, which
    // stores no cell until GRID has set it.
    mRows = -1;
    mCols = -1;
    mPageRows = -1;
    mPageCols = -1;
    mSodaLine = 0;
    mStarThresholds.clear();
    mAnimalCount = -1;
    mLevels.clear();
    mPasses.clear();
    mGetItems.clear();
    mUseItems.clear();
    mCollectDrops.clear();
    mCollectDropTrigs.clear();
    mCells.clear();
    mBossIds.clear();
    mRandTreasures.clear();
    // Only the row pointers are dropped here, the rows themselves are not freed. Rows meant for
    // ParseConfigRows must therefore be added after Reset.
    mConfigRows.clear();
}

void PuzzleBoardData::ParseVer(const std::string& s) {
    if (!s.empty()) mVersion = s;
}

void PuzzleBoardData::ParseNewGuide(const std::string& s) {
    if (!s.empty()) mNewGuide = s;
}

void PuzzleBoardData::ParseDesc(const std::string& s) { mDesc = s; }

void PuzzleBoardData::ParseGrid(const std::string& rows, const std::string& cols) {
    // Both sizes are needed; with one missing, neither changes, so the pair never mixes an old and
    // a new value.
    if (rows.empty() || cols.empty()) return;
    mRows = Num(rows);
    mCols = Num(cols);
}

void PuzzleBoardData::ParseChessCount(const std::string& s) {
    if (!s.empty()) mAnimalCount = Num(s);
}

void PuzzleBoardData::ParseLevel(const std::string& kind, const std::string& value) {
    // A pair counts only when both halves are present, which lets a LEVEL row leave its unused
    // cells blank.
    if (kind.empty() || value.empty()) return;
    PuzzleLevel level;
    level.mKind = Num(kind);
    level.mValue = Num(value);
    mLevels.push_back(level);
}

void PuzzleBoardData::ParseScore(const std::string& s) {
    // Blank cells are skipped and leave no gap: the cells "1000", "" and "3000" give two
    // thresholds, with 3000 in second place.
    if (!s.empty()) mStarThresholds.push_back(Num(s));
}

void PuzzleBoardData::ParseGetItem(const std::string& s) {
    if (s.empty()) return;
    PuzzleItem item;
    item.mId = Num(s);
    // A GETITEM cell carries an id alone, so the count is set to -1 rather than to a number read
    // from the text.
    item.mCount = -1;
    mGetItems.push_back(item);
}

void PuzzleBoardData::ParseBoss(const std::string& s) {
    if (!s.empty()) mBossIds.push_back(Num(s));
}

// The type cell wins over the soda cell: "1" and "2" are taken directly, and only another
// non-empty type with soda "1" gives 3. The type "0" with soda "1" is thus 3, and without it 0. An
// empty type returns 0 but leaves mBoardType unchanged.
int32_t PuzzleBoardData::ParseBoardType(const std::string& type, const std::string& soda) {
    if (type.empty()) return 0;
    int32_t boardType = 0;
    if (type == "1") {
        boardType = 1;
    } else if (type == "2") {
        boardType = 2;
    } else if (soda == "1") {
        boardType = 3;
    }
    mBoardType = boardType;
    return boardType;
}

// Appends one node per parenthesised group to out, without clearing it. The text is cut at each
// ')' and then at '(', so "(8,2,10)" yields the fields "8", "2" and "10".
void PuzzleBoardData::ParseNode(const std::string& s, std::vector<NodeData>& out) {
    std::u32string wide = ZoLogicStringUtil::UTF8ToUnicode(s);
    for (char32_t& c : wide) {
        // Full-width parentheses are accepted like the ASCII ones. They take several bytes in
        // UTF-8, so they are replaced as code points before the text is split at single
        // characters.
        if (c == 0xFF08) c = U'(';
        if (c == 0xFF09) c = U')';
    }
    const std::string text = ZoLogicStringUtil::UnicodeToUTF8(wide);
    for (const std::string& piece : ZoLogicStringUtil::Split(text, ')')) {
        const std::vector<std::string> parts = ZoLogicStringUtil::Split(piece, '(');
        // A piece without '(' holds no group, such as blanks behind the last ')', and is passed
        // over.
        if (parts.size() < 2) continue;
        const std::vector<std::string> fields = ZoLogicStringUtil::Split(parts[1], ',');
        NodeData node;
        // Fields past the fifth are ignored, and those the group lacks keep the default of
        // NodeData.
        for (std::size_t i = 0; i < fields.size() && i < 5; ++i) {
            node.mFields[i] = fields[i];
            TrimStringVeyGame(node.mFields[i]);
        }
        out.push_back(node);
    }
}

void PuzzleBoardData::ParsePass(const std::string& s) {
    if (s.empty()) return;
    std::vector<NodeData> nodes;
    ParseNode(s, nodes);
    for (const NodeData& node : nodes) {
        const auto found = m_PuzzlePassTypeKeywordMap.find(ToUpper(node.mFields[0]));
        if (found == m_PuzzlePassTypeKeywordMap.end()) continue;
        PuzzlePass pass;
        pass.mType = found->second;
        // Type 8 alone has a subtype, written before the value: "(8,2,10)" gives subtype 2 and
        // value 10, whereas "(5,20)" gives value 20 and subtype -1.
        if (pass.mType == 8) {
            pass.mSubType = Num(node.mFields[1]);
            pass.mValue = Num(node.mFields[2]);
        } else {
            pass.mValue = Num(node.mFields[1]);
            pass.mSubType = -1;
        }
        mPasses.push_back(pass);
    }
}

void PuzzleBoardData::ParseUseItem(const std::string& s) {
    if (s.empty()) return;
    std::vector<NodeData> nodes;
    ParseNode(s, nodes);
    // The second field is the key and the third its value; the first is not used. A repeated key
    // overwrites the earlier entry, so "(0,3,5)" followed by "(0,3,7)" leaves 7 under key 3.
    for (const NodeData& node : nodes) mUseItems[Num(node.mFields[1])] = Num(node.mFields[2]);
}

void PuzzleBoardData::ParseDrop(const std::string& s) {
    if (s.empty()) return;
    std::vector<NodeData> nodes;
    ParseNode(s, nodes);
    for (const NodeData& node : nodes) {
        CollectDropData drop;
        drop.mKind = Num(node.mFields[0]);
        const int32_t row = Num(node.mFields[1]);
        const int32_t col = Num(node.mFields[2]);
        // Written 1-based; -1 (any row, any column) stays as it is.
        drop.mSpawnRow = row == -1 ? -1 : row - 1;
        drop.mSpawnCol = col == -1 ? -1 : col - 1;
        drop.mParam1 = Num(node.mFields[3]);
        drop.mParam2 = Num(node.mFields[4]);
        mCollectDrops.push_back(drop);
    }
}

void PuzzleBoardData::ParseDropTrig(const std::string& s) {
    if (s.empty()) return;
    std::vector<NodeData> nodes;
    ParseNode(s, nodes);
    for (const NodeData& node : nodes) {
        CollectDropTrig trig;
        trig.mMin = Num(node.mFields[0]);
        trig.mMax = Num(node.mFields[1]);
        mCollectDropTrigs.push_back(trig);
    }
}

void PuzzleBoardData::PraseRandTreasure(const std::string& s) {
    std::vector<NodeData> nodes;
    ParseNode(s, nodes);
    for (const NodeData& node : nodes) {
        RandTreasureData treasure;
        treasure.mType = Num(node.mFields[0]);
        treasure.mSize = Num(node.mFields[1]);
        treasure.mCount = Num(node.mFields[2]);
        mRandTreasures.push_back(treasure);
    }
}

void PuzzleBoardData::ParseRandIceBear(const std::string& s) {
    if (!s.empty()) PraseRandTreasure(s);
}

// Adds the attributes of one cell text to the cell at a 0-based row and column. Attributes are
// appended, so a second text for the same cell extends the first.
void PuzzleBoardData::ParseChess(const std::string& s, int32_t row, int32_t col) {
    std::vector<NodeData> nodes;
    ParseNode(s, nodes);
    bool hasShape = false;
    for (const NodeData& node : nodes) {
        if (node.mFields[0] == "A" || node.mFields[0] == "B") hasShape = true;
    }
    // A cell that names neither "A" nor "B", an empty one included, gets an "A" attribute with
    // value 0 behind its other attributes, so a stored cell does not lack a shape entry.
    if (!hasShape) {
        NodeData node;
        node.mFields[0] = "A";
        node.mFields[1] = "0";
        nodes.push_back(node);
    }
    // A row before GRID (no page width yet) or a cell outside the page must not land in another
    // cell's slot or outside the list.
    if (row < 0 || col < 0 || mPageCols <= 0 || col >= mPageCols) return;
    // Slots are packed by page width, not by the nine cells of a row: on a page 7 wide, row 2 and
    // column 3 give 2 * 7 + 3 = 17. The product is taken in 64 bits because both factors may be as
    // large as the number limit.
    const int64_t index = static_cast<int64_t>(row) * mPageCols + col;
    if (index >= static_cast<int64_t>(mCells.size())) return;
    PuzzleChessData& cell = mCells[static_cast<std::size_t>(index)];
    for (const NodeData& node : nodes) {
        const auto found = m_PuzzleChessTypeKeywordMap.find(ToUpper(node.mFields[0]));
        // An unknown code costs only its own group; the other attributes of the cell are still
        // stored.
        if (found == m_PuzzleChessTypeKeywordMap.end()) continue;
        PuzzleChessAttr attr;
        attr.mType = found->second;
        attr.mValue1 = Num(node.mFields[1]);
        attr.mValue2 = Num(node.mFields[2]);
        attr.mValue3 = Num(node.mFields[3]);
        // Ice has at least one layer here, so "(C,0)" is stored with the value 1.
        if (attr.mType == kCodeIce && attr.mValue1 < 1) attr.mValue1 = 1;
        cell.mAttrs.push_back(attr);
    }
}

void PuzzleBoardData::ParseConfigRow(const std::string& keywordText,
                                     const std::string cells[NewBoardConfig::kCellCount]) {
    std::string keyword = ToUpper(keywordText);
    TrimStringVeyGame(keyword);
    // The array parameter is really a pointer, so the capture copies no strings and the returned
    // references point into the caller's array. Numbers run from 1 to 9 as in NewBoardConfig.
    auto cell = [cells](int k) -> const std::string& { return cells[k - 1]; };

    if (keyword == PUZZLE_CONFIG_VER) {
        ParseVer(cell(1));
    } else if (keyword == PUZZLE_CONFIG_NEWGUIDE) {
        ParseNewGuide(cell(1));
    } else if (keyword == PUZZLE_CONFIG_GRID) {
        ParseGrid(cell(1), cell(2));
        // The page a stage from the server gets: square, as large as the smaller of rows and
        // columns, so that a stored 7 x 7 stage plays as it does online. Boards 9 wide and at least
        // 9 tall keep their 9 x 9 page; a GRID without a usable size keeps 9 x 9 as well.
        if (mRows > 0 && mCols > 0) {
            mPageRows = std::min(mRows, mCols);
            mPageCols = mPageRows;
        } else {
            mPageRows = 9;
            mPageCols = 9;
        }
    } else if (keyword == PUZZLE_CONFIG_ANICOUNT) {
        ParseChessCount(cell(1));
    } else if (keyword == PUZZLE_CONFIG_LEVEL) {
        for (int k = 1; k <= 7; k += 2) ParseLevel(cell(k), cell(k + 1));
    } else if (keyword == PUZZLE_CONFIG_PASS) {
        for (int k = 1; k <= 8; ++k) ParsePass(cell(k));
    } else if (keyword == PUZZLE_CONFIG_SCORE) {
        for (int k = 1; k <= 3; ++k) ParseScore(cell(k));
    } else if (keyword == PUZZLE_CONFIG_DESC) {
        ParseDesc(cell(1));
    } else if (keyword == PUZZLE_CONFIG_GETITEM) {
        for (int k = 1; k <= 8; ++k) ParseGetItem(cell(k));
    } else if (keyword == PUZZLE_CONFIG_CANITEM) {
        for (int k = 1; k <= 8; ++k) ParseUseItem(cell(k));
    } else if (keyword == PUZZLE_CONFIG_COLLECTDROP) {
        for (int k = 1; k <= 8; ++k) ParseDrop(cell(k));
    } else if (keyword == PUZZLE_CONFIG_COLLECTDROPTRIGGER) {
        for (int k = 1; k <= 8; ++k) ParseDropTrig(cell(k));
    } else if (keyword.compare(0, PUZZLE_CONFIG_ROW.size(), PUZZLE_CONFIG_ROW) == 0) {
        const int32_t n = Num(keyword.substr(PUZZLE_CONFIG_ROW.size()));
        if (n < 1) return;
        // The list grows by nine slots per ROW row, whatever its number, and ParseChess drops a
        // cell whose index lies beyond the current end. Rows should therefore come in ascending
        // order: on a page 9 wide, a leading ROW3 would start at index 18 with only nine slots
        // present.
        mCells.resize(mCells.size() + NewBoardConfig::kCellCount);
        for (int k = 1; k <= NewBoardConfig::kCellCount; ++k) ParseChess(cell(k), n - 1, k - 1);
    } else if (keyword == PUZZLE_CONFIG_BOSS) {
        for (int k = 1; k <= 8; ++k) ParseBoss(cell(k));
    } else if (keyword == PUZZLE_CONFIG_BOARDTYPE) {
        ParseBoardType(cell(1), cell(2));
    } else if (keyword == PUZZLE_CONFIG_SODALINE) {
        mSodaLine = cell(1).empty() ? 0 : Num(cell(1));
    } else if (keyword == PUZZLE_CONFIG_RAND) {
        for (int k = 1; k <= 8; ++k) ParseRandIceBear(cell(k));
    }
}

void PuzzleBoardData::ParseConfigRow(const NewBoardConfig& row) {
    std::string cells[NewBoardConfig::kCellCount];
    for (int k = 1; k <= NewBoardConfig::kCellCount; ++k) cells[k - 1] = row.GetCell(k);
    ParseConfigRow(row.GetKeyword(), cells);
}

void PuzzleBoardData::ParseConfigRows() {
    for (const NewBoardConfig* row : mConfigRows) {
        if (row) ParseConfigRow(*row);
    }
}

// Row and column are 0-based. The pointer leads into mCells, so a later ROW row or a Reset can
// invalidate it; an index outside the list gives null.
const PuzzleChessData* PuzzleBoardData::GetItemData(int32_t row, int32_t col) const {
    const int64_t index = static_cast<int64_t>(row) * mPageCols + col;
    if (index < 0 || index >= static_cast<int64_t>(mCells.size())) return nullptr;
    return &mCells[static_cast<std::size_t>(index)];
}

// Returns the value of the first LEVEL pair of kind 0, or -1 when there is none. For the pairs 0,
// 20 and 1, 60 this gives 20, and GetTimeLimit gives 60.
int32_t PuzzleBoardData::GetSetpNum() const {
    for (const PuzzleLevel& level : mLevels) {
        if (level.mKind == 0) return level.mValue;
    }
    return -1;
}

int32_t PuzzleBoardData::GetTimeLimit() const {
    for (const PuzzleLevel& level : mLevels) {
        if (level.mKind == 1) return level.mValue;
    }
    return -1;
}

// Replaces the list as a whole; it is supplied by the caller and not read from configuration rows.
void PuzzleBoardData::SetWeekGameBulletVec(const std::vector<PuzzlePass>& bullets) { mWeekGameBullets = bullets; }

}  // namespace VeyGame
