// Pet records: fixed layouts, the versioned skill level row and page bounds.
#include <cstring>

#include <gtest/gtest.h>

#include "PetRecords.h"
#include "ProtocolSamples.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

TEST(Pet, FixedLayoutsHaveNoGaps) {
    CSPetSummonReq summon;
    summon.construct();
    summon.summonType = 2;
    summon.serial = 0x0102030405060708ull;
    EXPECT_EQ(cat({u8(2), u64(0x0102030405060708ull)}), pack(summon, 0));

    CSPetBatchSummonRes batch;
    batch.construct();
    batch.petIds[0] = 5;
    EXPECT_EQ(44u, pack(batch, 0).size()) << "always ten pets, whatever was summoned";

    CSPetColumnSetReq columns;
    sampleFill(columns, 1);
    columns.columnCount = 3;
    EXPECT_EQ(22u, pack(columns, 0).size());
}

TEST(Pet, SkillLevelRowByVersion) {
    PetSkillLevelCfgInfo row;
    sampleFill(row, 9);
    struct Case {
        unsigned int cut;
        std::size_t size;
    };
    for (const Case& c : {Case{41, 84}, Case{1, 84}, Case{42, 92}, Case{0, 92}, Case{123, 92}}) {
        const Bytes wire = pack(row, c.cut);
        EXPECT_EQ(c.size, wire.size()) << c.cut;
        PetSkillLevelCfgInfo got;
        sampleFill(got, 77);
        ASSERT_EQ(0, unpack(got, wire, c.cut)) << c.cut;
        EXPECT_EQ(row.values[18], got.values[18]);
        EXPECT_EQ(c.size == 92 ? row.value21 : 0u, got.value21) << c.cut;
    }
    // The level table's rows follow the table's cut-off, at most 42.
    CSPetSkillLevelCfgNtf table;
    sampleFill(table, 2);
    table.rowCount = 2;
    EXPECT_EQ(5u + 2 * 84, pack(table, 41).size());
    EXPECT_EQ(5u + 2 * 92, pack(table, 0).size());
}

TEST(Pet, PageBounds) {
    struct Case {
        unsigned int count;
        int expected;
    };
    for (const Case& c : {Case{20, kXpkOk}, Case{21, kXpkErrCountTooLarge}}) {
        CSPetSynthesisReq req;
        sampleFill(req, 1);
        req.materialCount = static_cast<std::uint8_t>(c.count);
        int ret = 0;
        pack(req, 0, &ret);
        EXPECT_EQ(c.expected, ret) << c.count;

        CSPetListNtf list;
        list.construct();
        const Bytes head = cat({u16(1), u16(2), u8(3), u16(4), u16(5), u8(0), u16(40), u16(c.count)});
        Bytes wire = head;
        for (unsigned int i = 0; i < c.count; ++i) {
            wire = cat({wire, u32(i), u16(1), u16(2), u32(3), str("pet")});
        }
        EXPECT_EQ(c.expected, unpack(list, wire, 0)) << c.count;
    }
    CSPetLevelConfigListNtf levels;
    levels.construct();
    EXPECT_EQ(kXpkErrCountTooLarge, unpack(levels, cat({u8(0), u16(60), u16(51), Bytes(51 * 14, 0)}), 0));
    EXPECT_EQ(kXpkOk, unpack(levels, cat({u8(0), u16(60), u16(50), Bytes(50 * 14, 0)}), 0));
}
