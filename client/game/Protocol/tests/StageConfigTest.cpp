// Stage configuration records: the "NULL" cell texts, the shared counts of the drop and bullet lists,
// the versions of the current configuration form and the bounds of the board lists.
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "ProtocolRecords.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

namespace {

// The board records are tens of kilobytes: keep them off the stack.
// A configuration with one of everything, and the bytes it packs to at cut-off `cut`.
struct SmallConfig {
    // Each instance owns its record on the heap. The constructor relies on the defaults from make:
    // the second cell and the treasure are never set and stay "NULL".
    std::unique_ptr<StageConfigNewData> config = make<StageConfigNewData>();

    SmallConfig() {
        StageConfigNewData& c = *config;
        c.boardType = 1;
        c.value1 = 7;
        c.rowCount = 1;
        c.columnCount = 2;
        c.value2 = 0x0102;
        c.value3 = 0x0304;
        // The count is set by hand to match one row of two columns; pack goes by cellsCount.
        c.board.cellsCount = 2;
        std::strcpy(c.board.cells[0].cell, "a1");
        c.configVersion = 42;
        c.chessCount = 5;
        c.bossEntry = 9;
        std::strcpy(c.newGuideFile, "guide");
        c.sodaRowCount = 3;
        c.score = {100, 200, 300};
        c.settings.settingsCount = 1;
        c.settings.settings[0] = {0, 25};
        c.conditions.conditionsCount = 1;
        c.conditions.conditions[0] = {8, 11, 12};
        c.collectDrop.dropCount = 1;
        // The row 0xFFFF checks that the full unsigned 16-bit range survives the round trip.
        c.collectDrop.points[0] = {2, 0xFFFF, 4, 5, 6};
        c.collectDrop.conditions[0] = {7, 8};
        c.treasures.treasuresCount = 1;
        // One count covers both bulletTypes and bulletParams, so an entry must be set in each of
        // them.
        c.bossBullets.bulletCount = 1;
        c.bossBullets.bulletTypes[0] = 13;
        c.bossBullets.bulletParams[0] = 14;
        c.weekBossStatus = 2;
    }

    static Bytes bytes(unsigned int cut) {
        // Cut-off 0 has to be tested apart, since as a plain number it would fail the comparison
        // and drop the newer fields.
        const bool v104 = cut == 0 || cut >= 104;
        const bool v105 = cut == 0 || cut >= 105;
        // The bytes are spelled out by hand instead of taken from pack, so a change in field order
        // shows up. They come to 125 in full, 111 at cut-off 104, without the bullets and
        // weekBossStatus, and 109 at 103, where value1 goes too.
        return cat({u16(1),
                    v104 ? u16(7) : Bytes{},
                    u16(1),
                    u16(2),
                    u16(0x0102),
                    u16(0x0304),
                    u16(2),
                    str("a1"),
                    str("NULL"),  // board
                    u32(42),
                    u16(5),
                    u32(9),
                    str("guide"),
                    u16(3),
                    u32(100),
                    u32(200),
                    u32(300),  // star scores
                    u16(1),
                    u16(0),
                    u16(25),  // settings
                    u16(1),
                    u16(8),
                    u32(11),
                    u32(12),  // conditions
                    u16(1),
                    u16(2),
                    u16(0xFFFF),
                    u16(4),
                    u16(5),
                    u16(6),  // one drop point...
                    u16(7),
                    u16(8),  // ...and its condition
                    u32(1),
                    str("NULL"),  // treasures
                    v105 ? cat({u16(1), u32(13), u32(14), u32(2)}) : Bytes{}});
    }
};

// Unpacks the bytes into a freshly constructed record at the current version.
}  // namespace

