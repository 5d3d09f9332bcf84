// Timed-battle records: the versioned layouts of the battle start and the battle report, the boss
// configuration's shared count, the operation log with its byte-block forms and how an operation is
// recorded, the random item's base version and the list bounds.
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "OpElemRecord.h"
#include "ProtocolRecords.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

namespace {

// A report as the client fills it: 16 counters, 19 statistics, a random prop, a live match, one
// operation, 58 attack totals and one pet skill.
std::unique_ptr<CSBattleReportReq> sampleBattleReport() {
    auto r = make<CSBattleReportReq>();
    r->battleId = 0xBA;
    r->score = 5000;
    r->skinIndex = 2;
    r->counters16Count = 16;
    // Only the last element of each run gets a value. A run packed one element short or long would
    // move that marker and break the byte comparison.
    r->counters16[15] = 0x1616;
    r->counters10[9] = 0x1010;
    r->activityId = 0x0A;
    r->scaledValue = 35;
    r->valueCount = 19;
    r->clientTime = 0x0102030405060708ull;
    r->values[0] = 0x51;
    r->values[18] = 0x69;
    r->value332 = 0;
    r->randomItem.valuesCount = 1;
    r->randomItem.values[0] = 3;
    r->pvpFlag = {2, 77};
    r->ops.opsCount = 1;
    // On the wire an operation takes 9 bytes: two 16-bit start values, two 8-bit moves, a 16-bit
    // tick and an 8-bit duration.
    r->ops.ops[0] = {10, 20, 3, 4, 100, 5};
    r->attackData.attackTotal = 9;
    r->attackData.attackByTypeCount = 58;
    r->attackData.attackLogCount = 1;
    r->attackData.attackLog[0] = 0xFFFFFFFFFFFFFFFEull;  // -2 widened
    r->noviceBattle = 1;
    r->petSkillsCount = 1;
    r->petSkills[0].skillId = 8;
    r->flowEnd.roundTimeUse = 60;
    return r;
}

}  // namespace

