// Stage play records: the versioned layouts of the start request and reply, the stage report and its
// recorder, the older configuration form, the record defaults and the list bounds.
#include <algorithm>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "ProtocolRecords.h"
#include "ProtocolTestSupport.h"

using namespace PkgCS;
using namespace PkgCSTest;

namespace {

// A stage report with something in every part.
std::unique_ptr<CSStageReportReq> sampleReport() {
    // Each call builds a separate report, so a test may change its own, as the bounds test does
    // with giftCount. Parts not set here keep their constructed defaults.
    auto r = make<CSStageReportReq>();
    r->actId = 2;
    r->battleId = 0xB0;
    r->stageData = {12, 3400, 0, 1000, 2000};
    r->conditions.conditionsCount = 1;
    r->conditions.conditions[0] = {8, 1, 2};
    r->checkData.thirdAboveResolve = 1;
    r->checkData.stepItemCount = 24;
    r->opRecord.initializeTime = 77;
    r->opRecord.opsCount = 1;
    r->opRecord.ops[0] = {1, 2, 3, 4, 5};
    r->opRecord.randomItem = {6, 7};
    r->opRecord.buyFiveStepExtraPowerCount = 3;
    r->flowEnd.roundTimeUse = 9;
    // giftCount covers both gift lists, so two ids need two counts.
    r->giftCount = 2;
    r->giftIds[0] = 1;
    r->giftIds[1] = 4;
    r->giftCounts[0] = 1;
    r->giftCounts[1] = 2;
    return r;
}

}  // namespace

TEST(StagePlayRecords, ReportOrderByCutOff) {
    auto r = sampleReport();
    // The gifts take 20 bytes: their count once, then both ids, then both counts.
    const Bytes gifts = cat({u32(2), u32(1), u32(4), u32(1), u32(2)});
    const Bytes stage = cat({u16(12), u32(3400), u32(0), u64(1000), u64(2000)});
    const Bytes conditions = cat({u16(1), u16(8), u32(1), u32(2)});
    // The cut-offs lie on and next to the steps at 55, 79, 84 and 122. Cut-off 123 checks that
    // nothing changes after the last of them.
    for (unsigned int cut : {0u, 122u, 123u, 85u, 84u, 80u, 79u, 78u, 55u, 54u}) {
        SCOPED_TRACE(cut);
        const bool all = cut == 0 || cut >= 122;
        // No cut-off and anything above 122 come down to 122, the last version that alters the
        // report. The nested records are then packed with that same number.
        const unsigned int inner = all ? 122 : cut;
        // Nested records are packed separately, so this checks where they stand and which cut-off
        // they are given. The inner layouts of the counters and the recorder have tests of their
        // own below.
        const Bytes expected = cat({inner >= 55 ? u32(2) : Bytes{}, u32(0xB0), stage, conditions,
                                    pack(r->checkData, inner), pack(r->opRecord, inner),
                                    inner >= 84 ? pack(r->flowEnd, inner) : Bytes{}, inner >= 79 ? gifts : Bytes{}});
        int ret;
        const Bytes packed = pack(*r, cut, &ret);
        ASSERT_EQ(0, ret);
        EXPECT_EQ(expected, packed);

        auto back = make<CSStageReportReq>();
        std::size_t used = 0;
        ASSERT_EQ(0, unpack(*back, packed, cut, &used));
        EXPECT_EQ(packed.size(), used);
        // Packing the copy again compares every field that travelled without naming each one.
        EXPECT_EQ(packed, pack(*back, cut));
        EXPECT_EQ(inner >= 79 ? 4u : 0u, back->giftIds[1]);
    }
    // Where the statistics stand: right before the gift count, whose lists close the report.
    const Bytes at84 = pack(*r, 84);
    const Bytes at80 = pack(*r, 80);
    // Between 80 and 84 neither the counters nor the recorder change, so the whole difference in
    // size is flowEnd. Moving a version step of theirs into that range would break this sum.
    EXPECT_EQ(at80.size() + pack(r->flowEnd, 84).size(), at84.size());
    EXPECT_TRUE(std::equal(gifts.begin(), gifts.end(), at80.end() - static_cast<std::ptrdiff_t>(gifts.size())));
    const Bytes at54 = pack(*r, 54);
    EXPECT_EQ(u32(0xB0), Bytes(at54.begin(), at54.begin() + 4)) << "battleId first below version 55";
    EXPECT_EQ(u32(2), Bytes(at80.begin(), at80.begin() + 4)) << "actId first from version 55";
}