TEST(StageConfigRecords, ConstructFillsEveryCellAndTreasureWithNull) {
    auto board = make<StageBoardStruct>();
    Bytes sixtyFour;
    for (int i = 0; i < 64; ++i) {
        sixtyFour = cat({sixtyFour, str("NULL")});
    }
    // The old board has 64 fixed cells and no count: 64 times 9 bytes is 576, and the packed board
    // must equal these bytes with nothing in front.
    EXPECT_EQ(64u * 9, sixtyFour.size());
    EXPECT_EQ(sixtyFour, pack(*board, 0));

    auto config = make<StageConfigNewData>();
    // Cells at the far end of the arrays are checked, because a default applied only to the first
    // entries would pass a test of index 0.
    EXPECT_STREQ("NULL", config->board.cells[999].cell);
    EXPECT_STREQ("NULL", config->treasures.treasures[7].treasure);
    auto tall = make<StageBoardNewStruct>();
    EXPECT_STREQ("NULL", tall->rows[99][7].cell);
}

TEST(StageConfigRecords, CurrentFormByCutOff) {
    SmallConfig small;
    // 105 and 104 sit on the two version steps, and 103 lies just below the lower one. Cut-off 200
    // must equal 0, as nothing is added after 105.
    for (unsigned int cut : {0u, 105u, 200u, 104u, 103u, 93u}) {
        SCOPED_TRACE(cut);
        int ret;
        const Bytes packed = pack(*small.config, cut, &ret);
        ASSERT_EQ(0, ret);
        EXPECT_EQ(SmallConfig::bytes(cut), packed);

        auto back = make<StageConfigNewData>();
        // The 99s stand in two fields that older cut-offs leave out. After unpacking they must be
        // the sent value or 0, never the old content.
        back->value1 = 99;
        back->weekBossStatus = 99;
        std::size_t used = 0;
        ASSERT_EQ(0, unpack(*back, packed, cut, &used));
        EXPECT_EQ(packed.size(), used);
        EXPECT_EQ(cut == 0 || cut >= 104 ? 7 : 0, back->value1);
        EXPECT_EQ(cut == 0 || cut >= 105 ? 2u : 0u, back->weekBossStatus);
        EXPECT_EQ(cut == 0 || cut >= 105 ? 1 : 0, back->bossBullets.bulletCount);
        EXPECT_STREQ("a1", back->board.cells[0].cell);
        EXPECT_STREQ("guide", back->newGuideFile);
        EXPECT_EQ(0xFFFF, back->collectDrop.points[0].row);
        EXPECT_EQ(8, back->collectDrop.conditions[0].value2);
    }
}

TEST(StageConfigRecords, DropPointBelowItsVersion) {
    const Bytes wire = cat({u16(1), u16(2), u16(3), u16(4), u16(5)});
    // All five values are in the input, but at cut-off 92 the point is only three of them, 6
    // bytes. The 77s set below prove that the two missing values are cleared rather than left
    // alone.
    CollectDropPoint point;
    point.construct();
    point.value1 = point.value2 = 77;
    std::size_t used = 0;
    ASSERT_EQ(0, unpack(point, wire, 92, &used));
    EXPECT_EQ(6u, used) << "the two later values stay in the block";
    EXPECT_EQ(0, point.value1);
    EXPECT_EQ(0, point.value2);
    ASSERT_EQ(0, unpack(point, wire, 0, &used));
    EXPECT_EQ(10u, used);
    EXPECT_EQ(5, point.value2);

    // The drop lists hand the cut-off on to their points, capped at the points' own version.
    auto drops = make<NewCollectDropStruct>();
    drops->dropCount = 1;
    // One point and its 4-byte condition follow the 16-bit count, giving 12 bytes at cut-off 92
    // and 16 in full. Only the point shrinks.
    EXPECT_EQ(2u + 6 + 4, pack(*drops, 92).size());
    EXPECT_EQ(2u + 10 + 4, pack(*drops, 0).size());
}