TEST(BattleRecords, ReportLayoutByCutOff) {
    auto r = sampleBattleReport();
    // The first part is 13 words: battleId, score, nine zero words, skinIndex and one more zero
    // word. The counter count of 16 follows them.
    Bytes head = cat({u32(0xBA), u32(5000), Bytes(4 * 9, 0), u32(2), u32(0), u32(16)});
    for (int i = 0; i < 15; ++i) {
        head = cat({head, u16(0)});
    }
    head = cat({head, u16(0x1616), Bytes(18, 0), u16(0x1010), u64(0x0A), u32(35)});
    // The sum is 52 + 4 + 32 + 20 + 8 + 4 = 120 bytes. It checks the hand-built head itself before
    // the head is used to judge the codec.
    EXPECT_EQ(13u * 4 + 4 + 32 + 20 + 8 + 4, head.size());
    EXPECT_EQ(head, pack(*r, 7)) << "ends after scaledValue below version 8";

    // From version 8 the count comes first, then the clock, then the statistics.
    Bytes statistics = u32(0x51);
    // The loop covers indexes 1 to 17, so with the marked first and last values the run has the 19
    // statistics that valueCount states.
    for (int i = 1; i < 18; ++i) {
        statistics = cat({statistics, u32(0)});
    }
    statistics = cat({statistics, u32(0x69)});
    // After the statistics come value332 and then the random item as its count, its one value and
    // a closing word. The item refuses cut-offs below 8, so the report can pack at 7 only because
    // it leaves the item out there.
    const Bytes v8 = cat({head, u32(19), u64(0x0102030405060708ull), statistics, u32(0), u32(1), u32(3), u32(0)});
    EXPECT_EQ(v8, pack(*r, 8));
    EXPECT_EQ(v8, pack(*r, 9));

    const Bytes v10 = cat({v8, u8(2), u32(77)});
    // From here on each layout is packed at a cut-off just below the number in the next layout's
    // name: v10 at 13, v14 at 20, v21 at 28, v29 at 38. A section that joined one version too
    // early would show up as extra bytes.
    EXPECT_EQ(v10, pack(*r, 13));
    const Bytes v14 = cat({v10, u32(1), u16(10), u16(20), u8(3), u8(4), u16(100), u8(5)});
    EXPECT_EQ(v14, pack(*r, 20));
    const Bytes v21 = cat({v14, pack(r->attackData, 21)});
    // The attack data takes 4 + 4 + 232 + 4 + 8 = 252 bytes: the total, the count with its 58
    // words, then the log count with one 64-bit entry. The size is checked apart because the line
    // above takes these bytes from the codec itself.
    EXPECT_EQ(4u + 4 + 58 * 4 + 4 + 8, pack(r->attackData, 21).size());
    EXPECT_EQ(v21, pack(*r, 28));
    const Bytes v29 = cat({v21, u32(1)});
    EXPECT_EQ(v29, pack(*r, 38));
    const Bytes v39 = cat({v29, u32(1), u32(8), u32(0), u32(0)});
    EXPECT_EQ(v39, pack(*r, 78));
    // The flow end is packed alone at 85 and must appear unchanged at the end of the report both
    // for cut-off 0 and for 123. The nested record therefore sees the report's cut-off, which the
    // check at 84 confirms with a tail 4 bytes shorter.
    const Bytes flowEnd85 = pack(r->flowEnd, 85);
    EXPECT_EQ(cat({v39, flowEnd85}), pack(*r, 0));
    EXPECT_EQ(cat({v39, flowEnd85}), pack(*r, 123));
    const Bytes at84 = pack(*r, 84);
    EXPECT_EQ(cat({v39, pack(r->flowEnd, 84)}), at84);
    EXPECT_EQ(v39.size() + flowEnd85.size() - 4, at84.size()) << "the statistics lack their last word at 84";

    // Each layout is read into a new record and packed again at the same cut-off. Comparing bytes
    // and not fields lets the same check serve layouts that leave fields out, and the used count
    // shows that unpack stops exactly at the end.
    for (unsigned int cut : {0u, 84u, 38u, 13u, 8u, 7u}) {
        const Bytes packed = pack(*r, cut);
        auto back = make<CSBattleReportReq>();
        std::size_t used = 0;
        ASSERT_EQ(0, unpack(*back, packed, cut, &used)) << cut;
        EXPECT_EQ(packed.size(), used) << cut;
        EXPECT_EQ(packed, pack(*back, cut)) << cut;
    }
}

TEST(BattleRecords, StartRequestByCutOff) {
    auto req = make<CSBattleStartReq>();
    req->purchase.sameAsLastRound = 1;
    req->purchase.propIdsCount = 1;
    req->purchase.propIds[0] = 4;
    req->purchase.itemDiscountEndTime = 6;
    req->heartActivityEndTime = 7;
    req->flag = 1;
    req->clientTime = 8;
    req->randomItem.valuesCount = 1;
    req->randomItem.values[0] = 9;
    req->pvpFlag = {1, 10};
    req->petSkillsCount = 1;
    // The pet skill has two words, a parameter count of 1 and one parameter, so behind the skill
    // count it adds 11, 12, 1 and 13 to the v39 layout.
    req->petSkills[0] = {11, 12, 1, {13}};
    req->weekFreeSkillId = 14;
    std::strcpy(req->flowStart.deviceModel, "m");
    // Each layout is the previous one plus a tail. New fields join only at the end, so a change to
    // an early layout carries through all the later ones.
    const Bytes v1 = cat({u32(1), u32(1), u32(4), u64(6), u32(0), u32(0)});
    const Bytes v3 = cat({v1, u64(7)});
    const Bytes v5 = cat({v3, u32(1)});
    const Bytes v8 = cat({v5, u64(8), u32(1), u32(9), u32(0)});
    const Bytes v10 = cat({v8, u8(1), u32(10)});
    const Bytes v29 = cat({v10, u32(0)});
    const Bytes v39 = cat({v29, u32(1), u32(11), u32(12), u32(1), u32(13)});
    const Bytes v74 = cat({v39, u32(14)});
    const Bytes v79 = cat({v74, str("m"), u32(0), u64(0)});
    // The rows hold references to the layouts above, which must therefore stay alive as long as
    // the table does. Cut-offs 2, 7, 28 and 73 stand just before a change and must still give the
    // older bytes, while 0 and 123 both give the longest layout.
    const struct {
        unsigned int cut;
        const Bytes& bytes;
    } rows[] = {{1, v1},   {2, v1},   {3, v3},   {5, v5},   {7, v5},   {8, v8},  {10, v10}, {28, v10},
                {29, v29}, {39, v39}, {73, v39}, {74, v74}, {79, v79}, {0, v79}, {123, v79}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.bytes, pack(*req, row.cut)) << "cut-off " << row.cut;
    }
}