TEST(StagePlayRecords, ReportCountersGrowByVersion) {
    StageReportCheckData data;
    data.construct();
    const struct {
        unsigned int cut;
        std::size_t words;
    } rows[] = {{1, 17}, {58, 17}, {59, 18}, {65, 18}, {66, 20}, {91, 20}, {92, 22}, {121, 22}, {122, 24}, {0, 24}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.words * 4, pack(data, row.cut).size()) << "cut-off " << row.cut;
    }
}

TEST(StagePlayRecords, RecorderLayoutAndDefaults) {
    auto rec = make<StrongCheckStruct>();
    // The random item starts at 0xFFFFFFFF in both fields, not at 0, and returns to that when a
    // version does not carry it.
    EXPECT_EQ(0xFFFFFFFFu, rec->randomItem.itemType);
    EXPECT_EQ(0xFFFFFFFFu, rec->randomItem.itemValue);
    rec->initializeTime = 1;
    rec->additionScore = 2;
    rec->winFlag = 3;
    rec->bossLife = 4;
    rec->bulletAttackPower = 5;
    rec->bulletAttackCnt = 6;
    rec->petAttackPower = 7;
    rec->petAttackCnt = 8;
    rec->opsCount = 2;
    rec->ops[0] = {1, 2, 3, 4, 5};
    rec->ops[1] = {6, 7, 8, 9, 10};
    rec->randomItem = {11, 12};
    rec->buyFiveStepExtraPowerCount = 3;
    // The count is 3 but only the third value is set, so two zeros come before the 13 on the wire.
    rec->buyFiveStepExtraPower[2] = 13;
    const Bytes eight = cat({u32(1), u32(2), u32(3), u32(4), u32(5), u32(6), u32(7), u32(8)});
    // A move is five single bytes, not five words, so two moves after the 16-bit count take 12
    // bytes in all.
    const Bytes moves = cat({u16(2), Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    // The full recorder is 68 bytes. At cut-off 101 it loses the extra-power list and has 52, and
    // at 65 it loses the random item too and has 44.
    EXPECT_EQ(cat({eight, moves, u32(11), u32(12), u32(3), u32(0), u32(0), u32(13)}), pack(*rec, 0));
    EXPECT_EQ(cat({eight, moves, u32(11), u32(12)}), pack(*rec, 101));
    const Bytes at65 = cat({eight, moves});
    EXPECT_EQ(at65, pack(*rec, 65));

    auto back = make<StrongCheckStruct>();
    back->randomItem = {1, 1};
    back->buyFiveStepExtraPowerCount = 2;
    // The trailing 99 is bait: at cut-off 65 it must not be read as the random item. The old
    // values set above must be replaced even though nothing arrives for them.
    ASSERT_EQ(0, unpack(*back, cat({at65, u32(99)}), 65));
    EXPECT_EQ(0xFFFFFFFFu, back->randomItem.itemType) << "below version 66 the random item takes its defaults";
    EXPECT_EQ(0xFFFFFFFFu, back->randomItem.itemValue);
    EXPECT_EQ(0u, back->buyFiveStepExtraPowerCount);
    EXPECT_EQ(10, back->ops[1].toCol);

    rec->opsCount = 200;
    int ret;
    pack(*rec, 0, &ret);
    EXPECT_EQ(0, ret);
    rec->opsCount = 201;
    pack(*rec, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
    // The eight leading words must be present for the reader to get as far as the count. No moves
    // follow, so 201 is refused before any is read.
    EXPECT_EQ(kXpkErrCountTooLarge, unpackFresh<StrongCheckStruct>(cat({eight, u16(201)})));
}

TEST(StagePlayRecords, StartRequestAndReplyByCutOff) {
    auto req = make<CSStageStartReq>();
    req->actId = 2;
    req->stageId = 31;
    req->itemsCount = 2;
    req->items[0] = 5;
    req->items[1] = 6;
    req->configVersion = 8;
    req->flag = 1;
    req->randomItemType = 0xFFFFFFFF;
    std::strcpy(req->flowStart.deviceModel, "dev");
    req->flowStart.skinIndex = 4;
    req->flowStart.startTime = 1234;
    // This is the core of the request in its oldest tested form, 20 bytes. Later versions wrap it:
    // actId goes in front, and flag, randomItemType and flowStart are added behind, giving 52
    // bytes in full.
    const Bytes base = cat({u32(31), u32(2), u32(5), u32(6), u32(8)});
    const Bytes at55 = cat({u32(2), base, u32(1)});
    EXPECT_EQ(8u + 4 + 4 * 2 + 4 + 4, at55.size());
    EXPECT_EQ(at55, pack(*req, 55));
    EXPECT_EQ(base, pack(*req, 51));
    EXPECT_EQ(cat({at55, u32(0xFFFFFFFF)}), pack(*req, 78));
    EXPECT_EQ(cat({at55, u32(0xFFFFFFFF), str("dev"), u32(4), u64(1234)}), pack(*req, 0));

    auto res = make<CSStageStartRes>();
    res->result = 0xFFFFFF96;  // -106
    res->battleId = 70;
    // One helpCount serves three lists, written one after another: types, values, steps.
    // helpItemValues[0] is left unset and travels as 0, which makes the reply 9 words.
    res->helpCount = 2;
    res->helpItemTypes[0] = 4;
    res->helpItemTypes[1] = 9;
    res->helpItemValues[1] = 3;
    res->helpSteps[0] = 10;
    res->helpSteps[1] = 20;
    const Bytes wire = cat({u32(0xFFFFFF96), u32(70), u32(2), u32(4), u32(9), u32(0), u32(3), u32(10), u32(20)});
    EXPECT_EQ(wire, pack(*res, 0));

    auto back = make<CSStageStartRes>();
    back->helpCount = 7;
    std::size_t used = 0;
    // The same full input is read at 78, one version below the help entries. Reading stops after
    // result and battleId, 8 bytes, and the old helpCount of 7 is cleared.
    ASSERT_EQ(0, unpack(*back, wire, 78, &used));
    EXPECT_EQ(8u, used);
    EXPECT_EQ(0u, back->helpCount) << "no help entries below version 79";
    ASSERT_EQ(0, unpack(*back, wire, 0));
    EXPECT_EQ(20u, back->helpSteps[1]);
}

TEST(StagePlayRecords, OlderConfigurationByCutOff) {
    auto ntf = make<CSStageGetConfigDataNtf>();
    ntf->actId = 3;
    ntf->stageId = 12;
    StageConfigData& c = ntf->config;
    c.boardKind = 3;
    // One row of the new board is eight cells of 9 bytes, so with its count it weighs 74 bytes in
    // the sizes below.
    c.newBoard.rowCount = 1;
    c.treasure.treasuresCount = 1;
    c.sodaFlag = 1;
    const Bytes full = pack(*ntf, 0);
    const Bytes at97 = pack(*ntf, 97);
    EXPECT_EQ(full, at97);
    EXPECT_EQ(full, pack(*ntf, 123)) << "the configuration is capped at version 97";

    const std::size_t newBoard = 2 + 8 * 9;
    const std::size_t treasure = 4 + 9;
    // Version 97 brought the treasure list, 13 bytes here, and the 4-byte sodaFlag, so 96 is 17
    // bytes shorter. Cut-off 64 is 97 bytes shorter than the full form, and 56 is 101.
    EXPECT_EQ(full.size() - treasure - 4, pack(*ntf, 96).size());
    EXPECT_EQ(full.size() - treasure - 4 - 6 - newBoard, pack(*ntf, 64).size());
    EXPECT_EQ(full.size() - treasure - 4 - 6 - newBoard - 4, pack(*ntf, 56).size()) << "actId from 57";

    auto back = make<CSStageGetConfigDataNtf>();
    // The record is given leftovers on purpose. At cut-off 96 neither the treasures nor sodaFlag
    // arrive, and both must go back to their defaults, which for a treasure text is "NULL" and not
    // empty.
    back->config.treasure.treasuresCount = 1;
    std::strcpy(back->config.treasure.treasures[0].treasure, "x");
    back->config.sodaFlag = 5;
    ASSERT_EQ(0, unpack(*back, pack(*ntf, 96), 96));
    EXPECT_EQ(0, back->config.sodaFlag);
    EXPECT_EQ(0u, back->config.treasure.treasuresCount);
    EXPECT_STREQ("NULL", back->config.treasure.treasures[0].treasure) << "treasures take their defaults";
    EXPECT_EQ(3, back->config.boardKind);
    EXPECT_STREQ("NULL", back->config.board.cells[63].cell);
}

TEST(StagePlayRecords, NewConfigurationNoticeCapsItsConfiguration) {
    auto ntf = make<CSStageConfigNewDataNtf>();
    ntf->actId = 1;
    ntf->stageId = 2;
    ntf->value1 = 3;
    // A value that travels only from version 105 makes the two checks differ. Cut-off 123 must
    // come down to 105 for the configuration, while 104 is handed on unchanged and drops this
    // field.
    ntf->config.weekBossStatus = 4;
    const Bytes head = cat({u32(1), u16(2), u16(3)});
    EXPECT_EQ(cat({head, pack(ntf->config, 105)}), pack(*ntf, 123));
    EXPECT_EQ(cat({head, pack(ntf->config, 104)}), pack(*ntf, 104));
}

TEST(StagePlayRecords, MoneyAndScoreTablesByCutOff) {
    auto money = make<CSStageMoneyNtf>();
    money->entriesCount = 2;
    // The first entry stays zero, so a wrong entry size would shift the 1, 2, 3 out of place. An
    // entry has three words in full and two at cut-off 97, making the notice 36 or 28 bytes.
    money->entries[1] = {1, 2, 3};
    EXPECT_EQ(cat({u32(0), u32(0), u32(2), u32(0), u32(0), u32(0), u32(1), u32(2), u32(3)}), pack(*money, 0));
    EXPECT_EQ(cat({u32(0), u32(0), u32(2), u32(0), u32(0), u32(1), u32(2)}), pack(*money, 97));

    CSStageScoreDataNtf score;
    score.construct();
    const struct {
        unsigned int cut;
        std::size_t words;
    } rows[] = {{58, 16}, {59, 17}, {66, 19}, {89, 19}, {90, 20}, {0, 20}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.words * 4, pack(score, row.cut).size()) << "cut-off " << row.cut;
    }
    CSStageReportRes res;
    res.construct();
    EXPECT_EQ(8u, pack(res, 69).size());
    EXPECT_EQ(12u, pack(res, 70).size()) << "failReason from version 70";
}

TEST(StagePlayRecords, ActivityStagesAndQuests) {
    auto ntf = make<CSActStageActStageChangedNtf>();
    ntf->actStage.actId = 5;
    ntf->actStage.value64 = 0x1122334455667788ull;
    ntf->actStage.stagesCount = 1;
    ntf->actStage.stages[0].stageId = 9;
    // The notice has 24 bytes up to and including the 16-bit stage count, then 26 for its one
    // stage. Ids are 16 bits wide here, unlike the 32-bit actId of the report.
    const Bytes wire = cat({u32(0), u32(0), u16(5), u16(0), u64(0x1122334455667788ull), u16(0), u16(1), u16(9), u32(0),
                            u32(0), u64(0), u64(0)});
    EXPECT_EQ(wire, pack(*ntf, 0));

    auto quests = make<CSDailyStageQuestDataNtf>();
    // completedIndex starts at 0xFFFFFFFF, so 0 remains usable as a real index. The value has to
    // pass through the wire unchanged.
    EXPECT_EQ(0xFFFFFFFFu, quests->completedIndex);
    quests->tasksCount = 1;
    std::strcpy(quests->tasks[0].task.taskText, "clear");
    auto back = make<CSDailyStageQuestDataNtf>();
    ASSERT_EQ(0, unpack(*back, pack(*quests, 0), 0));
    EXPECT_EQ(0xFFFFFFFFu, back->completedIndex);
    EXPECT_STREQ("clear", back->tasks[0].task.taskText);
    // The text was set in the task list alone. An empty currentTask shows that the reader keeps
    // the two apart, although they hold the same kind of task.
    EXPECT_STREQ("", back->currentTask.task.taskText);
}

TEST(StagePlayRecords, ListBoundsAndTexts) {
    // Each input ends at the offending count or text, after just enough fields to reach it. For
    // the extra-power case these are 32 bytes of words, an empty move list and the random item. A
    // field added before such a count means extending its input here, or the reader will stop
    // elsewhere.
    const UnpackCase cases[] = {
        {"21 start items", cat({u32(0), u32(1), u32(21)}), &unpackFresh<CSStageStartReq>, kXpkErrCountTooLarge},
        {"33 help entries", cat({u32(0), u32(1), u32(33)}), &unpackFresh<CSStageStartRes>, kXpkErrCountTooLarge},
        {"6 extra-power values", cat({Bytes(32, 0), u16(0), u32(1), u32(2), u32(6)}), &unpackFresh<StrongCheckStruct>,
         kXpkErrCountTooLarge},
        {"101 money entries", cat({u32(0), u32(0), u32(101)}), &unpackFresh<CSStageMoneyNtf>, kXpkErrCountTooLarge},
        {"21 money additions", u32(21), &unpackFresh<CSStageMoneyAdditionNtf>, kXpkErrCountTooLarge},
        {"33 first-pass rewards", cat({u32(0), u32(0), u32(33)}), &unpackFresh<CSStageFirstPassRewardCfgNtf>,
         kXpkErrCountTooLarge},
        {"33 activity configurations", u32(33), &unpackFresh<CSActStageActDataNtf>, kXpkErrCountTooLarge},
        {"33 client versions", cat({u32(1), u32(0), u64(0), u64(0), u32(0), u32(0), u32(0), u32(33)}),
         &unpackFresh<CSActStageActDataNtf>, kXpkErrCountTooLarge},
        {"a client version of 33 bytes",
         cat({u32(1), u32(0), u64(0), u64(0), u32(0), u32(0), u32(0), u32(1), u32(0), u32(33), Bytes(33, 'v')}),
         &unpackFresh<CSActStageActDataNtf>, kXpkErrStringTooLong},
        {"65 activity stages", cat({u32(0), u32(0), u16(0), u16(0), u64(0), u16(0), u16(65)}),
         &unpackFresh<CSActStageGetActStageListNtf>, kXpkErrCountTooLarge},
        {"33 activity rewards", cat({u32(0), u32(0), u32(33)}), &unpackFresh<CSActStageRewardCfgNtf>,
         kXpkErrCountTooLarge},
        {"a task text of 65 bytes", cat({u32(0), u32(1), u32(2), u32(0), u32(65), Bytes(65, 't')}),
         &unpackFresh<CSDailyStageQuestDataNtf>, kXpkErrStringTooLong},
    };
    for (const UnpackCase& c : cases) {
        EXPECT_EQ(c.expected, c.run(c.wire)) << c.what;
    }

    auto report = sampleReport();
    // The writer applies the same kind of bound: 33 gifts are refused and 32 pass. giftCount is
    // changed without filling the lists, whose remaining entries keep their defaults.
    report->giftCount = 33;
    int ret;
    pack(*report, 0, &ret);
    EXPECT_EQ(kXpkErrCountTooLarge, ret);
    report->giftCount = 32;
    pack(*report, 0, &ret);
    EXPECT_EQ(0, ret);

    auto ntf = make<CSStageGetConfigDataNtf>();
    // The name fills its array with no NUL at all. The writer must stop at the array's end and
    // still send a terminated text, or strlen below would run on.
    std::memset(ntf->config.newGuideFile, 'g', sizeof ntf->config.newGuideFile);
    auto back = make<CSStageGetConfigDataNtf>();
    ASSERT_EQ(0, unpack(*back, pack(*ntf, 0), 0));
    EXPECT_EQ(31u, std::strlen(back->config.newGuideFile)) << "a guide name is cut to 31 characters";
}