TEST(StageConfigRecords, SharedCountsWriteOnceAndListsInTurn) {
    auto bullets = make<NewWeekBossAttackStruct>();
    bullets->bulletCount = 2;
    bullets->bulletTypes[0] = 1;
    bullets->bulletTypes[1] = 2;
    bullets->bulletParams[0] = 3;
    bullets->bulletParams[1] = 4;
    // The lists follow one another under a single count, both types and then both params, instead
    // of type and param in pairs.
    EXPECT_EQ(cat({u16(2), u32(1), u32(2), u32(3), u32(4)}), pack(*bullets, 0));

    auto tall = make<StageBoardNewStruct>();
    tall->rowCount = 2;
    // The text goes into the last cell of the second row, so finding it again proves that all 16
    // cells kept their places. The other 15 hold "NULL", which makes 2 + 135 + 8, or 145 bytes.
    std::strcpy(tall->rows[1][7].cell, "end");
    const Bytes packed = pack(*tall, 0);
    EXPECT_EQ(2u + 15 * 9 + 8, packed.size()) << "one count, then eight cells per row";
    auto back = make<StageBoardNewStruct>();
    ASSERT_EQ(0, unpack(*back, packed, 0));
    EXPECT_STREQ("end", back->rows[1][7].cell);

    auto drops = make<CollectDropStruct>();
    EXPECT_EQ(u16(0), pack(*drops, 0)) << "nothing follows a count of 0";
}

TEST(StageConfigRecords, CountsAndTextsAtTheirBounds) {
    // The count cases supply a count and nothing after it. The expected error can come up only if
    // the bound is checked before the first entry is read. String lengths include the NUL, so 63
    // characters and a NUL fill a new cell of 64 exactly.
    const UnpackCase cases[] = {
        {"1001 board cells", u16(1001), &unpackFresh<StageBoardData>, kXpkErrCountTooLarge},
        {"101 board rows", u16(101), &unpackFresh<StageBoardNewStruct>, kXpkErrCountTooLarge},
        {"9 old settings", u16(9), &unpackFresh<BaseLevelStruct>, kXpkErrCountTooLarge},
        {"129 new settings", u16(129), &unpackFresh<NewBaseLevelStruct>, kXpkErrCountTooLarge},
        {"9 old conditions", u16(9), &unpackFresh<SucessConditionStruct>, kXpkErrCountTooLarge},
        {"9 old drop points", u16(9), &unpackFresh<CollectDropStruct>, kXpkErrCountTooLarge},
        {"129 new drop points", u16(129), &unpackFresh<NewCollectDropStruct>, kXpkErrCountTooLarge},
        {"9 treasures", u32(9), &unpackFresh<NewRandTreasureStruct>, kXpkErrCountTooLarge},
        {"129 bullets", u16(129), &unpackFresh<NewWeekBossAttackStruct>, kXpkErrCountTooLarge},
        {"a cell of 25 bytes", cat({u32(25), Bytes(25, 'x')}), &unpackFresh<StageBoardItem>, kXpkErrStringTooLong},
        {"a treasure of 25 bytes", cat({u32(25), Bytes(25, 'x')}), &unpackFresh<RandTreasure>, kXpkErrStringTooLong},
        {"a new cell of 64 bytes", cat({u32(64), Bytes(63, 'x'), u8(0)}), &unpackFresh<StageBoardNewItem>, 0},
        {"a new cell of 65 bytes", cat({u32(65), Bytes(65, 'x')}), &unpackFresh<StageBoardNewItem>,
         kXpkErrStringTooLong},
    };
    for (const UnpackCase& c : cases) {
        EXPECT_EQ(c.expected, c.run(c.wire)) << c.what;
    }

    auto board = make<StageBoardData>();
    // A count of 1000 is the largest that passes and packs to 9002 bytes. One more is refused on
    // writing, as it is on reading in the table above.
    board->cellsCount = 1000;
    int ret;
    const Bytes full = pack(*board, 0, &ret);
    EXPECT_EQ(0, ret);
    EXPECT_EQ(2u + 1000 * 9, full.size());
    board->cellsCount = 1001;
    pack(*board, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
}