TEST(BattleRecords, StartReplyBelowItsVersions) {
    auto res = make<CSBattleStartRes>();
    res->battleId = 1;
    res->opStartScore = 100;
    res->opFieldMask = 15;
    res->bossConfig.bossCount = 1;
    res->petValue = 5;
    res->bossCurrentDropsCount = 1;
    res->freeChangeFace = 1;
    res->petSkillsCount = 2;
    const Bytes wire = pack(*res, 0);

    auto at13 = make<CSBattleStartRes>();
    // Both fields start at 9, so the zeros expected below prove that unpack resets what the old
    // layout does not carry and does not just leave it alone.
    at13->opStartScore = at13->opFieldMask = 9;
    std::size_t used = 0;
    ASSERT_EQ(0, unpack(*at13, wire, 13, &used));
    // The reader at 13 takes 40 bytes of a wire that was packed in full. The bytes behind them are
    // left unread and are no error; the used count tells the caller where reading stopped.
    EXPECT_EQ(4u + 4 + 8 + 6 * 4, used);
    EXPECT_EQ(0u, at13->opStartScore);
    EXPECT_EQ(0u, at13->opFieldMask);
    EXPECT_EQ(0u, at13->bossConfig.bossCount);

    auto at38 = make<CSBattleStartRes>();
    // A stale count of 3 has to drop to 0, since the layout at 38 has no pet skills. Otherwise a
    // caller would walk three entries that never arrived.
    at38->petSkillsCount = 3;
    ASSERT_EQ(0, unpack(*at38, pack(*res, 38), 38));
    EXPECT_EQ(0u, at38->petSkillsCount);
    EXPECT_EQ(1, at38->freeChangeFace);
    EXPECT_EQ(1u, at38->bossCurrentDropsCount);
    // bossCount is 1, so one drop entry travels. Its dropId was never set, and it arrives as the
    // all-ones default and not as 0.
    EXPECT_EQ(0xFFFFFFFFu, at38->bossConfig.bossDrops[0].dropId);

    auto back = make<CSBattleStartRes>();
    ASSERT_EQ(0, unpack(*back, wire, 0));
    EXPECT_EQ(2u, back->petSkillsCount);
    EXPECT_EQ(15u, back->opFieldMask);
}

