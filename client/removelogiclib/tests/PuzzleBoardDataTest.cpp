/*
 * Feeds stage configuration to PuzzleBoardData one keyword row, pass list or cell text at a time
 * and checks the fields it leaves behind, then covers the fixed-size NewBoardConfig row, the
 * string helpers and the reader of whole stage texts. The tests of single rows build their own
 * PuzzleBoardData, so order matters only inside a test, where a later row can add to, replace or
 * miss what earlier rows stored. The last test loads stage files into the shared PuzzleGameData
 * instance instead and reads its mBoardData.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NewBoardConfig.h"
#include "PuzzleBoardData.h"
#include "RemoveLogic/Common/ZoLogicStringUtil.h"
#include "RulesTestSupport.h"
#include "StageConfigText.h"

namespace VeyGame {
namespace {

// Cells the caller leaves out reach the parser as empty strings, so a short list still makes a
// full row. Entries past the ninth are dropped; kCellCount must be at least nine for the copy to
// stay inside the array.
void Row(PuzzleBoardData& data, const std::string& keyword, std::vector<std::string> cells) {
    std::string all[NewBoardConfig::kCellCount];
    for (std::size_t i = 0; i < cells.size() && i < 9; ++i) all[i] = cells[i];
    data.ParseConfigRow(keyword, all);
}

// Page width and cell list are set by hand because no GRID or ROW line runs here; without them
// ParseChess would have no cell 0 to write to and the codes would be dropped.
std::vector<PuzzleChessAttr> ParseCell(const std::string& text) {
    PuzzleBoardData data;
    data.mPageCols = 9;
    data.mCells.resize(9);
    data.ParseChess(text, 0, 0);
    return data.mCells[0].mAttrs;
}

// A group of three numbers is type, sub-type, value, so "(8,3,12)" is stored as type 8, value 12,
// sub-type 3. Two numbers are type and value, with sub-type -1. A group that yields no pass, such
// as "(x,1)", does not disturb the groups before it.
TEST(PuzzleBoardDataTest, PassCells) {
    struct Case {
        const char* text;
        std::vector<std::vector<int32_t>> passes;  // type, value, sub-type
    } cases[] = {
        {"(8,3,12)", {{8, 12, 3}}},
        {"(5,1000)", {{5, 1000, -1}}},
        {"(11,5)", {}},
        {"(5,10)(38,4)(x,1)", {{5, 10, -1}, {38, 4, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PuzzleBoardData data;
        data.ParsePass(c.text);
        ASSERT_EQ(data.mPasses.size(), c.passes.size());
        for (std::size_t i = 0; i < c.passes.size(); ++i) {
            EXPECT_EQ(data.mPasses[i].mType, c.passes[i][0]);
            EXPECT_EQ(data.mPasses[i].mValue, c.passes[i][1]);
            EXPECT_EQ(data.mPasses[i].mSubType, c.passes[i][2]);
        }
    }
}

// A text without a code "A" gets a closing entry of number 0, so "(2,1)(D)" gives 20, 3 and 0, and
// an empty text gives just that entry. "(B)" is the exception and stays alone. Blanks around the
// parts of a code are ignored.
TEST(PuzzleBoardDataTest, CellCodes) {
    struct Case {
        const char* text;
        std::vector<std::vector<int32_t>> codes;  // number, value 1, value 2, value 3
    } cases[] = {
        {"(A,0)(C,1)", {{0, 0, 0, 0}, {2, 1, 0, 0}}},
        {"\xEF\xBC\x88"
         "C,2"
         "\xEF\xBC\x89",
         {{2, 2, 0, 0}, {0, 0, 0, 0}}},           // full-width parentheses
        {"(c,1)", {{2, 1, 0, 0}, {0, 0, 0, 0}}},  // upper-cased for lookup, but not "A": A,0 appended
        {"(C,0)", {{2, 1, 0, 0}, {0, 0, 0, 0}}},  // ice of value below 1 stores 1
        {"(3,5,20)", {{21, 5, 20, 0}, {0, 0, 0, 0}}},
        {"(A,8,2)", {{0, 8, 2, 0}}},
        {"", {{0, 0, 0, 0}}},
        {"(B)", {{1, 0, 0, 0}}},
        {"(2,1)(D)", {{20, 1, 0, 0}, {3, 0, 0, 0}, {0, 0, 0, 0}}},
        {"(Z,1)(11)", {{25, 0, 0, 0}, {0, 0, 0, 0}}},
        {"( I , 1 , 5 , 3 )", {{8, 1, 5, 3}, {0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<PuzzleChessAttr> attrs = ParseCell(c.text);
        ASSERT_EQ(attrs.size(), c.codes.size());
        for (std::size_t i = 0; i < attrs.size(); ++i) {
            EXPECT_EQ(attrs[i].mType, c.codes[i][0]);
            EXPECT_EQ(attrs[i].mValue1, c.codes[i][1]);
            EXPECT_EQ(attrs[i].mValue2, c.codes[i][2]);
            EXPECT_EQ(attrs[i].mValue3, c.codes[i][3]);
        }
    }
}

TEST(PuzzleBoardDataTest, ListKeywords) {
    PuzzleBoardData data;
    // Spawn positions count from 1 in the text and from 0 in the fields: "1,9" becomes row 0,
    // column 8. A -1 is kept as it is and not shifted to -2.
    Row(data, "COLLECTDROP", {"(0,1,9,0,0)", "(1,-1,-1,3,4)"});
    ASSERT_EQ(data.mCollectDrops.size(), 2u);
    EXPECT_EQ(data.mCollectDrops[0].mSpawnRow, 0);
    EXPECT_EQ(data.mCollectDrops[0].mSpawnCol, 8);
    EXPECT_EQ(data.mCollectDrops[1].mSpawnRow, -1);
    EXPECT_EQ(data.mCollectDrops[1].mSpawnCol, -1);
    EXPECT_EQ(data.mCollectDrops[1].mParam2, 4);

    // Both groups use key 3, so the later one wins and the 2 is replaced by 5.
    Row(data, "CANITEM", {"(x,3,2)(y,3,5)"});
    EXPECT_EQ(data.mUseItems.at(3), 5);

    Row(data, "COLLECTDROPTRIGGER", {"(2,6)"});
    ASSERT_EQ(data.mCollectDropTrigs.size(), 1u);
    EXPECT_EQ(data.mCollectDropTrigs[0].mMax, 6);

    Row(data, "LEVEL", {"0", "25", "1", "60"});
    EXPECT_EQ(data.GetSetpNum(), 25);
    EXPECT_EQ(data.GetTimeLimit(), 60);
    // Reset puts both limits back to -1, the value the step count also has for the timed stage in
    // the last test.
    data.Reset();
    EXPECT_EQ(data.GetSetpNum(), -1);
    EXPECT_EQ(data.GetTimeLimit(), -1);
}

TEST(PuzzleBoardDataTest, DispatchRecognisesKeywordsAndIgnoresOthers) {
    PuzzleBoardData data;
    // Keywords match after trimming blanks and regardless of case, so this counts as GRID.
    Row(data, " \tgrid \r", {"12", "9"});
    EXPECT_EQ(data.mRows, 12);
    EXPECT_EQ(data.mPageRows, 9);
    EXPECT_EQ(data.mPageCols, 9);
    Row(data, "rand", {"(0,1,2)", "(1,0,1)"});
    ASSERT_EQ(data.mRandTreasures.size(), 2u);
    EXPECT_EQ(data.mRandTreasures[0].mSize, 1);
    EXPECT_EQ(data.mRandTreasures[0].mCount, 2);
    EXPECT_TRUE(data.mCells.empty());  // RAND adds no cells
    // A mere beginning of RAND, an unknown word and row number 0 (rows count from 1) must all
    // leave the data as it was.
    Row(data, "RA", {"(0,1,2)"});
    Row(data, "UNKNOWN", {"5"});
    Row(data, "ROW0", {"(B)"});
    EXPECT_EQ(data.mRandTreasures.size(), 2u);
    EXPECT_TRUE(data.mCells.empty());
    // With an empty first cell the 1 in the second has no effect and the type stays 0; "0"
    // followed by "1" gives type 3.
    Row(data, "BOARDTYPE", {"", "1"});
    EXPECT_EQ(data.mBoardType, 0);
    Row(data, "BOARDTYPE", {"0", "1"});
    EXPECT_EQ(data.mBoardType, 3);
    Row(data, "SODALINE", {""});
    EXPECT_EQ(data.mSodaLine, 0);
    Row(data, "DESC", {""});
    EXPECT_EQ(data.mDesc, "");
}

TEST(PuzzleBoardDataTest, RowsOutOfOrderOrOutsideThePageStayInBounds) {
    PuzzleBoardData data;
    // Rows before GRID have no page width: their cells are dropped, never written elsewhere.
    Row(data, "ROW1", {"(B)", "(B)"});
    Row(data, "ROW3", {"(B)"});
    // Each ROW line adds nine cells whatever its number, so two lines make 18.
    EXPECT_EQ(data.mCells.size(), 18u);
    for (const PuzzleChessData& cell : data.mCells) EXPECT_TRUE(cell.mAttrs.empty());

    data.Reset();
    Row(data, "GRID", {"9", "9"});
    Row(data, "ROW2", {"(B)"});  // before ROW1: index 9 lies past the nine cells
    Row(data, "ROW1", {"(D)"});
    // ROW1 brings the list to 18 cells, but the code of ROW2 was not kept for later: cell 9 exists
    // now and stays without attributes.
    ASSERT_EQ(data.mCells.size(), 18u);
    EXPECT_EQ(data.mCells[0].mAttrs.front().mType, 3);
    EXPECT_TRUE(data.mCells[9].mAttrs.empty());

    // The server path: a column outside the page and negative positions are dropped.
    data.ParseChess("(B)", 0, 9);
    data.ParseChess("(B)", -1, 3);
    // Row 0, column 9 would work out as index 0 * 9 + 9 = 9, the first cell of the next row. The
    // column therefore has to be checked by itself, not just the index.
    EXPECT_TRUE(data.mCells[9].mAttrs.empty());
    EXPECT_EQ(data.GetItemData(-1, 0), nullptr);
    // Row 5 lies inside the grid but was never filled: index 45 is past the 18 cells, so the
    // lookup gives null.
    EXPECT_EQ(data.GetItemData(5, 0), nullptr);
}

// A side that is 0 or empty does not shrink the page to nothing; those cases fall back to 9.
TEST(PuzzleBoardDataTest, GridGivesTheSquarePageOfTheSmallerSide) {
    struct Case {
        std::string rows, cols;
        int32_t page;
    } cases[] = {
        {"9", "9", 9}, {"20", "9", 9}, {"30", "9", 9}, {"7", "7", 7},
        {"9", "7", 7}, {"7", "9", 7},  {"0", "0", 9},  {"", "9", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows + " x " + c.cols);
        PuzzleBoardData data;
        Row(data, "GRID", {c.rows, c.cols});
        EXPECT_EQ(data.mPageRows, c.page);
        EXPECT_EQ(data.mPageCols, c.page);
    }
}

TEST(PuzzleBoardDataTest, FullFieldsAreCutAtTheirEnd) {
    NewBoardConfig row;
    std::memset(row.mKeyword, 'R', sizeof(row.mKeyword));  // no terminator in the field
    std::memset(row.mCells[0], '(', sizeof(row.mCells[0]));
    EXPECT_EQ(row.GetKeyword().size(), 256u);
    EXPECT_EQ(row.GetCell(1).size(), 256u);
    // Cells are numbered from 1 to 9, so 0 and 10 are out of range and read as empty text.
    EXPECT_EQ(row.GetCell(0), "");
    EXPECT_EQ(row.GetCell(10), "");
    PuzzleBoardData data;
    data.ParseConfigRow(row);  // ignored keyword, read within bounds
    row.SetKeyword(std::string(300, 'x'));
    // Writing keeps the last of the 256 bytes for the terminator, so 255 characters remain, while
    // reading an unterminated field above yields all 256.
    EXPECT_EQ(row.GetKeyword().size(), 255u);
}

TEST(PuzzleBoardDataTest, StringUtilities) {
    std::string s = "\t ab \r\n";
    TrimStringVeyGame(s);
    EXPECT_EQ(s, "ab");
    s = " \t\r\n";
    TrimStringVeyGame(s);
    EXPECT_EQ(s, "");

    // A doubled or leading separator yields an empty piece, a trailing one does not.
    EXPECT_EQ(ZoLogicStringUtil::Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(ZoLogicStringUtil::Split(",a", ','), (std::vector<std::string>{"", "a"}));

    struct Case {
        std::string bytes;
        std::u32string points;
    } cases[] = {
        {"a\xC3\xA9\xE4\xB8\xAD", U"a\u00E9\u4E2D"},
        {"\xF0\x9F\x98\x80z", U" z"},      // four-byte sequence: one space, four bytes skipped
        {"\xF8\x88\x80\x80\x80z", U" z"},  // five-byte lead
        {"\x80zzzzzy", U" y"},             // stray continuation byte: six bytes skipped
        {"ab\xE4\xB8", U"ab "},            // cut short at the end: never read past the input
        {"\xF0\x9F", U" "},
        {"\xC3", U" "},
    };
    for (const Case& c : cases) EXPECT_EQ(ZoLogicStringUtil::UTF8ToUnicode(c.bytes), c.points);
    // The encoder leaves out the code point above U+FFFF altogether, whereas the decoder turns its
    // four bytes into a space, so such text does not survive a round trip.
    EXPECT_EQ(ZoLogicStringUtil::UnicodeToUTF8(U"a\u00E9\u4E2D\U0001F600"), "a\xC3\xA9\xE4\xB8\xAD");

    // Leading blanks are skipped and reading stops at the first character that is no digit; a
    // number too large for 32 bits is held at the maximum.
    EXPECT_EQ(ZoLogicStringUtil::ToInt("  -12x"), -12);
    EXPECT_EQ(ZoLogicStringUtil::ToInt("abc"), 0);
    EXPECT_EQ(ZoLogicStringUtil::ToInt("99999999999"), 2147483647);
}

TEST(PuzzleBoardDataTest, ReadableStageText) {
    std::vector<NewBoardConfig> rows;
    std::string error;
    EXPECT_FALSE(StageConfigText::ParseText("ROW1|1|2|3|4|5|6|7|8|9|10\n", rows, error));
    EXPECT_EQ(error, "line 1: more than nine cells");
    EXPECT_FALSE(StageConfigText::ParseText("# c\n\nDESC|" + std::string(256, 'x') + "\n", rows, error));
    EXPECT_EQ(error, "line 3: a field is longer than 255 bytes");
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(StageConfigText::LoadFile(test::TestDataPath("missing.txt"), rows, error));

    test::LoadStage("step_stage.txt");
    // This is a reference into the shared instance, so after the second LoadStage it shows the new
    // stage without being fetched again.
    const PuzzleBoardData& data = PuzzleGameData::GetInstance()->mBoardData;
    EXPECT_EQ(data.mVersion, "1.0");
    EXPECT_EQ(data.mRows, 9);
    EXPECT_EQ(data.mAnimalCount, 5);
    EXPECT_EQ(data.GetSetpNum(), 25);
    ASSERT_EQ(data.mPasses.size(), 2u);
    EXPECT_EQ(data.mPasses[1].mType, 6);
    EXPECT_EQ(data.mStarThresholds, (std::vector<int32_t>{1000, 2000, 3000}));
    EXPECT_EQ(data.mDesc, "first steps");
    EXPECT_EQ(data.mGetItems.size(), 2u);
    EXPECT_EQ(data.mCells.size(), 81u);
    EXPECT_TRUE(data.mConfigRows.empty());

    // A second stage replaces everything of the first.
    test::LoadStage("time_stage.txt");
    EXPECT_EQ(data.mBoardType, 2);
    EXPECT_EQ(data.GetSetpNum(), -1);
    EXPECT_EQ(data.GetTimeLimit(), 60);
    EXPECT_EQ(data.mPasses.size(), 1u);
}

}  // namespace
}  // namespace VeyGame