TEST(BattleRecords, BossConfigurationSharesOneCount) {
    CSActBossCfg cfg;
    cfg.construct();
    // The one count governs two arrays that stand one after the other: all bosses first, then all
    // drops. A layout with each boss next to its drop would fail the comparison below.
    cfg.bossCount = 2;
    cfg.bosses[0].bossId = 1;
    std::strcpy(cfg.bosses[1].bossName, "b");
    // dropCount is a second count inside the drop entry, and it governs three parallel lists. With
    // a count of 1 each list sends one word, 0, 0 and 3 here, before value3 closes the entry.
    cfg.bossDrops[0].dropCount = 1;
    cfg.bossDrops[0].dropList3[0] = 3;
    cfg.bossDrops[1].value3 = 4;
    const Bytes boss0 = cat({u32(0), u32(1), Bytes(16, 0), str("")});
    const Bytes boss1 = cat({Bytes(24, 0), str("b")});
    const Bytes drop0 = cat({u32(0xFFFFFFFF), u32(0), u32(0), u32(1), u32(0), u32(0), u32(3), u32(0)});
    // With a dropCount of 0 the three lists vanish and value3 follows the count directly, so this
    // entry takes five words where the one above takes eight.
    const Bytes drop1 = cat({u32(0xFFFFFFFF), u32(0), u32(0), u32(0), u32(4)});
    const Bytes wire = cat({u32(2), boss0, boss1, drop0, drop1});
    EXPECT_EQ(wire, pack(cfg, 0));
    CSActBossCfg back;
    back.construct();
    ASSERT_EQ(0, unpack(back, wire, 0));
    EXPECT_STREQ("b", back.bosses[1].bossName);
    EXPECT_EQ(4u, back.bossDrops[1].value3);

    cfg.bossCount = 0;
    // A count of 0 leaves just the four count bytes, even though the arrays still hold the values
    // set above.
    EXPECT_EQ(u32(0), pack(cfg, 0));
    // A count of 9 is refused before any boss is read, so no boss bytes need follow.
    std::size_t used = 0;
    EXPECT_EQ(kXpkErrCountTooLarge, unpack(back, u32(9), 0, &used));
    EXPECT_EQ(4u, used);
}

TEST(BattleRecords, OperationsAsRecorded) {
    // An operation recorded with no mask bits is nine zero bytes.
    EXPECT_EQ(Bytes(9, 0), pack(makeOpElem(0, 500, 600, 900, 20, 1000, 1300), 0));

    // The mask decides which inputs reach the operation; the others stay 0. A move is the distance
    // without its sign, capped at 255: from 100 to 400 gives 255 and from 100 to 90 gives 10,
    // while 254 is kept as it is. The start tick keeps its low 16 bits, so 0x12345 becomes 0x2345.
    // In the last row mask 15 fills all the fields, with a duration of 9 - 7 = 2.
    const struct {
        std::uint32_t mask;
        int startX, startY, endX, endY;
        std::uint32_t startTick, endTick;
        OpElem expected;
    } rows[] = {
        {kOpFieldStart, 120, 340, 0, 0, 0, 0, {120, 340, 0, 0, 0, 0}},
        {kOpFieldMove, 100, 100, 400, 90, 0, 0, {0, 0, 255, 10, 0, 0}},
        {kOpFieldMove, 300, 0, 44, 255, 0, 0, {0, 0, 255, 255, 0, 0}},
        {kOpFieldMove, 0, 0, 255, 256, 0, 0, {0, 0, 255, 255, 0, 0}},
        {kOpFieldMove, 10, 10, 10, 265, 0, 0, {0, 0, 0, 255, 0, 0}},
        {kOpFieldMove, 10, 10, 10, 264, 0, 0, {0, 0, 0, 254, 0, 0}},
        {kOpFieldTick, 0, 0, 0, 0, 0x12345, 0, {0, 0, 0, 0, 0x2345, 0}},
        {kOpFieldDuration, 0, 0, 0, 0, 100, 100 + 0x1FF, {0, 0, 0, 0, 0, 0xFF}},
        {kOpFieldDuration, 0, 0, 0, 0, 100, 103, {0, 0, 0, 0, 0, 3}},
        {15, 1, 2, 301, 2, 7, 9, {1, 2, 255, 0, 7, 2}},
    };
    for (const auto& row : rows) {
        const OpElem e = makeOpElem(row.mask, row.startX, row.startY, row.endX, row.endY, row.startTick, row.endTick);
        // The operations are compared in packed form, which takes in every field that travels and
        // ignores any padding in the structure.
        EXPECT_EQ(pack(row.expected, 0), pack(e, 0)) << "mask " << row.mask << " from " << row.startX << ","
                                                     << row.startY << " to " << row.endX << "," << row.endY;
    }
}

TEST(BattleRecords, LogStopsAtItsLimit) {
    auto log = make<OpDesc>();
    const OpElem e = makeOpElem(1, 1, 1, 0, 0, 0, 0);
    EXPECT_TRUE(appendOpElem(*log, e, 2));
    EXPECT_TRUE(appendOpElem(*log, e, 2));
    // A full log answers false and keeps its count, so the entries recorded so far remain valid.
    EXPECT_FALSE(appendOpElem(*log, e, 2));
    EXPECT_EQ(2u, log->opsCount);

    // A server limit above the list's bound still stops at 256, so the log always packs.
    int kept = 0;
    // The loop ends only because appendOpElem refuses at the list's own bound. Two entries are
    // already in the log, so 254 more bring it to 256, however high the limit argument is.
    while (appendOpElem(*log, e, 100000)) {
        ++kept;
    }
    EXPECT_EQ(254, kept);
    EXPECT_EQ(256u, log->opsCount);
    int ret;
    pack(*log, 0, &ret);
    EXPECT_EQ(0, ret);
}

TEST(BattleRecords, OperationLogBlockForms) {
    auto log = make<OpDesc>();
    log->opsCount = 2;
    log->ops[1] = makeOpElem(15, 1, 2, 3, 4, 5, 6);
    char block[64];
    unsigned long used = 99;
    EXPECT_EQ(kXpkErrNullBlock, log->pack(nullptr, sizeof block, &used, 0));
    // The null check comes before anything is stored, so the caller's size variable still holds
    // its old 99.
    EXPECT_EQ(99u, used);
    ASSERT_EQ(0, log->pack(block, sizeof block, &used, 0));
    EXPECT_EQ(4u + 2 * 9, used);

    auto back = make<OpDesc>();
    unsigned long read = 0;
    EXPECT_EQ(kXpkErrNullBlock, back->unpack(nullptr, used, &read, 0));
    ASSERT_EQ(0, back->unpack(block, used, &read, 0));
    EXPECT_EQ(used, read);
    // The fields come back as recorded: the move from 1 to 3 is 2, and the ticks from 5 to 6 give
    // a duration of 1.
    EXPECT_EQ(2, back->ops[1].moveX);
    EXPECT_EQ(1, back->ops[1].durationTicks);

    // A block one byte short fails at the last read and reports how far it got.
    EXPECT_EQ(kXpkErrShortRead, back->unpack(block, used - 1, &read, 0));
    // The block has 22 bytes and 21 are offered. The count, the first operation and 8 bytes of the
    // second fit; only the last duration byte is missing, and the size is reported although the
    // call fails.
    EXPECT_EQ(4u + 9 + 8, read);

    log->opsCount = 256;
    // The block is exactly large enough for a full log: 4 + 256 * 9 = 2308 bytes. Packing 257
    // operations must then fail on the count and not for lack of room.
    std::vector<char> big(4 + 256 * 9);
    ASSERT_EQ(0, log->pack(big.data(), big.size(), &used, 0));
    log->opsCount = 257;
    EXPECT_EQ(kXpkErrCountTooLarge, log->pack(big.data(), big.size(), &used, 0));
}

TEST(BattleRecords, RandomItemRefusesEarlyCutOffs) {
    inneritem item;
    item.construct();
    item.valuesCount = 1;
    item.values[0] = 5;
    const Bytes wire = cat({u32(1), u32(5), u32(0)});
    // These cut-offs lie below the item's base version, so both directions refuse them, and pack
    // does so before it writes a byte.
    for (unsigned int cut : {1u, 5u, 7u}) {
        int ret;
        EXPECT_TRUE(pack(item, cut, &ret).empty());
        EXPECT_EQ(kXpkErrVersion, ret) << cut;
        inneritem back;
        back.construct();
        EXPECT_EQ(kXpkErrVersion, unpack(back, wire, cut)) << cut;
    }
    // Cut-off 0 is not taken as a version below 8; it selects the full layout. 8 itself is the
    // lowest cut-off the item accepts.
    for (unsigned int cut : {0u, 8u, 9u, 123u}) {
        EXPECT_EQ(wire, pack(item, cut)) << cut;
    }
}

TEST(BattleRecords, RepliesAndBonusStage) {
    // The report reply's drops arrive from version 17, their third value from 28.
    auto res = make<CSBattleReportRes>();
    res->resultValue = 1;
    res->result = 0xFFFFFFFE;
    res->bossDropsCount = 1;
    res->bossDrops[0].bossIndex = 2;
    res->bossDrops[0].drops.dropsCount = 1;
    res->bossDrops[0].drops.drops[0] = {3, 4};
    res->bossDrops[0].value3 = 5;
    // The drop is bossIndex, its inner count, one pair and three zero words. value3 is kept apart
    // because the layout at 27 ends just before it, and at 16 even the drop count is gone.
    const Bytes drop = cat({u32(2), u32(1), u32(3), u32(4), u32(0), u32(0), u32(0)});
    EXPECT_EQ(cat({u32(1), u32(0xFFFFFFFE), u32(1), drop, u32(5)}), pack(*res, 0));
    EXPECT_EQ(cat({u32(1), u32(0xFFFFFFFE), u32(1), drop}), pack(*res, 27));
    EXPECT_EQ(cat({u32(1), u32(0xFFFFFFFE)}), pack(*res, 16));

    CSChangeFaceInBattleRes face;
    face.construct();
    face.request = {7, 0};
    face.result = 0xFFFFFFFE;
    for (std::uint8_t i = 0; i < 16; ++i) {
        // Every weight equals its index, so a shifted or swapped byte shows up at once. The
        // weights travel as 16 plain bytes with no count in front.
        face.faceWeights[i] = i;
    }
    const Bytes faceWire =
        cat({u32(7), u32(0), u32(0xFFFFFFFE), Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, u32(0)});
    EXPECT_EQ(faceWire, pack(face, 0));
    CSChangeFaceInBattleRes faceBack;
    faceBack.construct();
    ASSERT_EQ(0, unpack(faceBack, faceWire, 0));
    EXPECT_EQ(0xFFFFFFFEu, faceBack.result);
    EXPECT_EQ(6, faceBack.faceWeights[6]);

    CSBuyTimeInBattleRes buy;
    buy.construct();
    buy.request = {1, 2, 0};
    // The reply's own 24 bytes come before the copied request, whereas the face reply above begins
    // with its request.
    EXPECT_EQ(cat({Bytes(24, 0), u32(1), u32(2), u32(0)}), pack(buy, 0));

    CSBonusStageReportRes bonus;
    bonus.construct();
    EXPECT_EQ(24u, pack(bonus, 99).size());
    // The reply grows by 12 bytes between 99 and 100.
    EXPECT_EQ(36u, pack(bonus, 100).size());

    CSBonusStageReportReq report;
    report.construct();
    report.bonusValue = 10;
    report.bonusProduct = 50;
    // Three coins are announced but only the first is filled, so the other two travel as 16 zero
    // bytes. The count alone decides how much is written.
    report.coinsCount = 3;
    report.coins[0] = {5, 10};
    report.bonusStageId = 0x77;
    EXPECT_EQ(cat({u32(10), u32(50), u32(3), u32(5), u32(10), Bytes(16, 0), u64(0x77)}), pack(report, 0));
}

TEST(BattleRecords, ListBoundsAndTexts) {
    const Bytes reportHead = Bytes(13 * 4, 0);
    // Most wires end right at the count or length under test, or shortly after it. The check
    // therefore has to come before the elements are read, or the result would be a short read and
    // not the expected code.
    const UnpackCase cases[] = {
        {"11 props", cat({u32(0), u32(11)}), &unpackFresh<CSBattleStartReq>, kXpkErrCountTooLarge},
        {"6 pet-skill parameters", cat({u32(0), u32(0), u32(6)}), &unpackFresh<CheckPetSkillInfo>,
         kXpkErrCountTooLarge},
        {"6 random-item values", u32(6), &unpackFresh<inneritem>, kXpkErrCountTooLarge},
        {"11 boss drops", cat({u32(1), Bytes(24, 0), str(""), Bytes(12, 0), u32(11)}), &unpackFresh<CSActBossCfg>,
         kXpkErrCountTooLarge},
        {"a boss name of 33 bytes", cat({u32(1), Bytes(24, 0), u32(33), Bytes(33, 'n')}), &unpackFresh<CSActBossCfg>,
         kXpkErrStringTooLong},
        {"17 drops", u32(17), &unpackFresh<BattleDropArr>, kXpkErrCountTooLarge},
        {"33 current boss drops", cat({Bytes(8 + 8 + 40, 0), u32(0), u32(0), u32(33)}), &unpackFresh<CSBattleStartRes>,
         kXpkErrCountTooLarge},
        {"6 confirmed pet skills", cat({Bytes(8 + 8 + 40, 0), u32(0), u32(0), u32(0), u16(0), u32(6)}),
         &unpackFresh<CSBattleStartRes>, kXpkErrCountTooLarge},
        {"17 u16 counters", cat({reportHead, u32(17)}), &unpackFresh<CSBattleReportReq>, kXpkErrCountTooLarge},
        // The statistics' count is checked where the statistics stand, after the clock.
        {"51 statistics", cat({reportHead, u32(0), Bytes(20 + 8 + 4, 0), u32(51), u64(0)}),
         &unpackFresh<CSBattleReportReq>, kXpkErrCountTooLarge},
        {"257 operations", u32(257), &unpackFresh<OpDesc>, kXpkErrCountTooLarge},
        {"129 attack totals", cat({u32(0), u32(129)}), &unpackFresh<AttackDataArr>, kXpkErrCountTooLarge},
        {"17 attack log entries", cat({u32(0), u32(0), u32(17)}), &unpackFresh<AttackDataArr>, kXpkErrCountTooLarge},
        {"33 beaten-boss drops", cat({u32(0), u32(0), u32(33)}), &unpackFresh<CSBattleReportRes>, kXpkErrCountTooLarge},
        {"4 coin values", cat({u32(0), u64(0), u64(0), u32(4)}), &unpackFresh<CSBonusStageStartRes>,
         kXpkErrCountTooLarge},
        {"4 coins", cat({u32(0), u32(0), u32(4)}), &unpackFresh<CSBonusStageReportReq>, kXpkErrCountTooLarge},
        {"a tips caption of 512 bytes", cat({u32(1), u32(512), Bytes(511, 'c'), u8(0), str("x")}),
         &unpackFresh<CSBattleTipsNtf>, 0},
        {"a tips caption of 513 bytes", cat({u32(1), u32(513), Bytes(513, 'c')}), &unpackFresh<CSBattleTipsNtf>,
         kXpkErrStringTooLong},
        {"a tips content of 513 bytes", cat({u32(1), str("x"), u32(513), Bytes(513, 'c')}),
         &unpackFresh<CSBattleTipsNtf>, kXpkErrStringTooLong},
    };
    // The overlong names and captions carry no closing NUL, yet the expected code is the one for
    // length, so the length is checked before the ending. A caption of 512 is accepted with its
    // NUL counted in: 511 letters and the terminator.
    for (const UnpackCase& c : cases) {
        EXPECT_EQ(c.expected, c.run(c.wire)) << c.what;
    }

    auto report = sampleBattleReport();
    // 50 is the highest count of statistics that packs and 51 is refused. At cut-off 7 the same
    // bad count does no harm, because a count is checked only in layouts that carry it.
    report->valueCount = 50;
    int ret;
    pack(*report, 0, &ret);
    EXPECT_EQ(0, ret);
    report->valueCount = 51;
    pack(*report, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
    pack(*report, 7, &ret);
    EXPECT_EQ(0, ret) << "the statistics are not on the wire below version 8";
}
